/*
 * Drives a battle controller frame by frame through its set-up, checks what it has built at each
 * step and how it fails, then checks its queries and event routing once the battle runs. Most
 * tests build a BattleControllerWorld, call Make() for the controller, and either release the
 * preloader, screen and field one at a time or let RunToBattle() release them together. Stubs
 * declared inside a test replace the controller's collaborators through its public pointers, and
 * those pointers are reset before the stubs go out of scope. The factory test uses a DialogWorld
 * and registered screens in place of the scripted one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleDirector.h"
#include "battle/flow/BattleControllerWorld.h"
#include "battle/flow/BattleStateController.h"
#include "battle/flow/PlayerBase.h"
#include "battle/rules/BattleActionShareController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleUIPresenter.h"
#include "support/BattleScreenWorld.h"
#include "platform/engine/core/Time.h"
#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"

namespace Vantor::Tests {
namespace {

TEST(BattleControllerTest, ProgressRunsOneToNineWithTheLoadsAndNineComesWithSetupReady) {
  BattleControllerWorld w;
  eng::testing::LogCapture logs;
  auto& c = w.Make();
  ASSERT_EQ(c.battleSetupProgress(), 1);
  ASSERT_NE(c.battleDataManager, nullptr);
  ASSERT_NE(c.subscription, nullptr);
  ASSERT_NE(c.commandViewManager, nullptr);

  // Both values are sampled inside the callback, because by the end of that frame the controller
  // has already gone on to create its state controller. They start out opposite to what is
  // expected (0 against 9, true against false), so a notification that never arrives fails the
  // checks too.
  int32_t atReady = 0;
  bool stateControllerAtReady = true;
  auto ready = c.subscription->OnSetupReadyAsObservable().Subscribe([&](rx::Unit) {
    atReady = c.battleSetupProgress();
    stateControllerAtReady = c.stateController != nullptr;
  });

  // Records progress only between frames and only when it changed, so a step entered and left
  // within one frame leaves a gap here; battleSetupSteps() is what shows those.
  std::vector<int32_t> seen{c.battleSetupProgress()};
  auto frame = [&] {
    w.host.Frame();
    if (seen.back() != c.battleSetupProgress()) seen.push_back(c.battleSetupProgress());
  };
  frame();
  frame();
  EXPECT_EQ(w.preloader->loads, 1);
  EXPECT_EQ(c.battleSetupProgress(), 2);  // the preloader is still loading
  w.preloader->done = true;
  frame();
  frame();
  EXPECT_EQ(w.screen().setups, 1);
  w.screen().viewLoaded = true;
  frame();
  // Step 4 is already reached when the screen is created and covers two waits in a row, for the
  // view and for the panels. A loaded view alone must therefore not move the progress.
  EXPECT_EQ(c.battleSetupProgress(), 4);  // the panels are still loading
  w.screen().panelsLoaded = true;
  frame();
  // With the panels in, a single frame creates the field, card and log managers and takes over the
  // screen's two presenters. The director must still be absent: it appears only after the field
  // has reported Ready.
  ASSERT_NE(c.battleFieldManager, nullptr);
  EXPECT_NE(c.cardManager, nullptr);
  EXPECT_NE(c.battleLogManager, nullptr);
  EXPECT_EQ(c.playerPresenter, &w.screen().own);
  EXPECT_EQ(c.opponentPresenter, &w.screen().opponent);
  EXPECT_EQ(c.battleDirector, nullptr);
  frame();
  EXPECT_EQ(c.battleSetupProgress(), 6);  // the field is still building
  c.battleFieldManager->flags.AddFlag(BattleFieldManager::Flag::Ready);
  frame();

  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 6, 9}));
  // The steps passed within a frame (5 before 6, 7 and 8 before 9) are in the trail, in the order reached.
  EXPECT_EQ(c.battleSetupSteps(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The two creation hooks note the progress at which they were called: the screen is requested at
  // 4 and the field manager at 6.
  EXPECT_EQ(c.progressAtHooks, (std::vector<int32_t>{4, 6}));
  EXPECT_EQ(atReady, 9);
  // Subscribers to setup-ready run before the state controller exists, so they must not reach for
  // it; it is there once the frame has ended.
  EXPECT_FALSE(stateControllerAtReady);
  ASSERT_NE(c.stateController, nullptr);
  EXPECT_EQ(c.stateController->controller, &c);
  EXPECT_NE(c.mapManager, nullptr);
  ASSERT_NE(c.battleDirector, nullptr);
  EXPECT_EQ(c.battleDirector->controller, &c);
  ASSERT_NE(c.cardActionManager, nullptr);
  EXPECT_EQ(c.cardActionManager->cardManager, c.cardManager);
  EXPECT_EQ(c.cardActionManager->fieldManager, c.battleFieldManager);
  ASSERT_NE(c.actionShareController, nullptr);
  EXPECT_EQ(c.actionShareController->controller, &c);

  // Unrelated log lines are skipped, but a repeated or misplaced one of these three would change
  // the list and fail the comparison.
  std::vector<std::string> order;
  for (const auto& line : logs.lines())
    for (const char* text : {"プリロード完了", "基于UI的读取完成", "Battle Setup LoadingDoneAll"})
      if (line.message == text) order.push_back(text);
  EXPECT_EQ(order, (std::vector<std::string>{"プリロード完了", "基于UI的读取完成", "Battle Setup LoadingDoneAll"}));
}

TEST(BattleControllerTest, ABattleScreenThatIsGoneOrNeverMadeFailsTheSetUpInsteadOfWaitingForEver) {
  struct Case {
    const char* name;
    bool made;
    const char* line;
  };
  for (const Case& k : {Case{"gone before it loaded", true, "The battle cannot go on: the battle screen is gone before it loaded"},
                        Case{"never made", false, "The battle cannot go on: no battle screen"}}) {
    SCOPED_TRACE(k.name);
    BattleControllerWorld w;
    auto& c = w.Make();
    // Without a scripted screen the creation hook falls back to the base class, which is expected
    // to yield no screen in this world.
    if (!k.made) c.screen = nullptr;
    w.preloader->done = true;
    // Made anew for each case, so the error count at the end belongs to this case alone.
    eng::testing::LogCapture logs;
    ASSERT_TRUE(w.host.RunUntil([&] { return c.battleSetupProgress() >= 4; }, 20));
    if (k.made) {
      w.host.Frames(3);
      ASSERT_FALSE(c.HasFailed()) << "a loading screen is waited for";
      w.screenNode->Kill();
    }
    EXPECT_TRUE(w.host.RunUntil([&] { return c.HasFailed(); }, 5));
    EXPECT_TRUE(logs.Contains(k.line, eng::LogType::Error));
    // The extra frames show that the failure is final: progress stays at 4 and the error is logged
    // once, not again on each frame.
    w.host.Frames(5);
    EXPECT_EQ(c.battleSetupProgress(), 4) << "the set-up stops";
    EXPECT_EQ(logs.Count("The battle cannot go on", eng::LogType::Error), 1u);
  }
}

TEST(BattleControllerTest, NothingIsCreatedWithoutCore) {
  eng::testing::Host host;
  auto& lone = eng::CreateObject("BattleController").AddComponent<BattleController>();
  // With a Core, adding the component is enough to bring the progress to 1 before any frame has
  // run; here it has to stay at 0.
  EXPECT_EQ(lone.battleSetupProgress(), 0);
  EXPECT_EQ(lone.battleDataManager, nullptr);
  eng::Destroy(lone.sceneObject());
  host.Frame();
}

TEST(BattleControllerTest, IsNotPlayableAndTheTimerAndPauseQueries) {
  BattleControllerWorld w;
  auto& c = w.Make();
  EXPECT_TRUE(c.IsNotPlayable());  // before the state controller exists
  EXPECT_FALSE(c.CanUsePause());
  ASSERT_TRUE(w.RunToBattle());

  // The three stubs replace only the answers the queries ask for, so each input can be switched on
  // its own without playing a real turn.
  struct Playable : BattleStateController {
    bool IsPlayable() const override { return playable; }
    bool playable = true;
  } flow;
  struct Director : BattleDirector {
    using BattleDirector::BattleDirector;
    bool IsDone() const override { return done; }
    bool done = true;
  };
  struct Actions : BattleCardActionManager {
    using BattleCardActionManager::BattleCardActionManager;
    bool IsDone() const override { return done; }
    bool done = true;
  };
  auto director = MakeNode<Director>(c, nullptr);
  auto actions = MakeNode<Actions>(c, nullptr);
  c.stateController = &flow;
  c.battleDirector = director.get();
  c.cardActionManager = actions.get();
  BattleData& own = c.battleDataManager->playerBattleData;
  auto setActive = [&](bool active) { own.UpdatePlayerActive(active); };

  struct Row {
    bool active, playable, dialog, directorDone, actionsDone;
    bool notPlayable, pause, opponentTimer;
  };
  // The own side may play only in the first row, where all five inputs are favourable. Pause needs
  // a playable state and no open dialog, whoever's turn it is. The opponent's timer needs the own
  // side inactive and both the director and the card actions done. Thus row two, which differs
  // from the first only in the inactive side, is not playable but allows both pause and timer,
  // while the last two rows lose the timer to one unfinished queue.
  for (const Row& r : std::vector<Row>{
           {true, true, false, true, true, false, true, false},
           {false, true, false, true, true, true, true, true},
           {true, false, false, true, true, true, false, false},
           {true, true, true, true, true, true, false, false},
           {true, true, false, false, true, true, true, false},
           {true, true, false, true, false, true, true, false},
           {false, true, false, false, true, true, true, false},
           {false, true, false, true, false, true, true, false},
       }) {
    setActive(r.active);
    flow.playable = r.playable;
    w.screen().dialogOpen = r.dialog;
    director->done = r.directorDone;
    actions->done = r.actionsDone;
    SCOPED_TRACE(::testing::Message() << r.active << r.playable << r.dialog << r.directorDone << r.actionsDone);
    EXPECT_EQ(c.IsNotPlayable(), r.notPlayable);
    EXPECT_EQ(c.CanUsePause(), r.pause);
    EXPECT_EQ(c.CanDisplayOpponentTimer(), r.opponentTimer);
  }
  c.cardActionManager = nullptr;
  setActive(false);
  director->done = true;
  // A missing card action manager counts as having nothing left to do, so it must not hold the
  // timer back.
  EXPECT_TRUE(c.CanDisplayOpponentTimer());  // no card actions at all
  EXPECT_TRUE(c.IsNotPlayable());
  // The stubs are destroyed before the world, whose destructor still runs a frame; the controller
  // must not hold pointers to them by then.
  c.stateController = nullptr;
  c.battleDirector = nullptr;
}

TEST(BattleControllerTest, CemeteryAndAvatarGoToTheSideOfTheId) {
  BattleControllerWorld w;
  auto& c = w.Make();
  ASSERT_TRUE(w.RunToBattle());
  // Makes 10 the own side's id, so 20 falls to the opponent in the calls below.
  c.battleDataManager->SetTPlayerId(10);
  c.OnCemeteryOpen(20);
  c.OnCemeteryOpen(10);
  ASSERT_EQ(w.screen().cemeteries.size(), 2u);
  EXPECT_EQ(w.screen().cemeteries[0], &c.battleDataManager->opponentBattleData);
  EXPECT_EQ(w.screen().cemeteries[1], &c.battleDataManager->playerBattleData);
  c.OnPressAvatar(10);
  c.OnPressAvatar(20);
  // The recorded flag is isOpponent, hence false for 10 and true for 20.
  EXPECT_EQ(w.screen().specials, (std::vector<bool>{false, true}));
}

TEST(BattleControllerTest, TheSpecialGaugeFollowsAPlayerBaseOnlyInTheMainState) {
  BattleControllerWorld w;
  auto& c = w.Make();
  ASSERT_TRUE(w.RunToBattle());
  struct Panel : BattlePlayerPresenter {
    explicit Panel(IBehaviour* parent) : BattlePlayerPresenter(parent, nullptr, UISetting{}) {}
    bool IsLoadingDone() const override { return true; }
    // Keeps the address of the side, so the test can tell which BattleData was passed and not just
    // that a call came.
    void OnSpecialChanged(const BattleData& side) override { changed.push_back(&side); }
    std::vector<const BattleData*> changed;
  };
  NodeRef<Panel> ownNode = MakeNode<Panel>(*w.vm), opponentNode = MakeNode<Panel>(*w.vm);
  Panel& own = *ownNode;
  Panel& opponent = *opponentNode;
  c.playerPresenter = &own;
  c.opponentPresenter = &opponent;
  BattleDataManager& data = *c.battleDataManager;
  data.SetTPlayerId(10);
  PlayerBase base;
  base.Id = 20;
  data.UpdatePlayerBase(base);
  EXPECT_TRUE(opponent.changed.empty());  // not in the main state
  c.stateController->state().SetState(static_cast<int32_t>(BattleStateController::State::Main));
  // The same unchanged base is sent again, so the state alone decides whether the opponent's panel
  // hears of it.
  data.UpdatePlayerBase(base);
  base.Id = 10;
  data.UpdatePlayerBase(base);
  ASSERT_EQ(opponent.changed.size(), 1u);
  EXPECT_EQ(opponent.changed[0], &data.opponentBattleData);
  ASSERT_EQ(own.changed.size(), 1u);
  EXPECT_EQ(own.changed[0], &data.playerBattleData);
  // The panels are released before the world is, so the controller has to let go of them first.
  c.playerPresenter = c.opponentPresenter = nullptr;
}

TEST(BattleControllerTest, KillClearsThePreloaderAndEndsFastPlay) {
  BattleControllerWorld w;
  auto& c = w.Make();
  ASSERT_TRUE(w.RunToBattle());
  eng::Time::SetTimeScale(1.5f);
  c.Kill();
  // The world's destructor destroys whatever controller it still points to; this one has already
  // been killed.
  w.controller = nullptr;
  w.host.Frame();
  EXPECT_EQ(w.preloader->clears, 1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// The screen factory's battle screen lets the set-up pass its screen step; a screen the stack destroys
// before the controller goes is forgotten with its panels and anchors.
TEST(BattleControllerTest, TheFactorysBattleScreenLoadsAndIsForgottenOnceGone) {
  dialog_test::DialogWorld w;
  RegisterBattleScreens();
  // Its screen pointer stays null, which sends the creation hook to the base class and so to the
  // registered factory.
  auto& c = eng::CreateObject("BattleController").AddComponent<ScriptedBattleController>();
  // Step 6 lies beyond the wait for view and panels, so reaching it proves that the factory's
  // screen really finished loading.
  ASSERT_TRUE(w.host.RunUntil([&] { return c.battleSetupProgress() >= 6; }, 60));
  ASSERT_NE(c.uiPresenter, nullptr);
  EXPECT_EQ(c.uiPresenter->controller, &c);
  EXPECT_NE(c.uiAnchor, nullptr);
  EXPECT_EQ(c.uiAnchor, c.uiPresenter->uiAnchor);
  EXPECT_NE(c.playerPresenter, nullptr);
  EXPECT_EQ(c.playerPresenter, c.uiPresenter->playerPresenter);
  EXPECT_EQ(c.opponentPresenter, c.uiPresenter->opponentPresenter);

  c.uiPresenter->Kill();
  // The controller is not told of the kill by the test; it gets two frames to notice and drop the
  // presenters and the anchor along with the screen.
  w.host.Frames(2);
  EXPECT_EQ(c.uiPresenter, nullptr);
  EXPECT_EQ(c.playerPresenter, nullptr);
  EXPECT_EQ(c.opponentPresenter, nullptr);
  EXPECT_EQ(c.uiAnchor, nullptr);
  EXPECT_FALSE(c.CanUsePause());
  eng::Destroy(c.sceneObject());
  w.host.Frame();
  // The registration is not tied to this test's world, so it is withdrawn here for the tests that
  // follow.
  Testing::UnregisterBattleScreens();
}

}  // namespace
}  // namespace Vantor::Tests
