/*
 * Runs the shared deck browser: a scrolling list of decks, the search controls over it, and a
 * state machine that fetches rows and opens child screens. Presses travel upwards, from a cell to
 * the list, the view and then the presenter, which mostly raises a flag. The Wait state turns one
 * raised flag at a time into the next state, and nearly every state leads back to Wait or to a
 * fetch. The view model holds the menu, the search and the rows. The search data is shared with
 * the fetch and the popups, so a change to it shows only after the next fetch.
 */
#include "features/deck/recipe/DeckRecipePresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipeSharePresenter.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

namespace {

// Picks the text for an empty list by menu. The empty string after the switch covers a value
// outside the enum, which a cast from an integer could produce.
std::string NoItemTextOf(DeckRecipeMenuType menu) {
  switch (menu) {
    case DeckRecipeMenuType::List: return UI::T::_("DeckRecipe_RecipeListNoItem");
    case DeckRecipeMenuType::Favorite: return UI::T::_("DeckRecipe_FavoriteListNoItem");
    case DeckRecipeMenuType::History: return UI::T::_("DeckRecipe_HistoryListNoItem");
  }
  return "";
}

// Parts are optional in a template, so a missing one is skipped instead of being an error.
void ShowRecipePart(const eng::Ref<eng::SceneObject>& part, bool on) {
  if (eng::SceneObject* o = part.get()) o->SetActive(on);
}

// Turns fetched entries into cell rows. An absent list gives no rows and null entries are dropped,
// so a list of three with one null gives two rows. Both fetches share it because their entry types
// differ. The rows made here are deck rows, with the add button off.
template <class Entry>
std::vector<DeckRecipeScrollCellData> RecipeRows(const std::optional<std::vector<std::shared_ptr<Entry>>>& entries) {
  std::vector<DeckRecipeScrollCellData> rows;
  if (!entries) return rows;
  for (const auto& entry : *entries)
    if (entry) rows.push_back({DeckRecipeContentViewItemModel::Build(*entry), false});
  return rows;
}

}  // namespace

// The search data is set from the start and must stay non-null: the presenter's handlers and
// states use it without a check.
std::shared_ptr<DeckRecipeViewModel> DeckRecipeViewModel::Build() {
  auto model = std::make_shared<DeckRecipeViewModel>();
  model->searchData = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  return model;
}

// ---- list -----------------------------------------------------------------------------------------------------

void DeckRecipeScrollViewItem::OnSetup(const DeckRecipeScrollCellData& row) {
  // A cell is set up again whenever it is given another row, so the listeners are added on the
  // first set-up only. Without the bound flag, a cell used for five rows would report one press
  // five times.
  DeckRecipeContentViewItem* content = m_ContentItem.get();
  if (content && !*bound_) {
    *bound_ = true;
    // The listeners hold a reference that is tested before use, not a bare pointer, so an event
    // arriving after the cell is gone does nothing. Like and favourite also pass the cell itself
    // on, so that this one cell can be updated once the exchange has finished.
    eng::Ref<DeckRecipeScrollViewItem> self(this);
    content->onPressLike.AddListener([self](const DeckRecipeModelPtr& model) {
      if (self) self->onPressLike.Invoke({self, model});
    });
    content->onPressFavorite.AddListener([self](const DeckRecipeModelPtr& model) {
      if (self) self->onPressFavorite.Invoke({self, model});
    });
    content->onPressCard.AddListener([self](const DeckRecipeModelPtr& model, CardDetailViewModel& card) {
      if (self) self->onPressCard.Invoke(model, card);
    });
  }
  if (content) {
    // A cell shows either a deck or the add area. Both sides are written on each set-up, because
    // the cell may have shown the other kind before.
    content->sceneObject().SetActive(!row.isAddButton);
    if (!row.isAddButton) content->Setup(this, row.contentModel);
  }
  ShowRecipePart(m_AddArea, row.isAddButton);
}

void DeckRecipeScrollViewItem::SetLike(const DeckRecipeContentViewItemModel& m) {
  if (DeckRecipeContentViewItem* content = m_ContentItem.get()) content->SetLike(m);
}

void DeckRecipeScrollViewItem::SetFavorite(const DeckRecipeContentViewItemModel& m, bool anim) {
  if (DeckRecipeContentViewItem* content = m_ContentItem.get()) content->SetFavorite(m, anim);
}

// Passes a new cell's events on to the list. There is no guard against a second call here, so it
// must run once per cell or each press would be reported twice.
void DeckRecipeScrollView::OnCreateUIItem(DeckRecipeScrollViewItem* item) {
  eng::Ref<DeckRecipeScrollView> self(this);
  item->onPressLike.AddListener([self](const DeckRecipeScrollViewItemActionData& action) {
    if (self) self->onPressLike.Invoke(action);
  });
  item->onPressFavorite.AddListener([self](const DeckRecipeScrollViewItemActionData& action) {
    if (self) self->onPressFavorite.Invoke(action);
  });
  item->onPressCard.AddListener([self](const DeckRecipeModelPtr& model, CardDetailViewModel& card) {
    if (self) self->onPressCard.Invoke(model, card);
  });
  item->onPressAddShareFrame.AddListener([self] {
    if (self) self->onPressAddShareFrame.Invoke();
  });
}

// ---- view -----------------------------------------------------------------------------------------------------

DeckRecipeView::DeckRecipeView(const DeckRecipeView&) = default;

// Connects the list, the keyword field and the menu toggles to the view's own events. Setup calls
// it each time, and the flag keeps the listeners from being added again after every fetch.
void DeckRecipeView::Listen() {
  if (*listening_) return;
  *listening_ = true;
  eng::Ref<DeckRecipeView> self(this);
  if (DeckRecipeScrollView* list = m_ScrollView.get()) {
    list->onPressItem().AddListener([self](const DeckRecipeScrollCellData& row) {
      // A row without a model, such as an add row, has no deck to open, so its press is dropped
      // here.
      if (self && row.contentModel) self->onPressContent.Invoke(row.contentModel);
    });
    list->onPressLike.AddListener([self](const DeckRecipeScrollViewItemActionData& a) {
      if (self) self->onPressLike.Invoke(a);
    });
    list->onPressFavorite.AddListener([self](const DeckRecipeScrollViewItemActionData& a) {
      if (self) self->onPressFavorite.Invoke(a);
    });
    list->onPressCard.AddListener([self](const DeckRecipeModelPtr& m, CardDetailViewModel& card) {
      if (self) self->onPressCard.Invoke(m, card);
    });
    list->onPressAddShareFrame.AddListener([self] {
      if (self) self->onPressAddShareFrame.Invoke();
    });
  }
  if (eng::ui::InputField* input = m_KeywordInput.get())
    input->onEndEdit.AddListener([self](std::string text) {
      if (self) self->onPressSearchKeyword.Invoke(std::move(text));
    });
  // The toggle's index is cast straight to the menu type, so the order of the toggles must match
  // the enum. Changing menu turns one toggle off and another on; only the one going on is
  // reported, which gives one menu change instead of two.
  for (size_t i = 0; i < m_MenuToggles.size(); ++i)
    if (eng::ui::Toggle* toggle = m_MenuToggles[i].get())
      toggle->onValueChanged.AddListener([self, i](bool on) {
        if (self && on) self->onChangedMenuType.Invoke(static_cast<DeckRecipeMenuType>(i));
      });
}

// Writes the whole model to the view, both at load and after each fetch. The field and the toggle
// are set without notifying, so filling them in does not come back as a user's search or menu
// change.
void DeckRecipeView::Setup(const DeckRecipeViewModel& model) {
  Listen();
  if (DeckRecipeScrollView* list = m_ScrollView.get()) {
    // Absent and empty rows are treated alike: the list is cleared, and the no-item flag is passed
    // along with the text of the current menu.
    if (!model.scrollDatas || model.scrollDatas->empty()) {
      list->Reset(model.isNoItem, NoItemTextOf(model.menuType));
    } else {
      list->Setup(this, *model.scrollDatas);
    }
  }
  const std::string keyword = model.searchData ? model.searchData->keyword() : "";
  if (eng::ui::InputField* input = m_KeywordInput.get()) input->SetTextWithoutNotify(keyword);
  ShowRecipePart(m_KeywordClearArea, !keyword.empty());
  const auto menu = static_cast<size_t>(model.menuType);
  if (menu < m_MenuToggles.size())
    if (eng::ui::Toggle* toggle = m_MenuToggles[menu].get()) toggle->SetIsOnWithoutNotify(true);
  // Without search data the sort button, the card and the player area keep what they showed
  // before.
  if (!model.searchData) return;
  SetSortButton(static_cast<DeckSortType>(model.searchData->sortType));
  SetSearchCard(model.searchData->searchCardId());
  SetSearchUser(model.searchData->searchUserId());
}

void DeckRecipeView::SetSortButton(DeckSortType sort) {
  if (eng::ui::Text* text = m_SortText.get()) text->SetText(DeckSortTypeExtension::GetText(sort));
  if (m_SortIcon.image()) m_SortIcon.LoadAsync(*this, PathUtility::uiCommonAtlas, DeckSortTypeExtension::GetIcon(sort), false);
}

// Shows the card being searched for, or none when the id is below 1. The card object is made on
// first use and kept: clearing releases what it shows, and a later search loads into the same
// object.
void DeckRecipeView::SetSearchCard(int32_t cardId) {
  if (eng::Transform* anchor = m_SearchCardAnchor.get()) {
    if (cardId < 1) {
      if (m_SearchCard) m_SearchCard->Release();
    } else {
      const auto master = MasterDataManager::MasterDataSet();
      std::shared_ptr<const ICard> card = master ? master->GetCard(cardId) : nullptr;
      if (card) {
        if (!m_SearchCard) m_SearchCard = std::make_unique<ManagedCard>(this, false, anchor);
        CardViewModel face;
        face.card = card;
        face.ignoreCardBack = true;
        face.num = 1;
        face.size = ConstDefines::CardDisplayType::Type_09;
        eng::Ref<DeckRecipeView> self(this);
        // Loading ends later, when the view or its card may be gone, so both are tested again in
        // the callback. The face settings are captured by value because the local is out of scope
        // by then.
        m_SearchCard->LoadAsync(*this, card, [self, face] {
          CardView* loaded = self ? self->searchCardView() : nullptr;
          if (loaded) loaded->Setup(ConstDefines::CardDetailPlace::DECK_RECIPE_SEARCHVIEW, face);
        });
      }
    }
  }
  ShowRecipePart(m_SearchCardClearArea, cardId > 0);
}

void DeckRecipeView::SetSearchUser(int64_t userId) { ShowRecipePart(m_SearchUserClearArea, userId > 0); }

// ---- presenter: set-up and view events --------------------------------------------------------------------------

void DeckRecipePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Fills the view before subscribing to it, so nothing raised while it is being filled can reach
// the presenter as a user's action.
void DeckRecipePresenter::OnLoaded(DeckRecipeView& v) {
  model = DeckRecipeViewModel::Build();
  VM* owner = vm();
  // Another screen can leave a request in the cache to choose the opening menu and search. Its
  // menu is taken in any case, but its search only when present; otherwise the default
  // newest-first search stays and the pointer is never null.
  if (owner && owner->cache)
    if (auto request = owner->cache->GetOnce<DeckRecipeCache>(CacheKey::DeckRecipe)) {
      model->menuType = request->menuType;
      if (request->searchData) model->searchData = request->searchData;
    }
  v.Setup(*model);
  Subscribe(v);
}

// Connects the view's events to the presenter. Most handlers only record the selection and raise a
// flag, so a press during a fetch or under a child screen waits until the Wait state looks at the
// flags.
void DeckRecipePresenter::Subscribe(DeckRecipeView& v) {
  NodeRef<DeckRecipePresenter> self(this);
  // Wraps a handler so that it runs only while the presenter and its model exist. The arguments
  // are handed on as named values, not forwarded, because the card handler takes a non-const
  // reference and that could not bind to a temporary.
  const auto with = [self](auto act) {
    return [self, act](auto&&... args) {
      if (DeckRecipePresenter* p = self.get(); p && p->model) act(*p, args...);
    };
  };
  v.onPressDeckShare.AddListener(with([](DeckRecipePresenter& p) { p.OnPressDeckShare(); }));
  v.onPressSearchType.AddListener(with([](DeckRecipePresenter& p, DeckRecipeView::SearchType type) { p.OnPressSearchType(type); }));
  v.onPressSearchKeyword.AddListener(with([](DeckRecipePresenter& p, const std::string& text) {
    // Ending an edit without changing the text must not cost a fetch, so an equal keyword is
    // ignored.
    if (text == p.model->searchData->keyword()) return;
    p.model->searchData->SetKeyword(text);
    p.flag.AddFlag(Flag::OnFetchData);
  }));
  v.onPressKeywordClear.AddListener(with([](DeckRecipePresenter& p) {
    p.model->searchData->SetKeyword("");
    p.flag.AddFlag(Flag::OnFetchData);
  }));
  v.onChangedMenuType.AddListener(with([](DeckRecipePresenter& p, DeckRecipeMenuType menu) {
    // Choosing the menu already shown does nothing. A real change is written at once and the flag
    // asks for the fetch; if a fetch is running, the flag stays up and a second one follows with
    // the new menu.
    if (menu == p.model->menuType) return;
    p.model->menuType = menu;
    p.flag.AddFlag(Flag::OnFetchData);
  }));
  v.onPressContent.AddListener(with([](DeckRecipePresenter& p, const DeckRecipeModelPtr& m) {
    p.selectContentModel = m;
    p.flag.AddFlag(Flag::OnPressContent);
  }));
  v.onPressLike.AddListener(with([](DeckRecipePresenter& p, const DeckRecipeScrollViewItemActionData& a) {
    p.SelectAction(a, Flag::OnPressLike);
  }));
  v.onPressFavorite.AddListener(with([](DeckRecipePresenter& p, const DeckRecipeScrollViewItemActionData& a) {
    p.SelectAction(a, Flag::OnPressFavorite);
  }));
  v.onPressCard.AddListener(with([](DeckRecipePresenter& p, const DeckRecipeModelPtr& m, CardDetailViewModel& card) {
    p.selectContentModel = m;
    // Keeps its own copy of the pressed card, since the detail screen opens on a later update and
    // the reference from the cell may not last until then.
    p.selectCardModel = card;
    p.flag.AddFlag(Flag::OnPressCard);
  }));
  v.onPressAddShareFrame.AddListener(with([](DeckRecipePresenter& p) { p.flag.AddFlag(Flag::OnPressAddShareFrame); }));
  v.onPressSubTutorial.AddListener(with([](DeckRecipePresenter& p) { p.flag.AddFlag(Flag::OnPressSubTutorial); }));
  v.onPressClose.AddListener(with([](DeckRecipePresenter& p) { p.CloseBrowser(); }));
}

// Remembers the deck and the cell it was pressed on, for the like and favourite states. An action
// without a deck is ignored, so those states start with a model.
void DeckRecipePresenter::SelectAction(const DeckRecipeScrollViewItemActionData& action, Flag raised) {
  if (!action.model) return;
  selectContentModel = action.model;
  selectScrollViewItem = action.item;
  flag.AddFlag(raised);
}

// Checks the sharing limit before any screen opens. With 5 decks shared and a maximum of 5 the
// player gets a toast and no flag is raised; with 4 the flag goes up. When the player's status is
// not available the press goes through.
void DeckRecipePresenter::OnPressDeckShare() {
  const auto set = PlayerDataManager::GetPlayerDataSet();
  const auto status = set ? set->GetPlayerStatus() : nullptr;
  if (status && status->shared_deck_num >= status->shared_deck_max) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("DeckRecipe_Share_Title"),
                                   UI::T::_("DeckRecipe_Share_Limit"))
                      ->SubState(*this));
    return;
  }
  flag.AddFlag(Flag::OnPressDeckShare);
}

// Empties the search text, which also drops the card and the player, and asks for a new fetch.
// Both clear buttons use it.
void DeckRecipePresenter::ClearTextSearch() {
  model->searchData->SetKeyword("");
  flag.AddFlag(Flag::OnFetchData);
}

void DeckRecipePresenter::OnPressSearchType(DeckRecipeView::SearchType type) {
  using T = DeckRecipeView::SearchType;
  switch (type) {
    case T::Sort: flag.AddFlag(Flag::OnPressSort); break;
    case T::Filter: flag.AddFlag(Flag::OnPressFilter); break;
    case T::SearchCard: flag.AddFlag(Flag::OnPressSearchCard); break;
    // The keyword setter clears the card and the player with it.
    case T::SearchCardClear:
      // Tested first because clearing also wipes the keyword: without a card set, a press would
      // otherwise throw away a typed keyword and fetch for nothing. The player case below follows
      // the same rule.
      if (model->searchData->searchCardId() != 0) ClearTextSearch();
      break;
    case T::SearchUserClear:
      if (model->searchData->searchUserId() != 0) ClearTextSearch();
      break;
  }
}

// Used by the close button and by a failed fetch, which can both happen around the same time. The
// test keeps the second from closing the screen again.
void DeckRecipePresenter::CloseBrowser() {
  if (!IsClosing()) Close(nullptr, false);
}

// ---- presenter: states ----------------------------------------------------------------------------------------

void DeckRecipePresenter::OnUpdateSelect(SubState& state) {
  // The states read the model without a check, so none of them may run before the view has loaded
  // and the model is made.
  if (!model) return;
  switch (static_cast<State>(state.GetState())) {
    case State::SubTutorial: UpdateSubTutorial(state); break;
    case State::Fetch: UpdateFetch(state); break;
    case State::Wait: UpdateWait(state); break;
    case State::DeckShareSelect: UpdateDeckShareSelect(state); break;
    case State::DeckShare: UpdateDeckShare(state); break;
    case State::Filter: UpdateFilter(state); break;
    case State::Sort: UpdateSort(state); break;
    case State::SearchCard: UpdateSearchCard(state); break;
    case State::Detail: UpdateDetail(state); break;
    case State::Like: UpdateExchange(state, deckLikeStateBase, DeckRecipeExchange::Kind::Like); break;
    case State::Favorite: UpdateExchange(state, deckFavoriteStateBase, DeckRecipeExchange::Kind::Favorite); break;
    case State::CardDetail: UpdateCardDetail(state); break;
    case State::AddShareFrame: To(state, State::Wait); break;
  }
}

// Shows the guide in two cases: the player has not read it yet, or the help button was pressed. In
// the first case the list is still to be fetched afterwards; in the second it is already there.
void DeckRecipePresenter::UpdateSubTutorial(SubState& state) {
  if (state.IsOnEnter()) {
    const auto set = PlayerDataManager::GetPlayerDataSet();
    const bool read = set && set->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::DeckRecipe));
    // A guide already read is skipped, unless the button asked for it.
    if (!flag.HasFlag(Flag::OnPressSubTutorial) && read) {
      To(state, State::Fetch);
      return;
    }
    auto* help = dynamic_cast<SubTutorialPresenter*>(CreateScreen(vm(), UIType::SubTutorial));
    m_Child.Await(help);
    if (help) help->Setup(SubTutorialType::DeckRecipe);
  }
  // The pattern of the child screen states: open on entering, then poll on each update and stay
  // here until an answer arrives.
  if (!m_Child.Take()) return;
  // The help flag is consumed only now. Until this point it is what tells a pressed guide, which
  // returns to Wait, from the first-time guide, which goes on to the fetch.
  To(state, flag.OneTimeFlag(Flag::OnPressSubTutorial) ? State::Wait : State::Fetch);
}

// Starts the request of the current menu on entering, then polls it on each update. Success fills
// the rows and redraws the view, while failure or cancelling closes the whole browser.
void DeckRecipePresenter::UpdateFetch(SubState& state) {
  if (state.IsOnEnter()) {
    model->isNoItem = true;
    switch (model->menuType) {
      case DeckRecipeMenuType::List:
      case DeckRecipeMenuType::Favorite:
        // The list and favourites use the same request and differ only in this field, so it must
        // be written before the request is made from the search data.
        model->searchData->isFavorite = model->menuType == DeckRecipeMenuType::Favorite;
        fetchDeckSharedData = MakeNode<FetchDeckSharedData>(*this, model->searchData);
        model->scrollDatas.reset();
        break;
      case DeckRecipeMenuType::History:
        fetchDeckMySharedData = MakeNode<FetchDeckMySharedData>(*this);
        model->scrollDatas.reset();
        break;
    }
  }
  bool done = false;
  bool failed = false;
  // At most one of the two requests exists at a time, since each is dropped before this state is
  // left. That is what makes this if and else enough to find the running one.
  if (FetchDeckSharedData* fetch = fetchDeckSharedData.get()) {
    if (fetch->IsSucceed()) {
      auto rows = RecipeRows(fetch->data ? fetch->data->deck_list : std::nullopt);
      // Rows are stored only when there are some. They were reset on entering, so an empty result
      // leaves them absent and the view shows its no-item text instead of the previous decks.
      if (!rows.empty()) model->scrollDatas = std::move(rows);
      done = true;
    } else {
      failed = fetch->IsFailed() || fetch->IsCanceled();
    }
    // The finished request is ended and its reference dropped. If the reference stayed, the next
    // visit with the history menu would still find the old shared deck request first.
    if (done || failed) {
      fetch->Kill();
      fetchDeckSharedData.Reset();
    }
  } else if (FetchDeckMySharedData* mine = fetchDeckMySharedData.get()) {
    if (mine->IsSucceed()) {
      model->scrollDatas = RecipeRows(mine->data ? mine->data->data_list : std::nullopt);
      done = true;
    } else {
      failed = mine->IsFailed() || mine->IsCanceled();
    }
    if (done || failed) {
      mine->Kill();
      fetchDeckMySharedData.Reset();
    }
  } else {
    // A menu without a fetch (or a fetch that went away) has nothing to wait for.
    done = true;
  }
  if (failed) {
    CloseBrowser();
    return;
  }
  if (!done) return;
  // Redraws everything, including the search controls, so changes made to the search since the
  // last draw appear together with the rows they produced.
  if (DeckRecipeView* v = view()) v->Setup(*model);
  To(state, State::Wait);
}

// Takes one flag per update, in the order of the table, and leaves the others raised for the next
// visit. With a fetch and a sort press both raised, the list is fetched first and the sort popup
// opens after it.
void DeckRecipePresenter::UpdateWait(SubState& state) {
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnFetchData, State::Fetch},
      {Flag::OnPressDeckShare, State::DeckShareSelect},
      {Flag::OnPressFilter, State::Filter},
      {Flag::OnPressSort, State::Sort},
      {Flag::OnPressSearchCard, State::SearchCard},
      {Flag::OnPressContent, State::Detail},
      {Flag::OnPressLike, State::Like},
      {Flag::OnPressFavorite, State::Favorite},
      {Flag::OnPressCard, State::CardDetail},
      {Flag::OnPressAddShareFrame, State::AddShareFrame},
  };
  for (const auto& [raised, next] : kOrder)
    if (flag.OneTimeFlag(raised)) {
      To(state, next);
      return;
    }
  // Tested without consuming it, unlike the flags above, because the guide's state still needs to
  // see it.
  if (flag.HasFlag(Flag::OnPressSubTutorial)) To(state, State::SubTutorial);
}

// Lets the player pick one of their decks to share. Only an answer that really carries a deck goes
// on to the share screen; a plain close or any other answer returns to Wait.
void DeckRecipePresenter::UpdateDeckShareSelect(SubState& state) {
  if (state.IsOnEnter()) {
    auto* list = dynamic_cast<DeckListPresenter*>(CreateScreen(vm(), UIType::Deck_List));
    m_Child.Await(list);
    if (list) {
      const auto set = PlayerDataManager::GetPlayerDataSet();
      DeckListPresenter::Decks decks = set ? set->GetDeckList() : DeckListPresenter::Decks{};
      DeckListPresenter::Cards rows;
      // The card rows may be absent from the player's data, and the list screen then gets an empty
      // set.
      if (set && set->t_deck_card_list) rows = *set->t_deck_card_list;
      list->Setup(ConstDefines::DeckSelectPlace::DECK_SHARE, decks, rows, std::nullopt);
    }
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(*answer);
  if (chosen && chosen->viewModel && chosen->viewModel->deck) {
    shareDeck = chosen->viewModel->deck;
    To(state, State::DeckShare);
    return;
  }
  To(state, State::Wait);
}

void DeckRecipePresenter::UpdateDeckShare(SubState& state) {
  if (state.IsOnEnter()) {
    auto* share = dynamic_cast<DeckRecipeSharePresenter*>(CreateScreen(vm(), UIType::Deck_RecipeShare));
    m_Child.Await(share);
    if (share) share->Setup(shareDeck);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(*answer);
  // Only a dialog answered with type 0 fetches the list again. Any other type, a different kind of
  // answer or an empty one goes back to Wait with the list as it is.
  To(state, dialog && static_cast<int32_t>(dialog->answerType) == 0 ? State::Fetch : State::Wait);
}

// Opens the filter and copies its four lists into the search when it is decided. Closing it
// without a decision leaves the search untouched.
void DeckRecipePresenter::UpdateFilter(SubState& state) {
  if (state.IsOnEnter()) {
    auto* filter = dynamic_cast<DeckRecipeFilterPresenter*>(CreateScreen(vm(), UIType::Deck_RecipeFilter));
    m_Child.Await(filter);
    if (filter) filter->Setup(model->searchData);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto decided = std::dynamic_pointer_cast<UIAnswer::DeckRecipeFilter>(*answer);
  if (!decided || !decided->viewModel) {
    To(state, State::Wait);
    return;
  }
  DeckRecipeSearchData& search = *model->searchData;
  // The checksum of the search is taken before and after the copy, so deciding without a change
  // returns to Wait without a request. It must be computed before the first assignment below.
  const uint32_t before = Korvet::CalcCRC(search, 0);
  search.expansions = decided->viewModel->cardPackFilterList;
  search.orgs = decided->viewModel->influenceFilterList;
  search.archTypes = decided->viewModel->archTypeFilterList;
  search.displayDeckTypes = decided->viewModel->deckBuilderFilterList;
  To(state, before == Korvet::CalcCRC(search, 0) ? State::Wait : State::Fetch);
}

// The popup answers an order however it was closed, so the usual case of an unchanged order has to
// be told apart here by comparing it with the search.
void DeckRecipePresenter::UpdateSort(SubState& state) {
  if (state.IsOnEnter()) {
    auto* sort = dynamic_cast<DeckRecipeSortPresenter*>(CreateScreen(vm(), UIType::Deck_RecipeSort));
    m_Child.Await(sort);
    if (sort) sort->Setup(model->searchData);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto chosen = std::dynamic_pointer_cast<UIAnswer::DeckRecipeSort>(*answer);
  if (!chosen || chosen->sortType == model->searchData->sortType) {
    To(state, State::Wait);
    return;
  }
  model->searchData->sortType = chosen->sortType;
  // The button is updated at once instead of waiting for the redraw that follows the fetch.
  if (DeckRecipeView* v = view()) v->SetSortButton(static_cast<DeckSortType>(chosen->sortType));
  To(state, State::Fetch);
}

// Opens the card list to pick a card to search by. An id of 0 or less means nothing was picked,
// and picking the card already searched for changes nothing; both return to Wait without a fetch.
void DeckRecipePresenter::UpdateSearchCard(SubState& state) {
  if (state.IsOnEnter()) {
    auto* cards = dynamic_cast<DeckCardListPresenter*>(CreateScreen(vm(), UIType::Deck_CardList));
    m_Child.Await(cards);
    if (cards) cards->Setup(CardListType::SEARCH_RECIPE);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto chosen = std::dynamic_pointer_cast<UIAnswer::CardList>(*answer);
  if (!chosen || chosen->searchCardId <= 0 || chosen->searchCardId == model->searchData->searchCardId()) {
    To(state, State::Wait);
    return;
  }
  model->searchData->SetSearchCardId(chosen->searchCardId);
  if (DeckRecipeView* v = view()) v->SetSearchCard(chosen->searchCardId);
  To(state, State::Fetch);
}

// Opens the selected deck. An answer marked as an update fetches the list again, and if it also
// names a player, with an id above 0, the search is first switched to that player's decks.
void DeckRecipePresenter::UpdateDetail(SubState& state) {
  if (state.IsOnEnter()) {
    auto* detail = dynamic_cast<DeckRecipeDetailPresenter*>(CreateScreen(vm(), UIType::Deck_RecipeDetail));
    m_Child.Await(detail);
    if (detail) detail->Setup(selectContentModel);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto detail = std::dynamic_pointer_cast<UIAnswer::DeckRecipeDetail>(*answer);
  if (detail && detail->isUpdate) {
    if (detail->searchUserId > 0) model->searchData->SetSearchUserId(detail->searchUserId);
    To(state, State::Fetch);
    return;
  }
  // Likes and favourites changed in the detail are on the shared models already.
  if (DeckRecipeView* v = view())
    if (DeckRecipeScrollView* list = v->m_ScrollView.get())
      if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
  To(state, State::Wait);
}

// Shared by like and favourite, each with its own exchange object. It starts on entering, and the
// state is held until the exchange reports that it has ended, so a second press waits behind the
// first.
void DeckRecipePresenter::UpdateExchange(SubState& state, DeckRecipeExchange& exchange, DeckRecipeExchange::Kind kind) {
  if (state.IsOnEnter()) {
    eng::Ref<DeckRecipeScrollViewItem> item = selectScrollViewItem;
    exchange.Start(*this, kind, selectContentModel, [item, kind](const DeckRecipeContentViewItemModel& m) {
      DeckRecipeScrollViewItem* shown = item.get();
      // A pooled item may show another deck by now.
      if (!shown || shown->data().contentModel.get() != &m) return;
      if (kind == DeckRecipeExchange::Kind::Like)
        shown->SetLike(m);
      else
        shown->SetFavorite(m, true);
    });
  }
  if (exchange.Update()) To(state, State::Wait);
}

// Opens the card detail with the deck's key cards as the list to page through. With key cards 11,
// 25 and 40 and a press on 25, three models are built and the second one is shown.
void DeckRecipePresenter::UpdateCardDetail(SubState& state) {
  if (state.IsOnEnter()) {
    auto* detail = dynamic_cast<CardDetailPresenter*>(CreateScreen(vm(), UIType::Card_Detail));
    m_Child.Await(detail);
    if (detail && selectCardModel) {
      std::vector<CardDetailPresenter::ModelPtr> models;
      if (selectContentModel)
        for (int32_t id : selectContentModel->keyCardIdList)
          models.push_back(std::make_shared<CardDetailViewModel>(
              CardDetailViewModel::Build(DeckCardViewModel::Build(id, selectContentModel->deckOrgData, false), 1,
                                         selectCardModel->cardDisplayType, false)));
      // The pressed card is shown as its entry among the deck's key cards.
      CardDetailPresenter::ModelPtr shown;
      // The shown model must be the same object as its entry in the list, so the entry is looked
      // up by id instead of building another model.
      for (const auto& entry : models)
        if (entry->cardId == selectCardModel->cardId) shown = entry;
      // A card that is not among the key cards is shown alone, from the copy taken at the press.
      // The list is emptied so that it never holds cards the shown one does not belong to.
      if (!shown) {
        shown = std::make_shared<CardDetailViewModel>(*selectCardModel);
        models.clear();
      }
      detail->Setup(ConstDefines::CardDetailPlace::DECK_RECIPE, shown, std::move(models));
    }
  }
  if (m_Child.Take()) To(state, State::Wait);
}

// ---- template -------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// Builds the browser's template and wires its buttons to the view's methods. The parts assigned to
// the view here are the ones its methods fill, show and hide.
void BuildRecipeBrowser(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckRecipePresenter::kViewAsset);
  // Laid out on a 1080 x 1920 frame (its cells are 1000 wide), shown at two thirds over the 720 x 1280 canvas.
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {1080, 1920}).LocalScale({2.0f / 3.0f, 2.0f / 3.0f, 1});
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckRecipeView>();
  layouts::Ground(root, "Back", layouts::kWindowColor);

  eng::PrefabNode listNode = Area(root, "ScrollView", eng::Anchor::StretchAll, {0, -60}, {-40, -260});
  layouts::ScrollListOptions options;
  options.dispNum = 6;
  options.itemSize = {1000, 240};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto made = layouts::ScrollListWithItem<DeckRecipeScrollView, DeckRecipeScrollViewItem>(listNode, options);
  using Base = ScrollItemBase<DeckRecipeScrollCellData>;
  // The press handler belongs to the scroll item base, so the listener is bound through that type.
  // It covers the whole cell, beneath the content's own buttons.
  made.parts.itemTemplate.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(made.item, &Base::OnPressItem);
  eng::PrefabNode content = Area(made.parts.itemTemplate, "Content", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  made.item.m_ContentItem = &layouts::BuildDeckRecipeContent(content, 3);
  eng::PrefabNode add = Area(made.parts.itemTemplate, "AddArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The add area starts hidden, and a cell's set-up shows it only for an add row.
  add.Active(false);
  add.Add<eng::ui::Image>();
  add.Add<eng::ui::Button>().onClick.AddPersistentListener(made.item, &DeckRecipeScrollViewItem::OnPressAddShareFrame);
  made.item.m_AddArea = &add.object();
  view.m_ScrollView = &made.list;

  eng::PrefabNode keyword = Area(root, "KeywordInput", eng::Anchor::TopLeft, {260, -60}, {400, 60});
  keyword.Add<eng::ui::Image>();
  auto& input = keyword.Add<eng::ui::InputField>();
  input.textComponent = &Label(keyword, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_KeywordInput = &input;
  // The button's own object serves as the clear area, so hiding the area removes the button with
  // it. The card and player clear buttons work the same way.
  view.m_KeywordClearArea =
      &Button(root, "KeywordClear", eng::Anchor::TopLeft, {490, -60}, {60, 60}, view, &DeckRecipeView::OnPressKeywordClear)
           .sceneObject();
  // The caption is left empty because the view writes the name of the current order into this
  // label.
  auto& sort = layouts::Captioned(
      Button(root, "SortButton", eng::Anchor::TopLeft, {640, -140}, {220, 60}, view, &DeckRecipeView::OnPressSort), "");
  view.m_SortText = sort.m_Label;
  eng::PrefabNode sortIcon = Area(root, "SortIcon", eng::Anchor::TopLeft, {510, -140}, {40, 40});
  view.m_SortIcon.m_Image = &sortIcon.Add<eng::ui::Image>();
  layouts::Captioned(
      Button(root, "FilterButton", eng::Anchor::TopLeft, {880, -140}, {160, 60}, view, &DeckRecipeView::OnPressFilter),
      "DeckRecipe_FilterButton");
  layouts::Captioned(Button(root, "SearchCardButton", eng::Anchor::TopRight, {-310, -60}, {180, 60}, view,
                            &DeckRecipeView::OnPressSearchCard),
                     "DeckRecipe_SearchCardButton");
  view.m_SearchCardAnchor =
      &Area(root, "SearchCardAnchor", eng::Anchor::TopRight, {-180, -60}, {80, 112}).transform();
  view.m_SearchCardClearArea = &Button(root, "SearchCardClear", eng::Anchor::TopRight, {-120, -40}, {40, 40}, view,
                                       &DeckRecipeView::OnPressSearchCardClear)
                                    .sceneObject();
  view.m_SearchUserClearArea = &Button(root, "SearchUserClear", eng::Anchor::TopRight, {-60, -40}, {40, 40}, view,
                                       &DeckRecipeView::OnPressSearchUserClear)
                                    .sceneObject();
  eng::PrefabNode menus = Area(root, "MenuToggles", eng::Anchor::BottomLeft, {300, 110}, {600, 80});
  auto& group = menus.Add<eng::ui::ToggleGroup>();
  const char* menuNames[] = {"ListToggle", "FavoriteToggle", "HistoryToggle"};
  // The toggles sit at x 100, 300 and 500 and are 180 wide, which leaves 20 between neighbours.
  // Each name is also the end of its text key, as in DeckRecipe_ListToggle, so renaming a node
  // changes the text it looks up.
  for (int i = 0; i < 3; ++i) {
    eng::PrefabNode node = Area(menus, menuNames[i], eng::Anchor::MiddleLeft, {100.0f + 200 * i, 0}, {180, 70});
    node.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
    layouts::ReadableText(node, "Label", eng::Anchor::StretchAll, {0, 0}, {-10, 0}, 24, eng::ui::TextAnchor::MiddleCenter,
                          std::string("DeckRecipe_") + menuNames[i]);
    auto& toggle = node.Add<eng::ui::Toggle>();
    // Each toggle is switched off silently before it joins the group, so none is chosen in the
    // template and the view's set-up turns on the one for the current menu.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    // The order of adding is the order of the menu types, since the view casts the index to the
    // type.
    view.m_MenuToggles.emplace_back(&toggle);
  }
  layouts::Captioned(Button(root, "DeckShareButton", eng::Anchor::BottomRight, {-380, 110}, {220, 80}, view,
                            &DeckRecipeView::OnPressDeckShare),
                     "DeckRecipe_DeckShareButton");
  layouts::Captioned(Button(root, "SubTutorialButton", eng::Anchor::TopRight, {-60, -140}, {100, 60}, view,
                            &DeckRecipeView::OnPressSubTutorial),
                     "Common_Help");
  layouts::Captioned(
      Button(root, "CloseButton", eng::Anchor::BottomRight, {-130, 110}, {220, 80}, view, &DeckRecipeView::OnPressClose),
      "Common_Close");
}

}  // namespace

// Adds the template under the same path the presenter loads, both made from the one asset name.
// Calling it again is harmless, as a path already registered is left alone.
void RegisterDeckRecipeLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckRecipePresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildRecipeBrowser);
}

}  // namespace Vantor
