/*
 * Drives the battle result flow from the server's reply to the opened result screen. A test fills
 * a Result, serializes it with ResultReplyOf, stores it in `replies`, calls Start, and then reads
 * the view model, the lobby cache, the log or the requested sequence change. Covered are the model
 * per battle mode, the held lobby request that becomes a rematch, and the one retry after a failed
 * fetch. The reply must be stored before Start, and the view model may be read once UntilOpened
 * has returned true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/battle/BattleResult.h"
#include "features/entry/BattleMatchWorld.h"
#include "features/entry/BattleResultController.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/LobbyCache.h"
#include "ui/loading/LoadingScreens.h"

// A named namespace: the using-directive below stays out of the other tests of this folder's batch.
namespace result_flow_test {

using namespace battlematch_test;
using Color = BattleConstDefines::BattleRewardColor;
using Grade = BattleConstDefines::BattleRewardGrade;

// `fill` works on a default Result, so a field that a case leaves out reaches the controller with
// its default value. A won battle therefore has to set `result` to 1 itself.
std::string ResultReplyOf(const std::function<void(BattleResult::Result&)>& fill) {
  BattleResult::ResponseData reply;
  reply.result = std::make_shared<BattleResult::Result>();
  fill(*reply.result);
  const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
  return std::string(bytes.begin(), bytes.end());
}

// Argument order is type, id, amount; the result is used both as the outer reward and as the one
// inside wec_result.
std::shared_ptr<BattleResult::RewardItem> ResultReward(int32_t type, int32_t id, int32_t num) {
  auto item = std::make_shared<BattleResult::RewardItem>();
  item->reward_type = type;
  item->reward_id = id;
  item->reward_num = num;
  return item;
}

// The match world with the result screens and a player holding 500 player points and 1210 rating points
// after the battle.
struct ResultFlowWorld : MatchWorld {
  ResultFlowWorld() {
    // Registration comes before Start, because the flow opens the result screen by its type.
    RegisterBattleResultScreens();
    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    RegisterLoadingScreens();
    texts->texts["Download_GetBattleResultFailed"] = "Download_GetBattleResultFailed";
    // Edits the player record that the base world has already installed, so a test that installs
    // another player set loses these two values.
    auto player = PlayerDataManager::PlayerDataSet();
    player->t_player->player_point = 500;
    player->t_player->rating_point = 1210;
    avatar->asset_id = 3001;
    avatar->voice_id = 12;
  }
  ~ResultFlowWorld() {
    // The factory is static: without this the screens registered here would still be known to the
    // tests that follow.
    for (UIType t : {UIType::Battle_Result, UIType::Battle_ResultReward, UIType::Rank_Change, UIType::NowLoading_Simple})
      UIPresenterFactory::Unregister(t);
  }

  // Replaces any flow started before. The room id goes into the request, where the first test
  // looks for it.
  BattleResultController& Start(int32_t roomId = 42) {
    flow = MakeNode<BattleResultController>(*vm, avatar, roomId);
    return *flow;
  }
  bool UntilOpened() {
    // Reaching state 1 is not enough: the model must exist as well, since the callers dereference
    // flow->viewModel right after this returns true.
    return StepUntil([&] { return flow && flow->state().IsState(1); }, 300) && flow->viewModel != nullptr;
  }

  // Filled in the constructor and handed to the controller by Start, which is how asset 3001 and
  // voice 12 reach the model.
  std::shared_ptr<MasterData::MAvatar> avatar = std::make_shared<MasterData::MAvatar>();
  NodeRef<BattleResultController> flow;
};

// Each case pairs the function that fills the reply with the one that checks the model, so a
// battle mode can be read and changed in one place. A new case needs nothing but an entry in the
// table.
TEST(BattleResultFlow, TheModelIsFilledFromTheReplyByItsBattleMode) {
  // Held by reference and captured by reference in the checks, which run inside this test body.
  const auto& rank = BattleTypeSettingUtility::GetSetting(BT::Rank);
  const auto& puzzle = BattleTypeSettingUtility::GetSetting(BT::Puzzle);
  struct Case {
    const char* what;
    std::function<void(BattleResult::Result&)> reply;
    std::function<void(const BattleResultViewModel&)> check;
  };
  const Case cases[] = {
      {"lost rank battle",
       [](BattleResult::Result& r) {
         r.battle_mode = 1;
         r.player_point = -12;
         r.rating_point = -30;
         r.before_m_rank_id = 5;
         r.after_m_rank_id = 4;
         r.reward_colors = std::vector<int32_t>{0, 2};
         r.before_reward_grade = 1;
         r.reward_grade = 2;
         r.total_reward_num_today = 3;
         r.battle_count = 2;
         r.win_streak_count = 0;
         r.reward_item = ResultReward(1, 10, 100);
       },
       [&](const BattleResultViewModel& m) {
         EXPECT_FALSE(m.m_IsWin);
         EXPECT_EQ(m.m_BattleType, BT::Rank);
         EXPECT_EQ(m.m_PlayerPoint, 500);
         EXPECT_EQ(m.m_PlayerPointDelta, -12);
         EXPECT_EQ(m.m_RatingPoint, 1210);
         // This reply has no points from before the battle, so the start is worked back from the
         // player record: 1210 - (-30) = 1240. The rating then runs from 1240 down to 1210.
         EXPECT_EQ(m.m_CurrentRatingPoint, 1240);
         EXPECT_EQ(m.targetRationgPoint(), 1210);
         EXPECT_EQ(m.m_CurrentRank, 5);
         EXPECT_EQ(m.m_Rank, 4);
         EXPECT_EQ(m.m_ContinueStr, rank.rematchText);
         EXPECT_EQ(m.m_NextStr, rank.homeBackText);
         // The numbers 0 and 2 come out as Red and Gold. The grades below go the same way: 1 is
         // Green and 2 is Silver.
         EXPECT_EQ(m.m_RewardColors, (std::vector<Color>{Color::Red, Color::Gold}));
         EXPECT_EQ(m.m_PreRewardGrade, Grade::Green);
         EXPECT_EQ(m.m_RewardGrade, Grade::Silver);
         EXPECT_EQ(m.canTodayRecieveNum, 3);
         EXPECT_EQ(m.m_BattleCount, 2);
         EXPECT_EQ(m.m_RewardId, 10);
         EXPECT_EQ(m.m_RewardNum, 100);
         EXPECT_EQ(m.m_AvatarId, 3001);
         EXPECT_EQ(m.m_VoiceId, 12);
       }},
      // The player record holds 500 and 1210, not what this battle made: the reply's own points count.
      {"won rank battle with the points before it",
       [](BattleResult::Result& r) {
         r.battle_mode = 1;
         r.result = 1;
         r.before_player_point = 320;
         r.player_point = 20;
         r.before_rating_point = 1485;
         r.rating_point = 15;
       },
       [](const BattleResultViewModel& m) {
         // The reply's earlier points plus the change: 320 + 20 = 340, and for the rating 1485 +
         // 15 = 1500.
         EXPECT_EQ(m.m_PlayerPoint, 340);
         EXPECT_EQ(m.m_PlayerPointDelta, 20);
         EXPECT_EQ(m.m_RatingPoint, 1500);
         EXPECT_EQ(m.m_CurrentRatingPoint, 1485);
         EXPECT_EQ(m.targetRationgPoint(), 1500);
       }},
      {"won puzzle",
       [](BattleResult::Result& r) {
         r.battle_mode = 7;
         r.result = 1;
       },
       [&](const BattleResultViewModel& m) {
         EXPECT_TRUE(m.m_IsWin);
         // A won puzzle offers the next one, so its continue button takes nextText where the lost
         // rank battle above takes rematchText.
         EXPECT_EQ(m.m_ContinueStr, puzzle.nextText);
         EXPECT_EQ(m.m_NextStr, puzzle.homeBackText);
       }},
      {"weekend challenge",
       [](BattleResult::Result& r) {
         r.battle_mode = 8;
         r.result = 1;
         r.reward_item = ResultReward(1, 10, 100);
         r.battle_count = 9;
         r.win_streak_count = 9;
         r.wec_result = std::make_shared<BattleResult::WecResult>();
         r.wec_result->battle_count = 2;
         r.wec_result->win_count = 1;
         r.wec_result->max_win_count = 4;
         r.wec_result->is_new_record = true;
         r.wec_result->reward_item = ResultReward(2, 300, 1);
         r.wec_result->match_results = std::vector<int32_t>{1, 2};
       },
       [](const BattleResultViewModel& m) {
         // The values in wec_result win over the outer ones: reward 300 and not 10, battle count 2
         // and not 9, and a streak of 1 taken from its win_count.
         EXPECT_EQ(m.m_RewardType, 2);
         EXPECT_EQ(m.m_RewardId, 300);
         EXPECT_EQ(m.m_RewardNum, 1);
         EXPECT_EQ(m.m_BattleCount, 2);
         EXPECT_EQ(m.m_WinStreakCount, 1);
         EXPECT_EQ(m.m_MaxWinCount, 4);
         EXPECT_TRUE(m.m_IsNewScore);
         EXPECT_EQ(m.m_MatchResult, (std::vector<int32_t>{1, 2}));
       }},
      {"no reward item",
       [](BattleResult::Result& r) { r.battle_mode = 0; },
       [](const BattleResultViewModel& m) {
         // An absent reward item has to come out as zeros, which the model treats as no reward.
         EXPECT_EQ(m.m_RewardType, 0);
         EXPECT_EQ(m.m_RewardId, 0);
         EXPECT_EQ(m.m_RewardNum, 0);
         EXPECT_FALSE(m.HasReward());
       }},
      {"empty colours",
       [](BattleResult::Result& r) {
         r.battle_mode = 1;
         r.reward_colors = std::vector<int32_t>{};
         r.before_reward_grade = 2;
         r.reward_grade = 3;
         r.total_reward_num_today = 4;
       },
       [](const BattleResultViewModel& m) {
         // An empty list of colours becomes an absent one. The grades and today's count do not
         // hang on it and still pass through.
         EXPECT_FALSE(m.m_RewardColors.has_value());
         EXPECT_EQ(m.m_PreRewardGrade, Grade::Silver);
         EXPECT_EQ(m.m_RewardGrade, Grade::Gold);
         EXPECT_EQ(m.canTodayRecieveNum, 4);
       }},
  };
  // A world per case, so calls, log and cache hold the traces of that case alone and the count of
  // one request below means something.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultFlowWorld w;
    w.replies["battle/result"] = ResultReplyOf(c.reply);
    w.Start(42);
    ASSERT_TRUE(w.UntilOpened());
    c.check(*w.flow->viewModel);
    ASSERT_EQ(w.Calls("battle/result").size(), 1u);
    EXPECT_NE(w.Calls("battle/result")[0].params.find("42"), std::string::npos);
    EXPECT_TRUE(w.host.log().Contains("RoomId:42"));
    EXPECT_TRUE(w.host.log().Contains("バトルリザルト:\n"));
    EXPECT_NE(w.Open<BattleResultPresenter>(UIType::Battle_Result), nullptr);
  }
}

// Two kinds of missing rematch: no `endpoint` gives a next battle without an address, while
// `withNext` false gives no next battle at all. The captures are copies because the returned
// function outlives this call.
std::function<void(BattleResult::Result&)> RoomResult(std::optional<std::string> endpoint, bool withNext = true) {
  return [endpoint, withNext](BattleResult::Result& r) {
    r.battle_mode = 2;
    r.result = 1;
    r.player_point = 40;
    r.reward_item = ResultReward(1, 10, 5);
    if (!withNext) return;
    r.next_battle = std::make_shared<BattleResult::NextBattleData>();
    r.next_battle->token = "NEXTTOKEN";
    r.next_battle->endpoint = endpoint;
    r.next_battle->next_room_id = 99;
  };
}

// RoomResult reports a win and 40 points, yet the model shows neither; the battle type, the reward
// and the button text are what come through.
void ExpectRoomModel(const BattleResultViewModel& m) {
  EXPECT_EQ(m.m_BattleType, BT::Room);
  EXPECT_FALSE(m.m_IsWin);  // a room result fills nothing else
  EXPECT_EQ(m.m_PlayerPointDelta, 0);
  EXPECT_EQ(m.m_RewardId, 10);
  EXPECT_EQ(m.m_RewardNum, 5);
  EXPECT_EQ(m.m_NextStr, BattleTypeSettingUtility::GetSetting(BT::Room).homeBackText);
}

// The held request is reused and not replaced as a whole: the connection type Guest survives,
// while address, token and room id are taken from the reply, so room 11 becomes room 99.
TEST(BattleResultFlow, ARoomResultTurnsTheHeldLobbyRequestIntoTheRematch) {
  ResultFlowWorld w;
  w.replies["battle/result"] = ResultReplyOf(RoomResult(std::string(kEndpoint)));
  LobbyCache held;
  held.connectionType = LobbyCache::ConnectionType::Guest;
  held.endpoint = "wss://old.example.com/";
  held.token = "OLDTOKEN";
  held.roomId = 11;
  // The cache gets its own copy, so `held` keeps the old values whatever the flow does with the
  // entry.
  w.vm->cache->Set(CacheKey::LobbyEnter, std::make_shared<LobbyCache>(held));
  w.Start();
  ASSERT_TRUE(w.UntilOpened());
  const auto lobby = w.vm->cache->Get<LobbyCache>(CacheKey::LobbyEnter);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->connectionType, LobbyCache::ConnectionType::Guest);
  EXPECT_EQ(lobby->endpoint, kEndpoint);
  EXPECT_EQ(lobby->token, "NEXTTOKEN");
  EXPECT_EQ(lobby->roomId, 99);
  EXPECT_TRUE(lobby->reMatch);
  ExpectRoomModel(*w.flow->viewModel);
  // The token lets a player into the next room, so it must not appear in the log.
  EXPECT_FALSE(w.host.log().Contains("NEXTTOKEN"));
}

// Afterwards the lobby entry is gone even where one was held before, so no later screen can pick
// up a stale room. The result screen opens in all four cases, so a missing rematch does not block
// the result.
TEST(BattleResultFlow, ARoomResultWithoutAUsableRematchOnlyLogsAndLeavesNoLobbyRequest) {
  struct Case {
    const char* what;
    bool held;
    std::function<void(BattleResult::Result&)> reply;
  };
  const Case cases[] = {
      {"resumed room battle, nothing held", false, RoomResult(std::string(kEndpoint))},
      {"no next room", true, RoomResult(std::nullopt, false)},
      {"plain address", true, RoomResult(std::string("http://battle.example.com/"))},
      {"no address", true, RoomResult(std::nullopt)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultFlowWorld w;
    w.replies["battle/result"] = ResultReplyOf(c.reply);
    if (c.held) w.vm->cache->Set(CacheKey::LobbyEnter, std::make_shared<LobbyCache>());
    w.Start();
    ASSERT_TRUE(w.UntilOpened());
    EXPECT_EQ(w.vm->cache->Get<LobbyCache>(CacheKey::LobbyEnter), nullptr);
    // Either wording passes, so a case does not pin down which of the two messages belongs to it.
    EXPECT_TRUE(w.host.log().Contains("no rematch") || w.host.log().Contains("rematch room not usable"));
    ExpectRoomModel(*w.flow->viewModel);
    EXPECT_NE(w.Open<BattleResultPresenter>(UIType::Battle_Result), nullptr);
  }
}

// Both runs fail the first fetch and differ in whether the error status is lifted before the
// dialog is answered. One ends on the result screen, the other on the way home.
TEST(BattleResultFlow, AFailedFetchIsTriedOnceMoreAfterItsDialogAndASecondFailureGoesHome) {
  for (const bool secondFails : {false, true}) {
    SCOPED_TRACE(secondFails ? "second fails" : "second succeeds");
    ResultFlowWorld w;
    w.replies["battle/result"] = ResultReplyOf([](BattleResult::Result& r) { r.battle_mode = 0; });
    // The status stands beside a valid reply, so erasing it later is enough to let the same reply
    // through.
    w.statuses["battle/result"] = ResponseStatus::ERROR_TIMEOUT;
    w.Start();
    ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }, 300));
    ASSERT_TRUE(w.Dialog()->model);
    EXPECT_EQ(w.Dialog()->model->messageLabel, "Download_GetBattleResultFailed");
    // Has to happen before AnswerDialog, since the answer starts the second fetch.
    if (!secondFails) w.statuses.erase("battle/result");
    w.AnswerDialog();
    ASSERT_TRUE(w.StepUntil([&] { return w.Calls("battle/result").size() == 2; }, 300));
    if (secondFails) {
      ASSERT_TRUE(w.StepUntil([&] { return w.Dialog() != nullptr; }, 300));
      w.AnswerDialog();
      // A second failure also shows a dialog first; the change to Home is asked for once that is
      // answered, and the result screen stays closed.
      ASSERT_TRUE(w.changed.has_value());
      EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Home);
      EXPECT_EQ(w.Open<BattleResultPresenter>(UIType::Battle_Result), nullptr);
    } else {
      ASSERT_TRUE(w.UntilOpened());
      EXPECT_FALSE(w.changed.has_value());
    }
    // Waits on for half a second to show that no third request follows in either run.
    w.Wait(0.5);
    EXPECT_EQ(w.Calls("battle/result").size(), 2u);
  }
}

}  // namespace result_flow_test
