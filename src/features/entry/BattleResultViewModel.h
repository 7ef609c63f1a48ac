#pragma once
// What the battle result screen shows. So far only what the story sequence hands it for a scenario's clear
// reward; the battle result flow fills the rest of the screen's fields when it is built.

#include <cstdint>
#include <string>

#include "battle/rules/BattleConstDefines.h"
#include "features/entry/BattleTypeSettingUtility.h"

namespace Vantor {

struct BattleResultViewModel {
  bool m_IsScenario = false;
  std::string m_NextStr;
  BattleConstDefines::BattleType m_BattleType = BattleConstDefines::BattleType::Unknown;
  int32_t m_AvatarId = 0;
  int32_t m_RewardType = 0;
  int32_t m_RewardId = 0;
  int32_t m_RewardNum = 0;

  bool HasReward() const { return m_RewardId != 0 && BattleTypeSettingUtility::GetSetting(m_BattleType).hasReward; }
};

}  // namespace Vantor
