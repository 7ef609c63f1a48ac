/*
 * Tests the battle result screen from its view model down to single panels and the rank gauge,
 * under a fixed server clock. The screen tests make a model with ResultModel, pass it to Open, run
 * frames with TraceUntilWaiting until the screen waits for a choice, then press a button and read
 * the requested sequence change or the cached match. The panel tests instantiate one prefab with
 * Panel and play its clip directly, and the gauge tests run RankGaugeState or the split on its
 * own. Ranks, puzzles, events and the player are shared static data, so a test changes them before
 * it opens the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleResultScreens.h"
#include "features/entry/BattleRewardView.h"
#include "features/entry/PlayerPointView.h"
#include "features/entry/RankGauge.h"
#include "features/entry/WeekEndChallengeWorld.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/scene/StoryRewardView.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "support/KeyTexts.h"
#include "support/Legibility.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/presenter/UIAnswer.h"

// A named namespace: the using-directive below stays out of the other tests of this folder's batch.
namespace result_screen_test {

using namespace wec_test;
using BT = BattleConstDefines::BattleType;
using Color = BattleConstDefines::BattleRewardColor;
using Grade = BattleConstDefines::BattleRewardGrade;
using ResultState = BattleResultPresenter::State;
using ResultStep = BattleResultPresenter::Step;

// The one puzzle in the master data: a match on 30 has a puzzle after it, a match on 31 has none.
constexpr int32_t kPuzzle = 31;

// A rank stores its upper bound and nothing else about its range. It begins one point above the
// bound before it, so with bounds 100 and 200 rank 2 runs from 101 to 200.
std::shared_ptr<MasterData::MRank> ResultRank(int32_t id, int32_t rangeMax, int32_t asset = 0) {
  auto row = std::make_shared<MasterData::MRank>();
  row->id = id;
  row->range_max = rangeMax;
  row->asset_id = asset;
  row->name = "Rank" + std::to_string(id);
  return row;
}

// The weekend challenge world (deck list, toasts, a fixed server clock) with the result screens, ranks 1 to 3
// (up to 100, 200 and 300 points), puzzle 31 and an open weekend challenge of three battles.
struct ResultScreenWorld : WecWorld {
  // SetEvents and SetRanks each copy the installed master data and replace their own lists, so
  // their effects add up. The base constructor has run by then, so there is a set to copy.
  ResultScreenWorld() {
    RegisterBattleResultScreens();
    for (const char* key : {"Common_PlayerPoint", "Common_RatingPoint", "Common_Next", "BattleResult_SeckSelect",
                            "BattleResult_DeckNotFound_Title", "BattleResult_DeckNotFound", "BattleReward_Bonus",
                            "BattleResult_FirstMatchRewardTitle", "BattleResult_WinRewardTitle", "Common_ClearFee"})
      texts->texts[key] = key;
    texts->texts["Common_RankGuage_Next"] = "next {0}";
    texts->texts["BattleReward_CanTodayReciveNum"] = "today {0}";
    SetEvents({OpenEvent()});
    SetRanks({ResultRank(1, 100, 2011), ResultRank(2, 200, 2021), ResultRank(3, 300, 2041)});
    PlayerSetup setup;
    SetPlayer(setup);
    // Comes after SetPlayer, which installs a new player set; a test that calls SetPlayer again
    // also drops the last used deck set here.
    auto player = PlayerDataManager::PlayerDataSet();
    player->t_player = std::make_shared<PlayerData::TPlayer>();
    player->t_player_status = std::make_shared<PlayerData::TPlayerStatus>();
    player->t_player_status->last_used_deck_id = kDeck;
  }
  ~ResultScreenWorld() {
    // The base destructor does not know these three types, so they are taken back here.
    for (UIType t : {UIType::Battle_Result, UIType::Battle_ResultReward, UIType::Rank_Change})
      UIPresenterFactory::Unregister(t);
  }

  // Replaces the rank list and the puzzle list of a copy and leaves the rest alone. The puzzle
  // list is rewritten on each call too: with `withPuzzle` false it ends up empty.
  static void SetRanks(std::vector<std::shared_ptr<MasterData::MRank>> ranks, bool withPuzzle = true) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*MasterDataManager::MasterDataSet());
    set->m_rank_list = std::move(ranks);
    std::vector<std::shared_ptr<MasterData::MPuzzle>> puzzles;
    if (withPuzzle) {
      auto puzzle = std::make_shared<MasterData::MPuzzle>();
      puzzle->id = kPuzzle;
      puzzles.push_back(puzzle);
    }
    set->m_puzzle_list = puzzles;
    set->Setup();
    MasterDataManager::SetMasterDataSet(set);
  }

  // Puts the match request in the cache that a real battle would have left. The weekend challenge
  // finds its event through mWecId and the puzzle its successor through puzzleId, so those tests
  // need this before Open.
  void SetMatch(BT type, int32_t puzzleId = 0) {
    auto match = std::make_shared<BattleMatchCache>();
    match->battleType = type;
    match->deckId = kDeck;
    match->mWecId = kWecId;
    match->puzzleId = puzzleId;
    vm->cache->Set(CacheKey::BattleMatch, match);
  }

  // Creates the presenter straight from the controller, with no server reply in between, and
  // remembers it for Select, Waiting and Step.
  BattleResultPresenter& Open(std::shared_ptr<BattleResultViewModel> model) {
    auto* made = dynamic_cast<BattleResultPresenter*>(controller->Create(UIType::Battle_Result, false));
    EXPECT_NE(made, nullptr);
    made->Setup(std::move(model));
    presenter = made;
    return *made;
  }

  // Null before Open and after the presenter has gone, which is why Waiting and Step test it
  // first.
  SubState* Select() const { return presenter ? presenter->selectState() : nullptr; }
  bool Waiting() const { return Select() && Select()->IsState(static_cast<int>(ResultState::WaitSelect)); }
  // -1 means that there is no select state to ask yet.
  int Step() const { return Select() ? Select()->GetChild().GetState() : -1; }

  // Frames of `dt` until the screen waits for a press, writing down each step the screen shows at the end
  // of a frame with the time it was first seen.
  std::vector<std::pair<int, double>> TraceUntilWaiting(double dt = 1.0 / 60, int maxFrames = 900) {
    std::vector<std::pair<int, double>> trace;
    double t = 0;
    // With the default `dt` the limit of 900 frames is 15 seconds. The trace then comes back even
    // if the screen is not waiting, so a test that depends on it also checks Waiting().
    for (int i = 0; i < maxFrames && !Waiting(); ++i) {
      host.Frame(dt);
      t += dt;
      // The child state is read as a step while the outer state is Result. A step that lasts over
      // several frames is entered once, at the first frame that shows it.
      if (Select() && Select()->IsState(static_cast<int>(ResultState::Result)) &&
          (trace.empty() || trace.back().first != Step()))
        trace.emplace_back(Step(), t);
    }
    return trace;
  }

  // Compares the whole request string and looks at everything asked for since the world was made,
  // so it says that a sound was played at some time, not when.
  bool Played(const std::string& request) const {
    return std::find(sound->requests.begin(), sound->requests.end(), request) != sound->requests.end();
  }

  NodeRef<BattleResultPresenter> presenter;
};

// The numbers fit together: 510 points after a gain of 10, and a rating from 150 to 160 that stays
// inside rank 2. A reward id of 0 means no reward; tests change single fields afterwards.
std::shared_ptr<BattleResultViewModel> ResultModel(BT type, bool won, int32_t rewardId = 0) {
  auto model = std::make_shared<BattleResultViewModel>();
  model->m_BattleType = type;
  model->m_IsWin = won;
  model->m_RewardType = 1;
  model->m_RewardId = rewardId;
  model->m_RewardNum = 2;
  model->m_PlayerPoint = 510;
  model->m_PlayerPointDelta = 10;
  model->m_RatingPoint = 160;
  model->m_RatingPointDelta = 10;
  model->m_CurrentRatingPoint = 150;
  model->m_TargetRatingPoint = 160;
  model->m_CurrentRank = 2;
  model->m_BattleCount = 1;
  model->m_NextStr = "back";
  model->m_ContinueStr = "again";
  return model;
}

// Drops the times, so that two runs can be compared by the order of their steps.
std::vector<int> StepsOf(const std::vector<std::pair<int, double>>& trace) {
  std::vector<int> out;
  for (const auto& [step, t] : trace) out.push_back(step);
  return out;
}

// The steps as plain integers, the form in which the trace records them.
constexpr int kPP = static_cast<int>(ResultStep::PlayerPoint);
constexpr int kRP = static_cast<int>(ResultStep::RatingPoint);
constexpr int kRank = static_cast<int>(ResultStep::Rank);
constexpr int kStoryReward = static_cast<int>(ResultStep::StoryReward);
constexpr int kBattleReward = static_cast<int>(ResultStep::BattleReward);

// Every model here is lost and carries reward id 5, so a false in the `reward` column comes from
// the battle type and not from a missing reward.
TEST(BattleResultModel, PredicatesFollowTheBattleTypesRow) {
  ResultScreenWorld w;
  struct Case {
    BT type;
    bool skipPoint, skipRating, reward, storyLose, disp;
  };
  // The last column follows from the others: Practice and Replay skip both point panels and have
  // no reward, so nothing is left to display. `storyLose` holds for the two story types because
  // the model is lost.
  const Case cases[] = {
      {BT::Free, false, true, false, false, true},          {BT::Rank, false, false, true, false, true},
      {BT::Room, true, true, true, false, true},            {BT::Story, true, true, true, true, true},
      {BT::Practice, true, true, false, false, false},      {BT::EventStory, true, true, true, true, true},
      {BT::Puzzle, true, true, true, false, true},          {BT::WeekEndChallenge, false, true, true, false, true},
      {BT::Reconnection, false, false, false, false, true}, {BT::Replay, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Korvet::EnumMemberName(c.type));
    const auto m = ResultModel(c.type, false, 5);
    EXPECT_EQ(m->IsSkipPlayerPoint(), c.skipPoint);
    EXPECT_EQ(m->IsSkipRatingPoint(), c.skipRating);
    EXPECT_EQ(m->HasReward(), c.reward);
    EXPECT_EQ(m->IsStoryBattleLose(), c.storyLose);
    EXPECT_EQ(m->IsDispResult(), c.disp);
  }
  // Nothing to show but a lost story battle still shows the area; a scenario is never a loss.
  auto lost = ResultModel(BT::Story, false, 0);
  EXPECT_TRUE(lost->IsDispResult());
  // As a scenario the battle no longer counts as lost. With both point panels skipped and reward
  // id 0, that was the last thing to show, so IsDispResult turns false.
  lost->m_IsScenario = true;
  EXPECT_FALSE(lost->IsStoryBattleLose());
  EXPECT_FALSE(lost->IsDispResult());
  EXPECT_NE(ResultModel(BT::Rank, true)->ToString().find("targetRatingPoint:160"), std::string::npos);
}

TEST(BattleResultModel, TheWeekendChallengeGoesOnUntilItsEndByTheServerClockAndItsBattlesOfTheSet) {
  struct Case {
    const char* what;
    int64_t endAt;
    int32_t battleCount;
    int zoneHours;
    bool on;
  };
  // The end second itself still counts as open and the second after it does not. The UTC-5 rows
  // repeat both, since a comparison in the device's local time would be off by hours. In the last
  // row the event is open, but 3 of its 3 battles are used.
  const Case cases[] = {
      {"ends now", kNow, 1, 9, true},           {"ends in a second", kNow + 1, 1, 9, true},
      {"ended a second ago", kNow - 1, 1, 9, false}, {"ends now, zone UTC-5", kNow, 1, -5, true},
      {"ended, zone UTC-5", kNow - 1, 1, -5, false}, {"set used up", kNow + 3600, 3, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultScreenWorld w;
    // Replaces the UTC+9 set by the base world; the server time stays at kNow.
    w.host.clock().SetUtcOffset(std::chrono::hours(c.zoneHours));
    w.SetEvents({Event(kWecId, kNow - 3600, c.endAt, kNow - 86400, kNow + 86400)});
    // The model learns the challenge from this held request; without it the answer is no, as the
    // end of the test shows.
    w.SetMatch(BT::WeekEndChallenge);
    auto m = ResultModel(BT::WeekEndChallenge, true);
    m->m_BattleCount = c.battleCount;
    EXPECT_EQ(m->IsEnableDeckSelect(), c.on);
    EXPECT_EQ(m->IsEnableReMatch(), c.on);
  }
  ResultScreenWorld w;
  EXPECT_FALSE(ResultModel(BT::WeekEndChallenge, true)->IsEnableDeckSelect());  // no request held
}

TEST(BattleResultScreen, TheStepsPlayTheBattleTypesPanelsThenTheButtons) {
  struct Case {
    const char* what;
    std::shared_ptr<BattleResultViewModel> model;
    std::vector<int> steps;
    bool reward;  // a reward block was loaded
  };
  auto eventStory = ResultModel(BT::EventStory, true, 7);
  auto scenario = ResultModel(BT::Story, true, 7);
  scenario->m_IsScenario = true;
  // The reconnection has reward id 7 but its type gives no reward, so no reward step comes. The
  // event story shows no step at all despite its reward, while a scenario goes straight to the
  // stage reward.
  const Case cases[] = {
      {"rank", ResultModel(BT::Rank, true, 7), {kPP, kRP, kRank, kBattleReward}, true},
      {"free", ResultModel(BT::Free, true), {kPP}, false},
      {"reconnection", ResultModel(BT::Reconnection, true, 7), {kPP, kRP, kRank}, false},
      {"event story with a reward", eventStory, {}, false},
      {"scenario", scenario, {kStoryReward}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultScreenWorld w;
    BattleResultPresenter& p = w.Open(c.model);
    const auto trace = w.TraceUntilWaiting();
    ASSERT_TRUE(w.Waiting());
    EXPECT_EQ(StepsOf(trace), c.steps);
    // A block counts as loaded when its holder exists and has an instance; either may be missing
    // when there is no reward.
    EXPECT_EQ(p.m_Reward != nullptr && p.m_Reward->instance() != nullptr, c.reward);
    // The result sound is asked for in all cases, also in the one without any step.
    EXPECT_TRUE(w.Played("PlaySe:BATTLE:resalt"));
  }
}

// The rank battle's result stands on the portrait screen over a ground of its own: every panel it shows (the
// points, the gauge, the reward) and its three buttons lie inside the screen's width, and each button is named.
TEST(BattleResultScreen, ARankResultsPanelsAndButtonsStandInsideThePortraitScreen) {
  ResultScreenWorld w;
  BattleResultPresenter& p = w.Open(ResultModel(BT::Rank, true, 7));
  w.TraceUntilWaiting();
  ASSERT_TRUE(w.Waiting());
  BattleResultView& view = *p.view();
  const eng::SceneObject& root = view.sceneObject();
  const eng::Rect canvas = legibility::WorldRect(*root.rectTransform());
  // The canvas has to keep the portrait ratio of 720 to 1280, about 0.56; in another shape the
  // side limits below would prove little.
  EXPECT_NEAR(canvas.width / canvas.height, 720.0f / 1280.0f, 0.01f);
  const eng::Transform* back = root.transform().Find("Back");
  ASSERT_NE(back, nullptr);
  EXPECT_GE(back->sceneObject().GetComponent<eng::ui::Image>()->color().a, 0.9f) << "the battle shows through";
  int drawn = 0;
  for (const eng::ui::Graphic* g : root.GetComponentsInChildren<eng::ui::Graphic>()) {
    const eng::SceneObject& o = g->sceneObject();
    const eng::Rect rect = legibility::WorldRect(*o.rectTransform());
    // Faded-out, transparent and zero-width graphics cannot be seen, so their place does not
    // matter.
    if (eng::ui::CanvasGroup::EffectiveAlpha(o) <= 0 || g->color().a <= 0 || rect.width <= 0) continue;
    ++drawn;
    EXPECT_GE(rect.xMin(), canvas.xMin() - 0.5f) << o.name() << " leaves the screen on the left";
    EXPECT_LE(rect.xMax(), canvas.xMax() + 0.5f) << o.name() << " leaves the screen on the right";
  }
  // Guards the loop above: with nothing drawn, its checks would pass without having looked at
  // anything.
  EXPECT_GT(drawn, 10);
  for (CommonButtonViewItem* button : {view.m_HomeButton.get(), view.m_BattleButton.get(), view.m_SelectDeckButton.get()})
    if (button->sceneObject().activeInHierarchy()) EXPECT_FALSE(button->m_Label->text().empty()) << button->sceneObject().name();
  EXPECT_EQ(view.m_HomeButton->m_Label->text(), "back");
}

TEST(BattleResultScreen, ThePointPanelsHandOnAtTheirNextEventAndTheGaugeWaitsForEveryLoad) {
  ResultScreenWorld w;
  BattleResultPresenter& p = w.Open(ResultModel(BT::Rank, true, 7));
  // A step of 0.01 s is finer than the default frame, so short steps are less likely to fall
  // between two looks.
  const auto trace = w.TraceUntilWaiting(0.01);
  ASSERT_GE(trace.size(), 3u);
  // The rating step follows the point step directly, as entry 1 of the trace.
  ASSERT_EQ(trace[1].first, kRP);
  // The rating panel starts 0.2 s into the point panel's clip, while the point panel still moves.
  ASSERT_NE(p.m_PlayerPoint->instance(), nullptr);
  auto* clip = p.m_PlayerPoint->instance()->GetComponent<UITweenClip>();
  ASSERT_NE(clip, nullptr);
  BattleResultView* view = p.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(p.m_PlayerPoint->instance()->transform().parent(), view->m_PlayerPointAnchor.get());
  EXPECT_EQ(p.m_PlayerPoint->instance()->GetComponent<PlayerPointView>()->m_ChangePoint->text(), "10");
  // Asked for although no rank is crossed: 150 to 160 stays inside rank 2.
  EXPECT_TRUE(w.Played("PlaySe:SE:Rankup"));
  ASSERT_NE(p.rankGaugeState.get(), nullptr);
  // The gauge may start after all loads are done, so by the time the screen waits nothing may be
  // outstanding.
  EXPECT_TRUE(p.IsLoadingDoneAll());
  EXPECT_EQ(p.rankGaugeState->refTransform(), view->m_RankAnchor.get());
  // Buttons: the battle type offers both; a won battle's avatar has no voice here but the animations ran.
  EXPECT_TRUE(view->m_SelectDeckButton->sceneObject().activeSelf());
  EXPECT_TRUE(view->m_BattleButton->sceneObject().activeSelf());
  EXPECT_EQ(view->m_HomeButton->m_Label->text(), "back");
}

// A scenario has nothing to replay, so deck choice and battle button are hidden and the one button
// left takes its text from m_NextStr.
TEST(BattleResultScreen, AScenarioShowsOnlyTheStageRewardAndTheBackButton) {
  ResultScreenWorld w;
  auto model = ResultModel(BT::Story, true, 7);
  model->m_IsScenario = true;
  model->m_NextStr = "Common_Next";
  BattleResultPresenter& p = w.Open(model);
  w.TraceUntilWaiting();
  BattleResultView* view = p.view();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->m_SelectDeckButton->sceneObject().activeSelf());
  EXPECT_FALSE(view->m_BattleButton->sceneObject().activeSelf());
  EXPECT_EQ(view->m_HomeButton->m_Label->text(), "Common_Next");
  ASSERT_NE(p.m_Reward->instance(), nullptr);
  // The reward block hangs on the reward anchor; the weekend challenge's own block uses the rank
  // anchor, as a later test shows.
  EXPECT_EQ(p.m_Reward->instance()->transform().parent(), view->m_RewardAnchor.get());
  EXPECT_EQ(p.m_Reward->instance()->GetComponent<StoryRewardView>()->m_Title->text(), "Common_ClearFee");
}

// A story stage's reward in the demo's English: the block's title, the reward's name, count and where it went and
// the button's word are each drawn whole and readable, inside the block's frame and none over another (the
// name and count once lay over each other at the block's middle in small print, the title and button blank).
TEST(BattleResultScreen, AStageRewardReadsInTheDemosEnglish) {
  ResultScreenWorld w;
  // Comes before the model is built, because the button text below is looked up at once and would
  // otherwise be taken from the old table.
  const auto english = testkit::UseDemoEnglish(*w.texts);
  ASSERT_FALSE(english.empty());
  // The reward is the restart item, whose master row is named "Ticket"; that is the name expected
  // below.
  auto model = ResultModel(BT::Story, true, kRestartItem);
  model->m_IsScenario = true;
  model->m_NextStr = UI::T::_("Common_Next");
  BattleResultPresenter& p = w.Open(model);
  w.TraceUntilWaiting();
  ASSERT_TRUE(w.Waiting());
  // One more second of frames, so that the block has faded in before its texts are measured; the
  // last check of this test depends on it.
  for (int i = 0; i < 60; ++i) w.host.Frame(1.0 / 60);
  BattleResultView* view = p.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(legibility::Problems(*view->m_HomeButton->m_Label, layouts::kButtonColor), "");
  ASSERT_NE(p.m_Reward->instance(), nullptr);
  const eng::SceneObject& block = *p.m_Reward->instance();
  const eng::Transform* frame = block.transform().Find("Root/Frame");
  ASSERT_NE(frame, nullptr);
  const eng::Rect frameRect = legibility::WorldRect(*frame->sceneObject().rectTransform());
  auto* reward = block.GetComponent<StoryRewardView>();
  const std::vector<const eng::ui::Text*> texts = {reward->m_Title.get(), reward->m_RewardItem->m_ItemName.get(),
                                                   reward->m_RewardItem->m_Num.get(),
                                                   reward->m_RewardItem->m_Description.get()};
  EXPECT_EQ(texts[0]->text(), english.at("Common_ClearFee"));
  EXPECT_EQ(texts[1]->text(), "Ticket");
  EXPECT_EQ(texts[3]->text(), english.at("BattleResult_PresentedBox"));
  // Four texts give six pairs; starting `b` at a + 1 compares each pair once and no text with
  // itself.
  for (size_t a = 0; a < texts.size(); ++a) {
    EXPECT_EQ(legibility::Problems(*texts[a], layouts::kRowColor), "");
    const eng::Rect rect = legibility::WorldRect(*texts[a]->sceneObject().rectTransform());
    EXPECT_TRUE(legibility::Inside(rect, frameRect)) << texts[a]->sceneObject().name() << " leaves the block";
    for (size_t b = a + 1; b < texts.size(); ++b)
      EXPECT_FALSE(legibility::Overlap(rect, legibility::WorldRect(*texts[b]->sceneObject().rectTransform())))
          << texts[a]->sceneObject().name() << " / " << texts[b]->sceneObject().name();
  }
  EXPECT_GE(eng::ui::CanvasGroup::EffectiveAlpha(texts[0]->sceneObject()), 0.99f) << "the block has not faded in";
}

TEST(BattleResultScreen, RoomAndWeekendRewardBlocksCarryTheirOwnTitles) {
  {
    // This world sits in a block of its own so that it is destroyed first. Its destructor
    // unregisters the result screens and would otherwise take them from the second world.
    ResultScreenWorld w;
    BattleResultPresenter& p = w.Open(ResultModel(BT::Room, false, 7));
    w.TraceUntilWaiting();
    ASSERT_NE(p.m_Reward, nullptr);
    EXPECT_EQ(p.m_Reward->instance()->GetComponent<StoryRewardView>()->m_Title->text(),
              "BattleResult_FirstMatchRewardTitle");
  }
  ResultScreenWorld w;
  w.SetMatch(BT::WeekEndChallenge);
  auto model = ResultModel(BT::WeekEndChallenge, true, 7);
  model->m_BattleCount = 2;
  model->m_IsNewScore = false;
  // Result 1 lights the win star of its slot and result 2 the lose star, so slot 0 is a win and
  // slot 1 a loss. The third slot has not been played and stays dark.
  model->m_MatchResult = std::vector<int32_t>{1, 2};
  BattleResultPresenter& p = w.Open(model);
  const auto trace = w.TraceUntilWaiting();
  // Rating is skipped and so is the rank step, although the weekly block stands where the rank
  // gauge would be.
  EXPECT_EQ(StepsOf(trace), (std::vector<int>{kPP, kBattleReward}));
  ASSERT_NE(p.m_WeeklyReward, nullptr);
  eng::SceneObject* block = p.m_WeeklyReward->instance();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->transform().parent(), p.view()->m_RankAnchor.get());
  auto* result = block->GetComponent<BattleWeekEndChallengeResultView>();
  EXPECT_FALSE(result->m_NewRecordText->sceneObject().activeSelf());
  EXPECT_TRUE(result->m_Stars[1]->activeSelf());
  EXPECT_FALSE(result->m_Stars[2]->activeSelf());
  EXPECT_TRUE(result->m_WinStars[0]->activeSelf());
  EXPECT_TRUE(result->m_LoseStars[1]->activeSelf());
  EXPECT_FALSE(result->m_WinStars[1]->activeSelf());
  EXPECT_EQ(p.m_Reward->instance()->GetComponent<StoryRewardView>()->m_Title->text(), "BattleResult_WinRewardTitle");
}

TEST(BattleResultScreen, AWonPuzzleWithoutAFollowingPuzzleHidesTheBattleButton) {
  for (const bool hasNext : {true, false}) {
    SCOPED_TRACE(hasNext ? "next puzzle" : "last puzzle");
    ResultScreenWorld w;
    // 30 has puzzle 31 after it and 31 has nothing after it. Puzzle 30 itself needs no master row
    // for that.
    w.SetMatch(BT::Puzzle, hasNext ? kPuzzle - 1 : kPuzzle);
    BattleResultPresenter& p = w.Open(ResultModel(BT::Puzzle, true));
    w.TraceUntilWaiting();
    EXPECT_EQ(p.view()->m_BattleButton->sceneObject().activeSelf(), hasNext);
    // The last puzzle offers no battle button, so there is nothing more to press.
    if (!hasNext) continue;
    p.view()->OnPressRetry();
    // The press is acted on by the running state, so a frame has to pass before the request can be
    // read.
    w.host.Frame(1.0 / 60);
    ASSERT_TRUE(w.Requested().has_value());
    EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::BattleMatch);
    const auto match = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
    // The cached match is moved on from 30 to 31, so the next battle is the following puzzle and
    // not the same one again.
    EXPECT_EQ(match->puzzleId, kPuzzle);
    EXPECT_EQ(match->battleType, BT::Puzzle);
  }
}

TEST(BattleResultScreen, SelectDeckAndGoHomeInOneFrameOpenTheDeckListAndItsCancelGoesHome) {
  ResultScreenWorld w;
  BattleResultPresenter& p = w.Open(ResultModel(BT::Free, false));
  w.TraceUntilWaiting();
  // Both presses arrive before the next frame. The deck choice wins and the way home is dropped,
  // so no sequence change may be asked for yet.
  p.view()->OnPressDeckSelect();
  p.view()->OnPressGoHome();
  w.host.Frame(1.0 / 60);
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  EXPECT_TRUE(p.selectState()->IsState(static_cast<int>(ResultState::SelectDeck)));
  EXPECT_FALSE(w.Requested().has_value());
  auto* list = w.Front<DeckListPresenter>(UIType::Deck_List);
  ASSERT_NE(list, nullptr);
  // Closing without an answer is the cancel, and after a cancel the screen goes home; it does not
  // return to its buttons.
  list->Close(nullptr, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Home);
}

TEST(BattleResultScreen, AChosenDeckStartsTheSameBattleTypeWithIt) {
  ResultScreenWorld w;
  BattleResultPresenter& p = w.Open(ResultModel(BT::Free, false));
  w.TraceUntilWaiting();
  p.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  // An answer with a deck is what tells a choice from the cancel in the test above. The deck id is
  // the one field the test fills in.
  auto answer = std::make_shared<UIAnswer::SelectDeck>();
  answer->viewModel = std::make_shared<DeckDetailViewModel>();
  answer->viewModel->deckId = kDeck;
  w.Front<DeckListPresenter>(UIType::Deck_List)->Close(answer, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::BattleMatch);
  // The transition follows the battle type, so the free battle keeps its own effect when it is
  // started again from here.
  EXPECT_EQ(w.Requested()->screenEffectType, ScreenEffectType::TransitionBattleFree);
  EXPECT_EQ(w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch)->deckId, kDeck);
  EXPECT_EQ(PlayerDataManager::PlayerDataSet()->sel_t_deck_id, kDeck);
}

TEST(BattleResultScreen, RetryWithoutADeckToastsAndKeepsWaiting) {
  ResultScreenWorld w;
  // A default PlayerSetup owns and selects deck 5, so both fields have to be cleared to leave the
  // player without one.
  PlayerSetup none;
  none.decks = {};
  none.selectedDeck = 0;
  w.SetPlayer(none);
  BattleResultPresenter& p = w.Open(ResultModel(BT::Free, false));
  w.TraceUntilWaiting();
  p.view()->OnPressRetry();
  ASSERT_TRUE(w.UntilToast());
  EXPECT_EQ(w.Toast()->titleText, "BattleResult_DeckNotFound_Title");
  // The refusal must not end the select state: the buttons stay usable and no change is asked for.
  EXPECT_TRUE(w.Waiting());
  EXPECT_FALSE(w.Requested().has_value());
}

TEST(BattleResultScreen, GoHomeLeavesForTheBattleTypesPlace) {
  struct Case {
    BT type;
    bool story;  // a story request held
    int32_t eventId;
    SequenceType target;
    bool force;
  };
  // A story battle goes back to its world if a story request is held and to Home if not; an event
  // id other than 0 leads to the event world. `force` is set for the lobby and both worlds.
  const Case cases[] = {
      {BT::Room, false, 0, SequenceType::Lobby, true},        {BT::Story, false, 0, SequenceType::Home, false},
      {BT::Story, true, 0, SequenceType::World, true},        {BT::EventStory, true, 4, SequenceType::EventWorld, true},
      {BT::Puzzle, false, 0, SequenceType::Puzzle, false},    {BT::WeekEndChallenge, false, 0, SequenceType::WeekEndChallenge, false},
      {BT::Rank, false, 0, SequenceType::Home, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Korvet::EnumMemberName(c.type));
    ResultScreenWorld w;
    if (c.story) {
      auto story = std::make_shared<StoryCache>();
      story->eventId = c.eventId;
      story->worldId = 2;
      story->stageId = 17;
      w.vm->cache->Set(CacheKey::Story, story);
    }
    BattleResultPresenter& p = w.Open(ResultModel(c.type, false));
    w.TraceUntilWaiting();
    p.view()->OnPressGoHome();
    w.host.Frame(1.0 / 60);
    ASSERT_TRUE(w.Requested().has_value());
    EXPECT_EQ(w.Requested()->nextSequenceType, c.target);
    EXPECT_EQ(w.Requested()->force, c.force);
    // The story request is turned into a world request, which carries stage 17 along so that the
    // world can open at that stage.
    if (c.story) EXPECT_EQ(w.vm->cache->Get<WorldCache>(CacheKey::World)->stageId, 17);
    // The select state has ended, so a further press cannot ask for a second change.
    EXPECT_TRUE(p.selectState()->IsTerm());
  }
}

// ---- panels and their clips

template <class T>
T& Panel(WecWorld& w, const char* asset, eng::SceneObject*& root) {
  // Loads the prefab under the same path rule as the game and places it under the world's holder.
  // `root` hands the new object back because the clips sit beside the view. T has to be on the
  // root object itself.
  auto prefab = w.registry().Get(PathUtility::GetUIPrefabPath(asset));
  EXPECT_NE(prefab, nullptr);
  root = &eng::Instantiate(*prefab, &w.holder->transform());
  return *root->GetComponent<T>();
}

// The size of the change is shown without its sign, so -12 reads "12" on the panel for a loss. A
// change of 0 takes the panel for a gain and reads "0".
TEST(BattleResultPanels, PointClipsShowTheSizeOfTheChangeAndHandOnAtTwoTenths) {
  ResultScreenWorld w;
  for (const auto& [asset, delta, shown] :
       {std::tuple{BattleResultPresenter::kPlayerPointUp, 0, "0"}, std::tuple{BattleResultPresenter::kPlayerPointDown, -12, "12"}}) {
    SCOPED_TRACE(asset);
    eng::SceneObject* root = nullptr;
    auto& view = Panel<PlayerPointView>(w, asset, root);
    view.Setup("title", 300, delta);
    EXPECT_EQ(view.m_ChangePoint->text(), shown);
    EXPECT_EQ(view.m_Point->text(), "300");
    auto& clip = *root->GetComponent<UITweenClip>();
    int next = 0;
    clip.onNext().AddListener([&] { ++next; });
    clip.Play();
    ASSERT_TRUE(clip.sequence->has_value());
    EXPECT_NEAR((*clip.sequence)->Duration(), 0.7f, 1e-4f);
    // The next event is due at 0.2 s: it has not come after 0.15 s and has come once after 0.25 s.
    w.host.Seconds(0.15);
    EXPECT_EQ(next, 0);
    w.host.Seconds(0.1);
    EXPECT_EQ(next, 1);
    // Again while it runs: the root starts from clear and the next event comes once more, once.
    clip.Play();
    // Read straight after Play with no frame between, so the reset to clear is done by Play
    // itself.
    EXPECT_EQ(static_cast<PlayerPointUpAnimation&>(clip).root->alpha, 0);
    w.host.Seconds(1.0);
    // One event from each run. The first run was cut short after its event, so it must not add
    // another.
    EXPECT_EQ(next, 2);
  }
}

TEST(BattleResultPanels, TheRewardPanelColoursItsSlotsAndHidesAMissingReward) {
  ResultScreenWorld w;
  eng::SceneObject* root = nullptr;
  auto& view = Panel<BattleRewardView>(w, BattleResultPresenter::kBattleReward, root);
  // One image more than there are colours. It has to keep the colour it had, which shows that
  // Setup stops at the shorter of the two lists.
  auto& extra = eng::CreateObject("Slot3", &root->transform(), true).AddComponent<eng::ui::Image>();
  const eng::Color before = extra.color();
  view.m_RewardImageColors.emplace_back(&extra);
  view.Setup(nullptr, 3, 4, std::vector<Color>{Color::Red, Color::Green, Color::Gold}, 2);
  // Compared as bytes, so small rounding differences in the float colours do not matter.
  EXPECT_EQ(eng::Color32(view.m_RewardImageColors[0]->color()), eng::Color32(255, 89, 89, 255));
  EXPECT_EQ(eng::Color32(view.m_RewardImageColors[2]->color()), eng::Color32(255, 217, 77, 255));
  EXPECT_EQ(extra.color(), before);
  // Without a reward item the whole item view is switched off, so no empty frame remains.
  EXPECT_FALSE(view.m_RewardItem->sceneObject().activeSelf());
  EXPECT_EQ(view.m_WinStreakNum->text(), "4");
  EXPECT_EQ(view.m_RewardTodayNum->text(), "today 2");
}

// The win streak's count stood alone (its label had no English words): the demo's English names it, the words
// stand just before the count on one line, both at a readable size inside the panel and clear of the stamps.
TEST(BattleResultPanels, TheWinStreakCountStandsAfterItsWordsInTheDemosEnglish) {
  ResultScreenWorld w;
  const auto english = testkit::UseDemoEnglish(*w.texts);
  ASSERT_FALSE(english.empty());
  eng::SceneObject* root = nullptr;
  auto& view = Panel<BattleRewardView>(w, BattleResultPresenter::kBattleReward, root);
  view.Setup(nullptr, 3, 4, std::vector<Color>{Color::Red, Color::Green, Color::Gold}, 2);
  // An empty entry would make the comparison on the next line pass with a blank label.
  ASSERT_FALSE(english.at("BattleReward_WinningStreak").empty());
  EXPECT_EQ(view.m_WinStreak->text(), english.at("BattleReward_WinningStreak"));
  EXPECT_EQ(view.m_WinStreakNum->text(), "4");
  const auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Rect words = rectOf(view.m_WinStreak->sceneObject()), count = rectOf(view.m_WinStreakNum->sceneObject());
  EXPECT_FALSE(legibility::Overlap(words, count));
  EXPECT_NEAR(words.center().y, count.center().y, 0.5f);
  // The gap between the end of the words and the start of the count may be at most 20 units.
  EXPECT_NEAR(words.xMax(), count.xMin(), 20.0f);
  // Words set to the right and a count set to the left meet at the gap, so they stay side by side
  // however long each text is.
  EXPECT_EQ(view.m_WinStreak->alignment(), eng::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(view.m_WinStreakNum->alignment(), eng::ui::TextAnchor::MiddleLeft);
  const eng::Rect panel = rectOf(*root);
  const eng::Transform* stamps = root->transform().Find("Stamps");
  ASSERT_NE(stamps, nullptr);
  for (const eng::ui::Text* text : {view.m_WinStreak.get(), view.m_WinStreakNum.get()}) {
    EXPECT_GE(text->fontSize(), 20) << text->sceneObject().name();
    EXPECT_TRUE(legibility::Inside(rectOf(text->sceneObject()), panel)) << text->sceneObject().name();
    EXPECT_FALSE(legibility::Overlap(rectOf(text->sceneObject()), rectOf(stamps->sceneObject()))) << text->sceneObject().name();
  }
}

// There is one clip per place in a set of three. The table gives its length, the box icon it ends
// on and whether the grade change is played.
TEST(BattleResultPanels, StampClipsFollowTheirTimelines) {
  struct Case {
    const char* what;
    int index;
    Grade pre, grade;
    bool reward;
    float duration;
    int shownIcon;  // the box icon shown at the end
    bool changeEffect;
  };
  // The change effect needs two different grades, the first of them not None: none to green and
  // gold to gold have none. The third clip lasts 2.8 s with a reward and 2.0 s without.
  const Case cases[] = {
      {"first battle, none to green", 0, Grade::None, Grade::Green, false, 1.5f, 0, false},
      {"second battle, green to silver", 1, Grade::Green, Grade::Silver, false, 1.5f, 1, true},
      {"third battle, silver to gold, reward", 2, Grade::Silver, Grade::Gold, true, 2.8f, 2, true},
      {"third battle, no reward", 2, Grade::Gold, Grade::Gold, false, 2.0f, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultScreenWorld w;
    eng::SceneObject* root = nullptr;
    Panel<BattleRewardView>(w, BattleResultPresenter::kBattleReward, root);
    BattleRewardAnimation1* clip = nullptr;
    // The clips for the second and third place derive from the first, so asking for the base type
    // finds all of them. The exact type has to be compared, because a cast to the base would
    // accept any.
    for (auto* candidate : root->GetComponents<BattleRewardAnimation1>())
      if ((c.index == 0 && typeid(*candidate) == typeid(BattleRewardAnimation1)) ||
          (c.index == 1 && typeid(*candidate) == typeid(BattleRewardAnimation2)) ||
          (c.index == 2 && typeid(*candidate) == typeid(BattleRewardAnimation3)))
        clip = candidate;
    ASSERT_NE(clip, nullptr);
    clip->Setup(Color::Green, c.pre, c.grade, c.reward);
    // With no earlier grade there is nothing to change from, so the box shows the new grade from
    // the start.
    EXPECT_TRUE(clip->GetRewardGradeObject(c.pre == Grade::None ? c.grade : c.pre)->sceneObject().activeSelf());
    bool next = false;
    clip->onNext().AddListener([&] { next = true; });
    clip->Play();
    EXPECT_NEAR((*clip->sequence)->Duration(), c.duration, 1e-3f);
    w.host.Seconds(1.1);
    EXPECT_FALSE(w.Played("PlaySe:SE:result_light02"));
    // The sound of the grade change falls between 1.1 s and 1.3 s: the first check comes before
    // it, the second after it.
    w.host.Seconds(0.2);
    EXPECT_EQ(w.Played("PlaySe:SE:result_light02"), c.changeEffect);
    EXPECT_TRUE(w.Played("PlaySe:SE:result_light01"));
    // The stamps of earlier battles stand from the start: for the third battle these are stamps 0
    // and 1.
    for (int i = 0; i < c.index; ++i) EXPECT_EQ(clip->m_BonusStamps[i]->alpha, 1);
    // Without a reward the box icon fills late: its rate is still 0 at 1.3 s and reaches 1 by 2.05
    // s.
    if (c.index == 2 && !c.reward) {
      EXPECT_EQ(clip->m_LootBoxIcons[2]->rate(), 0);
      w.host.Seconds(0.75);
      EXPECT_EQ(clip->m_LootBoxIcons[2]->rate(), 1);
    }
    // Brings the total past 3.3 s, beyond the longest clip of 2.8 s, so the checks below see the
    // end of it.
    w.host.Seconds(2.0);
    EXPECT_TRUE(next);
    EXPECT_TRUE(clip->m_LootBoxIcons[c.shownIcon]->sceneObject().activeSelf());
    EXPECT_EQ(w.Played("PlaySe:SE:ItemDrop"), c.reward);
    if (c.reward) EXPECT_NEAR(clip->m_RewardItem->alpha, 1, 1e-4f);
  }
}

// Battle 1 plays the first clip and battle 2 the second. Counts outside 1 to 3 go to the nearest
// end, so 0 takes the first clip and 5 the third.
TEST(BattleResultPanels, TheBattleRewardStepTakesTheClipOfTheBattlesPlaceInItsSet) {
  for (const auto& [count, type] : {std::pair{0, &typeid(BattleRewardAnimation1)}, std::pair{1, &typeid(BattleRewardAnimation1)},
                                    std::pair{2, &typeid(BattleRewardAnimation2)}, std::pair{5, &typeid(BattleRewardAnimation3)}}) {
    SCOPED_TRACE(count);
    ResultScreenWorld w;
    auto model = ResultModel(BT::Rank, false, 7);
    model->m_BattleCount = count;  // no colours: this battle's stamp is green
    BattleResultPresenter& p = w.Open(model);
    w.TraceUntilWaiting();
    ASSERT_NE(p.m_Reward->instance(), nullptr);
    int playing = 0;
    // All the clips sit on the same object, and the one that was played is the one that has a
    // sequence.
    for (auto* clip : p.m_Reward->instance()->GetComponents<BattleRewardAnimation1>())
      if (clip->sequence->has_value()) {
        ++playing;
        EXPECT_EQ(typeid(*clip), *type);
        EXPECT_EQ(clip->rewardColor, Color::Green);
      }
    // Two clips at once would move the same stamps and icons, so exactly one may have started.
    EXPECT_EQ(playing, 1);
  }
}

// ---- rank gauge

TEST(RankGaugeSplit, AChangeGivesOneSegmentPerRankItCrosses) {
  ResultScreenWorld w;
  struct Seg {
    int32_t rank, from, to;
  };
  struct Case {
    const char* what;
    int32_t rank, from, to;
    std::vector<Seg> segments;
  };
  // The bounds are 100, 200 and 300, and going up a rank is left at its bound plus one: 150 to 210
  // gives rank 2 up to 201, then rank 3 from 201 to 210. Going down, 100 already belongs to rank
  // 1, which adds a segment of no length. The highest rank stops at 301, even for a target of 400.
  const Case cases[] = {
      {"no change", 2, 150, 150, {{2, 150, 150}}},
      {"ten above the bound", 2, 150, 210, {{2, 150, 201}, {3, 201, 210}}},
      {"down to the previous bound", 2, 150, 100, {{2, 150, 100}, {1, 100, 100}}},
      {"lowest rank to 0", 1, 50, 0, {{1, 50, 0}}},
      {"highest rank past its bound", 3, 250, 400, {{3, 250, 301}}},
      {"two ranks crossed", 1, 50, 250, {{1, 50, 101}, {2, 101, 201}, {3, 201, 250}}},
      {"unknown rank", 9, 50, 250, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto segments = SplitRankGauge(c.rank, c.from, c.to);
    // An ASSERT and not an EXPECT, because the loop below reads both lists by the same index.
    ASSERT_EQ(segments.size(), c.segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
      EXPECT_EQ(segments[i].rank, c.segments[i].rank);
      EXPECT_EQ(segments[i].ratingPoint, c.segments[i].from);
      EXPECT_EQ(segments[i].targetRatingPoint, c.segments[i].to);
    }
  }
  // The second segment is rank 1, whose bound of 100 puts the next rank at 101.
  EXPECT_EQ(SplitRankGauge(2, 150, 100)[1].nextRatingPoint, 101);
  // The lowest rank is marked as such and does not count as a rank lost, even at 0 points. In the
  // same way the highest does not count as a rank gained when it is filled to 301.
  EXPECT_TRUE(SplitRankGauge(1, 50, 0)[0].min);
  EXPECT_FALSE(SplitRankGauge(1, 50, 0)[0].IsRankDown());
  EXPECT_FALSE(SplitRankGauge(3, 250, 400)[0].IsRankUp());
  // Bounds that fall and rise again would send the split up and down for ever.
  ResultScreenWorld::SetRanks({ResultRank(1, 500), ResultRank(2, 100), ResultRank(3, 300)});
  // The split has to end by itself here; it does so after three segments, as many as there are
  // ranks.
  EXPECT_EQ(SplitRankGauge(2, 150, 50).size(), 3u);
}

// A pop-up comes between two segments, so three segments give two pop-ups. A segment that ends at
// a bound lasts 1.55 s and any other 1.2 s; the difference of 0.35 s is the bump. Falling to 0 in
// the lowest rank bumps as well but opens no pop-up.
TEST(RankGaugeState, SegmentsPlayWithABumpAtABoundAndAPopUpBetweenRanks) {
  struct Case {
    const char* what;
    int32_t rank, from, to;
    int popups;
    std::vector<float> durations;
  };
  const Case cases[] = {
      {"no change", 2, 150, 150, 0, {1.2f}},
      {"ten above the bound", 2, 150, 210, 1, {1.55f, 1.2f}},
      {"two ranks crossed", 1, 50, 250, 2, {1.55f, 1.55f, 1.2f}},
      {"lowest rank to 0", 1, 50, 0, 0, {1.55f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultScreenWorld w;
    auto gauge = MakeNode<RankGaugeState>(*w.vm, &w.holder->transform());
    gauge->Setup(c.rank, c.from, c.to);
    std::vector<float> durations;
    std::optional<tw::Sequence> last;
    int popups = 0;
    UIPresenterRef seen;
    // 2000 frames are about 33 seconds, a limit that ends the loop if the gauge never completes;
    // the check after the loop then fails.
    for (int i = 0; i < 2000 && !gauge->IsComplete(); ++i) {
      w.host.Frame(1.0 / 60);
      eng::SceneObject* panel = gauge->m_Rank ? gauge->m_Rank->go() : nullptr;
      auto* clip = panel ? panel->GetComponent<RankGaugeAnimation>() : nullptr;
      // A segment is recognised by a sequence that differs from the last one seen. The handle is
      // kept in `last`, so a clip that is still running is not counted again in the next frame.
      if (clip && clip->sequence->has_value() && (!last || !(*last == **clip->sequence))) {
        last = **clip->sequence;
        durations.push_back(last->Duration());
      }
      // The pop-up stays for many frames; comparing it with the one seen before counts it once.
      if (gauge->popup && gauge->popup.get() != seen.get()) {
        seen = gauge->popup;
        ++popups;
        EXPECT_NE(dynamic_cast<RankChangePresenter*>(gauge->popup.get()), nullptr);
      }
    }
    EXPECT_TRUE(gauge->IsComplete());
    EXPECT_EQ(popups, c.popups);
    ASSERT_EQ(durations.size(), c.durations.size());
    for (size_t i = 0; i < durations.size(); ++i) EXPECT_NEAR(durations[i], c.durations[i], 1e-3f);
    // Ended by hand while the world it runs in still exists.
    gauge->Kill();
  }
}

// The pop-up between ranks names both: the rank the gauge left and the one it reached.
TEST(RankGaugeState, ThePopUpNamesTheRankLeftAndTheRankReached) {
  ResultScreenWorld w;
  auto gauge = MakeNode<RankGaugeState>(*w.vm, &w.holder->transform());
  // From 150 to 210 crosses the bound of rank 2 once, so exactly one pop-up can supply the text.
  gauge->Setup(2, 150, 210);
  std::string shown;
  for (int i = 0; i < 2000 && !gauge->IsComplete() && shown.empty(); ++i) {
    w.host.Frame(1.0 / 60);
    auto* change = dynamic_cast<RankChangePresenter*>(gauge->popup.get());
    // The pop-up may exist before its view and its text do, so each of them is tested before it is
    // read.
    RankChangeView* view = change ? change->view() : nullptr;
    if (view && view->m_RankText && !view->m_RankText->text().empty()) shown = view->m_RankText->text();
  }
  EXPECT_EQ(shown, "Rank2 \u2192 Rank3");
  gauge->Kill();
}

// The gauge clip's rank bounds and the rating it goes from and to.
void SetGaugeRange(RankGaugeAnimation& clip, int32_t prev, int32_t next, int32_t from, int32_t to) {
  // Writes the clip's fields directly, without the gauge state. Has to be called before Play or
  // Initialize, which work from these values.
  clip.m_PrevRatingPoint = prev;
  clip.m_NextRatingPoint = next;
  clip.m_RatingPoint = from;
  clip.m_TargetRatingPoint = to;
}

TEST(RankGaugeView, TheLastRanksAssetHidesTheNextRankAndPlatesAreNamedByTwoDigits) {
  ResultScreenWorld w;
  eng::SceneObject* root = nullptr;
  auto& view = Panel<RankGaugeView>(w, RankGaugeState::kGaugeAsset, root);
  view.Setup(3, "Rank3");  // asset 2041
  EXPECT_TRUE(view.m_RankImage.m_Image->sceneObject().activeSelf());
  EXPECT_FALSE(view.m_RankImageNext.m_Image->sceneObject().activeSelf());
  EXPECT_FALSE(view.m_RankNameNext.m_Image->sceneObject().activeSelf());
  EXPECT_EQ(view.m_RankText->text(), "Rank3");
  // The same view is set up again for a rank that has a successor, so the parts hidden for the
  // last rank must be switched back on.
  view.Setup(2, "Rank2");
  EXPECT_TRUE(view.m_RankImageNext.m_Image->sceneObject().activeSelf());
  EXPECT_TRUE(view.m_RankNameNext.m_Image->sceneObject().activeSelf());
  auto& clip = *root->GetComponent<RankGaugeAnimation>();
  // Rank 2 from 150 up to the first point of rank 3. The text counts what is still missing: 201 -
  // 150 = 51 at the start, and 0 once the bar is full.
  SetGaugeRange(clip, 100, 201, 150, 201);
  clip.Play();
  EXPECT_EQ(clip.m_NextRating->text(), "next 51");
  EXPECT_NEAR((*clip.sequence)->Duration(), 1.55f, 1e-3f);
  w.host.Seconds(1.3);
  EXPECT_EQ(clip.m_NextRating->text(), "next 0");
  EXPECT_TRUE(w.Played("PlaySe:SE:result_light01"));
}

// The rating bar's fill lies on the bar: its height, from the bar's left edge, as long as the rating's share of
// the rank's range (it stood as a thin upright line taller than the bar).
TEST(RankGaugeView, TheBarsFillGrowsAlongTheBar) {
  ResultScreenWorld w;
  eng::SceneObject* root = nullptr;
  Panel<RankGaugeView>(w, RankGaugeState::kGaugeAsset, root);
  auto& clip = *root->GetComponent<RankGaugeAnimation>();
  // Start and target are equal, so the bar stands still at (150 - 100) / (300 - 100) = 0.25, the
  // share used in the width check below.
  SetGaugeRange(clip, 100, 300, 150, 150);
  clip.Initialize();
  // The layout needs a frame before the corners can be measured.
  w.host.Frame();
  // Corners 0 and 2 lie opposite each other, so their differences give the width and height.
  const auto bar = clip.m_Slider->sceneObject().rectTransform()->GetWorldCorners();
  const auto fill = clip.m_Slider->fillRect->GetWorldCorners();
  EXPECT_NEAR(fill[2].y - fill[0].y, bar[2].y - bar[0].y, 0.5f);
  EXPECT_NEAR(fill[0].x, bar[0].x, 0.5f);
  EXPECT_NEAR(fill[2].x - fill[0].x, 0.25f * (bar[2].x - bar[0].x), 1.0f);
}

// The gauge shows the rank's picture and the next rank's (its asset and ten): the demo's asset set has both
// for every rank of the demo's master data, so neither stands in as a box naming "RankImageNext".
TEST(RankGaugeView, EveryDemoRankFindsItsPictureAndTheNextRanksInTheDemoAssets) {
  // Found from the place of this source file, so the test needs the source tree at the path it was
  // compiled from, whatever the working directory.
  const std::filesystem::path demo = std::filesystem::path(__FILE__).parent_path() / "../../../../tools/demo";
  std::ifstream masterFile(demo / "master.json"), manifestFile(demo / "assets/manifest.json");
  ASSERT_TRUE(masterFile && manifestFile);
  const nlohmann::json master = nlohmann::json::parse(masterFile);
  const nlohmann::json manifest = nlohmann::json::parse(manifestFile);
  std::vector<std::string> bundles;
  for (const auto& bundle : manifest.at("bundles")) bundles.push_back(bundle.at("name").get<std::string>());
  const auto has = [&](const std::string& name) { return std::find(bundles.begin(), bundles.end(), name) != bundles.end(); };
  // With an empty rank list the loop would check nothing and the test would pass.
  ASSERT_FALSE(master.at("m_rank_list").empty());
  for (const auto& rank : master.at("m_rank_list")) {
    const int32_t asset = rank.at("a").get<int32_t>();
    SCOPED_TRACE(rank.at("n").get<std::string>());
    EXPECT_TRUE(has(PathUtility::GetRankImagePath(asset)));
    // The gauge takes the next rank's picture as asset plus ten, so 2011 needs 2021 as well. This
    // is checked for the last rank too, although the gauge hides the next picture there.
    EXPECT_TRUE(has(PathUtility::GetRankImagePath(asset + 10)));
  }
}

}  // namespace result_screen_test
