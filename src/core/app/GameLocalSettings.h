#pragma once
// "Settings/GameLocalSettings": how a battle reconnects.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/app/RequiredSettingsFields.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct GameLocalSettings {
  static constexpr std::string_view prefsFilePath = "Assets/Resources/Settings/GameLocalSettings.asset";
  static constexpr std::string_view resourcePath = "Settings/GameLocalSettings";

  int32_t m_BattleRecconectionCount = 0;  // attempts before the battle gives up
  float m_BattleRecconectionTimeOut = 0;  // seconds between attempts
  float m_BattleMatchTimeOut = 0;         // carried, read by nothing
  float m_DrawTime = 0;                   // carried, read by nothing

  int32_t battleRecconectionCount() const { return m_BattleRecconectionCount; }
  float battleRecconectionTimeOut() const { return m_BattleRecconectionTimeOut; }

  // The built-in asset; null (with an error line naming the file and the field) when it cannot be read.
  static std::shared_ptr<eng::Settings<GameLocalSettings>> Load();

  VANTOR_REQUIRED_SETTINGS_FIELDS(GameLocalSettings, m_BattleRecconectionCount, m_BattleRecconectionTimeOut,
                                  m_BattleMatchTimeOut, m_DrawTime)
};

}  // namespace Vantor
