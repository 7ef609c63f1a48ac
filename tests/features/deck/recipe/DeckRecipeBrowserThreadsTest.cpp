/*
 * Drives the deck recipe browser as a player would, by pressing buttons and raising view events,
 * against a peer server holding four shared decks. A press is followed by Settle, which runs
 * frames until the browser is idle, or by Screen when another screen should open. The tests then
 * compare three things: the requests sent, the deck names on screen and the browser's model.
 * Request counts run from the start of a test, so the one fetch made on opening is always part of
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/CacheManager.h"
#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/DeckRecipeSequence.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipePresenter.h"
#include "features/deck/recipe/RecipeWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/PendingPresenter.h"

namespace {

using namespace Vantor::RecipeTests;
using Vantor::DeckRecipeCache;
using Vantor::DeckRecipeMenuType;
using Vantor::DeckRecipePresenter;
using Vantor::DeckRecipeScrollViewItem;
using Vantor::DeckRecipeSearchData;
using Vantor::DeckRecipeView;
using Vantor::DeckSortType;
using Vantor::NodeRef;
using Vantor::SequenceType;
using Vantor::UIAnswer;
using Vantor::UIType;
using json = nlohmann::ordered_json;

// Each card's org matches the first org of the deck it is used in, except kGiant, which has org 9
// and sits in the org 1 deck Star.
nlohmann::json BrowserServerCards() {
  return nlohmann::json::array({{{"i", kDrake}, {"o", 1}, {"ex", 1}}, {{"i", kWall}, {"o", 2}, {"ex", 2}},
                                {{"i", kGiant}, {"o", 9}, {"ex", 2}}, {{"i", kImp}, {"o", 3}, {"ex", 1}}});
}

// Newest first: Ice (friend), Mine, Burn and Star (another player's, a favourite).
struct BrowserWorld : Vantor::PeerTests::CollectionPeerWorld<RecipeWorld> {
  BrowserWorld()
      : CollectionPeerWorld(nlohmann::json{{"t_player", {{"id", kMe}, {"name", "Me"}}}}, BrowserServerCards(),
                            nlohmann::json::object()) {
    DecksWorld::UseConstants(*http);
    // The four decks differ in owner, org, card and share time, so the visible names alone tell
    // which search or sort was applied. By share time they run 3000, 2000, 1000, 500.
    auto& store = world.SharedDecks();
    store.SetFriends({kFriend});
    store.Add(WireEntry({.id = 501, .owner = kOther, .name = "Burn", .org1 = 1, .cards = {{kDrake, 3}}, .likes = 5,
                         .copies = 1, .shareTime = 1000, .keyCards = {kDrake}, .archType = 1, .code = "BURN1"}));
    store.Add(WireEntry({.id = 502, .owner = kFriend, .name = "Ice", .org1 = 2, .cards = {{kWall, 2}}, .likes = 2,
                         .copies = 9, .shareTime = 3000, .archType = 3}),
              false, false, 7);
    store.Add(WireEntry({.id = 503, .owner = kMe, .name = "Mine", .org1 = 3, .cards = {{kImp, 2}}, .likes = 1,
                         .shareTime = 2000, .archType = 2}));
    store.Add(WireEntry({.id = 504, .owner = kOther, .name = "Star", .org1 = 1, .cards = {{kGiant, 1}}, .likes = 8,
                         .shareTime = 500}),
              false, true, 1);
  }

  // The browser under its sequence, once it waits for the player.
  DeckRecipePresenter& Open() {
    // The sequence has to be current before the browser can appear. The browser is stored next,
    // since Settle and view both work through it.
    sequence = Vantor::MakeNode<Vantor::DeckRecipeSequence>(*manager, manager->refTransform());
    sequence->sequenceType = SequenceType::DeckRecipe;
    manager->SetCurrentSequence(sequence);
    EXPECT_TRUE(Run([&] { return Front<DeckRecipePresenter>() != nullptr; }));
    browser = Front<DeckRecipePresenter>();
    EXPECT_TRUE(Settle());
    return *browser;
  }
  // Idle means all of this at once: the select state, the Wait sub-state, no screen on top,
  // neither fetch alive and no flag set. The sub-state alone would let Settle return while a fetch
  // or a pending press is still open. Without a browser the answer is false.
  bool Waiting() {
    DeckRecipePresenter* p = browser.get();
    Vantor::SubState* s = p ? p->selectState() : nullptr;
    return p && p->uiState() == Vantor::UIPresenterState::SELECT && s &&
           s->IsState(static_cast<int>(DeckRecipePresenter::State::Wait)) && !p->HasFrontUIPresenter() &&
           !p->fetchDeckSharedData && !p->fetchDeckMySharedData && p->flag.flag == 0;
  }
  bool Settle() { return Run([&] { return Waiting(); }); }
  // Needs browser to be set, which Open does. A test that starts the sequence itself must assign
  // it first.
  DeckRecipeView& view() { return *browser->view(); }

  // The deck names of the list's items on screen, in order.
  std::vector<std::string> Rows() {
    // Items of the scroll view that are not shown are passed over, so leftovers of a longer list
    // do not count as rows.
    std::vector<std::string> names;
    for (const auto& item : view().m_ScrollView->items())
      if (Shown(item.get()) && item->m_ContentItem) names.push_back(item->m_ContentItem->m_DeckName->text());
    return names;
  }
  // A missing name is reported as a failure, and the first item is returned only because a
  // reference must be. The list must therefore not be empty, and the test goes on with the wrong
  // item.
  DeckRecipeScrollViewItem& Item(const std::string& name) {
    for (const auto& item : view().m_ScrollView->items())
      if (Shown(item.get()) && item->m_ContentItem->m_DeckName->text() == name) return *item;
    ADD_FAILURE() << name;
    return *view().m_ScrollView->items().front();
  }
  // Gives a null json when no list was requested, so a comparison with real criteria fails instead
  // of reading past the end.
  json LastList() {
    const auto calls = Vantor::PeerTests::CallParams(api, "deck/shared_list");
    return calls.empty() ? json() : calls.back();
  }
  // Requests the sequence manager was asked to make, the last one.
  std::optional<SequenceType> Returned() {
    return Requested() ? std::optional<SequenceType>(Requested()->nextSequenceType) : std::nullopt;
  }
  // Keeps the order of the calls and drops those outside deck/, so a test can compare the whole
  // sequence.
  std::vector<std::string> Methods() {
    std::vector<std::string> out;
    for (const auto& call : api.Requests())
      if (call.method.rfind("deck/", 0) == 0) out.push_back(call.method);
    return out;
  }

  NodeRef<Vantor::DeckRecipeSequence> sequence;
  NodeRef<DeckRecipePresenter> browser;
};

json DefaultCriteria(int sort) {
  // json is the ordered variant here, and its objects compare equal only with their keys in the
  // same order. The keys must stay in the order they are sent. Assigning to an existing key, as
  // the tests do, keeps its position.
  return json{{"sort_type", sort},       {"order", 0},          {"org_list", json::array()},
              {"arch_type_list", json::array()}, {"display_deck_types", json::array()},
              {"expansion_id_list", json::array()}, {"is_favorite", false}, {"card_id", 0},
              {"player_id", 0}};
}

TEST(DeckRecipeBrowser, WithoutARequestItListsTheNewestAtOnceAndClosesToTheDeckTop) {
  BrowserWorld w;
  DeckRecipePresenter& browser = w.Open();
  EXPECT_EQ(w.Calls("deck/shared_list"), 1);
  // Without a request in the cache the search starts as newest first, sort type 1, with no filter,
  // card or player.
  EXPECT_EQ(w.LastList(), DefaultCriteria(1));
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice", "Mine", "Burn", "Star"}));
  EXPECT_EQ(browser.model->menuType, DeckRecipeMenuType::List);
  EXPECT_EQ(w.view().m_SortText->text(), "Newest");
  EXPECT_TRUE(w.view().m_MenuToggles[0]->isOn());
  EXPECT_FALSE(Shown(w.view().m_SearchUserClearArea.get()));
  w.view().OnPressClose();
  ASSERT_TRUE(w.Run([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Returned(), SequenceType::Deck);
}

TEST(DeckRecipeBrowser, ARankingRequestOpensOnThatPlayersDecksOnceAndClosesToTheRanking) {
  BrowserWorld w;
  // The request has to be in the cache before Open, because the browser takes its search and its
  // return target from there at the start.
  auto request = std::make_shared<DeckRecipeCache>();
  request->searchData = DeckRecipeSearchData::Build(DeckSortType::SHARE);
  request->searchData->SetSearchUserId(kOther);
  request->returnSequence = SequenceType::Ranking;
  w.vm->cache->Set(Vantor::CacheKey::DeckRecipe, request);
  w.Open();
  json criteria = DefaultCriteria(3);
  criteria["player_id"] = kOther;
  EXPECT_EQ(w.LastList(), criteria);
  // Both decks belong to kOther. Ordered by likes, Star would lead with 8 against 5, so the order
  // also speaks for the share sort.
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Burn", "Star"}));
  // The request is used up on opening. Left in the cache, it would be applied again the next time
  // the browser opens.
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::DeckRecipe));
  EXPECT_TRUE(Shown(w.view().m_SearchUserClearArea.get()));
  // Clearing the player search lists everyone's decks again.
  w.view().OnPressSearchUserClear();
  ASSERT_TRUE(w.Settle());
  // Only the player is cleared. The sort type stays 3 and does not fall back to the newest.
  EXPECT_EQ(w.LastList(), DefaultCriteria(3));
  w.view().OnPressClose();
  ASSERT_TRUE(w.Run([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Returned(), SequenceType::Ranking);
}

TEST(DeckRecipeBrowser, AnUnreadHelpPageComesFirstAndTheHelpButtonLaterShowsItWithoutAFetch) {
  BrowserWorld w;
  // Marks the help page as unread. Open cannot be used here, as it waits for the browser while the
  // help page comes first, so the same steps are done by hand.
  RecipeWorld::SetPlayer(false);
  w.sequence = Vantor::MakeNode<Vantor::DeckRecipeSequence>(*w.manager, w.manager->refTransform());
  w.sequence->sequenceType = SequenceType::DeckRecipe;
  w.manager->SetCurrentSequence(w.sequence);
  auto* help = w.Screen<Vantor::UIPresenterBase>(UIType::SubTutorial);
  ASSERT_TRUE(help);
  // No list is fetched while the help page is still up. The single fetch follows once it is
  // closed.
  EXPECT_EQ(w.Calls("deck/shared_list"), 0);
  help->Close(nullptr, false);
  w.browser = w.Screen<DeckRecipePresenter>(UIType::Deck_Recipe);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Calls("deck/shared_list"), 1);
  w.view().OnPressSubTutorial();
  help = w.Screen<Vantor::UIPresenterBase>(UIType::SubTutorial);
  ASSERT_TRUE(help);
  help->Close(nullptr, false);
  ASSERT_TRUE(w.Settle());
  // Opening and closing the help page by its button leaves the loaded list as it is, so the count
  // is still 1.
  EXPECT_EQ(w.Calls("deck/shared_list"), 1);
}

TEST(DeckRecipeBrowser, FavoritesSendTheSameCriteriaAndHistoryTheOwnListWhateverTheSearch) {
  BrowserWorld w;
  w.Open();
  // Toggle 0 is the list, 1 the favourites and 2 the player's own history.
  w.view().m_MenuToggles[1]->SetIsOn(true);
  ASSERT_TRUE(w.Settle());
  json criteria = DefaultCriteria(1);
  // Favourites use the same method as the list with one flag changed, whereas history has a method
  // of its own and sends no search.
  criteria["is_favorite"] = true;
  EXPECT_EQ(w.LastList(), criteria);
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Star"}));
  w.view().m_MenuToggles[2]->SetIsOn(true);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Calls("deck/my_shared_list"), 1);
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Mine"}));
  // The menu already shown fetches nothing.
  w.view().onChangedMenuType.Invoke(DeckRecipeMenuType::History);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Calls("deck/my_shared_list"), 1);
  // One for opening and one for the favourites. History adds nothing to this count.
  EXPECT_EQ(w.Calls("deck/shared_list"), 2);
}

TEST(DeckRecipeBrowser, UnchangedMenuKeywordSortCardOrFilterFetchNothing) {
  BrowserWorld w;
  auto request = std::make_shared<DeckRecipeCache>();
  request->searchData = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  request->searchData->SetSearchCardId(kDrake);
  w.vm->cache->Set(Vantor::CacheKey::DeckRecipe, request);
  w.Open();
  EXPECT_EQ(w.LastList()["card_id"], kDrake);
  // Burn is the only deck that holds kDrake.
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Burn"}));
  EXPECT_TRUE(Shown(w.view().m_SearchCardClearArea.get()));

  // Five actions follow that leave the search as it was: the menu already shown, an empty keyword,
  // the sort screen closed without a choice, the same card and an untouched filter. Each settles
  // before the count is read, so a fetch by any one of them would push it above 1.
  w.view().onChangedMenuType.Invoke(DeckRecipeMenuType::List);
  w.view().onPressSearchKeyword.Invoke("");
  ASSERT_TRUE(w.Settle());
  w.view().OnPressSort();
  auto* sort = w.Screen<Vantor::DeckRecipeSortPresenter>(UIType::Deck_RecipeSort);
  ASSERT_TRUE(sort);
  sort->view()->OnPressClose();
  ASSERT_TRUE(w.Settle());
  w.view().OnPressSearchCard();
  auto* cards = w.Screen<Vantor::UIPresenterBase>(UIType::Deck_CardList);
  ASSERT_TRUE(cards);
  // The card list is closed with a ready answer, so the test does not depend on how that screen
  // picks a card.
  auto same = std::make_shared<UIAnswer::CardList>();
  same->searchCardId = kDrake;
  cards->Close(same, false);
  ASSERT_TRUE(w.Settle());
  w.view().OnPressFilter();
  auto* filter = w.Screen<Vantor::DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter);
  ASSERT_TRUE(filter);
  filter->view()->OnPressDecide();
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Calls("deck/shared_list"), 1);

  // Another card does fetch, and shows its face.
  w.view().OnPressSearchCard();
  cards = w.Screen<Vantor::UIPresenterBase>(UIType::Deck_CardList);
  ASSERT_TRUE(cards);
  auto other = std::make_shared<UIAnswer::CardList>();
  other->searchCardId = kWall;
  cards->Close(other, false);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.LastList()["card_id"], kWall);
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice"}));
}

TEST(DeckRecipeBrowser, AKeywordClearsTheCardAndPlayerAndNeverReachesTheServer) {
  BrowserWorld w;
  auto request = std::make_shared<DeckRecipeCache>();
  request->searchData = DeckRecipeSearchData::Build(DeckSortType::NEWEST);
  request->searchData->SetSearchCardId(kDrake);
  w.vm->cache->Set(Vantor::CacheKey::DeckRecipe, request);
  DeckRecipePresenter& browser = w.Open();
  w.view().m_KeywordInput->SetText("burn");
  w.view().m_KeywordInput->onEndEdit.Invoke("burn");
  ASSERT_TRUE(w.Settle());
  // The request equals the default criteria in full: card_id is back to 0 and there is no key for
  // the keyword, which lives in the model only.
  EXPECT_EQ(w.LastList(), DefaultCriteria(1));
  EXPECT_EQ(browser.model->searchData->keyword(), "burn");
  // The list is not narrowed by the keyword.
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice", "Mine", "Burn", "Star"}));
  EXPECT_TRUE(Shown(w.view().m_KeywordClearArea.get()));
  EXPECT_FALSE(Shown(w.view().m_SearchCardClearArea.get()));
  w.view().OnPressKeywordClear();
  ASSERT_TRUE(w.Settle());
  EXPECT_FALSE(Shown(w.view().m_KeywordClearArea.get()));
  // The keyword is already empty, yet this press fetches again, unlike an empty keyword entered
  // through the input.
  w.view().OnPressKeywordClear();
  ASSERT_TRUE(w.Settle());
  // Opening, the keyword, the first clear and the second clear.
  EXPECT_EQ(w.Calls("deck/shared_list"), 4);
}

TEST(DeckRecipeBrowser, AKeywordEditAndACellPressInOneFrameFetchFirstThenOpenTheDetail) {
  BrowserWorld w;
  DeckRecipePresenter& browser = w.Open();
  // Taken before the events, because the fetch replaces the list and the item might then show
  // other data.
  const auto pressed = w.Item("Burn").data().contentModel;
  // No frame runs between the two events, so the browser finds both waiting at once. The keyword
  // goes first: by the time the detail is on screen the second fetch has been made.
  w.view().onPressSearchKeyword.Invoke("x");
  w.view().onPressContent.Invoke(pressed);
  auto* detail = w.Screen<Vantor::UIPresenterBase>(UIType::Deck_RecipeDetail);
  ASSERT_TRUE(detail);
  EXPECT_EQ(w.Calls("deck/shared_list"), 2);
  // The detail belongs to the deck that was pressed, even though the list was reloaded in between.
  EXPECT_EQ(browser.selectContentModel, pressed);
  detail->Close(nullptr, false);
  ASSERT_TRUE(w.Settle());
  // Closing the detail without an answer does not reload the list.
  EXPECT_EQ(w.Calls("deck/shared_list"), 2);

  // The detail's player search reloads that player's decks, the keyword gone.
  w.view().onPressContent.Invoke(pressed);
  detail = w.Screen<Vantor::UIPresenterBase>(UIType::Deck_RecipeDetail);
  ASSERT_TRUE(detail);
  // Only an answer marked as an update starts a new search. Its player id replaces the keyword "x"
  // set earlier.
  auto search = std::make_shared<UIAnswer::DeckRecipeDetail>();
  search->isUpdate = true;
  search->searchUserId = kFriend;
  detail->Close(search, false);
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.LastList()["player_id"], kFriend);
  EXPECT_EQ(browser.model->searchData->keyword(), "");
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice"}));
}

TEST(DeckRecipeBrowser, ALikeShowsTheCountOfTheReplyAndItsCancelTheCountOfThatReply) {
  BrowserWorld w;
  w.Open();
  // Other players liked the deck since the list came.
  w.world.SharedDecks().SetLikes(501, 20);
  auto& like = *w.Item("Burn").m_ContentItem->m_LikeItem;
  EXPECT_EQ(like.m_LikeNums[0]->text(), "5");
  like.m_OffButton->onClick.Invoke();
  ASSERT_TRUE(w.Settle());
  // 20 + 1 from the reply. Counting up from the number on screen would give 6.
  EXPECT_EQ(like.m_LikeNums[0]->text(), "21");
  EXPECT_TRUE(Shown(like.m_OnButton.get()));
  EXPECT_TRUE(w.Item("Burn").data().contentModel->isLiked);
  like.m_OnButton->onClick.Invoke();
  ASSERT_TRUE(w.Settle());
  // The cancel brings 21 back to 20, again the server's number and not the 5 first listed.
  EXPECT_EQ(like.m_LikeNums[0]->text(), "20");
  EXPECT_TRUE(Shown(like.m_OffButton.get()));
  EXPECT_EQ(Vantor::PeerTests::CallParams(w.api, "deck/cancel_like").back(), (json{{"shared_deck_id", 501}}));
}

TEST(DeckRecipeBrowser, ALikePressDuringARunningCallIsServedAfterItAgainstTheNewFlag) {
  BrowserWorld w;
  DeckRecipePresenter& browser = w.Open();
  auto& like = *w.Item("Burn").m_ContentItem->m_LikeItem;
  like.m_OffButton->onClick.Invoke();
  // Waits until the like call is under way, so the second press really falls into it.
  ASSERT_TRUE(w.Run([&] { return browser.deckLikeStateBase.IsRunning(); }));
  // The same button is pressed twice. The second press is judged by the flag at the time it is
  // served, when the deck is already liked, and so becomes a cancel.
  like.m_OffButton->onClick.Invoke();
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Methods(), (std::vector<std::string>{"deck/shared_list", "deck/like", "deck/cancel_like"}));
  EXPECT_FALSE(w.Item("Burn").data().contentModel->isLiked);
  // 5 goes to 6 with the like and back to 5 with the cancel.
  EXPECT_EQ(like.m_LikeNums[0]->text(), "5");
}

TEST(DeckRecipeBrowser, AFavouriteChangesOnlyAfterTheReplyAndPlaysItsMark) {
  BrowserWorld w;
  w.Open();
  auto& burn = *w.Item("Burn").m_ContentItem->m_FavoriteItem;
  burn.m_OffButton->onClick.Invoke();
  // Nothing changes before the reply.
  EXPECT_FALSE(w.Item("Burn").data().contentModel->isFavorited);
  ASSERT_TRUE(w.Settle());
  EXPECT_TRUE(w.Item("Burn").data().contentModel->isFavorited);
  EXPECT_TRUE(Shown(burn.m_OnButton.get()));
  EXPECT_EQ(Vantor::PeerTests::CallParams(w.api, "deck/favorite").back(), (json{{"shared_deck_id", 501}}));
  // Star is a favourite from the start, so its on button is the one to press and the call is the
  // cancel.
  w.Item("Star").m_ContentItem->m_FavoriteItem->m_OnButton->onClick.Invoke();
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Calls("deck/cancel_favorite"), 1);
  EXPECT_FALSE(w.Item("Star").data().contentModel->isFavorited);
}

TEST(DeckRecipeBrowser, TheFilterFetchesOnlyForAnotherSelectionAndCountsTheOrder) {
  BrowserWorld w;
  DeckRecipePresenter& browser = w.Open();
  // Opens the filter, sets the influence toggles in the order given and leaves by decide or
  // cancel. Index 0 stands for org 1 and index 1 for org 2. The ASSERT lines return from the
  // lambda only, so the test itself carries on after a failure in here.
  const auto filterWith = [&](const std::vector<std::pair<int, bool>>& toggles, bool decide) {
    w.view().OnPressFilter();
    auto* filter = w.Screen<Vantor::DeckRecipeFilterPresenter>(UIType::Deck_RecipeFilter);
    ASSERT_TRUE(filter);
    for (const auto& [index, on] : toggles)
      filter->view()->ItemsOf(Vantor::DeckRecipeFilterView::FilterType::Influence)[index]->toggle()->SetIsOn(on);
    if (decide)
      filter->view()->OnPressDecide();
    else
      filter->view()->OnPressCancel();
    ASSERT_TRUE(w.Settle());
  };
  // Cancelling drops the toggle: the search keeps no org and nothing is fetched.
  filterWith({{0, true}}, false);
  EXPECT_TRUE(browser.model->searchData->orgs.empty());
  EXPECT_EQ(w.Calls("deck/shared_list"), 1);
  // The orgs are sent in the order they were switched on, here 2 before 1. The rows still follow
  // the newest sort, not the order of the orgs.
  filterWith({{1, true}, {0, true}}, true);
  EXPECT_EQ(w.LastList()["org_list"], (json{2, 1}));
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice", "Burn", "Star"}));
  // Switching org 1 off leaves [2], and on again gives [2, 1], the same list as before, so no
  // fetch follows.
  filterWith({{0, false}, {0, true}}, true);
  EXPECT_EQ(w.Calls("deck/shared_list"), 2);
  // Switching org 2 off leaves [1], and on again gives [1, 2]. The same orgs in another order
  // count as a new selection and are fetched.
  filterWith({{1, false}, {1, true}}, true);
  EXPECT_EQ(w.Calls("deck/shared_list"), 3);
  EXPECT_EQ(w.LastList()["org_list"], (json{1, 2}));
}

TEST(DeckRecipeBrowser, ASortChoiceFetchesInThatOrderAndLabelsTheButton) {
  BrowserWorld w;
  w.Open();
  w.view().OnPressSort();
  auto* sort = w.Screen<Vantor::DeckRecipeSortPresenter>(UIType::Deck_RecipeSort);
  ASSERT_TRUE(sort);
  // Toggle indexes start at 0 and sort types at 1, so index 3 is sent as 4.
  sort->view()->m_SortToggles[3]->toggle()->SetIsOn(true);
  sort->view()->OnPressClose();
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.LastList()["sort_type"], 4);
  // Ice and Star lead although Star is the oldest deck, so this order cannot come from the share
  // time. Mine and Burn, stored without an extra number, follow with the newer one first.
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"Ice", "Star", "Mine", "Burn"}));
  EXPECT_EQ(w.view().m_SortText->text(), "Trend");
}

TEST(DeckRecipeBrowser, SharingAtTheLimitOnlyShowsTheToastAndBelowItPicksADeck) {
  BrowserWorld w;
  // The last two numbers are the decks shared and the limit: 5 of 5 leaves no room, 4 of 5 leaves
  // one.
  RecipeWorld::SetPlayer(true, 5, 5);
  w.Open();
  w.view().OnPressDeckShare();
  EXPECT_TRUE(w.UntilToast("Share|limit reached"));
  ASSERT_TRUE(w.Settle());
  EXPECT_EQ(w.Front<Vantor::DeckListPresenter>(), nullptr);

  // Changed while the browser is open, which shows that the limit is checked at each press and not
  // once on opening.
  RecipeWorld::SetPlayer(true, 4, 5);
  w.view().OnPressDeckShare();
  auto* list = w.Screen<Vantor::DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->place, Vantor::ConstDefines::DeckSelectPlace::DECK_SHARE);
  list->Close(nullptr, false);
  ASSERT_TRUE(w.Settle());
}

TEST(DeckRecipeBrowser, AKeyCardOpensTheCardDetailOverTheDecksKeyCards) {
  BrowserWorld w;
  w.Open();
  auto& slot = *w.Item("Burn").m_ContentItem->m_KeyCards[0];
  // The slot's card area may appear some frames after the row itself, so the press waits for it.
  ASSERT_TRUE(w.Run([&] { return Shown(slot.m_CardArea.get()); }));
  slot.OnPressCard();
  auto* detail = w.Screen<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::CardDetailPlace::DECK_RECIPE);
  // One model, because Burn names a single key card. The detail pages through the key cards, not
  // through the three copies in the deck.
  ASSERT_EQ(detail->models.size(), 1u);
  EXPECT_EQ(detail->models[0]->cardId, kDrake);
}

TEST(DeckRecipeBrowser, AnEmptyOrAbsentListShowsTheMenusNoItemTextAndAFailedOwnListCloses) {
  BrowserWorld w;
  // The list gets a null body and the own list an error status, two different ways of having no
  // decks. For other methods the resolver steps aside with nullopt.
  w.api.SetResolver([&](const api_peer::LoggedRequest& request) -> std::optional<api_peer::Resolved> {
    if (request.method == "deck/shared_list") return api_peer::Resolved(nullptr);
    if (request.method == "deck/my_shared_list") return api_peer::Resolved::Status("-1");
    return std::nullopt;
  });
  DeckRecipePresenter& browser = w.Open();
  EXPECT_TRUE(w.Rows().empty());
  // A null list is treated as an empty one: the browser still settles, and no error dialog stands
  // in the way.
  EXPECT_TRUE(browser.model->isNoItem);
  auto* panel = w.view().m_ScrollView->noItem();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(panel->noItemText()->text(), "no recipes");
  w.view().m_MenuToggles[2]->SetIsOn(true);
  auto* dialog = w.Screen<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->model->messageLabel, "list failed");
  // Confirming the dialog closes the browser, and as no request named a return target it goes back
  // to the deck top.
  dialog->view()->OnPressSelect01();
  ASSERT_TRUE(w.Run([&] { return w.Requested().has_value(); }));
  EXPECT_EQ(w.Returned(), SequenceType::Deck);
}

TEST(DeckRecipeFetch, ACodeWithoutADeckFailsWithItsDialogAndAKnownOneGivesTheDeck) {
  BrowserWorld w;
  // The fetch runs without the browser, on a node under the world's owner, and shows its own error
  // dialog.
  auto missing = Vantor::MakeNode<Vantor::FetchDeckSharedDataByCode>(*w.owner, "NOPE");
  auto* dialog = w.Screen<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->model->messageLabel, "no such code");
  dialog->view()->OnPressSelect01();
  ASSERT_TRUE(w.Run([&] { return missing->IsFailed(); }));
  auto found = Vantor::MakeNode<Vantor::FetchDeckSharedDataByCode>(*w.owner, "BURN1");
  // Waits for either outcome, so a failed fetch ends the wait at once and is reported by the next
  // line.
  ASSERT_TRUE(w.Run([&] { return found->IsSucceed() || found->IsFailed(); }));
  ASSERT_TRUE(found->IsSucceed());
  EXPECT_EQ(found->data->deck->id, 501);
  // One row, although the deck holds three copies: deck_cards has an entry per card with its
  // count.
  EXPECT_EQ(found->data->deck_cards->size(), 1u);
  EXPECT_EQ(Vantor::PeerTests::CallParams(w.api, "deck/get_by_code").back(), (json{{"deck_code", "BURN1"}}));
}

}  // namespace
