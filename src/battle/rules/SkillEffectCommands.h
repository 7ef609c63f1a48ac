/*
 * Turns each effect's JSON into a typed record that can be filed in SkillEffectMap through shared
 * pointers to ISkillEffectCommand. That interface gives only the skill type, so a reader has to
 * cast to the concrete class for the effect's values. Being aimed at a unit or player is a second,
 * independent interface, ITargetPermanent, which only some of the classes implement. Small bases
 * hold the field sets that many effects share, and a macro generates the classes that add nothing
 * but their type. Several records also build their own battle log line, with the caller handing in
 * the names or cards, since the records mainly carry ids.
 */
#pragma once
// The effect records of skill and special results: one record per effect object, a record class per skill
// type, filed by the group's skill type. The server has applied every effect already; the records only say
// what happened, for the direction and the battle log.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/rules/ActionCommand.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/SkillType.h"
#include "battle/screen/BattleLog.h"
#include "data/master/ICard.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

// A forward declaration is enough because BattleData is only taken by reference here; code that
// uses its members needs the full header.
class BattleData;

class ISkillEffectCommand {
 public:
  virtual ~ISkillEffectCommand() = default;
  virtual SkillType type() const = 0;
  // The type is set apart from construction, because the JSON constructors take no skill type.
  // Until this is called, a SkillEffectCommand reports Failed whatever its class is.
  virtual void SetType(SkillType value) = 0;
};

// A record aimed at one unit or player.
class ITargetPermanent {
 public:
  // Not derived from ISkillEffectCommand, so a record from the map reaches this interface by a
  // dynamic_cast across to it, which gives null for classes that don't implement it. The result
  // points into the same object and owns nothing; the shared pointer must outlive it.
  virtual ~ITargetPermanent() = default;
  virtual TargetType GetTargetType() const = 0;
  virtual int32_t GetUID() const = 0;
};

// The effects of one result: per key (the group's skill type as sent, or 9999), its records in arrival
// order; keys stay in the order they first came.
class SkillEffectMap {
 public:
  using List = std::vector<std::shared_ptr<ISkillEffectCommand>>;
  using Entry = std::pair<int32_t, List>;

  // The reference points into the entry vector, so adding another key can reallocate it and leave
  // the reference dangling. Finish with one list before asking for the next key.
  List& GetOrAdd(int32_t key);
  // Being const, this can't add a key the way GetOrAdd does. The pointer is as short-lived as
  // GetOrAdd's reference.
  const List* Find(int32_t key) const;
  bool empty() const { return m_Entries.empty(); }
  // Counts keys, not records: two records under key 5 and one under 9999 give 2. Likewise, a key
  // whose list is still empty already makes empty() false.
  size_t size() const { return m_Entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

 private:
  // A vector of pairs rather than a std::map, because a map would sort the keys and lose their
  // order of arrival. Keys arriving as 7, 3, 7 give two entries, 7 with two records and then 3.
  std::vector<Entry> m_Entries;
};

class SkillEffectCommand : public ISkillEffectCommand {
 public:
  SkillType type() const override { return m_Type; }
  void SetType(SkillType value) override { m_Type = value; }

 private:
  SkillType m_Type = SkillType::Failed;
};

// Aimed at the unit of the record's uid.
template <class D>
class UnitTargetPermanent : public ITargetPermanent {
 public:
  TargetType GetTargetType() const override { return TargetType::FieldObject; }
  // The cast to D works without a virtual call because D derives from this template with itself as
  // the argument. D must have a uid member; it may sit in a shared base such as
  // SidUidSkillCommand, in which case D is that base and classes derived from it inherit a correct
  // GetUID.
  int32_t GetUID() const override { return static_cast<const D*>(this)->uid; }
};

// The many records that name an effect instance and its unit.
class SidUidSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<SidUidSkillCommand> {
 public:
  int32_t sid = 0;
  int32_t uid = 0;

 protected:
  // Protected, so only derived classes can be built; each passes its own class name as the record
  // name.
  SidUidSkillCommand(const BattleJsonValue& json, const char* record);
};

// The records that name only their unit.
class UidSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<UidSkillCommand> {
 public:
  int32_t uid = 0;

 protected:
  // Leaves uid at 0 for a derived class that gets its unit without JSON, as DestroySkillCommand
  // does.
  UidSkillCommand() = default;
  UidSkillCommand(const BattleJsonValue& json, const char* record);
};

// Generates a class with no members beyond its JSON constructor, passing the class name as text to
// the base. Base therefore needs a (json, const char*) constructor that a derived class can reach;
// protected is enough.
#define VANTOR_SKILL_COMMAND_OF(Name, Base) \
  class Name : public Base {                \
   public:                                  \
    explicit Name(const BattleJsonValue& json) : Base(json, #Name) {} \
  };

class BuffSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<BuffSkillCommand> {
 public:
  explicit BuffSkillCommand(const BattleJsonValue& json) : BuffSkillCommand(json, "BuffSkillCommand") {}
  // Sub_ParamBuff for the unit: its name, then the power and the hit point changes, signed.
  BattleLog ToBattleLog(const FieldObject& unit, const std::string& unitName) const;

  int32_t sid = 0;
  int32_t uid = 0;
  int32_t hp = 0;
  int32_t power = 0;
  int32_t beforeHp = 0;
  int32_t beforePower = 0;

 protected:
  // Lets a derived record reuse this parsing under its own name; the public constructor delegates
  // here with "BuffSkillCommand".
  BuffSkillCommand(const BattleJsonValue& json, const char* record);
};

// Also a BuffSkillCommand, so a cast to that class matches debuffs too. Code that treats them
// differently must test for this class first or go by type().
class DebuffSkillCommand : public BuffSkillCommand {
 public:
  explicit DebuffSkillCommand(const BattleJsonValue& json);
  bool isDestructed = false;
};

class DrawSkillCommand : public SkillEffectCommand {
 public:
  explicit DrawSkillCommand(const BattleJsonValue& json) : DrawSkillCommand(json, "DrawSkillCommand") {}
  // Sub_Draw for a known card, Sub_DrawUnknown without one.
  BattleLog ToBattleLog(const ICard* card) const;
  BattleLog ToBattleLogByHandOver(const ICard* card) const;

  int32_t playerId = 0;
  int32_t uid = 0;
  DrawState state = DrawState::ToHand;
  DrawFrom from = DrawFrom::Deck;
  // Check that it holds a value before reading it, since dereferencing an empty optional is
  // undefined.
  std::optional<HandCardData> handCardData;

 protected:
  DrawSkillCommand(const BattleJsonValue& json, const char* record);
};

// Has the same fields as a draw and passes a cast to DrawSkillCommand; only its class and its
// type() tell them apart.
class DuplicateHandSkillCommand : public DrawSkillCommand {
 public:
  explicit DuplicateHandSkillCommand(const BattleJsonValue& json) : DrawSkillCommand(json, "DuplicateHandSkillCommand") {}
};

// Has a target type and uid but doesn't implement ITargetPermanent, so a cast to that interface
// gives null and the fields must be read directly. HealSkillCommand and CostChangeSkillCommand are
// built the same way.
class DamageSkillCommand : public SkillEffectCommand {
 public:
  explicit DamageSkillCommand(const BattleJsonValue& json);
  // For damage the direction makes up itself.
  DamageSkillCommand(TargetType targetType, int32_t uid, int32_t damage, bool isDestructed);

  TargetType targetType = TargetType::Other;
  int32_t uid = 0;
  int32_t damage = 0;
  bool isDestructed = false;
};

class DestroySkillCommand : public UidSkillCommand {
 public:
  explicit DestroySkillCommand(const BattleJsonValue& json) : UidSkillCommand(json, "DestroySkillCommand") {}
  // Assigns uid in the body because a derived class can't initialise a base's member in its
  // initialiser list. The type stays Failed until SetType is called, and explicit keeps a bare
  // number from turning into a record unnoticed.
  explicit DestroySkillCommand(int32_t destroyedUid) { uid = destroyedUid; }
  // Sub_Destroy for the unit, with its card's name.
  BattleLog ToBattleLog(const FieldObject& unit, const std::string& cardName) const;
};

class HealSkillCommand : public SkillEffectCommand {
 public:
  explicit HealSkillCommand(const BattleJsonValue& json);
  TargetType targetType = TargetType::Other;
  int32_t uid = 0;
  int32_t heal = 0;
  int32_t beforeHp = 0;
};

class ManaLostSkillCommand : public SkillEffectCommand {
 public:
  explicit ManaLostSkillCommand(const BattleJsonValue& json) : ManaLostSkillCommand(json, "ManaLostSkillCommand") {}
  int32_t playerId = 0;
  int32_t mana = 0;
  int32_t maxMana = 0;
  int32_t beforeMana = 0;
  int32_t beforeMaxMana = 0;

 protected:
  ManaLostSkillCommand(const BattleJsonValue& json, const char* record);
};

// Passes a cast to ManaLostSkillCommand as well, so a gain has to be told apart from a loss by
// this class or by type().
class ManaRampSkillCommand : public ManaLostSkillCommand {
 public:
  explicit ManaRampSkillCommand(const BattleJsonValue& json);
  int32_t sid = 0;
};

class BounceSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<BounceSkillCommand> {
 public:
  explicit BounceSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t playerId = 0;  // 0 when not sent
  DrawState state = DrawState::ToHand;
};

class SummonSkillCommand : public SkillEffectCommand {
 public:
  // The whole record is parsed as the unit itself, so the unit's data is found in fieldObject and
  // not in fields of the record.
  explicit SummonSkillCommand(const BattleJsonValue& json) : fieldObject(json) {}
  // Sub_Summon for the summoned unit.
  BattleLog ToBattleLog(const std::string& unitName) const;
  FieldObject fieldObject;
};

class RevealMinionSkillCommand : public SummonSkillCommand {
 public:
  explicit RevealMinionSkillCommand(const BattleJsonValue& json) : SummonSkillCommand(json) {}
};

// Not a DrawSkillCommand despite the similar fields: code that handles draws by casting to that
// class won't see this one, and there is no card data or source here.
class CantripSkillCommand : public SkillEffectCommand {
 public:
  explicit CantripSkillCommand(const BattleJsonValue& json);
  BattleLog ToBattleLog(const ICard* card) const;
  BattleLog ToBattleLogByHandOver(const ICard* card) const;
  int32_t playerId = 0;
  int32_t uid = 0;
  DrawState state = DrawState::ToHand;
};

// A missing hand and an empty one are different states: handCards may hold a vector with no cards,
// so test the optional first and its size after.
class RevealHandSkillCommand : public SkillEffectCommand {
 public:
  struct HandCard {
    int32_t uid = 0;
    int32_t cardId = 0;
    int32_t cost = 0;
  };
  explicit RevealHandSkillCommand(const BattleJsonValue& json);
  // Sub_HandLook for the revealed side, with its player's name.
  BattleLog ToBattleLog(const BattleData& side) const;
  int32_t sid = 0;
  int32_t playerId = 0;
  // None when the server sent null.
  std::optional<std::vector<HandCard>> handCards;
};

// GetUID reports uid; cuid isn't visible through the target interface and has to be read from the
// record.
class InvalidationSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<InvalidationSkillCommand> {
 public:
  explicit InvalidationSkillCommand(const BattleJsonValue& json);
  // Sub_Counter: the countering card's id, the countered card's name.
  BattleLog ToBattleLog(const ICard* from, const ICard* target) const;
  int32_t pid = 0;
  int32_t cid = 0;
  int32_t sid = 0;
  int32_t cuid = 0;
  int32_t uid = 0;
};

class ExtraTurnSkillCommand : public SkillEffectCommand {
 public:
  explicit ExtraTurnSkillCommand(const BattleJsonValue& json);
  int32_t playerId = 0;
  int32_t turn = 0;
};

// Not supported: constructing one throws NotImplementedError.
class RestrictSkillCommand : public SkillEffectCommand {
 public:
  explicit RestrictSkillCommand(const BattleJsonValue& json);
};

class TransposeSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<TransposeSkillCommand> {
 public:
  explicit TransposeSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t x = 0;
  int32_t y = 0;
};

class GameLossSkillCommand : public SkillEffectCommand {
 public:
  explicit GameLossSkillCommand(const BattleJsonValue& json);
  int32_t playerId = 0;
};

class CostChangeSkillCommand : public SkillEffectCommand {
 public:
  explicit CostChangeSkillCommand(const BattleJsonValue& json);
  int32_t sid = 0;
  TargetType targetType = TargetType::Other;
  int32_t uid = 0;
  int32_t cost = 0;
  int32_t skillId = 0;
  int32_t playerId = 0;
};

// Implements the target interface itself because its target type comes with the record, while
// UnitTargetPermanent would always answer FieldObject.
class NonRecoverableSkillCommand : public SkillEffectCommand, public ITargetPermanent {
 public:
  explicit NonRecoverableSkillCommand(const BattleJsonValue& json);
  TargetType GetTargetType() const override { return targetType; }
  int32_t GetUID() const override { return uid; }
  int32_t sid = 0;
  TargetType targetType = TargetType::Other;
  int32_t uid = 0;
};

class FixedDamageSkillCommand : public SkillEffectCommand {
 public:
  explicit FixedDamageSkillCommand(const BattleJsonValue& json);
  int32_t sid = 0;
};

class CountDownSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<CountDownSkillCommand> {
 public:
  explicit CountDownSkillCommand(const BattleJsonValue& json);
  int32_t sid = 0;
  int32_t uid = 0;
  int32_t count = 0;
};

class ReturnToDeckSkillCommand : public SkillEffectCommand {
 public:
  explicit ReturnToDeckSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t playerId = 0;
};

class HandDestroySkillCommand : public SkillEffectCommand {
 public:
  explicit HandDestroySkillCommand(const BattleJsonValue& json);
  // Sub_HandDestroy for the destroyed card.
  BattleLog ToBattleLog(const ICard* card) const;
  int32_t playerId = 0;
  int32_t uid = 0;
  int32_t cardId = 0;
};

// Only uid is reported as the target. Code that must reach the other two participants has to read
// pairUId and pairPlayerUId.
class PinchSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<PinchSkillCommand> {
 public:
  explicit PinchSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t pairUId = 0;
  int32_t pairPlayerUId = 0;
};

class AllianceSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<AllianceSkillCommand> {
 public:
  explicit AllianceSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  // Board positions as (x, y, 0).
  std::vector<eng::Vector3> positions;
};

class ChangeAttackRangeSkillCommand : public SkillEffectCommand,
                                      public UnitTargetPermanent<ChangeAttackRangeSkillCommand> {
 public:
  explicit ChangeAttackRangeSkillCommand(const BattleJsonValue& json);
  int32_t sid = 0;
  int32_t uid = 0;
  int32_t range = 0;
};

class KnockBackSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<KnockBackSkillCommand> {
 public:
  explicit KnockBackSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t x = 0;  // where the unit ends
  int32_t y = 0;
};

class SwapPositionCommand : public SkillEffectCommand, public ITargetPermanent {
 public:
  struct Target {
    int32_t uid = 0;
    int32_t x = 0;
    int32_t y = 0;
  };
  explicit SwapPositionCommand(const BattleJsonValue& json);
  TargetType GetTargetType() const override { return TargetType::FieldObject; }
  // Reports the first of the two units only. With targets of uid 12 and 15 it returns 12, and 15
  // must be read from targets[1].
  int32_t GetUID() const override { return targets[0].uid; }
  Target targets[2];
};

// Holds a sid and uid but doesn't derive from SidUidSkillCommand, so a cast to that base misses
// it. CountDownSkillCommand and ChangeAttackRangeSkillCommand are the same.
class NoFieldOutCommand : public SkillEffectCommand, public UnitTargetPermanent<NoFieldOutCommand> {
 public:
  explicit NoFieldOutCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t sid = 0;
};

class NoSelectionSkillCommand : public SidUidSkillCommand {
 public:
  explicit NoSelectionSkillCommand(const BattleJsonValue& json);
  int32_t playerId = 0;
};

class CopyStatusSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<CopyStatusSkillCommand> {
 public:
  explicit CopyStatusSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  // Not reported by GetUID, which names the unit in uid.
  int32_t fromUid = 0;
  int32_t hp = 0;
  int32_t power = 0;
  int32_t beforeHp = 0;
  int32_t beforePower = 0;
};

class ChangeControllSkillCommand : public SkillEffectCommand, public UnitTargetPermanent<ChangeControllSkillCommand> {
 public:
  explicit ChangeControllSkillCommand(const BattleJsonValue& json);
  int32_t uid = 0;
  int32_t orgPlayerId = 0;
  int32_t destPlayerId = 0;
};

// The record of a type without a row, or of an empty group.
class FailedSkillCommand : public SkillEffectCommand, public ITargetPermanent {
 public:
  TargetType GetTargetType() const override { return TargetType::Other; }
  int32_t GetUID() const override { return 0; }
};

// These classes differ from their base only in their C++ type, so code can treat them together
// through SidUidSkillCommand or UidSkillCommand, or single one out by a cast.
VANTOR_SKILL_COMMAND_OF(HidingSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(PreventSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(TauntSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(DamageCancelSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(NonTargetSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(NoActionSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(ProtectionSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(InvalidSpellSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(DisabledSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(FixedSkillTargetSkillCommand, SidUidSkillCommand)
VANTOR_SKILL_COMMAND_OF(HasteSkillCommand, UidSkillCommand)
VANTOR_SKILL_COMMAND_OF(RemoveSkillCommand, UidSkillCommand)
VANTOR_SKILL_COMMAND_OF(RemovedSkillCommand, UidSkillCommand)
VANTOR_SKILL_COMMAND_OF(ReAttackSkillCommand, UidSkillCommand)

class MarkSkillCommand : public SidUidSkillCommand {
 public:
  explicit MarkSkillCommand(const BattleJsonValue& json) : SidUidSkillCommand(json, "MarkSkillCommand") {}

 protected:
  // Needed by GuardianSkillCommand below, whose generated constructor passes its own name up
  // through this one.
  MarkSkillCommand(const BattleJsonValue& json, const char* record) : SidUidSkillCommand(json, record) {}
};
// A guardian also passes a cast to MarkSkillCommand, so test for the guardian first where the two
// are handled differently.
VANTOR_SKILL_COMMAND_OF(GuardianSkillCommand, MarkSkillCommand)

#undef VANTOR_SKILL_COMMAND_OF

}  // namespace Vantor
