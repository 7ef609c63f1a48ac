#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

// The title animations to show when the server names none.
struct TitleScreenSettingDataAsset {
  static constexpr std::string_view resourcePath = "Settings/DefaultTitleScreenSettings";

  std::vector<int32_t> animIdList;

  // The built-in asset; null (with an error line) when it is missing or unreadable.
  static std::shared_ptr<TitleScreenSettingDataAsset> Load();

  ENG_SETTINGS_FIELDS(TitleScreenSettingDataAsset, animIdList)
};

}  // namespace Vantor
