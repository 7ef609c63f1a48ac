#include "core/korvet/ext/nsUtilityFile.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace Korvet {

namespace {

namespace fs = std::filesystem;

// The whole file, read in blocks of 4096 bytes; the file is closed on every path.
std::vector<uint8_t> ReadWholeFile(const std::string& path, const char* what) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw fs::filesystem_error(what, fs::path(path), std::error_code(errno, std::generic_category()));
  std::vector<uint8_t> buffer;
  uint8_t block[4096];
  for (;;) {
    const size_t n = std::fread(block, 1, sizeof block, file.get());
    buffer.insert(buffer.end(), block, block + n);
    if (n < sizeof block) {
      if (std::ferror(file.get())) {
        const int err = errno ? errno : EIO;
        throw fs::filesystem_error(what, fs::path(path), std::error_code(err, std::generic_category()));
      }
      break;
    }
  }
  return buffer;
}

}  // namespace

void SafeDelete(const std::string& _filePath) {
  const fs::path path(_filePath);
  if (!fs::is_regular_file(path)) return;
  fs::remove(path);  // throws on failure
  // The engine's file API may report a removed file for a while; wait until it is gone.
  while (fs::exists(path)) std::this_thread::yield();
}

bool GetHashFromFile(const std::string& _filePath, std::string& _hash) {
  const auto bytes = ReadWholeFile(_filePath, "GetHashFromFile");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("GetHashFromFile: MD5 failed");
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  _hash = std::move(hex);
  return true;
}

bool GetCRCFromFile(const std::string& _filePath, uint32_t& _crc) {
  const auto bytes = ReadWholeFile(_filePath, "GetCRCFromFile");
  _crc = Crc32(bytes, 0);
  return true;
}

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t _crc) {
  uLong crc = _crc;
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  // zlib takes lengths as uInt; feed very large buffers in pieces.
  while (left > 0) {
    const uInt n = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
    crc = crc32(crc, p, n);
    p += n;
    left -= n;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace Korvet
