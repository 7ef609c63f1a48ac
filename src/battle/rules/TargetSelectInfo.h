#pragma once
// Target-selection rules of a skill, built from the master records of its effects, and their evaluation
// against a unit. The evaluator runs for every unit every frame while a choice is open: it allocates
// nothing and uses one shared stack (main thread only, not reentrant).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/korvet/Format.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MTarget.h"
#include "data/master/MasterDataSet.h"
#include "data/master/SkillType.h"

namespace Vantor {

class IFieldObject;
class ISkillInvoker;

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

}  // namespace Vantor
