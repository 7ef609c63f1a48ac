// The gallery's openers of two screens that no flow opens: the deck copy confirmation, over the player's first
// deck, and the practice-mode chooser.

#include <map>
#include <memory>

#include "core/screen/IUIPresenter.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "debug/GalleryOpeners.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "features/story/single/PracticeModeSelectPresenter.h"

namespace Vantor {

const std::map<UIType, GalleryOpener>& DeckCopyGalleryOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::Deck_Copy,
       [](IUIPresenter& p) {
         auto* screen = dynamic_cast<DeckCopyPresenter*>(&p);
         const auto set = PlayerDataManager::GetPlayerDataSet();
         if (!screen || !set || set->GetDeckList().empty()) return;
         auto model = std::make_shared<DeckItemViewModel>();
         model->deck = set->GetDeckList().front();
         screen->Setup(model);
       }},
      {UIType::PracticeMode_Select,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<UI::PracticeModeSelectPresenter*>(&p)) screen->Setup(false);
       }},
  };
  return rows;
}

}  // namespace Vantor
