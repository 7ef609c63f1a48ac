/*
 * Drives the battle's choice queue frame by frame and checks which screen, toast or pick-up action
 * each request leads to. Requests go in through Add, a host frame opens the front one, and the
 * next opens once that node is dead. A scripted subclass records what would be shown and hands the
 * tests the nodes to kill, while answers land in a message manager whose queue can be read. IsWait
 * serves throughout as the sign that no request is open or pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleControllerWorld.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/SelectCardData.h"
#include "battle/rules/SelectTarget.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

// A card request whose source and list are chosen by the test. The list is an optional:
// std::nullopt means no list came at all, while an empty vector is a list with nothing in it, and
// the manager treats the two differently.
class StubSelectCard : public SelectTargetValues<ISelectCard> {
 public:
  StubSelectCard(SelectType type, SelectCardFrom from, std::optional<std::vector<int32_t>> ids) : m_From(from), m_Ids(std::move(ids)) {
    m_SelectType = type;
    m_TriggerCardId = 4242;
  }
  SelectCardFrom from() const override { return m_From; }
  void setFrom(SelectCardFrom value) override { m_From = value; }
  bool isOpponent() const override { return false; }
  void setIsOpponent(bool) override {}
  const std::optional<std::vector<int32_t>>& cardIds() const override { return m_Ids; }
  void setCardIds(std::optional<std::vector<int32_t>> value) override { m_Ids = std::move(value); }
  // Gives the id list again, so ids and costs have the same length and are present or absent
  // together; a request for card 3 also reports a cost of 3.
  const std::optional<std::vector<int32_t>>& costs() const override { return m_Ids; }
  void setCosts(std::optional<std::vector<int32_t>>) override {}
  int32_t selectNum() const override { return 1; }
  void setSelectNum(int32_t) override {}
  int32_t sid() const override { return 0; }
  void setSid(int32_t) override {}
  std::string ToLog() const override { return "card request"; }

 private:
  SelectCardFrom m_From;
  std::optional<std::vector<int32_t>> m_Ids;
};

// A request that carries nothing but its type, enough for the kinds that are told apart by type
// alone.
std::shared_ptr<ISelectTarget> Plain(SelectType type) {
  auto target = std::make_shared<SelectTargetBase>();
  target->setSelectType(type);
  return target;
}

// The choice screens and toasts as plain nodes the test kills to close them.
class ScriptedSelectManager : public BattleSelectManager {
 public:
  using BattleSelectManager::BattleSelectManager;
  // One entry per screen or toast, in opening order, so an index here is also the argument for
  // Close.
  struct Opened {
    UIType type;
    TargetMode mode;
    NodeRef<IBehaviour> node;
  };
  std::vector<Opened> opened;
  std::vector<std::string> toasts;
  std::function<void()> toastClosed;
  BattleMessageManager* queue = nullptr;

 protected:
  NodeRef<IBehaviour> OpenScreen(UIType type, const std::shared_ptr<ISelectTarget>&, TargetMode mode) override {
    NodeRef<IBehaviour> node = MakeNode<NUIBehaviour>(*this, nullptr);
    opened.push_back({type, mode, node});
    return node;
  }
  NodeRef<IBehaviour> OpenToast(const std::string& title, const std::string& text, std::function<void()> onClose) override {
    toasts.push_back(title + "|" + text);
    toastClosed = std::move(onClose);
    NodeRef<IBehaviour> node = MakeNode<NUIBehaviour>(*this, nullptr);
    // Toasts share the list with screens, so they count in opened.size() and Close reaches them
    // too; the mode is only a filler.
    opened.push_back({UIType::Toast, TargetMode::Unit, node});
    return node;
  }
  // Redirects the manager's answers to the fixture's own queue, where a test can count them and
  // read their handler ids.
  BattleMessageManager* Connection() const override { return queue; }
};

class BattleSelectManagerTest : public ::testing::Test {
 protected:
  // The world must reach the battle first, since the controller is needed to build and set up the
  // manager. This manager is a second one beside the controller's own, so requests added here do
  // not pass through that one.
  void SetUp() override {
    w.Make();
    ASSERT_TRUE(w.RunToBattle());
    queue = MakeNode<BattleMessageManager>(*w.vm);
    manager = MakeNode<ScriptedSelectManager>(*w.controller, nullptr);
    manager->Setup(w.controller);
    manager->queue = queue.get();
  }
  // Plays the player closing a choice. An index that was never opened throws instead of reading
  // past the list.
  void Close(size_t index) { manager->opened.at(index).node->Kill(); }

  // Declared first so that it is destroyed last, after the references to the nodes built on it.
  BattleControllerWorld w;
  NodeRef<BattleMessageManager> queue;
  NodeRef<ScriptedSelectManager> manager;
};

TEST_F(BattleSelectManagerTest, TheControllerMakesItAndRequestsOpenInOrderOneAtATime) {
  EXPECT_NE(w.controller->battleSelectManager, nullptr);
  // Must exist before the first Add, which is what writes the line looked for below.
  eng::testing::LogCapture logs;
  manager->Add(Plain(SelectType::FieldObject));
  manager->Add(Plain(SelectType::Field));
  EXPECT_TRUE(logs.Contains("Add SelectCommand:"));
  // Already busy although no frame has run: a queued request counts as much as an open one.
  EXPECT_FALSE(manager->IsWait());
  w.host.Frame();
  ASSERT_EQ(manager->opened.size(), 1u);
  EXPECT_EQ(manager->opened[0].type, UIType::Battle_SelectTarget);
  EXPECT_EQ(manager->opened[0].mode, BattleSelectManager::TargetMode::Unit);
  w.host.Frame();
  EXPECT_EQ(manager->opened.size(), 1u);  // one open at a time
  EXPECT_FALSE(manager->IsWait());
  Close(0);
  w.host.Frame();
  ASSERT_EQ(manager->opened.size(), 2u);  // in the frame the first is gone
  EXPECT_EQ(manager->opened[1].mode, BattleSelectManager::TargetMode::Tile);
  Close(1);
  w.host.Frame();
  EXPECT_TRUE(manager->IsWait());
}

TEST_F(BattleSelectManagerTest, EachSelectTypeOpensItsChoice) {
  struct Row {
    std::shared_ptr<ISelectTarget> request;
    UIType type;
    BattleSelectManager::TargetMode mode;
  };
  using M = BattleSelectManager::TargetMode;
  // The two card rows name sources other than the deck and the hand, because those two run pick-up
  // actions instead of opening a screen.
  const std::vector<Row> rows{
      {Plain(SelectType::FieldObjectWithTile), UIType::Battle_SelectTarget, M::UnitAndTile},
      {Plain(SelectType::FieldObjectAndHand), UIType::Battle_SelectCounter, M::Unit},
      {std::make_shared<StubSelectCard>(SelectType::Card, SelectCardFrom::Cemetary, std::vector<int32_t>{1}),
       UIType::Battle_SelectCard, M::Unit},
      {std::make_shared<StubSelectCard>(SelectType::Hand, SelectCardFrom::Other, std::vector<int32_t>{}),
       UIType::Battle_SelectCard, M::Unit},
  };
  int counters = 0;
  auto sub = w.controller->subscription->OnActiveCounterAsObservable().Subscribe([&](rx::Unit) { ++counters; });
  // Each row is closed and given a frame before the next is added, so row i is always entry i of
  // opened.
  for (size_t i = 0; i < rows.size(); ++i) {
    manager->Add(rows[i].request);
    w.host.Frame();
    ASSERT_EQ(manager->opened.size(), i + 1);
    EXPECT_EQ(manager->opened[i].type, rows[i].type) << i;
    EXPECT_EQ(manager->opened[i].mode, rows[i].mode) << i;
    Close(i);
    w.host.Frame();
  }
  // Of the four rows only FieldObjectAndHand, the counter choice, raises the event.
  EXPECT_EQ(counters, 1);
  EXPECT_TRUE(manager->toasts.empty());  // an empty list is still a list
}

TEST_F(BattleSelectManagerTest, DeckAndHandRequestsRunThePickupActions) {
  // Pick-ups are built by the controller's action manager and not through OpenScreen, so they are
  // followed through lastBuilt, and opened stays empty to the end.
  BattleCardActionManager& actions = *w.controller->cardActionManager;
  manager->Add(std::make_shared<StubSelectCard>(SelectType::Card, SelectCardFrom::Deck, std::vector<int32_t>{3}));
  w.host.Frame();
  ASSERT_NE(actions.lastBuilt, nullptr);
  EXPECT_EQ(actions.lastBuilt->actionType(), BattleCardActionType::PickupFromDeck);
  // A pick-up lives until the player's choice has gone out; its death lets the next request in.
  auto endPickups = [&] {
    // The actions hang as children under their manager; the cast passes over children of other
    // kinds.
    for (IBehaviour* c = actions.child(); c; c = c->next())
      if (auto* pickup = dynamic_cast<BattleCardActionBase*>(c)) pickup->Kill();
  };
  manager->Add(std::make_shared<StubSelectCard>(SelectType::Hand, SelectCardFrom::Hand, std::vector<int32_t>{3}));
  w.host.Frames(3);
  EXPECT_EQ(actions.lastBuilt->actionType(), BattleCardActionType::PickupFromDeck) << "waits for the deck pick";
  endPickups();
  ASSERT_TRUE(w.host.RunUntil([&] { return actions.lastBuilt->actionType() == BattleCardActionType::PickupFromHand; }, 5));
  EXPECT_TRUE(manager->opened.empty());
  endPickups();
  EXPECT_TRUE(w.host.RunUntil([&] { return manager->IsWait(); }, 5));
}

TEST_F(BattleSelectManagerTest, AnAbsentCardListToastsThenAnswersWithAnEmptyTarget) {
  manager->Add(std::make_shared<StubSelectCard>(SelectType::Hand, SelectCardFrom::Hand, std::nullopt));
  w.host.Frame();
  ASSERT_EQ(manager->toasts.size(), 1u);
  // Nothing is sent while the toast is still up.
  EXPECT_TRUE(queue->requestMessageQueue.empty());
  ASSERT_TRUE(manager->toastClosed);
  // Callback first, then the node's death, as when a real toast is dismissed; exactly one answer
  // may result from the two together.
  manager->toastClosed();
  Close(0);
  ASSERT_EQ(queue->requestMessageQueue.size(), 1u);
  EXPECT_EQ(queue->requestMessageQueue.front().HandlerID, static_cast<int32_t>(MessageHandlerID::SkillTarget));
  w.host.Frame();
  EXPECT_TRUE(manager->IsWait());
}

TEST_F(BattleSelectManagerTest, UnsupportedTypesAreLoggedAndDropped) {
  eng::testing::LogCapture logs;
  manager->Add(Plain(SelectType::Summon));
  manager->Add(Plain(SelectType::YesNo));
  // A supported request behind two dropped ones shows that a drop does not hold up the queue.
  manager->Add(Plain(SelectType::FieldObject));
  w.host.Frame();
  EXPECT_TRUE(logs.Contains("未実装Summon"));
  EXPECT_TRUE(logs.Contains("未実装YesNo"));
  ASSERT_EQ(manager->opened.size(), 1u);  // the next request opens in the same frame
  Close(0);
  w.host.Frame();
  EXPECT_TRUE(manager->IsWait());
}

TEST_F(BattleSelectManagerTest, ATurnEndClosesTheCounterScreenAndTheNextOpens) {
  manager->Add(Plain(SelectType::FieldObjectAndHand));
  manager->Add(Plain(SelectType::FieldObject));
  w.host.Frame();
  ASSERT_EQ(manager->opened.size(), 1u);
  w.controller->subscription->Notify(BattleEventType::OnEndPhase);
  // Checked before any frame runs: the event itself kills the screen, and the following frame only
  // opens the next request.
  EXPECT_TRUE(manager->opened[0].node.killed());
  w.host.Frame();
  ASSERT_EQ(manager->opened.size(), 2u);
  // The second screen is not closed by the test, so the manager can become idle only because the
  // game's end closes it.
  w.controller->subscription->Notify(BattleEventType::OnGameEnd);
  w.host.Frame();
  EXPECT_TRUE(manager->IsWait());
  manager->ForceClose();  // nothing open
}

}  // namespace
}  // namespace Vantor::Tests
