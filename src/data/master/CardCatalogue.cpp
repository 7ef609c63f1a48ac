/*
 * Tries the English name only when the first name does not match.
 */
#include "data/master/CardCatalogue.h"

#include "data/master/MasterText.h"

namespace MasterData {

bool MIllustrator::ContainsName(std::string_view text) const {
  return NonEmptyTextContains(name, text) || NonEmptyTextContains(name_en, text);
}

}  // namespace MasterData
