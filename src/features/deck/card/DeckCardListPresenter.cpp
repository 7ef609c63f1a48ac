/*
 * Lets the player browse cards: the master cards are listed with owned counts, filtered, sorted
 * and shown in a grid under a search and filter bar. Input callbacks mostly raise a bit in flag,
 * and OnUpdateSelect serves these bits while it is in WaitSelect. List states rebuild and return
 * at once, while the help, detail and filter states open another screen and return through its
 * callbacks. Setup must come first, because the loaded view is filled from cardListType. A
 * one-card presenter and the prefab template of the browser follow.
 */
#include "features/deck/card/DeckCardListPresenter.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "ui/layouts/ReadableLayouts.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

using Place = ConstDefines::CardDetailPlace;

Place CardListTypeExtension::GetCardDetailPlace(CardListType type) {
  return type == CardListType::SEARCH_RECIPE ? Place::DECK_RECIPE_SEARCH : Place::DECK_CARDLIST;
}

// A value without a case leaves the switch, and its formatted form is then used as the text key.
std::string CardListTypeExtension::GetTitleText(CardListType type) {
  switch (type) {
    case CardListType::LIST: return UI::T::_("CardList_Title");
    case CardListType::SEARCH_RECIPE: return UI::T::_("DeckRecipe_SearchCard_Title");
  }
  return UI::T::_(Korvet::Format("{0}", type));
}

// Follows GetTitleText case for case, so a new list type needs its key in both.
std::string CardListTypeExtension::GetTitleSubText(CardListType type) {
  switch (type) {
    case CardListType::LIST: return UI::T::_("CardList_TitleSub");
    case CardListType::SEARCH_RECIPE: return UI::T::_("DeckRecipe_SearchCard_TitleSub");
  }
  return UI::T::_(Korvet::Format("{0}", type));
}

// ---- cell ---------------------------------------------------------------------------------------------------

void DeckCardListScrollViewItem::Setup(const DeckCardListEntry& entry) {
  CardViewModel face;
  // A null entry leaves card and num at their defaults; ShowCard still runs, so the cell is set up
  // again in that case too.
  if (entry) {
    face.card = entry->card;
    face.num = entry->num;
  }
  face.ignoreCardBack = true;
  face.size = ConstDefines::CardDisplayType::Type_04;
  ShowCard(Place::DECK_CARDLIST, face, 1, true);
}

// ---- view ---------------------------------------------------------------------------------------------------

void DeckCardListView::Setup(const DeckCardListViewModel& model, bool isRefreshInputFieldView, bool isFilterEanble) {
  // Runs once from OnLoaded and again from each Rebuild. The widget references may be unset, so
  // each is tested before use.
  if (m_titleText) m_titleText->SetText(CardListTypeExtension::GetTitleText(model.cardListType));
  if (m_titleSubText) m_titleSubText->SetText(CardListTypeExtension::GetTitleSubText(model.cardListType));
  if (DeckEditCardListFilterViewItem* bar = m_DeckEditCardListFilterViewItem.get())
    bar->Setup(model.mainFilter, isRefreshInputFieldView, isFilterEanble);
  if (DeckCardListScrollView* list = m_CardListScrollView.get()) list->Setup(this, model.cardListItems);
  // Help belongs to the LIST type. OpenSubTutorial applies the same rule, so the two must change
  // together.
  if (m_SubTutorialObj) m_SubTutorialObj->SetActive(model.cardListType == CardListType::LIST);
}

// ---- presenter ----------------------------------------------------------------------------------------------

std::shared_ptr<DeckCardFilterViewModel> DeckCardListPresenter::CreateDeckCardFilterViewModel(CardListType type) {
  auto filter = std::make_shared<DeckCardFilterViewModel>();
  if (type == CardListType::SEARCH_RECIPE) {
    // The Sign list is set and its category hidden together. Reset(false) does not empty a hidden
    // category and IsEnable(false) does not count it, so the player cannot drop the limit to
    // normal cards, and it does not light the filter mark.
    filter->signTypeFilterList = {static_cast<int32_t>(SignedType::NORMAL)};
    filter->filterDispType[CardFilterType::Sign] = false;
  }
  return filter;
}

// Builds a new list from the master data, the player's counts and the searchText member, which
// must therefore be set before the call. Without master data the list is empty; without player
// data the counts are 0.
std::shared_ptr<DeckCardListViewModel> DeckCardListPresenter::CreateDeckCardListViewModel(
    MainFilterType mainFilter, const DeckCardFilterViewModel& filter, CardListType type) const {
  DeckCardFilterViewModel::Items entries;
  const auto master = MasterDataManager::MasterDataSet();
  const auto player = PlayerDataManager::GetPlayerDataSet();
  if (master)
    for (const auto& card : master->GetCardList())
      if (card)
        entries.push_back(std::make_shared<DeckEditCardViewItemData>(player ? player->HasCardNum(card->id) : 0,
                                                                     DeckCardViewModel::Build(card)));
  auto model = std::make_shared<DeckCardListViewModel>();
  model->cardListItems = filter.FilterCardList(entries, mainFilter, searchText);
  // FilterCardList keeps the input order and this sort is stable, so equal values stay in master
  // order: sorts 20, 10, 10 come out as the second, third and first card. The comparison reads
  // card and mcard unchecked, so null master rows have to be skipped above.
  std::stable_sort(model->cardListItems.begin(), model->cardListItems.end(),
                   [](const auto& a, const auto& b) { return a->card->mcard->sort < b->card->mcard->sort; });
  model->mainFilter = mainFilter;
  model->cardListType = type;
  return model;
}

// The type and place are stored before the load starts, because OnLoaded picks the filter and
// titles by cardListType.
void DeckCardListPresenter::Setup(CardListType type) {
  cardListType = type;
  cardDetailPlace = CardListTypeExtension::GetCardDetailPlace(type);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckCardListPresenter::OnLoaded(DeckCardListView& view) {
  // The filter is needed to build the list, and the list to fill the view. HasCard matches the
  // bar's template, where the owned toggle starts on.
  deckCardFilterViewModel = CreateDeckCardFilterViewModel(cardListType);
  deckCardListViewModel = CreateDeckCardListViewModel(MainFilterType::HasCard, *deckCardFilterViewModel, cardListType);
  // The filter mark starts off: a new filter has at most the hidden Sign list set, which Rebuild
  // would not count either.
  view.Setup(*deckCardListViewModel, true, false);
  // The listeners hold this reference and test it on each call, since an event may arrive after
  // the presenter is gone.
  NodeRef<DeckCardListPresenter> self(this);
  if (DeckCardListScrollView* list = view.m_CardListScrollView.get())
    list->onPressItem().AddListener([self](const DeckCardListEntry& entry) {
      DeckCardListPresenter* presenter = self.get();
      if (!presenter || !entry || !entry->card) return;
      // The chosen model is stored before the flag is raised, because OpenCardDetail reads it once
      // the flag is served.
      presenter->selectCardDetailViewModel = std::make_shared<CardDetailViewModel>(
          CardDetailViewModel::Build(entry->card->GetId(), ConstDefines::CardDisplayType::Type_03, false));
      presenter->flag.AddFlag(Flag::OnPressCardDetail);
    });
  if (DeckEditCardListFilterViewItem* bar = view.m_DeckEditCardListFilterViewItem.get()) {
    using E = DeckEditCardListFilterViewItem::DeckEditCardListMenuEvent;
    // Presses become flags instead of direct calls, so one that arrives while another state is
    // active waits for WaitSelect.
    bar->onPressDeckEditCardListMenu.AddListener([self](E e) {
      DeckCardListPresenter* presenter = self.get();
      if (!presenter) return;
      switch (e) {
        case E::HasCardDisplayFilter: presenter->flag.AddFlag(Flag::OnPressHasCardDisplayFilter); break;
        case E::AllCardDisplayFilter: presenter->flag.AddFlag(Flag::OnPressAllCardDisplayFilter); break;
        case E::FilterMenu: presenter->flag.AddFlag(Flag::OnPressFilterMenu); break;
        case E::ResetSarch: presenter->flag.AddFlag(Flag::OnPressResetSearch); break;
        default: break;
      }
    });
    bar->onPressSarchCard.AddListener([self](std::string text) {
      DeckCardListPresenter* presenter = self.get();
      // An edit that ends with the same text is dropped, so leaving the field unchanged does not
      // build the list again.
      if (!presenter || text == presenter->searchText) return;
      presenter->searchText = std::move(text);
      DeckEditCardListFilterViewItem* owner = presenter->view() ? presenter->view()->m_DeckEditCardListFilterViewItem.get()
                                                                : nullptr;
      // A new text goes through the display filter states, so the rebuild keeps the main filter of
      // the toggles. With the all-cards toggle on, the flag leads to Rebuild(AllCard), which reads
      // the new searchText. A missing bar counts as owned only.
      presenter->flag.AddFlag(!owner || owner->IsDispHaveCard() ? Flag::OnPressHasCardDisplayFilter
                                                                : Flag::OnPressAllCardDisplayFilter);
    });
  }
  view.onPressSubTutorial.AddListener(eng::WeakRelay(self, &DeckCardListPresenter::flag, Flag::OnPressSubTutorial));
  view.onPressClose.AddListener(WeakClose(self));
}

// The new model replaces the old one before the view gets it. Until OnLoaded has made a filter,
// the call does nothing. The input field is not set up again, so typed text stays.
void DeckCardListPresenter::Rebuild(MainFilterType mainFilter) {
  if (!deckCardFilterViewModel) return;
  deckCardListViewModel = CreateDeckCardListViewModel(mainFilter, *deckCardFilterViewModel, cardListType);
  if (DeckCardListView* v = view()) v->Setup(*deckCardListViewModel, false, deckCardFilterViewModel->IsEnable(false));
}

// Called from callbacks of other screens, outside OnUpdateSelect, so the select state is looked up
// here and may be missing.
void DeckCardListPresenter::ToWaitSelect() {
  if (SubState* s = selectState()) s->SetState(static_cast<int>(State::WaitSelect));
}

// Subscribers first get a detail model built after the change; then the list is rebuilt, which
// reads the owned counts again. cardDetailModels is left alone and keeps the cards listed when the
// detail was opened.
void DeckCardListPresenter::OnCardChanged(int32_t cardId) {
  VM* owner = vm();
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr)
    hub->Notify(std::make_shared<CardDetailViewModel>(
        CardDetailViewModel::Build(cardId, ConstDefines::CardDisplayType::Type_03, false)));
  Rebuild(deckCardListViewModel ? deckCardListViewModel->mainFilter : MainFilterType::HasCard);
}

// Help opens for the LIST type if its button was pressed or its tutorial is unread; missing player
// data counts as unread. With the tutorial read and no press, the screen goes straight on to
// WaitSelect.
void DeckCardListPresenter::OpenSubTutorial(SubState& state) {
  const auto player = PlayerDataManager::GetPlayerDataSet();
  const bool unread = !player || !player->IsReadSubTutorial(static_cast<int32_t>(SubTutorialType::CardList));
  if (cardListType != CardListType::LIST || (!flag.HasFlag(Flag::OnPressSubTutorial) && !unread)) {
    // The flag must be deleted along with the state change: WaitSelect tests it without clearing
    // it, so a leftover flag would lead back here again and again.
    flag.DelFlag(Flag::OnPressSubTutorial);
    state.SetState(static_cast<int>(State::WaitSelect));
    return;
  }
  auto* help = dynamic_cast<SubTutorialPresenter*>(CreateScreen(vm(), UIType::SubTutorial));
  if (!help) {
    flag.DelFlag(Flag::OnPressSubTutorial);
    state.SetState(static_cast<int>(State::WaitSelect));
    return;
  }
  NodeRef<DeckCardListPresenter> self(this);
  // The state stays SubTutorial while the help is open, and this callback ends it.
  help->onClose().AddListener([self](const UIAnswerPtr&) {
    DeckCardListPresenter* presenter = self.get();
    if (!presenter) return;
    presenter->flag.DelFlag(Flag::OnPressSubTutorial);
    presenter->ToWaitSelect();
  });
  help->Setup(SubTutorialType::CardList);
}

void DeckCardListPresenter::OpenCardDetail() {
  // The detail gets a model for each card of the current list, in list order, besides the tapped
  // one.
  cardDetailModels.clear();
  if (deckCardListViewModel)
    for (const auto& entry : deckCardListViewModel->cardListItems)
      cardDetailModels.push_back(std::make_shared<CardDetailViewModel>(
          CardDetailViewModel::Build(entry->card->GetId(), ConstDefines::CardDisplayType::Type_03, false)));
  // WaitSelect is handed to OpenFrom, so unlike the other open methods this one sets no state
  // itself, even when no detail comes back.
  CardDetailPresenter* detail = CardDetailPresenter::OpenFrom(*this, static_cast<int>(State::WaitSelect),
                                                              cardDetailPlace, selectCardDetailViewModel,
                                                              cardDetailModels);
  if (!detail) return;
  NodeRef<DeckCardListPresenter> self(this);
  // This callback and the next ignore counts below 1, so nothing is rebuilt when no card was made
  // or taken apart.
  detail->onGenerateCard.AddListener([self](int32_t cardId, int32_t count) {
    if (DeckCardListPresenter* presenter = self.get(); presenter && count >= 1) presenter->OnCardChanged(cardId);
  });
  detail->onDisassemblyCard.AddListener([self](int32_t cardId, int32_t count) {
    if (DeckCardListPresenter* presenter = self.get(); presenter && count > 0) presenter->OnCardChanged(cardId);
  });
  detail->onClose().AddListener([self](const UIAnswerPtr& answer) {
    DeckCardListPresenter* presenter = self.get();
    auto search = std::dynamic_pointer_cast<UIAnswer::CardDetail>(answer);
    // A null or different answer casts to null, and the browser stays open. An id above 0, such as
    // 12, is passed on in a CardList answer that closes this screen too.
    if (!presenter || !search || search->searchCardId <= 0) return;
    auto list = std::make_shared<UIAnswer::CardList>();
    list->searchCardId = search->searchCardId;
    presenter->Close(list, false);
  });
}

void DeckCardListPresenter::OpenFilterMenu(SubState& state) {
  auto* menu = deckCardFilterViewModel
                   ? dynamic_cast<DeckCardFilterPresenter*>(CreateScreen(vm(), UIType::Deck_CardFilter))
                   : nullptr;
  if (!menu) {
    state.SetState(static_cast<int>(State::WaitSelect));
    return;
  }
  // Taken before the menu gets the filter. The menu shares the same object, so if it edits that
  // object in place, only a value computed earlier can show the change.
  const uint32_t crc = deckCardFilterViewModel->CalcCRC();
  NodeRef<DeckCardListPresenter> self(this);
  menu->onPressDeckCardFilter.AddListener([self, crc](std::shared_ptr<DeckCardFilterViewModel> decided) {
    DeckCardListPresenter* presenter = self.get();
    if (!presenter) return;
    if (decided) {
      presenter->deckCardFilterViewModel = decided;
      // An unchanged selection skips the rebuild, but the state still returns to WaitSelect below;
      // otherwise later presses would not be served.
      if (decided->CalcCRC() != crc)
        presenter->Rebuild(presenter->deckCardListViewModel ? presenter->deckCardListViewModel->mainFilter
                                                            : MainFilterType::HasCard);
    }
    presenter->ToWaitSelect();
  });
  menu->onPressCancel.AddListener(eng::WeakListener(self, &DeckCardListPresenter::ToWaitSelect));
  menu->Setup(deckCardFilterViewModel);
}

// The states that open a screen act only on entry, or each update would open another one. The
// display filter and reset states need no such test, because they finish and leave in the same
// pass.
void DeckCardListPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::SubTutorial:
      if (state.IsOnEnter()) OpenSubTutorial(state);
      break;
    case State::WaitSelect:
      // One flag is served per pass, in this order, and the others stay set. If a card tap and a
      // filter press are both waiting, the detail opens first.
      if (flag.OneTimeFlag(Flag::OnPressCardDetail)) {
        state.SetState(static_cast<int>(State::CardDetail), true);
      } else if (flag.OneTimeFlag(Flag::OnPressHasCardDisplayFilter)) {
        state.SetState(static_cast<int>(State::HasCardDisplayFilter), true);
      } else if (flag.OneTimeFlag(Flag::OnPressAllCardDisplayFilter)) {
        state.SetState(static_cast<int>(State::AllCardDisplayFilter), true);
      } else if (flag.OneTimeFlag(Flag::OnPressFilterMenu)) {
        state.SetState(static_cast<int>(State::FilterMenu), true);
      } else if (flag.OneTimeFlag(Flag::OnPressResetSearch)) {
        state.SetState(static_cast<int>(State::ResetSearch), true);
      } else if (flag.HasFlag(Flag::OnPressSubTutorial)) {
        // HasFlag leaves this flag set, because OpenSubTutorial needs it to open a help that has
        // already been read.
        state.SetState(static_cast<int>(State::SubTutorial), true);
      }
      break;
    case State::CardDetail:
      if (state.IsOnEnter()) OpenCardDetail();
      break;
    case State::HasCardDisplayFilter:
    case State::AllCardDisplayFilter:
      // Both display states share this code, so the state itself selects the main filter.
      Rebuild(state.IsState(static_cast<int>(State::HasCardDisplayFilter)) ? MainFilterType::HasCard
                                                                             : MainFilterType::AllCard);
      state.SetState(static_cast<int>(State::WaitSelect));
      break;
    case State::FilterMenu:
      if (state.IsOnEnter()) OpenFilterMenu(state);
      break;
    case State::ResetSearch:
      Rebuild(deckCardListViewModel ? deckCardListViewModel->mainFilter : MainFilterType::HasCard);
      state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

// ---- one card -----------------------------------------------------------------------------------------------

void CardPresenter::Setup(Place _place, const CardViewModel& _model) {
  place = _place;
  model = _model;
  // Without a card the id is 0, and the view path is still built from it.
  const int32_t cardId = model.card ? model.card->GetId() : 0;
  LoadViewAsync(PathUtility::GetUIPrefabCardPath(cardId, model.size));
  Open(false);
}

void CardPresenter::OnLoaded(CardView& view) {
  view.Setup(place, model);
  NodeRef<CardPresenter> self(this);
  view.onPressCard().AddListener(eng::WeakRelay(self, &CardPresenter::onPressCard));
  // Invoked last, so listeners find the view filled and its press event connected.
  onLoaded.Invoke();
}

// ---- template -----------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

void BuildDeckCardList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, DeckCardListPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  // Added before the buttons, which bind to its methods. The references assigned below are the
  // ones DeckCardListView::Setup reads.
  auto& view = root.Add<DeckCardListView>();
  // The title row above the header item strip (dust, gold, crystals), the filter bar and the list under it.
  layouts::Ground(root, "Ground", layouts::kWindowColor, true);
  view.m_titleText = &layouts::ReadableText(root, "TitleText", eng::Anchor::TopLeft, {220, -40}, {400, 44}, 28,
                                          eng::ui::TextAnchor::MiddleLeft);
  view.m_titleSubText = &layouts::ReadableText(root, "TitleSubText", eng::Anchor::TopLeft, {220, -85}, {400, 28}, 18,
                                             eng::ui::TextAnchor::MiddleLeft);
  view.m_DeckEditCardListFilterViewItem = &layouts::DeckEditCardListFilterBar(
      Area(root, "DeckEditCardListFilterViewItem", eng::Anchor::StretchTop, {0, -250}, {-20, 70}));
  // Four faces (display type 04, 205 x 287) to a row, scaled to 160 x 224.
  eng::PrefabNode listNode = Area(root, "CardListScrollView", eng::Anchor::StretchAll, {0, -75}, {-20, -450});
  // The last argument scales the face to the cell: 160 / 205 is about 0.78, and 287 times that is
  // 224. Cell size and factor must change together.
  view.m_CardListScrollView = &CardGridList<DeckCardListScrollView, DeckCardListScrollViewItem, DeckCardListEntry>(
      listNode, {160, 224}, {10, 10}, 4, 160.0f / 205.0f);
  listNode.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  // The scene object is kept so that the view can hide the whole button for other list types.
  view.m_SubTutorialObj = &layouts::StyleLabelledButton(Button(root, "SubTutorialButton", eng::Anchor::TopRight, {-55, -60},
                                                               {90, 64}, view, &DeckCardListView::OnPressSubTutorial),
                                                        "Common_Help")
                               .sceneObject();
  layouts::StyleLabelledButton(
      Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 50}, {240, 72}, view, &DeckCardListView::OnPressClose),
      "Common_Close");
}

}  // namespace

// Uses the same path that DeckCardListPresenter::Setup loads, both made from kViewAsset. A path
// already present is left as it is, so a repeated call adds nothing.
void RegisterDeckCardListLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckCardListPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildDeckCardList);
}

}  // namespace Vantor
