/*
 * Puts a hand card into target choice and checks how that choice ends: an interruption, a picked
 * target or the death of the card. Events go in through the hub, and the results are read from the
 * card's state, the messages sent, and a counter listening to the field event system. A cancelled
 * choice returns the card to the hand and sends nothing, while a picked target sends one play
 * request and leaves the card waiting. Every test builds its own world, so counts start at zero
 * and uid 41 is always the card in play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/screen/BattleCardSelectTarget.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/CardWorld.h"
#include "platform/engine/core/Transform.h"

namespace cardtarget_test {
namespace {

using namespace Vantor;
using Tests::CardWorld;
using Tests::FakeFieldObject;

// Counts the field event system's target-choice notices.
class ChoiceCounter : public IFieldObjectEventHandler {
 public:
  void OnBeginSkillTarget(const SkillTarget&) override { ++begun; }
  void OnSkillTarget(const SkillTarget&) override { ++current; }
  void OnEndSkillTarget(const SkillTarget&) override { ++ended; }
  void OnBeginAttackTarget(const AttackTarget&) override {}
  void OnAttackTarget(const AttackTarget&) override {}
  void OnEndAttackTarget(const AttackTarget&) override {}
  int begun = 0, current = 0, ended = 0;
};

// A hand card of the own side in the middle of its target choice, with the field event system listening.
struct ChoiceWorld : CardWorld {
  // The listener is added before Open(), so the begin notice of the choice is counted. If the card
  // can't be made, the constructor returns early with card null and choice empty, which is why
  // each test asserts card first.
  ChoiceWorld() {
    system = &eng::CreateObject("FieldEventSystem").AddComponent<FieldEventSystem>();
    system->Add(&counter);
    invoker.uid = 10;
    card = Made(Request(41, true));
    if (!card) return;
    Hand().Add(*card);
    host.Seconds(0.3);
    Open();
  }
  ~ChoiceWorld() {
    // The counter is a member and is destroyed before the CardWorld base, so it has to be taken
    // off the system here. The system is looked up again because the raw pointer can't tell
    // whether the component still exists.
    if (FieldEventSystem* live = FieldEventSystem::instance()) live->Remove(&counter);
  }
  // The card's release: the choice node under the card, set up, the card moved by the game.
  void Open() {
    auto target = std::make_shared<SkillTarget>();
    target->invoker = &invoker;
    choice = MakeNode<BattleCardSelectTarget>(*card, card->refTransform());
    choice->Setup(&hub, target);
    card->ChangeState(BattleCard::State::RemoteByGame);
  }
  // Covers both stages of closing: the node is flagged as killed at once, and the reference turns
  // empty after a later frame. Tests can therefore ask right after the event, without running a
  // frame.
  bool Closed() const { return !choice || choice.killed(); }

  FieldEventSystem* system = nullptr;
  ChoiceCounter counter;
  // SkillTarget gets a raw pointer to this object, so it lives in the world next to the choice and
  // not in a local variable.
  FakeFieldObject invoker{FieldType::Player, false, kOwnId};
  BattleCard* card = nullptr;
  NodeRef<BattleCardSelectTarget> choice;
};

TEST(BattleCardSelectTargetTest, EveryInterruptingSelectionOrScreenSendsTheCardBack) {
  struct Case {
    const char* name;
    std::function<void(ChoiceWorld&)> raise;
  };
  const std::vector<Case> cases = {
      {"another hand card", [](ChoiceWorld& w) { w.hub.NotifyOnTapCard(w.Data(42)); }},
      {"a hex tile", [](ChoiceWorld& w) { w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>()); }},
      {"a relic tile", [](ChoiceWorld& w) { w.hub.NotifyOnSelectRericTile(eng::Ref<RericTile>()); }},
      {"the field", [](ChoiceWorld& w) { w.hub.NotifyOnTapField({1, 2, 3}); }},
      {"the turn end", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnEndPhase); }},
      {"the game end", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnGameEnd); }},
      {"the special window", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnActiveSpecialUI); }},
      {"the menu", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnActiveMenuUI); }},
      {"the log", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnActiveLogUI); }},
      {"the cemetery", [](ChoiceWorld& w) { w.hub.Notify(BattleEventType::OnActiveCemeteryUI); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceWorld w;
    ASSERT_NE(w.card, nullptr);
    // By 0.4 seconds the card's flight is over and the choice has reached Wait, so the
    // interruptions here hit a resting card. The flight itself is covered by a later test.
    w.host.Seconds(0.4);
    ASSERT_EQ(w.choice->state().GetState(), static_cast<int>(BattleCardSelectTarget::State::Wait));
    // Tapping the card being played keeps the choice.
    w.hub.NotifyOnTapCard(w.card->GetBattleCardData());
    EXPECT_FALSE(w.Closed());
    c.raise(w);
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(w.card->cardState(), BattleCard::State::InHand);
    EXPECT_EQ(w.counter.begun, 1);
    EXPECT_EQ(w.counter.ended, 1);
    // A second interruption in the same frame finds the choice over.
    w.hub.Notify(BattleEventType::OnGameEnd);
    // Still one: the close has already reported its end, so a further event must not report it
    // again.
    EXPECT_EQ(w.counter.ended, 1);
    w.host.Seconds(0.3);
    EXPECT_TRUE(w.SentIds().empty());
    // After 0.3 seconds the card is back at slot 0 of a hand of one, the only card this world
    // holds.
    EXPECT_EQ(w.card->view()->transform().localPosition(), w.Hand().view()->GetSlot(0, 1, false).position);
  }
}

TEST(BattleCardSelectTargetTest, AChosenTargetSendsThePlayWithThePlayerOrUnitField) {
  struct Case {
    const char* name;
    FieldType type;
    int32_t player, unit;
  };
  // An avatar is named by TargetPlayerID and every other kind here by TargetObjUID, and the unused
  // field stays 0. For the unit with uid 20 the request carries player 0 and object 20.
  for (const Case& c : std::vector<Case>{{"an avatar", FieldType::Player, 20, 0}, {"a unit", FieldType::Minion, 0, 20},
                                         {"a relic", FieldType::Relic, 0, 20}}) {
    SCOPED_TRACE(c.name);
    ChoiceWorld w;
    ASSERT_NE(w.card, nullptr);
    w.host.Seconds(0.4);
    // The last two arguments are the target's place, and they come back as XPos 3 and YPos 5 in
    // the request.
    FakeFieldObject target(c.type, true, 20, nullptr, 3, 5);
    target.uid = 20;
    w.hub.NotifySkillTarget(&target);
    // Read with no frame in between, so the request has to go out within the notification itself,
    // and exactly once.
    ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::ActiveTurn});
    const auto play = w.SentBody<RequesetCardPlay>(0);
    EXPECT_EQ(play.UID, 41);
    EXPECT_EQ(play.XPos, 3);
    EXPECT_EQ(play.YPos, 5);
    EXPECT_EQ(play.TargetPlayerID, c.player);
    EXPECT_EQ(play.TargetObjUID, c.unit);
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(w.card->cardState(), BattleCard::State::WaitConnection);
    EXPECT_TRUE(w.host.log().Contains(" SelectTarget card uid=41"));
    EXPECT_FALSE(w.host.log().Contains("Taro Yamada")) << "a player's name in a log line";
  }
}

TEST(BattleCardSelectTargetTest, TheCardFliesToThePreviewPlaceWhileTheMarksAreSentEveryFrame) {
  ChoiceWorld w;
  ASSERT_NE(w.card, nullptr);
  eng::Transform& face = w.card->view()->transform();
  w.host.Frame();
  EXPECT_EQ(w.choice->state().GetState(), static_cast<int>(BattleCardSelectTarget::State::Move));
  w.host.Frames(9);
  // One frame plus nine gives ten notices: the marks are sent from the first frame on, during the
  // flight too.
  EXPECT_EQ(w.counter.current, 10);
  w.host.Seconds(0.3);
  EXPECT_EQ(w.choice->state().GetState(), static_cast<int>(BattleCardSelectTarget::State::Wait));
  // The place is compared through position() because card and anchor need not share a parent,
  // while scale and rotation are checked as local values.
  const eng::Vector3 preview = w.hud().view()->m_CardPreviewAnchor->position();
  EXPECT_NEAR((face.position() - preview).magnitude(), 0, 0.01f);
  EXPECT_EQ(face.localScale(), eng::Vector3(1.2f, 1.2f, 1));
  EXPECT_NEAR(eng::Quaternion::Angle(face.localRotation(), eng::Quaternion::identity), 0, 0.1f);
  // Counted again from the Wait state, to show that the notices go on after the flight has landed.
  const int frames = w.counter.current;
  w.host.Frames(3);
  EXPECT_EQ(w.counter.current, frames + 3);
}

TEST(BattleCardSelectTargetTest, AChoiceDuringTheFlightSendsOnceAndStopsTheFlight) {
  ChoiceWorld w;
  ASSERT_NE(w.card, nullptr);
  eng::Transform& face = w.card->view()->transform();
  w.host.Frames(3);
  ASSERT_TRUE(w.choice->sequence().IsPlaying());
  // A handle kept apart from the node, so the sequence can still be asked about once the choice
  // has closed.
  tw::Sequence flight = w.choice->sequence();
  FakeFieldObject target(FieldType::Minion, true, 20, nullptr, 1, 1);
  target.uid = 77;
  w.hub.NotifySkillTarget(&target);
  // The second pick comes in the same frame, before the node is gone. It must find the choice
  // over, or the card would be played twice.
  w.hub.NotifySkillTarget(&target);
  EXPECT_EQ(w.SentIds().size(), 1u);
  EXPECT_FALSE(flight.IsActive());
  const eng::Vector3 stopped = face.position();
  // Longer than the whole flight takes, so a sequence left running would have moved the card by
  // now.
  w.host.Seconds(0.5);
  EXPECT_EQ(face.position(), stopped) << "the flight ended where it was stopped";
  EXPECT_EQ(w.card->cardState(), BattleCard::State::WaitConnection);
}

TEST(BattleCardSelectTargetTest, KillingTheCardMidChoiceClosesTheChoiceOnTheField) {
  ChoiceWorld w;
  ASSERT_NE(w.card, nullptr);
  w.host.Frames(2);
  w.card->Kill();
  // The end notice comes inside Kill(), before any frame, so the field doesn't keep marks for a
  // dead card. The node reference empties only after the next frame.
  EXPECT_EQ(w.counter.ended, 1);
  w.host.Frame();
  EXPECT_FALSE(w.choice);
  EXPECT_TRUE(w.SentIds().empty());
}

}  // namespace
}  // namespace cardtarget_test
