/*
 * Translates the target rows of a skill's effects into rules and tests a unit against a rule's
 * conditions. Build reads up to three conditions joined by two operators and stores them in
 * postfix order, so RunConditions needs one pass and no knowledge of precedence. IsTarget calls
 * RunConditions only after the type, legion and selection checks have passed and only for a rule
 * with conditions. Values push a truth onto the shared stack and operators fold the top two.
 */
#include "battle/rules/TargetSelectInfo.h"

#include <algorithm>
#include <stdexcept>

#include "battle/rules/IFieldObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

using MasterData::MCondition;
using MasterData::MTarget;

// The evaluator's working store, allocated once (static storage, no guard on the way in); main thread only.
struct EvalStack {
  bool stack[TargetSelectInfoUtility::kStackSize];
  int counter;
};
EvalStack g_TargetRuleStack{};

// Branch-free: the rules' operators come round in turn for every unit, which a jump table mispredicts.
inline bool Compare(MCondition::Operator op, int32_t actual, int32_t value) {
  // With value 5, an actual 5 satisfies Greater and fails Less, while 4 does the reverse. An
  // operator outside these four matches no term and gives false.
  const bool eq = actual == value, below = actual < value;
  return (op == MCondition::Operator::Equal && eq) | (op == MCondition::Operator::NotEqual && !eq) |
         (op == MCondition::Operator::Greater && !below) | (op == MCondition::Operator::Less && below);
}

bool TribeTruth(const TargetSelectConditionValue& c, const IFieldObject& affected) {
  const std::shared_ptr<MasterData::MCard> card = affected.GetCard();
  // Without a card even NotEqual fails, whereas a card without a tribe list passes NotEqual,
  // because holds() is then false.
  if (!card) return false;
  auto holds = [&] {
    const auto& tribes = card->tribe;
    return tribes && std::find(tribes->begin(), tribes->end(), c.value) != tribes->end();
  };
  switch (c.op) {
    case MCondition::Operator::Equal: return holds();
    case MCondition::Operator::NotEqual: return !holds();
    case MCondition::Operator::Greater:
    case MCondition::Operator::Less: throw std::invalid_argument("部族の設定に以上未満は使用できない");
    default: return false;
  }
}

int32_t OrgOf(const IFieldObject& affected) { return affected.GetCardOrg(); }

inline bool ValueTruth(const TargetSelectConditionValue& c, const IFieldObject& affected) {
  const MCondition::TargetType type = c.type;
  if (type == MCondition::TargetType::Power) return Compare(c.op, affected.GetPower(), c.value);
  if (type == MCondition::TargetType::Toughness) return Compare(c.op, affected.GetToughness(), c.value);
  if (type == MCondition::TargetType::Organization) return Compare(c.op, OrgOf(affected), c.value);
  if (type == MCondition::TargetType::Tribe) return TribeTruth(c, affected);
  // A condition without a type counts as false rather than being skipped, so it blocks whatever it
  // is joined to by And.
  if (type == MCondition::TargetType::None) return false;
  throw NotImplementedError("未対応");
}

}  // namespace

bool target_rules_detail::RunConditions(const TargetSelectInfo& info, const IFieldObject& affected) {
  // Each entry pushes at most one value, so this single check up front keeps every write in the
  // loop within the stack. Operators count towards the limit too.
  if (info.conditions.size() > static_cast<size_t>(TargetSelectInfoUtility::kStackSize)) {
    Debug::LogErrorFormat("TargetSelectInfo: {0} conditions are more than the evaluator holds ({1})",
                          info.conditions.size(), TargetSelectInfoUtility::kStackSize);
    return false;
  }
  EvalStack& s = g_TargetRuleStack;
  bool* stack = s.stack;
  // The count lives in a register while the list runs; the shared store gets it at the end.
  int counter = 0;
  for (const auto& entry : info.conditions) {
    const ITargetSelectCondition* condition = entry.get();
    if (!condition) continue;
    if (condition->selectType() == TargetSelectConditionType::Value) {
      stack[counter++] = ValueTruth(static_cast<const TargetSelectConditionValue&>(*condition), affected);
      continue;
    }
    // Everything not tagged Value is cast to the operator class unchecked, so a new kind of
    // condition needs its own branch above this line.
    const MTarget::Operator op = static_cast<const TargetSelectConditionOperator&>(*condition).op;
    // An operator without two operands (a lone condition followed by And or Or) leaves the stack as it is,
    // as None does.
    if (counter < 2) continue;
    // For "A And B Or C" with A true, B false and C true, the list is A B And C Or. The stack goes
    // [1], [1 0], [0], [0 1], [1], so the unit is accepted.
    if (op == MTarget::Operator::And) {
      --counter;
      stack[counter - 1] = stack[counter - 1] & stack[counter];
    } else if (op == MTarget::Operator::Or) {
      --counter;
      stack[counter - 1] = stack[counter - 1] | stack[counter];
    }
  }
  s.counter = counter;
  // The bottom entry is the answer. A list that pushed no value, such as a lone operator whose
  // condition row was missing, refuses the unit, while IsTarget accepts a rule whose list is
  // empty.
  return counter > 0 && stack[0];
}

std::shared_ptr<const TargetSelectConditionValue> TargetSelectInfoUtility::Build(const MCondition& condition) {
  // Copies the three values, so the rule does not hold on to the master row.
  return std::make_shared<TargetSelectConditionValue>(condition.GetTargetType(), condition.GetOperator(),
                                                      condition.value);
}

int TargetSelectInfoUtility::GetOperatorPriority(MTarget::Operator op) {
  switch (op) {
    case MTarget::Operator::And: return 2;
    case MTarget::Operator::Or: return 1;
    default: return 0;
  }
}

std::vector<TargetSelectInfo> TargetSelectInfoUtility::Build(const MasterData::MasterRows<MasterData::MEffect>& effects,
                                                             const MasterData::MasterDataSet& master) {
  std::vector<TargetSelectInfo> rules;
  for (const std::shared_ptr<MasterData::MEffect>& effect : effects) {
    if (!effect) continue;
    const std::shared_ptr<MTarget> target = master.GetEffectTarget(effect->target_id);
    if (!target || !target->use_select_type) continue;
    TargetSelectInfo info;
    info.requireCheckRelicLimit = effect->effect_type == 127;
    info.skillEffectType = SkillEffectType::Other;
    info.legion = target->GetTargetLegion();
    info.type = target->GetTargetType();

    // Infix to postfix with an operator stack: And binds before Or.
    std::vector<MTarget::Operator> ops;
    auto output = [&](int32_t conditionId) {
      // A missing row adds nothing here, but its operator is still pushed by the caller;
      // RunConditions passes over an operator that finds fewer than two values.
      if (const std::shared_ptr<MCondition> c = master.GetEffectCondition(conditionId)) info.conditions.push_back(Build(*c));
    };
    auto popAll = [&] {
      // Last in, first out: the operator pushed later is applied first, which lets a waiting Or
      // take its right side from a finished And.
      while (!ops.empty()) {
        info.conditions.push_back(std::make_shared<TargetSelectConditionOperator>(ops.back()));
        ops.pop_back();
      }
    };
    if (target->condition_id1 != 0) {
      output(target->condition_id1);
      ops.push_back(static_cast<MTarget::Operator>(target->condition_op1));
    }
    if (target->condition_id2 != 0) {
      output(target->condition_id2);
      const auto op2 = static_cast<MTarget::Operator>(target->condition_op2);
      // Only a strictly weaker operator flushes. Or after And gives A B And C Or, that is (A and
      // B) or C. And after Or lets the Or wait and gives A B C And Or, that is A or (B and C).
      // Equal operators wait too, which does not change the truth.
      if (!ops.empty() && GetOperatorPriority(op2) < GetOperatorPriority(ops.back())) popAll();
      ops.push_back(op2);
    }
    if (target->condition_id3 != 0) output(target->condition_id3);
    popAll();
    rules.push_back(std::move(info));
  }
  return rules;
}

// The attacker is not consulted, so the rule is the same for every unit; the side is settled later
// from the invoker given to IsTarget.
TargetSelectInfo TargetSelectInfoUtility::BuildAttack(const IFieldObject& /*attacker*/) {
  TargetSelectInfo info;
  info.type = MTarget::TargetType::PlayerOrMinion;
  info.skillEffectType = SkillEffectType::Damage;
  info.legion = MTarget::Legion::Opponent;
  return info;
}

TargetSelectInfo TargetSelectInfoUtility::BuildTile() {
  TargetSelectInfo info;
  info.type = MTarget::TargetType::Tile;
  info.skillEffectType = SkillEffectType::Other;
  info.legion = MTarget::Legion::All;
  return info;
}

int32_t TargetSelectInfoUtility::GetConditionTargetValue(MCondition::TargetType type, const IFieldObject& affected) {
  switch (type) {
    case MCondition::TargetType::Power: return affected.GetPower();
    case MCondition::TargetType::Toughness: return affected.GetToughness();
    case MCondition::TargetType::Organization: return OrgOf(affected);
    // Tribe and None end here as well, although ValueTruth answers both, since neither has a
    // single number to return.
    default: throw NotImplementedError("未対応");
  }
}

}  // namespace Vantor
