/*
 * Builds a complete small battle around one field manager. SetUp loads the master data, fills both
 * players' records, hands the controller pointers to the fixture's recording screen and panels,
 * then sets up the manager and runs the host until it is ready. Tests place units with Unit, grant
 * attacks with Allow, and read the outcome from the recorders' lists. The recorders replace the
 * screen side, so no view is needed.
 */
#pragma once
// The field manager's tests: the mini master with a relic and a spell, the own player 10 and the opponent
// 20 with their avatars, recording screen, hand and panels, and a manager that becomes ready on the
// stand-in field.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/FieldWorld.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "net/Serializer.h"

namespace Vantor::Tests {

constexpr int32_t kRulesOwn = 10;
constexpr int32_t kRulesOpp = 20;

// A battle screen without a view that writes down the calls the battle flow and the field make on it.
class RecordingUI : public BattleUIPresenter {
 public:
  explicit RecordingUI(IBehaviour* parent) : BattleUIPresenter(parent, nullptr, UISetting{}) {}
  void RequestToast(const std::string& title, const std::string& message) override {
    toasts.push_back(title + "|" + message);
  }
  // Counted apart from `calls`, so closing details does not disturb an expected call list.
  void CloseDetails() override { ++closed; }
  void OnOpenCemetery(const BattleData&) override { calls.emplace_back("OnOpenCemetery"); }
  void OnSpecialActive(bool isOpponent) override {
    calls.emplace_back(isOpponent ? "OnSpecialActive:opponent" : "OnSpecialActive:own");
  }
  void CloseActiveSkill() override { calls.emplace_back("CloseActiveSkill"); }
  void CloseSpecialActiveConfirm() override { calls.emplace_back("CloseSpecialActiveConfirm"); }
  void OnSpecialUse(bool isOpponent) override {
    calls.emplace_back(isOpponent ? "OnSpecialUse:opponent" : "OnSpecialUse:own");
  }
  void SetTurnChange(int64_t timestamp) override { calls.push_back("SetTurnChange:" + std::to_string(timestamp)); }
  void OpenTurnChange(bool isOpponent, int32_t turn) override {
    calls.push_back(std::string("OpenTurnChange:") + (isOpponent ? "opponent:" : "own:") + std::to_string(turn));
  }
  // Reports the turn change as already over, so code that polls this does not wait on a screen
  // that is not there. IsWinLoseEnd does the same for the result.
  bool IsTurnChangeEnd() const override { return true; }
  void SetTurnStart(bool isActive, int32_t turnCount) override {
    calls.push_back(std::string("SetTurnStart:") + (isActive ? "active:" : "waiting:") + std::to_string(turnCount));
  }
  void SetTurnEnd() override { calls.emplace_back("SetTurnEnd"); }
  void OpenReplayControll() override { calls.emplace_back("OpenReplayControll"); }
  void CloseCardDetail() override { calls.emplace_back("CloseCardDetail"); }
  void WaitOpponent() override { calls.emplace_back("WaitOpponent"); }
  // Ends at once: the action runs now.
  void OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose) override {
    // The line is written before the action runs, so calls the action causes come after it in the
    // list. An empty action is skipped.
    calls.push_back(std::string("OpenWinLose:") + (isWin ? "win" : "lose") + (isPuzzleStage ? ":puzzle" : ""));
    if (onClose) onClose();
  }
  bool IsWinLoseEnd() const override { return true; }
  // Ids are joined with commas: {3, 7} gives "CreateSpecialSelectPresenter:3,7". The caller gets
  // null instead of a presenter.
  IUIPresenter* CreateSpecialSelectPresenter(const std::vector<int32_t>& specialIds) override {
    std::string line = "CreateSpecialSelectPresenter:";
    for (size_t i = 0; i < specialIds.size(); ++i) line += (i ? "," : "") + std::to_string(specialIds[i]);
    calls.push_back(std::move(line));
    return nullptr;
  }
  void CloseSpecialSelectPresenter(bool force) override {
    calls.push_back(force ? "CloseSpecialSelectPresenter:force" : "CloseSpecialSelectPresenter");
  }
  // Reduces the alpha to shown or hidden: 0.6 is written as 1, while exactly 0.5 is written as 0.
  void SetViewAlpha(float alpha) override { calls.push_back(alpha > 0.5f ? "SetViewAlpha:1" : "SetViewAlpha:0"); }

  std::vector<std::string> toasts;
  std::vector<std::string> calls;
  int closed = 0;
};

// A player panel without a view that writes down the calls the battle takes to it; `withGauge` gives it the
// opponent's remaining-time gauge (as a view with the opponent slider would).
class RecordingPanel : public BattlePlayerPresenter {
 public:
  explicit RecordingPanel(IBehaviour* parent, bool withGauge = false) : BattlePlayerPresenter(parent, nullptr, UISetting{}) {
    if (withGauge) opponentTimerGuage = MakeNode<BattlePlayerOpponentTimer>(*this, nullptr, nullptr);
  }
  // Writes the call down and then passes it on, so the presenter's own state still follows.
  // SetOpponentTimer does likewise, while UpdateSpecialGauge and SetSpecialUsed stop at the note.
  void SetTurnEndButton(bool on) override {
    calls.push_back(on ? "SetTurnEndButton:on" : "SetTurnEndButton:off");
    BattlePlayerPresenter::SetTurnEndButton(on);
  }
  void UpdateSpecialGauge() override { calls.emplace_back("UpdateSpecialGauge"); }
  void SetSpecialUsed(bool used) override { calls.push_back(used ? "SetSpecialUsed:on" : "SetSpecialUsed:off"); }
  void SetOpponentTimer(bool show, int64_t timestamp) override {
    calls.push_back(std::string("SetOpponentTimer:") + (show ? "show:" : "hide:") + std::to_string(timestamp));
    BattlePlayerPresenter::SetOpponentTimer(show, timestamp);
  }
  std::vector<std::string> calls;
};

// A turn timer without a view that keeps the last requests it was given.
class RecordingTimer : public BattleTimerPresenter {
 public:
  explicit RecordingTimer(IBehaviour* parent) : BattleTimerPresenter(parent, nullptr, UISetting{}) {}
  // The three overrides keep their arguments and then call the base class, so the real timer logic
  // still runs. Later calls overwrite earlier ones.
  void SetTimer(int64_t timestamp, bool force) override {
    forced = force;
    BattleTimerPresenter::SetTimer(timestamp, force);
  }
  void ShowTimer(bool isShow, bool fast) override {
    shown = isShow;
    shownFast = fast;
    BattleTimerPresenter::ShowTimer(isShow, fast);
  }
  void SetPosType(PosType type) override {
    posType = type;
    BattleTimerPresenter::SetPosType(type);
  }
  bool forced = false;
  bool shown = false;
  bool shownFast = false;
  PosType posType = PosType::None;
};

// Takes the place of the real hand: nothing is passed on to the base class. The last card list is
// copied and the other two calls are counted.
class RecordingHand : public BattleHandPresenter {
 public:
  RecordingHand(IBehaviour* parent) : BattleHandPresenter(parent, nullptr, UISetting{}) {}
  void UpdateHandCard(const std::vector<HandCardData>& cards) override { lastHandCards = cards; }
  void Refresh() override { ++refreshed; }
  void CardPlayCancel() override { ++cancelled; }
  std::vector<HandCardData> lastHandCards;
  int refreshed = 0;
  int cancelled = 0;
};

// The manager over a queue it owns in place of the battle connection; it notes the text key of every
// notification (the tests load no texts).
class QueueingFieldManager : public BattleFieldManager {
 public:
  using BattleFieldManager::BattleFieldManager;
  // A type without a key leaves no note, but the base class is still called for it.
  void ShowNotification(NotificationType type) override {
    if (auto key = NotificationKey(type)) notified.push_back(*key);
    BattleFieldManager::ShowNotification(type);
  }
  // Set by the fixture from its own node when it runs with a queue; null sends Connection() to the
  // base class.
  BattleMessageManager* queue = nullptr;
  std::vector<std::string> notified;

 protected:
  BattleMessageManager* Connection() const override { return queue ? queue : BattleFieldManager::Connection(); }
};

// The fixture that the manager tests derive from. Its members wire up in declaration order before
// SetUp runs, and a derived fixture can pass false to leave the queue out and supply a connection
// itself.
class FieldManagerWorld : public ::testing::Test {
 protected:
  explicit FieldManagerWorld(bool withQueue = true) : useQueue(withQueue) {}

  void SetUp() override {
    Serializer::RegistResolver();
    auto doc = LoadMiniMaster();
    // Adds cards 50 and 60 to the mini master; pass one of these ids to Record for something other
    // than its default card 1.
    doc["m_card_list"].push_back({{"i", 50}, {"n", "Totem"}, {"c", 3}, {"co", 2}});
    doc["m_card_list"].push_back({{"i", 60}, {"n", "Bolt"}, {"c", 2}, {"co", 1}});
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));

    data.SetTPlayerId(kRulesOwn);
    auto avatar = std::make_shared<MasterData::MAvatar>();
    avatar->asset_id = 3;
    // Both sides get the same avatar and 20 Hp and differ in their id and in Active, which is true
    // for the own player alone.
    for (auto [side, id] : {std::pair{&data.playerBattleData, kRulesOwn}, std::pair{&data.opponentBattleData, kRulesOpp}}) {
      side->Initialize(avatar);
      PlayerBase base;
      base.Id = id;
      base.Active = id == kRulesOwn;
      side->UpdatePlayerBase(base);
      PlayerStatus status;
      status.PlayerId = id;
      status.Hp = 20;
      side->UpdatePlayerStatus(status);
    }
    MapData map;
    map.PlayerPositions = std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{2, 0},
                                                                          std::vector<int32_t>{2, 6}};
    data.SetupMapData(map);
    ownPanel.handPresenter = handNode;
    // The controller receives plain addresses of fixture members, and the manager gets the
    // controller in Setup, so this wiring comes first.
    controller.battleDataManager = &data;
    controller.subscription = &world.hub;
    controller.uiPresenter = &ui;
    controller.playerPresenter = &ownPanel;
    controller.opponentPresenter = &opponentPanel;
    manager = MakeNode<QueueingFieldManager>(*world.root, &world.anchor->transform());
    if (useQueue) {
      queue = MakeNode<BattleMessageManager>(*world.root);
      manager->queue = queue.get();
    }
    controller.battleFieldManager = manager.get();
    manager->Setup(&controller, 5);
    // If the manager is not ready within the limit, SetUp ends here and OnCanCardDrag is not
    // reached.
    ASSERT_TRUE(world.w.host.RunUntil([&] { return manager->IsReady(); }, 200));
    manager->OnCanCardDrag();
  }
  // The master data set is shared by the whole process; clearing it keeps these cards out of the
  // next test.
  void TearDown() override { MasterDataManager::SetMasterDataSet(nullptr); }

  // A unit record with 3 of 3 life and power 1. The card uid is derived from the unit uid: unit 7
  // gets 507, so for small uids the two numbers cannot be mistaken for each other.
  FieldObject Record(int32_t uid, int32_t x, int32_t y, bool opponent, int32_t cardId = 1, int32_t range = 1,
                     FieldObjAction action = FieldObjAction::CanAttack) {
    FieldObject r;
    r.UID = uid;
    r.CardUid = 500 + uid;
    r.CardId = cardId;
    r.XPos = x;
    r.YPos = y;
    r.PlayerID = opponent ? kRulesOpp : kRulesOwn;
    r.Life = 3;
    r.MaxLife = 3;
    r.Power = 1;
    r.NormalAttackRange = range;
    r.CanAttack = static_cast<int32_t>(action);
    return r;
  }
  // Places a unit of card 1 straight into its idle state, as if summoned from the hand, and
  // returns what the manager made.
  FieldPermanent* Unit(int32_t uid, int32_t x, int32_t y, bool opponent, int32_t range = 1,
                       FieldObjAction action = FieldObjAction::CanAttack) {
    return manager->SummonFieldObject(Record(uid, x, y, opponent, 1, range, action), SummonFrom::Hand,
                                      ActorAnimeType::Idling);
  }
  // The server's list of what `uid` may attack (replacing an earlier one).
  void Allow(int32_t uid, std::vector<std::vector<int32_t>> positions) {
    MinionAttackTarget t;
    t.Uid = uid;
    // The record allows absent entries, so the plain positions are wrapped first.
    std::vector<std::optional<std::vector<int32_t>>> list(positions.begin(), positions.end());
    t.Positions = list;
    // Dropping the earlier entry keeps one per uid: a second Allow for unit 7 replaces its
    // positions and leaves those of other units alone.
    std::erase_if(targets, [uid](const MinionAttackTarget& e) { return e.Uid == uid; });
    targets.push_back(t);
    // The whole collected list is handed over each time, not just the new entry, so grants made
    // earlier for other units are included.
    BattleRecordArray<MinionAttackTarget> all = std::vector<std::optional<MinionAttackTarget>>(targets.begin(), targets.end());
    data.UpdateMinionAttackTarget(all);
  }
  // Gives the last key behind a bar, in the "title|message" form of the recorded toasts with an
  // empty title; an empty string means nothing was notified.
  std::string LastToast() const { return manager->notified.empty() ? "" : "|" + manager->notified.back(); }
  void ClearToasts() {
    ui.toasts.clear();
    manager->notified.clear();
  }
  // The cast is unchecked and relies on the manager's avatars being FieldAvatar objects.
  FieldAvatar* Avatar(bool opponent) { return static_cast<FieldAvatar*>(manager->GetFieldAvatar(opponent)); }

  // Has to stay ahead of the nodes below, whose initialisers use world.root.
  FieldWorld world;
  BattleDataManager data;
  BattleController controller;
  NodeRef<RecordingUI> uiNode = MakeNode<RecordingUI>(*world.root);
  // A shorthand bound to the node on the line before; the pairs below follow the same order, node
  // first and reference second.
  RecordingUI& ui = *uiNode;
  NodeRef<RecordingHand> handNode = MakeNode<RecordingHand>(*world.root);
  RecordingHand& hand = *handNode;
  NodeRef<RecordingPanel> ownPanelNode = MakeNode<RecordingPanel>(*world.root);
  RecordingPanel& ownPanel = *ownPanelNode;
  NodeRef<RecordingPanel> opponentPanelNode = MakeNode<RecordingPanel>(*world.root, true);
  RecordingPanel& opponentPanel = *opponentPanelNode;
  NodeRef<QueueingFieldManager> manager;
  NodeRef<BattleMessageManager> queue;
  // What Allow has granted so far in this test.
  std::vector<MinionAttackTarget> targets;
  bool useQueue = true;
  // Declared last, so its destructor runs before that of the members above.
  FieldNodesFirst nodesFirst{world};
};

}  // namespace Vantor::Tests
