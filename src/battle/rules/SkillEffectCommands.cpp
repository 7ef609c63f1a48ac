/*
 * Builds the skill effect records of a battle from JSON and turns several of them into log
 * entries. SkillCommand::Build walks the groups of the result and files each record in a
 * SkillEffectMap; CreateSkillEffectCommand makes a record through MakeSkillEffect and puts the
 * type on it afterwards. The record constructors read short keys whose meaning changes from class
 * to class, so a key can't be carried over from one record to another by its letter. Read errors
 * aren't caught here and end the whole build.
 */
#include "battle/rules/SkillEffectCommands.h"

#include "battle/rules/ActionRecords.h"
#include "battle/rules/BattleData.h"
#include "core/korvet/Debug.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor {

namespace {

// Groups with an empty body are filed under this key. It is also checked before MakeSkillEffect,
// so a received Failed type ends like an unknown one.
constexpr int32_t kFailedSkillKey = static_cast<int32_t>(SkillType::Failed);

// "+{0}" for zero or more, "{0}" below.
std::string CardLogName(const ICard& card) { return card.GetName().value_or(""); }

// A log entry for a card that may be unknown: its id (0 without one) and its name as the only text.
BattleLog CardBattleLog(BattleLogType type, int32_t playerId, const ICard* card) {
  BattleLog log(type, playerId, card ? card->GetId() : 0, 0);
  if (card) log.MessageList.push_back(CardLogName(*card));
  return log;
}

// Without a card the entry changes type as well: Sub_DrawUnknown, id 0 and no text, so an unseen
// draw doesn't pass for a named one.
BattleLog DrawBattleLog(int32_t playerId, const ICard* card) {
  return CardBattleLog(card ? BattleLogType::Sub_Draw : BattleLogType::Sub_DrawUnknown, playerId, card);
}

}  // namespace

// Searches the entries in order and appends only when the key is new, which keeps keys unique and
// in the order they first came. Build uses the returned list within a single group, before another
// key can be appended.
SkillEffectMap::List& SkillEffectMap::GetOrAdd(int32_t key) {
  for (auto& [k, list] : m_Entries) {
    if (k == key) return list;
  }
  return m_Entries.emplace_back(key, List{}).second;
}

// Null means the key was never added. A list that exists but is empty is a different result: Build
// leaves one for a group whose body is an empty array.
const SkillEffectMap::List* SkillEffectMap::Find(int32_t key) const {
  for (const auto& [k, list] : m_Entries) {
    if (k == key) return &list;
  }
  return nullptr;
}

SidUidSkillCommand::SidUidSkillCommand(const BattleJsonValue& json, const char* record) {
  using R = SidUidSkillCommand;
  BattleJsonReader(json, record).ReadFields(*this, BattleKey("s", &R::sid), BattleKey("u", &R::uid));
}

UidSkillCommand::UidSkillCommand(const BattleJsonValue& json, const char* record) {
  const BattleJsonReader r(json, record);
  uid = r.Int("u");
}

BuffSkillCommand::BuffSkillCommand(const BattleJsonValue& json, const char* record) {
  using R = BuffSkillCommand;
  // The values "h" and "p" are paired with the earlier ones "e" and "f". CopyStatusSkillCommand
  // carries the same four values but has "b" for beforePower, since its "f" is fromUid.
  BattleJsonReader(json, record)
      .ReadFields(*this, BattleKey("s", &R::sid), BattleKey("u", &R::uid), BattleKey("h", &R::hp),
                  BattleKey("p", &R::power), BattleKey("e", &R::beforeHp), BattleKey("f", &R::beforePower));
}

BattleLog BuffSkillCommand::ToBattleLog(const FieldObject& unit, const std::string& unitName) const {
  BattleLog log(BattleLogType::Sub_ParamBuff, unit.PlayerID, unit.CardId, 0);
  // The order is fixed as name, power, HP, with power ahead of HP although the constructor lists
  // hp first.
  log.MessageList = {unitName, BattleLog::ParamChange(power), BattleLog::ParamChange(hp)};
  return log;
}

DebuffSkillCommand::DebuffSkillCommand(const BattleJsonValue& json) : BuffSkillCommand(json, "DebuffSkillCommand") {
  // The base constructor has read the shared keys; a second reader over the same object takes only
  // the key this record adds.
  isDestructed = BattleJsonReader(json, "DebuffSkillCommand").Bool("i");
}

DrawSkillCommand::DrawSkillCommand(const BattleJsonValue& json, const char* record) {
  using R = DrawSkillCommand;
  const BattleJsonReader r(json, record);
  r.ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("u", &R::uid), BattleKey("s", &R::state),
               BattleKey("f", &R::from));
  // The card is optional: without "h", handCardData isn't touched. Once "h" is there, all six of
  // its keys are read as required ones.
  if (r.Has("h")) {
    // The nested object has its own letters: outside, "s" is the state and "p" the record's
    // playerId; inside, "s" is IsOpened and "p" the card's PlayerId.
    const BattleJsonReader h(r.Value("h"), "HandCardData");
    HandCardData card;
    card.UID = h.Int("u");
    card.CanUse = h.Int("c");
    card.CardId = h.Int("i");
    card.Cost = h.Int("o");
    card.PlayerId = h.Int("p");
    card.IsOpened = h.Bool("s");
    handCardData = card;
  }
}

BattleLog DrawSkillCommand::ToBattleLog(const ICard* card) const { return DrawBattleLog(playerId, card); }

// Unlike in ToBattleLog, the type stays Sub_HandOver for a null card, and only the id 0 and the
// missing text show that it is unknown.
BattleLog DrawSkillCommand::ToBattleLogByHandOver(const ICard* card) const {
  return CardBattleLog(BattleLogType::Sub_HandOver, playerId, card);
}

DamageSkillCommand::DamageSkillCommand(const BattleJsonValue& json) {
  using R = DamageSkillCommand;
  BattleJsonReader(json, "DamageSkillCommand")
      .ReadFields(*this, BattleKey("t", &R::targetType), BattleKey("u", &R::uid), BattleKey("d", &R::damage),
                  BattleKey("i", &R::isDestructed));
}

DamageSkillCommand::DamageSkillCommand(TargetType targetType, int32_t uid, int32_t damage, bool isDestructed)
    : targetType(targetType), uid(uid), damage(damage), isDestructed(isDestructed) {
  // A record made from plain values doesn't go through CreateSkillEffectCommand, which sets the
  // type on parsed ones, so the constructor has to do it.
  SetType(SkillType::Damage);
}

BattleLog DestroySkillCommand::ToBattleLog(const FieldObject& unit, const std::string& cardName) const {
  BattleLog log(BattleLogType::Sub_Destroy, unit.PlayerID, unit.CardId, 0);
  log.MessageList.push_back(cardName);
  return log;
}

HealSkillCommand::HealSkillCommand(const BattleJsonValue& json) {
  using R = HealSkillCommand;
  BattleJsonReader(json, "HealSkillCommand")
      .ReadFields(*this, BattleKey("t", &R::targetType), BattleKey("u", &R::uid), BattleKey("h", &R::heal),
                  BattleKey("e", &R::beforeHp));
}

ManaLostSkillCommand::ManaLostSkillCommand(const BattleJsonValue& json, const char* record) {
  using R = ManaLostSkillCommand;
  // Two values with their earlier ones: "m" goes with "b" and "x" with "e". In HealSkillCommand
  // and BuffSkillCommand "e" is beforeHp instead.
  BattleJsonReader(json, record)
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("m", &R::mana), BattleKey("x", &R::maxMana),
                  BattleKey("b", &R::beforeMana), BattleKey("e", &R::beforeMaxMana));
}

ManaRampSkillCommand::ManaRampSkillCommand(const BattleJsonValue& json)
    : ManaLostSkillCommand(json, "ManaRampSkillCommand") {
  sid = BattleJsonReader(json, "ManaRampSkillCommand").Int("s");
}

BounceSkillCommand::BounceSkillCommand(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "BounceSkillCommand");
  uid = r.Int("u");
  // The player may be absent and is then 0, while "u" and "s" are required. A playerId of 0 can
  // therefore mean that none was sent.
  playerId = r.OptInt("p").value_or(0);
  state = static_cast<DrawState>(r.Int("s"));
}

BattleLog SummonSkillCommand::ToBattleLog(const std::string& unitName) const {
  BattleLog log(BattleLogType::Sub_Summon, fieldObject.PlayerID, fieldObject.CardId, 0);
  log.MessageList.push_back(unitName);
  return log;
}

CantripSkillCommand::CantripSkillCommand(const BattleJsonValue& json) {
  using R = CantripSkillCommand;
  BattleJsonReader(json, "CantripSkillCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("u", &R::uid), BattleKey("s", &R::state));
}

// Goes through the same helper as DrawSkillCommand, so both kinds of draw read alike in the log,
// unknown cards included.
BattleLog CantripSkillCommand::ToBattleLog(const ICard* card) const { return DrawBattleLog(playerId, card); }

BattleLog CantripSkillCommand::ToBattleLogByHandOver(const ICard* card) const {
  return CardBattleLog(BattleLogType::Sub_HandOver, playerId, card);
}

RevealHandSkillCommand::RevealHandSkillCommand(const BattleJsonValue& json) {
  using R = RevealHandSkillCommand;
  const BattleJsonReader r(json, "RevealHandSkillCommand");
  r.ReadFields(*this, BattleKey("s", &R::sid), BattleKey("p", &R::playerId));
  const BattleJsonValue* cards = r.Find("h");
  // A missing "h" and an explicit null are treated alike: the assertion is logged, handCards stays
  // unset and the record is still built with sid and playerId.
  if (!cards || cards->is_null()) {
    Debug::LogAssertion("Cards is Null");
    return;
  }
  // Set before the array check, so a value of the wrong kind leaves an empty list, as an empty
  // array does, and an unset one after reading means null or missing.
  handCards.emplace();
  if (!cards->is_array()) {
    Debug::LogAssertion("Cards is not Array");
    return;
  }
  for (const auto& element : *cards) {
    const BattleJsonReader c(element, "HandCard");
    // The values fill HandCard by position, so the order of the reads has to follow the order of
    // its fields.
    handCards->push_back(HandCard{c.Int("u"), c.Int("c"), c.Int("o")});
  }
}

BattleLog RevealHandSkillCommand::ToBattleLog(const BattleData& side) const {
  BattleLog log(BattleLogType::Sub_HandLook, side.GetPlayerID(), 0, 0);
  // The player comes from `side`, not from the record's own playerId; a missing name is logged as
  // an empty text.
  log.MessageList.push_back(side.GetPlayerName().value_or(""));
  return log;
}

InvalidationSkillCommand::InvalidationSkillCommand(const BattleJsonValue& json) {
  using R = InvalidationSkillCommand;
  BattleJsonReader(json, "InvalidationSkillCommand")
      .ReadFields(*this, BattleKey("p", &R::pid), BattleKey("c", &R::cid), BattleKey("s", &R::sid),
                  BattleKey("cu", &R::cuid), BattleKey("u", &R::uid));
}

BattleLog InvalidationSkillCommand::ToBattleLog(const ICard* from, const ICard* target) const {
  // The two cards fill different places: `from` gives the entry's card id, `target` its only text.
  // Either may be null, leaving the id 0 or the text out.
  BattleLog log(BattleLogType::Sub_Counter, pid, from ? from->GetId() : 0, 0);
  if (target) log.MessageList.push_back(CardLogName(*target));
  return log;
}

ExtraTurnSkillCommand::ExtraTurnSkillCommand(const BattleJsonValue& json) {
  using R = ExtraTurnSkillCommand;
  BattleJsonReader(json, "ExtraTurnSkillCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("t", &R::turn));
}

RestrictSkillCommand::RestrictSkillCommand(const BattleJsonValue&) { throw NotImplementedError("無謀は未実装"); }

TransposeSkillCommand::TransposeSkillCommand(const BattleJsonValue& json) {
  using R = TransposeSkillCommand;
  BattleJsonReader(json, "TransposeSkillCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("x", &R::x), BattleKey("y", &R::y));
}

GameLossSkillCommand::GameLossSkillCommand(const BattleJsonValue& json) {
  playerId = BattleJsonReader(json, "GameLossSkillCommand").Int("p");
}

CostChangeSkillCommand::CostChangeSkillCommand(const BattleJsonValue& json) {
  using R = CostChangeSkillCommand;
  BattleJsonReader(json, "CostChangeSkillCommand")
      .ReadFields(*this, BattleKey("s", &R::sid), BattleKey("t", &R::targetType), BattleKey("u", &R::uid),
                  BattleKey("c", &R::cost), BattleKey("k", &R::skillId), BattleKey("p", &R::playerId));
}

NonRecoverableSkillCommand::NonRecoverableSkillCommand(const BattleJsonValue& json) {
  using R = NonRecoverableSkillCommand;
  BattleJsonReader(json, "NonRecoverableSkillCommand")
      .ReadFields(*this, BattleKey("s", &R::sid), BattleKey("t", &R::targetType), BattleKey("u", &R::uid));
}

FixedDamageSkillCommand::FixedDamageSkillCommand(const BattleJsonValue& json) {
  sid = BattleJsonReader(json, "FixedDamageSkillCommand").Int("s");
}

CountDownSkillCommand::CountDownSkillCommand(const BattleJsonValue& json) {
  using R = CountDownSkillCommand;
  BattleJsonReader(json, "CountDownSkillCommand")
      .ReadFields(*this, BattleKey("s", &R::sid), BattleKey("u", &R::uid), BattleKey("c", &R::count));
}

ReturnToDeckSkillCommand::ReturnToDeckSkillCommand(const BattleJsonValue& json) {
  using R = ReturnToDeckSkillCommand;
  BattleJsonReader(json, "ReturnToDeckSkillCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("p", &R::playerId));
}

HandDestroySkillCommand::HandDestroySkillCommand(const BattleJsonValue& json) {
  using R = HandDestroySkillCommand;
  BattleJsonReader(json, "HandDestroySkillCommand")
      .ReadFields(*this, BattleKey("p", &R::playerId), BattleKey("u", &R::uid), BattleKey("c", &R::cardId));
}

BattleLog HandDestroySkillCommand::ToBattleLog(const ICard* card) const {
  return CardBattleLog(BattleLogType::Sub_HandDestroy, playerId, card);
}

PinchSkillCommand::PinchSkillCommand(const BattleJsonValue& json) {
  using R = PinchSkillCommand;
  // The uid is under "t" here, as in AllianceSkillCommand, while many of the other records have it
  // under "u"; "i" belongs to pairPlayerUId.
  BattleJsonReader(json, "PinchSkillCommand")
      .ReadFields(*this, BattleKey("t", &R::uid), BattleKey("p", &R::pairUId), BattleKey("i", &R::pairPlayerUId));
}

AllianceSkillCommand::AllianceSkillCommand(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "AllianceSkillCommand");
  uid = r.Int("t");
  positions = r.List<eng::Vector3>("p", [](const BattleJsonValue& e) {
    const BattleJsonReader p(e, "AllianceSkillCommand.p");
    // Positions arrive as whole numbers, with z fixed at 0: {"x":2,"y":3} becomes (2, 3, 0).
    return eng::Vector3(static_cast<float>(p.Int("x")), static_cast<float>(p.Int("y")), 0.0f);
  });
}

ChangeAttackRangeSkillCommand::ChangeAttackRangeSkillCommand(const BattleJsonValue& json) {
  using R = ChangeAttackRangeSkillCommand;
  BattleJsonReader(json, "ChangeAttackRangeSkillCommand")
      .ReadFields(*this, BattleKey("s", &R::sid), BattleKey("u", &R::uid), BattleKey("r", &R::range));
}

KnockBackSkillCommand::KnockBackSkillCommand(const BattleJsonValue& json) {
  using R = KnockBackSkillCommand;
  BattleJsonReader(json, "KnockBackSkillCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("x", &R::x), BattleKey("y", &R::y));
}

SwapPositionCommand::SwapPositionCommand(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "SwapPositionCommand");
  targets[0] = Target{r.Int("u1"), r.Int("x1"), r.Int("y1")};
  targets[1] = Target{r.Int("u2"), r.Int("x2"), r.Int("y2")};
}

NoFieldOutCommand::NoFieldOutCommand(const BattleJsonValue& json) {
  using R = NoFieldOutCommand;
  BattleJsonReader(json, "NoFieldOutCommand").ReadFields(*this, BattleKey("u", &R::uid), BattleKey("s", &R::sid));
}

NoSelectionSkillCommand::NoSelectionSkillCommand(const BattleJsonValue& json)
    : SidUidSkillCommand(json, "NoSelectionSkillCommand") {
  playerId = BattleJsonReader(json, "NoSelectionSkillCommand").Int("p");
}

CopyStatusSkillCommand::CopyStatusSkillCommand(const BattleJsonValue& json) {
  using R = CopyStatusSkillCommand;
  BattleJsonReader(json, "CopyStatusSkillCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("f", &R::fromUid), BattleKey("h", &R::hp),
                  BattleKey("p", &R::power), BattleKey("e", &R::beforeHp), BattleKey("b", &R::beforePower));
}

ChangeControllSkillCommand::ChangeControllSkillCommand(const BattleJsonValue& json) {
  using R = ChangeControllSkillCommand;
  BattleJsonReader(json, "ChangeControllSkillCommand")
      .ReadFields(*this, BattleKey("u", &R::uid), BattleKey("o", &R::orgPlayerId), BattleKey("d", &R::destPlayerId));
}

namespace {

// Returns null for a type without a case, which the caller turns into a FailedSkillCommand; a new
// skill type therefore needs its line here or its effects come out as failures. The type isn't set
// here, and a constructor's exception passes straight through.
std::shared_ptr<ISkillEffectCommand> MakeSkillEffect(SkillType type, const BattleJsonValue& json) {
  switch (type) {
    case SkillType::Buff: return std::make_shared<BuffSkillCommand>(json);
    case SkillType::Debuff: return std::make_shared<DebuffSkillCommand>(json);
    case SkillType::Draw: return std::make_shared<DrawSkillCommand>(json);
    case SkillType::Damage: return std::make_shared<DamageSkillCommand>(json);
    case SkillType::Destroy: return std::make_shared<DestroySkillCommand>(json);
    case SkillType::Heal: return std::make_shared<HealSkillCommand>(json);
    case SkillType::ManaRamp: return std::make_shared<ManaRampSkillCommand>(json);
    case SkillType::ManaLoss: return std::make_shared<ManaLostSkillCommand>(json);
    case SkillType::Hiding: return std::make_shared<HidingSkillCommand>(json);
    case SkillType::Bounce: return std::make_shared<BounceSkillCommand>(json);
    case SkillType::Summon: return std::make_shared<SummonSkillCommand>(json);
    case SkillType::Haste: return std::make_shared<HasteSkillCommand>(json);
    case SkillType::Cantrip: return std::make_shared<CantripSkillCommand>(json);
    case SkillType::DuplicateHand: return std::make_shared<DuplicateHandSkillCommand>(json);
    case SkillType::RevealHand: return std::make_shared<RevealHandSkillCommand>(json);
    case SkillType::Invalidation: return std::make_shared<InvalidationSkillCommand>(json);
    case SkillType::Prevent: return std::make_shared<PreventSkillCommand>(json);
    case SkillType::Remove: return std::make_shared<RemoveSkillCommand>(json);
    case SkillType::Taunt: return std::make_shared<TauntSkillCommand>(json);
    case SkillType::ExtraTurn: return std::make_shared<ExtraTurnSkillCommand>(json);
    case SkillType::Restrict: return std::make_shared<RestrictSkillCommand>(json);
    case SkillType::Transpose: return std::make_shared<TransposeSkillCommand>(json);
    case SkillType::GameLoss: return std::make_shared<GameLossSkillCommand>(json);
    case SkillType::Reveal: return std::make_shared<RevealMinionSkillCommand>(json);
    case SkillType::DamageCancel: return std::make_shared<DamageCancelSkillCommand>(json);
    case SkillType::Cost: return std::make_shared<CostChangeSkillCommand>(json);
    case SkillType::NonTarget: return std::make_shared<NonTargetSkillCommand>(json);
    case SkillType::NonRecoverable: return std::make_shared<NonRecoverableSkillCommand>(json);
    case SkillType::Mark: return std::make_shared<MarkSkillCommand>(json);
    case SkillType::FixedDamage: return std::make_shared<FixedDamageSkillCommand>(json);
    case SkillType::CountDown: return std::make_shared<CountDownSkillCommand>(json);
    case SkillType::ReturnToDeck: return std::make_shared<ReturnToDeckSkillCommand>(json);
    case SkillType::HandDestroy: return std::make_shared<HandDestroySkillCommand>(json);
    case SkillType::Guardian: return std::make_shared<GuardianSkillCommand>(json);
    case SkillType::Pinch: return std::make_shared<PinchSkillCommand>(json);
    case SkillType::Alliance: return std::make_shared<AllianceSkillCommand>(json);
    case SkillType::NoAction: return std::make_shared<NoActionSkillCommand>(json);
    case SkillType::Protection: return std::make_shared<ProtectionSkillCommand>(json);
    case SkillType::Range: return std::make_shared<ChangeAttackRangeSkillCommand>(json);
    case SkillType::KnockBack: return std::make_shared<KnockBackSkillCommand>(json);
    case SkillType::SwapPosition: return std::make_shared<SwapPositionCommand>(json);
    case SkillType::NoFieldOut: return std::make_shared<NoFieldOutCommand>(json);
    case SkillType::NoSelection: return std::make_shared<NoSelectionSkillCommand>(json);
    case SkillType::InvalidSpell: return std::make_shared<InvalidSpellSkillCommand>(json);
    case SkillType::DisableSkill: return std::make_shared<DisabledSkillCommand>(json);
    case SkillType::FixedSkillTarget: return std::make_shared<FixedSkillTargetSkillCommand>(json);
    case SkillType::CopyStatus: return std::make_shared<CopyStatusSkillCommand>(json);
    case SkillType::RemovedSkill: return std::make_shared<RemovedSkillCommand>(json);
    case SkillType::ChangeControll: return std::make_shared<ChangeControllSkillCommand>(json);
    case SkillType::ReAttack: return std::make_shared<ReAttackSkillCommand>(json);
    default: return nullptr;
  }
}

// Null and {} both mean that there is nothing to read. Arrays aren't covered, because Build
// handles them earlier and an empty one has its own result.
bool IsEmptySkillBody(const BattleJsonValue& body) { return body.is_null() || (body.is_object() && body.empty()); }

}  // namespace

std::shared_ptr<ISkillEffectCommand> SkillCommand::CreateSkillEffectCommand(int32_t type, const BattleJsonValue& json) {
  std::shared_ptr<ISkillEffectCommand> record =
      type == kFailedSkillKey ? nullptr : MakeSkillEffect(static_cast<SkillType>(type), json);
  // The body isn't read for these, so an unknown skill type can't fail on keys it doesn't share
  // with a known record.
  if (!record) {
    record = std::make_shared<FailedSkillCommand>();
    record->SetType(SkillType::Failed);
    return record;
  }
  record->SetType(static_cast<SkillType>(type));
  return record;
}

// Groups with the same "t" are merged into one list, in the order they arrive. For a known type T,
// [{"t":T,"r":[a,b]}, {"t":T,"r":c}] gives one entry T with the records of a, b and c; a third
// group {"t":T} without a body goes under the Failed key instead. A value that isn't an array
// gives an empty map.
SkillEffectMap SkillCommand::Build(const BattleJsonValue& json) {
  SkillEffectMap effects;
  if (!json.is_array()) return effects;
  for (const auto& group : json) {
    const BattleJsonReader g(group, "SkillCommand.r");
    int32_t key = g.Int("t");
    // Static so that `body` can refer to it when "r" is missing, without a copy of the body in the
    // other case.
    static const BattleJsonValue kNullBody;
    const BattleJsonValue* found = g.Find("r");
    const BattleJsonValue& body = found ? *found : kNullBody;
    if (body.is_array()) {
      // Taken before the elements are looped over, so an empty array still leaves an entry with no
      // records. The elements skip the empty-body check below: a null or {} among them goes to
      // CreateSkillEffectCommand as it is.
      auto& list = effects.GetOrAdd(key);
      for (const auto& element : body) list.push_back(CreateSkillEffectCommand(key, element));
      continue;
    }
    // The key changes before the list is fetched, so the record is filed as failed and no empty
    // entry appears under the received type.
    if (IsEmptySkillBody(body)) key = kFailedSkillKey;
    auto& list = effects.GetOrAdd(key);
    // For an unknown type with a filled body, the list key remains the received number while the
    // record in it has the type Failed; the map key alone doesn't tell whether an effect was made.
    list.push_back(CreateSkillEffectCommand(key, body));
  }
  return effects;
}

}  // namespace Vantor
