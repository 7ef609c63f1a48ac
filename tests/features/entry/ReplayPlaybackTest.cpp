/*
 * Follows a recorded battle from its messages to the screen. The controller holds the record and
 * releases messages into a queue; the reply connection takes them from there one per frame and
 * hands them to the battle, whose wait notices, together with the play, pause and step events,
 * decide when the next one is released. These signals all pass through the match's subscription
 * hub. The first tests drive the controller alone, the next ones run a whole match from a record
 * file on disk, and the last ones cover the control panel and its toast.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "core/app/SubscriptionManager.h"
#include "features/entry/BattleMatchWorld.h"
#include "features/entry/ReplayBattleServerManager.h"
#include "features/entry/ReplayController.h"
#include "features/entry/ReplayRecordFiles.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/LogCapture.h"
#include "support/RecordFileBytes.h"
#include "ui/screens/UIPresenterFactory.h"

namespace ReplayPlaybackTest_cases {

namespace fs = std::filesystem;
using namespace battlematch_test;
using H = MessageHandlerID;

// Builds a record whose messages can be recognised by place: for {kStart, 1, 2} the event types
// are 0, 1 and 2, so the numbers compared in these tests are positions in the record, not handler
// ids.
std::vector<ResponseMessage> PlaybackRecord(const std::vector<int32_t>& handlers) {
  std::vector<ResponseMessage> out;
  for (size_t i = 0; i < handlers.size(); ++i) {
    ResponseMessage m;
    m.HandlerID = handlers[i];
    m.EventType = static_cast<int32_t>(i);  // the position, to tell equal handlers apart
    out.push_back(m);
  }
  return out;
}

// Empties the queue and returns the positions that were in it. Tests also call it just to discard
// the opening messages, so that a later call shows only what was released in between.
std::vector<int32_t> PlaybackDrain(ReplayController& c) {
  std::vector<int32_t> positions;
  while (auto m = c.Dequeue()) positions.push_back(m->EventType);
  return positions;
}

constexpr int32_t kStart = static_cast<int32_t>(H::TurnStart);
constexpr int32_t kActive = static_cast<int32_t>(H::ActiveTurn);
constexpr int32_t kEnd = static_cast<int32_t>(H::TurnEnd);

TEST(ReplayControllerTest, BeginReleasesUpToTheFirstTurnStartOrEverythingWithoutOne) {
  struct Case {
    const char* name;
    std::vector<int32_t> handlers;
    size_t released;
  };
  // Eleven ordinary messages, the turn start as the twelfth and one more after it. Twelve are
  // released: the turn start is included and the thirteenth is held back.
  std::vector<int32_t> twelfth(11, 1);
  twelfth.push_back(kStart);
  twelfth.push_back(1);
  const Case cases[] = {{"turn start 12th", twelfth, 12}, {"no turn start", {1, 2, 5}, 3}, {"empty", {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchWorld w;
    auto controller = MakeNode<ReplayController>(*w.vm, PlaybackRecord(c.handlers));
    w.host.Frame();
    EXPECT_EQ(controller->GetState(), ReplayController::State::AutoPlay);
    EXPECT_EQ(controller->released(), c.released);
    // No connection is attached, so nothing leaves the queue and its size equals the released
    // count.
    EXPECT_EQ(controller->messageQueue.size(), c.released);
  }
}

TEST(ReplayControllerTest, TheConnectionHandsTheOpeningMessagesOverOnePerFrame) {
  MatchWorld w;
  std::vector<int32_t> handlers(11, 1);
  handlers.push_back(kStart);
  auto controller = MakeNode<ReplayController>(*w.vm, PlaybackRecord(handlers));
  // The connection sees the controller only through this queue adapter, as a source of messages.
  auto connection = ReplayBattleServerManagerBuilder(std::make_shared<ReplayControllerQueue>(controller)).Build(*w.vm);
  struct Seen : IBattleMessageListener {
    std::vector<int32_t> positions;
    void OnReceive(const ResponseMessage& m) override { positions.push_back(m.EventType); }
  } listener;
  connection->SetListener(&listener);
  for (size_t frame = 1; frame <= 12; ++frame) {
    w.host.Frame();
    // The first frame already delivers a message, so release and delivery happen within the same
    // frame.
    EXPECT_EQ(listener.positions.size(), frame);
  }
  w.host.Frames(3);
  // All twelve were released at once, but they still arrive singly; the three extra frames add
  // nothing.
  EXPECT_EQ(listener.positions.size(), 12u);
  EXPECT_EQ(listener.positions.back(), 11);
  // The connection holds a pointer to the listener on this stack, so it is shut down before the
  // listener goes out of scope.
  connection->Dispose();
}

TEST(ReplayControllerTest, AutoPlayReleasesOneMessageAFifthOfASecondAfterEachWait) {
  MatchWorld w;
  auto controller = MakeNode<ReplayController>(*w.vm, PlaybackRecord({kStart, 1, 2}));
  w.host.Frame(0.05);
  PlaybackDrain(*controller);
  // Ten frames of 0.05 s make half a second, well past the delay, so it is the missing wait notice
  // that holds the message back.
  for (int i = 0; i < 10; ++i) w.host.Frame(0.05);
  EXPECT_TRUE(PlaybackDrain(*controller).empty()) << "nothing before the battle waits";
  w.vm->subscription->NotifyOnMessageWait();
  for (int i = 0; i < 4; ++i) w.host.Frame(0.05);  // within 0.2 s
  EXPECT_TRUE(PlaybackDrain(*controller).empty());
  // These three frames bring the time since the notice to 0.35 s, past the 0.2 s delay.
  for (int i = 0; i < 3; ++i) w.host.Frame(0.05);
  EXPECT_EQ(PlaybackDrain(*controller), std::vector<int32_t>{1});
  w.vm->subscription->NotifyOnMessageWait();
  // Eight frames are 0.4 s, twice the delay, yet one message comes out: each release needs a wait
  // notice of its own.
  for (int i = 0; i < 8; ++i) w.host.Frame(0.05);
  EXPECT_EQ(PlaybackDrain(*controller), std::vector<int32_t>{2});
  w.vm->subscription->NotifyOnMessageWait();
  for (int i = 0; i < 8; ++i) w.host.Frame(0.05);
  EXPECT_TRUE(PlaybackDrain(*controller).empty()) << "all out";
}

TEST(ReplayControllerTest, StepReleasesOneActionOnlyWhilePaused) {
  MatchWorld w;
  // Position 0 opens the battle. Positions 1 to 3 end one turn and start the next, and 4 and 5 are
  // single actions.
  auto controller = MakeNode<ReplayController>(*w.vm, PlaybackRecord({kStart, kActive, kEnd, kStart, 1, kActive}));
  w.host.Frame();
  PlaybackDrain(*controller);
  auto& hub = *w.vm->subscription;
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Step);
  w.host.Frame();
  EXPECT_TRUE(PlaybackDrain(*controller).empty()) << "Step while playing";
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Play);
  // An ignored press must leave no flag behind, or it would be acted on after a later change of
  // state.
  EXPECT_FALSE(controller->flag.HasFlag(ReplayController::Flag::OnPressAutoPlay)) << "Play while playing";
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Pause);
  // Pause takes effect in the next frame, so a step sent before it would still meet the playing
  // state and be ignored.
  w.host.Frame();
  EXPECT_EQ(controller->GetState(), ReplayController::State::Pause);
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Pause);
  EXPECT_FALSE(controller->flag.HasFlag(ReplayController::Flag::OnPressPause)) << "Pause while paused";
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Step);
  // The turn messages come out as one action, up to and including the next turn start. No frame
  // runs between the step and this check, so the release is immediate.
  EXPECT_EQ(PlaybackDrain(*controller), (std::vector<int32_t>{1, 2, 3}));
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Step);
  EXPECT_EQ(PlaybackDrain(*controller), std::vector<int32_t>{4});
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Step);
  EXPECT_EQ(PlaybackDrain(*controller), std::vector<int32_t>{5});
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Step);
  EXPECT_TRUE(PlaybackDrain(*controller).empty()) << "every message is out";
}

TEST(ReplayControllerTest, AWaitDuringPauseReleasesAFifthOfASecondAfterPlay) {
  MatchWorld w;
  auto controller = MakeNode<ReplayController>(*w.vm, PlaybackRecord({kStart, 1, 2}));
  w.host.Frame(0.05);
  PlaybackDrain(*controller);
  auto& hub = *w.vm->subscription;
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Pause);
  w.host.Frame(0.05);
  hub.NotifyOnMessageWait();
  // A full second passes with the wait already noted, and the pause still holds everything back.
  for (int i = 0; i < 20; ++i) w.host.Frame(0.05);
  EXPECT_TRUE(PlaybackDrain(*controller).empty());
  hub.NotifyChangeReplayControllType(ReplayControllEventType::Play);
  // The delay counts from Play, not from the earlier notice: 0.15 s is too soon, and the five
  // frames below bring it to 0.4 s. No second notice is sent, so the one from the pause was
  // remembered.
  for (int i = 0; i < 3; ++i) w.host.Frame(0.05);
  EXPECT_TRUE(PlaybackDrain(*controller).empty()) << "not before a fifth of a second";
  for (int i = 0; i < 5; ++i) w.host.Frame(0.05);
  EXPECT_EQ(PlaybackDrain(*controller), std::vector<int32_t>{1});
}

// A replay entry under BattleMatch, its record file written when given.
std::shared_ptr<BattleMatchCache> PlaybackEntry(const std::optional<std::vector<uint8_t>>& file) {
  auto record = std::make_shared<ReplayBattleData>();
  // The id decides the path of the record file, so the writer here and the match look in the same
  // place.
  record->m_Id = 31;
  record->m_PlayerData = std::make_shared<ReplayPlayerData>();
  record->m_PlayerData->m_PlayerId = 501;
  if (file) {
    const fs::path path = ReplayBattleDataExtension::GetAssetPath(*record);
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a match reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file->data()),
                                                static_cast<std::streamsize>(file->size()));
  }
  auto entry = std::make_shared<BattleMatchCache>();
  entry->battleType = BT::Replay;
  entry->replayBattleData = record;
  return entry;
}

TEST(ReplayMatchState, TheReplayPlaysThroughAReplyConnectionFedByTheController) {
  MatchWorld w;
  auto entry = PlaybackEntry(Vantor::Tests::RecordFileBytes(PlaybackRecord({1, kStart, 2})));
  w.Start(entry);
  w.Wait(2.2);
  ASSERT_EQ(w.Now(), static_cast<int>(MatchState::Replay));
  BattleMessageManager* manager = w.vm->battleMessageManager().get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->serverType(), BattleServerType::Reply);
  EXPECT_EQ(w.StartCalls(), 0) << "no battle request";
  EXPECT_TRUE(w.builder->built.empty()) << "no battle socket";
  // The controller is the manager's first child: it runs before the connection in each frame.
  auto* controller = dynamic_cast<ReplayController*>(manager->child());
  ASSERT_NE(controller, nullptr);
  EXPECT_NE(dynamic_cast<ReplayBattleServerManager*>(controller->next()), nullptr);
  w.Step();
  // The opening ends with the turn start, the second message. The third stays back because the
  // test sends no wait notice.
  EXPECT_EQ(controller->released(), 2u);
  EXPECT_TRUE(controller->messageQueue.empty()) << "the connection took both over two frames";
}

TEST(ReplayMatchState, AMessageThatNothingTakesEndsTheReplayInsteadOfWaitingForEver) {
  MatchWorld w;
  // The unknown handler comes after the turn start, so it is held back until the battle waits. It
  // is at position 2, which the log counts as message 3.
  std::vector<ResponseMessage> record = PlaybackRecord({1, kStart, 77});
  record[2].Body = std::vector<uint8_t>{0x90};  // a handler id no part of the battle reads
  auto entry = PlaybackEntry(Vantor::Tests::RecordFileBytes(record));
  w.Start(entry);
  w.Wait(2.2);
  ASSERT_EQ(w.Now(), static_cast<int>(MatchState::Replay));
  auto* controller = dynamic_cast<ReplayController*>(w.vm->battleMessageManager()->child());
  ASSERT_NE(controller, nullptr);
  // Time for the two opening messages to pass through before the failure flag is checked.
  w.Wait(0.2);
  ASSERT_FALSE(controller->failed()) << "the opening messages do not count";
  ASSERT_FALSE(w.changed.has_value());
  eng::testing::LogCapture log;
  // Releases the third message; since nothing takes it, the controller fails and the match asks
  // for the replay sequence again.
  w.vm->subscription->NotifyOnMessageWait();
  ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }, 60)) << "the replay does not wait for ever";
  EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Replay);
  EXPECT_TRUE(controller->failed());
  EXPECT_TRUE(log.Contains("Replay: the recorded message 3 (handler 77) is taken by nothing; the replay ends",
                           eng::LogType::Error));
}

TEST(ReplayMatchState, ARecordFileThatDoesNotDecodeIsDeletedAndTheBrowserOpensAgain) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "damaged" : "missing");
    MatchWorld w;
    // The text is set to its own key, so the toast can be recognised without real wording.
    w.texts->texts["Home_Replay_Download_Failed"] = "Home_Replay_Download_Failed";
    // The damaged file announces an array of three and then holds a single integer.
    auto entry = PlaybackEntry(present ? std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{0x93, 0x01})
                                       : std::nullopt);
    w.Start(entry);
    w.Wait(2.2);
    EXPECT_FALSE(fs::exists(ReplayBattleDataExtension::GetAssetPath(*entry->replayBattleData)));
    // The record is read before any message manager exists, so a failure leaves none behind.
    EXPECT_EQ(w.vm->battleMessageManager().get(), nullptr);
    auto* toast = w.Open<ToastPresenter>(UIType::Toast);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->data->subText, "Home_Replay_Download_Failed");
    toast->Close(nullptr, false);
    ASSERT_TRUE(w.StepUntil([&] { return w.changed.has_value(); }));
    EXPECT_EQ(w.changed->nextSequenceType, SequenceType::Replay);
  }
}

// Adds the control panel and its toast to a match world. The presenter factory is shared by the
// process, so the destructor takes both types out again; the layouts go to the current engine,
// which the base class has to set up first.
struct ReplayPanelWorld : MatchWorld {
  ReplayPanelWorld() {
    UIPresenterFactory::Register<ReplayControllPresenter>(UIType::ReplayController);
    UIPresenterFactory::Register<ReplayControllToastPresenter>(UIType::ReplayControllToast);
    RegisterBattleOverlayLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  }
  ~ReplayPanelWorld() {
    UIPresenterFactory::Unregister(UIType::ReplayController);
    UIPresenterFactory::Unregister(UIType::ReplayControllToast);
  }
  ReplayControllPresenter& OpenPanel(bool oldVersion) {
    auto* panel = dynamic_cast<ReplayControllPresenter*>(controller->Create(UIType::ReplayController, false));
    // The function returns a value, and a fatal ASSERT works only in functions returning void, so
    // this check reports without stopping.
    EXPECT_NE(panel, nullptr);
    panel->Setup(oldVersion);
    EXPECT_TRUE(UntilSelect(*panel));
    // The reference is good only while the panel lives; tests that expect it to close watch it
    // through a NodeRef.
    return *panel;
  }
};

TEST(ReplayControllPanel, ClosesAfterFiveQuietSecondsAndAStepStartsTheCountAgain) {
  ReplayPanelWorld w;
  ReplayControllPresenter& panel = w.OpenPanel(false);
  EXPECT_FALSE(panel.view()->m_OldVersion->activeSelf());
  std::vector<ReplayControllEventType> raised;
  w.vm->subscription->OnChangeReplayControllTypeAsObservable().Subscribe(
      [&](const ReplayControllEventType& t) { raised.push_back(t); });
  w.Wait(3.0, 0.1);
  panel.view()->OnPressStep();
  EXPECT_EQ(raised, std::vector<ReplayControllEventType>{ReplayControllEventType::Step});
  // Seven seconds after opening but only four after the step, so the panel is open only if the
  // step restarted the five-second count.
  w.Wait(4.0, 0.1);
  EXPECT_FALSE(panel.IsClosing()) << "the step restarted the count";
  NodeRef<ReplayControllPresenter> held(&panel);
  // Brings the quiet time since the step to 6.5 s, past the limit.
  w.Wait(2.5, 0.1);
  // The panel may be closing, killed or already gone by now, and each of these counts as closed.
  EXPECT_TRUE(!held.get() || held->IsClosing() || held->IsKilled());
}

TEST(ReplayControllPanel, PauseAndPlayCloseThePanelAndTheToastShowsOnlyItsType) {
  for (const auto type : {ReplayControllEventType::Pause, ReplayControllEventType::Play}) {
    // Each press closes its panel, so every type gets a fresh world.
    ReplayPanelWorld w;
    ReplayControllPresenter& panel = w.OpenPanel(true);
    EXPECT_TRUE(panel.view()->m_OldVersion->activeSelf());
    NodeRef<ReplayControllPresenter> held(&panel);
    type == ReplayControllEventType::Pause ? panel.view()->OnPressPause() : panel.view()->OnPressPlay();
    EXPECT_TRUE(w.host.RunUntil([&] { return !held.get() || held->IsClosing() || held->IsKilled(); }, 10));
  }
  ReplayPanelWorld w;
  auto* toast = dynamic_cast<ReplayControllToastPresenter*>(w.controller->Create(UIType::ReplayControllToast, false));
  ASSERT_NE(toast, nullptr);
  NodeRef<ReplayControllToastPresenter> held(toast);
  toast->Setup(ReplayControllEventType::Step);
  // The view is not there straight after Setup; it has to appear before its parts can be checked.
  ASSERT_TRUE(w.host.RunUntil([&] { return held.get() && held->view(); }, 60));
  ReplayControllToastView& view = *held->view();
  EXPECT_FALSE(view.m_Play->activeSelf());
  EXPECT_FALSE(view.m_Pause->activeSelf());
  EXPECT_TRUE(view.m_Next->activeSelf());
  EXPECT_TRUE(w.host.RunUntil([&] { return !held.get() || held->IsKilled(); }, 300)) << "closes by itself";
}

}  // namespace ReplayPlaybackTest_cases
