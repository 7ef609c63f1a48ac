#pragma once
// The channel configuration of the Tallow and Bilibili builds ("Settings/TallowSettings",
// "Settings/BiliBiliSettings"): app ids and keys issued by the channel. Never logged.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct TallowSettings {
  static constexpr std::string_view resourcePath = "Settings/TallowSettings";

  // The first of the publisher's two app ids.
  std::string appId;

  // The file's values, or empty ones.
  static TallowSettings Load();

  ENG_SETTINGS_FIELDS(TallowSettings, appId)
};

struct BiliBiliSettings {
  static constexpr std::string_view resourcePath = "Settings/BiliBiliSettings";

  int32_t merchantId = 0;
  int32_t appId = 0;
  int32_t serverId = 0;
  std::string appKey;

  static BiliBiliSettings Load();

  ENG_SETTINGS_FIELDS(BiliBiliSettings, merchantId, appId, serverId, appKey)
};

}  // namespace Vantor
