#pragma once
// Builders of the card face's templates: the card object and the five skill rows of its skill panel.

#include <array>
#include <string_view>

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The skill rows, under the UI parts path.
inline constexpr std::array<std::string_view, 5> kCardSkillSetNames = {
    "basecardskillpassiveshortset", "basecardskillpassiveset", "basecardskillactiveset", "basecardskilluniqueset",
    "basecardskillspellset"};

// "character/card/prefab/HD/char_card" (every part of the face) and the skill rows; paths already in the
// registry are left as they are.
void RegisterCardLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
