#pragma once
// The entries of the battle log: a turn header (whose turn, the turn number and both hit points) and the
// main and sub entries (a kind, the player, card and special it is about, and the values that fill the
// kind's text). Entries are never changed once a writer has handed them to the log manager.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/Format.h"

namespace Vantor {

// How the log screen draws an entry.
enum class BattleLogUIType : int32_t { Turn = 0, Player = 1, TurnPlayer = 2, Main = 3, Sub = 4 };
KORVET_ENUM_NAMES(BattleLogUIType, {BattleLogUIType::Turn, "Turn"}, {BattleLogUIType::Player, "Player"},
                  {BattleLogUIType::TurnPlayer, "TurnPlayer"}, {BattleLogUIType::Main, "Main"},
                  {BattleLogUIType::Sub, "Sub"})

class IBattleLog {
 public:
  virtual ~IBattleLog() = default;
  virtual BattleLogUIType uiType() const = 0;
};
using IBattleLogPtr = std::shared_ptr<const IBattleLog>;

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

class BattleLog : public IBattleLog {
 public:
  BattleLog(BattleLogType logType, int32_t playerID, int32_t cardID, int32_t specialID)
      : LogType(logType), CardID(cardID), PlayerID(playerID), SpecialID(specialID) {}

  BattleLogUIType uiType() const override { return IsMainLog() ? BattleLogUIType::Main : BattleLogUIType::Sub; }
  bool IsMainLog() const { return static_cast<int32_t>(LogType) < 101; }
  // About a player, neither a card nor a special.
  bool IsPlayer() const { return CardID < 1 && SpecialID < 1; }
  bool IsCard() const { return CardID > 0; }
  bool IsSpecial() const { return SpecialID > 0; }

  // A power or hit point change as shown: "+{0}" from zero up, "{0}" (with its minus) below.
  static std::string ParamChange(int32_t change);
  // A mana change as shown: "+{0}" for a gain, "-{0}" with the amount lost.
  static std::string ManaChange(int32_t change);

  BattleLogType LogType = BattleLogType::None;
  int32_t CardID = 0;
  int32_t PlayerID = 0;
  int32_t SpecialID = 0;
  std::vector<std::string> MessageList;
};

class BattleLogTurn : public IBattleLog {
 public:
  explicit BattleLogTurn(bool isYourTurn) : isYourTurn(isYourTurn) {}
  BattleLogUIType uiType() const override { return BattleLogUIType::Turn; }

  bool isYourTurn = false;
};

class BattleLogPlayer : public IBattleLog {
 public:
  BattleLogPlayer(int32_t turn, int32_t playerHp, int32_t enemyHp) : turn(turn), playerHp(playerHp), enemyHp(enemyHp) {}
  BattleLogUIType uiType() const override { return BattleLogUIType::Player; }

  int32_t turn = 0;
  int32_t playerHp = 0;  // the player's own
  int32_t enemyHp = 0;   // the opponent's
};

// The turn header the log manager writes: both parts in one row.
class BattleLogTurnPlayer : public IBattleLog {
 public:
  BattleLogTurnPlayer(bool isYourTurn, int32_t turn, int32_t playerHp, int32_t enemyHp)
      : battleLogTurn(isYourTurn), battleLogPlayer(turn, playerHp, enemyHp) {}
  BattleLogUIType uiType() const override { return BattleLogUIType::TurnPlayer; }

  BattleLogTurn battleLogTurn;
  BattleLogPlayer battleLogPlayer;
};

inline std::string BattleLog::ParamChange(int32_t change) {
  return change >= 0 ? "+" + std::to_string(change) : std::to_string(change);
}

inline std::string BattleLog::ManaChange(int32_t change) {
  const int64_t amount = change < 0 ? -static_cast<int64_t>(change) : change;
  return (change < 0 ? "-" : "+") + std::to_string(amount);
}

}  // namespace Vantor
