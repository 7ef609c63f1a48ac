#pragma once
// "Settings/SequenceSettings": per sequence type its background, footer tab, invitation prompts and the
// effect that covers a change to it.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/PathUtility.h"
#include "core/sequence/SequenceType.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

inline const std::vector<std::pair<PathUtility::BackgroundPrefabType, const char*>>& EngEnumNames(
    PathUtility::BackgroundPrefabType*) {
  return SettingsNamesOf<PathUtility::BackgroundPrefabType>();
}

struct SequenceSetting {
  SequenceType sequenceType = SequenceType::Startup;
  PathUtility::BackgroundPrefabType bgPrefabType = PathUtility::BackgroundPrefabType::Default;
  FooterSelectType footerSelectType = FooterSelectType::None;
  bool enableInviteBattle = false;
  ScreenEffectType changeScreenEffectType = ScreenEffectType::None;

  ENG_SETTINGS_FIELDS(SequenceSetting, sequenceType, bgPrefabType, footerSelectType, enableInviteBattle,
                      changeScreenEffectType)
};

struct SequenceSettingDataAsset {
  static constexpr std::string_view resourcePath = "Settings/SequenceSettings";

  std::vector<SequenceSetting> settings;  // as authored
  std::map<SequenceType, SequenceSetting> cache;  // built by Setup

  // Builds `cache`, keeping the first row of a type; every type that is missing or repeated is logged as
  // an error, naming it.
  void Setup();
  // The type's setting, or null when it has none.
  const SequenceSetting* Find(SequenceType type) const;
  // The type's setting; a type without one is a std::out_of_range error naming it.
  const SequenceSetting& GetData(SequenceType type) const;

  // The built-in asset, set up; an empty one (with an error line) when it cannot be read.
  static std::shared_ptr<SequenceSettingDataAsset> Load();

  ENG_SETTINGS_FIELDS(SequenceSettingDataAsset, settings)
};

}  // namespace Vantor
