/*
 * Numbers the one-time help pages, with no page at 1, and pairs each number with its name as text.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The one-time help pages.
enum class SubTutorialType : int32_t { None = 0, Practice = 2, RankBattle = 3, FreeBattle = 4 };
KORVET_ENUM_NAMES(SubTutorialType, {SubTutorialType::None, "None"}, {SubTutorialType::Practice, "Practice"},
                  {SubTutorialType::RankBattle, "RankBattle"}, {SubTutorialType::FreeBattle, "FreeBattle"})

}  // namespace Vantor
