/*
 * Maps skill kinds and names to buff types and draws random ones. The name lookup and the draw
 * both work on the enum's name table, so a member missing there can be neither found nor drawn.
 */
#include "battle/rules/FieldBuffType.h"

#include "platform/engine/core/Random.h"

namespace Vantor {

// The names do not always match: Prevent gives DamageReduction, Mark gives EyeTarget, Guardian
// gives Substitute.
FieldBuffType FieldBuffTypeExtension::GetBuffType(SkillType type) {
  switch (type) {
    case SkillType::Hiding: return FieldBuffType::Hide;
    case SkillType::Prevent: return FieldBuffType::DamageReduction;
    case SkillType::Taunt: return FieldBuffType::Taunt;
    case SkillType::DamageCancel: return FieldBuffType::DamageCancel;
    case SkillType::NonTarget: return FieldBuffType::UnTarget;
    case SkillType::NonRecoverable: return FieldBuffType::NonRecoverable;
    case SkillType::Mark: return FieldBuffType::EyeTarget;
    case SkillType::Guardian: return FieldBuffType::Substitute;
    case SkillType::NoAction: return FieldBuffType::NoAction;
    case SkillType::Protection: return FieldBuffType::Protection;
    case SkillType::Range: return FieldBuffType::Range;
    case SkillType::NoFieldOut: return FieldBuffType::NoFieldOut;
    case SkillType::NoSelection: return FieldBuffType::NoSelection;
    case SkillType::InvalidSpell: return FieldBuffType::InvalidSpell;
    case SkillType::DisableSkill: return FieldBuffType::DisabledSkill;
    case SkillType::FixedSkillTarget: return FieldBuffType::FixedSkillTarget;
    default: return FieldBuffType::Unknown;
  }
}

// The match is exact, including case.
FieldBuffType FieldBuffTypeExtension::GetBuffType(std::string_view name) {
  for (const auto& entry : NameTable(FieldBuffType::Unknown))
    if (entry.name == name) return entry.value;
  return FieldBuffType::Unknown;
}

FieldBuffType FieldBuffTypeExtension::Random() {
  // Draws an index, not a value, because the values have gaps (103 is followed by 1000). The upper
  // bound must be exclusive: 23 entries give picks from 1 to 22.
  static constexpr auto kTable = NameTable(FieldBuffType::Unknown);
  // Entry 0 is Unknown.
  const int pick = eng::Random::Range(1, static_cast<int>(kTable.size()));
  return kTable[static_cast<size_t>(pick)].value;
}

}  // namespace Vantor
