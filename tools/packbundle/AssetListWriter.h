#pragma once
// Writes the two asset list files that the download server publishes beside the bundles: the bundle list
// "a00/w_eqowu" and the dependency list "a00/w_wiqoe", each the gzip of UTF-8 JSON. CRC-32 (zlib's) and
// sizes are computed from the bundle bytes as they will be downloaded. Shared by packbundle and the
// download peer; it shares no code with the client that reads the lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PeerKit.h"

namespace asset_lists {

inline constexpr const char* kBundleListName = "a00/w_eqowu";
inline constexpr const char* kDependencyListName = "a00/w_wiqoe";

struct Entry {
  std::string name;                   // "n" / "a": the bundle name
  std::string file;                   // "t": stored file name under the download base URL
  std::string bytes;                  // the file as downloaded
  uint32_t buildId = 1;               // "i"
  std::optional<int32_t> chunk;       // "c" of the bundle list; none leaves the key out (chunk 4)
  std::vector<std::string> deps;      // "d"
  uint32_t contentCrc = 0;            // "c" of the dependency list: the bundle's open check
};

struct Lists {
  std::string bundleList;      // gzip
  std::string dependencyList;  // gzip
  std::string bundleListJson;
  std::string dependencyListJson;
};

uint32_t Crc32(const std::string& bytes);
using peer_kit::Gzip;
using peer_kit::Sha256Hex;
// std::invalid_argument for an entry without a name or file, or with a file name that is not a plain
// relative path (the client refuses those anyway).
Lists Write(uint32_t buildId, const std::vector<Entry>& entries);

}  // namespace asset_lists
