/*
 * Reads battle objects for direction scripts and turns script calls into records for the
 * interpreter. Reads go through target(), which yields the held unit or asks FindTarget, and
 * answer a neutral value when neither gives one. Calls that turn, move or change the state of a
 * unit act on it at once, while calls that show something build a record, which Queue stamps with
 * the interpreter's current delay and hands over. The subclasses for battle results send their
 * record through PlayOnce, so the Done flag decides whether a call still has an effect. Summon and
 * spell proxies start without a unit and answer from the data they were built with.
 */
#include "battle/direction/FieldObjectProxy.h"

#include <utility>

#include "battle/direction/DirectionCommands.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldReric.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/screen/RericTile.h"
#include "core/app/CardEnums.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/Random.h"

namespace Vantor {

namespace {

// Logged by the base versions of the Do calls and of GetDamageValue: a script that asks a proxy
// for an action its kind does not override gets this assertion and no record. The base DoMove is
// the exception and stays silent.
constexpr const char* kNotImplemented = "未実装 継承して使用してください";
constexpr const char* kSameDamage = "同じダメージを与えようとしました";

template <class R>
std::unique_ptr<R> NewRecord() {
  return std::make_unique<R>();
}

}  // namespace

FieldObjectProxy::FieldObjectProxy(Interpreter* interpreter, IFieldObject* target)
    : interpreter(interpreter), m_Target(target) {}

// A failed search is not remembered, so the next call searches again. That lets a proxy built
// before its unit exists pick the unit up later, and a held unit that has gone is searched for
// anew as well.
IFieldObject* FieldObjectProxy::target() {
  if (IFieldObject* held = m_Target.get()) return held;
  if (IFieldObject* found = FindTarget()) {
    m_Target = InterfaceRef<IFieldObject>(found);
    return found;
  }
  return nullptr;
}

// The centre of the collision shape, as opposed to GetGroundPosition, which answers where the
// actor stands.
eng::Vector3 FieldObjectProxy::GetPosition() {
  IFieldObject* t = target();
  return t ? t->GetCollisitionCenter() : eng::Vector3{0, 0, 0};
}

eng::Vector3 FieldObjectProxy::GetGroundPosition() {
  IFieldObject* t = target();
  return t ? t->GetActorPosition() : eng::Vector3{0, 0, 0};
}

// Goes from the unit's tile coordinates to the transform of that tile, so a unit drawn away from
// its tile still answers the tile's own position.
eng::Vector3 FieldObjectProxy::GetTilePosition() {
  IFieldObject* t = target();
  return t ? TileWorldPosition(t->GetTileX(), t->GetTileY()) : eng::Vector3{0, 0, 0};
}

eng::Vector3 FieldObjectProxy::GetDefaultPosition() {
  IFieldObject* t = target();
  return t ? t->GetDefaultPosition() : eng::Vector3{0, 0, 0};
}

int32_t FieldObjectProxy::GetPlayerId() {
  IFieldObject* t = target();
  return t ? t->GetPlayerID() : -1;
}

bool FieldObjectProxy::IsOpponent() {
  IFieldObject* t = target();
  return t && t->IsOpponent();
}

// Both a missing unit and a unit without a record end up as 0, so 0 alone does not tell a
// powerless unit from an absent one.
int32_t FieldObjectProxy::GetPower() {
  IFieldObject* t = target();
  const auto record = t ? t->GetFieldObject() : nullptr;
  return record ? record->Power : 0;
}

int32_t FieldObjectProxy::GetToughness() {
  IFieldObject* t = target();
  const auto record = t ? t->GetFieldObject() : nullptr;
  return record ? record->Life : 0;
}

int32_t FieldObjectProxy::GetRare() { return ProxyCardReading::Rare(TargetCard().get()); }

bool FieldObjectProxy::IsCommonOrUncommon() { return ProxyCardReading::IsCommonOrUncommon(TargetCard().get()); }

// Exactly rarity 4. As IsCommonOrUncommon takes rarities below 3, a card of rarity 3 answers false
// to both questions.
bool FieldObjectProxy::IsLegend() {
  const auto card = TargetCard();
  return card && card->rare == 4;
}

bool FieldObjectProxy::IsAvatar() {
  IFieldObject* t = target();
  return t && t->GetFieldType() == FieldType::Player;
}

bool FieldObjectProxy::IsRelic() {
  IFieldObject* t = target();
  return t && t->GetFieldType() == FieldType::Relic;
}

bool FieldObjectProxy::IsDead() {
  IFieldObject* t = target();
  return t && t->IsDead();
}

int32_t FieldObjectProxy::GetOrg() {
  const auto card = TargetCard();
  return card ? card->org : static_cast<int32_t>(Org::NONE);
}

int32_t FieldObjectProxy::GetDamageValue() {
  Debug::LogAssertion(kNotImplemented);
  return 0;
}

void FieldObjectProxy::DoSetup() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoAttack() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoPlayerAttack() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoDamage() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoDamage(float, bool) { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoMove() {}
void FieldObjectProxy::DoHeal() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoEffect() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoSummon() { Debug::LogAssertion(kNotImplemented); }
void FieldObjectProxy::DoSummonWithAnimation(const std::string&) { Debug::LogAssertion(kNotImplemented); }

// True for the three listed values alone; the NONE that GetOrg answers without a card is not among
// them.
bool FieldObjectProxy::HasOrg() {
  const int32_t org = GetOrg();
  return org == static_cast<int32_t>(Org::ZUZADA) || org == static_cast<int32_t>(Org::REZA_ZUVAV) ||
         org == static_cast<int32_t>(Org::RAZEVUR);
}

int32_t FieldObjectProxy::GetBasicId() {
  const auto card = TargetCard();
  return card ? card->basic_m_card_id : 0;
}

int32_t FieldObjectProxy::GetUID() {
  IFieldObject* t = target();
  return t ? t->GetUID() : 0;
}

// The sign of the facing: -1 for left, 1 for right. A unit without an actor, or no unit, counts as
// facing right.
int32_t FieldObjectProxy::GetDirX() {
  IFieldObject* t = target();
  Actor* actor = t && t->HasActor() ? t->GetActor() : nullptr;
  if (!actor) return 1;
  return actor->dir == ActorDirection::Left ? -1 : 1;
}

bool FieldObjectProxy::HasActor() {
  IFieldObject* t = target();
  return t && t->HasActor();
}

// A missing target shares the avatar's effect id, whereas a unit on the field without a card
// answers 0.
int32_t FieldObjectProxy::GetAttackEffectId() {
  IFieldObject* t = target();
  if (!t || t->GetFieldType() == FieldType::Player) return 10001;
  const auto card = t->GetCard();
  return card ? card->atk_effect : 0;
}

// The count is taken for the running skill on the unit's own side. Counts of 0 and 1 still read as
// the first use; from 2 on the answer is false.
bool FieldObjectProxy::IsFirstSkillUse() {
  IFieldObject* t = target();
  if (!t || !interpreter || !interpreter->dataManager) return false;
  return interpreter->dataManager->GetSkillUseCount(interpreter->GetSkillId(), t->IsOpponent()) < 2;
}

// Tells whether the skill now being played is also among the skills appended to this unit, by a
// plain search of its record's list.
bool FieldObjectProxy::IsDuplicationSkillId() {
  IFieldObject* t = target();
  const auto record = t ? t->GetFieldObject() : nullptr;
  if (!record || !record->AppendedSkillIds || !interpreter) return false;
  const int32_t skillId = interpreter->GetSkillId();
  for (int32_t id : *record->AppendedSkillIds) {
    if (id == skillId) return true;
  }
  return false;
}

// Uses the signs of GetDirX, so a value read there can be written back. The split is at 1, which
// means that 0 turns the unit left. Avatars, relics and units without an actor are left as they
// are.
void FieldObjectProxy::SetDirX(int32_t dir) {
  IFieldObject* t = target();
  if (!t || t->GetFieldType() != FieldType::Minion || !t->HasActor()) return;
  t->SetDir(dir >= 1 ? ActorDirection::Right : ActorDirection::Left);
}

void FieldObjectProxy::SetTargetDir(FieldObjectProxy& other) {
  IFieldObject* t = target();
  IFieldObject* o = other.target();
  if (t && o) IFieldObjectExtention::SetTargetDir(*t, *o);
}

// Acts on the unit at once instead of queueing a record, so the interpreter's current delay does
// not hold it back. Ambush, Assasin and SetDirX work the same way.
void FieldObjectProxy::MoveTargetPos(eng::Vector3 pos, float duration) {
  if (IFieldObject* t = target()) t->MoveTargetPos(pos, duration);
}

void FieldObjectProxy::Ambush() {
  if (IFieldObject* t = target()) t->ChangeState(FieldPermanentState::Ambush);
}

void FieldObjectProxy::Assasin() {
  if (IFieldObject* t = target()) t->ChangeState(FieldPermanentState::Assassin);
}

// Goes to Queue and not PlayOnce, so a script may repeat it. The unit is resolved now, when the
// record is built, and not when the record runs.
void FieldObjectProxy::Attack() {
  auto record = NewRecord<DirectionCommand::MinionAttack>();
  record->minion = InterfaceRef<IFieldObject>(target());
  Queue(std::move(record));
}

void FieldObjectProxy::ChangeAnimation(const std::string& param) {
  auto record = NewRecord<DirectionCommand::MinionAnimation>();
  record->minion = InterfaceRef<IFieldObject>(target());
  record->animeType = ToActorAnimeType(param);
  Queue(std::move(record));
}

void FieldObjectProxy::PlayVoice(const std::string& param) {
  auto record = NewRecord<DirectionCommand::MinionVoice>();
  record->minion = InterfaceRef<IFieldObject>(target());
  record->voiceType = ToActorVoiceType(param);
  Queue(std::move(record));
}

void FieldObjectProxy::PlayRandomVoice(const std::vector<std::string>& names) {
  // Leaves before the draw, as there would be no valid index to draw.
  if (names.empty()) return;
  // Relies on the integer Range leaving out its upper bound: three names give 0, 1 or 2.
  const int index = eng::Random::Range(0, static_cast<int>(names.size()));
  PlayVoice(names[static_cast<size_t>(index)]);
}

void FieldObjectProxy::DoFakeDamage() {
  auto record = NewRecord<DirectionCommand::FakeDamage>();
  record->minion = InterfaceRef<IFieldObject>(target());
  Queue(std::move(record));
}

void FieldObjectProxy::DisplayOff() {
  auto record = NewRecord<DirectionCommand::DisplayOff>();
  record->target = InterfaceRef<IFieldObject>(target());
  Queue(std::move(record));
}

// The comparison is case sensitive, and a misspelled name is not reported: it plays Idling.
ActorAnimeType FieldObjectProxy::ToActorAnimeType(const std::string& param) {
  if (param == "Attack") return ActorAnimeType::Attack;
  if (param == "Positive") return ActorAnimeType::Positive;
  if (param == "Negative") return ActorAnimeType::Negative;
  return ActorAnimeType::Idling;
}

// The script names differ from the enum names in places: "Ready" gives Idle and "Skill" gives
// Skill_Damage. Spellings such as "Disturbe" are part of what scripts have to write, because an
// inexact name falls through to Summon without a message.
ActorVoiceType FieldObjectProxy::ToActorVoiceType(const std::string& param) {
  static const std::pair<const char*, ActorVoiceType> kNames[] = {
      {"Ready", ActorVoiceType::Idle},
      {"Attack", ActorVoiceType::Attack},
      {"Support", ActorVoiceType::Skill_Support},
      {"Disturbe", ActorVoiceType::Skill_Disturbe},
      {"Skill", ActorVoiceType::Skill_Damage},
      {"Original", ActorVoiceType::Skill_Original},
      {"Ambush", ActorVoiceType::Skill_Ambush},
      {"Win", ActorVoiceType::Win},
      {"Damage", ActorVoiceType::Damage},
      {"Damage2", ActorVoiceType::Damage2},
      {"Damage3", ActorVoiceType::Damage3},
      {"Special", ActorVoiceType::Special},
      {"Surrender", ActorVoiceType::Surrender},
  };
  for (const auto& [name, type] : kNames) {
    if (param == name) return type;
  }
  return ActorVoiceType::Summon;
}

// The result tells the caller whether this call was the one that counted. On a repeat the
// assertion is logged and the new record is destroyed with the parameter that owns it.
bool FieldObjectProxy::PlayOnce(std::unique_ptr<IDirectionCommand> command, const char* repeatAssertion) {
  if (IsDone()) {
    Debug::LogAssertion(repeatAssertion);
    return false;
  }
  Queue(std::move(command));
  flags.AddFlag(Flag::Done);
  return true;
}

// The delay has to be written before the move, since command is empty afterwards.
// Interpreter::RunDueCommands counts it down: a record stamped with 0.5 runs in the step in which
// the elapsed time reaches 0.5 s.
void FieldObjectProxy::Queue(std::unique_ptr<IDirectionCommand> command) {
  if (!interpreter) return;
  command->delay = interpreter->delay;
  interpreter->AddCommand(std::move(command));
}

std::shared_ptr<MasterData::MCard> FieldObjectProxy::TargetCard() {
  IFieldObject* t = target();
  return t ? t->GetCard() : nullptr;
}

eng::Vector3 FieldObjectProxy::TileWorldPosition(int32_t x, int32_t y) const {
  const BattleScene::Field* field =
      interpreter && interpreter->fieldObjectManager ? interpreter->fieldObjectManager->field() : nullptr;
  BattleTile* tile = field ? field->GetTile(x, y) : nullptr;
  return tile ? tile->transform().position() : eng::Vector3{0, 0, 0};
}

// Without a data manager this is 0, and the IsOpponent overrides that compare against it then
// treat every player id other than 0 as the opponent.
int32_t FieldObjectProxy::LocalPlayerId() const {
  return interpreter && interpreter->dataManager ? interpreter->dataManager->tPlayerId() : 0;
}

// A missing card reads as rarity 1 here, yet as not common in IsCommonOrUncommon, so neither
// answer can be derived from the other.
int32_t ProxyCardReading::Rare(const MasterData::MCard* card) { return card ? card->rare : 1; }

bool ProxyCardReading::IsCommonOrUncommon(const MasterData::MCard* card) { return card && card->rare < 3; }

std::shared_ptr<MasterData::MCard> ProxyCardReading::Find(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetCard(cardId) : nullptr;
}

// The attacker becomes the proxy's target, so positions, power and card readings describe the
// attacker; the defender is reachable through toObject only.
FieldAttackProxy::FieldAttackProxy(Interpreter* interpreter, IFieldObject* attacker, IFieldObject* defender,
                                   DamageResult result, bool isDestroy)
    : FieldObjectProxy(interpreter, attacker), toObject(defender), isDestroy(isDestroy), damageResult(result) {}

// Turns both units to face each other, and does nothing if either is gone. It queues no record and
// does not touch the Done flag, so it can come before DoAttack without using up the one play.
void FieldAttackProxy::DoSetup() {
  IFieldObject* attacker = target();
  IFieldObject* defender = toObject.get();
  if (!attacker || !defender) return;
  IFieldObjectExtention::SetTargetDir(*defender, *attacker);
  IFieldObjectExtention::SetTargetDir(*attacker, *defender);
}

void FieldAttackProxy::DoAttack() {
  auto record = NewRecord<DirectionCommand::Attack>();
  // The record refers back to this proxy instead of copying the result. It may run after a delay,
  // so the proxy has to be alive until then.
  record->attack = this;
  PlayOnce(std::move(record), kSameDamage);
}

FieldDamageProxy::FieldDamageProxy(Interpreter* interpreter, IFieldObject* target,
                                   std::shared_ptr<DamageSkillCommand> command)
    : FieldObjectProxy(interpreter, target), damageSkillCommand(std::move(command)) {}

// Speed and effect choice live in the record and not in the proxy; the overload without arguments
// passes 1.0 and false.
void FieldDamageProxy::DoDamage(float speed, bool randomEffect) {
  auto record = NewRecord<DirectionCommand::Damage>();
  record->damage = this;
  record->speed = speed;
  record->randomEffect = randomEffect;
  PlayOnce(std::move(record), kSameDamage);
}

FieldHealProxy::FieldHealProxy(Interpreter* interpreter, IFieldObject* target, std::shared_ptr<HealSkillCommand> command)
    : FieldObjectProxy(interpreter, target), healSkillCommand(std::move(command)) {}

void FieldHealProxy::DoHeal() {
  auto record = NewRecord<DirectionCommand::Heal>();
  record->heal = this;
  PlayOnce(std::move(record), "同じ回復を与えようとしました");
}

// The card given here serves IsCommonOrUncommon alone. GetRare, IsLegend and GetOrg are not
// overridden and still read the card of the target.
FieldInvokerProxy::FieldInvokerProxy(Interpreter* interpreter, IFieldObject* target,
                                     std::shared_ptr<MasterData::MCard> card)
    : FieldObjectProxy(interpreter, target), card(std::move(card)) {}

bool FieldInvokerProxy::IsCommonOrUncommon() { return ProxyCardReading::IsCommonOrUncommon(card.get()); }

FieldMoveProxy::FieldMoveProxy(Interpreter* interpreter, IFieldObject* target, int32_t x, int32_t y)
    : FieldObjectProxy(interpreter, target), m_X(x), m_Y(y) {}

// The record copies the move type and the destination, so SetMoveType has to be called before
// this; without it the type is 1.
void FieldMoveProxy::DoMove() {
  auto record = NewRecord<DirectionCommand::Move>();
  record->target = InterfaceRef<IFieldObject>(target());
  record->moveType = static_cast<MoveType>(moveType);
  record->x = m_X;
  record->y = m_Y;
  PlayOnce(std::move(record), "同じ移動をしようとしました");
}

// Built without a unit, so the inherited position readings answer zero.
FieldOtherEffectProxy::FieldOtherEffectProxy(Interpreter* interpreter, std::shared_ptr<ISkillEffectCommand> command)
    : FieldObjectProxy(interpreter, nullptr), skillEffectCommand(std::move(command)) {}

int32_t FieldOtherEffectProxy::GetPlayerId() {
  if (const auto* draw = dynamic_cast<const DrawSkillCommand*>(skillEffectCommand.get())) return draw->playerId;
  Debug::LogAssertion("プレイヤーIDを持たない効果です");
  return -1;
}

void FieldOtherEffectProxy::DoEffect() {
  auto record = NewRecord<DirectionCommand::Other>();
  record->effect = this;
  PlayOnce(std::move(record), "同じ効果を与えようとしました");
}

FieldPlayerAttackProxy::FieldPlayerAttackProxy(Interpreter* interpreter, IFieldObject* attacker, IFieldObject* avatar,
                                               int32_t damage)
    : FieldObjectProxy(interpreter, attacker), toObject(avatar), damage(damage) {}

// Turns the attacker alone; unlike in FieldAttackProxy::DoSetup, the side being hit keeps its
// direction.
void FieldPlayerAttackProxy::DoSetup() {
  IFieldObject* attacker = target();
  IFieldObject* avatar = toObject.get();
  if (attacker && avatar) IFieldObjectExtention::SetTargetDir(*attacker, *avatar);
}

void FieldPlayerAttackProxy::DoPlayerAttack() {
  auto record = NewRecord<DirectionCommand::PlayerAttack>();
  record->attack = this;
  PlayOnce(std::move(record), kSameDamage);
}

FieldSkillEffectProxy::FieldSkillEffectProxy(Interpreter* interpreter, IFieldObject* target,
                                             std::shared_ptr<ISkillEffectCommand> command)
    : FieldObjectProxy(interpreter, target), skillEffectCommand(std::move(command)) {}

void FieldSkillEffectProxy::DoEffect() {
  auto record = NewRecord<DirectionCommand::SkillEffect>();
  record->effect = this;
  PlayOnce(std::move(record), "同じ効果を与えようとしました");
}

FieldSkillSummonProxy::FieldSkillSummonProxy(Interpreter* interpreter, IFieldObject* target, FieldObject fieldObject,
                                             std::shared_ptr<ISkillEffectCommand> command)
    : FieldSkillEffectProxy(interpreter, target, std::move(command)), fieldObject(std::move(fieldObject)) {}

// Taken from the tile in the summoned unit's record and not from target(), so it does not need the
// new unit to be on the field.
eng::Vector3 FieldSkillSummonProxy::GetGroundPosition() { return TileWorldPosition(fieldObject.XPos, fieldObject.YPos); }

bool FieldSkillSummonProxy::IsCommonOrUncommon() {
  return ProxyCardReading::IsCommonOrUncommon(ProxyCardReading::Find(fieldObject.CardId).get());
}

FieldSpellProxy::FieldSpellProxy(Interpreter* interpreter, int32_t playerId, int32_t cardId, int32_t posX, int32_t posY)
    : FieldObjectProxy(interpreter, nullptr), playerId(playerId), cardId(cardId), posX(posX), posY(posY) {}

bool FieldSpellProxy::IsCommonOrUncommon() {
  return ProxyCardReading::IsCommonOrUncommon(ProxyCardReading::Find(cardId).get());
}

// Copies what it needs, so the command may be gone afterwards. The target starts empty, which
// sends target() to FindTarget.
FieldSummonProxy::FieldSummonProxy(Interpreter* interpreter, const SummonCommand& command)
    : FieldObjectProxy(interpreter, nullptr),
      playerId(command.playerId),
      cardUId(command.cardUId),
      fieldObject(command.fieldObject),
      summonFrom(command.summonFrom) {}

// Searches by the UID in the summon record and answers null until a unit with that UID is
// registered; target() then keeps the unit.
IFieldObject* FieldSummonProxy::FindTarget() {
  if (!interpreter || !interpreter->fieldObjectManager) return nullptr;
  return interpreter->fieldObjectManager->FindFieldObject(TargetType::FieldObject, fieldObject.UID);
}

eng::Vector3 FieldSummonProxy::GetGroundPosition() {
  if (!IsRelic()) return TileWorldPosition(fieldObject.XPos, fieldObject.YPos);
  // The slot it stands on now: a control change moves a relic to the other side's slots.
  if (auto* relic = dynamic_cast<FieldReric*>(target())) {
    if (RericTile* slot = relic->param().rericTile) return slot->transform().position();
  }
  // Reached by a relic that is not on the field yet or has no slot: the slot is then looked up for
  // the side the card was summoned to.
  const BattleScene::Field* field =
      interpreter && interpreter->fieldObjectManager ? interpreter->fieldObjectManager->field() : nullptr;
  RericTile* slot = field ? field->FindRericTile(IsOpponent()) : nullptr;
  return slot ? slot->transform().position() : eng::Vector3{0, 0, 0};
}

// This and the card readings below use the master card of the summon record, as the inherited
// versions would give their defaults while the unit does not exist.
int32_t FieldSummonProxy::GetRare() { return ProxyCardReading::Rare(Card().get()); }

bool FieldSummonProxy::IsCommonOrUncommon() { return ProxyCardReading::IsCommonOrUncommon(Card().get()); }

bool FieldSummonProxy::IsLegend() {
  const auto card = Card();
  return card && card->rare == 4;
}

bool FieldSummonProxy::IsRelic() {
  const auto card = Card();
  return card && card->IsRelic();
}

int32_t FieldSummonProxy::GetOrg() {
  const auto card = Card();
  return card ? card->org : 0;
}

void FieldSummonProxy::DoSummon() { Summon(ActorAnimeType::Idling); }

void FieldSummonProxy::DoSummonWithAnimation(const std::string& param) { Summon(ToActorAnimeType(param)); }

// Both summon calls end here and share one Done flag: after DoSummon, a DoSummonWithAnimation on
// the same proxy is refused, and the other way round.
void FieldSummonProxy::Summon(ActorAnimeType animeType) {
  auto record = NewRecord<DirectionCommand::Summon>();
  record->summon = this;
  record->animeType = animeType;
  PlayOnce(std::move(record), "同じキャラクターを召喚しようとしました");
}

}  // namespace Vantor
