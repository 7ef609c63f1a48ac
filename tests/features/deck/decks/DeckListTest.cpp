/*
 * Opens the deck list screen over a player data set built in memory, presses its view's buttons
 * and tiles, and checks the tiles shown, the screens that follow and the answer the list closes
 * with. The usual order is to build a DecksWorld, give it decks with SetDecks, and call OpenList,
 * which returns once the list waits for a selection. Screens open and close over several frames,
 * so a press that leads to another screen is followed by a bounded wait such as UntilFront or
 * UntilWaiting. The player data lives in a static manager shared by the worlds, so decks must be
 * set before the list is opened, and UpdateDecks is used to change them under an open list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/decks/DeckListWorld.h"
#include "features/deck/decks/DeckCreateNewPresenter.h"
#include "features/deck/decks/DeckDetailPresenter.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "core/korvet/CoroutineObject.h"
#include "data/connection/RPCParameter.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/screens/UIPresenterFactory.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedAuthClient.h"
#include "support/SignedInHttp.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckListPresenter;
using Vantor::UIType;
using Names = std::vector<std::string>;

// Both ends are inclusive, and "+" is the name TileNames gives the new-deck tile. ListNames(21,
// 29, true) therefore yields nine decks and the "+", ten names in total, which is one full page.
Names ListNames(int first, int last, bool withNew) {
  Names names;
  for (int i = first; i <= last; ++i) names.push_back("Deck" + std::to_string(i));
  if (withNew) names.push_back("+");
  return names;
}

// The page count follows from the tiles rather than the decks, because the new-deck tile takes a
// slot. Nine decks and the tile fill one page, ten decks push the tile alone onto page two, and 29
// decks with the tile fill page three exactly. At kMaxDeck, 30 decks, the tile is gone, so the
// count stays at three.
TEST(DeckList, PagesHoldTenTilesAndTheNewDeckTileFollowsTheLastDeckWhileDecksAreBelowTheLimit) {
  struct Row {
    int decks;
    int pageMax;
    // The names expected on each page, with index 0 standing for page one.
    std::vector<Names> pages;
  };
  const Row rows[] = {
      {0, 1, {{"+"}}},
      {9, 1, {ListNames(1, 9, true)}},
      {10, 2, {ListNames(1, 10, false), {"+"}}},
      {29, 3, {ListNames(1, 10, false), ListNames(11, 20, false), ListNames(21, 29, true)}},
      {kMaxDeck, 3, {ListNames(1, 10, false), ListNames(11, 20, false), ListNames(21, 30, false)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.decks);
    DecksWorld w;
    DecksWorld::SetDecks(Decks(row.decks));
    DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
    EXPECT_EQ(list.model->pageMax, row.pageMax);
    // With a single page there is nothing to turn to, so both arrows are hidden and the expected
    // number of indicators is zero instead of one.
    const bool paged = row.pageMax > 1;
    EXPECT_EQ(ShownIn(list.view()->m_PrevObj.get()), paged);
    EXPECT_EQ(ShownIn(list.view()->m_NextObj.get()), paged);
    EXPECT_EQ(list.view()->toggles().size(), paged ? static_cast<size_t>(row.pageMax) : 0u);
    for (size_t page = 0; page < row.pages.size(); ++page) {
      SCOPED_TRACE(page + 1);
      // Next is pressed before every page but the first, so the loop ends on the last page without
      // wrapping round to page one.
      if (page > 0) list.view()->OnPressNext();
      EXPECT_EQ(list.model->currentPage, static_cast<int>(page) + 1);
      EXPECT_EQ(w.TileNames(list), row.pages[page]);
    }
  }
}

// 25 decks and the new-deck tile make 26 tiles, so the third page holds five decks and the tile.
// The test steps back from page one to page three and forward again, crossing the wrap in both
// directions.
TEST(DeckList, NextOnTheLastPageShowsPageOneAndPreviousOnPageOneTheLastWithItsIndicatorOn) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(25));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  ASSERT_EQ(list.model->pageMax, 3);
  // Reads the indicators afresh on each call, in page order, so one comparison proves both which
  // one is on and that the others are off.
  const auto on = [&] {
    std::vector<bool> states;
    for (const auto& t : list.view()->toggles()) states.push_back(t->isOn());
    return states;
  };
  EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
  list.view()->OnPressPrev();
  EXPECT_EQ(list.model->currentPage, 3);
  EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(w.TileNames(list), ListNames(21, 25, true));
  list.view()->OnPressNext();
  EXPECT_EQ(list.model->currentPage, 1);
  EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(w.TileNames(list), ListNames(1, 10, false));
}

TEST(DeckList, DecksAreShownBySortAndEqualSortsKeepTheOrderGivenThenThatOfThePlayerData) {
  DecksWorld w;
  DecksWorld::SetDecks({{5, "E", 2}, {3, "C", 1}, {9, "I", 2}, {1, "A", 2}});
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  EXPECT_EQ(w.TileNames(list), (Names{"C", "E", "I", "A", "+"}));
  // The update lists A before I, the reverse of before, so the tie must follow the new player data
  // and not the order already on screen. E moves to the front through sort 0, and C is missing and
  // has to disappear.
  w.UpdateDecks({{1, "A", 2}, {9, "I", 2}, {5, "E", 0}});
  EXPECT_EQ(w.TileNames(list), (Names{"E", "A", "I", "+"}));
}

TEST(DeckList, ADeckUpdateRedrawsThePageItIsOnAndTheRowsFollowThePlayerData) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(12));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  list.view()->OnPressNext();
  ASSERT_EQ(w.TileNames(list), (Names{"Deck11", "Deck12", "+"}));
  auto decks = Decks(12);
  // Index 11 is deck 12 only while deck 1 is still in the vector, so both edits must come before
  // the erase shifts the rest down.
  decks[11].name = "Renamed";
  decks[11].cards = {{kCard, 3}};
  decks.erase(decks.begin());
  w.UpdateDecks(decks);
  EXPECT_EQ(list.model->currentPage, 2);
  // Eleven decks remain after deck 1 is removed. Decks 2 to 11 fill page one, which leaves the
  // renamed deck 12 and the new-deck tile on page two.
  EXPECT_EQ(w.TileNames(list), (Names{"Renamed", "+"}));
  // The card rows are looked up by deck id, not by position, so deck 12 keeps its key although it
  // is now the eleventh deck.
  ASSERT_EQ(list.cardDict[12].size(), 1u);
  EXPECT_EQ(list.cardDict[12][0]->num, 3);
  // The test uses count here because indexing a standard map with a missing key would add the
  // entry it is looking for.
  EXPECT_EQ(list.cardDict.count(1), 0u);
  // Down to one page: the list moves to the last page there is and drops its arrows ...
  w.UpdateDecks(Decks(3));
  // Three decks and the new-deck tile need one page, so the page two that was showing no longer
  // exists and the current page has to be pulled back into range.
  EXPECT_EQ(list.model->currentPage, 1);
  EXPECT_EQ(list.model->pageMax, 1);
  EXPECT_EQ(w.TileNames(list), ListNames(1, 3, true));
  EXPECT_FALSE(ShownIn(list.view()->m_NextObj.get()));
  EXPECT_TRUE(list.view()->toggles().empty());
  // ... and a deck past the first page is reachable again once there are more.
  w.UpdateDecks(Decks(10));
  // Ten decks and the new-deck tile are eleven tiles, one more than a page holds, so the arrows
  // return and the tile stands alone on page two.
  EXPECT_EQ(list.model->pageMax, 2);
  EXPECT_TRUE(ShownIn(list.view()->m_NextObj.get()));
  list.view()->OnPressNext();
  EXPECT_EQ(w.TileNames(list), (Names{"+"}));
}

// Reordering, multiple delete and the new-deck tile go together: the copy place has none of them.
// The help button is a separate matter and among these places appears for RANK.
TEST(DeckList, TheButtonsFollowThePlace) {
  struct Row {
    ListPlace place;
    bool editing;
    bool help;
  };
  const Row rows[] = {{ListPlace::DECK_EDIT, true, false}, {ListPlace::DECK_COPY, false, false}, {ListPlace::RANK, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.place));
    DecksWorld w;
    // The help pages are marked as read because an unread one opens over the list by itself, and
    // OpenList waits for a list with no screen in front of it.
    DecksWorld::SetDecks(Decks(2), {2, 3, 4});
    DeckListPresenter& list = w.OpenList(row.place);
    Vantor::DeckListView& v = *list.view();
    EXPECT_EQ(ShownIn(v.m_deckChangePlacementButton.get()), row.editing);
    EXPECT_EQ(ShownIn(v.m_deckMultipleDeleteButton.get()), row.editing);
    // The decision buttons and the placement background stay hidden on opening in each of these
    // places, since no reorder or delete has been started.
    EXPECT_FALSE(ShownIn(v.m_deckDecisionPlacementButton.get()));
    EXPECT_FALSE(ShownIn(v.m_deckDecisionMultipleDeleteButton.get()));
    EXPECT_FALSE(ShownIn(v.m_DeckPlacemenbBg.get()));
    EXPECT_EQ(ShownIn(v.m_SubTutorialObj.get()), row.help);
    EXPECT_EQ(w.TileNames(list).back(), row.editing ? "+" : "Deck2");
  }
}

// A tile press opens the deck's detail over every deck's model; what the detail answers decides.
TEST(DeckList, TheDetailOfAPressedDeckIsBuiltOverEveryDeckAndItsAnswerActsByPlace) {
  // Hands back the very model it was given, as the answer for choosing a deck.
  const auto selectAnswer = [](const std::shared_ptr<Vantor::DeckDetailViewModel>& model) {
    auto a = std::make_shared<Vantor::UIAnswer::SelectDeck>();
    a->viewModel = model;
    return a;
  };
  // Puts a copy of the model in the answer, so the list's own model is not shared with whatever
  // receives it. The mode is set to copying, and the edit case below overrides it.
  const auto editAnswer = [](const std::shared_ptr<Vantor::DeckDetailViewModel>& model) {
    auto a = std::make_shared<Vantor::UIAnswer::EditDeck>();
    a->editMode = Vantor::ConstDefines::DeckEditMode::COPY_TO_CREATE;
    a->viewModel = std::make_shared<Vantor::DeckDetailViewModel>(*model);
    return a;
  };
  const std::vector<int32_t> banned{kOtherCard};

  {
    SCOPED_TRACE("a battle place closes with the chosen deck");
    DecksWorld w;
    DecksWorld::SetDecks(Decks(3));
    DeckListPresenter& list = w.OpenList(ListPlace::FREE, banned);
    ASSERT_EQ(w.TileNames(list).size(), 4u);
    // Tiles come in slot order and Decks numbers from 1, so index 1 is deck 2.
    DecksWorld::Tiles(list)[1]->view()->OnPressItem();
    ASSERT_TRUE(w.UntilFront(UIType::Deck_Detail));
    // One tile was pressed, yet a model exists for each of the three decks, in list order, and the
    // selected one is kept separately.
    ASSERT_EQ(list.deckDetailViewModels.size(), 3u);
    EXPECT_EQ(list.deckDetailViewModels[2]->deckId, 3);
    EXPECT_EQ(list.selectDeckDetailViewModel->deckId, 2);
    EXPECT_EQ(list.selectDeckDetailViewModel->cardNum, Vantor::CardListTests::kDeckMax);
    EXPECT_EQ(list.selectDeckDetailViewModel->bannedCardIds, (std::optional<std::vector<int32_t>>(banned)));
    w.Answer(UIType::Deck_Detail, selectAnswer(list.selectDeckDetailViewModel));
    // The listener that OpenList adds sets listClosed and listAnswer, so the answer may be read
    // only after this wait succeeds.
    ASSERT_TRUE(w.host.RunUntil([&] { return w.listClosed; }, 120));
    // The cast gives null for any other kind of answer, which makes the next line check the type
    // as well as the presence of an answer.
    auto* chosen = dynamic_cast<Vantor::UIAnswer::SelectDeck*>(w.listAnswer.get());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->viewModel->deckId, 2);
  }
  {
    SCOPED_TRACE("the copy place closes with the copy");
    DecksWorld w;
    DecksWorld::SetDecks(Decks(3));
    DeckListPresenter& list = w.OpenList(ListPlace::DECK_COPY);
    DecksWorld::Tiles(list)[0]->view()->OnPressItem();
    ASSERT_TRUE(w.UntilFront(UIType::Deck_Detail));
    w.Answer(UIType::Deck_Detail, editAnswer(list.deckDetailViewModels[0]));
    ASSERT_TRUE(w.host.RunUntil([&] { return w.listClosed; }, 120));
    auto* copy = dynamic_cast<Vantor::UIAnswer::EditDeck*>(w.listAnswer.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->editMode, Vantor::ConstDefines::DeckEditMode::COPY_TO_CREATE);
    EXPECT_EQ(copy->viewModel->deckId, 1);
  }
  {
    SCOPED_TRACE("the edit place opens the editor itself and stays");
    DecksWorld w;
    DecksWorld::SetDecks(Decks(3));
    DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT, banned);
    DecksWorld::Tiles(list)[2]->view()->OnPressItem();
    ASSERT_TRUE(w.UntilFront(UIType::Deck_Detail));
    auto edit = editAnswer(list.deckDetailViewModels[2]);
    edit->editMode = Vantor::ConstDefines::DeckEditMode::EDIT;
    w.Answer(UIType::Deck_Detail, edit);
    auto* editor = w.UntilFront<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->mode, Vantor::ConstDefines::DeckEditMode::EDIT);
    EXPECT_EQ(editor->selectDeckDetailViewModel->deckId, 3);
    // The bans given to OpenList must travel through the list to the editor it opens.
    EXPECT_EQ(editor->edit.bannedCardIds, banned);
    editor->Close(nullptr, false);
    EXPECT_TRUE(w.UntilWaiting(list));
    // Closing the editor brings the tiles back, and the list itself must not have closed with an
    // answer as it does in the battle and copy places.
    EXPECT_FALSE(w.listClosed);
  }
  {
    SCOPED_TRACE("any other answer goes back to the tiles");
    DecksWorld w;
    DecksWorld::SetDecks(Decks(3));
    DeckListPresenter& list = w.OpenList(ListPlace::RANK);
    DecksWorld::Tiles(list)[0]->view()->OnPressItem();
    // Answer waits for the detail to reach the front before closing it, so no separate wait is
    // needed after the press. A null answer stands for a detail left without a decision.
    w.Answer(UIType::Deck_Detail, nullptr);
    EXPECT_TRUE(w.UntilWaiting(list));
    EXPECT_FALSE(w.listClosed);
  }
}

TEST(DeckList, TheNewDeckTileLeadsThroughTheMenuToTheEditorWithThePlacesBans) {
  DecksWorld w;
  // The existing deck already has the default name for new decks, which forces the editor to pick
  // a numbered one, "New deck(1)".
  DecksWorld::SetDecks({{1, "New deck", 1}});
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT, std::vector<int32_t>{kOtherCard});
  DecksWorld::Tiles(list).back()->view()->OnPressItem();
  auto* menu = w.UntilFront<Vantor::DeckCreateNewPresenter>(UIType::Deck_CreateNew);
  ASSERT_TRUE(menu);
  menu->view()->OnPressDeckCreateNew_Normal();
  auto* editor = w.UntilFront<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mode, Vantor::ConstDefines::DeckEditMode::CREATE);
  EXPECT_EQ(editor->deckName(), "New deck(1)");
  EXPECT_EQ(editor->edit.bannedCardIds, std::vector<int32_t>{kOtherCard});
  editor->Close(nullptr, false);
  EXPECT_TRUE(w.UntilWaiting(list));

  // A closed menu goes back to the tiles as well.
  DecksWorld::Tiles(list).back()->view()->OnPressItem();
  ASSERT_TRUE(w.UntilFront(UIType::Deck_CreateNew));
  // Closing the menu without a choice is the second way back, and the list must accept input again
  // just as it does after the editor.
  w.Front<Vantor::DeckCreateNewPresenter>()->view()->OnPressClose();
  EXPECT_TRUE(w.UntilWaiting(list));
  EXPECT_FALSE(w.listClosed);
}

// The copy road a player takes: the new-deck tile, the menu's copy, the copy list, a deck's tile, its detail's
// copy button, and the editor opened on a copy of that deck under a free numbered name.
TEST(DeckList, TheCopyRoadFromTheNewDeckTileOpensTheEditorOnACopyOfThePressedDeck) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(2));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  DecksWorld::Tiles(list).back()->view()->OnPressItem();
  auto* menu = w.UntilFront<Vantor::DeckCreateNewPresenter>(UIType::Deck_CreateNew);
  ASSERT_TRUE(menu);
  menu->view()->OnPressDeckCopy();
  auto* copies = w.UntilFront<DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(copies);
  // Both lists have the same UI type, so comparing the pointers is what proves that a second list
  // opened and that the first did not merely return to the front.
  ASSERT_NE(copies, &list);
  EXPECT_EQ(copies->place, ListPlace::DECK_COPY);
  EXPECT_EQ(copies->view()->m_Title->text(), "Copy which?");
  DecksWorld::Tiles(*copies)[1]->view()->OnPressItem();
  auto* detail = w.UntilFront<Vantor::DeckDetailPresenter>(UIType::Deck_Detail);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::DeckDetailPlace::DECK_COPY);
  EXPECT_EQ(detail->model->deckId, 2);
  ASSERT_TRUE(ShownIn(detail->view()->m_deckCopyToEditButton.get()));
  EXPECT_FALSE(ShownIn(detail->view()->m_deckEditButton.get()));
  detail->view()->OnPressDeckEdit();  // the copy button's press
  auto* editor = w.UntilFront<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mode, Vantor::ConstDefines::DeckEditMode::COPY_TO_CREATE);
  // "Deck2" is taken by the deck being copied, so the copy gets the first number.
  EXPECT_EQ(editor->deckName(), "Deck2(1)");
  EXPECT_EQ(editor->selectDeckDetailViewModel->cardNum, Vantor::CardListTests::kDeckMax);
  // Counts the open screens of a type. A closed screen can still be in the controller's list for a
  // while, so killed and closing ones are skipped, and the reference is tested before it is used.
  const auto open = [&](UIType type) {
    int n = 0;
    for (const auto& ref : w.controller->presenters())
      if (ref.get() && !ref.killed() && ref->uiType() == type && !ref->IsClosing()) ++n;
    return n;
  };
  EXPECT_EQ(open(UIType::Deck_List), 1) << "the copy list has closed";
  EXPECT_EQ(open(UIType::Deck_CreateNew), 0) << "the menu has closed";
  editor->Close(nullptr, false);
  EXPECT_TRUE(w.UntilWaiting(list));
  EXPECT_FALSE(w.listClosed);
}

// The decision is pressed with nothing marked. The toast is compared as title and text joined by
// "|", and the flag must stay down so that no delete is started from an empty selection.
TEST(DeckList, DecidingADeleteWithNoDeckMarkedShowsTheToastAndRaisesNothing) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(2));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  list.view()->OnPressDecisionDeleteDeck();
  EXPECT_TRUE(w.UntilToast("Delete|none marked"));
  EXPECT_FALSE(list.flag.HasFlag(DeckListPresenter::Flag::OnPressDecisionDeleteDeck));
}

TEST(DeckList, APlacesHelpPageOpensByItselfOnlyWhileUnreadAndOnEveryPressOfTheHelpButton) {
  // The read rows made by SetDecks carry this number as the id of the help page.
  constexpr int32_t kPractice = static_cast<int32_t>(Vantor::SubTutorialType::Practice);
  constexpr const char* kHelpApi = "http://127.0.0.1:8080/";
  for (bool read : {false, true}) {
    SCOPED_TRACE(read);
    auto auth = std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
    // Undoes the process-wide registrations, which would otherwise leak into the next pass and
    // later tests. It is declared before the world because locals are destroyed in reverse order,
    // so the world is gone before its factories and host are cleared.
    struct ApiReset {
      ~ApiReset() {
        Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
        Vantor::HttpManager::SetAuthClientFactory({});
        Vantor::HttpManager::SetHostUrl(std::nullopt);
      }
    } reset;
    DecksWorld w;
    DecksWorld::SetDecks(Decks(1), read ? std::vector<int32_t>{kPractice} : std::vector<int32_t>{});
    // The list is created by hand because OpenList expects it to reach its waiting state
    // uncovered, which does not happen while an unread help page opens on top.
    auto* list = dynamic_cast<DeckListPresenter*>(w.controller->Create(UIType::Deck_List, false));
    const auto player = Vantor::PlayerDataManager::GetPlayerDataSet();
    list->Setup(ListPlace::PRACTICE, player->GetDeckList(), *player->t_deck_card_list, std::nullopt);
    if (!read) {
      // Closing the unread page reports it read: the game API answers through the fake transport.
      ::CoroutineObject::Create();
      Vantor::layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
      Vantor::RegisterLoadingScreens();
      Vantor::Testing::MakeSignedInHttp(*w.vm, auth, kHelpApi);
      DecksWorld::UseConstants(*w.vm->httpManager);
      Vantor::Serializer::RegistResolver();
      // The body is serialised once and captured by value, so the handler can return the same
      // reply to each request under the host.
      const std::vector<uint8_t> reply = Vantor::Serializer::Serialize(Vantor::RPCParameter::ResponseData{});
      w.host.web().Route("*", std::string(kHelpApi) + "*", [reply](const plat::web::FakeRequest&) {
        plat::web::FakeReply out = plat::web::FakeReply::Text(200, std::string(reply.begin(), reply.end()));
        out.headers.Add("X-APP-STATUS", "10000");
        return out;
      });
      auto* help = w.UntilFront<Vantor::SubTutorialPresenter>(UIType::SubTutorial);
      ASSERT_TRUE(help);
      EXPECT_EQ(help->subTutorialType, Vantor::SubTutorialType::Practice);
      help->view()->OnPressClose();
    }
    ASSERT_TRUE(w.UntilWaiting(*list));
    // In the read pass nothing was closed before this point, so finding the list in front shows
    // that no help page opened by itself.
    EXPECT_EQ(w.controller->GetFront(), list);
    // The button has to open the page in both passes, whether or not it has been read.
    list->view()->OnPressSubTutorial();
    auto* again = w.UntilFront<Vantor::SubTutorialPresenter>(UIType::SubTutorial);
    ASSERT_TRUE(again);
    again->view()->OnPressClose();
    ASSERT_TRUE(w.UntilWaiting(*list));
    // The press must be used up by the time the list waits again, or the flag would still ask for
    // the help page.
    EXPECT_FALSE(list->flag.HasFlag(DeckListPresenter::Flag::OnPressSubTutorial));
  }
}

}  // namespace
