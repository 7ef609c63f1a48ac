#pragma once
// Builders of the card face's templates: the card object, the five skill rows of its skill panel and the card
// detail's four larger rows.

namespace eng {
class PrefabBuilder;
class PrefabRegistry;
}  // namespace eng

namespace Vantor {

// "character/card/prefab/HD/char_card" (every part of the face) and the skill rows (the deck editor panel's too); paths already in the
// registry are left as they are.
void RegisterCardLayouts(eng::PrefabRegistry& registry);
// The card face alone, as "character/card/prefab/HD/char_card" builds it (a card's own template has the same parts).
void BuildCardFace(eng::PrefabBuilder& b);

}  // namespace Vantor
