#pragma once
// One file of the bundle list that must be downloaded, and the choice of those files against the binder.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/nsAssetFileDataCollection.h"

namespace Vantor {

struct DownloadFileData;

// Chunk number to the files of that chunk. Keys keep the order in which each chunk first occurred;
// each array keeps list order.
class DownloadFileMap {
 public:
  struct Chunk {
    int32_t chunk = 0;
    std::vector<DownloadFileData> files;
  };

  // The files of a chunk, appended as a new key when absent.
  std::vector<DownloadFileData>& operator[](int32_t chunk);
  // Null when the chunk has no files.
  const std::vector<DownloadFileData>* Find(int32_t chunk) const;
  bool Contains(int32_t chunk) const { return Find(chunk) != nullptr; }
  std::vector<int32_t> Keys() const;
  bool empty() const { return chunks.empty(); }
  size_t size() const { return chunks.size(); }
  std::vector<Chunk>::const_iterator begin() const { return chunks.begin(); }
  std::vector<Chunk>::const_iterator end() const { return chunks.end(); }

  std::vector<Chunk> chunks;
};

struct DownloadFileData {
  std::string url;   // the download base URL joined with "t"
  std::string dest;  // the target root joined with "t"
  int64_t size = 0;  // "s"
  nsAssetFileData fileData;

  // Every entry of `current` whose file must be fetched (unbound, an update by build id, or bound as Remote
  // with no file at dest), grouped by chunk; the others go to `downloaded` (buildId 0). An entry that would
  // be fetched but whose file at dest is already whole (its CRC-32 is the entry's: a download whose progress
  // was lost with a damaged store or a kill) is not fetched: it goes to `downloaded` and to `whole`. An entry
  // whose "t" is no plain relative name is neither (one error line): lists are checked before they get here.
  static DownloadFileMap Generate(const AssetBundleBinder& binder, const nsAssetFileDataCollection& current,
                                  const std::string& downloadUrl, const std::string& targetPath,
                                  nsAssetFileDataCollection& downloaded, std::vector<nsAssetFileData>* whole = nullptr);
  // True when `file` is a regular file whose CRC-32 is `crc`; false when it is missing, unreadable or differs.
  static bool IsWhole(const std::string& file, uint32_t crc);
};

inline std::vector<DownloadFileData>& DownloadFileMap::operator[](int32_t chunk) {
  for (Chunk& c : chunks)
    if (c.chunk == chunk) return c.files;
  chunks.push_back(Chunk{chunk, {}});
  return chunks.back().files;
}

inline const std::vector<DownloadFileData>* DownloadFileMap::Find(int32_t chunk) const {
  for (const Chunk& c : chunks)
    if (c.chunk == chunk) return &c.files;
  return nullptr;
}

inline std::vector<int32_t> DownloadFileMap::Keys() const {
  std::vector<int32_t> keys;
  keys.reserve(chunks.size());
  for (const Chunk& c : chunks) keys.push_back(c.chunk);
  return keys;
}

}  // namespace Vantor
