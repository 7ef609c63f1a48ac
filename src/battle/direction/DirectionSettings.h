#pragma once
// "Settings/DirectionSettings": the bounds of one direction run, so that no script can hold a frame or the
// battle.

#include <cstdint>
#include <string_view>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct DirectionSettings {
  static constexpr std::string_view resourcePath = "Settings/DirectionSettings";

  // Resumes of a script's Exec in one update: a script that yields in a loop goes on in the next update.
  int32_t MaxResumesPerUpdate = 1000;
  // Fixed-step seconds a run may take (the wait for a counter not counted) before it is collected and ended.
  float WatchdogSeconds = 30.0f;

  // The asset, read on first use (the defaults with an error line when unreadable), or what Override installed.
  static DirectionSettings Current();
  static void Override(DirectionSettings settings);
  static void ResetOverride();

  ENG_SETTINGS_FIELDS(DirectionSettings, MaxResumesPerUpdate, WatchdogSeconds)
};

}  // namespace Vantor
