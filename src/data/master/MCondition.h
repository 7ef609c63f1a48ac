/*
 * Carries one comparison as three integers: what to look at, how to compare, and the value to
 * compare with. The record evaluates nothing itself; it is described to the decoder by Fields()
 * and hands out the first two numbers as enums. For example, target_type 1, operation_type 3 and
 * value 4 read as Power, Greater, 4.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_condition_list: a test of a candidate unit, judged by the battle rules.
struct MCondition {
  enum class TargetType : int32_t { None = 0, Power = 1, Toughness = 2, Tribe = 3, Organization = 4 };
  friend KORVET_ENUM_NAMES(TargetType, {TargetType::None, "None"}, {TargetType::Power, "Power"},
                           {TargetType::Toughness, "Toughness"}, {TargetType::Tribe, "Tribe"},
                           {TargetType::Organization, "Organization"})

  enum class Operator : int32_t { None = 0, Equal = 1, NotEqual = 2, Greater = 3, Less = 4 };
  friend KORVET_ENUM_NAMES(Operator, {Operator::None, "None"}, {Operator::Equal, "Equal"},
                           {Operator::NotEqual, "NotEqual"}, {Operator::Greater, "Greater"},
                           {Operator::Less, "Less"})

  int32_t id = 0;
  int32_t target_type = 0;
  int32_t operation_type = 0;
  int32_t value = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MCondition>(Field("i", &MCondition::id), Field("t", &MCondition::target_type),
                                  Field("o", &MCondition::operation_type), Field("v", &MCondition::value));
  }

  // Neither getter checks the range, so a number outside the enum yields a value that the name
  // lists above do not cover.
  TargetType GetTargetType() const { return static_cast<TargetType>(target_type); }
  Operator GetOperator() const { return static_cast<Operator>(operation_type); }
};

}  // namespace MasterData
