#pragma once
// The deck editor's templates: the editor view "UIDeck_Edit" (with the deck area's collider on layer "UI"
// tagged "DeckEdit/DeckCardListArea"), the card list cell "UIDeck_Edit_CardListItem" and the card list page
// "deckeditcardlist".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/Prefab.h"

namespace eng::anim {
class AnimatorController;
}

namespace Vantor {

class DeckEditCardView;

namespace layouts {
// A card cell of either side on `node` (its parts, button, drag gesture and animator), its face scaled by
// `faceScale`.
DeckEditCardView& DeckEditCell(eng::PrefabNode node, float faceScale = 1);
// States named after their triggers, each reached from any state and followed by `after` (its own name for a
// state that stays); "Idle" is the default. Every clip lasts `seconds`.
std::shared_ptr<eng::anim::AnimatorController> TriggerStatesAnimator(const std::string& name,
                                                                     const std::vector<std::string>& triggers,
                                                                     const std::map<std::string, std::string>& after,
                                                                     float seconds);
}  // namespace layouts

void RegisterDeckEditLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
