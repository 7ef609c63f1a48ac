#pragma once
// Target-selection rules of a skill, built from the master records of its effects, and their evaluation
// against a unit. The evaluator runs for every unit every frame while a choice is open: it allocates
// nothing and uses one shared stack (main thread only, not reentrant).

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "battle/rules/FieldType.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/korvet/Format.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MTarget.h"
#include "data/master/MasterDataFwd.h"
#include "core/app/SkillType.h"

namespace Vantor {

// What an effect will do (only the cursor icons read it).
enum class SkillEffectType : int32_t { Damage = 0, Heal = 1, Destroy = 2, FullRecover = 3, Other = 99 };
KORVET_ENUM_NAMES(SkillEffectType, {SkillEffectType::Damage, "Damage"}, {SkillEffectType::Heal, "Heal"},
                  {SkillEffectType::Destroy, "Destroy"}, {SkillEffectType::FullRecover, "FullRecover"},
                  {SkillEffectType::Other, "Other"})

enum class TargetSelectConditionType : int32_t { Value = 0, Operator = 1 };
KORVET_ENUM_NAMES(TargetSelectConditionType, {TargetSelectConditionType::Value, "Value"},
                  {TargetSelectConditionType::Operator, "Operator"})

class ITargetSelectCondition {
 public:
  virtual ~ITargetSelectCondition() = default;
  TargetSelectConditionType selectType() const { return m_SelectType; }

 protected:
  explicit ITargetSelectCondition(TargetSelectConditionType type) : m_SelectType(type) {}

 private:
  TargetSelectConditionType m_SelectType;
};

// A test of the unit's power, toughness, tribe or faction.
class TargetSelectConditionValue : public ITargetSelectCondition {
 public:
  TargetSelectConditionValue(MasterData::MCondition::TargetType type, MasterData::MCondition::Operator op,
                             int32_t value)
      : ITargetSelectCondition(TargetSelectConditionType::Value), type(type), op(op), value(value) {}

  MasterData::MCondition::TargetType type;
  // Greater means "at least", Less "below".
  MasterData::MCondition::Operator op;
  int32_t value;
};

class TargetSelectConditionOperator : public ITargetSelectCondition {
 public:
  explicit TargetSelectConditionOperator(MasterData::MTarget::Operator op)
      : ITargetSelectCondition(TargetSelectConditionType::Operator), op(op) {}

  MasterData::MTarget::Operator op;
};

struct TargetSelectInfo {
  SkillEffectType skillEffectType = SkillEffectType::Other;
  MasterData::MTarget::Legion legion = MasterData::MTarget::Legion::None;
  MasterData::MTarget::TargetType type = MasterData::MTarget::TargetType::None;
  // Postfix order; empty when the rule has none.
  std::vector<std::shared_ptr<const ITargetSelectCondition>> conditions;
  // The hand card checks the relic limit before playing (effect type 127).
  bool requireCheckRelicLimit = false;
};

struct TargetSelectInfoUtility {
  // The evaluator's stack: far above the five entries that three conditions and two operators need.
  static constexpr int kStackSize = 100;

  // One rule per effect whose target has use_select_type, in effect order. An effect whose target row is
  // missing is left out; a missing condition row is left out of its rule.
  static std::vector<TargetSelectInfo> Build(const MasterData::MasterRows<MasterData::MEffect>& effects,
                                             const MasterData::MasterDataSet& master);
  static std::shared_ptr<const TargetSelectConditionValue> Build(const MasterData::MCondition& condition);
  // A normal attack: PlayerOrMinion, Damage, legion Opponent, no conditions.
  static TargetSelectInfo BuildAttack(const IFieldObject& attacker);
  // A tile choice: Tile, Other, legion All, no conditions.
  static TargetSelectInfo BuildTile();
  // And 2, Or 1, anything else 0.
  static int GetOperatorPriority(MasterData::MTarget::Operator op);

  // May `affected` be chosen. A rule with more than kStackSize conditions is refused (an error line).
  // Throws std::invalid_argument "部族の設定に以上未満は使用できない" for a tribe condition with Greater or
  // Less, NotImplementedError "未対応" for a condition on a kind of number the client does not know.
  static bool IsTarget(const TargetSelectInfo& info, MasterData::SkillSelectType selectType, const ISkillInvoker* src,
                       const IFieldObject& affected);
  // Power, toughness, or the master card's faction (0 without a card); "未対応" for any other type.
  static int32_t GetConditionTargetValue(MasterData::MCondition::TargetType type, const IFieldObject& affected);
};

// Steps 1 to 3 inline, for the per-frame loops over every unit; the conditions out of line.
namespace target_rules_detail {

inline bool SelectTypeAllows(MasterData::SkillSelectType selectType, const ISkillInvoker* src, const IFieldObject& affected) {
  const IFieldBuffOwner* buffs = affected.GetBuffOwner();
  if (!buffs) return true;
  switch (selectType) {
    case MasterData::SkillSelectType::Player:
    case MasterData::SkillSelectType::Area: return !buffs->HasBuff(FieldBuffType::NoSelection);
    case MasterData::SkillSelectType::Single:
      if (buffs->HasBuff(FieldBuffType::NoSelection) || buffs->HasBuff(FieldBuffType::Hide)) return false;
      // A spell's invoker is its player.
      if (src && src->GetFieldType() == FieldType::Player && buffs->HasBuff(FieldBuffEffectType::InvalidSpell))
        return false;
      return true;
  }
  return true;
}

inline bool LegionAllows(MasterData::MTarget::Legion legion, const ISkillInvoker* src, const IFieldObject& affected) {
  switch (legion) {
    case MasterData::MTarget::Legion::AllWithoutInvoker: return !src || !IFieldObjectExtention::Equals(*src, affected);
    case MasterData::MTarget::Legion::Opponent: return src && affected.IsOpponent() != src->IsOpponent();
    case MasterData::MTarget::Legion::Own: return src && affected.IsOpponent() == src->IsOpponent();
    default: return true;
  }
}

constexpr uint32_t Kinds(std::initializer_list<FieldType> kinds) {
  uint32_t mask = 0;
  for (FieldType k : kinds) mask |= 1u << static_cast<uint32_t>(k);
  return mask;
}

inline bool TypeAllows(MasterData::MTarget::TargetType type, const ISkillInvoker* src, const IFieldObject& affected) {
  // The field types each target type accepts, by number; Hand and Invoker ask more below.
  static constexpr uint32_t kAccepts[] = {
      Kinds({FieldType::Player, FieldType::Minion, FieldType::Relic}),  // None
      Kinds({FieldType::Minion}),                                       // Minion
      Kinds({FieldType::Relic}),                                        // Relic
      Kinds({FieldType::Minion, FieldType::Relic}),                     // Permanent
      Kinds({FieldType::Player}),                                       // Player
      0,                                                                // Tile: never a unit
      Kinds({FieldType::Player}),                                       // Hand
      Kinds({FieldType::Player, FieldType::Minion, FieldType::Relic}),  // Invoker
      Kinds({FieldType::Player, FieldType::Minion}),                    // PlayerOrMinion
  };
  const auto index = static_cast<uint32_t>(type);
  if (index >= std::size(kAccepts)) return false;
  const auto kind = static_cast<uint32_t>(affected.GetFieldType());
  if (kind >= 32 || ((kAccepts[index] >> kind) & 1u) == 0) return false;
  if (type == MasterData::MTarget::TargetType::Hand) return affected.GetHandNum() > 0;
  if (type == MasterData::MTarget::TargetType::Invoker) return src && IFieldObjectExtention::Equals(*src, affected);
  return true;
}

bool RunConditions(const TargetSelectInfo& info, const IFieldObject& affected);

}  // namespace target_rules_detail

inline bool TargetSelectInfoUtility::IsTarget(const TargetSelectInfo& info, MasterData::SkillSelectType selectType,
                                              const ISkillInvoker* src, const IFieldObject& affected) {
  using namespace target_rules_detail;
  // Steps 1 to 3 only ask the unit and the invoker, so the cheapest go first: the answer is the same.
  if (!TypeAllows(info.type, src, affected)) return false;
  if (!LegionAllows(info.legion, src, affected)) return false;
  if (!SelectTypeAllows(selectType, src, affected)) return false;
  if (info.conditions.empty()) return true;
  return RunConditions(info, affected);
}

}  // namespace Vantor
