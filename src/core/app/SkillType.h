#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace MasterData {

// The skill type of the master records; the battle's skill effect enumeration Vantor::SkillType is another.
enum class SkillType : int32_t { None = 0, Active = 1, Passive = 2, Counter = 3 };
KORVET_ENUM_NAMES(SkillType, {SkillType::None, "None"}, {SkillType::Active, "Active"}, {SkillType::Passive, "Passive"},
                  {SkillType::Counter, "Counter"})

// How a skill's target is chosen.
enum class SkillSelectType : int32_t { Player = 0, Single = 1, Area = 2 };
KORVET_ENUM_NAMES(SkillSelectType, {SkillSelectType::Player, "Player"}, {SkillSelectType::Single, "Single"},
                  {SkillSelectType::Area, "Area"})

class SkillTypeExtension {
 public:
  // The display name of a skill type; for any other value a warning and the value's member name (its digits
  // when it has none).
  static std::string GetText(SkillType type);
};

}  // namespace MasterData
