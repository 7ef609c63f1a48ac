#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "assets/download/BatchDownloader.h"
#include "assets/nsAssetFileDataCollection.h"

namespace Vantor {

// The download unit of one asset bundle file; its expected CRC-32 is the list entry's "crc".
class BatchAsset : public IBatchUnit {
 public:
  BatchAsset() = default;
  BatchAsset(std::string url, std::string dest, std::optional<nsAssetFileData> assetFileData)
      : m_Url(std::move(url)), m_Dest(std::move(dest)), assetFileData(std::move(assetFileData)) {}

  std::string url() const override { return m_Url; }
  std::string dest() const override { return m_Dest; }
  // 0 without file data.
  uint32_t crc() const override { return assetFileData ? assetFileData->crc : 0; }
  bool hasCrc() const override { return assetFileData.has_value(); }

 private:
  std::string m_Url;
  std::string m_Dest;

 public:
  std::optional<nsAssetFileData> assetFileData;
};

}  // namespace Vantor
