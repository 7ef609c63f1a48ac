/*
 * Turns action envelopes into typed records. An action record first copies the envelope, then
 * reads its fields by short key from that copy's result body, while the small list elements are
 * read from their own JSON objects. The same letter means different things in different records,
 * so a key has to be checked against the record it belongs to. Attacks are chosen by target type
 * in ReadAttackCommand, and skills and specials share SkillCommand::Build for their effects.
 */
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
  // No data set, no such card and a card without a name all give an empty string, so a trace is
  // still written in each case.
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
  using R = DrawCommand;
  // Each key is bound to a member, whose type decides what is read. A body with "p" 1, "u" 12 and
  // "s" 2 gives player 1, drawn uid 12 and DiscardToCemetery.
  BattleJsonReader(actionCommand.resultData, "DrawCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("u", &R::drawUId), BattleKey("s", &R::state));
}

SummonCommand::SummonCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "SummonCommand");
  // The unit is read first because the player and the card uid are taken from it; only the cost
  // and the origin have keys of their own in the body.
  fieldObject = FieldObject(r.Value("o"));
  playerId = fieldObject.PlayerID;
  cardUId = fieldObject.CardUid;
  cardCost = r.Int("c");
  summonFrom = static_cast<SummonFrom>(r.Int("t"));
}

SpellCommand::SpellCommand(const ActionCommand& command) : actionCommand(command) {
  using R = SpellCommand;
  // Here "r" is the card id and "t" the cost, not a nested result and a target type as in other
  // records.
  BattleJsonReader(actionCommand.resultData, "SpellCommand")
      .ReadFields(*this, BattleKey("c", &R::cardUId), BattleKey("p", &R::playerId), BattleKey("r", &R::cardId),
                  BattleKey("t", &R::cardCost), BattleKey("x", &R::x), BattleKey("y", &R::y));
}

std::string SpellCommand::ToLog() const {
  return Korvet::Format("## BattleState Spell: CardUID[{0}], PlayerID[{1}] Card[{2}], X[{3}], Y[{4}]", cardUId,
                        playerId, ActionTraceCardName(cardId), x, y);
}

// The record argument is the name handed to the reader, which lets AmbushCommand share this
// parsing under its own name. An empty "r" list is accepted and leaves results empty, the case in
// which GetAmbushAttackResult returns null.
AttackCommand::AttackCommand(const ActionCommand& command, const char* record) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, record);
  results = r.List<DamageResult>("r", [](const BattleJsonValue& e) { return DamageResult(e); });
  destructedUIds = r.IntList("d");
}

PlayerAttackCommand::PlayerAttackCommand(const ActionCommand& command) : actionCommand(command) {
  using R = PlayerAttackCommand;
  // Unlike in AttackCommand, "d" is one damage number rather than a list of destroyed uids, and
  // "t" is a player id rather than the uid a DamageResult holds.
  BattleJsonReader(actionCommand.resultData, "PlayerAttackCommand")
      .ReadFields(*this, BattleKey("f", &R::fromUId), BattleKey("t", &R::toPlayerId), BattleKey("d", &R::damage));
}

std::variant<AttackCommand, PlayerAttackCommand> ReadAttackCommand(const ActionCommand& command) {
  // The target type comes from the envelope, not from the body: 2 gives an AttackCommand and 1 a
  // PlayerAttackCommand, while 0, 3 or an unlisted number throws before any body is read.
  switch (command.targetType) {
    case TargetType::FieldObject: return AttackCommand(command);
    case TargetType::Player: return PlayerAttackCommand(command);
    default: throw NotImplementedError("プレイヤーとフィールドオブジェクト以外への攻撃は未対応");
  }
}

ManaGainCommand::ManaGainCommand(const ActionCommand& command) : actionCommand(command) {
  using R = ManaGainCommand;
  // "x" is the maximum mana here, not a position.
  BattleJsonReader(actionCommand.resultData, "ManaGainCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("m", &R::mana), BattleKey("x", &R::maxMana));
}

SkillCommand::SkillCommand(const ActionCommand& command) : actionCommand(command) {
  using R = SkillCommand;
  const BattleJsonReader r(actionCommand.resultData, "SkillCommand");
  r.ReadFields(*this, BattleKey("s", &R::skillId), BattleKey("c", &R::cardId), BattleKey("cu", &R::cardUId),
               BattleKey("ou", &R::objectUId), BattleKey("p", &R::playerId), BattleKey("x", &R::spellPosX),
               BattleKey("y", &R::spellPosY));
  // This "r" lies inside the result body, which is itself the envelope's "r"; it holds the effect
  // groups.
  effects = Build(r.Value("r"));
}

std::string SkillCommand::ToLog() const {
  // The object uid is passed last but printed third, through {5}. The placeholders go by argument
  // index, so inserting an argument earlier would shift the ones after it.
  return Korvet::Format("## BattleState Skill: CardUID[{0}], PlayerID[{1}], ObjectUID[{5}], Card[{2}], X[{3}], Y[{4}]",
                        cardUId, playerId, ActionTraceCardName(cardId), spellPosX, spellPosY, objectUId);
}

DeleteSkillEffectCommand::DeleteSkillEffectCommand(const ActionCommand& command) : actionCommand(command) {
  using R = DeleteSkillEffectCommand;
  const BattleJsonReader r(actionCommand.resultData, "DeleteSkillEffectCommand");
  r.ReadFields(*this, BattleKey("s", &R::sid), BattleKey("t", &R::type));
  // The elements have a "t" of their own, which is a TargetType, while the "t" read above is the
  // skill type.
  targetCommands = r.List<TargetCommand>("r", [](const BattleJsonValue& e) { return TargetCommand(e); });
}

BattleEndCommand::BattleEndCommand(const ActionCommand& command) : actionCommand(command) {
  using R = BattleEndCommand;
  BattleJsonReader(actionCommand.resultData, "BattleEndCommand")
      .ReadFields(*this, BattleKey("p", &R::winnerId), BattleKey("l", &R::loserId), BattleKey("r", &R::reason));
}

PlaySecretCardCommand::PlaySecretCardCommand(const ActionCommand& command) : actionCommand(command) {
  using R = PlaySecretCardCommand;
  BattleJsonReader(actionCommand.resultData, "PlaySecretCardCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("u", &R::cardUId), BattleKey("c", &R::cost));
}

SpecialCommand::SpecialCommand(const ActionCommand& command) : actionCommand(command) {
  using R = SpecialCommand;
  const BattleJsonReader r(actionCommand.resultData, "SpecialCommand");
  // The player is under "c" here, the key that means the card id in SkillCommand.
  r.ReadFields(*this, BattleKey("s", &R::specialId), BattleKey("c", &R::playerId));
  effects = SkillCommand::Build(r.Value("r"));
  // Find gives null when the special has no ReturnToDeck group, and targetPlayerId then stays 0.
  if (const auto* returns = effects.Find(static_cast<int32_t>(SkillType::ReturnToDeck))) {
    for (const auto& effect : *returns) {
      // The map holds base pointers, so the cast picks out the records that carry a player; an
      // entry of another kind is skipped and the search goes on. With two matches for players 2
      // and 1, the first wins and targetPlayerId is 2.
      if (const auto* back = dynamic_cast<const ReturnToDeckSkillCommand*>(effect.get())) {
        targetPlayerId = back->playerId;
        break;
      }
    }
  }
}

BounceCommand::BounceCommand(const ActionCommand& command) : actionCommand(command) {
  using R = BounceCommand;
  // Shares DrawState with DrawCommand, so "s" 1 is ToHand and 2 is DiscardToCemetery.
  BattleJsonReader(actionCommand.resultData, "BounceCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("s", &R::state));
}

MoveCommand::MoveCommand(const ActionCommand& command) : actionCommand(command) {
  using R = MoveCommand;
  BattleJsonReader(actionCommand.resultData, "MoveCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("x", &R::x), BattleKey("y", &R::y));
}

SelectNotifyCommand::SelectNotifyCommand(const ActionCommand& command) : actionCommand(command) {
  using R = SelectNotifyCommand;
  BattleJsonReader(actionCommand.resultData, "SelectNotifyCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("c", &R::cardId), BattleKey("s", &R::skillId));
}

SpecialReadyCommand::SpecialReadyCommand(const ActionCommand& command) : actionCommand(command) {
  using R = SpecialReadyCommand;
  // "c" fills a bool here, not an id.
  BattleJsonReader(actionCommand.resultData, "SpecialReadyCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("c", &R::canUse));
}

DestructCommand::DestructCommand(const ActionCommand& command) : actionCommand(command) {
  const BattleJsonReader r(actionCommand.resultData, "DestructCommand");
  uid = r.Int("u");
}

// Searches the short list in kDs: Attack is found and gives true, Draw is not and gives false.
bool EndExecAction::IsEnableEndExec(ActionID id) { return std::find(std::begin(kDs), std::end(kDs), id) != std::end(kDs); }

}  // namespace Vantor
