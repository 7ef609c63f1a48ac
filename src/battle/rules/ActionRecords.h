#pragma once
// The records of the action results, one per action id; each keeps the envelope it was read from and reads
// its fields from the envelope's result body. Read once, then only read.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/rules/ActionCommand.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/SkillEffectCommands.h"
#include "battle/rules/SkillType.h"
#include "core/korvet/Format.h"

namespace Vantor {

enum class SummonFrom : int32_t {
  Hand = 0,
  Ambush = 1,
  Cemetery = 2,
  Deck = 3,
  Field = 4,
  Reveal = 5,
  Event = 6,
  Reversion = 2147483647,
};
KORVET_ENUM_NAMES(SummonFrom, {SummonFrom::Hand, "Hand"}, {SummonFrom::Ambush, "Ambush"},
                  {SummonFrom::Cemetery, "Cemetery"}, {SummonFrom::Deck, "Deck"}, {SummonFrom::Field, "Field"},
                  {SummonFrom::Reveal, "Reveal"}, {SummonFrom::Event, "Event"}, {SummonFrom::Reversion, "Reversion"})

enum class BattleLoseReason : int32_t { Unknown = 0, HpIsZero = 1, Retire = 2, DeckOut = 3, Disconnect = 4, TimeUp = 5 };
KORVET_ENUM_NAMES(BattleLoseReason, {BattleLoseReason::Unknown, "Unknown"}, {BattleLoseReason::HpIsZero, "HpIsZero"},
                  {BattleLoseReason::Retire, "Retire"}, {BattleLoseReason::DeckOut, "DeckOut"},
                  {BattleLoseReason::Disconnect, "Disconnect"}, {BattleLoseReason::TimeUp, "TimeUp"})

struct DamageResult {
  int32_t fromUId = 0;
  int32_t toUId = 0;
  int32_t damage = 0;
  bool isRelic = false;  // false when not sent

  explicit DamageResult(const BattleJsonValue& json);
};

struct TargetCommand {
  TargetType targetType = TargetType::Other;
  int32_t uid = 0;

  explicit TargetCommand(const BattleJsonValue& json);
};

struct DrawCommand {
  ActionCommand actionCommand;
  int32_t playerId = 0;
  int32_t drawUId = 0;
  DrawState state = DrawState::ToHand;

  explicit DrawCommand(const ActionCommand& command);
};

struct SummonCommand {
  ActionCommand actionCommand;
  FieldObject fieldObject;
  int32_t playerId = 0;
  int32_t cardUId = 0;
  int32_t cardCost = 0;
  SummonFrom summonFrom = SummonFrom::Hand;

  explicit SummonCommand(const ActionCommand& command);
};

struct SpellCommand {
  ActionCommand actionCommand;
  int32_t cardUId = 0;
  int32_t playerId = 0;
  int32_t cardId = 0;
  int32_t cardCost = 0;
  int32_t x = 0;
  int32_t y = 0;

  explicit SpellCommand(const ActionCommand& command);
  std::string ToLog() const;
};

struct AttackCommand {
  ActionCommand actionCommand;
  std::vector<DamageResult> results;
  std::vector<int32_t> destructedUIds;

  explicit AttackCommand(const ActionCommand& command) : AttackCommand(command, "AttackCommand") {}

 protected:
  AttackCommand(const ActionCommand& command, const char* record);
};

struct PlayerAttackCommand {
  ActionCommand actionCommand;
  int32_t fromUId = 0;
  int32_t toPlayerId = 0;
  int32_t damage = 0;

  explicit PlayerAttackCommand(const ActionCommand& command);
};

// An attack by its target type; any target but a unit or a player is a NotImplementedError.
std::variant<AttackCommand, PlayerAttackCommand> ReadAttackCommand(const ActionCommand& command);

struct AmbushCommand : AttackCommand {
  explicit AmbushCommand(const ActionCommand& command) : AttackCommand(command, "AmbushCommand") {}
  // The ambushing unit's attack; none for an empty list.
  const DamageResult* GetAmbushAttackResult() const { return results.empty() ? nullptr : &results.front(); }
};

struct ManaGainCommand {
  ActionCommand actionCommand;
  int32_t playerId = 0;
  int32_t mana = 0;
  int32_t maxMana = 0;

  explicit ManaGainCommand(const ActionCommand& command);
};

struct SkillCommand {
  ActionCommand actionCommand;
  int32_t skillId = 0;
  int32_t cardId = 0;
  int32_t cardUId = 0;
  int32_t objectUId = 0;
  int32_t playerId = 0;
  int32_t spellPosX = 0;
  int32_t spellPosY = 0;
  SkillEffectMap effects;

  explicit SkillCommand(const ActionCommand& command);
  std::string ToLog() const;

  // The effects map of one result's "r": groups of {"t": skill type, "r": effect objects}.
  static SkillEffectMap Build(const BattleJsonValue& json);
  // One record of the type from one effect object; a type without a record is a failed record (9999).
  static std::shared_ptr<ISkillEffectCommand> CreateSkillEffectCommand(int32_t type, const BattleJsonValue& json);
};

struct DeleteSkillEffectCommand {
  ActionCommand actionCommand;
  int32_t sid = 0;
  SkillType type = SkillType::Failed;
  std::vector<TargetCommand> targetCommands;

  explicit DeleteSkillEffectCommand(const ActionCommand& command);
};

struct BattleEndCommand {
  ActionCommand actionCommand;
  int32_t winnerId = 0;
  int32_t loserId = 0;
  BattleLoseReason reason = BattleLoseReason::Unknown;

  explicit BattleEndCommand(const ActionCommand& command);
};

struct PlaySecretCardCommand {
  ActionCommand actionCommand;
  int32_t playerId = 0;
  int32_t cardUId = 0;
  int32_t cost = 0;

  explicit PlaySecretCardCommand(const ActionCommand& command);
};

struct SpecialCommand {
  ActionCommand actionCommand;
  int32_t specialId = 0;
  int32_t playerId = 0;
  SkillEffectMap effects;
  // The player of the first ReturnToDeck effect, else 0.
  int32_t targetPlayerId = 0;

  explicit SpecialCommand(const ActionCommand& command);
};

struct BounceCommand {
  ActionCommand actionCommand;
  int32_t uid = 0;
  DrawState state = DrawState::ToHand;

  explicit BounceCommand(const ActionCommand& command);
};

struct MoveCommand {
  ActionCommand actionCommand;
  int32_t uid = 0;
  int32_t x = 0;
  int32_t y = 0;

  explicit MoveCommand(const ActionCommand& command);
};

struct SelectNotifyCommand {
  ActionCommand actionCommand;
  int32_t playerId = 0;
  int32_t cardId = 0;
  int32_t skillId = 0;

  explicit SelectNotifyCommand(const ActionCommand& command);
};

struct SpecialReadyCommand {
  ActionCommand actionCommand;
  int32_t playerId = 0;
  bool canUse = false;

  explicit SpecialReadyCommand(const ActionCommand& command);
};

struct DestructCommand {
  ActionCommand actionCommand;
  int32_t uid = 0;

  explicit DestructCommand(const ActionCommand& command);
};

// The action ids still played after the battle result has arrived.
class EndExecAction {
 public:
  static constexpr ActionID kDs[] = {ActionID::Summon, ActionID::Attack, ActionID::Skill,
                                     ActionID::GameEnd, ActionID::Special, ActionID::Error};
  static bool IsEnableEndExec(ActionID id);
};

}  // namespace Vantor
