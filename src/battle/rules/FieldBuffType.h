#pragma once
// The kinds of lasting effect a unit shows on the board, and where they come from.

#include <cstdint>
#include <string_view>

#include "battle/rules/SkillType.h"
#include "core/korvet/Format.h"

namespace Vantor {

enum class FieldBuffType : int32_t {
  Unknown = -1,
  CountDown1 = 100,
  CountDown2 = 101,
  CountDown3 = 102,
  CountDown4 = 103,
  Attackable = 1000,
  Taunt = 1001,
  DamageCancel = 1002,
  Hide = 1003,
  EyeTarget = 1004,
  NonRecoverable = 1005,
  UnTarget = 1006,
  DamageReduction = 1007,
  Substitute = 1008,
  NoAction = 1009,
  Protection = 1010,
  Range = 1011,
  MinionAttackable = 1012,
  NoFieldOut = 1013,
  NoSelection = 1014,
  InvalidSpell = 1015,
  DisabledSkill = 1016,
  FixedSkillTarget = 1017,
};
KORVET_ENUM_NAMES(FieldBuffType, {FieldBuffType::Unknown, "Unknown"}, {FieldBuffType::CountDown1, "CountDown1"},
                  {FieldBuffType::CountDown2, "CountDown2"}, {FieldBuffType::CountDown3, "CountDown3"},
                  {FieldBuffType::CountDown4, "CountDown4"}, {FieldBuffType::Attackable, "Attackable"},
                  {FieldBuffType::Taunt, "Taunt"}, {FieldBuffType::DamageCancel, "DamageCancel"},
                  {FieldBuffType::Hide, "Hide"}, {FieldBuffType::EyeTarget, "EyeTarget"},
                  {FieldBuffType::NonRecoverable, "NonRecoverable"}, {FieldBuffType::UnTarget, "UnTarget"},
                  {FieldBuffType::DamageReduction, "DamageReduction"}, {FieldBuffType::Substitute, "Substitute"},
                  {FieldBuffType::NoAction, "NoAction"}, {FieldBuffType::Protection, "Protection"},
                  {FieldBuffType::Range, "Range"}, {FieldBuffType::MinionAttackable, "MinionAttackable"},
                  {FieldBuffType::NoFieldOut, "NoFieldOut"}, {FieldBuffType::NoSelection, "NoSelection"},
                  {FieldBuffType::InvalidSpell, "InvalidSpell"}, {FieldBuffType::DisabledSkill, "DisabledSkill"},
                  {FieldBuffType::FixedSkillTarget, "FixedSkillTarget"})

struct FieldBuffTypeExtension {
  // The buff an affected skill of that kind shows; Unknown for every kind without one.
  static FieldBuffType GetBuffType(SkillType type);
  // The member of that name, else Unknown.
  static FieldBuffType GetBuffType(std::string_view name);
  // Any member but Unknown, uniformly.
  static FieldBuffType Random();
};

}  // namespace Vantor
