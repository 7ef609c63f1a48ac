#include "battle/rules/ActionRecords.h"

#include <algorithm>

#include "core/korvet/NotImplementedError.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// The master card's name for a trace; empty for a card master data lacks (the lookup logs it).
std::string ActionTraceCardName(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  const auto card = master ? master->GetCard(cardId) : nullptr;
  return card && card->name ? *card->name : std::string();
}

}  // namespace

DamageResult::DamageResult(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "DamageResult");
  fromUId = r.Int("f");
  toUId = r.Int("t");
  damage = r.Int("d");
  isRelic = r.OptBool("i").value_or(false);
}

TargetCommand::TargetCommand(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "TargetCommand");
  targetType = static_cast<TargetType>(r.Int("t"));
  uid = r.Int("u");
}

DrawCommand::DrawCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "DrawCommand");
  playerId = r.Int("p");
  drawUId = r.Int("u");
  state = static_cast<DrawState>(r.Int("s"));
}

SummonCommand::SummonCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SummonCommand");
  fieldObject = FieldObject(r.Value("o"));
  playerId = fieldObject.PlayerID;
  cardUId = fieldObject.CardUid;
  cardCost = r.Int("c");
  summonFrom = static_cast<SummonFrom>(r.Int("t"));
}

SpellCommand::SpellCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SpellCommand");
  cardUId = r.Int("c");
  playerId = r.Int("p");
  cardId = r.Int("r");
  cardCost = r.Int("t");
  x = r.Int("x");
  y = r.Int("y");
}

std::string SpellCommand::ToLog() const {
  return Korvet::Format("## BattleState Spell: CardUID[{0}], PlayerID[{1}] Card[{2}], X[{3}], Y[{4}]", cardUId,
                        playerId, ActionTraceCardName(cardId), x, y);
}

AttackCommand::AttackCommand(const ActionCommand& command, const char* record) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, record);
  results = r.List<DamageResult>("r", [](const BattleJsonValue& e) { return DamageResult(e); });
  destructedUIds = r.IntList("d");
}

PlayerAttackCommand::PlayerAttackCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "PlayerAttackCommand");
  fromUId = r.Int("f");
  toPlayerId = r.Int("t");
  damage = r.Int("d");
}

std::variant<AttackCommand, PlayerAttackCommand> ReadAttackCommand(const ActionCommand& command) {
  switch (command.targetType) {
    case TargetType::FieldObject: return AttackCommand(command);
    case TargetType::Player: return PlayerAttackCommand(command);
    default: throw NotImplementedError("プレイヤーとフィールドオブジェクト以外への攻撃は未対応");
  }
}

ManaGainCommand::ManaGainCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "ManaGainCommand");
  playerId = r.Int("p");
  mana = r.Int("m");
  maxMana = r.Int("x");
}

SkillCommand::SkillCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SkillCommand");
  skillId = r.Int("s");
  cardId = r.Int("c");
  cardUId = r.Int("cu");
  objectUId = r.Int("ou");
  playerId = r.Int("p");
  spellPosX = r.Int("x");
  spellPosY = r.Int("y");
  effects = Build(r.Value("r"));
}

std::string SkillCommand::ToLog() const {
  return Korvet::Format("## BattleState Skill: CardUID[{0}], PlayerID[{1}], ObjectUID[{5}], Card[{2}], X[{3}], Y[{4}]",
                        cardUId, playerId, ActionTraceCardName(cardId), spellPosX, spellPosY, objectUId);
}

DeleteSkillEffectCommand::DeleteSkillEffectCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "DeleteSkillEffectCommand");
  sid = r.Int("s");
  type = static_cast<SkillType>(r.Int("t"));
  targetCommands = r.List<TargetCommand>("r", [](const BattleJsonValue& e) { return TargetCommand(e); });
}

BattleEndCommand::BattleEndCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "BattleEndCommand");
  winnerId = r.Int("p");
  loserId = r.Int("l");
  reason = static_cast<BattleLoseReason>(r.Int("r"));
}

PlaySecretCardCommand::PlaySecretCardCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "PlaySecretCardCommand");
  playerId = r.Int("p");
  cardUId = r.Int("u");
  cost = r.Int("c");
}

SpecialCommand::SpecialCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SpecialCommand");
  specialId = r.Int("s");
  playerId = r.Int("c");
  effects = SkillCommand::Build(r.Value("r"));
  if (const auto* returns = effects.Find(static_cast<int32_t>(SkillType::ReturnToDeck))) {
    for (const auto& effect : *returns) {
      if (const auto* back = dynamic_cast<const ReturnToDeckSkillCommand*>(effect.get())) {
        targetPlayerId = back->playerId;
        break;
      }
    }
  }
}

BounceCommand::BounceCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "BounceCommand");
  uid = r.Int("u");
  state = static_cast<DrawState>(r.Int("s"));
}

MoveCommand::MoveCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "MoveCommand");
  uid = r.Int("u");
  x = r.Int("x");
  y = r.Int("y");
}

SelectNotifyCommand::SelectNotifyCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SelectNotifyCommand");
  playerId = r.Int("p");
  cardId = r.Int("c");
  skillId = r.Int("s");
}

SpecialReadyCommand::SpecialReadyCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SpecialReadyCommand");
  playerId = r.Int("p");
  canUse = r.Bool("c");
}

DestructCommand::DestructCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "DestructCommand");
  uid = r.Int("u");
}

bool EndExecAction::IsEnableEndExec(ActionID id) { return std::find(std::begin(kDs), std::end(kDs), id) != std::end(kDs); }

}  // namespace Vantor
