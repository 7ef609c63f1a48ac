#include "AssetListWriter.h"

#include <openssl/sha.h>
#include <zlib.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace asset_lists {

namespace {

bool PlainRelative(const std::string& file) {
  if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos ||
      file.find('\0') != std::string::npos || file.find(':') != std::string::npos)
    return false;
  size_t start = 0;
  while (start <= file.size()) {
    size_t end = file.find('/', start);
    if (end == std::string::npos) end = file.size();
    const std::string part = file.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

uint32_t Crc32(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Gzip(const std::string& bytes) {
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

std::string Sha256Hex(const std::string& bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

Lists Write(uint32_t buildId, const std::vector<Entry>& entries) {
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  nlohmann::ordered_json deps = nlohmann::ordered_json::array();
  for (const Entry& e : entries) {
    if (e.name.empty()) throw std::invalid_argument("a bundle without a name");
    if (!PlainRelative(e.file)) throw std::invalid_argument("not a plain relative file name: " + e.file);
    const uint32_t crc = Crc32(e.bytes);
    nlohmann::ordered_json f = {{"n", e.name}, {"t", e.file}, {"i", e.buildId}, {"crc", crc},
                                {"s", static_cast<int64_t>(e.bytes.size())}};
    if (e.chunk) f["c"] = *e.chunk;
    files.push_back(std::move(f));
    deps.push_back({{"a", e.name}, {"t", e.file}, {"i", e.buildId}, {"dl", crc}, {"c", e.contentCrc},
                    {"d", e.deps}});
  }
  Lists lists;
  lists.bundleListJson = nlohmann::ordered_json({{"buildId", buildId}, {"bundles", files}}).dump();
  lists.dependencyListJson = nlohmann::ordered_json({{"buildId", buildId}, {"bundles", deps}}).dump();
  lists.bundleList = Gzip(lists.bundleListJson);
  lists.dependencyList = Gzip(lists.dependencyListJson);
  return lists;
}

}  // namespace asset_lists
