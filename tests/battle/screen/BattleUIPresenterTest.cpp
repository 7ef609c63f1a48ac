/*
 * Drives the battle HUD from outside and checks how taps, button presses and battle events turn
 * into child windows. Most tests open the HUD in a simulated battle, raise a request through its
 * view, the hub or a direct call, and then run frames until the select state or the child appears.
 * Button requests are held as flags and taken by a later update, one window at a time, while unit
 * taps and overlays act within the call, so when a test looks matters as much as what it looks at.
 * Closing a window leads back to the Wait state, where the next held request is picked up.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/FieldObjectSkill.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldObject.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/ReplayControllPresenter.h"
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/dialogs/BattleMenuPresenter.h"
#include "battle/screen/dialogs/BattleSpecialActiveConfirmPresenter.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "battle/screen/log/BattleLogPresenter.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/TimeData.h"
#include "features/entry/WeekEndChallengeRulePresenter.h"
#include "support/BattleScreenWorld.h"
#include "ui/substates/UISubState.h"

namespace battlehud_test {
namespace {

using namespace Vantor;
using Vantor::Testing::BattleScreenWorld;
using Flag = BattleUIPresenter::Flag;
using HudState = BattleUIPresenter::State;

// The windows are steps of a child state machine inside the HUD's own state, so its raw number is
// compared with a cast HudState.
int32_t SelectState(BattleUIPresenter& hud) { return hud.state().GetChild().GetState(); }

// A unit whose record carries `skills` active skills.
class SkilledUnit : public Tests::FakeFieldObject {
 public:
  // The uid goes on the unit, its record and the record's card, so a lookup by any of them finds
  // the same unit. The skills are default entries: only their count matters here, and 0 gives an
  // empty list.
  SkilledUnit(int32_t unitUid, bool opponent, int skills)
      : FakeFieldObject(FieldType::Minion, opponent, opponent ? 20 : 10, Tests::MasterCard(7, "Knight")) {
    uid = unitUid;
    // Filled through this pointer first, because record gives read-only access.
    auto made = std::make_shared<FieldObject>();
    made->UID = unitUid;
    made->CardUid = unitUid;
    std::vector<std::optional<FieldObjectSkill>> list(static_cast<size_t>(skills), FieldObjectSkill{});
    made->Skills = list;
    record = made;
  }
  std::shared_ptr<const FieldObject> GetFieldObject() const override { return record; }
  std::shared_ptr<const FieldObject> record;
};

// A world whose HUD is already open. Tests that need a battle type of their own start from
// BattleScreenWorld instead and set it before OpenHud.
struct HudWorld : BattleScreenWorld {
  HudWorld() { EXPECT_NE(OpenHud(), nullptr); }
  // Frames until the HUD's select state is `s`.
  bool Until(HudState s, int frames = 30) {
    // Gives false when the frames run out, so callers assert the result before they touch the
    // window.
    return host.RunUntil([this, s] { return SelectState(hud()) == static_cast<int32_t>(s); }, frames);
  }
};

TEST(BattleUIPresenterTest, TheRequestFlagsKeepDistinctBits) {
  Korvet::MaskFlag<Flag> flags;
  flags.AddFlag(Flag::WaitOpponent);
  EXPECT_FALSE(flags.HasFlag(Flag::OnRule));
  EXPECT_FALSE(flags.HasFlag(Flag::OnTutorial));
  flags.AddFlag(Flag::OnRule);
  flags.AddFlag(Flag::OnTutorial);
  // Distinct bits add up to 32 + 64 + 256 = 352. Two flags sharing a bit would give less, and
  // raising one request would raise the other.
  EXPECT_EQ(flags.flag, 32u + 64u + 256u);
  // Reads and clears in one call: OnRule's 64 goes and 288 is left, so the other requests still
  // wait for their turn.
  EXPECT_TRUE(flags.OneTimeFlag(Flag::OnRule));
  EXPECT_EQ(flags.flag, 32u + 256u);
}

TEST(BattleUIPresenterTest, LoadingMakesTheFieldHudThePanelsAndTheTimerAndOffersTheAnchors) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  ASSERT_NE(hud.view(), nullptr);
  ASSERT_TRUE(hud.fieldPresenter);
  // The field HUD hangs under the anchor in the HUD's view rather than under a place of its own.
  EXPECT_EQ(hud.fieldPresenter->viewTransform(), hud.view()->m_FieldViewAnchor.get());
  ASSERT_NE(hud.playerPresenter, nullptr);
  ASSERT_NE(hud.opponentPresenter, nullptr);
  // Before the first status the ids come from the sides' player records.
  EXPECT_EQ(hud.playerPresenter->playerParam.PlayerID, w.kOwnId);
  EXPECT_EQ(hud.opponentPresenter->playerParam.PlayerID, w.kOpponentId);
  EXPECT_EQ(hud.playerPresenter->controller, &w.battle);
  ASSERT_NE(hud.timerPresenter, nullptr);
  EXPECT_EQ(hud.timerPresenter->controller, &w.battle);
  EXPECT_TRUE(hud.IsLoadingDonePresenterAll());
  EXPECT_EQ(hud.uiAnchor, hud.view()->m_UIAnchor.get());
  EXPECT_EQ(hud.selectCardViewAnchor, hud.view()->m_SelectCardViewAnchor.get());
  // The field HUD, the panels and the timer do not count as open windows. If they did, the HUD
  // would refuse every button from the start.
  EXPECT_FALSE(hud.HasActivePresenter());
}

TEST(BattleUIPresenterTest, ButtonsHideByTutorialAndWeekendChallenge) {
  struct Case {
    bool tutorial;
    BattleConstDefines::BattleType type;
    bool menu, log, rule;
  };
  // A tutorial hides all three buttons, and only the weekend challenge adds the rule button.
  const Case cases[] = {
      {false, BattleConstDefines::BattleType::Free, true, true, false},
      {false, BattleConstDefines::BattleType::WeekEndChallenge, true, true, true},
      {true, BattleConstDefines::BattleType::Free, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial);
    // Each case gets a new world, since the type and the tutorial are set before the HUD opens.
    BattleScreenWorld w;
    w.SetBattleType(c.type);
    w.SetTutorialRunning(c.tutorial);
    ASSERT_NE(w.OpenHud(), nullptr);
    BattleUIView* view = w.hud().view();
    EXPECT_EQ(view->m_MenuButton->activeSelf(), c.menu);
    EXPECT_EQ(view->m_LogButton->activeSelf(), c.log);
    EXPECT_EQ(view->m_RuleButton->activeSelf(), c.rule);
  }
}

TEST(BattleUIPresenterTest, AButtonPressOnlyCountsInTheMainStateOutsideTutorialsPastTurnZeroWithNothingOpen) {
  struct Case {
    const char* name;
    bool main, tutorial, turnChangeUp;
    int32_t turn;
    bool raised;
  };
  // Every row after the first differs from "playable" in one value only, so a press that gets
  // through points to the one condition that failed.
  const Case cases[] = {
      {"playable", true, false, false, 1, true},  {"turn 0", true, false, false, 0, false},
      {"outside Main", false, false, false, 1, false}, {"tutorial", true, true, false, 1, false},
      {"turn change up", true, false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudWorld w;
    w.flow().main = c.main;
    w.SetTutorialRunning(c.tutorial);
    w.data.SetTurnCount(c.turn);
    // The turn change overlay counts as something open and blocks the button.
    if (c.turnChangeUp) w.hud().OpenTurnChange(false, 1);
    w.hud().view()->OnPressMenu();
    // Checked without running a frame, because an update may take the flag and open the menu.
    EXPECT_EQ(w.hud().flags.HasFlag(Flag::OnMenu), c.raised);
  }
}

TEST(BattleUIPresenterTest, TwoRequestsInOneFrameOpenOneAfterTheOther) {
  HudWorld w;
  std::vector<std::string> notices;
  rx::Disposable log = w.hub.OnActiveLogUIAsObservable().Subscribe([&] { notices.push_back("log"); });
  rx::Disposable menu = w.hub.OnActiveMenuUIAsObservable().Subscribe([&] { notices.push_back("menu"); });
  // The menu is pressed first, yet the log opens first: with both flags raised, the HUD's own
  // order decides, not the order of the presses.
  w.hud().view()->OnPressMenu();
  w.hud().view()->OnPressLog();
  ASSERT_TRUE(w.Until(HudState::Log));
  w.host.Frame();
  ASSERT_TRUE(w.hud().logPresenter);
  EXPECT_TRUE(w.hud().flags.HasFlag(Flag::OnMenu)) << "the menu waits";
  EXPECT_TRUE(w.hud().HasActivePresenter());
  // More frames with the log still open must not bring up the menu over it.
  w.host.Frames(3);
  EXPECT_FALSE(w.hud().menuPresenter);

  // Closing the log is what lets the waiting menu request through; nobody presses the button a
  // second time.
  w.hud().logPresenter->Close(UIAnswer::closeOneSelf, false);
  ASSERT_TRUE(w.Until(HudState::Menu));
  w.host.Frame();
  EXPECT_FALSE(w.hud().logPresenter);
  ASSERT_TRUE(w.hud().menuPresenter);
  EXPECT_EQ(w.hud().menuPresenter->playerData, &w.data.playerBattleData);
  // Each window is announced once, when it opens, so the notices come in the same order as the
  // windows.
  EXPECT_EQ(notices, (std::vector<std::string>{"log", "menu"}));
}

TEST(BattleUIPresenterTest, TheWaitingNoticeLastsOneUpdateAfterTheLastRequest) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  // The call only raises a flag. The notice is made by the next update, as the check before the
  // frame shows.
  hud.WaitOpponent();
  EXPECT_FALSE(hud.waitOpponentPresenter);
  w.host.Frame();
  // (the flag is consumed by the update that made the notice)
  EXPECT_FALSE(hud.flags.HasFlag(Flag::WaitOpponent));
  ASSERT_TRUE(hud.waitOpponentPresenter) << "made at the next update";
  // A reference of the test's own, to follow the notice after the HUD has let go of it.
  NodeRef<BattleWaitOpponentPresenter> notice = hud.waitOpponentPresenter;
  EXPECT_TRUE(hud.HasActivePresenter());
  EXPECT_FALSE(notice->IsClosing());
  w.host.Frame();
  // The node may be closing or already gone by now, and either will do. It is tested for being
  // gone first, so a dead reference is not used.
  EXPECT_TRUE(!notice || notice->IsClosing()) << "closed at the one after";
  ASSERT_TRUE(w.host.RunUntil([&] { return !notice; }, 60));
  EXPECT_FALSE(hud.waitOpponentPresenter);

  // Kept up for as long as it is asked; its text is the key's.
  w.texts->texts["Battle_WaitOpponent"] = "Waiting";
  // Asking before every frame means that each update finds a fresh request, and the notice is not
  // closed in between.
  for (int i = 0; i < 5; ++i) {
    hud.WaitOpponent();
    w.host.Frame();
  }
  ASSERT_TRUE(hud.waitOpponentPresenter);
  ASSERT_NE(hud.waitOpponentPresenter->view(), nullptr);
  EXPECT_EQ(hud.waitOpponentPresenter->view()->m_DisplayText->text(), "Waiting");
  EXPECT_FALSE(hud.waitOpponentPresenter->HasUIFlag(UIPresenterFlag::Close));
}

TEST(BattleUIPresenterTest, WhileAWindowIsOpenTheWaitingNoticeIsLeftAloneAndItsRequestWaits) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  hud.view()->OnPressLog();
  ASSERT_TRUE(w.Until(HudState::Log));
  hud.WaitOpponent();
  // The request must neither show over the log nor be lost, so the flag is still up after several
  // updates.
  w.host.Frames(3);
  EXPECT_FALSE(hud.waitOpponentPresenter) << "not made while the log is open";
  EXPECT_TRUE(hud.flags.HasFlag(Flag::WaitOpponent));
  hud.logPresenter->Close(UIAnswer::closeOneSelf, false);
  // One more frame is needed after Wait is reached, because it is the update in that state which
  // makes the notice.
  ASSERT_TRUE(w.Until(HudState::Wait));
  w.host.Frame();
  EXPECT_TRUE(hud.waitOpponentPresenter) << "acted on back in Wait";
}

TEST(BattleUIPresenterTest, TheCounterClosesTheOpenWindowAndALaterPressOpensItAgain) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  hud.view()->OnPressMenu();
  ASSERT_TRUE(w.Until(HudState::Menu));
  w.host.Frame();
  // Kept apart from the HUD's reference, which empties before the menu node itself is gone.
  NodeRef<BattleMenuPresenter> menu = hud.menuPresenter;
  ASSERT_TRUE(menu);
  // The HUD drops the menu and returns to Wait inside this call, with no frame in between. The
  // window then takes some frames to finish closing.
  w.hub.Notify(BattleEventType::OnActiveCounter);
  EXPECT_FALSE(hud.menuPresenter);
  EXPECT_EQ(SelectState(hud), static_cast<int32_t>(HudState::Wait));
  ASSERT_TRUE(w.host.RunUntil([&] { return !menu; }, 60));

  // Had the select state stayed on Menu after the forced close, this press would have no effect.
  hud.view()->OnPressMenu();
  ASSERT_TRUE(w.Until(HudState::Menu));
  w.host.Frame();
  EXPECT_TRUE(hud.menuPresenter);
}

TEST(BattleUIPresenterTest, TheSameUnitTappedTwiceClosesTheDetailAndKeepsTheSkillWindow) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  SkilledUnit knight(5, false, 1);
  // A tap is handled within the call, so the detail and the skill window can be checked without a
  // frame.
  w.hub.Notify(&knight);
  ASSERT_TRUE(hud.cardDetailPresenter);
  // 5 is the unit's uid and 7 its master card, both given by SkilledUnit.
  EXPECT_TRUE(hud.cardDetailPresenter->IsCard(5, 7, 0));
  EXPECT_EQ(hud.cardDetailPresenter->viewModel()->First()->type, BattleCardDetailType::FieldYour);
  ASSERT_TRUE(hud.activeSkillPresenter);
  // Comparing the pointer later tells a window that stayed from one that was closed and made anew.
  NodeRef<BattleActiveSkillPresenter> window = hud.activeSkillPresenter;

  w.hub.Notify(&knight);
  EXPECT_FALSE(hud.cardDetailPresenter) << "a second tap closes the detail";
  EXPECT_EQ(hud.activeSkillPresenter.get(), window.get()) << "the same unit's window stays";

  // Another unit without skills: its detail, and the window goes.
  SkilledUnit archer(6, true, 0);
  // An opposing unit switches the detail to the enemy kind. Without skills it has no window of its
  // own, and the knight's must not stay behind.
  w.hub.Notify(&archer);
  ASSERT_TRUE(hud.cardDetailPresenter);
  EXPECT_EQ(hud.cardDetailPresenter->viewModel()->First()->type, BattleCardDetailType::FieldEnemy);
  EXPECT_FALSE(hud.activeSkillPresenter);
}

// Removing a unit closes what is open for it and leaves the windows alone when some other unit
// goes.
TEST(BattleUIPresenterTest, ADeletedUnitClosesItsSkillWindowAndTheDetail) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  SkilledUnit knight(5, false, 2);
  SkilledUnit other(9, false, 1);
  w.hub.Notify(&knight);
  w.hub.NotifyOnDeletePermanent(&other);
  EXPECT_TRUE(hud.activeSkillPresenter) << "another unit's removal leaves it";
  w.navigation.allow = false;  // no navigation check on this road
  // Both close although navigation would refuse: the windows must not outlive the unit they
  // describe.
  w.hub.NotifyOnDeletePermanent(&knight);
  EXPECT_FALSE(hud.activeSkillPresenter);
  EXPECT_FALSE(hud.cardDetailPresenter);
}

TEST(BattleUIPresenterTest, TapsPassTheNavigationCheckAndAvatarsAreNotHandled) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  Tests::FakeFieldObject avatar(FieldType::Player, true, 20);
  w.hub.Notify(&avatar);
  // The avatar is dropped before navigation is asked, so no question is recorded.
  EXPECT_TRUE(w.navigation.asked.empty());
  EXPECT_FALSE(hud.cardDetailPresenter);

  SkilledUnit knight(5, false, 1);
  w.navigation.allow = false;
  w.hub.Notify(&knight);
  ASSERT_EQ(w.navigation.asked.size(), 1u);
  // The question carries the tapped unit's uid, so navigation can allow one unit and refuse
  // another.
  EXPECT_EQ(w.navigation.asked[0], NavigationTarget::Build(NavigationTargetType::Permanent, 5, 0, 0));
  EXPECT_FALSE(hud.cardDetailPresenter);

  // A refused cancel keeps the skill window.
  w.navigation.allow = true;
  w.hub.Notify(&knight);
  ASSERT_TRUE(hud.activeSkillPresenter);
  w.navigation.allow = false;
  // Closing asks navigation too, as a UI target with -1, and a refusal leaves the window as it
  // was.
  hud.CloseActiveSkill();
  EXPECT_TRUE(hud.activeSkillPresenter);
  EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::UI, -1, 0, 0));
}

TEST(BattleUIPresenterTest, OnTheRealFieldAnEmptyTileClosesTheDetailsAndAWindowResetsTheField) {
  BattleScreenWorld w;
  w.SetBattleType(BattleConstDefines::BattleType::Replay);
  ASSERT_NE(w.OpenHud(), nullptr);
  // Loads the field so that the map manager and its tiles exist; taps on tiles need them.
  ASSERT_TRUE(w.LoadField());
  ASSERT_NE(w.battle.mapManager, nullptr);
  BattleUIPresenter& hud = w.hud();
  SkilledUnit knight(5, false, 1);
  w.hub.Notify(&knight);
  ASSERT_TRUE(hud.cardDetailPresenter);
  BattleTile* empty = w.battle.mapManager->GetTile(3, 3);
  ASSERT_NE(empty, nullptr);
  // A precondition: with a unit on this tile the tap would show a detail instead of closing one.
  ASSERT_FALSE(empty->HasFieldObject());
  // One tap does three things here: it closes the detail, closes the skill window and, because the
  // battle is a replay, opens the control panel.
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(empty));
  EXPECT_FALSE(hud.cardDetailPresenter);
  EXPECT_FALSE(hud.activeSkillPresenter);
  EXPECT_TRUE(hud.replayControllPresenter) << "an empty tile in a replay opens the control panel";

  // A tile with the own avatar shows nothing: avatars are not handled.
  BattleTile* avatarTile = w.battle.mapManager->GetTile(2, 0);
  ASSERT_NE(avatarTile, nullptr);
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(avatarTile));
  EXPECT_FALSE(hud.cardDetailPresenter);

  // Opening a window resets the field's selection through the field manager.
  w.hub.Notify(&knight);
  ASSERT_TRUE(hud.cardDetailPresenter);
  // The log replaces the detail and the skill window opened by the tap just before, so a window
  // never opens on top of them.
  hud.view()->OnPressLog();
  ASSERT_TRUE(w.host.RunUntil([&] { return static_cast<bool>(hud.logPresenter); }, 10));
  EXPECT_FALSE(hud.cardDetailPresenter);
  EXPECT_FALSE(hud.activeSkillPresenter);
}

TEST(BattleUIPresenterTest, InReplaysAnEmptyFieldTapTogglesTheControlPanel) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay);
    BattleScreenWorld w;
    if (replay) w.SetBattleType(BattleConstDefines::BattleType::Replay);
    ASSERT_NE(w.OpenHud(), nullptr);
    // Outside a replay neither tap does anything; in one, the first opens the panel and the second
    // closes it.
    w.hub.NotifyOnTapField({0, 0, 0});
    EXPECT_EQ(static_cast<bool>(w.hud().replayControllPresenter), replay);
    w.hub.NotifyOnTapField({0, 0, 0});
    EXPECT_FALSE(w.hud().replayControllPresenter);
  }
}

TEST(BattleUIPresenterTest, AReplayToastOfTheSameTypeIsNotMadeAgainAnotherTypeReplacesIt) {
  HudWorld w;
  SubscriptionManager* app = w.vm->subscription.get();
  ASSERT_NE(app, nullptr);
  // Replay events come through the app's subscription manager, not the battle's hub, and the toast
  // is made within the call.
  app->NotifyChangeReplayControllType(ReplayControllEventType::Pause);
  NodeRef<ReplayControllToastPresenter> first = w.hud().replayControllToast;
  ASSERT_TRUE(first);
  // Repeating the type must keep the very same node, which the pointer comparison shows.
  app->NotifyChangeReplayControllType(ReplayControllEventType::Pause);
  EXPECT_EQ(w.hud().replayControllToast.get(), first.get());
  app->NotifyChangeReplayControllType(ReplayControllEventType::Step);
  ASSERT_TRUE(w.hud().replayControllToast);
  EXPECT_NE(w.hud().replayControllToast.get(), first.get());
  EXPECT_EQ(w.hud().replayControllToast->eventType, ReplayControllEventType::Step);
  // The replaced toast is killed, not merely forgotten, so two toasts do not stand on the screen
  // together.
  EXPECT_TRUE(first.killed());
}

TEST(BattleUIPresenterTest, ClosingTheSpecialConfirmFromOutsideReturnsToWaitWithoutItsListeners) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  // Taken before the dialog opens. The same count afterwards shows that the dialog's listeners on
  // the turn change were removed; any left behind would pile up with each opening.
  const int changeListeners = hud.onTurnChange().listenerCount();
  hud.OnSpecialActive(false);
  ASSERT_TRUE(w.Until(HudState::Special));
  w.host.Frame();
  // Lets the test wait for the dialog to finish closing after the HUD's reference is already
  // empty.
  NodeRef<BattleSpecialActiveConfirmPresenter> dialog = hud.specialActiveConfirmPresenter;
  ASSERT_TRUE(dialog);
  // The battle's end closes it without an answer: no close event reaches the HUD.
  hud.CloseSpecialActiveConfirm();
  // The HUD cannot rely on a close event here, so this call has to clear the reference and go back
  // to Wait by itself.
  EXPECT_FALSE(hud.specialActiveConfirmPresenter);
  EXPECT_EQ(SelectState(hud), static_cast<int32_t>(HudState::Wait));
  EXPECT_EQ(hud.onTurnChange().listenerCount(), changeListeners);
  ASSERT_TRUE(w.host.RunUntil([&] { return !dialog; }, 60));

  hud.view()->OnPressLog();
  EXPECT_TRUE(w.Until(HudState::Log)) << "the HUD opens windows again";
}

TEST(BattleUIPresenterTest, TheSpecialAndTheCemeteryAreAskedForOnlyInTheMainState) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  w.flow().main = false;
  hud.OnSpecialActive(true);
  hud.OnOpenCemetery(w.data.opponentBattleData);
  // Outside the main state both requests are dropped, not stored, so they do not turn up once the
  // state changes.
  EXPECT_EQ(hud.flags.flag, 0u);
  w.flow().main = true;
  w.navigation.allow = false;
  hud.OnSpecialActive(true);
  EXPECT_EQ(hud.flags.flag, 0u) << "refused by the navigation";
  // The opponent's special is asked for as a UI target with the value 2.
  EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::UI, 2, 0, 0));
  w.navigation.allow = true;
  hud.OnSpecialActive(true);
  hud.OnOpenCemetery(w.data.opponentBattleData);
  EXPECT_TRUE(hud.flags.HasFlag(Flag::OnSpecialOpponent));
  // The HUD keeps a pointer to the chosen side's data next to the request, so the cemetery opens
  // for the side that was asked for.
  EXPECT_EQ(hud.cemeteryBattleData, &w.data.opponentBattleData);
}

TEST(BattleUIPresenterTest, TheWeekendRuleWindowOpensWithTheChallengeAndItsStartHint) {
  for (bool first : {false, true}) {
    SCOPED_TRACE(first);
    BattleScreenWorld w;
    w.SetBattleType(BattleConstDefines::BattleType::WeekEndChallenge, 42);
    ASSERT_NE(w.OpenHud(), nullptr);
    // The flag is raised directly, past the button and its checks, since only the opening is of
    // interest here.
    w.hud().flags.AddFlag(first ? Flag::OnRuleFirst : Flag::OnRule);
    ASSERT_TRUE(w.host.RunUntil([&] { return static_cast<bool>(w.hud().rulePresenter); }, 10));
    auto* rule = dynamic_cast<WeekEndChallengeRulePresenter*>(w.hud().rulePresenter.get());
    ASSERT_NE(rule, nullptr);
    // The challenge id given to SetBattleType has to reach the window.
    EXPECT_EQ(rule->m_WecId, 42);
    // The first showing at the start is told apart from one asked for in the HUD: OnRuleFirst
    // gives false, OnRule gives true.
    EXPECT_EQ(rule->fromBattleUI, !first);
  }
}

TEST(BattleUIPresenterTest, TheOverlayPollsClearTheirChildOnceItIsGone) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  hud.OpenTurnChange(true, 12);
  EXPECT_FALSE(hud.IsTurnChangeEnd());
  EXPECT_TRUE(hud.HasActivePresenter());
  // The battle polls this until it is true, and by then the HUD's reference must be empty. 120
  // frames are the limit for the overlay to finish.
  ASSERT_TRUE(w.host.RunUntil([&] { return hud.IsTurnChangeEnd(); }, 120));
  EXPECT_FALSE(hud.turnChangePresenter);

  hud.OpenDeckOut(false);
  EXPECT_FALSE(hud.IsDeckOutEnd());
  EXPECT_FALSE(hud.HasActivePresenter()) << "the deck-out does not block";
  ASSERT_TRUE(w.host.RunUntil([&] { return hud.IsDeckOutEnd(); }, 120));

  int ended = 0;
  hud.OpenWinLose(true, false, [&] { ++ended; });
  ASSERT_TRUE(hud.winLosePresenter);
  EXPECT_EQ(hud.winLosePresenter->GetParent(), nullptr) << "a top-level screen";
  // The end callback has run exactly once by the time the poll succeeds, however many frames were
  // polled.
  ASSERT_TRUE(w.host.RunUntil([&] { return hud.IsWinLoseEnd(); }, 120));
  EXPECT_EQ(ended, 1);
}

TEST(BattleUIPresenterTest, ATurnChangeSetsTheTimerAndEnablesTheTurnEndOfTheActiveSide) {
  HudWorld w;
  BattleUIPresenter& hud = w.hud();
  int changes = 0;
  hud.onTurnChange().AddListener([&] { ++changes; });
  // 5000 is a point on the server clock, not a length; the seconds to show are worked out from the
  // current time.
  hud.SetTurnChange(5000);
  EXPECT_EQ(changes, 1);
  BattleTimerPresenter& timer = *hud.timerPresenter;
  EXPECT_EQ(timer.view()->m_Animator->GetInteger("PosType"), static_cast<int>(BattleTimerPresenter::PosType::Turn));
  EXPECT_EQ(timer.endTime, 5000);
  EXPECT_EQ(timer.dispTime, 5000 - TimeData::NowTimestamp()) << "forced";
  // The show is only requested at this point and is taken by the timer's next update.
  EXPECT_TRUE(timer.flag.HasFlag(BattleTimerPresenter::Flag::Open));
  // The gauge's divisor is the turn's length, not the Unix time of its end.
  ASSERT_TRUE(hud.opponentPresenter->opponentTimerGuage);
  // The length is held at 1 or more, so an end that has already passed does not leave the gauge
  // with a zero or negative divisor.
  EXPECT_EQ(hud.opponentPresenter->opponentTimerGuage->timerSec, std::max<int64_t>(1, 5000 - TimeData::NowTimestamp()));
  BattlePlayerPresenter& own = *hud.playerPresenter;
  // Neither turn 0 on the own side nor turn 3 on the opponent's may enable the button. Only the
  // own side past turn 0 does.
  hud.SetTurnStart(true, 0);
  hud.SetTurnStart(false, 3);
  EXPECT_FALSE(own.flags.HasFlag(BattlePlayerPresenter::Flag::CanTurnEnd));
  hud.SetTurnStart(true, 3);
  EXPECT_TRUE(own.flags.HasFlag(BattlePlayerPresenter::Flag::CanTurnEnd));
  // Ending the turn sets the end to 0, which stops the count, and raises the close request in the
  // same call.
  hud.SetTurnEnd();
  EXPECT_EQ(timer.endTime, 0);
  EXPECT_TRUE(timer.flag.HasFlag(BattleTimerPresenter::Flag::Close));
}

TEST(BattleUIPresenterTest, AFieldNotificationIsAFailureToastOverTheHud) {
  HudWorld w;
  EXPECT_FALSE(static_cast<bool>(w.hud().uiSubState()));
  // The toast becomes the HUD's sub state within the call, so it can be checked without a frame.
  // The check before it makes sure that the sub state was empty until then.
  w.hud().RequestToast("", "Not enough mana");
  ASSERT_TRUE(static_cast<bool>(w.hud().uiSubState()));
  auto* toast = dynamic_cast<UISubState::Toast*>(w.hud().uiSubState().node());
  ASSERT_NE(toast, nullptr);
}

}  // namespace
}  // namespace battlehud_test
