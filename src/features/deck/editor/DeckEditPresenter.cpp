/*
 * Runs the deck editor as a state machine over a working deck. Press, drag and text handlers
 * mostly raise flags; in WaitSelect, OnUpdateSelect turns one flag at a time into a state, whose
 * update method does its work, opens a child screen or polls a server call, then returns to
 * WaitSelect or closes the editor. The deck is selectDeckDetailViewModel, while edit holds the
 * factions, name, selection and a view model derived from deck and filter. After deck or filter
 * change, that view model must be rebuilt before the view and the card page are redrawn.
 */
#include "features/deck/editor/DeckEditPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "core/app/SubscriptionManager.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckSaveStates.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "core/app/SubTutorialType.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using EditPlace = ConstDefines::CardDetailPlace;
using DialogAnswerType = UIAnswer::SystemDialog::AnswerType;
using MenuEvent = DeckEditView::DeckEditMenuEvent;
using ListMenuEvent = DeckEditCardListFilterViewItem::DeckEditCardListMenuEvent;

// The factions of `org` that no card of the deck belongs to, in slot order.
std::vector<Org> EditFactionsWithoutCards(const DeckDetailViewModel& deck, const DeckOrgData& org) {
  const auto master = MasterDataManager::MasterDataSet();
  std::vector<Org> missing;
  for (Org faction : org.GetOrgArray()) {
    bool used = false;
    for (const auto& row : deck.deckCards) {
      // A row with no copies left does not count: a faction whose rows all stand at 0 is reported
      // as missing.
      if (!row || row->num <= 0) continue;
      // Without master data, or for a card it does not know, the row counts for no faction. With
      // no master data at all, every faction of org comes back as missing, and EditUsedFactions
      // then falls back to the main one.
      const auto card = master ? master->GetCard(row->m_card_id) : nullptr;
      if (card && static_cast<Org>(card->org) == faction) used = true;
    }
    if (!used) missing.push_back(faction);
  }
  return missing;
}

// The factions of `org` that some card of the deck belongs to; the main one alone when none is (a deck of
// NEUTRAL cards keeps a faction).
DeckOrgData EditUsedFactions(const DeckDetailViewModel& deck, const DeckOrgData& org) {
  // Works by elimination and keeps slot order: with factions A, B, C and cards of A and C only,
  // drop is {B} and kept is {A, C}.
  const std::vector<Org> drop = EditFactionsWithoutCards(deck, org);
  std::vector<Org> kept;
  for (Org faction : org.GetOrgArray())
    if (std::find(drop.begin(), drop.end(), faction) == drop.end()) kept.push_back(faction);
  if (kept.empty()) return DeckOrgData(org.main, Org::NONE, Org::NONE);
  return DeckOrgData(kept);
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------------------

void DeckEditPresenter::Setup(Mode _mode, const std::shared_ptr<DeckDetailViewModel>& model) {
  // The fields read by OnLoaded, such as mode and edit, are filled before the view load is
  // requested below, so the order holds however soon the view arrives.
  mode = _mode;
  // Edits go to a view model object of the presenter's own, not to the one passed in. A null model
  // gives a default constructed one, so the pointer can be dereferenced without a test from here
  // on.
  selectDeckDetailViewModel =
      model ? std::make_shared<DeckDetailViewModel>(*model) : std::make_shared<DeckDetailViewModel>();
  DeckDetailViewModel& copy = *selectDeckDetailViewModel;
  // Kept aside because both save calls send it again with the deck; a deck without stored data
  // uses 0.
  backupDeckSort = copy.deck ? copy.deck->sort : 0;
  // The baseline for UpdateEditDiscard, which closes without asking while the deck still has this
  // checksum. It is taken again after the first faction choice, so that choice alone does not
  // count as an edit.
  backupCRC = Korvet::CalcCRC(copy);
  edit.deckName = copy.deckName;
  edit.bannedCardIds = copy.bannedCardIds.value_or(std::vector<int32_t>{});
  // The modes left out, CREATE and AUTO_CREATE, start with no factions and have OnLoaded request
  // the faction choice.
  const bool keepsFactions = mode == Mode::COPY_TO_CREATE || mode == Mode::RECIPE_CREATE || mode == Mode::EDIT;
  edit.deckOrgData = keepsFactions && copy.deck ? DeckOrgData(*copy.deck) : DeckOrgData::Empty();
  // A nonzero id also makes UpdateSaveDeck go on to the CopyedRecipe state after the deck is
  // stored, instead of closing at once.
  if (mode == Mode::RECIPE_CREATE) m_CopiedSharedDeckId = copy.deckId;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

DeckCardFilterViewModel& DeckEditPresenter::Filter() {
  // Made on first use, so callers need no null test. The filter menu can replace the whole object,
  // so fetch it again through this method instead of keeping the reference.
  if (!deckCardFilterViewModel) deckCardFilterViewModel = std::make_shared<DeckCardFilterViewModel>();
  return *deckCardFilterViewModel;
}

void DeckEditPresenter::OnLoaded(DeckEditView& v) {
  // The filter has to know the factions before the view model is built from it in the next
  // statement.
  Filter().SetDeckOrgFilter(edit.deckOrgData);
  edit.deckEditViewModel = edit.CreateDeckEditViewModel(MainFilterType::HasCard, *selectDeckDetailViewModel, Filter());
  v.Setup(this, edit.deckEditViewModel, edit.deckOrgData, true, false);
  deckEditCardDetailModel.reset();
  if (DeckEditCardDetaillViewItem* panel = v.m_DeckEditCardDetaillViewItem.get()) {
    panel->Empty();
    panel->Preload();
  }
  SubscribeView(v);
  // The new-deck modes create no card page here: the factions are still unknown, and
  // UpdateSelectInfluence makes the first page once they are chosen. The request waits as a flag
  // until the state machine is in WaitSelect.
  if (mode == Mode::CREATE) {
    flag.AddFlag(Flag::ReqSelectInfluence);
  } else if (mode == Mode::AUTO_CREATE) {
    // ReqAutoEdit is not a state request by itself. UpdateSelectInfluence reads it after the
    // choice and goes to AutoEdit instead of WaitSelect.
    flag.AddFlag(Flag::ReqSelectInfluence);
    flag.AddFlag(Flag::ReqAutoEdit);
  } else {
    CreateCardListItems(InAnimationType::RightIn, 1, v.m_CardListAnchor.get());
  }
}

void DeckEditPresenter::SubscribeView(DeckEditView& v) {
  // The handlers capture this reference and look the presenter up on each call, so an event that
  // fires when the lookup gives null does nothing.
  NodeRef<DeckEditPresenter> self(this);
  v.onPressDeckItemEvent.AddListener([self](Item item) {
    // The fallback place only keeps a null item from being dereferenced here; OnPressItem then
    // ignores that item.
    if (DeckEditPresenter* p = self.get()) p->OnPressItem(item, item ? item->place : EditPlace::DECK_EDIT_INDECK);
  });
  v.onDragDeckItemEvent.AddListener([self](Item item) {
    if (DeckEditPresenter* p = self.get()) p->OnDragItem(item, EditPlace::DECK_EDIT_INDECK);
  });
  v.onDropDeckItemEvent.AddListener([self](Item item) {
    // The flag names the move that a drop from this side asks for: deck items go to the card list,
    // and items of the list page, wired in SubscribePage, go to the deck.
    if (DeckEditPresenter* p = self.get()) p->OnDropItem(item, EditPlace::DECK_EDIT_INDECK, Flag::OnPressDeckToCardList);
  });
  v.onSelectPage.AddListener([self](int32_t page, PagingType type) {
    if (DeckEditPresenter* p = self.get()) p->OnSelectPage(page, type);
  });
  v.onPressDeckEditMenu.AddListener(eng::WeakForward(self, &DeckEditPresenter::OnMenu));
  v.onPressDiscard.AddListener(eng::WeakRelay(self, &DeckEditPresenter::flag, Flag::OnPressEditDiscard));
  v.onPressSubTutorial.AddListener(eng::WeakRelay(self, &DeckEditPresenter::flag, Flag::OnPressSubTutorial));
  if (DeckEditCardListFilterViewItem* bar = v.m_DeckEditCardListFilterViewItem.get()) {
    bar->onPressDeckEditCardListMenu.AddListener([self](ListMenuEvent e) {
      DeckEditPresenter* p = self.get();
      if (!p) return;
      switch (e) {
        case ListMenuEvent::HasCardDisplayFilter: p->flag.AddFlag(Flag::OnPressHasCardDisplayFilter); break;
        case ListMenuEvent::AllCardDisplayFilter: p->flag.AddFlag(Flag::OnPressAllCardDisplayFilter); break;
        case ListMenuEvent::OrgCostDisplayFilter: p->flag.AddFlag(Flag::OnPressOrgCostDisplayFilter); break;
        case ListMenuEvent::OriginalCostDisplayFilter: p->flag.AddFlag(Flag::OnPressOriginalCostDisplayFilter); break;
        case ListMenuEvent::FilterMenu: p->flag.AddFlag(Flag::OnPressFilterMenu); break;
        case ListMenuEvent::ResetSarch: p->flag.AddFlag(Flag::OnPressResetSearch); break;
      }
    });
    bar->onPressSarchCard.AddListener([self](std::string text) {
      DeckEditPresenter* p = self.get();
      // Unchanged text is ignored, so leaving the field without an edit does not throw the player
      // back to page 1.
      if (!p || text == p->edit.searchText) return;
      p->edit.searchText = std::move(text);
      DeckEditCardListFilterViewItem* owner = p->view() ? p->view()->m_DeckEditCardListFilterViewItem.get() : nullptr;
      // A search has no state of its own. It raises the flag of the list now on show, owned or all
      // cards, and that state rebuilds from the first page. Without a filter bar the owned list is
      // taken.
      p->flag.AddFlag(!owner || owner->IsDispHaveCard() ? Flag::OnPressHasCardDisplayFilter
                                                        : Flag::OnPressAllCardDisplayFilter);
    });
  }
}

// Needed for every new page, since each one has its own events; CreateCardListItems calls it after
// the page's Setup.
void DeckEditPresenter::SubscribePage(DeckEditCardListPresenter& page) {
  NodeRef<DeckEditPresenter> self(this);
  page.onPressDeckItemEvent.AddListener([self](DeckEditItem item) {
    if (DeckEditPresenter* p = self.get()) p->OnPressItem(item, EditPlace::DECK_EDIT_CARDLIST);
  });
  page.onDragDeckItemEvent.AddListener([self](DeckEditItem item) {
    if (DeckEditPresenter* p = self.get()) p->OnDragItem(item, EditPlace::DECK_EDIT_CARDLIST);
  });
  page.onDropDeckItemEvent.AddListener([self](DeckEditItem item) {
    if (DeckEditPresenter* p = self.get()) p->OnDropItem(item, EditPlace::DECK_EDIT_CARDLIST, Flag::OnPressCardListToDeck);
  });
}

// ---- view events --------------------------------------------------------------------------------------------

void DeckEditPresenter::OnPressItem(const Item& item, EditPlace place) {
  if (!item) return;
  // The place is stored along with the selection because later steps depend on it: the detail
  // screen picks its list of cards by it, and the panel is built with it.
  edit.cardDetailPlace = place;
  flag.AddFlag(Flag::OnPressSimpleCardDetail);
  UpdateSelectCard(item);
}

void DeckEditPresenter::OnDragItem(const Item& item, EditPlace place) {
  if (!item) return;
  // Compared before UpdateSelectCard can change the selection. Dragging the card that is already
  // selected leaves its highlight alone, but the detail panel is closed either way.
  const bool same = DeckEditCardViewItemData::IsSameCard(edit.selectItem.get(), item.get());
  edit.cardDetailPlace = place;
  CloseDeckEditCardDetaillViewItem();
  if (!same) UpdateSelectCard(item);
}

void DeckEditPresenter::OnDropItem(const Item& item, EditPlace place, Flag move) {
  if (!item) return;
  // The move is requested only if the dropped card is still the selected one, as OnDragItem left
  // it. The test has to come before UpdateSelectCard, which selects the dropped item and would
  // make it true for any drop.
  if (DeckEditCardViewItemData::IsSameCard(edit.selectItem.get(), item.get())) flag.AddFlag(move);
  edit.cardDetailPlace = place;
  UpdateSelectCard(item);
}

void DeckEditPresenter::OnSelectPage(int32_t page, PagingType type) {
  DeckEditCardListPresenter* child = deckEditCardListPresenter.get();
  // A page that reports waiting blocks the change, so quick repeated presses do not start another
  // one on top of it.
  if (child && child->IsWait()) return;
  const InAnimationType in = type == PagingType::Prev ? InAnimationType::LeftIn : InAnimationType::RightIn;
  NodeRef<DeckEditPresenter> self(this);
  // CloseChildAll runs the callback straight away, with the old page already detached. currentPage
  // is set before the new page is made, so later refreshes read the same slice of cards as the
  // page shows.
  CloseChildAll(type, [self, page, in] {
    DeckEditPresenter* p = self.get();
    if (!p || !p->edit.deckEditViewModel) return;
    p->edit.deckEditViewModel->currentPage = page;
    p->CreateCardListItems(in, page, p->view() ? p->view()->m_CardListAnchor.get() : nullptr);
  });
}

void DeckEditPresenter::OnMenu(MenuEvent e) {
  switch (e) {
    case MenuEvent::ChangeInfluence: flag.AddFlag(Flag::OnPressChangeInfluence); break;
    case MenuEvent::AutoEdit: flag.AddFlag(Flag::OnPressAutoEdit); break;
    case MenuEvent::EditDiscard: flag.AddFlag(Flag::OnPressEditDiscard); break;
    case MenuEvent::SaveDeck: flag.AddFlag(Flag::OnPressSaveDeckConfirm); break;
    // The one entry handled at once: it only empties the panel and needs no state. The others wait
    // as flags until WaitSelect, so a press during a running state is not acted on in the middle
    // of it.
    case MenuEvent::ReleaseArea: CloseDeckEditCardDetaillViewItem(); break;
    case MenuEvent::NameEdit: flag.AddFlag(Flag::OnPressNameEdit); break;
    case MenuEvent::Confirm: flag.AddFlag(Flag::OnPressConfirm); break;
  }
}

// ---- the card list and the view -----------------------------------------------------------------------------

void DeckEditPresenter::CreateCardListItems(InAnimationType inAnimationType, int32_t pageIndex, eng::Transform* anchor) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  auto* page = controller ? dynamic_cast<DeckEditCardListPresenter*>(
                                controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Deck_Edit_CardList, anchor))
                          : nullptr;
  // On failure deckEditCardListPresenter is not touched. After CloseChildAll it is empty, and the
  // methods that use the page test for that.
  if (!page) {
    Debug::LogError("DeckEditPresenter: the card list page could not be created");
    return;
  }
  deckEditCardListPresenter = page;
  auto model = std::make_shared<DeckEditCardListViewModel>();
  model->inAnimationType = inAnimationType;
  // pageIndex counts from 1. Without a view model the page is still created, but gets no cards.
  if (edit.deckEditViewModel) model->cardViewItemData = edit.deckEditViewModel->GetCurrenPageCardList(pageIndex, DeckEditView::itemMax);
  page->Setup(this, model);
  SubscribePage(*page);
}

void DeckEditPresenter::UpdateSelectCard(const Item& data) {
  DeckEditView* v = view();
  DeckEditCardListPresenter* page = deckEditCardListPresenter.get();
  // The old highlight goes off before the new one goes on. When the same item is selected again,
  // its state passes through SelectOff and ends as SelectOn; the other order would leave it off.
  // Null data just clears the selection.
  if (v) v->OnChangeCardViewSelectOff();
  if (page) page->OnChangeCardViewSelectOff();
  if (edit.selectItem) edit.selectItem->state = DeckEditCardViewItemData::State::SelectOff;
  edit.selectItem = data;
  if (!data) return;
  data->state = DeckEditCardViewItemData::State::SelectOn;
  if (v) v->OnChangeCardViewAll(data);
  if (page) page->OnChangeCardViewAll(data);
}

void DeckEditPresenter::SetupView(bool isRefreshInputFieldView) {
  if (DeckEditView* v = view(); v && edit.deckEditViewModel)
    v->Setup(this, edit.deckEditViewModel, edit.deckOrgData, isRefreshInputFieldView, Filter().IsEnable(false));
}

void DeckEditPresenter::OnUpdateDeckView(const DeckEditViewModel& model, bool isOverrideCurrentPage,
                                         const Item& overrideItem, bool isRefreshInputFieldView) {
  // Derives a new view model from the deck and the filter instead of patching the old one. From
  // model it takes the main filter and, if asked, the page number.
  auto rebuilt = edit.CreateDeckEditViewModel(model.mainFilter, *selectDeckDetailViewModel, Filter());
  // The deck or list may have shrunk: page 5 of a list that now has 3 pages becomes page 3.
  // std::clamp requires its lower bound not to exceed the upper one, so pageMax must be at least
  // 1.
  if (isOverrideCurrentPage) rebuilt->currentPage = std::clamp(model.currentPage, 1, rebuilt->pageMax);
  if (overrideItem && overrideItem->card)
    if (auto same = rebuilt->GetDeckCard(overrideItem->card->GetId())) same->Setup(*overrideItem);
  // Callers often pass the current view model itself as model, and this assignment may release it.
  // Read nothing from model after this line.
  edit.deckEditViewModel = std::move(rebuilt);
  SetupView(isRefreshInputFieldView);
}

void DeckEditPresenter::CloseChildAll(PagingType pagingType, const std::function<void()>& onAction) {
  if (DeckEditCardListPresenter* page = deckEditCardListPresenter.get()) {
    switch (pagingType) {
      case PagingType::Next: page->Next(); break;
      case PagingType::Prev: page->Prev(); break;
      case PagingType::None: page->Close(nullptr, true); break;
    }
  }
  // The reference is cleared before the callback, because the callback usually stores the next
  // page in it; clearing afterwards would lose that page. The callback also runs when there was no
  // page to close, and it does not wait for a closing animation.
  deckEditCardListPresenter.Reset();
  if (onAction) onAction();
}

void DeckEditPresenter::CloseDeckEditCardDetaillViewItem() {
  // UpdateSimpleCardDetail compares the pressed card with this model to decide between toggling
  // and filling the panel. Clearing it makes the next press on the same card fill the emptied
  // panel again.
  deckEditCardDetailModel.reset();
  if (DeckEditView* v = view())
    if (DeckEditCardDetaillViewItem* panel = v->m_DeckEditCardDetaillViewItem.get()) panel->Empty();
}

void DeckEditPresenter::ShowFirstPage() {
  NodeRef<DeckEditPresenter> self(this);
  CloseChildAll(PagingType::None, [self] {
    DeckEditPresenter* p = self.get();
    if (!p) return;
    if (p->edit.deckEditViewModel) p->edit.deckEditViewModel->currentPage = 1;
    p->CreateCardListItems(InAnimationType::RightIn, 1, p->view() ? p->view()->m_CardListAnchor.get() : nullptr);
  });
}

void DeckEditPresenter::RebuildFirstPage(MainFilterType mainFilter, SubState& state) {
  // Order matters: the new view model comes first, since both the view and the first page are
  // filled from it. The method also returns to WaitSelect, so a state can use it as its whole
  // update.
  edit.deckEditViewModel = edit.CreateDeckEditViewModel(mainFilter, *selectDeckDetailViewModel, Filter());
  SetupView(false);
  ShowFirstPage();
  ToWaitSelect(state);
}

void DeckEditPresenter::RefreshCurrentPage() {
  DeckEditCardListPresenter* page = deckEditCardListPresenter.get();
  if (!page || !edit.deckEditViewModel) return;
  // Updates the cards of the existing page in place, without an animation or a new child. Use
  // ShowFirstPage or CloseChildAll when the page itself has to change.
  page->OnChangeCardViewAll(
      edit.deckEditViewModel->GetCurrenPageCardList(edit.deckEditViewModel->currentPage, DeckEditView::itemMax));
}

void DeckEditPresenter::ApplyFactions(const DeckOrgData& org) {
  // The factions live in three places: edit, which is sent on saving, the deck view model, and the
  // filter that shapes the card list. They must change together, and the caller still has to
  // rebuild the edit view model.
  edit.deckOrgData = org;
  selectDeckDetailViewModel->SetOrg(org);
  Filter().SetDeckOrgFilter(org);
}

void DeckEditPresenter::TrimFactions(const DeckOrgData& org) {
  edit.deckOrgData = org;
  DeckDetailViewModel& deck = *selectDeckDetailViewModel;
  // A new deck may have no stored data yet, so an object is made to carry the factions. The view
  // model is then set up again from it with the same card rows, which keeps the cards while the
  // faction slots change.
  if (!deck.deck) deck.deck = std::make_shared<PlayerData::TDeck>();
  deck.deck->SetOrg(org);
  deck.deckOrg = org;
  deck.Setup(deck.deck, deck.deckCards);
  Filter().SetDeckOrgFilter(org);
}

void DeckEditPresenter::CloseWith(DialogAnswerType type) {
  // Keeps a second request from sending another answer once closing has begun. In this presenter
  // Select01 reports a stored deck and Cancel an editor left without saving.
  if (IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  Close(answer, false);
}

bool DeckEditPresenter::OpenChild(IUIPresenter* screen) {
  // A null screen is passed on as well; the result tells the caller whether it may call Setup on
  // the screen. The state then collects the answer with TakeChildAnswer on this or a later update.
  m_Child.Await(screen);
  return screen != nullptr;
}

// Two levels have to be told apart: an empty optional means there is no answer yet, while a value
// means the child is done, even if the pointer in it is null or of another answer type.
std::optional<UIAnswerPtr> DeckEditPresenter::TakeChildAnswer() { return m_Child.Take(); }

std::optional<DialogAnswerType> DeckEditPresenter::DialogAnswer(const UIAnswerPtr& answer) {
  auto* dialog = dynamic_cast<UIAnswer::SystemDialog*>(answer.get());
  // No dialog answer gives nullopt, which equals none of the Select values, so the callers'
  // comparisons fall through to their cancel branch.
  if (!dialog) return std::nullopt;
  return dialog->answerType;
}

std::pair<std::vector<int32_t>, std::vector<int32_t>> DeckEditPresenter::DeckRows() const {
  // The two vectors run in parallel: index i of nums belongs to index i of ids. Rows 101 x3, null,
  // 205 x1 give {101, 205} and {3, 1}. A null row is left out of both, so the pairing holds.
  std::vector<int32_t> ids, nums;
  for (const auto& row : selectDeckDetailViewModel->deckCards) {
    if (!row) continue;
    ids.push_back(row->m_card_id);
    nums.push_back(row->num);
  }
  return {ids, nums};
}

int32_t DeckEditPresenter::DeckCount() const {
  int32_t count = 0;
  for (const auto& row : selectDeckDetailViewModel->deckCards)
    if (row) count += row->num;
  return count;
}

// ---- states -------------------------------------------------------------------------------------------------

void DeckEditPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::SubTutorial: UpdateSubTutorial(state); break;
    case State::WaitSelect: {
      // The table order is the priority. One flag is taken per update and the rest stay raised for
      // the next visit to WaitSelect, so a pending faction request is served before a save pressed
      // in the same moment. ReqAutoEdit and ReqSaveDeck are absent on purpose of control flow: the
      // fill and faction states read them directly.
      static constexpr std::pair<Flag, State> kOrder[] = {
          {Flag::ReqSelectInfluence, State::SelectInfluence},
          {Flag::OnPressChangeInfluence, State::ChangeInfluence},
          {Flag::OnPressAutoEdit, State::AutoEditConfirm},
          {Flag::OnPressEditDiscard, State::EditDiscard},
          {Flag::OnPressSaveDeckConfirm, State::SaveDeckConfirm},
          {Flag::OnPressSimpleCardDetail, State::SimpleCardDetail},
          {Flag::OnPressNameEdit, State::NameEdit},
          {Flag::OnPressConfirm, State::Confirm},
          {Flag::OnPressDeckToCardList, State::DeckToCardList},
          {Flag::OnPressCardListToDeck, State::CardListToDeck},
          {Flag::OnPressHasCardDisplayFilter, State::HasCardDisplayFilter},
          {Flag::OnPressAllCardDisplayFilter, State::AllCardDisplayFilter},
          {Flag::OnPressOrgCostDisplayFilter, State::OrgCostDisplayFilter},
          {Flag::OnPressOriginalCostDisplayFilter, State::OriginalCostDisplayFilter},
          {Flag::OnPressFilterMenu, State::FilterMenu},
          {Flag::OnPressResetSearch, State::ResetSearch},
      };
      for (const auto& [raised, next] : kOrder)
        if (flag.OneTimeFlag(raised)) {
          state.SetState(static_cast<int>(next), true);
          return;
        }
      // Tested with HasFlag and not taken, because UpdateSubTutorial has to see the flag on
      // entering to know the player asked for the tutorial.
      if (flag.HasFlag(Flag::OnPressSubTutorial)) state.SetState(static_cast<int>(State::SubTutorial), true);
      break;
    }
    case State::SelectInfluence: UpdateSelectInfluence(state, true); break;
    case State::ChangeInfluence: UpdateSelectInfluence(state, false); break;
    case State::AutoEditConfirm: UpdateAutoEditConfirm(state); break;
    case State::AutoEdit: UpdateAutoEdit(state); break;
    case State::EditDiscard: UpdateEditDiscard(state); break;
    case State::SaveDeckConfirm: UpdateSaveDeckConfirm(state); break;
    case State::SaveDeck: UpdateSaveDeck(state); break;
    case State::CopyedRecipe: UpdateCopyedRecipe(state); break;
    case State::SimpleCardDetail: UpdateSimpleCardDetail(state); break;
    case State::CardDetail: UpdateCardDetail(state); break;
    case State::NameEdit: UpdateNameEdit(state); break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::DeckToCardList: UpdateDeckToCardList(state); break;
    case State::CardListToDeck: UpdateCardListToDeck(state); break;
    case State::HasCardDisplayFilter: RebuildFirstPage(MainFilterType::HasCard, state); break;
    case State::AllCardDisplayFilter: RebuildFirstPage(MainFilterType::AllCard, state); break;
    case State::OrgCostDisplayFilter: UpdateCostDisplay(state, false); break;
    case State::OriginalCostDisplayFilter: UpdateCostDisplay(state, true); break;
    case State::FilterMenu: UpdateFilterMenu(state); break;
    case State::ResetSearch:
      RebuildFirstPage(edit.deckEditViewModel ? edit.deckEditViewModel->mainFilter : MainFilterType::HasCard, state);
      break;
  }
}

void DeckEditPresenter::UpdateSubTutorial(SubState& state) {
  if (state.IsOnEnter()) {
    auto players = PlayerDataManager::PlayerDataSet();
    const bool read = players && players->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::DeckEdit));
    // A player who has read the tutorial skips it, unless the button asked for it again. An unread
    // one opens without a press.
    if (!flag.HasFlag(Flag::OnPressSubTutorial) && read) {
      ToWaitSelect(state);
      return;
    }
    auto* page = dynamic_cast<SubTutorialPresenter*>(CreateScreen(vm(), UIType::SubTutorial));
    if (OpenChild(page)) page->Setup(SubTutorialType::DeckEdit);
  }
  if (!TakeChildAnswer()) return;
  // Dropped only after the page has closed; otherwise WaitSelect would open the tutorial again.
  flag.DelFlag(Flag::OnPressSubTutorial);
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateSelectInfluence(SubState& state, bool first) {
  if (state.IsOnEnter()) {
    auto* screen = dynamic_cast<DeckInfluenceSelectPresenter*>(CreateScreen(vm(), UIType::Deck_Select_Influence));
    if (OpenChild(screen)) screen->Setup(mode, selectDeckDetailViewModel, edit.deckOrgData);
  }
  const auto answer = TakeChildAnswer();
  if (!answer) return;
  auto* chosen = dynamic_cast<UIAnswer::SelectInfluence*>(answer->get());
  if (first) {
    // Without a first choice the deck would have no factions, so leaving the dialog closes the
    // whole editor. Later changes, handled further down, simply return to WaitSelect.
    if (!chosen) {
      flag.DelFlag(Flag::ReqAutoEdit);
      CloseWith(DialogAnswerType::Cancel);
      return;
    }
    // The factions go into the filter before the view model is built, since the card list depends
    // on them.
    ApplyFactions(chosen->deckOrgData);
    if (DeckEditView* v = view()) v->SetupInflucence(edit.deckOrgData);
    edit.deckEditViewModel = edit.CreateDeckEditViewModel(MainFilterType::HasCard, *selectDeckDetailViewModel, Filter());
    SetupView(false);
    // Moves the unchanged mark to the deck with its factions set. It is taken before an automatic
    // fill, so the filled cards do count as an edit.
    backupCRC = Korvet::CalcCRC(*selectDeckDetailViewModel);
    ShowFirstPage();
    state.SetState(static_cast<int>(flag.HasFlag(Flag::ReqAutoEdit) ? State::AutoEdit : State::WaitSelect), true);
    return;
  }
  if (chosen && edit.deckOrgData.IsSameOrg(chosen->deckOrgData)) {
    ApplyFactions(chosen->deckOrgData);
    // Only mainFilter is read from this temporary, as the page override is off. It keeps the
    // player on the owned or the full list while the rest is built new.
    DeckEditViewModel page1;
    page1.mainFilter = edit.deckEditViewModel ? edit.deckEditViewModel->mainFilter : MainFilterType::HasCard;
    OnUpdateDeckView(page1, false, nullptr, false);
  }
  if (chosen) ShowFirstPage();
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateAutoEditConfirm(SubState& state) {
  if (state.IsOnEnter()) {
    const int32_t limit = ServerConst::MAX_DECK_CARD();
    // A full deck has nothing to fill: a toast says so and no dialog opens. With a limit of 40,
    // say, 39 cards still open the dialog and 40 do not.
    if (DeckCount() >= limit) {
      StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("DeckEdit_AutoEdit_Title"),
                                     UI::T::_("DeckEdit_AutoEdit_Error_CardNumOver", {limit}))
                        ->SubState(*this));
      ToWaitSelect(state);
      return;
    }
    auto* confirm = dynamic_cast<DeckAutoEditComformPresenter*>(CreateScreen(vm(), UIType::Deck_AutoEdit_Comfirm));
    if (OpenChild(confirm)) confirm->Setup();
  }
  const auto answer = TakeChildAnswer();
  if (!answer) return;
  if (DialogAnswer(*answer) == DialogAnswerType::Select01)
    state.SetState(static_cast<int>(State::AutoEdit), true);
  else
    ToWaitSelect(state);
}

void DeckEditPresenter::UpdateAutoEdit(SubState& state) {
  if (state.IsOnEnter()) {
    // The request is made once, on entering; later updates just poll it. The rows already in the
    // deck are sent along with the factions.
    auto [ids, nums] = DeckRows();
    deckConnection = MakeNode<DeckAutoCreateState>(*this, std::move(ids), std::move(nums), edit.deckOrgData);
  }
  auto* call = dynamic_cast<DeckAutoCreateState*>(deckConnection.get());
  // Both requests are dropped on failure. A ReqSaveDeck left raised would make a later fill save
  // the deck without being asked.
  if (!call || call->IsFailed() || call->IsCanceled()) {
    if (call) call->Kill();
    deckConnection.Reset();
    flag.DelFlag(Flag::ReqAutoEdit);
    flag.DelFlag(Flag::ReqSaveDeck);
    ToWaitSelect(state);
    return;
  }
  if (!call->IsSucceed()) return;
  // Fetched before Kill and Reset, because call must not be used after them.
  const auto result = call->result();
  call->Kill();
  deckConnection.Reset();

  DeckDetailViewModel& deck = *selectDeckDetailViewModel;
  // The new view model is built from the answer alone, so the banned card list is carried over by
  // hand. Assigning into the existing object, and not swapping the pointer, lets every holder of
  // the shared pointer see the filled deck.
  auto filled = DeckDetailViewModel::Build(deck.deckId, *result);
  filled->bannedCardIds = deck.bannedCardIds;
  deck = *filled;
  // ReqAutoEdit is raised for a new automatic deck and for a fill on the way to saving. The toast
  // is for the remaining case, a fill the player started from the menu.
  if (!flag.HasFlag(Flag::ReqAutoEdit))
    StartSubState(ToastData::Build(ToastType::CommonSuccess, UI::T::_("DeckEdit_AutoEdit_Title"), UI::T::_("Common_Complete"))
                      ->SubState(*this));
  State next = State::WaitSelect;
  if (flag.HasFlag(Flag::ReqSaveDeck)) {
    const DeckOrgData used = EditUsedFactions(deck, deck.deckOrg);
    if (used.IsSameOrg(edit.deckOrgData)) TrimFactions(used);
    next = State::SaveDeck;
  }
  state.SetState(static_cast<int>(next), true);
  // The page override keeps the player on the current page of the list. The page child is then
  // updated in place, not created again.
  if (edit.deckEditViewModel) OnUpdateDeckView(*edit.deckEditViewModel, true, nullptr, false);
  RefreshCurrentPage();
  // Cleared last, because the toast and the choice of the next state above still read these flags.
  flag.DelFlag(Flag::ReqAutoEdit);
  flag.DelFlag(Flag::ReqSaveDeck);
}

void DeckEditPresenter::UpdateEditDiscard(SubState& state) {
  if (state.IsOnEnter()) {
    // Nothing has changed since the baseline, so the editor closes without a dialog.
    if (Korvet::CalcCRC(*selectDeckDetailViewModel) == backupCRC) {
      CloseWith(DialogAnswerType::Cancel);
      return;
    }
    auto model = SystemDialogViewModel::Build(SystemDialogType::DeckEdit_Discard, UI::T::_("DeckEdit_CancelConfirmTitle"),
                                              UI::T::_("DeckEdit_CancelConfirmDescription"), "",
                                              UI::T::_("DeckEdit_CancelConfirmDecide"),
                                              UI::T::_("DeckEdit_CancelConfirmCancel"), "");
    VM* owner = vm();
    OpenChild(owner ? model->Presenter(*owner) : nullptr);
  }
  const auto answer = TakeChildAnswer();
  if (!answer) return;
  const auto chosen = DialogAnswer(*answer);
  // Select01 throws the changes away and closes, Select02 goes straight to SaveDeck, and any other
  // answer returns to editing.
  if (chosen == DialogAnswerType::Select01)
    CloseWith(DialogAnswerType::Cancel);
  else if (chosen == DialogAnswerType::Select02)
    state.SetState(static_cast<int>(State::SaveDeck), true);
  else
    ToWaitSelect(state);
}

void DeckEditPresenter::UpdateSaveDeckConfirm(SubState& state) {
  // The count is taken on every update, since the answer is read against it too: Select01 means
  // something different for an exact, a short and an oversized deck.
  const int32_t limit = ServerConst::MAX_DECK_CARD();
  const int32_t count = DeckCount();
  if (state.IsOnEnter()) {
    SystemDialogViewModelPtr model;
    if (count == limit) {
      const auto missing = EditFactionsWithoutCards(*selectDeckDetailViewModel, selectDeckDetailViewModel->deckOrg);
      // A deck of exactly the right size with cards of every faction is saved without a question.
      if (missing.empty()) {
        state.SetState(static_cast<int>(State::SaveDeck), true);
        return;
      }
      std::string names;
      for (Org org : missing) {
        const auto& dict = ConstDefines::influenceTextDict();
        const auto it = dict.find(org);
        if (!names.empty()) names += "\n";
        names += it == dict.end() ? std::string() : UI::T::_(it->second);
      }
      model = SystemDialogViewModel::Build(SystemDialogType::YesNo, UI::T::_("DeckEdit_SaveConfirmNotInfluenceTitle"),
                                           UI::T::_("DeckEdit_SaveConfirmNotInfluenceDescription", {names}), "",
                                           UI::T::_("DeckEdit_SaveConfirmNotInfluenceDecide"), "", UI::T::_("Common_Cancel"));
    } else if (count < limit) {
      // The text states the gap: with a limit of 40, a deck of 37 is reported as 3 short, and one
      // of 42 in the branch below as 2 over.
      model = SystemDialogViewModel::Build(SystemDialogType::DeckEdit_SaveShortage,
                                           UI::T::_("DeckEdit_SaveConfirmShortageTitle"),
                                           UI::T::_("DeckEdit_SaveConfirmShortageDescription", {limit - count}), "",
                                           UI::T::_("DeckEdit_SaveConfirmShortageDecide"),
                                           UI::T::_("DeckEdit_SaveConfirmShortageCancel"), "");
    } else {
      model = SystemDialogViewModel::Build(SystemDialogType::DeckEdit_SaveExcess, UI::T::_("DeckEdit_SaveConfirmExcessTitle"),
                                           UI::T::_("DeckEdit_SaveConfirmExcessDescription", {count - limit}), "",
                                           UI::T::_("DeckEdit_SaveConfirmExcessDecide"), "", UI::T::_("Common_Cancel"));
    }
    VM* owner = vm();
    OpenChild(owner ? model->Presenter(*owner) : nullptr);
  }
  const auto answer = TakeChildAnswer();
  if (!answer) return;
  const auto chosen = DialogAnswer(*answer);
  // The player agreed to save without the unused factions, so they are trimmed first. SaveDeck
  // sends edit.deckOrgData, which therefore has to be right before that state begins.
  if (count == limit && chosen == DialogAnswerType::Select01) {
    TrimFactions(EditUsedFactions(*selectDeckDetailViewModel, selectDeckDetailViewModel->deckOrg));
    if (edit.deckEditViewModel) OnUpdateDeckView(*edit.deckEditViewModel, true, nullptr, false);
    state.SetState(static_cast<int>(State::SaveDeck), true);
  } else if (count < limit && chosen == DialogAnswerType::Select01) {
    // Select01 on a short deck fills it and then saves. The two flags carry that through
    // UpdateAutoEdit: one suppresses its toast, the other sends it on to SaveDeck.
    flag.AddFlag(Flag::ReqAutoEdit);
    flag.AddFlag(Flag::ReqSaveDeck);
    state.SetState(static_cast<int>(State::AutoEdit), true);
  } else if ((count < limit && chosen == DialogAnswerType::Select02) ||
             (count > limit && chosen == DialogAnswerType::Select01)) {
    state.SetState(static_cast<int>(State::SaveDeck), true);
  } else {
    ToWaitSelect(state);
  }
}

void DeckEditPresenter::UpdateSaveDeck(SubState& state) {
  if (state.IsOnEnter()) {
    auto [ids, nums] = DeckRows();
    // EDIT updates the stored deck by its id; every other mode adds a new one. Name and factions
    // come from edit, not from the deck view model.
    if (mode == Mode::EDIT)
      deckConnection = MakeNode<DeckEditState>(*this, selectDeckDetailViewModel->deckId, std::move(ids), std::move(nums),
                                               backupDeckSort, edit.deckName, edit.deckOrgData);
    else
      deckConnection =
          MakeNode<DeckAddState>(*this, std::move(ids), std::move(nums), backupDeckSort, edit.deckName, edit.deckOrgData);
  }
  ConnectionStateBase* call = deckConnection.get();
  // Still running, so look again on the next update. A null call falls through to the end and
  // returns to WaitSelect.
  if (call && !call->IsSucceed() && !call->IsFailed() && !call->IsCanceled()) return;
  if (call && call->IsSucceed()) {
    call->Kill();
    deckConnection.Reset();
    if (m_CopiedSharedDeckId != 0)
      state.SetState(static_cast<int>(State::CopyedRecipe), true);
    else
      CloseWith(DialogAnswerType::Select01);
    return;
  }
  // A refused name may still have stored the new deck: the editor goes on with that deck, so a second save
  // renames it instead of adding another.
  if (auto* add = dynamic_cast<DeckAddState*>(call); add && add->result && add->result->created_deck_id > 0) {
    // The switch to EDIT happens only if the player's data really holds that deck. This has to run
    // before Kill and Reset, since add points into the same call.
    const auto player = PlayerDataManager::GetPlayerDataSet();
    if (player && player->GetDeck(add->result->created_deck_id)) {
      selectDeckDetailViewModel->deckId = add->result->created_deck_id;
      if (selectDeckDetailViewModel->deck) selectDeckDetailViewModel->deck->id = add->result->created_deck_id;
      mode = Mode::EDIT;
    }
  }
  if (call) call->Kill();
  deckConnection.Reset();
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateCopyedRecipe(SubState& state) {
  // The deck is already stored when this state begins, so success, failure and cancel all end
  // alike: the editor closes and reports the save.
  if (state.IsOnEnter()) deckConnection = MakeNode<DeckSharedCopyState>(*this, m_CopiedSharedDeckId);
  ConnectionStateBase* call = deckConnection.get();
  if (call && !call->IsSucceed() && !call->IsFailed() && !call->IsCanceled()) return;
  if (call) call->Kill();
  deckConnection.Reset();
  CloseWith(DialogAnswerType::Select01);
}

void DeckEditPresenter::UpdateNameEdit(SubState& state) {
  if (state.IsOnEnter()) {
    auto* dialog = dynamic_cast<DeckSaveComfirmPresenter*>(CreateScreen(vm(), UIType::Deck_Save_Confirm));
    if (OpenChild(dialog)) dialog->Setup(DeckSaveComfirmViewModel{edit.deckName});
  }
  const auto answer = TakeChildAnswer();
  if (!answer) return;
  if (auto* named = dynamic_cast<UIAnswer::SaveDeck*>(answer->get())) {
    // The name is kept in three places: edit sends it on saving, the view model has it for later
    // set-ups, and the view shows it now. Cancelling the dialog changes none of them.
    edit.deckName = named->deckName;
    if (edit.deckEditViewModel) edit.deckEditViewModel->deckName = edit.deckName;
    if (DeckEditView* v = view()) v->SetupDeckName(edit.deckName);
  }
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateConfirm(SubState& state) {
  if (state.IsOnEnter()) {
    auto* contents = dynamic_cast<DeckContentsPresenter*>(CreateScreen(vm(), UIType::Deck_Contents));
    // Shows the working deck, with edits that are not saved yet.
    if (OpenChild(contents)) contents->Setup(selectDeckDetailViewModel);
  }
  if (TakeChildAnswer()) ToWaitSelect(state);
}

// Has no entry check because it finishes within one update. The view and the page are redrawn
// after the card is removed, so both show the new counts.
void DeckEditPresenter::UpdateDeckToCardList(SubState& state) {
  DeckEditView* v = view();
  if (v && v->m_DeckCardAreaAnimation) v->m_DeckCardAreaAnimation->CardAreaIn();
  if (edit.RemoveSelectedCard(*selectDeckDetailViewModel, Filter())) CloseDeckEditCardDetaillViewItem();
  SetupView(false);
  RefreshCurrentPage();
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateCardListToDeck(SubState& state) {
  DeckEditView* v = view();
  if (v && v->m_DeckCardAreaAnimation) v->m_DeckCardAreaAnimation->DeckAreaIn();
  // Id 0 stands for no selected card. A missing view model is answered as DoNotHave, so the move
  // is refused with a message before anything changes.
  const int32_t cardId = edit.selectItem && edit.selectItem->card ? edit.selectItem->card->GetId() : 0;
  const auto code = edit.deckEditViewModel ? edit.deckEditViewModel->CheckForAddCard(cardId, edit.deckOrgData)
                                           : DeckEditViewModel::ErrorCode::DoNotHave;
  if (code != DeckEditViewModel::ErrorCode::None) {
    if (VM* owner = vm()) DeckEditSession::ShowAddCardError(*owner, code);
    ToWaitSelect(state);
    return;
  }
  // The view model needs no null test here: without one, code would be DoNotHave and the method
  // would have returned above.
  const Item addCard = edit.deckEditViewModel->GetListCard(cardId);
  edit.AddSelectedCard(*selectDeckDetailViewModel, Filter());
  SetupView(false);
  if (addCard) {
    if (v) v->JumpToDeckCardItem(*addCard);
    if (DeckEditCardListPresenter* page = deckEditCardListPresenter.get()) page->ToDeck(addCard);
    UpdateSelectCard(addCard);
    if (v) v->OnChangeCardViewAll(addCard);
  }
  RefreshCurrentPage();
  ToWaitSelect(state);
}

// Only the display flag of the existing list items changes, so the player stays on the same page.
// The panel follows when it shows a card from the list; a card of the deck side keeps its display.
void DeckEditPresenter::UpdateCostDisplay(SubState& state, bool dispOriginCost) {
  if (edit.deckEditViewModel) {
    edit.deckEditViewModel->dispOriginCost = dispOriginCost;
    for (const auto& item : edit.deckEditViewModel->cardListItems)
      if (item && item->card) item->card->dispOriginCost = dispOriginCost;
  }
  RefreshCurrentPage();
  if (deckEditCardDetailModel && deckEditCardDetailModel->place != EditPlace::DECK_EDIT_INDECK &&
      deckEditCardDetailModel->card) {
    deckEditCardDetailModel->card->dispOriginCost = dispOriginCost;
    if (DeckEditView* v = view())
      if (DeckEditCardDetaillViewItem* panel = v->m_DeckEditCardDetaillViewItem.get())
        panel->Setup(this, *deckEditCardDetailModel);
  }
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateFilterMenu(SubState& state) {
  // This screen reports through events instead of an awaited answer. After entering, the state
  // does nothing until one of the two callbacks moves it on.
  if (!state.IsOnEnter()) return;
  DeckCardFilterViewModel& filter = Filter();
  // Set before the checksum is taken, so bringing the toggle in line with the list is not mistaken
  // for a change made in the menu.
  filter.isDispOriginCostToggle = edit.deckEditViewModel && edit.deckEditViewModel->dispOriginCost;
  m_FilterCRC = filter.CalcCRC();
  auto* menu = dynamic_cast<DeckCardFilterPresenter*>(CreateScreen(vm(), UIType::Deck_CardFilter));
  if (!menu) {
    ToWaitSelect(state);
    return;
  }
  NodeRef<DeckEditPresenter> self(this);
  menu->onPressDeckCardFilter.AddListener([self](std::shared_ptr<DeckCardFilterViewModel> decided) {
    DeckEditPresenter* p = self.get();
    SubState* s = p ? p->selectState() : nullptr;
    // A callback that arrives after the state was left is ignored; without the test it could pull
    // another state back to WaitSelect.
    if (!s || !s->IsState(static_cast<int>(State::FilterMenu))) return;
    if (decided) p->deckCardFilterViewModel = std::move(decided);
    // The checksum is a plain number taken beforehand, so a change shows even if the menu hands
    // back the same filter object. An unchanged filter keeps the current page, a changed one
    // restarts at page 1.
    if (p->Filter().CalcCRC() == p->m_FilterCRC)
      p->ToWaitSelect(*s);
    else
      p->RebuildFirstPage(p->edit.deckEditViewModel ? p->edit.deckEditViewModel->mainFilter : MainFilterType::HasCard, *s);
  });
  menu->onPressCancel.AddListener([self] {
    DeckEditPresenter* p = self.get();
    SubState* s = p ? p->selectState() : nullptr;
    if (s && s->IsState(static_cast<int>(State::FilterMenu))) p->ToWaitSelect(*s);
  });
  menu->Setup(deckCardFilterViewModel);
}

// ---- card detail and crafting -------------------------------------------------------------------------------

namespace {

std::shared_ptr<CardDetailViewModel> EditCardDetail(const DeckEditViewModel::Item& item, std::optional<int32_t> num) {
  using Type = ConstDefines::CardDisplayType;
  // A given count is shown as it is, while nullopt leaves the count to the other Build overload.
  // The item and its card are used unchecked, so callers test them first.
  if (num) return std::make_shared<CardDetailViewModel>(CardDetailViewModel::Build(item->card, *num, Type::Type_03, false));
  return std::make_shared<CardDetailViewModel>(CardDetailViewModel::Build(item->card, Type::Type_03, false));
}

}  // namespace

void DeckEditPresenter::SetupPanel(int32_t num) {
  // The count is a parameter because it does not have to be the item's: OnChangeCard passes the
  // count of the card now on the detail screen. Without a selected card the panel stays as it was.
  const Item& item = edit.selectItem;
  if (!item || !item->card) return;
  deckEditCardDetailModel = DeckEditCardDetailViewItemModel::Build(item->card, num, edit.cardDetailPlace);
  if (DeckEditView* v = view())
    if (DeckEditCardDetaillViewItem* panel = v->m_DeckEditCardDetaillViewItem.get())
      panel->Setup(this, *deckEditCardDetailModel);
}

void DeckEditPresenter::SetupCardParts(DeckEditView& v) {
  DeckEditCardDetaillViewItem* panel = v.m_DeckEditCardDetaillViewItem.get();
  DeckEditCardDetailCardGenerateViewItem* anchors = panel ? panel->m_DeckEditCardDetailCardGenerateViewItem.get() : nullptr;
  VM* owner = vm();
  // Without the panel's anchors there is no controller, so no new part is made; parts that exist
  // already are still reloaded.
  UIController* controller = owner && anchors ? owner->uiController.get() : nullptr;
  NodeRef<DeckEditPresenter> self(this);
  // Made at the first fill, reloaded with the selected card afterwards.
  const auto part = [&](auto& slot, UIType type, eng::Transform* anchor, auto bind) {
    using Part = std::remove_pointer_t<decltype(slot.get())>;
    const auto model = EditCardDetail(edit.selectItem, std::nullopt);
    if (Part* made = slot.get()) return made->Reload(model);
    auto* made = controller ? dynamic_cast<Part*>(controller->CreateChild(static_cast<IUIPresenter&>(*this), type, anchor)) : nullptr;
    if (!made) return;
    slot = made;
    // Runs only when the part is created. Binding on every reload would stack up listeners, and
    // after three fills one crafted card would be counted three times.
    bind(*made);
    made->Setup(model);
  };
  part(cardGeneratePresenter, UIType::Card_Generate, anchors ? anchors->m_generateCardAnchor.get() : nullptr,
       [self](CardGeneratePresenter& craft) {
         craft.onGenerateCard.AddListener([self](int32_t cardId, int32_t count) {
           if (DeckEditPresenter* p = self.get()) p->OnGenerateCard(cardId, count, true);
         });
       });
  part(cardDisassemblyPresenter, UIType::Card_Disassembly, anchors ? anchors->m_disassemblyCardAnchor.get() : nullptr,
       [self](CardDisassemblyPresenter& breakup) {
         breakup.onDisassemblyCard.AddListener([self](int32_t cardId, int32_t count) {
           if (DeckEditPresenter* p = self.get()) p->OnDisassemblyCard(cardId, count);
         });
       });
}

void DeckEditPresenter::UpdateSimpleCardDetail(SubState& state) {
  DeckEditView* v = view();
  const Item& item = edit.selectItem;
  DeckEditCardDetaillViewItem* panel = v ? v->m_DeckEditCardDetaillViewItem.get() : nullptr;
  // Everything below uses the card and the panel without further tests, and SetupCardParts relies
  // on this check as well.
  if (!v || !item || !item->card || !panel) {
    ToWaitSelect(state);
    return;
  }
  // The same card of the same side again only shows or hides the panel.
  if (deckEditCardDetailModel && deckEditCardDetailModel->card &&
      deckEditCardDetailModel->card->GetId() == item->card->GetId() && deckEditCardDetailModel->place == item->place) {
    panel->sceneObject().SetActive(!panel->sceneObject().activeSelf());
    ToWaitSelect(state);
    return;
  }
  SetupPanel(item->num);
  panel->sceneObject().SetActive(true);
  // The panel object is reused for each card, so the listener of the previous fill is removed
  // first; otherwise one press would run several handlers.
  panel->onPressCard.RemoveAllListeners();
  NodeRef<DeckEditPresenter> self(this);
  panel->onPressCard.AddListener([self](CardDetailViewModel&) {
    DeckEditPresenter* p = self.get();
    SubState* s = p ? p->selectState() : nullptr;
    // The detail screen opens from WaitSelect only, so a press on the panel cannot break off a
    // state that is still running.
    if (s && s->IsState(static_cast<int>(State::WaitSelect))) s->SetState(static_cast<int>(State::CardDetail), true);
  });
  SetupCardParts(*v);
  ToWaitSelect(state);
}

void DeckEditPresenter::UpdateCardDetail(SubState& state) {
  if (state.IsOnEnter()) {
    const Item& item = edit.selectItem;
    auto* detail = item && item->card ? dynamic_cast<CardDetailPresenter*>(CreateScreen(vm(), UIType::Card_Detail)) : nullptr;
    if (!OpenChild(detail)) return;
    const bool fromList = edit.cardDetailPlace == EditPlace::DECK_EDIT_CARDLIST;
    std::vector<std::shared_ptr<CardDetailViewModel>> models;
    std::shared_ptr<CardDetailViewModel> shown;
    if (const auto& model = edit.deckEditViewModel)
      for (const auto& entry : fromList ? model->cardListItems : model->deckListItems) {
        if (!entry || !entry->card) continue;
        models.push_back(EditCardDetail(entry, entry->num));
        // shown shares its pointer with an entry of models, the first with the selected id.
        if (!shown && entry->card->GetId() == item->card->GetId()) shown = models.back();
      }
    // The selected card may be missing from its list, for instance after the filter changed. The
    // screen then gets a list with just that card.
    if (!shown) {
      shown = EditCardDetail(item, item->num);
      models = {shown};
    }
    NodeRef<DeckEditPresenter> self(this);
    detail->onGenerateCard.AddListener([self](int32_t cardId, int32_t count) {
      if (DeckEditPresenter* p = self.get()) p->OnGenerateCard(cardId, count, false);
    });
    detail->onDisassemblyCard.AddListener([self](int32_t cardId, int32_t count) {
      if (DeckEditPresenter* p = self.get()) p->OnDisassemblyCard(cardId, count);
    });
    detail->onChangeCard.AddListener(eng::WeakForward(self, &DeckEditPresenter::OnChangeCard));
    detail->Setup(edit.cardDetailPlace, shown, std::move(models));
  }
  if (TakeChildAnswer()) ToWaitSelect(state);
}

void DeckEditPresenter::OnGenerateCard(int32_t cardId, int32_t count, bool fromPanel) {
  // A confirmation left without crafting reports 0.
  if (count < 1 || !edit.selectItem) return;
  // The count is raised here first so the panel shows it at once; the view model is then rebuilt
  // in ReloadView. With 2 copies and count 1, the panel shows 3.
  edit.selectItem->num += count;
  SetupPanel(edit.selectItem->num);
  NodeRef<DeckEditPresenter> self(this);
  // Crafting from the panel also refreshes the whole current page afterwards. From the detail
  // screen an empty function is passed, which ReloadView tests before calling.
  ReloadView(cardId, fromPanel ? std::function<void()>(eng::WeakListener(self, &DeckEditPresenter::RefreshCurrentPage))
                               : std::function<void()>());
}

void DeckEditPresenter::OnDisassemblyCard(int32_t cardId, int32_t count) {
  if (count < 1 || !edit.selectItem) return;
  edit.selectItem->num -= count;
  SetupPanel(edit.selectItem->num);
  // The deck copy gives up as many copies as were broken up, whatever the player still owns.
  selectDeckDetailViewModel->RemoveDeckCard(cardId, count);
  ReloadView(cardId, nullptr);
}

void DeckEditPresenter::OnChangeCard(const std::shared_ptr<CardDetailViewModel>& changed) {
  const Item& selected = edit.selectItem;
  if (!changed || !edit.deckEditViewModel) return;
  // The selected card is on show already, so nothing has to move. Without this return the view
  // would be rebuilt for no change.
  if (selected && selected->card && changed->cardId == selected->card->GetId()) return;
  const bool fromList = edit.cardDetailPlace == EditPlace::DECK_EDIT_CARDLIST;
  // Looked up on the side the detail screen was opened from. A card no longer found there leaves
  // the selection as it is.
  const Item next = fromList ? edit.deckEditViewModel->GetListCard(changed->cardId)
                             : edit.deckEditViewModel->GetDeckCard(changed->cardId);
  if (!next) return;
  UpdateSelectCard(next);
  SetupPanel(changed->num);
  const int32_t page = edit.deckEditViewModel->currentPage;
  const int32_t index = edit.deckEditViewModel->GetDataIndex(changed->cardId);
  // Rounds up to a page number that counts from 1. With 8 cards a page, index 7 gives (7 + 1 + 7)
  // / 8 = 1 and index 8 gives 16 / 8 = 2. An index of -1 gives 0, which the test below turns away.
  const int32_t target = (index + 1 + DeckEditView::itemMax - 1) / DeckEditView::itemMax;
  OnUpdateDeckView(*edit.deckEditViewModel, true, nullptr, false);
  // A new page is made only when the card lies on another one, so stepping through cards of the
  // same page causes no page animation.
  if (target > 0 && target != page) {
    NodeRef<DeckEditPresenter> self(this);
    CloseChildAll(PagingType::None, [self, target] {
      DeckEditPresenter* p = self.get();
      if (!p || !p->edit.deckEditViewModel) return;
      p->edit.deckEditViewModel->currentPage = target;
      p->CreateCardListItems(InAnimationType::RightIn, target, p->view() ? p->view()->m_CardListAnchor.get() : nullptr);
    });
  }
}

void DeckEditPresenter::ReloadView(int32_t cardId, const std::function<void()>& onCloseChildAll) {
  if (!edit.deckEditViewModel) return;
  // Has to be looked up before OnUpdateDeckView replaces the view model; compared with the lookup
  // afterwards, it tells whether the card entered or left the list.
  const Item before = edit.deckEditViewModel->GetListCard(cardId);
  OnUpdateDeckView(*edit.deckEditViewModel, true, nullptr, false);
  if (edit.selectItem) SetupPanel(edit.selectItem->num);
  VM* owner = vm();
  // Passes a newly built model of the card to the subscription hub, so its subscribers can update
  // too.
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr)
    hub->Notify(std::make_shared<CardDetailViewModel>(
        CardDetailViewModel::Build(cardId, ConstDefines::CardDisplayType::Type_03, false)));
  const Item after = edit.deckEditViewModel->GetListCard(cardId);
  // True when exactly one of the two lookups found the card. If the last copy was broken up and
  // the list shows owned cards only, before is set and after is null. The other cards then move up
  // a place, so changing one cell would not be enough.
  if (!before != !after) {
    // The card entered or left the filtered list: the page is made anew.
    NodeRef<DeckEditPresenter> self(this);
    CloseChildAll(PagingType::None, [self, onCloseChildAll] {
      DeckEditPresenter* p = self.get();
      if (!p || !p->edit.deckEditViewModel) return;
      // Read from the rebuilt view model, whose page was already limited to the pages that are
      // left.
      const int32_t page = p->edit.deckEditViewModel->currentPage;
      p->CreateCardListItems(InAnimationType::RightIn, page, p->view() ? p->view()->m_CardListAnchor.get() : nullptr);
      if (onCloseChildAll) onCloseChildAll();
    });
    return;
  }
  // The card kept its place in the list, or is in it neither before nor after, so at most this one
  // card is updated on the page.
  if (DeckEditCardListPresenter* page = deckEditCardListPresenter.get(); page && after) page->OnChangeCardViewAll(after);
  if (onCloseChildAll) onCloseChildAll();
}

}  // namespace Vantor
