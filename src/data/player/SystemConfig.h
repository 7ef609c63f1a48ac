#pragma once

#include <cstdint>

#include "core/korvet/FieldTable.h"

namespace Vantor::PlayerLocalData {

// The rendering presets of the config screen.
enum class RenderSetting : int32_t { Low = 0, Middle = 1, High = 2, Custom = 3 };

// The device-side system settings. The table's keys are the field names: the stored form and the change
// checksum both walk it.
struct SystemConfig {
  bool autoAttack = false;
  bool dispGuide = true;
  bool preloadBattleMemory = true;
  int32_t renderSetting = 1;  // a RenderSetting
  int32_t power = 1;          // 0: 30 frames a second, 1: 60
  int32_t targetDPI = 60;     // percent between 960 lines and the device's height
  bool useHD = false;
  bool premiumCardEffect = false;
  bool shortcutGacha = false;
  bool combatSpeed = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<SystemConfig>(
        Field("autoAttack", &SystemConfig::autoAttack), Field("dispGuide", &SystemConfig::dispGuide),
        Field("preloadBattleMemory", &SystemConfig::preloadBattleMemory),
        Field("renderSetting", &SystemConfig::renderSetting), Field("power", &SystemConfig::power),
        Field("targetDPI", &SystemConfig::targetDPI), Field("useHD", &SystemConfig::useHD),
        Field("premiumCardEffect", &SystemConfig::premiumCardEffect),
        Field("shortcutGacha", &SystemConfig::shortcutGacha), Field("combatSpeed", &SystemConfig::combatSpeed));
  }

  // Stores the record under "SYSTEM_CONFIG" and flushes the store.
  void Save() const;
  bool operator==(const SystemConfig&) const = default;
};

class SystemConfigUtility {
 public:
  static SystemConfig Build() { return SystemConfig{}; }
  // The stored record, or the defaults when none is stored or it is unreadable.
  static SystemConfig Load();
  // High, Middle and Low set their five display fields; any other value (Custom) leaves the record alone.
  static void SetupByRenderSetting(SystemConfig& self, RenderSetting renderSetting);
};

}  // namespace Vantor::PlayerLocalData
