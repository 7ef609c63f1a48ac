#include "core/korvet/nsLanguageType.h"

namespace Korvet {

namespace {
// A value outside the enumeration reads as its number, as an unnamed member's text does.
std::string OwnName(nsLanguageType value) { return std::to_string(static_cast<int>(value)); }
}  // namespace

std::string nsLanguageTypeExtension::GetLocalizeName(nsLanguageType value) {
  switch (value) {
    case nsLanguageType::NONE: return "None";
    case nsLanguageType::JAPANESE: return "Japanese";
    case nsLanguageType::ENGLISH: return "English";
  }
  return OwnName(value);
}

std::string nsLanguageTypeExtension::GetLocalizeDirName(nsLanguageType value) {
  switch (value) {
    case nsLanguageType::NONE: return "ja";
    case nsLanguageType::JAPANESE: return "ja";
    case nsLanguageType::ENGLISH: return "en";
  }
  return OwnName(value);
}

}  // namespace Korvet
