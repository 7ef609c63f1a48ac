#pragma once
// The bundle list "a00/w_eqowu": one entry per downloadable bundle file.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

struct nsAssetFileData {
  static constexpr int32_t chunkDefault = 4;
  // Chunk names used by the download flow.
  static inline const std::map<std::string, int32_t, std::less<>> chunk{{"Chunk1", 1}, {"Chunk9", 9}};

  std::string n;         // bundle name, the binder's key
  std::string t;         // stored file name under an asset root and the download base URL
  uint32_t i = 0;        // build id of the bundle
  uint32_t crc = 0;      // CRC-32 of the file as downloaded
  int64_t s = 0;         // file size in bytes
  int32_t c = chunkDefault;

  bool operator==(const nsAssetFileData&) const = default;
};

struct nsAssetFileDataCollection {
  uint32_t buildId = 0;
  std::vector<nsAssetFileData> bundles;

  // AssetListFormatError for malformed text, a value of the wrong kind or out of range.
  static nsAssetFileDataCollection FromJson(std::string_view json);
  // The gzip file; AssetListFormatError also for a stream that does not inflate.
  static nsAssetFileDataCollection FromGzip(std::span<const uint8_t> bytes);
  std::string ToJson() const;
  std::vector<uint8_t> ToGzip() const;

  bool operator==(const nsAssetFileDataCollection&) const = default;
};

}  // namespace Vantor
