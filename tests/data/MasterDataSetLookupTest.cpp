/*
 * Exercises the lookups of a set that went through Setup: time windows at their edges, searches by
 * id or owner, cached arrays and the log lines of a miss. SetUp adds the weekend challenge tables
 * that the mini master lacks, and a test that needs other rows builds a second set of its own.
 * Nearly all time-dependent lookups take the time as an argument; TryGetOpenRoulette reads the
 * shared TimeData clock instead, so its test has to set and reset it. LogCapture is created just
 * before the lookups whose lines it counts.
 */
#include <gtest/gtest.h>

#include "data/MasterDataSetFixture.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using MasterData::MasterDataSet;
using IdList = std::vector<int32_t>;

// GoogleTest builds a new fixture for each test, so the arrays the set caches never carry over
// from one test to the next.
class MasterDataSetLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Json doc = LoadMiniMaster();
    // Challenge 1 is open from kStart to kStart + 100 but shown from kStart - 50 to kStart + 200,
    // which lets the open and show lookups disagree. Challenge 7 lies in the future and names rule
    // 1, although a rule 7 exists.
    doc["m_wec_list"] = Json::array({
        {{"i", 1}, {"r", 9}, {"sa", kStart}, {"ea", kStart + 100}, {"ssa", kStart - 50}, {"sea", kStart + 200}},
        {{"i", 2}, {"r", 1}, {"sa", kStart}, {"ea", kStart + 50}, {"ssa", kStart}, {"sea", kStart + 60}},
        {{"i", 7}, {"r", 1}, {"sa", kEnd}, {"ea", kEnd + 10}, {"ssa", kEnd}, {"sea", kEnd + 10}},
    });
    doc["m_wec_rule_list"] = Json::array({{{"i", 1}, {"d", "one"}}, {{"i", 7}, {"d", "seven"}}});
    // The rows of challenge 1 are split by one of challenge 2, and their cards (2, then 1) run
    // against the row ids, so a wrong filter or order shows.
    doc["m_wec_banned_card_list"] = Json::array({{{"i", 1}, {"w", 1}, {"c", 2}}, {{"i", 2}, {"w", 2}, {"c", 1}},
                                                 {{"i", 3}, {"w", 1}, {"c", 1}}});
    set = ReadySet(doc);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use set
    // without a null check.
    ASSERT_NE(set, nullptr);
  }

  std::shared_ptr<MasterDataSet> set;
};

// Banners, gachas, expansions and purchases include both bounds: they are there at kStart and at
// kEnd and gone at kEnd + 1. The campaign excludes both, so it first shows at kStart + 1 and is
// already closed at kEnd.
TEST_F(MasterDataSetLookupTest, TimeWindowsAtTheirEdges) {
  struct Case {
    int64_t now;
    IdList banners, gachas, expansions, purchases;
    bool campaign;
  };
  // A zero bound is no wildcard for banners: banner 2 passes only at now 0, where 0 <= 0 <= 0
  // holds. Among the expansions, 2 passes at all these times, 3 only up to kEnd and 4 only from
  // kStart on.
  const std::vector<Case> cases = {
      // Banner 2 (both bounds 0) never shows at a positive now; gacha 6 (end 0, future start) always does.
      {kStart - 1, {}, {6}, {2, 3}, {}, false},
      {kStart, {1}, {5, 6}, {1, 2, 3, 4}, {3, 1}, false},
      {kStart + 1, {1}, {5, 6}, {1, 2, 3, 4}, {3, 1}, true},
      {kEnd - 1, {1}, {5, 6}, {1, 2, 3, 4}, {3, 1}, true},
      {kEnd, {1}, {5, 6}, {1, 2, 3, 4}, {3, 1}, false},
      {kEnd + 1, {}, {6}, {2, 4}, {}, false},
      {0, {2}, {6}, {2, 3}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(Ids(set->GetBannerList(At(c.now))), c.banners);
    EXPECT_EQ(Ids(set->GetGachaList(At(c.now))), c.gachas);
    EXPECT_EQ(Ids(set->GetSupplyExpansionList(At(c.now))), c.expansions);
    // Android only, by sort.
    EXPECT_EQ(Ids(set->GetPurchaseList(At(c.now))), c.purchases);
    EXPECT_EQ(set->GetOpenMFirstMatchCampaign(At(c.now)) != nullptr, c.campaign);
  }
  EXPECT_EQ(Ids(set->GetPurchaseList(MasterData::PurchaseOsType::IOS, At(kStart))), IdList{2});
}

TEST_F(MasterDataSetLookupTest, PurchaseByProductIdIsAndroidOnlyAndExact) {
  EXPECT_EQ(set->GetPurchaseByProductId("gem.small")->id, 3);
  EXPECT_EQ(set->GetPurchaseByProductId("gem.large")->id, 1);
  EXPECT_EQ(set->GetPurchaseByProductId("GEM.LARGE"), nullptr);
}

TEST_F(MasterDataSetLookupTest, OpenRouletteFollowsTheServerClock) {
  struct Case {
    int64_t now;
    int32_t roulette;  // 21 has both bounds 0, so something is always open
  };
  const std::vector<Case> cases = {{kStart - 1, 21}, {kStart, 20}, {kEnd, 20}, {kEnd + 1, 21}};
  for (const Case& c : cases) {
    // The clock is static state shared by the whole test program, so it is reset before each value
    // is set and once more at the end.
    TimeData::ResetClock();
    TimeData::SetTimestamp(c.now);
    std::shared_ptr<MasterData::MRoulette> roulette;
    EXPECT_TRUE(set->TryGetOpenRoulette(roulette)) << c.now;
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(roulette->id, c.roulette) << c.now;
  }
  Json doc = LoadMiniMaster();
  // With roulette 20 as the only row, nothing is open after kEnd.
  doc["m_roulette_list"] = Json::array({{{"i", 20}, {"m", 5}, {"s", kStart}, {"e", kEnd}}});
  auto closed = ReadySet(doc);
  TimeData::ResetClock();
  TimeData::SetTimestamp(kEnd + 1);
  // Starts non-null so that the check below proves a failed call clears the out parameter.
  std::shared_ptr<MasterData::MRoulette> roulette = std::make_shared<MasterData::MRoulette>();
  EXPECT_FALSE(closed->TryGetOpenRoulette(roulette));
  EXPECT_EQ(roulette, nullptr);
  TimeData::ResetClock();
}

TEST_F(MasterDataSetLookupTest, WeekendChallengeLookups) {
  // At kStart + 60 challenge 2 is over, which leaves challenge 1. At kStart - 1 nothing is open
  // yet, but the show window of challenge 1 has begun.
  EXPECT_EQ(set->GetOpenMWec(At(kStart + 60))->id, 1);
  EXPECT_EQ(set->GetOpenShowMWec(At(kStart - 1))->id, 1);
  EXPECT_EQ(set->GetOpenMWec(At(kStart + 101)), nullptr);
  // Rows 1 and 2 have ended, row 2 earlier: the scan from the end meets row 2 first.
  EXPECT_EQ(set->GetBeforeMWec(At(kStart + 100))->id, 2);
  // The end instant itself already counts as ended: kStart + 50 is the end of row 2, and at kStart
  // + 49 no row has ended.
  EXPECT_EQ(set->GetBeforeMWec(At(kStart + 50))->id, 2);
  EXPECT_EQ(set->GetBeforeMWec(At(kStart + 49)), nullptr);
  EXPECT_EQ(set->GetMWec(7)->id, 7);
  // The rule with id 7, not the rule that challenge 7 names.
  EXPECT_EQ(set->GetMWecRule(7)->description, "seven");
  // The first lookup yields the rows, the second the card ids in them, both in table order. A
  // challenge without rows gets an empty list, not the nullopt that stands for an absent table.
  EXPECT_EQ(Ids(set->GetMWecBannedCard(1)), (IdList{1, 3}));
  EXPECT_EQ(set->GetMWecBannedCardIds(1), (IdList{2, 1}));
  EXPECT_EQ(set->GetMWecBannedCardIds(5), IdList{});
}

TEST(MasterDataSetWecTest, EndAtZeroCountsAsEnded) {
  Json doc = LoadMiniMaster();
  // Rows 1 and 3 end in the future, so only row 2 can match. An end of 0 is compared as a plain
  // time here, unlike gacha 6, which stays open with an end of 0.
  doc["m_wec_list"] = Json::array({{{"i", 1}, {"ea", kEnd}}, {{"i", 2}, {"ea", 0}}, {{"i", 3}, {"ea", kEnd}}});
  auto set = ReadySet(doc);
  EXPECT_EQ(set->GetBeforeMWec(At(kStart))->id, 2);
}

TEST_F(MasterDataSetLookupTest, EffectsSkipZerosKeepRepeatsAndAreCached) {
  eng::testing::LogCapture log;
  const auto skill = set->GetCardSkill(100);
  ASSERT_NE(skill, nullptr);
  const auto effects = set->GetEffects(*skill);
  ASSERT_NE(effects, nullptr);
  // An effect id named twice yields the same record twice, not a copy, and a second call returns
  // the very same array.
  EXPECT_EQ(Ids(*effects), (IdList{3, 3, 9}));
  EXPECT_EQ((*effects)[0].get(), (*effects)[1].get());
  EXPECT_EQ(set->GetEffects(*skill).get(), effects.get());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MasterDataSetLookupTest, EffectsLeaveOutMissingIdsAfterOneLine) {
  eng::testing::LogCapture log;
  const auto effects = set->GetEffects(*set->GetCardSkill(101));
  EXPECT_EQ(Ids(*effects), (IdList{3, 9}));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("MasterData.MEffect:5が見つかりません", eng::LogType::Error));
  (void)set->GetEffects(*set->GetCardSkill(101));
  EXPECT_EQ(log.lines().size(), 1u);  // the cached array, no second lookup

  EXPECT_EQ(set->GetEffect(9)->id, 9);
  // GetEffect reports a miss in its own wording, which differs from the line checked above.
  EXPECT_EQ(set->GetEffect(5), nullptr);
  EXPECT_TRUE(log.Contains("エフェクト:5が見つかりません", eng::LogType::Error));
}

TEST_F(MasterDataSetLookupTest, RouletteItemsAreEmptyWithoutRouletteOrItems) {
  // The argument is a gacha id: 5 leads to roulette 20 and from there to its items. Repeated calls
  // return one shared list.
  EXPECT_EQ(set->GetRouletteItems(5).get(), set->GetRouletteItems(5).get());
  EXPECT_TRUE(set->GetRouletteItems(6)->empty());  // roulette 21 has no items
  eng::testing::LogCapture log;
  const auto none = set->GetRouletteItems(7);  // no roulette at all
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(log.Contains("MasterData.MRoulette[]:7が見つかりません"));
}

TEST_F(MasterDataSetLookupTest, PickupListOfAGroup) {
  EXPECT_EQ(Ids(*set->GetPickupList(1)), (IdList{1, 2}));
  const auto unknown = set->GetPickupList(42);
  ASSERT_TRUE(unknown.has_value());
  EXPECT_TRUE(unknown->empty());

  Json doc = LoadMiniMaster();
  doc["m_gacha_pickup_list"] = Json::array();
  auto empty = ReadySet(doc);
  eng::testing::LogCapture log;
  // An empty table gives nullopt and a plain log line, while an unknown group in a filled table
  // gives an empty list.
  EXPECT_FALSE(empty->GetPickupList(1).has_value());
  EXPECT_EQ(log.Count("ピックアップリストが空です", eng::LogType::Log), 1u);
}

TEST_F(MasterDataSetLookupTest, SortedOwnerListsAreStable) {
  // The expected ids are not ascending, so a list ordered by id would fail. An owner without rows
  // gets an empty list.
  EXPECT_EQ(Ids(set->GetLoginBonusRewardList(1)), (IdList{12, 14, 13, 11}));
  EXPECT_EQ(Ids(set->GetLoginBonusRewardList(3)), IdList{});
  EXPECT_EQ(Ids(set->GetItemShowList()), (IdList{11, 10}));
}

TEST_F(MasterDataSetLookupTest, EventWindowUsesTheShowTimes) {
  EXPECT_EQ(Ids(set->GetEventList(At(kStart))), IdList{1});
  // The end is inclusive here too. An unknown event counts as closed, but the miss is logged.
  EXPECT_TRUE(set->IsOpenEvent(1, At(kEnd)));
  EXPECT_FALSE(set->IsOpenEvent(1, At(kEnd + 1)));
  eng::testing::LogCapture log;
  EXPECT_FALSE(set->IsOpenEvent(2, At(kStart)));
  EXPECT_TRUE(log.Contains("MasterData.MEvent:2が見つかりません"));
}

TEST_F(MasterDataSetLookupTest, PracticeAndPromoImages) {
  Json doc = LoadMiniMaster();
  // Row 1 shares the faction but not the difficulty, while rows 2 and 3 match in both, so the
  // answer depends on taking the first match.
  doc["m_practice_list"] = Json::array({{{"i", 1}, {"o", 1}, {"d", 2}}, {{"i", 2}, {"o", 1}, {"d", 1}},
                                        {{"i", 3}, {"o", 1}, {"d", 1}}});
  auto withPractice = ReadySet(doc);
  const auto practice = withPractice->GetPractice(Org::ZUZADA, PracticeDefine::Difficulty::Novice);
  ASSERT_NE(practice, nullptr);
  EXPECT_EQ(practice->id, 2);  // the first row of that faction and difficulty
  EXPECT_EQ(withPractice->GetPractice(Org::RAZEVUR, PracticeDefine::Difficulty::Novice), nullptr);
  EXPECT_EQ(Ids(set->GetPromoImageList(At(0))), IdList{7});
  EXPECT_EQ(Ids(set->GetPromoImageList(At(1))), IdList{});
}

}  // namespace
}  // namespace Vantor::Tests
