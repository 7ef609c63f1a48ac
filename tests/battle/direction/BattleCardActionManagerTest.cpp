/*
 * Checks the queue that plays card action records one after another. Records enter through Play
 * and are turned into action nodes as frames run, while Build makes a node directly and leaves the
 * queue out; `built` keeps what was made, so tests can count and inspect it. The next record
 * starts once the current action has ended or been killed, and a record that cannot be built is
 * logged and skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/CardActionWorld.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor::Tests {
namespace {

constexpr const char* kLinePath = "battle/ui/actiondata/player/testline";

class BattleCardActionManagerTest : public ::testing::Test {
 protected:
  CardActionWorld w;
  void Step(double seconds) { w.host.Frame(seconds); }
};

TEST_F(BattleCardActionManagerTest, QueuedRecordsPlayOneAfterAnotherAndIsDoneWaitsForTheLast) {
  w.Resident(kLinePath, LineAsset(0, 100, 1));
  BattleCard* cards[3] = {w.Card(1), w.Card(2), w.Card(3)};
  ASSERT_TRUE(cards[0] && cards[1] && cards[2]);
  ScriptedCardActions& actions = *w.actions;
  EXPECT_TRUE(actions.IsDone());
  for (BattleCard* card : cards) actions.Play(w.Move(kLinePath, card));
  EXPECT_FALSE(actions.IsDone()) << "a queued record is not done, even before an update";

  int frames = 0;
  // The limit of 100 frames keeps a stuck queue from looping forever.
  while (!actions.IsDone() && frames < 100) {
    Step(0.25);
    ++frames;
    int alive = 0;
    for (const auto& built : actions.built) alive += built && !built->IsKilled() ? 1 : 0;
    EXPECT_LE(alive, 1) << "frame " << frames;
    // Covers the gap between one action's death and the building of the next, where nothing is
    // alive but the queue must not count as done.
    if (actions.built.size() < 3) EXPECT_FALSE(actions.IsDone());
  }
  ASSERT_EQ(actions.built.size(), 3u);
  EXPECT_TRUE(actions.IsDone());
  for (BattleCard* card : cards) EXPECT_FLOAT_EQ(CardActionWorld::X(*card), 100.0f);
  // Each second of movement ends in the frame at its end; the next is built in the frame after.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 16);

  // An emptied queue takes new records and is busy again at once.
  actions.Play(w.Move(kLinePath, cards[0]));
  EXPECT_FALSE(actions.IsDone());
}

TEST_F(BattleCardActionManagerTest, AnActionEndingItselfHalfwayLetsTheNextStartWhileItsCardMovesOn) {
  BattleCardActionDataAsset asset = LineAsset(0, 100, 1);
  asset.functionList.push_back({0.5f, "OnCardActionEnd", ""});
  w.Resident(kLinePath, asset);
  BattleCard* first = w.Card(1);
  BattleCard* second = w.Card(2);
  ASSERT_TRUE(first && second);
  w.actions->Play(w.Move(kLinePath, first));
  w.actions->Play(w.Move(kLinePath, second));
  Step(0.25);  // built and played: its tween starts at this frame's time
  ASSERT_EQ(w.actions->built.size(), 1u);
  Step(0.25);
  Step(0.25);  // tween time 0.5: the event ends the action in this frame's tween pass
  EXPECT_NEAR(CardActionWorld::X(*first), 50.0f, 1e-3f);
  EXPECT_TRUE(w.actions->built[0]->ended);
  EXPECT_EQ(w.actions->built.size(), 1u);
  Step(0.25);  // the manager sees it ended and starts the next one
  ASSERT_EQ(w.actions->built.size(), 2u);
  EXPECT_FALSE(w.actions->built[0]->IsKilled()) << "the first card still moves";
  // The first tween now stands at 1.0 and the second, started one frame ago, at 0.25, so the same
  // line from 0 to 100 gives 100 and 25.
  Step(0.25);
  EXPECT_NEAR(CardActionWorld::X(*first), 100.0f, 1e-3f);
  EXPECT_NEAR(CardActionWorld::X(*second), 25.0f, 1e-3f);
}

TEST_F(BattleCardActionManagerTest, ARecordWithoutAnActionIsLoggedAndTheNextPlays) {
  // EXPECT_THROW checks only the type, so the inner block compares the message and throws the
  // exception on.
  EXPECT_THROW(
      {
        try {
          w.actions->Build(std::make_shared<TypedRecord>(BattleCardActionType::Remove));
        } catch (const NotImplementedError& e) {
          EXPECT_STREQ(e.what(), "未実装Remove");
          throw;
        }
      },
      NotImplementedError);
  w.Resident(kLinePath, LineAsset(0, 100, 0.5f));
  BattleCard* card = w.Card(1);
  ASSERT_NE(card, nullptr);
  w.actions->Play(std::make_shared<TypedRecord>(BattleCardActionType::Remove));
  w.actions->Play(w.Move(kLinePath, card));
  // One frame is enough for both records: the failing one does not cost the next one a turn.
  Step(0.1);
  EXPECT_TRUE(w.host.log().Contains("未実装Remove"));
  ASSERT_EQ(w.actions->built.size(), 1u) << "the failed record is off the queue; the next one plays";
  EXPECT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 90));
  EXPECT_FLOAT_EQ(CardActionWorld::X(*card), 100.0f);
}

TEST_F(BattleCardActionManagerTest, GroupRecordsWithoutTheirDataEndAtOnceAndAPickupBuiltDirectlyIsNeverWaitedFor) {
  // These records carry a type but none of the cards or choices their actions work on, so they
  // must finish instead of waiting for an answer.
  for (auto type : {BattleCardActionType::Mulligan, BattleCardActionType::PickupFromHand, BattleCardActionType::Reversion})
    w.actions->Play(std::make_shared<TypedRecord>(type));
  EXPECT_TRUE(w.host.RunUntil([&] { return w.actions->IsDone(); }, 10));

  w.Resident(kLinePath, LineAsset(0, 100, 1));
  BattleCard* card = w.Card(1);
  ASSERT_NE(card, nullptr);
  // Because Build does not touch `playing`, the manager reports done although this action is still
  // moving its card.
  NodeRef<BattleCardActionBase> pickup = w.actions->Build(w.Move(kLinePath, card));
  Step(0.25);
  EXPECT_FALSE(pickup->IsKilled());
  EXPECT_TRUE(w.actions->IsDone());
  EXPECT_FALSE(w.actions->playing);
}

}  // namespace
}  // namespace Vantor::Tests
