#include "PeerKit.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cctype>
#include <iostream>
#include <stdexcept>

namespace peer_kit {

bool ReadOptions(int argc, char** argv, const std::string& who,
                 const std::function<void(const std::string& name, const std::string& value)>& take) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    try {
      if (i + 1 >= argc) throw std::runtime_error(name + " needs a value");
      take(name, argv[++i]);
    } catch (const std::exception& e) {
      std::cerr << who << ": " << e.what() << "\n";
      return false;
    }
  }
  return true;
}

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

std::string Sha256Hex(const std::vector<uint8_t>& bytes) {
  return Sha256Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Gzip(std::string_view bytes) {
  z_stream zs{};
  // 15 window bits + 16: a gzip header and trailer around the deflate stream.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::string out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  out.resize(written);
  return out;
}

std::vector<uint8_t> Gzip(const std::vector<uint8_t>& bytes) {
  const std::string gz = Gzip(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return std::vector<uint8_t>(gz.begin(), gz.end());
}

}  // namespace peer_kit
