#pragma once
// The library's languages and their display and folder names.

#include <string>

#include "core/korvet/Format.h"

namespace Korvet {

enum class nsLanguageType { NONE = 0, JAPANESE = 1, ENGLISH = 2 };
KORVET_ENUM_NAMES(nsLanguageType, {nsLanguageType::NONE, "NONE"}, {nsLanguageType::JAPANESE, "JAPANESE"},
                  {nsLanguageType::ENGLISH, "ENGLISH"})

class nsLanguageTypeExtension {
 public:
  // "None", "Japanese", "English"; any other value its number.
  static std::string GetLocalizeName(nsLanguageType value);
  // "ja" for NONE and JAPANESE, "en" for ENGLISH; any other value its number.
  static std::string GetLocalizeDirName(nsLanguageType value);
};

}  // namespace Korvet
