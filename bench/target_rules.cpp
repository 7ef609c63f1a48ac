// TargetSelectInfoUtility::IsTarget over 20 units (both sides' minions, relics and avatars, some with buffs)
// for three rules of three conditions each, against a hand-written test of the same select-type, legion,
// type and condition checks on the same units, in the same run. "ratio" = IsTarget time / hand-written time
// (target at most 1.5), "allocs_per_frame" = heap allocations of IsTarget per pass over the units (target 0),
// counted by the replaced global allocator (CountedAllocations.h); "met" when both hold.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "CountedAllocations.h"
#include "battle/rules/BuffedFieldObject.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/rules/TargetSelectInfo.h"

namespace {

using namespace Vantor;
using MasterData::MCondition;
using MasterData::MTarget;
using MasterData::SkillSelectType;

using BenchUnit = Tests::BuffedFieldObject;

std::shared_ptr<const ITargetSelectCondition> V(MCondition::TargetType t, MCondition::Operator op, int32_t v) {
  return std::make_shared<TargetSelectConditionValue>(t, op, v);
}
std::shared_ptr<const ITargetSelectCondition> Op(MTarget::Operator op) {
  return std::make_shared<TargetSelectConditionOperator>(op);
}

using CT = MCondition::TargetType;
using CO = MCondition::Operator;

// The same three rules written out by hand, each checking what the evaluator checks, in its order (type,
// side, buffs, conditions), through the interfaces the field's units are reached by. Both sides make real
// virtual calls, as game code over the field's units does: without this GCC would test for the benchmark's
// unit type, which it sees in this file, and inline its bodies into the hand-written side only (the
// evaluator's conditions are compiled apart from it).
__attribute__((noinline, optimize("no-devirtualize-speculatively"))) int HandWritten(const std::vector<const IFieldObject*>& units, const ISkillInvoker& invoker) {
  int n = 0;
  auto shielded = [](const IFieldObject* u) {
    const IFieldBuffOwner* buffs = u->GetBuffOwner();
    return buffs && (buffs->HasBuff(FieldBuffType::NoSelection) || buffs->HasBuff(FieldBuffType::Hide));
  };
  auto org = [](const IFieldObject* u) { return u->GetCardOrg(); };
  for (const IFieldObject* u : units) {
    // Rule 1, single: opponent minions, power >= 3 and toughness < 2, or faction 2.
    if (u->GetFieldType() == FieldType::Minion && u->IsOpponent() != invoker.IsOpponent() && !shielded(u)) {
      const bool a = u->GetPower() >= 3, b = u->GetToughness() < 2, c = org(u) == 2;
      if ((a && b) || c) ++n;
    }
    // Rule 2, single: anyone but the invoker, avatar or minion, power 1, or toughness not 3 and power < 5.
    if ((u->GetFieldType() == FieldType::Player || u->GetFieldType() == FieldType::Minion) &&
        !(u->GetFieldType() == invoker.GetFieldType() && u->GetUID() == invoker.GetUID()) && !shielded(u)) {
      const bool a = u->GetPower() == 1, b = u->GetToughness() != 3, c = u->GetPower() < 5;
      if (a || (b && c)) ++n;
    }
    // Rule 3, single: own permanents, toughness >= 2 and power < 4 and faction not 1.
    if ((u->GetFieldType() == FieldType::Minion || u->GetFieldType() == FieldType::Relic) &&
        u->IsOpponent() == invoker.IsOpponent() && !shielded(u)) {
      const bool a = u->GetToughness() >= 2, b = u->GetPower() < 4, c = org(u) != 1;
      if (a && b && c) ++n;
    }
  }
  return n;
}

__attribute__((noinline, optimize("no-devirtualize-speculatively"))) int ByRules(const std::vector<TargetSelectInfo>& rules,
                                      const std::vector<const IFieldObject*>& units, const ISkillInvoker& invoker) {
  int n = 0;
  for (const IFieldObject* u : units)
    for (const TargetSelectInfo& rule : rules)
      n += TargetSelectInfoUtility::IsTarget(rule, SkillSelectType::Single, &invoker, *u) ? 1 : 0;
  return n;
}
void BM_IsTargetVsHandWritten(benchmark::State& state) {
  std::vector<std::unique_ptr<BenchUnit>> owned;
  std::vector<const IFieldObject*> units;
  for (int32_t i = 0; i < 20; ++i) {
    const FieldType type = i % 10 == 0 ? FieldType::Player : (i % 7 == 3 ? FieldType::Relic : FieldType::Minion);
    auto card = Tests::MasterCard(900000 + i, "Unit");
    card->org = i % 4;
    owned.push_back(std::make_unique<BenchUnit>(type, i >= 10, i >= 10 ? 20 : 10, type == FieldType::Player ? nullptr : card));
    owned.back()->uid = i + 1;
    owned.back()->power = i % 6;
    owned.back()->toughness = (i * 3) % 5;
    if (i % 5 == 1) owned.back()->AddBuff(1, FieldBuffDataUtility::GetData(FieldBuffType::Taunt));
    if (i % 9 == 4) owned.back()->AddBuff(2, FieldBuffDataUtility::GetData(FieldBuffType::Hide));
    units.push_back(owned.back().get());
  }
  const ISkillInvoker& invoker = *owned[2];

  std::vector<TargetSelectInfo> rules(3);
  rules[0].legion = MTarget::Legion::Opponent;
  rules[0].type = MTarget::TargetType::Minion;
  rules[0].conditions = {V(CT::Power, CO::Greater, 3), V(CT::Toughness, CO::Less, 2), Op(MTarget::Operator::And),
                         V(CT::Organization, CO::Equal, 2), Op(MTarget::Operator::Or)};
  rules[1].legion = MTarget::Legion::AllWithoutInvoker;
  rules[1].type = MTarget::TargetType::PlayerOrMinion;
  rules[1].conditions = {V(CT::Power, CO::Equal, 1), V(CT::Toughness, CO::NotEqual, 3), V(CT::Power, CO::Less, 5),
                         Op(MTarget::Operator::And), Op(MTarget::Operator::Or)};
  rules[2].legion = MTarget::Legion::Own;
  rules[2].type = MTarget::TargetType::Permanent;
  rules[2].conditions = {V(CT::Toughness, CO::Greater, 2), V(CT::Power, CO::Less, 4), Op(MTarget::Operator::And),
                         V(CT::Organization, CO::NotEqual, 1), Op(MTarget::Operator::And)};

  using Clock = std::chrono::steady_clock;
  constexpr int kRepeats = 200;
  double rulesNs = 0, handNs = 0;
  long rulesHits = 0, handHits = 0, allocations = 0;
  for (auto _ : state) {
    const long allocationsBefore = benchalloc::Count();
    const auto t0 = Clock::now();
    for (int r = 0; r < kRepeats; ++r) rulesHits += ByRules(rules, units, invoker);
    const auto t1 = Clock::now();
    allocations += benchalloc::Count() - allocationsBefore;
    for (int r = 0; r < kRepeats; ++r) handHits += HandWritten(units, invoker);
    const auto t2 = Clock::now();
    rulesNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    handNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double frames = static_cast<double>(state.iterations()) * kRepeats;
  state.counters["istarget_ns_per_frame"] = rulesNs / frames;
  state.counters["hand_ns_per_frame"] = handNs / frames;
  const double ratio = handNs > 0 ? rulesNs / handNs : 0;
  state.counters["ratio"] = ratio;
  state.counters["target"] = 1.5;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["met"] = ratio > 0 && ratio <= 1.5 && allocations == 0 ? 1 : 0;
  if (rulesHits != handHits) state.SkipWithError("IsTarget and the hand-written test disagree");
}
BENCHMARK(BM_IsTargetVsHandWritten)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
