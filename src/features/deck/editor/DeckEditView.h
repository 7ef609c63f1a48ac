/*
 * Declares the view with its widget references, the handlers its buttons call and the events it
 * raises. Most handlers send an enumerator on a shared menu event, so one listener can tell the
 * buttons apart by the payload; discard has an event of its own. Page requests travel as a page
 * number plus a direction, and card presses, drags and drops carry the item's shared data. The
 * model is held by shared pointer, while the cells made for the deck area are kept in a list
 * beside it. DeckCardAreaAnimation is a small separate component that starts the entry animations
 * of the two areas.
 */
#pragma once
// The deck editor's view: the deck being edited (name, factions, counters, cost curve, expansions) with the
// deck area, one cell per distinct card; the card list's page controls and anchor, the filter bar, the side
// card panel and the editor's buttons. It draws a DeckEditViewModel and turns presses, drags, flicks and page
// requests into events; the editor decides.

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/DeckDetailWidgets.h"
#include "data/player/DeckOrgData.h"
#include "features/deck/card/DeckEditCardListFilterViewItem.h"
#include "features/deck/editor/DeckEditCardDetaillViewItem.h"
#include "features/deck/editor/DeckEditCardView.h"
#include "features/deck/editor/DeckEditViewModel.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng::anim {
class Animator;
}

namespace Vantor {

// The animator front of the two areas; each trigger first clears the pending ones.
class DeckCardAreaAnimation : public eng::ComponentT<DeckCardAreaAnimation, DeckEditAnimatorFront> {
 public:
  static const int32_t deckAreaInTrigger;  // "DeckArea_In"
  static const int32_t cardAreaInTrigger;  // "CardArea_In"

  DeckCardAreaAnimation() = default;
  DeckCardAreaAnimation(const DeckCardAreaAnimation&) = default;

  // The true argument asks for waiting triggers to be dropped. If DeckAreaIn is followed by
  // CardAreaIn before the animator has used the first, just the second stays pending.
  void DeckAreaIn() { PlayTrigger(deckAreaInTrigger, true); }
  void CardAreaIn() { PlayTrigger(cardAreaInTrigger, true); }
};

class DeckEditView : public eng::ComponentT<DeckEditView, AnimatorView> {
 public:
  // The payload of two events: EditDiscard goes out on onPressDiscard, the other six on
  // onPressDeckEditMenu.
  enum class DeckEditMenuEvent : int32_t {
    ChangeInfluence = 0,
    AutoEdit = 1,
    EditDiscard = 2,
    SaveDeck = 3,
    ReleaseArea = 4,
    NameEdit = 5,
    Confirm = 6,
  };
  enum class PagingType : int32_t { None = 0, Prev = 1, Next = 2 };
  using ItemEvent = eng::ui::Event<std::shared_ptr<DeckEditCardViewItemData>>;

  // Must stay equal to DeckEditViewModel::kPageSize, from which the model works out pageMax. With
  // 17 cards, 8 to a page gives 3 pages; a view showing 10 to a page would need 2, and the page
  // counter would no longer fit the cells.
  static constexpr int32_t itemMax = 8;
  static constexpr int32_t deckItemMax = 40;
  static constexpr float kJumpSeconds = 1.0f;

  DeckEditView() = default;
  // Check this constructor's definition when adding a field: a hand-written copy constructor
  // default-initializes any member it does not name.
  DeckEditView(const DeckEditView& other);

  // The factions come as a separate argument because DeckEditViewModel has no field for them; the
  // counters, cost curve and expansions travel inside the model.
  void Setup(UIPresenterBase* parent, std::shared_ptr<DeckEditViewModel> model, const DeckOrgData& deckOrgData,
             bool isRefreshInputFieldView, bool isFilterEanble);
  void SetupInflucence(const DeckOrgData& deckOrgData);
  void SetupDeckName(const std::string& name);
  void OnChangeCardViewAll(const std::shared_ptr<DeckEditCardViewItemData>& replaceData);
  void OnChangeCardViewSelectOff();
  void JumpToDeckCardItem(const DeckEditCardViewItemData& data);
  void CancelFlick();

  void OnPressNext();
  void OnPressPrev();
  void OnFlicked(kit::gesture::Gesture& sender, const kit::gesture::GestureEventArgs& args);
  void OnPressChangeInfluence() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::ChangeInfluence); }
  void OnPressAutoEdit() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::AutoEdit); }
  // Uses onPressDiscard, not the menu event, so a listener on onPressDeckEditMenu does not hear
  // this button.
  void OnPressEditDiscard() { onPressDiscard.Invoke(DeckEditMenuEvent::EditDiscard); }
  void OnPressSaveDeck() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::SaveDeck); }
  void OnPressReleaseArea() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::ReleaseArea); }
  void OnPressNameEdit() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::NameEdit); }
  void OnPressConfirm() { onPressDeckEditMenu.Invoke(DeckEditMenuEvent::Confirm); }
  void OnPressSubTutorial() { onPressSubTutorial.Invoke(); }

  // Hands out the member itself by reference. A caller that copies the pointer keeps the model it
  // had, and the session makes a new model object on each add or remove, so such a copy goes
  // stale.
  const std::shared_ptr<DeckEditViewModel>& model() const { return model_; }
  // The deck cells in creation order.
  const std::vector<eng::Ref<DeckEditCardView>>& deckCards() const { return deckCards_; }
  // How many deck cells show a card.
  int32_t ShownDeckCardCount() const;

  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<eng::ui::Text> m_CardNumMax;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RericNum;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<DeckDetailExpansionCollection> m_UseExpansionImages;
  eng::Ref<DeckScrollRect> m_DeckScrollRect;
  eng::Ref<eng::Transform> m_DeckContentAnchor;
  eng::Ref<eng::SceneObject> m_DeckCardPrefab;  // an inactive cell inside the view, copied per deck cell
  eng::Ref<eng::Transform> m_ContentsArea;
  eng::Ref<eng::Transform> m_CardListAnchor;
  eng::Ref<eng::SceneObject> m_PrevObj;
  eng::Ref<eng::SceneObject> m_NextObj;
  eng::Ref<eng::ui::Text> m_CurrentPageText;
  eng::Ref<eng::ui::Text> m_MaxPageText;
  eng::Ref<DeckEditCardListFilterViewItem> m_DeckEditCardListFilterViewItem;
  eng::Ref<DeckCardAreaAnimation> m_DeckCardAreaAnimation;
  eng::Ref<DeckEditCardDetaillViewItem> m_DeckEditCardDetaillViewItem;
  eng::Ref<CommonButtonViewItem> m_StorageButton;
  eng::Ref<kit::gesture::FlickGesture> m_FlickGesture;

  eng::ui::Event<DeckEditMenuEvent> onPressDeckEditMenu;
  eng::ui::Event<DeckEditMenuEvent> onPressDiscard;
  ItemEvent onPressDeckItemEvent;
  ItemEvent onDragDeckItemEvent;
  ItemEvent onDropDeckItemEvent;
  // The requested page and the direction it was reached by. Pages count from 1, as in
  // GetCurrenPageCardList, which returns nothing for page 0.
  eng::ui::Event<int32_t, PagingType> onSelectPage;
  eng::ui::Event<> onPressSubTutorial;

 private:
  DeckEditCardView* CreateDeckCard();
  void RequestPage(int32_t page, PagingType type);

  std::shared_ptr<DeckEditViewModel> model_;
  std::vector<eng::Ref<DeckEditCardView>> deckCards_;
  bool flickSubscribed_ = false;
};

// Stands after the class because the nested enum cannot be named from outside before then. The
// names are typed by hand, so a new enumerator needs its own pair here.
KORVET_ENUM_NAMES(DeckEditView::DeckEditMenuEvent, {DeckEditView::DeckEditMenuEvent::ChangeInfluence, "ChangeInfluence"},
                  {DeckEditView::DeckEditMenuEvent::AutoEdit, "AutoEdit"},
                  {DeckEditView::DeckEditMenuEvent::EditDiscard, "EditDiscard"},
                  {DeckEditView::DeckEditMenuEvent::SaveDeck, "SaveDeck"},
                  {DeckEditView::DeckEditMenuEvent::ReleaseArea, "ReleaseArea"},
                  {DeckEditView::DeckEditMenuEvent::NameEdit, "NameEdit"},
                  {DeckEditView::DeckEditMenuEvent::Confirm, "Confirm"})

}  // namespace Vantor
