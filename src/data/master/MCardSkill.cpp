/*
 * Searches a skill's own text through NonEmptyTextContains; the description test checks hidden
 * first, the name test does not.
 */
#include "data/master/MCardSkill.h"

#include "data/master/MasterText.h"

namespace MasterData {

bool MCardSkill::ContainsName(std::string_view text) const { return NonEmptyTextContains(name, text); }

bool MCardSkill::ContainsDescription(std::string_view text) const {
  return !hidden && NonEmptyTextContains(description, text);
}

}  // namespace MasterData
