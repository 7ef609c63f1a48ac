#pragma once
// The dependency list "a00/w_wiqoe" (downloaded, and shipped with the app): one entry per bundle for
// binding and loading.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

struct nsAssetFileDependencyData {
  std::string a;              // bundle name
  std::string t;              // stored file name
  uint32_t i = 0;             // build id
  uint32_t dl = 0;            // CRC-32 of the downloaded file
  uint32_t c = 0;             // CRC of the bundle content, checked on load
  std::vector<std::string> d;  // names of the bundles it depends on

  bool operator==(const nsAssetFileDependencyData&) const = default;
};

struct nsAssetFileDependencyDataCollection {
  uint32_t buildId = 0;  // equals the bundle list's when both belong together
  std::vector<nsAssetFileDependencyData> bundles;

  // AssetListFormatError for malformed text, a value of the wrong kind or out of range.
  static nsAssetFileDependencyDataCollection FromJson(std::string_view json);
  // The gzip file; AssetListFormatError also for a stream that does not inflate.
  static nsAssetFileDependencyDataCollection FromGzip(std::span<const uint8_t> bytes);
  std::string ToJson() const;
  std::vector<uint8_t> ToGzip() const;

  bool operator==(const nsAssetFileDependencyDataCollection&) const = default;
};

}  // namespace Vantor
