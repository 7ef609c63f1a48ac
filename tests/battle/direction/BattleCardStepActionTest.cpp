/*
 * Drives a card action that works through numbered steps, one frame at a time, on a world of card
 * nodes. A small two-step action plays a card sequence in its first step and marks itself finished
 * in its second. The fixture provides one card and a resident asset that moves it in a straight
 * line from x 0 to 100 in 0.5 s. Around that action the tests check when a step moves on, what a
 * kill leaves behind, how the side is chosen, how a new card is made and waited for, and where a
 * hand move ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/direction/BattleCardStepAction.h"
#include "battle/direction/CardActionWorld.h"
#include "battle/screen/BattleCardSettings.h"

namespace Vantor::Tests {
namespace {

constexpr const char* kStepPath = "battle/ui/actiondata/player/teststep";

// Setup picks path 1: step 0 plays the asset on its card, step 1 notes the frame and ends the path.
class TwoStepAction : public BattleCardStepAction {
 public:
  TwoStepAction(IBehaviour* manager, BattleCard* target)
      : BattleCardStepAction(manager, std::make_shared<TypedRecord>(BattleCardActionType::Draw)), card(target) {}
  void OnUpdateState() override {
    SubState& s = state();
    if (s.IsState(kSetupState)) {
      s.SetState(1, true);
      return;
    }
    if (!s.IsState(1)) return;
    SubState& step = steps();
    if (step.IsState(0)) {
      // Starts the sequence on the entering update only; without this check each further update in
      // step 0 would start another one.
      if (step.IsOnEnter()) PlayStep(DoCardSequence(card.get(), kStepPath, nullptr));
    } else if (step.IsState(1)) {
      finished = true;
      // FinishPath takes the node away, so the result is also written to a flag that the test owns
      // and can still read.
      if (onFinish) *onFinish = true;
      FinishPath();
    }
  }
  NodeRef<BattleCard> card;
  bool finished = false;
  bool* onFinish = nullptr;  // outlives the node
};

class BattleCardStepActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    card = w.Card(1);
    ASSERT_NE(card, nullptr);
    w.Resident(kStepPath, LineAsset(0, 100, 0.5f));
  }
  CardActionWorld w;
  BattleCard* card = nullptr;
};

TEST_F(BattleCardStepActionTest, AStepMovesOnInTheFrameItsSequenceCompletes) {
  NodeRef<TwoStepAction> action = MakeNode<TwoStepAction>(*w.actions, card);
  bool finished = false;
  action->onFinish = &finished;
  // A zero-length frame gives the action an update without using up movement time. The two frames
  // of 0.25 s then add up to exactly the 0.5 s of the asset.
  w.host.Frame(0.0);
  w.host.Frame(0.25);
  EXPECT_FALSE(finished);
  w.host.Frame(0.25);  // the tween completes in this frame's tween pass
  EXPECT_FLOAT_EQ(CardActionWorld::X(*card), 100.0f);
  EXPECT_TRUE(finished) << "the next step ran in the frame of the completion";
  EXPECT_FALSE(action) << "the finished path took the node away";
}

TEST_F(BattleCardStepActionTest, KillingTheActionStopsItsSequenceWithoutCompletingIt) {
  NodeRef<TwoStepAction> action = MakeNode<TwoStepAction>(*w.actions, card);
  w.host.Frame(0.0);
  w.host.Frame(0.25);
  // A copy of the handle, so the sequence can still be asked after its action is killed.
  tw::Sequence running = action->sequence;
  ASSERT_TRUE(running.IsActive());
  action->Kill();
  EXPECT_FALSE(running.IsActive());
  EXPECT_FALSE(action->finished);
  // Half a second is the whole length of the move, so a sequence still running would reach 100
  // here.
  w.host.Frame(0.5);
  EXPECT_LT(CardActionWorld::X(*card), 100.0f);
}

TEST_F(BattleCardStepActionTest, TheSideComesFromThePlayerIdAndItsRoomRecord) {
  Player room;
  room.PlayerId = CardActionWorld::kOpponentId;
  room.SleeveId = 5;
  w.data.opponentBattleData.UpdateRoomPlayer(room);
  NodeRef<TwoStepAction> made = MakeNode<TwoStepAction>(*w.actions, card);
  TwoStepAction& action = *made;
  EXPECT_EQ(action.manager(), w.actions.get());
  action.FixSide(CardActionWorld::kOwnId);
  EXPECT_FALSE(action.isOpponent);
  EXPECT_EQ(action.playerPresenter, w.hud().playerPresenter);
  // Only the opponent was given a room record above, so the own side has no sleeve to take and
  // stays at 0.
  EXPECT_EQ(action.sleeveId, 0);
  action.FixSide(CardActionWorld::kOpponentId);
  EXPECT_TRUE(action.isOpponent);
  EXPECT_EQ(action.playerPresenter, w.hud().opponentPresenter);
  EXPECT_EQ(action.sleeveId, 5);
  action.FixSide(12345);  // nobody's id: the opponent's side
  EXPECT_TRUE(action.isOpponent);
  made->Kill();
}

TEST_F(BattleCardStepActionTest, ANewCardIsAHandSizedCardOfTheSideAndWaitedForUntilSetUp) {
  NodeRef<TwoStepAction> action = MakeNode<TwoStepAction>(*w.actions, card);
  action->FixSide(CardActionWorld::kOwnId);
  BattleCard* made = action->CreateCard(w.Data(7), w.hud().uiAnchor);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(w.manager->FindCard(7), made);
  EXPECT_FALSE(made->IsOpponent());
  NodeRef<BattleCard> held(made);
  SubState& steps = action->state().GetChild();
  ASSERT_TRUE(w.host.RunUntil([&] { return held->IsSetupDone(); }, 30));
  const int before = steps.GetState();
  // WaitSetupDone moves the step on by itself when the card is ready: the state rises by one with
  // no SetState here. A null card answers false.
  EXPECT_TRUE(action->WaitSetupDone(made));
  EXPECT_EQ(steps.GetState(), before + 1);
  EXPECT_FALSE(action->WaitSetupDone(nullptr));
}

TEST_F(BattleCardStepActionTest, AHandMoveLiftsTheCardAlongItsHandDirection) {
  card->cardAngle = {0.5f, 1.0f};
  const eng::Vector3 start = card->view()->transform().localPosition();
  // The move comes back as a sequence that the caller plays. Its end lies 200 times cardAngle from
  // the start: (0.5, 1.0) gives (100, 200), with z unchanged.
  tw::Sequence lift = BattleCardStepAction::DoHandMove(*card, 0.2f);
  lift.Play();
  w.host.Frame(0.0);
  w.host.Frame(0.2);
  const eng::Vector3 end = card->view()->transform().localPosition();
  EXPECT_NEAR(end.x - start.x, 100.0f, 1e-3f);
  EXPECT_NEAR(end.y - start.y, 200.0f, 1e-3f);
  EXPECT_NEAR(end.z, start.z, 1e-3f);
}

}  // namespace
}  // namespace Vantor::Tests
