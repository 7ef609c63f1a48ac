/*
 * Turns bundle entries into two JSON lists, one for downloads and one for dependencies, and gzips
 * both. Write checks an entry's name and path, then adds one record to each list, so both keep the
 * input order. CRC and size come from the entry's bytes, which must be final by then.
 */
#include "AssetListWriter.h"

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
  // With <= a trailing slash is caught: for "a/" start reaches 2, the size, and the empty last
  // part is refused.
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

// Starts from zlib's initial value 0, so empty input gives 0.
uint32_t Crc32(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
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
    // "dl" repeats the bundle list's "crc"; "c" is the content CRC here but the chunk there.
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
