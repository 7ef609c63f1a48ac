/*
 * Drives the deck list screen: a paged grid of deck tiles, with modes for reordering decks and for
 * deleting several at once. The presenter keeps the decks sorted, groups card rows by deck id, and
 * builds tiles only for the current page. Presses on tiles and buttons mostly raise flags;
 * OnUpdateSelect reads them, opens the matching child screen or mode, and polls it until it
 * answers. View and presenter share one model object, so a page or mode written by the presenter
 * is what the view uses at its next step. The decks must be set before their cards are grouped,
 * and old tiles closed before new ones are made. The end of the file builds and registers the
 * screen's layout.
 */
#include "features/deck/decks/DeckListPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "data/master/ServerConst.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/decks/DeckConnectionStates.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckDetailPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "ui/layouts/ReadableLayouts.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/core/World.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// Value is deduced from the fallback argument, so passing std::string() makes the result a
// std::string whatever string type the table holds. A place without an entry gets the fallback
// instead of an error.
template <class Table, class Value>
Value DeckListTableValue(const Table& table, ConstDefines::DeckSelectPlace place, Value otherwise) {
  const auto it = table.find(place);
  return it == table.end() ? otherwise : it->second;
}

}  // namespace

// Sets how the list behaves for the place it was opened from. DECK_COPY is the one place with both
// switches off, so it offers neither reordering, deleting nor a new-deck tile. A place without its
// own case takes the default row.
DeckListPlace DeckListPlace::Of(ConstDefines::DeckSelectPlace place) {
  using P = ConstDefines::DeckSelectPlace;
  using D = ConstDefines::DeckDetailPlace;
  switch (place) {
    case P::RANK:
    case P::FREE: return {D::DECK_SELECT, true, true};
    case P::DECK_EDIT: return {D::DECK_LIST, false, true};
    case P::DECK_COPY: return {D::DECK_COPY, false, false};
    case P::DECK_SHARE: return {D::DECK_SHARE, false, true};
    default: return {D::DECK_SELECT, false, true};
  }
}

// ---- view ---------------------------------------------------------------------------------------------------

DeckListView::DeckListView(const DeckListView&) = default;

// Can run again at any time with the same model: ShowMode calls it after a mode change and
// OnUpdateDecks after a change in the page count. Visibility is therefore set both ways, on and
// off, and nothing relies on the state left by an earlier call. A null model is stored too, which
// makes RequestPage do nothing.
void DeckListView::Setup(const std::shared_ptr<DeckListViewModel>& _model) {
  model = _model;
  if (!model) return;
  const ConstDefines::DeckSelectPlace place = model->place;
  if (m_Title) m_Title->SetText(UI::T::_(DeckListTableValue(ConstDefines::deckSelectTitleText(), place, std::string())));
  if (m_MainText)
    m_MainText->SetText(UI::T::_(DeckListTableValue(ConstDefines::deckSelectMainText(), place, std::string())));
  if (m_PlaceIcon.image())
    m_PlaceIcon.LoadAsync(*this, PathUtility::uiCommonAtlas,
                          DeckListTableValue(ConstDefines::deckSelectIcon(), place, std::string()), false);
  if (m_deckChangePlacementButton) m_deckChangePlacementButton->Setup(UI::T::_("DeckSelect_ButtonChangePlacement"));
  if (m_deckDecisionPlacementButton)
    m_deckDecisionPlacementButton->Setup(UI::T::_("DeckSelect_ButtonChangePlacementDecision"));
  if (m_deckCancelPlacementButton) m_deckCancelPlacementButton->Setup(UI::T::_("Common_Cancel"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Back"));

  const bool paged = model->pageMax > 1;
  if (m_PrevObj) m_PrevObj->SetActive(paged);
  if (m_NextObj) m_NextObj->SetActive(paged);
  MakeToggles();

  const bool editing = DeckListPlace::Of(place).offersEditing;
  const Mode mode = model->mode;
  const auto show = [](const eng::Ref<CommonButtonViewItem>& button, bool on) {
    if (button) button->sceneObject().SetActive(on);
  };
  // Normal shows change and delete, and only where editing is offered. ChangePlacement shows
  // decide, cancel and delete. DeleteMultipleDeck shows its own decide and cancel pair. Buttons
  // that share a position in the layout must never be shown together, so check BuildDeckList when
  // changing a condition here.
  show(m_deckChangePlacementButton, mode == Mode::Normal && editing);
  show(m_deckMultipleDeleteButton, (mode == Mode::Normal && editing) || mode == Mode::ChangePlacement);
  show(m_deckDecisionPlacementButton, mode == Mode::ChangePlacement);
  show(m_deckCancelPlacementButton, mode == Mode::ChangePlacement);
  show(m_deckDecisionMultipleDeleteButton, mode == Mode::DeleteMultipleDeck);
  show(m_deckCancelMultipleDeleteButton, mode == Mode::DeleteMultipleDeck);
  if (mode == Mode::DeleteMultipleDeck && m_deckDecisionMultipleDeleteButton)
    if (eng::SceneObject* overlay = m_deckDecisionMultipleDeleteButton->DisableObject()) overlay->SetActive(true);
  if (m_DeckPlacemenbBg) m_DeckPlacemenbBg->SetActive(mode != Mode::Normal);
  if (m_SubTutorialObj) m_SubTutorialObj->SetActive(mode == Mode::Normal && model->subTutorialType != SubTutorialType::None);
}

// Rebuilds the page dots from scratch, one for each page, so a repeated Setup leaves no dots from
// the previous page count. With a single page the old dots are removed and none are made.
void DeckListView::MakeToggles() {
  for (auto& old : *m_Toggles)
    if (old) eng::Destroy(old->sceneObject());
  m_Toggles->clear();
  if (!m_ToggleGroup || !m_ToggleTemplate || model->pageMax <= 1) return;
  for (int32_t page = 1; page <= model->pageMax; ++page) {
    eng::SceneObject& made = eng::Instantiate(m_ToggleTemplate->sceneObject(), &m_ToggleGroup->transform());
    // The template is kept inactive in the layout, so its copy has to be switched on.
    made.SetActive(true);
    eng::ui::Toggle* toggle = made.GetComponent<eng::ui::Toggle>();
    if (!toggle) continue;
    toggle->SetGroup(m_ToggleGroup.get());
    m_Toggles->emplace_back(toggle);
  }
  TurnOnToggle(model->currentPage);
}

// Pages count from 1 and the dots from 0: page 3 lights the dot at index 2 and turns the others
// off.
void DeckListView::TurnOnToggle(int32_t page) {
  for (size_t i = 0; i < m_Toggles->size(); ++i)
    if (eng::ui::Toggle* toggle = (*m_Toggles)[i].get()) toggle->SetIsOn(static_cast<int32_t>(i) + 1 == page);
}

void DeckListView::RequestPage(int32_t step) {
  if (!model || model->pageMax < 1) return;
  // The upper bound is passed as pageMax + 1, one past the last page, while the lower bound is the
  // first page itself.
  const int32_t page = Korvet::nsNumExtension::CalLimitLoop(model->currentPage + step, 1, model->pageMax + 1);
  // The listener, OnSelectPage, writes the page into the shared model, so the next press steps
  // from the new page. This function does not store it itself.
  m_OnSelectPageIndex.Invoke(page);
  TurnOnToggle(page);
}

// ---- presenter: set-up and tiles ----------------------------------------------------------------------------

int32_t DeckListPresenter::PageMax(size_t deckCount) {
  // The extra 1 is room for the new-deck tile, capped at the deck limit because a full list has no
  // such tile. With ten tiles a page and a limit of 30, 9 decks fill one page, 10 decks need a
  // second for the new-deck tile, and 30 decks give three pages, not four.
  const double tiles = std::min<double>(static_cast<double>(deckCount) + 1, ServerConst::MAX_DECK());
  // A deck limit of 0 from the server still leaves one page to show.
  return std::max(1, static_cast<int32_t>(std::ceil(tiles / DeckListView::itemMax)));
}

// Null entries are dropped here, which is why much of the later code reads deck->id without a
// check. The stable sort keeps decks with the same sort value in the order they were given.
void DeckListPresenter::SetDecks(const Decks& given) {
  decks.clear();
  for (const auto& deck : given)
    if (deck) decks.push_back(deck);
  std::stable_sort(decks.begin(), decks.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
}

// Must run after SetDecks, as it walks the current decks. A deck without cards still gets an empty
// entry, and rows of a deck that is not in the list are left out.
void DeckListPresenter::GroupCards(const Cards& rows) {
  cardDict.clear();
  for (const auto& deck : decks) {
    Cards& own = cardDict[deck->id];
    for (const auto& card : rows)
      if (card && card->t_deck_id == deck->id) own.push_back(card);
  }
}

void DeckListPresenter::Setup(Place _place, const Decks& _decks, const Cards& deckCards,
                              std::optional<std::vector<int32_t>> _bannedCardIds) {
  // The place, decks, banned ids and cards are stored before the view is asked for, because
  // OnLoaded builds the model and the first tiles from them.
  place = _place;
  SetDecks(_decks);
  bannedCardIds = std::move(_bannedCardIds);
  GroupCards(deckCards);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  // The callbacks hold this reference instead of a bare pointer and test it on each call, so an
  // update that arrives after the presenter is gone is ignored.
  NodeRef<DeckListPresenter> self(this);
  if (VM* owner = vm(); owner && owner->subscription)
    Using("Decks", owner->subscription->OnUpdateDecksAsObservable().Subscribe([self](const SubscriptionManager::Decks& all) {
      DeckListPresenter* p = self.get();
      if (!p) return;
      Decks updated;
      for (const auto& entry : all)
        if (entry && entry->deck) updated.push_back(entry->deck);
      p->OnUpdateDecks(updated);
    }));
  Open(false);
}

void DeckListPresenter::OnUpdateDecks(const Decks& updated) {
  SetDecks(updated);
  // A deck that has left the list also loses its delete mark; otherwise its id would still go into
  // the delete request and would count as a selection.
  std::erase_if(selectDeleteDeckIds, [this](int64_t id) {
    return std::none_of(decks.begin(), decks.end(), [id](const auto& d) { return d && d->id == id; });
  });
  const auto player = PlayerDataManager::GetPlayerDataSet();
  // The update carries only decks, so the card rows are read again from the player data. Without a
  // data set or a card list, each deck ends up with no cards.
  GroupCards(player && player->t_deck_card_list ? *player->t_deck_card_list : Cards{});
  CloseChildAll();
  // Before the view has loaded there is no model. The new decks and cards are already stored by
  // now, and OnLoaded will build its tiles from them.
  if (!model) return;
  // The page count follows the decks, so that an added deck stays reachable and no page is left empty.
  const int32_t pageMax = PageMax(decks.size());
  if (pageMax != model->pageMax) {
    model->pageMax = pageMax;
    // Keeps the page within the new count. With a limit above 20, going from 20 decks to 19 cuts
    // three pages to two, so a player on page 3 lands on page 2.
    model->currentPage = std::clamp(model->currentPage, 1, pageMax);
    if (DeckListView* v = view()) v->Setup(model);
  }
  // The tiles are rebuilt even if the page count is unchanged, since CloseChildAll has already
  // removed them and a deck's order or cards may differ.
  CreateDeckItems(model->mode, model->currentPage, view() ? view()->m_DeckAnchor.get() : nullptr);
}

void DeckListPresenter::OnLoaded(DeckListView& v) {
  // The model is created only here, so a non-null model also tells the other methods that the view
  // has been loaded once.
  model = std::make_shared<DeckListViewModel>();
  model->place = place;
  model->currentPage = 1;
  model->mode = Mode::Normal;
  model->subTutorialType = DeckListTableValue(ConstDefines::deckSelectSubTutorial(), place, SubTutorialType::None);
  model->pageMax = PageMax(decks.size());
  v.Setup(model);
  NodeRef<DeckListPresenter> self(this);
  v.m_OnSelectPageIndex.AddListener([self](int32_t page) {
    if (DeckListPresenter* p = self.get()) p->OnSelectPage(page);
  });
  v.m_OnPressDeckListMenu.AddListener(eng::WeakForward(self, &DeckListPresenter::OnMenu));
  v.m_OnPressClose.AddListener([self] {
    if (DeckListPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
  v.m_OnPressSubTutorial.AddListener(eng::WeakRelay(self, &DeckListPresenter::flag, Flag::OnPressSubTutorial));
  CreateDeckItems(Mode::Normal, 1, v.m_DeckAnchor.get());
}

// A missing list of banned ids and an empty one give the same answer: no deck is flagged.
bool DeckListPresenter::HasBanCard(const Cards& rows) const {
  if (!bannedCardIds) return false;
  return std::any_of(rows.begin(), rows.end(), [this](const auto& row) {
    return row && std::find(bannedCardIds->begin(), bannedCardIds->end(), row->m_card_id) != bannedCardIds->end();
  });
}

// Builds the tiles of one page under the anchor. It forgets the previous tiles but does not close
// them, so callers that already have tiles on screen run CloseChildAll first.
void DeckListPresenter::CreateDeckItems(Mode mode, int32_t pageIndex, eng::Transform* anchor) {
  deckItemPresenters.clear();
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller) return;
  const DeckListView* v = view();
  const std::vector<eng::Ref<eng::Transform>> slots = v ? v->m_DeckBgAreas : std::vector<eng::Ref<eng::Transform>>{};
  const size_t count = decks.size();
  // Page 2 with ten tiles a page starts at deck index 10. The lower bound of 0 covers page numbers
  // below 1, whose negative start would become a huge value as size_t.
  const auto first = static_cast<size_t>(std::max(0, (pageIndex - 1) * DeckListView::itemMax));
  NodeRef<DeckListPresenter> self(this);
  const auto makeTile = [&]() -> DeckItemPresenter* {
    auto* tile = dynamic_cast<DeckItemPresenter*>(controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Deck_Item, anchor));
    if (!tile) Debug::LogError("DeckListPresenter: a deck tile could not be created");
    return tile;
  };
  for (size_t i = first; i < first + DeckListView::itemMax; ++i) {
    // Indexes below the deck count are decks, and the index equal to it is the place of the
    // new-deck tile. With 3 decks, index 3 is that tile and the loop ends there; a page that
    // starts beyond the count stays empty.
    if (i > count) break;
    if (i == count) {
      const bool offered = mode == Mode::Normal && DeckListPlace::Of(place).offersEditing &&
                           static_cast<int32_t>(count) < ServerConst::MAX_DECK();
      if (!offered) break;
      DeckItemPresenter* tile = makeTile();
      if (!tile) break;
      auto blank = std::make_shared<PlayerData::TDeck>();
      // The placeholder deck sorts behind the existing ones: with 4 decks it gets 5. The tile is
      // not added to deckItemPresenters, which holds only tiles of real decks, but CloseChildAll
      // still finds it among the child presenters.
      blank->sort = static_cast<int32_t>(count) + 1;
      tile->Setup(blank, std::nullopt, true, false, {}, false);
      tile->onPressDeckItem.AddListener(eng::WeakForward(self, &DeckListPresenter::OnPressDeckItem));
      break;
    }
    DeckItemPresenter* tile = makeTile();
    if (!tile) break;
    deckItemPresenters.emplace_back(tile);
    const auto& deck = decks[i];
    const Cards& rows = cardDict[deck->id];
    // Marks are kept by deck id and not on the tile, so turning the page and coming back shows the
    // same selection.
    const bool marked = std::find(selectDeleteDeckIds.begin(), selectDeleteDeckIds.end(), deck->id) != selectDeleteDeckIds.end();
    tile->SetSelectState(mode == Mode::DeleteMultipleDeck && marked ? DeckItemViewModel::State::SelectOn
                                                                    : DeckItemViewModel::State::SelectOff);
    tile->Setup(deck, rows, false, mode == Mode::ChangePlacement, slots, HasBanCard(rows));
    // The tile's listeners refer to the tile itself, so they use a checked reference here too and
    // do nothing once the tile is gone.
    NodeRef<DeckItemPresenter> held(tile);
    // The reorder and multi-delete modes take the tiles' drags and presses over.
    if (mode == Mode::Normal) {
      tile->onPressDeckItem.AddListener(eng::WeakForward(self, &DeckListPresenter::OnPressDeckItem));
    } else if (mode == Mode::DeleteMultipleDeck) {
      tile->onPressDeckItem.AddListener([self, held](DeckItemViewModelPtr) {
        if (DeckListPresenter* p = self.get(); p && held) p->OnPressDeleteTile(*held.get());
      });
    } else {
      tile->onBeginDrag.AddListener([self, held] {
        if (DeckListPresenter* p = self.get(); p && held) p->OnBeginDragTile(*held.get());
      });
      tile->onDrag.AddListener([self, held](const DeckItemPresenter::Hits& hits) {
        if (DeckListPresenter* p = self.get(); p && held) p->OnDragTile(*held.get(), hits);
      });
      tile->onEndDrag.AddListener(eng::WeakListener(self, &DeckListPresenter::OnEndDragTile));
    }
  }
}

// Closes the deck tiles, the new-deck tile included, and leaves other child presenters open. The
// tiles are collected first so that none is closed while the child list is being walked.
void DeckListPresenter::CloseChildAll() {
  std::vector<DeckItemPresenter*> tiles;
  ExecChildFunction([&tiles](IUIPresenter& child) {
    if (auto* tile = dynamic_cast<DeckItemPresenter*>(&child)) tiles.push_back(tile);
  });
  for (DeckItemPresenter* tile : tiles) {
    // Taken out of the grid before closing, so an old tile does not occupy a cell beside the tiles
    // made right afterwards.
    if (DeckItemView* v = tile->view()) v->transform().SetParent(nullptr, false);
    tile->Close(nullptr, true);
  }
  deckItemPresenters.clear();
}

// Records the choice and raises a flag; the screen itself opens later, when UpdateWaitSelect sees
// the flag.
void DeckListPresenter::OnPressDeckItem(const DeckItemViewModelPtr& pressed) {
  if (!pressed) return;
  selectDeckItemViewModel = pressed;
  if (pressed->isNew) {
    flag.AddFlag(Flag::OnPressNewDeck);
    return;
  }
  // The rows are copied, so a deck update that refills cardDict does not change the selection
  // already made.
  selectDeckCards = pressed->deck ? cardDict[pressed->deck->id] : Cards{};
  flag.AddFlag(Flag::OnPressExistDeck);
}

void DeckListPresenter::OnSelectPage(int32_t page) {
  if (!model) return;
  // The old tiles go first, then the page is stored, then its tiles are built. The mode is carried
  // over, so turning the page while reordering or deleting stays in that mode.
  CloseChildAll();
  model->currentPage = page;
  CreateDeckItems(model->mode, page, view() ? view()->m_DeckAnchor.get() : nullptr);
}

void DeckListPresenter::OnMenu(DeckListView::DeckListMenuEvent e) {
  using E = DeckListView::DeckListMenuEvent;
  switch (e) {
    case E::ChangePlacement: flag.AddFlag(Flag::OnPressChangePlacement); break;
    case E::DecisionPlacement: flag.AddFlag(Flag::OnPressDecisionPlacement); break;
    case E::CancelPlacement: flag.AddFlag(Flag::OnPressCancelPlacement); break;
    case E::DeleteDeck: flag.AddFlag(Flag::OnPressDeleteDeck); break;
    case E::DecisionDeleteDeck:
      // With nothing marked no flag is raised: a toast tells the player, and the delete flow stays
      // in its Main step.
      if (!selectDeleteDeckIds.empty()) {
        flag.AddFlag(Flag::OnPressDecisionDeleteDeck);
      } else {
        StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("DeckSelect_Delete_Title"),
                                       UI::T::_("DeckSelect_Delete_NotSelect"))
                          ->SubState(*this));
      }
      break;
    case E::CancelDeleteDeck: flag.AddFlag(Flag::OnPressCancelDeleteDeck); break;
  }
}

// Picks a deck by id without a tile press and closes the list with the same kind of answer that a
// choice on the detail screen gives. An id that is not in the list is ignored.
void DeckListPresenter::SelectDeck(int64_t deckId) {
  auto it = std::find_if(decks.begin(), decks.end(), [deckId](const auto& d) { return d->id == deckId; });
  if (it == decks.end()) return;
  auto answer = std::make_shared<UIAnswer::SelectDeck>();
  answer->viewModel = DeckDetailViewModel::Build(*it, cardDict[deckId]);
  answer->viewModel->bannedCardIds = bannedCardIds;
  Close(answer, false);
}

// ---- presenter: states --------------------------------------------------------------------------------------

void DeckListPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::SubTutorial: UpdateSubTutorial(state); break;
    case State::WaitSelect: UpdateWaitSelect(state); break;
    case State::CreateDeck: UpdateCreateDeck(state); break;
    case State::EditDeck: UpdateEditDeck(state); break;
    case State::ConfirmDeck: UpdateConfirmDeck(state); break;
    case State::DeleteDeck:
      // The two modes run their own steps in the child state. They return true when finished, and
      // only then does the list go back to waiting for a press.
      if (UpdateDeleteDeck(state.GetChild())) ToWaitSelect(state);
      break;
    case State::ChangePlacement:
      if (UpdateChangePlacement(state.GetChild())) ToWaitSelect(state);
      break;
  }
}

void DeckListPresenter::UpdateSubTutorial(SubState& state) {
  if (state.IsOnEnter()) {
    const SubTutorialType page = DeckListTableValue(ConstDefines::deckSelectSubTutorial(), place, SubTutorialType::None);
    const auto player = PlayerDataManager::GetPlayerDataSet();
    const bool read = player && player->IsReadSubTutorial(static_cast<int32_t>(page));
    // The help opens if the place has a page and the player either pressed the button or has not
    // read it yet. Without player data it counts as unread. The flag is cleared on this path too,
    // or UpdateWaitSelect would send the list straight back here.
    if (page == SubTutorialType::None || (!flag.HasFlag(Flag::OnPressSubTutorial) && read)) {
      flag.DelFlag(Flag::OnPressSubTutorial);
      ToWaitSelect(state);
      return;
    }
    auto* help = dynamic_cast<SubTutorialPresenter*>(CreateScreen(vm(), UIType::SubTutorial));
    m_Child.Await(help);
    if (help) help->Setup(page);
  }
  if (m_Child.Take()) {
    flag.DelFlag(Flag::OnPressSubTutorial);
    ToWaitSelect(state);
  }
}

void DeckListPresenter::UpdateWaitSelect(SubState& state) {
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnPressNewDeck, State::CreateDeck},
      {Flag::OnPressExistDeck, State::ConfirmDeck},
      {Flag::OnPressChangePlacement, State::ChangePlacement},
      {Flag::OnPressDeleteDeck, State::DeleteDeck},
  };
  // One press is handled per update, in the order of the table. If a new-deck press and an
  // existing-deck press are both raised, the new deck comes first and the other flag stays up
  // until the list waits again.
  for (const auto& [raised, next] : kOrder)
    if (flag.OneTimeFlag(raised)) {
      state.SetState(static_cast<int>(next), true);
      return;
    }
  // Only tested, not taken: UpdateSubTutorial needs to see this flag to show a page that has
  // already been read, and clears it afterwards.
  if (flag.HasFlag(Flag::OnPressSubTutorial)) state.SetState(static_cast<int>(State::SubTutorial), true);
}

// The screen is made once on entry, then each update asks whether it has answered.
void DeckListPresenter::UpdateCreateDeck(SubState& state) {
  if (state.IsOnEnter()) {
    auto* menu = dynamic_cast<DeckCreateNewPresenter*>(CreateScreen(vm(), UIType::Deck_CreateNew));
    m_Child.Await(menu);
    if (menu) menu->Setup();
  }
  // An empty result means that the menu is still open. A result that holds no EditDeck answer
  // means that it closed without a deck to edit, and the list waits again.
  const auto answer = m_Child.Take();
  if (!answer) return;
  auto edit = std::dynamic_pointer_cast<UIAnswer::EditDeck>(*answer);
  if (!edit || !edit->viewModel) {
    ToWaitSelect(state);
    return;
  }
  editDeck = std::move(edit);
  editDeck->viewModel->bannedCardIds = bannedCardIds;
  state.SetState(static_cast<int>(State::EditDeck), true);
}

// Relies on editDeck, which UpdateCreateDeck or UpdateConfirmDeck fills just before switching to
// this state. Whatever the editor answers, the list goes back to waiting; changed decks arrive
// through OnUpdateDecks.
void DeckListPresenter::UpdateEditDeck(SubState& state) {
  if (state.IsOnEnter()) {
    auto* editor = dynamic_cast<DeckEditPresenter*>(CreateScreen(vm(), UIType::Deck_Edit));
    m_Child.Await(editor);
    if (editor && editDeck) editor->Setup(editDeck->editMode, editDeck->viewModel);
  }
  if (m_Child.Take()) ToWaitSelect(state);
}

void DeckListPresenter::UpdateConfirmDeck(SubState& state) {
  if (state.IsOnEnter()) {
    // Built anew at each entry, so the detail screen gets the decks in their current order with
    // their current cards. The pressed deck gets a view model of its own, made from the rows
    // copied at the press.
    deckDetailViewModels.clear();
    for (const auto& deck : decks) deckDetailViewModels.push_back(DeckDetailViewModel::Build(deck, cardDict[deck->id]));
    selectDeckDetailViewModel =
        DeckDetailViewModel::Build(selectDeckItemViewModel ? selectDeckItemViewModel->deck : nullptr, selectDeckCards);
    selectDeckDetailViewModel->bannedCardIds = bannedCardIds;
    auto* detail = dynamic_cast<DeckDetailPresenter*>(CreateScreen(vm(), UIType::Deck_Detail));
    m_Child.Await(detail);
    const DeckListPlace shown = DeckListPlace::Of(place);
    if (detail) detail->Setup(shown.detailPlace, selectDeckDetailViewModel, deckDetailViewModels, shown.isFinal);
  }
  const auto answer = m_Child.Take();
  if (!answer) return;
  // A chosen deck ends the list: the choice is passed on as the list's own answer to whoever
  // opened it.
  if (auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectDeck>(*answer)) {
    auto reply = std::make_shared<UIAnswer::SelectDeck>();
    reply->viewModel = chosen->viewModel;
    Close(reply, false);
    return;
  }
  if (auto edit = std::dynamic_pointer_cast<UIAnswer::EditDeck>(*answer); edit && edit->viewModel) {
    // When copying, the deck to edit is handed to the opener as the answer and this list closes;
    // in the other places the editor is opened from here.
    if (place == Place::DECK_COPY) {
      auto reply = std::make_shared<UIAnswer::EditDeck>();
      reply->editMode = edit->editMode;
      reply->viewModel = edit->viewModel;
      Close(reply, false);
      state.Term();
      return;
    }
    editDeck = std::move(edit);
    editDeck->viewModel->bannedCardIds = bannedCardIds;
    state.SetState(static_cast<int>(State::EditDeck), true);
    return;
  }
  ToWaitSelect(state);
}

// ---- presenter: reorder and multi-delete modes --------------------------------------------------------------

void DeckListPresenter::ShowMode(Mode mode) {
  if (!model) return;
  model->mode = mode;
  if (DeckListView* v = view()) v->Setup(model);
  CloseChildAll();
  CreateDeckItems(mode, model->currentPage, view() ? view()->m_DeckAnchor.get() : nullptr);
}

// Covers the decision button while nothing is marked and uncovers it once a deck is.
void DeckListPresenter::RefreshDeleteDecision() {
  DeckListView* v = view();
  CommonButtonViewItem* decide = v ? v->m_deckDecisionMultipleDeleteButton.get() : nullptr;
  if (eng::SceneObject* overlay = decide ? decide->DisableObject() : nullptr) overlay->SetActive(selectDeleteDeckIds.empty());
}

// A press marks the deck and a second press unmarks it. The tile is changed in place, without
// rebuilding the page.
void DeckListPresenter::OnPressDeleteTile(DeckItemPresenter& tile) {
  if (!model || model->mode != Mode::DeleteMultipleDeck || !tile.deck()) return;
  const int64_t id = tile.deck()->id;
  const auto it = std::find(selectDeleteDeckIds.begin(), selectDeleteDeckIds.end(), id);
  if (it == selectDeleteDeckIds.end()) {
    selectDeleteDeckIds.push_back(id);
    tile.SetSelectState(DeckItemViewModel::State::SelectOn);
  } else {
    selectDeleteDeckIds.erase(it);
    tile.SetSelectState(DeckItemViewModel::State::SelectOff);
  }
  RefreshDeleteDecision();
}

bool DeckListPresenter::UpdateDeleteDeck(SubState& child) {
  using S = DeleteDeckState;
  switch (static_cast<S>(child.GetState())) {
    case S::Init:
      // Cleared before ShowMode, because the new tiles read their marks from this list and the
      // view set-up covers the decision button as if nothing were marked.
      selectDeleteDeckIds.clear();
      ShowMode(Mode::DeleteMultipleDeck);
      child.SetState(static_cast<int>(S::Main));
      return false;
    case S::Main:
      if (flag.OneTimeFlag(Flag::OnPressDecisionDeleteDeck))
        child.SetState(static_cast<int>(S::DecisionDeleteDeck), true);
      else if (flag.OneTimeFlag(Flag::OnPressCancelDeleteDeck))
        child.SetState(static_cast<int>(S::CancelDeleteDeck), true);
      return false;
    case S::DecisionDeleteDeck: {
      // The request is created once on entry, with the marked ids, and then polled on each update
      // until it succeeds, fails or is cancelled.
      if (child.IsOnEnter()) deckConnection = MakeNode<DeckDeleteState>(*this, selectDeleteDeckIds);
      ConnectionStateBase* call = deckConnection.get();
      if (call && !call->IsSucceed() && !call->IsFailed() && !call->IsCanceled()) return false;
      const bool deleted = call && call->IsSucceed();
      if (call) call->Kill();
      deckConnection.Reset();
      // After a failure or a cancel the player is back in Main with the same tiles and marks, and
      // can try again or leave.
      if (!deleted) {
        child.SetState(static_cast<int>(S::Main));
        return false;
      }
      // Only the marks are dropped here. The decks themselves leave the list when the deck update
      // reaches OnUpdateDecks.
      selectDeleteDeckIds.clear();
      ShowMode(Mode::Normal);
      return true;
    }
    // The marks may stay in the list: Normal tiles do not show them, and Init clears them at the
    // next entry.
    case S::CancelDeleteDeck:
      ShowMode(Mode::Normal);
      return true;
  }
  return true;
}

bool DeckListPresenter::UpdateChangePlacement(SubState& child) {
  using S = ChangePlacemenState;
  switch (static_cast<S>(child.GetState())) {
    case S::Init:
      // Keeps the order to return to on cancel. Only the list is copied; both lists point to the
      // same deck objects.
      backUpDecks = decks;
      ShowMode(Mode::ChangePlacement);
      child.SetState(static_cast<int>(S::Main));
      return false;
    case S::Main:
      if (flag.OneTimeFlag(Flag::OnPressDecisionPlacement))
        child.SetState(static_cast<int>(S::DecisionPlacement), true);
      else if (flag.OneTimeFlag(Flag::OnPressCancelPlacement))
        child.SetState(static_cast<int>(S::CancelPlacement), true);
      return false;
    case S::DecisionPlacement: {
      if (child.IsOnEnter()) {
        // Sends the ids of the whole list in their new order, not just those of the page on
        // screen.
        std::vector<int64_t> ids;
        for (const auto& deck : decks) ids.push_back(deck->id);
        deckConnection = MakeNode<DeckPlacementState>(*this, std::move(ids));
      }
      ConnectionStateBase* call = deckConnection.get();
      if (call && !call->IsSucceed() && !call->IsFailed()) return false;
      if (call) call->Kill();
      deckConnection.Reset();
      // A refused order stays on screen until the next deck-list update.
      backUpDecks.clear();
      ShowMode(Mode::Normal);
      return true;
    }
    case S::CancelPlacement:
      // Put back before ShowMode, which builds the tiles from this list.
      decks = backUpDecks;
      backUpDecks.clear();
      ShowMode(Mode::Normal);
      return true;
  }
  return true;
}

// Switches the grid's automatic placement on or off. It has to be off during a drag, or the grid
// would pull the gliding tiles back into their cells.
void DeckListPresenter::SetGridLayout(bool on) {
  DeckListView* v = view();
  eng::Transform* grid = v ? v->m_DeckAnchor.get() : nullptr;
  if (!grid) return;
  if (auto* layout = grid->sceneObject().GetComponent<eng::ui::GridLayoutGroup>()) layout->SetEnabled(on);
  if (auto* fitter = grid->sceneObject().GetComponent<eng::ui::ContentSizeFitter>()) fitter->SetEnabled(on);
}

void DeckListPresenter::OnBeginDragTile(DeckItemPresenter& tile) {
  if (!model || model->mode != Mode::ChangePlacement) return;
  SetGridLayout(false);
  // The deck is remembered rather than its index, since its index changes with each move during
  // the drag.
  m_DragStartDeck = tile.deck();
  m_DragTargetDeck.reset();
}

void DeckListPresenter::OnDragTile(DeckItemPresenter& dragged, const DeckItemPresenter::Hits& hits) {
  if (!model || model->mode != Mode::ChangePlacement || !m_DragStartDeck) return;
  DeckItemPresenter* target = nullptr;
  // Looks for the tile of this page whose swap area is among the objects hit; if several are, the
  // first in tile order wins.
  for (const auto& ref : deckItemPresenters) {
    DeckItemPresenter* tile = ref.get();
    DeckItemView* v = tile ? tile->view() : nullptr;
    if (!v || !v->m_SwapArea) continue;
    const bool under = std::any_of(hits.begin(), hits.end(), [&](const auto& hit) { return hit.get() == v->m_SwapArea.get(); });
    if (under) {
      target = tile;
      break;
    }
  }
  if (!target || !target->deck()) return;
  if (m_DragTargetDeck && target->deck()->id == m_DragTargetDeck->id) {
    m_DragTargetDeck.reset();
    return;
  }
  m_DragTargetDeck = target->deck();
  const auto indexOf = [this](int64_t id) {
    const auto it = std::find_if(decks.begin(), decks.end(), [id](const auto& d) { return d && d->id == id; });
    return it == decks.end() ? -1 : static_cast<int>(it - decks.begin());
  };
  const int from = indexOf(m_DragStartDeck->id);
  const int to = indexOf(m_DragTargetDeck->id);
  if (from < 0 || to < 0 || from == to) return;
  // Takes the dragged deck out and puts it at the target's old index; the decks between shift by
  // one. With A B C D E, dragging B (1) onto D (3) gives A C D B E, and dragging D onto B gives A
  // D B C E. The index stays valid after the erase, as the list is just one shorter. The decks'
  // sort values are not touched, so the next SetDecks orders by those again.
  auto moved = decks[static_cast<size_t>(from)];
  decks.erase(decks.begin() + from);
  decks.insert(decks.begin() + to, moved);

  // Refills the tile list in the new deck order, which OnEndDragTile relies on when it numbers the
  // tiles. Decks without a tile on this page are skipped.
  std::vector<NodeRef<DeckItemPresenter>> tiles = std::move(deckItemPresenters);
  deckItemPresenters.clear();
  const size_t first = static_cast<size_t>(std::max(0, (model->currentPage - 1) * DeckListView::itemMax));
  for (size_t position = first; position < first + DeckListView::itemMax && position < decks.size(); ++position) {
    const int64_t id = decks[position]->id;
    const auto it = std::find_if(tiles.begin(), tiles.end(), [id](const auto& t) { return t && t->deck() && t->deck()->id == id; });
    if (it == tiles.end()) continue;
    DeckItemPresenter* tile = it->get();
    deckItemPresenters.push_back(*it);
    // Slots count from the start of the page: on page 2, position 12 glides to slot 2. The dragged
    // tile is left out because it follows the pointer.
    if (tile != &dragged) tile->SetAutoLayoutState(static_cast<int32_t>(position - first));
  }
}

void DeckListPresenter::OnEndDragTile() {
  if (!model || model->mode != Mode::ChangePlacement) return;
  for (size_t i = 0; i < deckItemPresenters.size(); ++i) {
    DeckItemPresenter* tile = deckItemPresenters[i].get();
    DeckItemView* v = tile ? tile->view() : nullptr;
    if (!v) continue;
    // The grid fills its cells in sibling order, so the tiles are put in the order of the list
    // before the grid is switched on again. Nothing is sent here; the order goes out only when the
    // player confirms it.
    v->transform().SetSiblingIndex(static_cast<int>(i));
    // Back under the grid, which places every tile in its cell again.
    if (auto* free = v->sceneObject().GetComponent<eng::ui::LayoutElement>()) free->ignoreLayout = false;
  }
  SetGridLayout(true);
  m_DragStartDeck.reset();
  m_DragTargetDeck.reset();
}

// ---- layout -------------------------------------------------------------------------------------------------

namespace {

// Makes a button of the bottom row with an overlay for its disabled look. Buttons made without a
// phrase get their text from DeckListView::Setup instead.
template <class Press>
CommonButtonViewItem& DeckListButton(eng::PrefabNode parent, const char* name, eng::Vector2 position, DeckListView& view,
                                     Press press, const std::string& phrase = {}) {
  return detail_layouts::WithDisableOverlay(layouts::StyleLabelledButton(
      detail_layouts::Button(parent, name, eng::Anchor::BottomCenter, position, {200, 72}, view, press), phrase));
}

void BuildDeckList(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckListPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckListView>();
  view.m_Title = &layouts::ReadableText(root, "Title", eng::Anchor::TopLeft, {330, -40}, {400, 44}, 28,
                                      eng::ui::TextAnchor::MiddleLeft);
  view.m_MainText = &layouts::ReadableText(root, "MainText", eng::Anchor::TopLeft, {330, -85}, {400, 30}, 18,
                                         eng::ui::TextAnchor::MiddleLeft);
  eng::PrefabNode icon = Area(root, "PlaceIcon", eng::Anchor::TopLeft, {60, -70}, {80, 80});
  view.m_PlaceIcon.m_Image = &icon.Add<eng::ui::Image>();

  eng::PrefabNode backdrop = Area(root, "DeckPlacemenbBg", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  backdrop.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.4f));
  // Starts hidden; the view set-up shows it in both the reorder and the delete mode.
  backdrop.Active(false);
  view.m_DeckPlacemenbBg = &backdrop.object();

  // Five columns of two rows; the slot markers lie under the grid's cells.
  constexpr eng::Vector2 cell{124, 176};
  constexpr eng::Vector2 spacing{8, 16};
  // Has the same anchor and size as the grid below, so that a marker's local position is also the
  // right position for a tile under the grid. Change both together.
  eng::PrefabNode slots = Area(root, "DeckBgAreas", eng::Anchor::MiddleCenter, {0, 0}, {660, 368});
  for (int32_t i = 0; i < DeckListView::itemMax; ++i) {
    // Markers are placed by their centre, with y pointing down as negative. Slot 7 is column 2,
    // row 1: x = 2 * 132 + 62 = 326 and y = -(192 + 88) = -280. The two rows take 2 * 176 + 16 =
    // 368, the height of the area. Tiles glide to these positions, so they must match the grid's
    // cell size and spacing.
    const float x = static_cast<float>(i % 5) * (cell.x + spacing.x) + cell.x / 2;
    const float y = -static_cast<float>(i / 5) * (cell.y + spacing.y) - cell.y / 2;
    eng::PrefabNode slot = Area(slots, "DeckBgArea" + std::to_string(i), eng::Anchor::TopLeft, {x, y}, cell);
    slot.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.08f));
    view.m_DeckBgAreas.emplace_back(&slot.transform());
  }
  eng::PrefabNode grid = Area(root, "DeckAnchor", eng::Anchor::MiddleCenter, {0, 0}, {660, 368});
  auto& layout = grid.Add<eng::ui::GridLayoutGroup>();
  layout.cellSize = cell;
  layout.spacing = spacing;
  grid.Add<eng::ui::ContentSizeFitter>();
  view.m_DeckAnchor = &grid.transform();

  // The page arrows under the grid's corners, clear of its tiles.
  view.m_PrevObj = &layouts::StyleLabelledButton(Button(root, "Prev", eng::Anchor::MiddleLeft, {70, -220}, {100, 56}, view,
                                                        &DeckListView::OnPressPrev),
                                                 "DeckEdit_PagePrev")
                        .sceneObject();
  view.m_NextObj = &layouts::StyleLabelledButton(Button(root, "Next", eng::Anchor::MiddleRight, {-70, -220}, {100, 56}, view,
                                                        &DeckListView::OnPressNext),
                                                 "DeckEdit_PageNext")
                        .sceneObject();
  eng::PrefabNode toggles = Area(root, "ToggleGroup", eng::Anchor::MiddleCenter, {0, -220}, {300, 24});
  toggles.Add<eng::ui::HorizontalLayoutGroup>();
  view.m_ToggleGroup = &toggles.Add<eng::ui::ToggleGroup>();
  eng::PrefabNode toggle = Area(root, "ToggleTemplate", eng::Anchor::MiddleCenter, {0, -220}, {20, 20});
  toggle.Add<eng::ui::Image>();
  view.m_ToggleTemplate = &toggle.Add<eng::ui::Toggle>();
  // Never shown itself; MakeToggles copies it and activates the copies.
  toggle.Active(false);

  view.m_SubTutorialObj = &layouts::StyleLabelledButton(Button(root, "SubTutorial", eng::Anchor::TopRight, {-55, -60},
                                                               {90, 64}, view, &DeckListView::OnPressSubTutorial),
                                                        "Common_Help")
                               .sceneObject();
  // The change and decide buttons of the reorder mode share one position, as the view set-up shows
  // only one of them at a time. The delete mode's pair sits closer to the middle because it has
  // the row to itself.
  view.m_deckChangePlacementButton = &DeckListButton(root, "ChangePlacement", {-220, 160}, view, &DeckListView::OnPressChangePlacement);
  view.m_deckDecisionPlacementButton =
      &DeckListButton(root, "DecisionPlacement", {-220, 160}, view, &DeckListView::OnPressDecisionPlacement);
  view.m_deckCancelPlacementButton =
      &DeckListButton(root, "CancelPlacement", {0, 160}, view, &DeckListView::OnPressCancelPlacement);
  view.m_deckMultipleDeleteButton = &DeckListButton(root, "MultipleDelete", {220, 160}, view, &DeckListView::OnPressDeleteDeck,
                                                 "DeckSelect_Delete_Title");
  view.m_deckDecisionMultipleDeleteButton =
      &DeckListButton(root, "DecisionMultipleDelete", {-110, 160}, view, &DeckListView::OnPressDecisionDeleteDeck,
                      "DeckSelect_Delete_ButtonYes");
  view.m_deckCancelMultipleDeleteButton =
      &DeckListButton(root, "CancelMultipleDelete", {110, 160}, view, &DeckListView::OnPressCancelDeleteDeck, "Common_Cancel");
  view.m_CloseButton = &layouts::StyleLabelledButton(
      Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 72}, view, &DeckListView::OnPressClose));
}

}  // namespace

void RegisterDeckListLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(DeckListPresenter::kViewAsset);
  // Registering twice keeps the first layout. The tile layouts are registered along with it, since
  // the list cannot show its decks without them.
  if (!registry.Contains(path)) registry.Add(path, BuildDeckList);
  RegisterDeckItemLayouts(registry);
}

}  // namespace Vantor
