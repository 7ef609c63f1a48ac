/*
 * Gives the practice difficulties fixed numbers and printable names; MPractice keeps the bare
 * number and casts it to this enum in GetDifficulty.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

struct PracticeDefine {
  // The difficulty of a practice opponent.
  enum class Difficulty : int32_t { Unknown = 0, Novice = 1, Intermediate = 2, Advanced = 3 };
  friend KORVET_ENUM_NAMES(Difficulty, {Difficulty::Unknown, "Unknown"}, {Difficulty::Novice, "Novice"},
                           {Difficulty::Intermediate, "Intermediate"}, {Difficulty::Advanced, "Advanced"})
};

}  // namespace Vantor
