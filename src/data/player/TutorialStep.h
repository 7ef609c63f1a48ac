/*
 * Numbers the stages of the first-run tutorial in ascending order, so progress can be compared by
 * value, and gives each distinct value a printable name.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// How far the first-run tutorial has come; End means finished.
enum class TutorialStep : int32_t {
  Initialized = 0,
  Install = 1,
  BalanceAdjustment = 2,
  InputName = 3,
  ConfigSetting = 4,
  Prologue = 5,
  // The numbers jump from 5 to 10 here, and later from 19 to 89 and 99, so adding one to a step
  // does not always give a named step.
  Battle1 = 10,
  StageSelect1 = 11,
  BattleEnd1 = 12,
  Battle2 = 13,
  StageSelect2 = 14,
  BattleEnd2 = 15,
  Battle3 = 16,
  BattleEnd3 = 17,
  Battle4 = 18,
  BattleEnd4 = 19,
  NeedAllAssetBundle = 19,  // from here on every bundle must be present
  Gacha = 89,
  End = 99,
};
// NeedAllAssetBundle has no row because it is the same value as BattleEnd4: a step of 19 carries
// the name "BattleEnd4".
KORVET_ENUM_NAMES(TutorialStep, {TutorialStep::Initialized, "Initialized"}, {TutorialStep::Install, "Install"},
                  {TutorialStep::BalanceAdjustment, "BalanceAdjustment"}, {TutorialStep::InputName, "InputName"},
                  {TutorialStep::ConfigSetting, "ConfigSetting"}, {TutorialStep::Prologue, "Prologue"},
                  {TutorialStep::Battle1, "Battle1"}, {TutorialStep::StageSelect1, "StageSelect1"},
                  {TutorialStep::BattleEnd1, "BattleEnd1"}, {TutorialStep::Battle2, "Battle2"},
                  {TutorialStep::StageSelect2, "StageSelect2"}, {TutorialStep::BattleEnd2, "BattleEnd2"},
                  {TutorialStep::Battle3, "Battle3"}, {TutorialStep::BattleEnd3, "BattleEnd3"},
                  {TutorialStep::Battle4, "Battle4"}, {TutorialStep::BattleEnd4, "BattleEnd4"},
                  {TutorialStep::Gacha, "Gacha"}, {TutorialStep::End, "End"})

}  // namespace Vantor
