#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// Which cue sheet a sound component plays from.
enum class PlaySoundCueSheetType : int32_t { SE = 0, BATTLE = 100, SPECIAL = 200 };

struct PlaySoundCueSheetTypeExtension {
  // "SE" for SE; the empty name for every other value, so the cue is found in any registered sheet.
  static std::string GetName(PlaySoundCueSheetType type) { return type == PlaySoundCueSheetType::SE ? "SE" : ""; }
};

}  // namespace Vantor
