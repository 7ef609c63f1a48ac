#pragma once
// One entry of the battle log: its kind, the player, card and special it is about, and the texts that fill
// the kind's text.

#include <cstdint>
#include <string>
#include <vector>

#include "core/korvet/Format.h"

namespace Vantor {

// Below 101 main entries, from 101 sub entries.
enum class BattleLogType : int32_t {
  None = 0,
  Main_Summon = 1,
  Main_SummonSecret = 2,
  Main_UseSpell = 3,
  Main_UseSkill = 4,
  Main_UseSpecial = 5,
  Main_NormalAttack = 6,
  Main_HandOver = 7,
  Sub_ParamBuff = 101,
  Sub_Damage = 102,
  Sub_Recovery = 103,
  Sub_Destroy = 104,
  Sub_Bounce = 105,
  Sub_Draw = 106,
  Sub_DrawUnknown = 107,
  Sub_Counter = 108,
  Sub_Move = 109,
  Sub_Summon = 110,
  Sub_HandDestroy = 111,
  Sub_ManaBuff = 112,
  Sub_ManaMaxBuff = 113,
  Sub_HandLook = 114,
  Sub_HandOver = 115,
  Sub_SummonFailure = 116,
  Sub_MoveFailure = 117,
};
KORVET_ENUM_NAMES(BattleLogType, {BattleLogType::None, "None"}, {BattleLogType::Main_Summon, "Main_Summon"},
                  {BattleLogType::Main_SummonSecret, "Main_SummonSecret"},
                  {BattleLogType::Main_UseSpell, "Main_UseSpell"}, {BattleLogType::Main_UseSkill, "Main_UseSkill"},
                  {BattleLogType::Main_UseSpecial, "Main_UseSpecial"},
                  {BattleLogType::Main_NormalAttack, "Main_NormalAttack"},
                  {BattleLogType::Main_HandOver, "Main_HandOver"}, {BattleLogType::Sub_ParamBuff, "Sub_ParamBuff"},
                  {BattleLogType::Sub_Damage, "Sub_Damage"}, {BattleLogType::Sub_Recovery, "Sub_Recovery"},
                  {BattleLogType::Sub_Destroy, "Sub_Destroy"}, {BattleLogType::Sub_Bounce, "Sub_Bounce"},
                  {BattleLogType::Sub_Draw, "Sub_Draw"}, {BattleLogType::Sub_DrawUnknown, "Sub_DrawUnknown"},
                  {BattleLogType::Sub_Counter, "Sub_Counter"}, {BattleLogType::Sub_Move, "Sub_Move"},
                  {BattleLogType::Sub_Summon, "Sub_Summon"}, {BattleLogType::Sub_HandDestroy, "Sub_HandDestroy"},
                  {BattleLogType::Sub_ManaBuff, "Sub_ManaBuff"}, {BattleLogType::Sub_ManaMaxBuff, "Sub_ManaMaxBuff"},
                  {BattleLogType::Sub_HandLook, "Sub_HandLook"}, {BattleLogType::Sub_HandOver, "Sub_HandOver"},
                  {BattleLogType::Sub_SummonFailure, "Sub_SummonFailure"},
                  {BattleLogType::Sub_MoveFailure, "Sub_MoveFailure"})

class BattleLog {
 public:
  BattleLog(BattleLogType logType, int32_t playerID, int32_t cardID, int32_t specialID)
      : LogType(logType), CardID(cardID), PlayerID(playerID), SpecialID(specialID) {}

  BattleLogType LogType = BattleLogType::None;
  int32_t CardID = 0;
  int32_t PlayerID = 0;
  int32_t SpecialID = 0;
  std::vector<std::string> MessageList;
};

}  // namespace Vantor
