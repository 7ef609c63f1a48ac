/*
 * Gives a battle message's numeric outcomes typed names and pairs each with its text form.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The outcomes that BattleMessageData.StatusCode reports.
enum class BattleStatusCode : int32_t {
    // Success is not zero, so a status left at 0 matches no enumerator here.
    Success = 10001,
    E_NoTarget = 10201,
    E_Summon_NoSpace = 20101,
    E_Summon_NotEnoughMana = 20102,
    E_Summon_NotFoundTile = 20103,
    E_Skill_Disable = 20104,
};
// A new enumerator needs its own pair here too.
KORVET_ENUM_NAMES(BattleStatusCode, {BattleStatusCode::Success, "Success"},
                  {BattleStatusCode::E_NoTarget, "E_NoTarget"},
                  {BattleStatusCode::E_Summon_NoSpace, "E_Summon_NoSpace"},
                  {BattleStatusCode::E_Summon_NotEnoughMana, "E_Summon_NotEnoughMana"},
                  {BattleStatusCode::E_Summon_NotFoundTile, "E_Summon_NotFoundTile"},
                  {BattleStatusCode::E_Skill_Disable, "E_Skill_Disable"})

}  // namespace Vantor
