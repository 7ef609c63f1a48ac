#pragma once
// "Settings/SystemDialogSettings": which buttons each dialog type shows. A button is shown exactly when
// its row names a sprite for it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Settings.h"
#include "net/SystemDialogType.h"

namespace Vantor {

// A sprite named in a settings asset; empty: none.
using SpriteName = std::string;

struct SystemDialogSetting {
  std::string systemDialogTypeStr;
  // Stored as a number; recomputed from the string at set-up when that names a type.
  SystemDialogType systemDialogType = SystemDialogType::Message;
  SpriteName selectSprite;
  SpriteName select2Sprite;
  SpriteName cancelSprite;

  friend void EngReadSettings(const nlohmann::json& j, SystemDialogSetting& v, eng::SettingsContext& ctx);
};

struct SystemDialogSettingDataAsset {
  static constexpr std::string_view resourcePath = "Settings/SystemDialogSettings";

  std::vector<SystemDialogSetting> settings;
  std::map<int32_t, SystemDialogSetting> cache;

  // Files every row under its parsed type (a row that does not parse keeps its stored number).
  void Setup();
  // The row of the type; a row of that type without sprites (no buttons) when there is none.
  SystemDialogSetting GetData(SystemDialogType type) const;

  // The built-in asset, set up; an empty one (every dialog without buttons) with an error line when it
  // cannot be read.
  static std::shared_ptr<SystemDialogSettingDataAsset> Load();

  ENG_SETTINGS_FIELDS(SystemDialogSettingDataAsset, settings)
};

}  // namespace Vantor
