/*
 * Draws the deck editor from a DeckEditViewModel and reports presses, drags and page requests as
 * events. Setup keeps the model, and the later calls for paging, jumping to a card and refreshing
 * cells read it, doing nothing while there is none. Deck cells live in a pool that is reused from
 * one Setup to the next, where cell i stands for row i of deckListItems. Page buttons and flicks
 * meet in RequestPage, which tells the listeners and leaves the model's current page alone.
 */
#include "features/deck/editor/DeckEditView.h"

#include <algorithm>
#include <string>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ScrollRectExtension.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "data/master/ServerConst.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "ui/presenter/UIPresenter.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Hashed once at static initialisation; the strings have to match the trigger names in the
// animator asset.
const int32_t DeckCardAreaAnimation::deckAreaInTrigger = eng::anim::Animator::StringToHash("DeckArea_In");
const int32_t DeckCardAreaAnimation::cardAreaInTrigger = eng::anim::Animator::StringToHash("CardArea_In");


// Copies the references to the view's parts only. The model, the cell pool and the flick
// subscription mark are left out, so a copy builds its own cells and attaches its own flick
// listener at its first Setup.
DeckEditView::DeckEditView(const DeckEditView& other)
    : ComponentT(other),
      m_OrgViewItem(other.m_OrgViewItem),
      m_DeckName(other.m_DeckName),
      m_CardNum(other.m_CardNum),
      m_CardNumMax(other.m_CardNumMax),
      m_MinionNum(other.m_MinionNum),
      m_SpellNum(other.m_SpellNum),
      m_RericNum(other.m_RericNum),
      m_CostGraf(other.m_CostGraf),
      m_UseExpansionImages(other.m_UseExpansionImages),
      m_DeckScrollRect(other.m_DeckScrollRect),
      m_DeckContentAnchor(other.m_DeckContentAnchor),
      m_DeckCardPrefab(other.m_DeckCardPrefab),
      m_ContentsArea(other.m_ContentsArea),
      m_CardListAnchor(other.m_CardListAnchor),
      m_PrevObj(other.m_PrevObj),
      m_NextObj(other.m_NextObj),
      m_CurrentPageText(other.m_CurrentPageText),
      m_MaxPageText(other.m_MaxPageText),
      m_DeckEditCardListFilterViewItem(other.m_DeckEditCardListFilterViewItem),
      m_DeckCardAreaAnimation(other.m_DeckCardAreaAnimation),
      m_DeckEditCardDetaillViewItem(other.m_DeckEditCardDetaillViewItem),
      m_StorageButton(other.m_StorageButton),
      m_FlickGesture(other.m_FlickGesture) {}

void DeckEditView::SetupInflucence(const DeckOrgData& deckOrgData) {
  if (DeckDetailOrgViewItem* org = m_OrgViewItem.get()) org->Setup(this, deckOrgData);
}

void DeckEditView::SetupDeckName(const std::string& name) {
  if (m_DeckName) m_DeckName->SetText(name);
}

// Appends the new cell at the end of the pool, which keeps cell and row indexes aligned. Null
// means that the prefab, the anchor or the cell component is missing, and the filling loops in
// Setup rely on it to stop.
DeckEditCardView* DeckEditView::CreateDeckCard() {
  if (!m_DeckCardPrefab || !m_DeckContentAnchor) return nullptr;
  eng::SceneObject& made = eng::Instantiate(*m_DeckCardPrefab, m_DeckContentAnchor.get(), false);
  auto* cell = made.GetComponent<DeckEditCardView>();
  if (cell) deckCards_.emplace_back(cell);
  return cell;
}

void DeckEditView::Setup(UIPresenterBase* parent, std::shared_ptr<DeckEditViewModel> model,
                         const DeckOrgData& deckOrgData, bool isRefreshInputFieldView, bool isFilterEanble) {
  // Without a model the previous drawing and the previous model both stay.
  if (!model) return;
  model_ = std::move(model);
  const DeckEditViewModel& m = *model_;
  SetupInflucence(deckOrgData);
  SetupDeckName(m.deckName);

  const int32_t deckMax = ServerConst::MAX_DECK_CARD();
  if (m_CardNum) {
    m_CardNum->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckNumber", {m.cardNum}));
    // A deck exactly at the limit is still white; one card more turns the number red.
    m_CardNum->SetColor(m.cardNum > deckMax ? eng::Color::red : eng::Color::white);
  }
  if (m_CardNumMax) m_CardNumMax->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckLimit", {deckMax}));
  if (m_MinionNum) m_MinionNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Minion", {m.minionNum}));
  if (m_SpellNum) m_SpellNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Spell", {m.spellNum}));
  if (m_RericNum) m_RericNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Relic", {m.relicNum}));

  if (DeckDetailCostGaugeCollection* gauge = m_CostGraf.get()) gauge->Setup(m.costGraf);
  if (DeckDetailExpansionCollection* strip = m_UseExpansionImages.get()) {
    std::vector<int32_t> ids;
    for (const auto& [id, count] : m.useExpansions) ids.push_back(id);
    strip->Setup(this, ids);
  }
  if (DeckEditCardListFilterViewItem* bar = m_DeckEditCardListFilterViewItem.get())
    bar->Setup(m.mainFilter, isRefreshInputFieldView, isFilterEanble);

  // The cells are made once; a deck of more distinct cards than that gets the further cells as it needs them.
  std::erase_if(deckCards_, [](const eng::Ref<DeckEditCardView>& cell) { return !cell; });
  // The null result ends the loop; testing the size alone would spin forever when no cell can be
  // made.
  while (deckCards_.size() < static_cast<size_t>(deckItemMax) && CreateDeckCard()) {
  }
  while (deckCards_.size() < m.deckListItems.size() && CreateDeckCard()) {
  }
  // Hide the whole pool first, since it never shrinks to fit the deck: going from 12 rows to 10,
  // cells 10 and 11 are not set up below and would otherwise still show their old cards.
  for (const auto& cell : deckCards_) cell->sceneObject().SetActive(false);
  eng::Ref<DeckEditView> self(this);
  // Bounded by both sizes, because cell creation may have stopped before there was one for each
  // row.
  for (size_t i = 0; i < m.deckListItems.size() && i < deckCards_.size(); ++i) {
    DeckEditCardView& cell = *deckCards_[i];
    const auto item = m.deckListItems[i];
    cell.Setup(this, item, m_ContentsArea.get(), parent);
    // A reused cell still carries the listeners of the last Setup, bound to the item it showed
    // then. Without the removal one press would be reported several times, partly for old cards.
    cell.onPressCard.RemoveAllListeners();
    cell.onDragStart.RemoveAllListeners();
    cell.onDragEnd.RemoveAllListeners();
    cell.onPressCard.AddListener(eng::WeakRelay(self, &DeckEditView::onPressDeckItemEvent, item));
    cell.onDragStart.AddListener(eng::WeakRelay(self, &DeckEditView::onDragDeckItemEvent, item));
    cell.onDragEnd.AddListener(eng::WeakRelay(self, &DeckEditView::onDropDeckItemEvent, item));
    cell.SetDragEvent(this);
  }

  if (m_CurrentPageText) m_CurrentPageText->SetText(std::to_string(m.currentPage));
  if (m_MaxPageText) m_MaxPageText->SetText(std::to_string(m.pageMax));
  // With a single page there is nowhere to turn, so both buttons go; OnFlicked applies the same
  // limit.
  if (m_PrevObj) m_PrevObj->SetActive(m.pageMax >= 2);
  if (m_NextObj) m_NextObj->SetActive(m.pageMax >= 2);
  if (CommonButtonViewItem* save = m_StorageButton.get()) save->Setup(UI::T::_("DeckEdit_ButtonSave"));

  // Setup runs again for each redraw, but the gesture must be subscribed once only, or one flick
  // would ask for several pages.
  if (!flickSubscribed_ && m_FlickGesture) {
    flickSubscribed_ = true;
    m_FlickGesture->flicked.AddListener(eng::WeakForward(self, &DeckEditView::OnFlicked));
  }
}

// Counts cells by their own active flag, the one Setup clears, so pooled cells that are not in use
// are left out.
int32_t DeckEditView::ShownDeckCardCount() const {
  int32_t n = 0;
  for (const auto& cell : deckCards_)
    if (cell && cell->sceneObject().activeSelf()) ++n;
  return n;
}

// Cells showing the same card as replaceData are redrawn from it, the others from their row in the
// model. The model's rows are not replaced here, so the next Setup draws from them again.
void DeckEditView::OnChangeCardViewAll(const std::shared_ptr<DeckEditCardViewItemData>& replaceData) {
  if (!model_) return;
  for (size_t i = 0; i < model_->deckListItems.size() && i < deckCards_.size(); ++i) {
    DeckEditCardView* cell = deckCards_[i].get();
    if (!cell) continue;
    if (cell->IsSameCard(replaceData.get()))
      cell->Reload(replaceData);
    else
      cell->Reload(model_->deckListItems[i]);
  }
}

void DeckEditView::OnChangeCardViewSelectOff() {
  if (!model_) return;
  for (size_t i = 0; i < model_->deckListItems.size() && i < deckCards_.size(); ++i) {
    DeckEditCardView* cell = deckCards_[i].get();
    if (!cell || !cell->data()) continue;
    // Set the state before Reload: called without an argument, it gets no new data and has to draw
    // what the cell already holds.
    cell->data()->state = DeckEditCardViewItemData::State::SelectOff;
    cell->Reload();
  }
}

// Finds the cell by card id, not by object identity, so data from elsewhere, such as the card
// list, can be used. A card that is not in the deck leaves the scroll position as it is.
void DeckEditView::JumpToDeckCardItem(const DeckEditCardViewItemData& data) {
  if (!data.card || !model_) return;
  // Only the cells on show: a hidden cell may still hold a card that left the deck.
  const size_t shown = std::min(model_->deckListItems.size(), deckCards_.size());
  for (size_t i = 0; i < shown; ++i) {
    DeckEditCardView* cell = deckCards_[i].get();
    if (!cell || !cell->data() || !cell->data()->card || cell->data()->card->GetId() != data.card->GetId()) continue;
    // The index is zero-based and goes with the number of shown cells, not the pool size: the
    // fifth card of 12 passes 4 and 12. Hidden cells would distort the proportion.
    Korvet::ScrollRectExtension::ScrollToIndex(eng::Ref<eng::ui::ScrollRect>(m_DeckScrollRect.get()),
                                               static_cast<int32_t>(i), static_cast<int32_t>(shown), kJumpSeconds,
                                               tw::Ease::OutCirc);
    return;
  }
}

void DeckEditView::CancelFlick() {
  if (kit::gesture::FlickGesture* flick = m_FlickGesture.get()) flick->Cancel();
}

// Listeners run before the label is written, so the label ends on the requested page even if one
// of them redraws the view on the way.
void DeckEditView::RequestPage(int32_t page, PagingType type) {
  onSelectPage.Invoke(page, type);
  if (m_CurrentPageText) m_CurrentPageText->SetText(std::to_string(page));
}

void DeckEditView::OnPressNext() {
  if (!model_) return;
  // The upper bound is passed as one past the last page: on page 3 of 3 the call gets 4 with the
  // bounds 1 and 4.
  RequestPage(Korvet::nsNumExtension::CalLimitLoop(model_->currentPage + 1, 1, model_->pageMax + 1), PagingType::Next);
}

void DeckEditView::OnPressPrev() {
  if (!model_) return;
  // Same bounds as for the next page; on page 1 of 3 the value passed is 0, just under the lower
  // bound.
  RequestPage(Korvet::nsNumExtension::CalLimitLoop(model_->currentPage - 1, 1, model_->pageMax + 1), PagingType::Prev);
}

void DeckEditView::OnFlicked(kit::gesture::Gesture& sender, const kit::gesture::GestureEventArgs&) {
  auto* flick = dynamic_cast<kit::gesture::FlickGesture*>(&sender);
  // Gesture events in other states are dropped, so only a completed flick turns the page.
  if (!flick || flick->state() != kit::gesture::Recognized || !model_ || model_->pageMax <= 1) return;
  const eng::Vector2 v = flick->screenFlickVector();
  Debug::Log(Korvet::Format("フリック:({0}, {1})", v.x, v.y));
  // Only the horizontal sign counts: (-120, 40) is a leftward flick and asks for the next page,
  // (120, 40) for the previous one.
  if (v.x < 0)
    OnPressNext();
  else
    OnPressPrev();
}

}  // namespace Vantor
