#pragma once
// The deck top menu (UIType Deck): the shared deck browser, the player's own decks and the owned-card
// browser, each a sequence of its own, so a press only changes the sequence. The shared deck browser stays
// closed while the master data's deck-recipe action limit holds.

#include <cstdint>

#include "core/korvet/MaskFlag.h"
#include "core/sequence/SequenceType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DeckView : public eng::ComponentT<DeckView, AnimatorView> {
 public:
  enum class DeckMenuEvent : int32_t { DeckRecipe = 0, DeckEdit = 1, CardList = 2 };

  void Setup();
  void OnPressDeckRecipe() { m_OnPressDeckMenu.Invoke(DeckMenuEvent::DeckRecipe); }
  void OnPressDeckEdit() { m_OnPressDeckMenu.Invoke(DeckMenuEvent::DeckEdit); }
  void OnPressCardList() { m_OnPressDeckMenu.Invoke(DeckMenuEvent::CardList); }

  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<CommonActionLimitViewItem> m_deckRecipeButton;
  eng::Ref<CommonActionLimitViewItem> m_deckEditButton;
  eng::Ref<CommonActionLimitViewItem> m_cardListButton;
  eng::ui::Event<DeckMenuEvent> m_OnPressDeckMenu;
};

class DeckPresenter : public UIPresenter<DeckView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck";
  enum class Flag : uint32_t { None = 0, OnPressChangeScene = 1 };
  enum class State : int32_t { WaitSelect = 0, ChangeScene = 1 };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(DeckView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressDeckMenu(DeckView::DeckMenuEvent e);

  SequenceType changeSequenceType = SequenceType::Deck;
  Korvet::MaskFlag<Flag> flag;
};

// "UIDeck" under the full UI view path.
void RegisterDeckTopLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
