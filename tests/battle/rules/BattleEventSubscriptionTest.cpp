/*
 * Checks the battle event hub, where a notifier writes a log line and then passes its event to the
 * subscribers of one stream. A table of HubCase entries describes how to subscribe to a stream,
 * how to raise its event, and which log line and payload to expect, so that one test can run over
 * the whole set. The other tests cover what the table cannot: notifications that reach nobody,
 * changes to the subscriber list during a delivery, and subscriptions that end by Dispose or with
 * their node.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleEventSubscription.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace Vantor::Tests {
namespace {

using Hub = BattleEventSubscription;
using Record = std::function<void(const std::string&)>;

// The entry holds functions instead of results because subscribing and raising happen at different
// times: all streams are subscribed before the first event is raised. The payload is kept as text
// so that units, cards and points can be compared in the same way.
struct HubCase {
  const char* name;
  std::function<rx::Disposable(Hub&, Record)> subscribe;
  std::function<void(Hub&)> raise;
  std::string logLine;
  std::string payload;  // as the handler saw it
};

class BattleEventSubscriptionTest : public ::testing::Test {
 protected:
  BattleEventSubscriptionTest() {
    root = &eng::CreateObject("Root").AddComponent<test_support::TestRoot>();
    // The card gets data with a master row and no skills, which is enough for the name that the
    // log lines and payloads use.
    card = MakeNode<BattleCard>(*root, &root->transform());
    card->param.card = std::make_shared<BattleCardData>(MasterCard(501, "Flame Golem"), std::vector<std::shared_ptr<MasterData::MCardSkill>>{});
  }

  // A numbered event: Notify(type), its stream emits a unit value.
  static HubCase Numbered(const char* name, BattleEventType type,
                          rx::Observable<rx::Unit> (Hub::*stream)() const) {
    // The stream is a pointer to a member function, bound to a hub when the case subscribes. The
    // value carries no information, so the payload is empty, and the log line is built from the
    // name, which must match the enumerator's spelling.
    return {name,
            [stream](Hub& h, Record rec) { return (h.*stream)().Subscribe([rec] { rec(""); }); },
            [type](Hub& h) { h.Notify(type); },
            std::string("EventNotify:") + name,
            ""};
  }
  static HubCase OfUnit(const char* name, rx::Observable<IFieldObject*> (Hub::*stream)() const,
                        std::function<void(Hub&)> raise, std::string logLine) {
    return {name,
            [stream](Hub& h, Record rec) {
              // The handler turns the unit it was given into its log name, so a wrong or null unit
              // would show as a different payload.
              return (h.*stream)().Subscribe([rec](IFieldObject* u) { rec(FieldObjectLogName(u)); });
            },
            std::move(raise), std::move(logLine), "Opponent's Goblin[x=1,y=4]"};
  }

  std::vector<HubCase> Cases() {
    // The closures keep a plain pointer to the fixture's unit, so the cases must not outlive the
    // fixture. Card data and node are captured as references of their own.
    IFieldObject* u = &unit;
    std::shared_ptr<BattleCardData> data = card->GetBattleCardData();
    NodeRef<BattleCard> dragged = card;
    return {
        Numbered("OnSetupReady", BattleEventType::OnSetupReady, &Hub::OnSetupReadyAsObservable),
        Numbered("OnBeginPhase", BattleEventType::OnBeginPhase, &Hub::OnBeginPhaseAsObservable),
        Numbered("OnEndPhase", BattleEventType::OnEndPhase, &Hub::OnEndPhaseAsObservable),
        Numbered("OnDecideMulligan", BattleEventType::OnDecideMulligan, &Hub::OnDecideMulliganAsObservable),
        Numbered("OnPressTurnEnd", BattleEventType::OnPressTurnEnd, &Hub::OnPressTurnEndAsObservable),
        Numbered("OnActiveCemeteryUI", BattleEventType::OnActiveCemeteryUI, &Hub::OnActiveCemeteryUIAsObservable),
        Numbered("OnActiveSpecialUI", BattleEventType::OnActiveSpecialUI, &Hub::OnActiveSpecialUIAsObservable),
        Numbered("OnActiveMenuUI", BattleEventType::OnActiveMenuUI, &Hub::OnActiveMenuUIAsObservable),
        Numbered("OnActiveLogUI", BattleEventType::OnActiveLogUI, &Hub::OnActiveLogUIAsObservable),
        Numbered("OnCompleteDirection", BattleEventType::OnCompleteDirection,
                 &Hub::OnCompleteDirectionAsObservable),
        Numbered("OnGameEnd", BattleEventType::OnGameEnd, &Hub::OnGameEndAsObservable),
        Numbered("OnMulliganSetupReady", BattleEventType::OnMulliganSetupReady,
                 &Hub::OnMulliganSetupReadyAsObservable),
        Numbered("OnActiveCounter", BattleEventType::OnActiveCounter, &Hub::OnActiveCounterAsObservable),
        OfUnit("OnSelectPermanent", &Hub::OnSelectPermanentAsObservable, [u](Hub& h) { h.Notify(u); },
               "OnTap:Opponent's Goblin[x=1,y=4]"),
        OfUnit("OnSelectSkillTarget", &Hub::OnSelectSkillTargetAsObservable,
               [u](Hub& h) { h.NotifySkillTarget(u); }, "OnSelectSkillTarget:Opponent's Goblin[x=1,y=4]"),
        OfUnit("OnDeletePermanent", &Hub::OnDeletePermanentAsObservable,
               [u](Hub& h) { h.NotifyOnDeletePermanent(u); }, "OnDeletePermanent:Opponent's Goblin[x=1,y=4]"),
        {"OnTapField",
         [](Hub& h, Record rec) {
           // The payload is formatted apart from the log line, which prints the point with two
           // decimals: 1.5 appears as 1.50 there.
           return h.OnTapFieldAsObservable().Subscribe(
               [rec](const eng::Vector3& p) { rec(Korvet::Format("{0},{1},{2}", p.x, p.y, p.z)); });
         },
         [](Hub& h) { h.NotifyOnTapField({1.5f, 0, -2.25f}); }, "OnTap:(1.50, 0.00, -2.25)", "1.5,0,-2.25"},
        {"OnSelectCard",
         [](Hub& h, Record rec) {
           return h.OnSelectCardAsObservable().Subscribe(
               [rec](const std::shared_ptr<BattleCardData>& c) { rec(*c->GetName()); });
         },
         [data](Hub& h) { h.NotifyOnTapCard(data); }, "OnPress:Flame Golem", "Flame Golem"},
        {"OnStartCardDrag",
         [](Hub& h, Record rec) {
           return h.OnStartCardDragAsObservable().Subscribe(
               [rec](const NodeRef<BattleCard>& c) { rec(c->GetName()); });
         },
         [dragged](Hub& h) { h.NotifyOnStartCardDrag(dragged); }, "OnStartCardDrag Flame Golem", "Flame Golem"},
        {"OnCompleteCardDrag",
         [](Hub& h, Record rec) {
           return h.OnCompleteCardDragAsObservable().Subscribe(
               [rec](const NodeRef<BattleCard>& c) { rec(c->GetName()); });
         },
         [dragged](Hub& h) { h.NotifyOnCompleteCardDrag(dragged); }, "OnCompleteCardDrag Flame Golem",
         "Flame Golem"},
    };
  }

  // Declared first, so it is constructed before the other members and destroyed after them; the
  // nodes and the hub live inside its lifetime.
  eng::testing::Host host;
  test_support::TestRoot* root = nullptr;
  NodeRef<BattleCard> card;
  // Its log name is "Opponent's Goblin[x=1,y=4]", the text that the three unit cases expect.
  FakeFieldObject unit{FieldType::Minion, true, 20, MasterCard(300, "Goblin"), 1, 4};
  Hub hub;
};

TEST_F(BattleEventSubscriptionTest, EachNotifierLogsThenRaisesOnlyItsEventToItsHandlersInSubscriptionOrder) {
  const std::vector<HubCase> cases = Cases();
  std::vector<std::string> calls;
  std::vector<rx::Disposable> subs;
  // Two handlers go on every stream before anything is raised. A stray delivery to another stream
  // would then add an entry to calls, and the tags A and B reveal the order.
  for (const HubCase& c : cases) {
    for (const char* tag : {"A", "B"}) {
      // Copied into the handler, because the handler runs long after this loop iteration has
      // ended.
      const std::string name = c.name, line = c.logLine;
      subs.push_back(c.subscribe(hub, [&, name, line, tag](const std::string& payload) {
        // Evaluated during the delivery: the line must already be in the log at this moment. If it
        // is not, the suffix makes the comparison below fail with a readable reason.
        const bool logged = host.log().Count(line) == 1;
        calls.push_back(name + tag + ":" + payload + (logged ? "" : " (before its log line)"));
      }));
    }
  }
  for (const HubCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Both records are emptied before each event, so the count of one belongs to this
    // notification.
    host.log().Clear();
    c.raise(hub);
    const std::string name = c.name;
    EXPECT_EQ(calls, (std::vector<std::string>{name + "A:" + c.payload, name + "B:" + c.payload}));
    EXPECT_EQ(host.log().Count(c.logLine), 1u);
  }
  // The handlers refer to local variables, so they are disposed of before those go out of scope.
  for (auto& s : subs) s.Dispose();
}

TEST_F(BattleEventSubscriptionTest, NoPlayersNameReachesTheLogForAnAvatar) {
  FakeFieldObject avatar{FieldType::Player, false, 10};
  std::vector<IFieldObject*> seen;
  auto sub = hub.OnSelectPermanentAsObservable().Subscribe([&](IFieldObject* u) { seen.push_back(u); });
  hub.Notify(&avatar);
  hub.NotifyOnDeletePermanent(&avatar);
  // One entry for two notifications: the deletion goes to its own stream and does not reach a
  // subscriber of the selection.
  EXPECT_EQ(seen, (std::vector<IFieldObject*>{&avatar}));
  EXPECT_EQ(host.log().Count("OnTap:Player[id=10]"), 1u);
  EXPECT_EQ(host.log().Count("OnDeletePermanent:Player[id=10]"), 1u);
  EXPECT_FALSE(host.log().Contains("Taro"));
  sub.Dispose();
}

TEST_F(BattleEventSubscriptionTest, TheUnitEventAndNumbersOutsideTheTableOnlyLog) {
  int units = 0, numbered = 0;
  auto a = hub.OnSelectPermanentAsObservable().Subscribe([&](IFieldObject*) { ++units; });
  std::vector<rx::Disposable> subs;
  // The filter by log prefix keeps the numbered streams, the ones that Notify with a type could
  // raise.
  for (const HubCase& c : Cases())
    if (std::string(c.logLine).starts_with("EventNotify:")) subs.push_back(c.subscribe(hub, [&](const std::string&) { ++numbered; }));
  // This event needs a unit, which a bare number cannot supply, so the call writes its line and
  // raises nothing. The values 14 and -1 lie outside the table and must do the same without an
  // exception.
  hub.Notify(BattleEventType::OnSelectPermanent);
  hub.Notify(static_cast<BattleEventType>(14));
  hub.Notify(static_cast<BattleEventType>(-1));
  EXPECT_EQ(units, 0);
  EXPECT_EQ(numbered, 0);
  EXPECT_EQ(host.log().Count("EventNotify:OnSelectPermanent"), 1u);
  // One line for the named event and one for each of the two numbers outside the table.
  EXPECT_EQ(host.log().Count("EventNotify:"), 3u);
  EXPECT_EQ(host.log().Count("", eng::LogType::Exception), 0u);
  a.Dispose();
  for (auto& s : subs) s.Dispose();
}

TEST_F(BattleEventSubscriptionTest, WithoutListenersANotificationOnlyLogs) {
  hub.Notify(BattleEventType::OnPressTurnEnd);
  hub.Notify(&unit);
  // An empty reference is accepted too; its line ends after the space because there is no card
  // name to print.
  hub.NotifyOnStartCardDrag(NodeRef<BattleCard>());
  EXPECT_EQ(host.log().Count("EventNotify:OnPressTurnEnd"), 1u);
  EXPECT_EQ(host.log().Count("OnStartCardDrag "), 1u);
  EXPECT_EQ(host.log().lines().size(), 3u);
}

TEST_F(BattleEventSubscriptionTest, AChangeOfTheListDuringADeliveryCountsFromTheNextNotification) {
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures both by reference and changes them while
  // it runs.
  rx::Disposable late, b;
  rx::Disposable a = hub.OnEndPhaseAsObservable().Subscribe([&] {
    calls.push_back("A");
    // A default Disposable counts as disposed, so the first delivery subscribes. On the second one
    // the subscription is alive and no further handler is added.
    if (late.IsDisposed()) late = hub.OnEndPhaseAsObservable().Subscribe([&] { calls.push_back("late"); });
    b.Dispose();  // B was in the list this notification read: it still runs now, and never again
  });
  b = hub.OnEndPhaseAsObservable().Subscribe([&] { calls.push_back("B"); });
  hub.Notify(BattleEventType::OnEndPhase);
  // The first notification works on the list as it stood at its start: B still runs and the
  // newcomer waits. The second one sees the changed list and calls A and the newcomer.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  calls.clear();
  hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "late"}));
  a.Dispose();
  late.Dispose();
}

TEST_F(BattleEventSubscriptionTest, ADisposedSubscriptionGetsNothingAndTheOthersStay) {
  std::vector<std::string> calls;
  rx::Disposable a = hub.OnBeginPhaseAsObservable().Subscribe([&] { calls.push_back("A"); });
  rx::Disposable b = hub.OnBeginPhaseAsObservable().Subscribe([&] { calls.push_back("B"); });
  rx::Disposable c = hub.OnSelectSkillTargetAsObservable().Subscribe([&](IFieldObject*) { calls.push_back("C"); });
  a.Dispose();
  // This one sits on a different stream, so the test also shows that the unit notification below
  // finds nobody.
  c.Dispose();
  hub.Notify(BattleEventType::OnBeginPhase);
  hub.NotifySkillTarget(&unit);
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
  b.Dispose();
}

TEST_F(BattleEventSubscriptionTest, AKilledSubscriberNodeGetsNothing) {
  int dialog = 0, manager = 0;
  NodeRef<NUIBehaviour> dialogNode = MakeNode<NUIBehaviour>(*root, &root->transform());
  NodeRef<NUIBehaviour> managerNode = MakeNode<NUIBehaviour>(*root, &root->transform());
  // Using hands the subscription to the node under a key, so it ends with the node and needs no
  // Dispose here.
  managerNode->Using("EndTurn", hub.OnEndPhaseAsObservable().Subscribe([&] { ++manager; }));
  // A different event: it must not add to the manager's count, which is 2 at the end for the two
  // ends of phase.
  hub.Notify(BattleEventType::OnBeginPhase);
  // A dialog subscribing in the middle of a turn gets the next end of phase.
  dialogNode->Using("EndTurn", hub.OnEndPhaseAsObservable().Subscribe([&] { ++dialog; }));
  hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(dialog, 1);
  dialogNode->Kill();
  // The reference turns empty after this frame, which the assertion makes sure of before the next
  // event is raised.
  host.Frame();
  ASSERT_FALSE(dialogNode);
  hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(manager, 2);
  // The handler writes to a local counter, so the node is killed while that counter still exists.
  managerNode->Kill();
}

}  // namespace
}  // namespace Vantor::Tests
