/*
 * Checks the recipe cell with its key cards and its like and favourite buttons, then the filter
 * and sort popups. The cell tests bind a model to a cell of a RecipeWorld and read the widgets, or
 * press them and collect the events raised. The popup tests go through PopupWorld, which opens a
 * presenter on a search and records its closing and its answer. The search handed in serves as
 * input, and the choices come back in the answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/RecipeWorld.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

using namespace Vantor::RecipeTests;
using Vantor::CardDetailViewModel;
using Vantor::DeckRecipeContentViewItem;
using Vantor::DeckRecipeFilterPresenter;
using Vantor::DeckRecipeFilterView;
using Vantor::DeckRecipeModelPtr;
using Vantor::DeckRecipeSearchData;
using Vantor::DeckRecipeSortPresenter;
using Vantor::DeckSortType;
using Vantor::UIAnswerPtr;
using Vantor::UIType;
using Vantor::UIAnswer;

// Each key card slot: "card" once its face is shown, "dummy" while it shows the dummy.
std::vector<std::string> Slots(const DeckRecipeContentViewItem& cell) {
  // Gives one word per slot, so a whole row of slots can be compared at once.
  std::vector<std::string> out;
  for (const auto& slot : cell.m_KeyCards) {
    // The card area alone is not enough: a face must also hang below the anchor, since it can
    // arrive later than the area.
    const bool card = Shown(slot->m_CardArea.get()) && slot->m_CardAnchor->childCount() > 0;
    // A visible dummy outweighs a face, and the question mark stands for a slot showing neither,
    // such as one whose face is still on its way.
    out.push_back(card && !Shown(slot->m_DummyArea.get()) ? "card" : Shown(slot->m_DummyArea.get()) ? "dummy" : "?");
  }
  return out;
}

TEST(DeckRecipeCell, DrawsTheDeckWithItsKeyCardsFacesAndDummies) {
  RecipeWorld w;
  DeckRecipeContentViewItem& cell = w.Cell(3);
  // Four rows with five copies. The type counts below add up to 3 + 1 + 1 = 5, so they count
  // copies and not rows.
  auto m = Model({.id = 5, .name = "<b>Burn</b>", .cards = {{kDrake, 2}, {kWall, 1}, {kGiant, 1}, {kImp, 1}},
                  .likes = 12, .copies = 3, .shareTime = 0, .keyCards = {kWall, kDrake}, .archType = 2});
  cell.Setup(w.owner.get(), m);
  // Faces do not have to be there right after Setup, so the test waits for the second one before
  // it reads the row.
  ASSERT_TRUE(w.host.RunUntil([&] { return Slots(cell)[1] == "card"; }, 60));
  // Two key cards fill the slots from the left and leave the third on its dummy.
  EXPECT_EQ(Slots(cell), (std::vector<std::string>{"card", "card", "dummy"}));
  // A share time of 0 is the start of Unix time, shown as a date.
  EXPECT_EQ(cell.m_ShareData->text(), "1970/01/01");
  EXPECT_EQ(cell.m_ShareNum->text(), "3");
  EXPECT_EQ(cell.m_MinionNum->text(), "3");
  EXPECT_EQ(cell.m_SpellNum->text(), "1");
  EXPECT_EQ(cell.m_RelicNum->text(), "1");
  EXPECT_EQ(cell.m_ArcType->text(), "Combo");
  EXPECT_EQ(cell.m_LikeItem->m_LikeNums[0]->text(), "12");
  // Names come from other players: their tags are shown as typed.
  EXPECT_EQ(cell.m_DeckName->text(), "<b>Burn</b>");
  EXPECT_FALSE(cell.m_DeckName->supportRichText());
  EXPECT_FALSE(cell.m_PlayerName->supportRichText());
  // Packs 1 and 2, in the order the rows first use them.
  EXPECT_EQ(cell.m_UseExpansionImages->child.size(), 2u);

  // Redrawn without key cards, every slot is a dummy.
  m->keyCardIdList.clear();
  // Only the key cards are drawn again; the dummies must be back at once, without a frame in
  // between.
  cell.SetKeyCardList(m->keyCardIdList);
  EXPECT_EQ(Slots(cell), (std::vector<std::string>{"dummy", "dummy", "dummy"}));
}

TEST(DeckRecipeCell, KeyCardPressesRaiseTheDeckAndTheCardsDetailAndAnEmptySlotNothing) {
  RecipeWorld w;
  DeckRecipeContentViewItem& cell = w.Cell(2);
  // A single key card leaves slot 1 empty, which is the slot pressed first below.
  auto m = Model({.id = 5, .keyCards = {kWall}});
  cell.Setup(w.owner.get(), m);
  std::vector<std::pair<DeckRecipeModelPtr, int32_t>> pressed;
  cell.onPressCard.AddListener([&](const DeckRecipeModelPtr& deck, CardDetailViewModel& card) {
    pressed.emplace_back(deck, card.cardId);
    EXPECT_EQ(card.cardDisplayType, Vantor::ConstDefines::CardDisplayType::Type_11);
  });
  cell.m_KeyCards[1]->OnPressCard();
  EXPECT_TRUE(pressed.empty());
  cell.m_KeyCards[0]->OnPressCard();
  ASSERT_EQ(pressed.size(), 1u);
  // The event carries the very model the cell was bound to, not a copy of it.
  EXPECT_EQ(pressed[0].first, m);
  EXPECT_EQ(pressed[0].second, kWall);
}

TEST(DeckRecipeButtons, TheViewersOwnDeckShowsBothButtonsOffAndInert) {
  RecipeWorld w;
  DeckRecipeContentViewItem& cell = w.Cell(0);
  auto mine = Model({.id = 6, .owner = kMe, .likes = 2});
  // Both marks are set on purpose: for the viewer's own deck they must not count, and the buttons
  // are drawn off all the same.
  mine->isLiked = true;
  mine->isFavorited = true;
  cell.Setup(w.owner.get(), mine);
  auto& like = *cell.m_LikeItem;
  auto& favorite = *cell.m_FavoriteItem;
  EXPECT_FALSE(Shown(like.m_OnButton.get()));
  EXPECT_TRUE(Shown(like.m_OffButton.get()));
  EXPECT_TRUE(Inert(like.m_OffButton.get()));
  EXPECT_FALSE(Shown(favorite.m_OnButton.get()));
  EXPECT_TRUE(Shown(favorite.m_OffButton.get()));
  EXPECT_TRUE(Inert(favorite.m_OffButton.get()));

  auto other = Model({.id = 7, .likes = 2});
  other->isLiked = true;
  // The same cell is bound again, so the inert state left by the viewer's own deck has to be
  // undone.
  cell.Setup(w.owner.get(), other);
  EXPECT_TRUE(Shown(like.m_OnButton.get()));
  EXPECT_FALSE(Shown(like.m_OffButton.get()));
  EXPECT_FALSE(Inert(like.m_OnButton.get()));
  // The buttons' presses reach the cell with its deck.
  std::vector<std::string> presses;
  cell.onPressLike.AddListener([&](const DeckRecipeModelPtr& d) { presses.push_back("like " + d->deckName); });
  cell.onPressFavorite.AddListener([&](const DeckRecipeModelPtr& d) { presses.push_back("favorite " + d->deckName); });
  // The click events are invoked directly, which tests the path from button to cell without any
  // pointer input.
  like.m_OnButton->onClick.Invoke();
  favorite.m_OffButton->onClick.Invoke();
  EXPECT_EQ(presses, (std::vector<std::string>{"like ", "favorite "}));
}

// Tells three cases apart: drawn already marked, newly marked, and unmarked. Only the second sets
// the trigger.
TEST(DeckRecipeButtons, OnlyANewlyMarkedFavouritePlaysItsMark) {
  RecipeWorld w;
  DeckRecipeContentViewItem& cell = w.Cell(0);
  auto m = Model({.id = 8});
  m->isFavorited = true;
  cell.Setup(w.owner.get(), m);
  auto* animator = cell.m_FavoriteItem->m_Animator.get();
  ASSERT_TRUE(animator);
  // Setup draws a deck that is already a favourite with its button on, but without the effect.
  EXPECT_FALSE(animator->GetBool("Favorite"));
  EXPECT_TRUE(Shown(cell.m_FavoriteItem->m_OnButton.get()));
  cell.SetFavorite(*m, true);
  EXPECT_TRUE(animator->GetBool("Favorite"));
  // Taking a favourite back plays nothing.
  animator->ResetTrigger("Favorite");
  m->isFavorited = false;
  cell.SetFavorite(*m, true);
  EXPECT_FALSE(animator->GetBool("Favorite"));
  EXPECT_TRUE(Shown(cell.m_FavoriteItem->m_OffButton.get()));
}

// ---- filter and sort popups -----------------------------------------------------------------------------------

struct PopupWorld : RecipeWorld {
  // Creates the popup, sets it up with the search and waits until it is in front. The close
  // listener captures this world, so the world must outlive the popup's closing.
  template <class P>
  P& Open(UIType type, std::shared_ptr<DeckRecipeSearchData> search) {
    auto* made = dynamic_cast<P*>(controller->Create(type, false));
    EXPECT_TRUE(made);
    // Added before Setup, so that no close can go unrecorded.
    made->onClose().AddListener([this](const UIAnswerPtr& a) {
      closed = true;
      answer = a;
    });
    made->Setup(std::move(search));
    EXPECT_TRUE(UntilFront<P>(type));
    return *made;
  }
  // Needed beside the answer, because a popup may close without one that is of use.
  bool closed = false;
  UIAnswerPtr answer;
};

using Group = DeckRecipeFilterView::FilterType;

// Reads a group's toggles in display order, leaving out its all toggle. Pack toggles have a list
// of their own, hence the branch.
std::vector<bool> Toggles(const DeckRecipeFilterView& v, Group group) {
  std::vector<bool> on;
  if (group == Group::CardPack) {
    for (const auto& item : v.cardPackToggles()) on.push_back(item->m_Toggle->isOn());
  } else {
    for (const auto& item : v.ItemsOf(group)) on.push_back(item->toggle()->isOn());
  }
  return on;
}
// The all toggles are indexed by the value of the group's enumerator, so both have to stay in the
// same order.
bool AllOn(const DeckRecipeFilterView& v, Group group) { return v.m_AllToggles[static_cast<size_t>(group)]->isOn(); }

TEST(DeckRecipeFilter, OpensOnTheSearchAndAnAllToggleSelectsItsWholeGroup) {
  PopupWorld w;
  auto search = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  search->expansions = {2, 1};
  // One org of four: it must tick the third toggle and leave the group's all toggle off.
  search->orgs = {3};
  auto& filter = w.Open<DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter, search);
  DeckRecipeFilterView& v = *filter.view();
  // Every pack chosen: the pack all toggle is on. Packs are in their sort order: 2, then 1.
  EXPECT_EQ(v.cardPackToggles().size(), 2u);
  EXPECT_EQ(v.cardPackToggles()[0]->expansionId, 2);
  EXPECT_TRUE(AllOn(v, Group::CardPack));
  EXPECT_EQ(Toggles(v, Group::Influence), (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(AllOn(v, Group::Influence));

  // Ticking the all toggle fills the model list as well as the single toggles.
  v.m_AllToggles[static_cast<size_t>(Group::ArchType)]->SetIsOn(true);
  EXPECT_EQ(filter.model->archTypeFilterList, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Toggles(v, Group::ArchType), (std::vector<bool>{true, true, true}));
  v.ItemsOf(Group::ArchType)[1]->toggle()->SetIsOn(false);
  EXPECT_EQ(filter.model->archTypeFilterList, (std::vector<int32_t>{1, 3}));
  // Unticking one entry removes its value from the list but leaves the all toggle on.
  EXPECT_TRUE(AllOn(v, Group::ArchType));
  v.cardPackToggles()[0]->m_Toggle->SetIsOn(false);
  EXPECT_EQ(filter.model->cardPackFilterList, (std::vector<int32_t>{1}));
  v.ItemsOf(Group::Influence)[0]->toggle()->SetIsOn(true);
  // Values are appended as they are ticked and not sorted: 3 came with the search, 1 was added
  // now.
  EXPECT_EQ(filter.model->influenceFilterList, (std::vector<int32_t>{3, 1}));

  v.OnPressDecide();
  ASSERT_TRUE(w.closed);
  auto decided = std::dynamic_pointer_cast<UIAnswer::DeckRecipeFilter>(w.answer);
  ASSERT_TRUE(decided);
  EXPECT_EQ(decided->viewModel->influenceFilterList, (std::vector<int32_t>{3, 1}));
  // The popup answers; the search it was given is the browser's to change.
  EXPECT_EQ(search->orgs, (std::vector<int32_t>{3}));
  EXPECT_EQ(search->expansions, (std::vector<int32_t>{2, 1}));
}

TEST(DeckRecipeFilter, ResetClearsEveryGroupKeepsThePackTogglesAndCancelAnswersNothing) {
  PopupWorld w;
  auto search = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  // One pack of two, a full arch type group and a deck type, so that reset has something to clear
  // in several groups.
  search->expansions = {1};
  search->archTypes = {1, 2, 3};
  search->displayDeckTypes = {2};
  auto& filter = w.Open<DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter, search);
  DeckRecipeFilterView& v = *filter.view();
  EXPECT_TRUE(AllOn(v, Group::ArchType));
  // Counted before the reset, to show that it only switches the pack toggles off and neither
  // removes nor duplicates them.
  const size_t packs = v.m_CardPackAnchor->childCount();
  v.OnPressReset();
  EXPECT_TRUE(filter.model->cardPackFilterList.empty());
  EXPECT_TRUE(filter.model->archTypeFilterList.empty());
  EXPECT_TRUE(filter.model->deckBuilderFilterList.empty());
  for (Group g : {Group::CardPack, Group::Influence, Group::ArchType, Group::DeckBuilder}) {
    for (bool on : Toggles(v, g)) EXPECT_FALSE(on) << static_cast<int>(g);
    EXPECT_FALSE(AllOn(v, g)) << static_cast<int>(g);
  }
  EXPECT_EQ(v.m_CardPackAnchor->childCount(), packs);
  v.OnPressCancel();
  ASSERT_TRUE(w.closed);
  // The cast gives null for a missing answer as well as for one of another kind, so either passes
  // as nothing decided.
  EXPECT_FALSE(std::dynamic_pointer_cast<UIAnswer::DeckRecipeFilter>(w.answer));
  EXPECT_EQ(search->archTypes, (std::vector<int32_t>{1, 2, 3}));
}

TEST(DeckRecipeFilter, TheArchTypeHelpOpensTheHelpPageAndStaysUntilItsOwnClose) {
  PopupWorld w;
  // The web view is not part of the basic world, so its screen and layouts have to be registered
  // before the help page can open.
  Vantor::RegisterWebViewScreen();
  Vantor::RegisterWebViewLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  auto& filter = w.Open<DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter, DeckRecipeSearchData::Build(DeckSortType::NEWEST));
  filter.view()->OnPressHelpArchType();
  auto* help = w.UntilFront<Vantor::DeckArchTypeHelpPresenter>(UIType::Deck_ArchTypeHelp);
  ASSERT_TRUE(help);
  help->view()->OnPressHelp();
  auto* web = w.UntilFront<Vantor::WebViewPresenter>(UIType::WebView);
  ASSERT_TRUE(web);
  // A search from the end limited to position 0 tests for a prefix, so the address may go on after
  // the help page's base.
  EXPECT_EQ(web->url().rfind(Vantor::WebViewUtility::GetURL(Vantor::WebViewType::Help), 0), 0u);
  EXPECT_EQ(web->uiPath(), Vantor::WebViewUtility::GetUIPath(Vantor::WebViewUIType::Help));
  web->Close(nullptr, false);
  // The same help popup comes back to the front, not a new one.
  EXPECT_EQ(w.UntilFront<Vantor::DeckArchTypeHelpPresenter>(UIType::Deck_ArchTypeHelp), help);
  help->view()->OnPressClose();
  EXPECT_TRUE(w.UntilFront<DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter));
  // Closing the help must leave the filter open and unanswered.
  EXPECT_FALSE(w.closed);
  // The factory's registrations outlive this world, so the entry is taken out again for the tests
  // that follow.
  Vantor::UIPresenterFactory::Unregister(UIType::WebView);
}

// Unlike the filter, this popup has no cancel: closing it answers with the order currently ticked,
// even if that is the one it opened with.
TEST(DeckRecipeSort, AlwaysAnswersTheOrderChosenSoFar) {
  struct Case {
    const char* name;
    // An empty choice means that no toggle is touched before closing.
    std::optional<DeckSortType> choice;
    int32_t answered;
  };
  const Case cases[] = {{"closed without a choice", std::nullopt, 3}, {"most liked chosen", DeckSortType::ASSESS, 2}};
  for (const Case& c : cases) {
    PopupWorld w;
    auto& sort = w.Open<DeckRecipeSortPresenter>(UIType::Deck_RecipeSort, DeckRecipeSearchData::Build(DeckSortType::SHARE));
    std::vector<bool> on;
    for (const auto& item : sort.view()->m_SortToggles) on.push_back(item->toggle()->isOn());
    // The popup opens with just the search's order ticked; SHARE is the third toggle.
    EXPECT_EQ(on, (std::vector<bool>{false, false, true, false})) << c.name;
    if (c.choice)
      for (const auto& item : sort.view()->m_SortToggles)
        if (item->m_Value == *c.choice) item->toggle()->SetIsOn(true);
    sort.view()->OnPressClose();
    auto answer = std::dynamic_pointer_cast<UIAnswer::DeckRecipeSort>(w.answer);
    ASSERT_TRUE(answer) << c.name;
    // The answer carries the order as a number: 3 for the untouched SHARE, 2 after ASSESS was
    // chosen.
    EXPECT_EQ(answer->sortType, c.answered) << c.name;
  }
}

}  // namespace
