/*
 * Defines a small value record, a kind plus three integers, that describes one visual part of a
 * buff, together with the names of the kinds. The record owns nothing, so copies are independent
 * of each other.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The values are fixed explicitly and run from 0 to 17 without gaps. A new kind needs its own
// number here and an entry in the name table below, which repeats the list by hand.
enum class FieldBuffEffectType : int32_t {
  Shield = 0,
  CountDown = 1,
  Mark = 2,
  Attackable = 3,
  ModifyParameter = 4,
  Taunt = 5,
  Hide = 6,
  Negative = 7,
  Untarget = 8,
  DamageReduction = 9,
  Protection = 10,
  Range = 11,
  NoAction = 12,
  MinionAttackable = 13,
  NoFieldOut = 14,
  InvalidSpell = 15,
  DisabledSkill = 16,
  FixedSkillTarget = 17,
};
KORVET_ENUM_NAMES(FieldBuffEffectType, {FieldBuffEffectType::Shield, "Shield"},
                  {FieldBuffEffectType::CountDown, "CountDown"}, {FieldBuffEffectType::Mark, "Mark"},
                  {FieldBuffEffectType::Attackable, "Attackable"},
                  {FieldBuffEffectType::ModifyParameter, "ModifyParameter"}, {FieldBuffEffectType::Taunt, "Taunt"},
                  {FieldBuffEffectType::Hide, "Hide"}, {FieldBuffEffectType::Negative, "Negative"},
                  {FieldBuffEffectType::Untarget, "Untarget"},
                  {FieldBuffEffectType::DamageReduction, "DamageReduction"},
                  {FieldBuffEffectType::Protection, "Protection"}, {FieldBuffEffectType::Range, "Range"},
                  {FieldBuffEffectType::NoAction, "NoAction"},
                  {FieldBuffEffectType::MinionAttackable, "MinionAttackable"},
                  {FieldBuffEffectType::NoFieldOut, "NoFieldOut"},
                  {FieldBuffEffectType::InvalidSpell, "InvalidSpell"},
                  {FieldBuffEffectType::DisabledSkill, "DisabledSkill"},
                  {FieldBuffEffectType::FixedSkillTarget, "FixedSkillTarget"})

// One visual part of a buff; the parameters mean what the type says (a countdown number ...).
struct FieldBuffEffectData {
  // Needed because the declared copy constructor suppresses the implicit one. Under C++20 these
  // declarations also stop the struct from being an aggregate, so it is filled field by field
  // rather than with a braced list of values.
  FieldBuffEffectData() = default;
  FieldBuffEffectData(const FieldBuffEffectData& other) = default;
  FieldBuffEffectData& operator=(const FieldBuffEffectData& other) = default;

  // There is no "none" kind: an untouched record reads as Shield with zero parameters.
  FieldBuffEffectType type = FieldBuffEffectType::Shield;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
};

}  // namespace Vantor
