/*
 * Takes the rankings screen through its fetches, period and kind changes, help page, error dialog
 * and scrolling against the local API peer. Each test opens the screen through `RankingWorld`,
 * waits for a kind and step, acts through the view's handlers and then checks the model, the rows
 * or the parameters the peer received. The waits are needed because the replies come over real
 * HTTP. A reply is replaced or delayed before the request that should get it goes out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/home/ranking/RankingWorld.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using namespace ranking_test;
using Vantor::RankingPeriodType;
using Vantor::UIType;

// A row without player info or without a name gives an empty string, so the result has one entry
// for each row and a missing name shows in the comparison.
std::vector<std::string> Names(const std::vector<Vantor::RankingPlayerPointScrollCellData>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.playerInfo ? row.playerInfo->name.value_or("") : "");
  return out;
}

TEST(RankingScreenOverPeer, OpensOnRankPointWithoutPeriodsAndKeepsTheServersRows) {
  RankingWorld w;
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  // The period has its default even though this kind shows no period buttons and, as checked
  // below, sends no period.
  EXPECT_EQ(p.periodType, RankingPeriodType::Weekly);
  EXPECT_FALSE(w.View().m_WeeklyArea->activeSelf());
  EXPECT_FALSE(w.View().m_MonthlyArea->activeSelf());
  EXPECT_TRUE(w.View().m_MyRankingArea->activeSelf());
  // The player is in the list: no second row of theirs.
  ASSERT_EQ(p.model->rankPointDatas.size(), 2u);
  // The value is 2^31 + 5, which a signed 32-bit field could not hold.
  EXPECT_EQ(p.model->rankPointDatas[0].rankPoint, 2147483653);
  EXPECT_EQ(p.model->rankPointDatas[1].playerInfo->player_id, 1001);
  EXPECT_EQ(w.LastParams("ranking/rank_point"), nlohmann::json::object());
  EXPECT_TRUE(w.View().m_RankPointScrollView->sceneObject().activeSelf());
  EXPECT_FALSE(w.View().m_PlayerPointScrollView->sceneObject().activeSelf());
  EXPECT_EQ(w.View().m_RankPointScrollView->items().size(), 2u);
}

TEST(RankingScreenOverPeer, AKindChangeClearsTheRowsAndThePlayerOutsideTheListGetsTheLastRow) {
  RankingWorld w;
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  // Holds the reply back for 300 ms so that the Fetch step can be observed before the new rows
  // arrive.
  w.Delay("ranking/player_point", 300);
  w.View().OnChangeMenuPlayerPoint(true);
  ASSERT_TRUE(w.Until(RankingType::PlayerPoint, Step::Fetch));
  // No row of the old kind while the new one is fetched.
  EXPECT_TRUE(p.model->rankPointDatas.empty());
  EXPECT_TRUE(w.View().m_WeeklyArea->activeSelf());
  ASSERT_TRUE(w.Until(RankingType::PlayerPoint, Step::WaitSelect));
  // The weekly period goes out as 2; the monthly one further down as 3.
  EXPECT_EQ(w.LastParams("ranking/player_point"), (nlohmann::json{{"period_type", 2}}));
  // The player ranks 31st, outside the fetched list, so their own entry is added behind "P" and
  // the own row has index 1.
  EXPECT_EQ(Names(p.model->playerPointDatas), (std::vector<std::string>{"P", "わたし"}));
  EXPECT_EQ(p.model->playerPointDatas[1].ranking, 31);
  EXPECT_EQ(p.model->GetMyRankingIndex(), 1);

  // A period change keeps the rows on screen until its reply.
  w.Delay("ranking/player_point", 300);
  w.View().OnChangePeriodMonthly(true);
  ASSERT_TRUE(w.Until(RankingType::PlayerPoint, Step::Fetch));
  // Both weekly rows are still there during the monthly fetch, unlike after a change of kind,
  // which empties the lists at once.
  EXPECT_EQ(p.model->playerPointDatas.size(), 2u);
  ASSERT_TRUE(w.Until(RankingType::PlayerPoint, Step::WaitSelect));
  EXPECT_EQ(w.LastParams("ranking/player_point"), (nlohmann::json{{"period_type", 3}}));
}

TEST(RankingScreenOverPeer, AnEmptyReplyShowsItsNoItemTextAndAnUnaggregatedOneSaysSo) {
  struct Case {
    const char* fixture;
    size_t rows;
    bool unaggregated;
  };
  // Rows and flag are independent: the empty reply counts as aggregated, and the unaggregated one
  // still carries a row. The panel follows the number of rows, not the flag.
  for (const Case& c : {Case{"empty", 0, false}, Case{"unaggregated", 1, true}}) {
    SCOPED_TRACE(c.fixture);
    RankingWorld w;
    // Chosen before `Open`, because opening the screen starts the fetch.
    w.api.UseFixture("ranking/rank_point", c.fixture);
    RankingPresenter& p = w.Open();
    ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
    EXPECT_EQ(p.model->rankPointDatas.size(), c.rows);
    EXPECT_EQ(p.model->isUnaggregated, c.unaggregated);
    Vantor::ScrollViewNoItem* panel = w.View().m_RankPointScrollView->noItem();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sceneObject().activeSelf(), c.rows == 0);
    if (c.rows == 0) EXPECT_EQ(panel->noItemText()->text(), "ランキングなし");
  }
}

TEST(RankingScreenOverPeer, TheCacheIsHonouredOnceAndTheMyRankingButtonToastsWithoutARow) {
  RankingWorld w;
  // Stands for what an earlier visit left behind; the screen should open on this kind and period
  // instead of RankPoint and Weekly.
  auto left = std::make_shared<Vantor::RankingCache>();
  left->rankingType = RankingType::CardUseRate;
  left->periodType = RankingPeriodType::Daily;
  w.vm->cache->Set(Vantor::CacheKey::Ranking, left);
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::CardUseRate, Step::WaitSelect));
  EXPECT_EQ(w.LastParams("ranking/card"), (nlohmann::json{{"period_type", 1}}));
  EXPECT_FALSE(w.View().m_MyRankingArea->activeSelf());
  EXPECT_EQ(p.cardDetailViewModels.size(), 2u);
  // The entry is removed when it is taken, so it can't steer a later opening as well.
  EXPECT_EQ(w.vm->cache->Get<Vantor::RankingCache>(Vantor::CacheKey::Ranking), nullptr);
  // Called on the view directly, as the button's area is hidden for this kind. With no own row to
  // scroll to, the screen answers with a toast.
  w.View().OnPressMyRanking();
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.ToastTitle(), "圏外");
  EXPECT_EQ(w.Toast()->data->subText, "ランキングにいません");
}

TEST(RankingScreenOverPeer, TheHelpOpensByItselfUntilReadAndAgainWhenPressed) {
  // `false` leaves the help page unread, so the screen enters the SubTutorial step before it waits
  // for input.
  RankingWorld w(false);
  w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::SubTutorial));
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last(UIType::SubTutorial) != nullptr; }));
  home_test::HomeUIController::Answer(*w.ui->Last(UIType::SubTutorial));
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  EXPECT_EQ(w.ui->Count(UIType::SubTutorial), 1);
  w.View().OnPressSubTutorial();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::SubTutorial));
  // The count includes the help screen already closed, so 2 means that the press opened exactly
  // one more.
  EXPECT_EQ(w.ui->Count(UIType::SubTutorial), 2);
  home_test::HomeUIController::Answer(*w.ui->Last(UIType::SubTutorial));
  EXPECT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
}

TEST(RankingScreenOverPeer, AnEmptyListHasNoRowsEvenWithThePlayersOwnEntry) {
  RankingWorld w;
  // The reply has an entry for the player, ranked 3, but an empty list. The own row is not added
  // to an empty list, and the index stays at -1 for no row.
  w.api.SetResult("ranking/rank_point",
                  {{"ranking_list", nlohmann::json::array()},
                   {"player_ranking", {{"rank", 3}, {"player_info", {{"player_id", 1001}}}, {"point", 5}}},
                   {"unaggregated", 0}});
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  EXPECT_TRUE(p.model->rankPointDatas.empty());
  EXPECT_EQ(p.model->GetMyRankingIndex(), -1);
}

TEST(RankingScreenOverPeer, ADeckRowOpensThatPlayersSharedDecksSortedByShares) {
  RankingWorld w;
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  w.View().OnChangeMenuDeckShareNum(true);
  ASSERT_TRUE(w.Until(RankingType::DeckShareNum, Step::WaitSelect));
  ASSERT_FALSE(w.View().m_DeckShareNumScrollView->items().empty());
  w.View().m_DeckShareNumScrollView->items()[0]->OnPressDeckRecipe();
  // The press leads to a change of sequence only after some frames, so the test waits for the
  // change to appear.
  ASSERT_TRUE(w.RunReal([&] { return w.Change().has_value(); }));
  EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::DeckRecipe);
  EXPECT_EQ(p.selectUserId, 9);
  // The search reaches the next sequence through the cache: the deck list, sorted by shares, for
  // user 9, with Ranking as the place to return to.
  auto request = w.vm->cache->Get<Vantor::DeckRecipeCache>(Vantor::CacheKey::DeckRecipe);
  ASSERT_TRUE(request && request->searchData);
  EXPECT_EQ(request->menuType, Vantor::DeckRecipeMenuType::List);
  EXPECT_EQ(request->searchData->sortType, static_cast<int32_t>(Vantor::DeckSortType::SHARE));
  EXPECT_EQ(request->searchData->searchUserId(), 9);
  EXPECT_EQ(request->returnSequence, Vantor::SequenceType::Ranking);
}

TEST(RankingScreenOverPeer, AFailedFetchClosesTheScreen) {
  RankingWorld w;
  api_peer::Injection failure;
  failure.status = "-1";
  w.api.InjectFor("ranking/rank_point", failure);
  // `Until` gives false once the screen has closed, so this test waits for the dialog and for
  // `closed` itself.
  w.Open();
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last(UIType::SystemDialog) != nullptr; }));
  home_test::HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog));
  EXPECT_TRUE(w.RunReal([&] { return w.closed; }));
}

TEST(RankingScreenOverPeer, TheOwnRowIsReachedByAutoScrollAndItsEndIsForwarded) {
  RankingWorld w;
  RankingPresenter& p = w.Open();
  ASSERT_TRUE(w.Until(RankingType::RankPoint, Step::WaitSelect));
  int ends = 0;
  auto subscription = p.OnEndAutoScroll().Subscribe([&] { ++ends; });
  w.View().OnPressMyRanking();
  // The state changes within the press itself; the scrolling then takes a number of frames.
  EXPECT_EQ(w.View().viewState(), Vantor::RankingView::State::AutoScroll);
  ASSERT_TRUE(w.host.RunUntil([&] { return ends == 1; }, 120));
  EXPECT_EQ(w.View().viewState(), Vantor::RankingView::State::Wait);
  // The scroll may stop a little short of its target; less than 10 units away counts as reached.
  EXPECT_LT(std::abs(w.View().targetRectTransform->localPosition().y - w.View().targetPosY), 10.0f);
  // The player's own row calls itself out; the other row does not.
  for (const auto& row : w.View().m_RankPointScrollView->items()) {
    // Empty and hidden items are passed over, since they show no player.
    if (!row || !row->sceneObject().activeSelf()) continue;
    const bool mine = row->data().playerInfo->player_id == 1001;
    EXPECT_EQ(row->m_Animator->m_Animator->GetBool("my_rank"), mine);
    EXPECT_EQ(row->m_Animator->m_Animator->GetBool("player"), mine);
    EXPECT_EQ(row->m_Animator->m_Animator->GetBool("other"), !mine);
  }
  // Ends the subscription while `ends`, which its callback refers to, still exists.
  subscription.Dispose();
}

}  // namespace
