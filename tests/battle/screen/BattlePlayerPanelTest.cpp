#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "data/player/PlayerLocalDataManager.h"
#include "support/BattleScreenWorld.h"

namespace {

using namespace Vantor;

// The HUD's own panel with the auto-attack setting the test chooses.
struct PanelWorld : Testing::BattleScreenWorld {
  explicit PanelWorld(bool autoAttack = false) {
    EXPECT_NE(OpenHud(), nullptr);
    vm->playerLocalData = std::make_shared<PlayerLocalDataManager>();
    vm->playerLocalData->m_SystemConfig = std::make_shared<PlayerLocalData::SystemConfig>();
    vm->playerLocalData->m_SystemConfig->autoAttack = autoAttack;
    presses = hub.OnPressTurnEndAsObservable().Subscribe([this] { ++pressNotices; });
  }
  BattlePlayerPresenter& panel() { return *hud().playerPresenter; }
  void SetOwnActive(bool active) {
    PlayerBase base;
    base.Id = kOwnId;
    base.Active = active;
    data.playerBattleData.UpdatePlayerBase(base);
  }
  int pressNotices = 0;
  rx::Disposable presses;
};

TEST(BattlePlayerPanelTest, ATurnEndPressSendsOneEmptyTurnEndAndLocksTheButtonForThreeFixedSeconds) {
  PanelWorld w;
  BattlePlayerPresenter& panel = w.panel();
  panel.DoTurnEndStuff();
  EXPECT_EQ(w.pressNotices, 1);
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::TurnEnd});
  EXPECT_TRUE(w.SentBody<std::vector<uint8_t>>(0).empty()) << "an empty byte array";
  EXPECT_EQ(panel.calls, std::vector<std::string>{"SetTurnEndButton:off"});
  EXPECT_TRUE(panel.turnEndWaitTime.enable);
  panel.calls.clear();
  panel.UpdateTurnEndLock(1.0f);
  panel.UpdateTurnEndLock(1.5f);
  EXPECT_TRUE(panel.calls.empty()) << "2.5 of 3.0";
  panel.UpdateTurnEndLock(0.5f);
  EXPECT_EQ(panel.calls, std::vector<std::string>{"SetTurnEndButton:on"});
  EXPECT_FALSE(panel.turnEndWaitTime.enable);
  panel.UpdateTurnEndLock(5.0f);
  EXPECT_EQ(panel.calls.size(), 1u) << "the lock has ended";
}

TEST(BattlePlayerPanelTest, TheLockIsDroppedWhenThePlayerIsNoLongerActiveOrTheBattleLeavesItsMainState) {
  for (bool leaveMain : {false, true}) {
    PanelWorld w;
    BattlePlayerPresenter& panel = w.panel();
    panel.DoTurnEndStuff();
    panel.UpdateTurnEndLock(1.0f);
    if (leaveMain)
      w.flow().main = false;
    else
      w.SetOwnActive(false);
    panel.UpdateTurnEndLock(1.0f);
    EXPECT_FALSE(panel.turnEndWaitTime.enable) << leaveMain;
    w.flow().main = true;
    w.SetOwnActive(true);
    panel.UpdateTurnEndLock(5.0f);
    EXPECT_EQ(panel.calls, std::vector<std::string>{"SetTurnEndButton:off"}) << "the button stays hidden";
  }
}

TEST(BattlePlayerPanelTest, WithAutoAttackOnAPressStartsOneAttackAndALiveOneOnlyHearsTheNotice) {
  PanelWorld w(true);
  BattlePlayerPresenter& panel = w.panel();
  panel.DoTurnEndStuff();
  BattlePlayerAutoAttack* first = panel.autoAttack();
  ASSERT_NE(first, nullptr);
  panel.DoTurnEndStuff();
  EXPECT_EQ(panel.autoAttack(), first) << "the live attack is left alone";
  EXPECT_EQ(w.pressNotices, 2);
  EXPECT_TRUE(w.SentIds().empty()) << "the attack sends the turn end itself";
  EXPECT_TRUE(panel.calls.empty()) << "the button stays";
  EXPECT_FALSE(panel.turnEndWaitTime.enable);

  w.SetOwnActive(false);
  panel.DoTurnEndStuff();
  EXPECT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::TurnEnd}) << "inactive: sent as without the setting";
}

}  // namespace
