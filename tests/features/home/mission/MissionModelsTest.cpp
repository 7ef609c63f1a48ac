/*
 * Checks the data side of the missions without any screen: rewards, the models made from a server
 * result, and the view model's starting state. Rewards and models look up names, targets and owned
 * cards in the world's data, so a world is built before they are. GetMissionModels picks one list
 * of the result by mission type and wraps its records in order. The view model takes the clock and
 * the player data when it is constructed, so both are set beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "features/home/mission/MissionViewModel.h"
#include "features/home/mission/MissionWorld.h"

namespace mission_models_test {

using mission_test::kCardId;
using mission_test::kIconId;
using mission_test::MissionWorld;
using mission_test::Record;
using Vantor::MissionType;
using Vantor::RewardType;
using Vantor::SequenceType;

// The limit is three copies and reaching it exactly is still allowed: 1 + 2 = 3 fits, 2 + 2 = 4 is
// over. Items and icons are tested with five cards owned, to show that the card count doesn't
// matter to them.
TEST(MissionRewardData, ACardPassesTheLimitOnlyWhenOwnedPlusAmountExceedsIt) {
  struct Case {
    const char* name;
    int32_t owned;
    int32_t type;
    int32_t id;
    int32_t amount;
    bool over;
  };
  const std::vector<Case> cases = {
      {"1 + 2 fits 3", 1, 2, kCardId, 2, false}, {"2 + 2 passes 3", 2, 2, kCardId, 2, true},
      {"none owned, 3", 0, 2, kCardId, 3, false}, {"none owned, 4", 0, 2, kCardId, 4, true},
      {"an item never", 5, 1, 3001, 100, false},  {"an icon never", 5, 3, kIconId, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MissionWorld w;
    w.SetCards({{kCardId, c.owned}});
    EXPECT_EQ(MissionWorld::Reward(c.type, c.id, c.amount)->IsLimitOverWhenReceived(), c.over);
  }
}

// The name is an optional kind prefix, the master name, then × and the amount. A missing item or a
// kind without a name still gives "×1", whereas a kind without a reward model gives an empty
// string.
TEST(MissionRewardData, NameAndTargetFollowTheKindAndTheItemType) {
  struct Case {
    int32_t type;
    int32_t id;
    int32_t amount;
    std::string name;
    SequenceType target;
  };
  const std::vector<Case> cases = {
      {1, 1001, 5, "ルビー×5", SequenceType::CardShop},          // PAID
      {1, 2001, 5, "ゴールド×5", SequenceType::CardShop},        // CURRENCY
      {1, 3001, 50, "ダスト×50", SequenceType::Deck},            // MATERIAL
      {1, 4001, 1, "チケット×1", SequenceType::CardShop},        // TICKET
      {1, 5001, 1, "記念品×1", SequenceType::Home},              // another item type
      {1, 9999, 1, "×1", SequenceType::Home},                    // an item the master data lacks
      {2, kCardId, 2, "【カード】剣士×2", SequenceType::Deck},
      {3, kIconId, 1, "【アイコン】盾×1", SequenceType::Menu},
      {6, 77, 1, "【称号】Unknown×1", SequenceType::Menu},  // the title table's placeholder
      {5, 88, 1, "×1", SequenceType::Multi},                     // SPECIAL: no prefix
      {8, 1, 1, "", SequenceType::Home},                         // ITEM_SET: no reward model
      {0, 1, 1, "", SequenceType::Home},
  };
  // One world serves all rows, so that the log count at the end covers the whole table.
  MissionWorld w;
  for (const Case& c : cases) {
    // Packs kind and id into one number for the failure message; kind 1 with id 3001 reads 13001.
    SCOPED_TRACE(c.type * 10000 + c.id);
    auto reward = MissionWorld::Reward(c.type, c.id, c.amount);
    EXPECT_EQ(reward->GetItemName(), c.name);
    EXPECT_EQ(reward->GetRewardSequence(), c.target);
  }
  // Kind 8 is logged once although both its name and its target were asked for, and kind 0 must
  // not add another entry for 8.
  EXPECT_EQ(w.host.log().Count("存在しないリワードタイプ 8"), 1u);
}

TEST(MissionModels, EachListMakesItsKindInServerOrder) {
  MissionWorld w;
  Vantor::MissionListGet::Result result;
  // Deliberately out of id order, so that any sorting by id inside GetMissionModels would show up
  // in the comparison of ids.
  result.daily_missions = {{Record(203), Record(201), Record(202)}};
  result.total_missions = {{Record(101, true)}};
  result.event_missions = {{Record(301)}};
  // rank_missions absent.

  auto daily = Vantor::GetMissionModels(&result, MissionType::MISSION);
  ASSERT_TRUE(daily);
  ASSERT_EQ(daily->size(), 3u);
  std::vector<int32_t> ids;
  for (const auto& m : *daily) {
    ids.push_back(m->missionData()->id);
    EXPECT_EQ(m->missionType(), MissionType::MISSION);
    EXPECT_EQ(m->end_at_unix(), 0);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{203, 201, 202}));
  // Index 1 is mission 201, second in the server's order, which is why its description is
  // "desc201".
  const auto& first = (*daily)[1];
  EXPECT_EQ(first->description(), "desc201");
  EXPECT_EQ(first->num(), 5);
  EXPECT_EQ(first->sort(), 1);
  EXPECT_EQ(first->sequence(), SequenceType::Deck);
  ASSERT_TRUE(first->rewardData()->reward1);
  EXPECT_EQ(first->rewardData()->reward1->rewardType, RewardType::CARD);
  EXPECT_EQ(first->rewardData()->reward1->cardSizeType, Vantor::ConstDefines::CardDisplayType::Type_05);
  EXPECT_EQ(first->rewardData()->reward1->cardDetailPlace, Vantor::ConstDefines::CardDetailPlace::MISSION);

  auto achieve = Vantor::GetMissionModels(&result, MissionType::ACHIEVEMENT);
  ASSERT_TRUE(achieve && achieve->size() == 1u);
  EXPECT_EQ((*achieve)[0]->missionType(), MissionType::ACHIEVEMENT);
  EXPECT_EQ((*achieve)[0]->rewardData()->reward1->rewardId, kIconId);

  auto event = Vantor::GetMissionModels(&result, MissionType::EVENT);
  ASSERT_TRUE(event && event->size() == 1u);
  EXPECT_EQ((*event)[0]->missionType(), MissionType::EVENT);
  EXPECT_EQ((*event)[0]->end_at_unix(), 5000);

  // Each call makes new models over the same records.
  auto again = Vantor::GetMissionModels(&result, MissionType::MISSION);
  EXPECT_NE((*again)[0].get(), (*daily)[0].get());
  EXPECT_EQ((*again)[0]->missionData(), (*daily)[0]->missionData());

  // An absent list, a type without a list and a null result all give no value, which callers must
  // tell apart from an empty vector.
  EXPECT_FALSE(Vantor::GetMissionModels(&result, MissionType::RANK));
  EXPECT_FALSE(Vantor::GetMissionModels(&result, MissionType::NONE));
  EXPECT_FALSE(Vantor::GetMissionModels(nullptr, MissionType::MISSION));
  result.event_missions.reset();
  EXPECT_FALSE(Vantor::GetMissionModels(&result, MissionType::EVENT));
}

// A record whose id has no master row still yields a model. Its reward data exists but holds no
// reward, so the name is empty, the target is Home and the limit check is false, without callers
// having to test for null first.
TEST(MissionModels, AMissingMasterRowIsLoggedByKindAndLeadsNowhere) {
  struct Case {
    MissionType type;
    const char* message;
  };
  const std::vector<Case> cases = {{MissionType::MISSION, "未找到每日任务数据:999"},
                                   {MissionType::ACHIEVEMENT, "未找到成就任务数据:999"},
                                   {MissionType::EVENT, "特別ミッションデータが見つかりません:999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MissionWorld w;
    Vantor::MissionListGet::Result result;
    // The same unknown record goes into all three lists, so the requested type alone decides which
    // message is logged.
    result.daily_missions = result.total_missions = result.event_missions = {{Record(999)}};
    auto models = Vantor::GetMissionModels(&result, c.type);
    ASSERT_TRUE(models && models->size() == 1u);
    const auto& m = (*models)[0];
    EXPECT_EQ(w.host.log().Count(c.message), 1u);
    EXPECT_EQ(m->description(), "");
    EXPECT_EQ(m->end_at_unix(), 0);
    EXPECT_EQ(m->sequence(), SequenceType::Home);
    ASSERT_TRUE(m->rewardData());
    EXPECT_FALSE(m->rewardData()->reward1);
    EXPECT_EQ(m->rewardData()->GetItemName(), "");
    EXPECT_EQ(m->rewardData()->GetRewardSequence(), SequenceType::Home);
    EXPECT_FALSE(m->rewardData()->IsLimitOverWhenReceived());
  }
}

TEST(MissionViewModel, CountsStartAtZeroAndTheChangeFollowsTheServerDay) {
  // 23:59:00 of 2023-11-14 in UTC+8, and around it.
  constexpr int64_t kSkipped = 1699977540;
  struct Case {
    const char* name;
    std::optional<int64_t> skipped;  // none: no daily mission status
    int64_t now;
    bool canChange;
  };
  // Days change at midnight in UTC+8: 1699977600 is 16:00 UTC, so one second decides between the
  // second and third case. Counting in UTC days would put both on the same day and refuse the
  // change.
  const std::vector<Case> cases = {
      {"the same minute", kSkipped, kSkipped + 30, false},
      {"the last second of that day", kSkipped, 1699977599, false},
      {"midnight of the next day", kSkipped, 1699977600, true},
      {"an earlier day", 1699848000, kSkipped, true},
      {"no status", std::nullopt, kSkipped, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MissionWorld w;
    // The clock is shared state, so it is reset before the case sets its time and again at the
    // end, which keeps a fixed time from leaking into other tests.
    Vantor::TimeData::ResetClock();
    Vantor::TimeData::SetTimestamp(c.now);
    auto player = std::make_shared<PlayerData::PlayerDataSet>();
    // Without a skip time the status object itself stays null, and the view model must take that
    // as free to change.
    if (c.skipped) {
      player->t_daily_mission_status = std::make_shared<PlayerData::TDailyMissionStatus>();
      player->t_daily_mission_status->skipped_at_unix = static_cast<int32_t>(*c.skipped);
    }
    // Has to precede the view model, whose canChange is read right after construction with no
    // further call.
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
    Vantor::MissionViewModel model(MissionType::ACHIEVEMENT);
    EXPECT_EQ(model.missionType, MissionType::ACHIEVEMENT);
    EXPECT_EQ(model.canChange, c.canChange);
    EXPECT_FALSE(model.missionModels);
    // Compares the whole map, so the three keys must exist with zero and RANK must not have an
    // entry.
    EXPECT_EQ(model.canReceiveMissionNumDic,
              (std::map<MissionType, int32_t>{{MissionType::MISSION, 0}, {MissionType::ACHIEVEMENT, 0},
                                              {MissionType::EVENT, 0}}));
    Vantor::TimeData::ResetClock();
  }
}

}  // namespace mission_models_test
