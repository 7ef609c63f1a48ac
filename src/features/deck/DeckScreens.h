#pragma once
// Start-up registration of the card and deck screens: their factory rows, the pending rows of the screens
// not built yet, and the templates of the card face, its skill rows, the deck widgets and the screens.

#include <vector>

#include "core/screen/UIType.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The screens of cards and decks: Banned_Cards (28) and Card (44) to Deck_ChangeAvatar (83) but Deck_Share
// (63), which has none.
std::vector<UIType> DeckScreenTypes();
// The banned cards (28), the one card (44), the deck contents (61), the owned-card browser (66) and its filter (67),
// the card detail (45), the enlarged card (46), crafting (47, 48) and disassembling (49 to 51), the deck editor's card
// list cell (80) and page (81), the deck editor (79) with its modals (55 to 59, 68), the shared deck browser (69) with
// its filter (72), sort (73) and arch type help (78), the pending presenter
// for each other deck screen still without a row; also the templates in the running engine's registry when they are not there yet.
void RegisterDeckScreens();
void RegisterDeckLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
