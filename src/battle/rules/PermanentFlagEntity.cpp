/*
 * Turns the flag word into readable text by clearing each named bit from a copy.
 */
#include "battle/rules/PermanentFlagEntity.h"

namespace Vantor {

std::string PermanentFlagEntity::ToString() const {
  std::string names;
  Word rest = flag;
  for (const auto& entry : NameTable(PermanentFlag::None)) {
    const Word bit = static_cast<Word>(entry.value);
    if (bit == 0 || (rest & bit) != bit) continue;
    if (!names.empty()) names += ", ";
    names += entry.name;
    rest = static_cast<Word>(rest & ~bit);
  }
  // 133 is 128 + 4 + 1; 128 has no name, so the whole number replaces the partial list.
  if (rest != 0) names = std::to_string(flag);
  if (names.empty()) names = "None";
  return "Value:" + names;
}

}  // namespace Vantor
