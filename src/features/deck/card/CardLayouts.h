#pragma once
// Builders of the card face's templates: the card object, the five skill rows of its skill panel and the card
// detail's four larger rows.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "character/card/prefab/HD/char_card" (every part of the face) and the skill rows (the deck editor panel's too); paths already in the
// registry are left as they are.
void RegisterCardLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
