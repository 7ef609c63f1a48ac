#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor::UI {

// What a story or event stage is: a stage battle is fought, or a scene is played only.
enum class StageType : int32_t { Battle = 1, Story = 2 };
KORVET_ENUM_NAMES(StageType, {StageType::Battle, "Battle"}, {StageType::Story, "Story"})

}  // namespace Vantor::UI
