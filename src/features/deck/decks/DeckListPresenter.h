#pragma once
// The deck list (UIType Deck_List): the screen through which a flow picks one of the player's decks. It
// keeps the place it serves, the decks in their sort order, each deck's card rows and the banned cards of
// the place, and answers SelectDeck with the chosen deck's model, or the default answer when closed.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ConstDefines.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DeckListView : public eng::ComponentT<DeckListView, AnimatorView> {
 public:
  // Bound to the close button.
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<> m_OnPressClose;
};

class DeckListPresenter : public UIPresenter<DeckListView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckList";
  using Decks = std::vector<std::shared_ptr<PlayerData::TDeck>>;
  using Cards = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;

  using UIPresenter::UIPresenter;

  // Decks ordered by `sort` (ties keep their order), each deck's rows in their given order.
  void Setup(ConstDefines::DeckSelectPlace place, const Decks& decks, const Cards& deckCards,
             std::optional<std::vector<int32_t>> bannedCardIds);
  void OnLoaded(DeckListView& view) override;
  // The deck's detail chose it: closes answering SelectDeck with its model, carrying the place's bans.
  void SelectDeck(int64_t deckId);

  ConstDefines::DeckSelectPlace place = ConstDefines::DeckSelectPlace::UNKNOWN;
  Decks decks;
  std::map<int64_t, Cards> cardDict;
  std::optional<std::vector<int32_t>> bannedCardIds;
};

// The deck list's template under the full UI view path.
void RegisterDeckListLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
