/*
 * Opens the battle menu through the HUD, presses its buttons and checks what follows. MenuWorld
 * writes the battle type into the match cache, raises the HUD's menu flag and runs frames until
 * the menu can be used. Tests then call the view's press handlers directly, answer the system
 * dialog where one is asked, and read the outcome from the menu's state, the queue of sent
 * messages, the kept analytics events or the reserved sequence change. The HUD owns the menu and
 * lets go of it on closing, so a test that looks at the menu afterwards holds its own NodeRef. The
 * last test measures the buttons and captions on the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleTypeSettingUtility.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleMenuPresenter.h"
#include "battle/screen/DialogChecks.h"
#include "battle/screen/hud/BattleHelpPresenter.h"
#include "battle/screen/hud/BattleStageRuleView.h"
#include "sequence/SequenceManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Controls.h"
#include "support/BattleScreenWorld.h"
#include "support/ScriptedPaySdk.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogView.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::Tests {
namespace battle_menu_test {

using BattleType = BattleConstDefines::BattleType;
using MenuState = BattleMenuPresenter::State;

// An initialised adapter that keeps the analytics events.
class TrackingSdk : public Testing::ScriptedPaySdk, public ISDKEventTracker {
 public:
  // The object installs itself as the handler for the whole process, and the destructor takes it
  // out again so that a later test doesn't call into a destroyed object.
  TrackingSdk() { SDKManager::UseHandlerForTesting(this, SDKType::TapTapSDK, SDKManager::InitStatus::Inited); }
  ~TrackingSdk() override { SDKManager::UseHandlerForTesting(nullptr, SDKType::None, SDKManager::InitStatus::None); }
  void TrackEvent(DataEventType, const std::vector<SDKEventValue>&) override {}
  void UserUpdate(DataEventType, const std::vector<SDKEventValue>&) override {}
  // Events of this one call are kept and the two above are dropped, so the size of the list counts
  // UserAdd calls alone.
  void UserAdd(DataEventType type, const std::vector<SDKEventValue>& values) override { added.push_back({type, values}); }
  std::vector<std::pair<DataEventType, std::vector<SDKEventValue>>> added;
};

// A node outside every walked tree: what hangs under it keeps its state for the test to read.
class UnwalkedNode : public NUIBehaviour {
 public:
  UnwalkedNode() : NUIBehaviour(nullptr, nullptr) {}
};

// Adds to the battle screen world what the menu reaches for: its texts, the settings screen and a
// sequence manager that records where the game is to go next.
struct MenuWorld : Testing::BattleScreenWorld {
  MenuWorld() {
    // A text is its own key here, so a dialog's label can be compared directly with the key it was
    // built from.
    for (const char* key : {"Battle_MenuRetireTitle", "Battle_MenuRetire_MainStory", "Battle_MenuRetire_Main",
                            "Battle_MenuRetire_Yes", "Common_Cancel", "Battle_MenuRetryTitle", "Battle_MenuRetry_Main",
                            "Battle_MenuRetry_Yes"})
      texts->texts[key] = key;
    // The settings screen's own view is another screen's; a stand-in that closes by itself serves here.
    UIPresenterFactory::Unregister(UIType::Battle_Config);
    RegisterPendingPresenters({UIType::Battle_Config});
    sequence = MakeNode<SequenceManager>(holder, nullptr);
    vm->sequence = sequence;
  }
  // The factory's registration outlives this object and is removed by hand. The view model's
  // reference is cleared before the manager is killed, so the model is not left pointing at it.
  ~MenuWorld() {
    UIPresenterFactory::Unregister(UIType::Battle_Config);
    vm->sequence = NodeRef<SequenceManager>();
    if (sequence) sequence->Kill();
  }

  // The HUD's menu once it is interactive, for a battle of that type (none: no cached request).
  BattleMenuPresenter* Open(std::optional<BattleType> type = BattleType::Rank, int32_t puzzleId = 0) {
    // Without a type the cache is left alone, which is the case of a battle with no cached
    // request. Deck 77 is a marker: the retry test expects it to be gone from the new request. The
    // cache is filled before the HUD is opened.
    if (type) {
      SetBattleType(*type);
      auto match = vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
      match->puzzleId = puzzleId;
      match->deckId = 77;
    }
    // A HUD that is already open is used again, so a test may open it first. Null is returned if
    // it can't be opened or if the menu isn't ready in time, and callers assert on that.
    if (!hudNode && !OpenHud()) return nullptr;
    hud().flags.AddFlag(BattleUIPresenter::Flag::OnMenu);
    // The lambda holds a reference that can be tested, so a HUD that goes away during the wait
    // reads as "no menu yet".
    NodeRef<BattleUIPresenter> held = hudNode;
    // A menu with a view can still be on its way in. Waiting for SELECT makes sure that a press
    // made by the test meets a menu that is taking input.
    if (!host.RunUntil([held] {
          BattleMenuPresenter* m = held ? held->menuPresenter.get() : nullptr;
          return m && m->view() && m->uiState() == UIPresenterState::SELECT;
        }, 90))
      return nullptr;
    return hud().menuPresenter.get();
  }
  // The open system dialog once it is interactive, or none.
  SystemDialogPresenter* Dialog() {
    // The search starts afresh on each pass, because a dialog found in one frame may be closing in
    // the next. Closing dialogs are passed over, which lets a test ask for a second dialog right
    // after the first was answered.
    SystemDialogPresenter* found = nullptr;
    host.RunUntil([&] {
      found = nullptr;
      for (const UIPresenterRef& ref : controller->presenters())
        if (auto* d = dynamic_cast<SystemDialogPresenter*>(ref.get()); d && !d->IsClosing()) found = d;
      return found && found->view() && found->uiState() == UIPresenterState::SELECT;
    }, 90);
    return found && found->view() ? found : nullptr;
  }
  // The HUD's child screen of that type, or none.
  IUIPresenter* HudChild(UIType type) {
    // Unlike Dialog, this runs no frames and tells the situation as it is now, so it can also show
    // that a screen is not open.
    IUIPresenter* found = nullptr;
    hud().ExecChildFunction([&](IUIPresenter& child) {
      if (child.uiType() == type && !child.IsClosing()) found = &child;
    });
    return found;
  }
  // With no state the result is -1, which then fails the comparison with the expected state
  // instead of reading through null.
  static int32_t StateOf(BattleMenuPresenter& menu) { return menu.selectState() ? menu.selectState()->GetState() : -1; }

  UnwalkedNode holder;
  NodeRef<SequenceManager> sequence;
};

TEST(BattleMenuTest, EachBattleTypeHasItsLayout) {
  struct Row {
    const char* name;
    std::optional<BattleType> type;
    bool player, opponent, stageRule, puzzleRule, retry, retire, setting, cancelReplay;
  };
  // A battle without a cached request is laid out like a rank battle. Both story types replace the
  // opponent with the stage rule, a puzzle shows its rule and the retry button instead of the
  // players, and a replay trades retire and settings for the stop button.
  const Row rows[] = {
      {"rank", BattleType::Rank, true, true, false, false, false, true, true, false},
      {"no cached request", std::nullopt, true, true, false, false, false, true, true, false},
      {"story", BattleType::Story, true, false, true, false, false, true, true, false},
      {"event story", BattleType::EventStory, true, false, true, false, false, true, true, false},
      {"puzzle", BattleType::Puzzle, false, false, false, true, true, true, true, false},
      {"replay", BattleType::Replay, true, true, false, false, false, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MenuWorld w;
    BattleMenuPresenter* menu = w.Open(row.type);
    ASSERT_NE(menu, nullptr);
    BattleMenuView& view = *menu->view();
    EXPECT_EQ(view.m_PlayerAnchor->activeSelf(), row.player);
    EXPECT_EQ(view.m_opponentAnchor->activeSelf(), row.opponent);
    EXPECT_EQ(view.m_StageRuleView->sceneObject().activeSelf(), row.stageRule);
    EXPECT_EQ(view.m_PuzzleRuleView->sceneObject().activeSelf(), row.puzzleRule);
    EXPECT_EQ(view.m_RetryPuzzleButton->sceneObject().activeSelf(), row.retry);
    EXPECT_EQ(view.m_RetireObj->activeSelf(), row.retire);
    EXPECT_EQ(view.m_SettingObj->activeSelf(), row.setting);
    EXPECT_EQ(view.m_CancelReplayObj->activeSelf(), row.cancelReplay);
    EXPECT_FALSE(view.m_ReconnectionObj->activeSelf());
    // The details are set up with their sides.
    EXPECT_EQ(view.yourDetail->playerName()->text(), "Own");
    EXPECT_EQ(view.opponentDetail->playerName()->text(), "Rival");
  }
}

TEST(BattleMenuTest, ACancelledRetireSendsNothingAndASecondPressAsksAgain) {
  MenuWorld w;
  TrackingSdk sdk;
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressRetire();
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->titleLabel, "Battle_MenuRetireTitle");
  EXPECT_EQ(dialog->model->selectButtonLabel, "Battle_MenuRetire_Yes");
  EXPECT_EQ(dialog->model->cancelButtonLabel, "Common_Cancel");
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Retire));
  dialog->view()->OnPressCancel();
  // The menu takes up the answer while frames run, so its state is read after two of them.
  w.host.Frames(2);
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Wait));
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_TRUE(sdk.added.empty());
  EXPECT_TRUE(w.hud().menuPresenter);

  // The second question proves that the cancelled one left nothing behind that would block the
  // button.
  menu->view()->OnPressRetire();
  ASSERT_NE(w.Dialog(), nullptr) << "asked again";
}

TEST(BattleMenuTest, TheRetireTextTellsStoryBattlesApart) {
  struct Row {
    const char* name;
    std::optional<BattleType> type;
    const char* message;
  };
  // The two story types share one text and the others get the general one. A type with no entry
  // among the battle settings, or no type at all, must also end in the general text and not fail.
  const Row rows[] = {{"story", BattleType::Story, "Battle_MenuRetire_MainStory"},
                      {"event story", BattleType::EventStory, "Battle_MenuRetire_MainStory"},
                      {"rank", BattleType::Rank, "Battle_MenuRetire_Main"},
                      {"tutorial, a type without a setting", BattleType::Tutorial, "Battle_MenuRetire_Main"},
                      {"no cached request", std::nullopt, "Battle_MenuRetire_Main"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MenuWorld w;
    BattleMenuPresenter* menu = w.Open(row.type);
    ASSERT_NE(menu, nullptr);
    menu->view()->OnPressRetire();
    SystemDialogPresenter* dialog = w.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->model->messageLabel, row.message);
  }
}

TEST(BattleMenuTest, AConfirmedRetireReportsTheSecondsSinceOpeningSendsTheRetireAndCloses) {
  MenuWorld w;
  TrackingSdk sdk;
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  // The HUD drops its reference when the menu closes. This one still tells whether the node itself
  // is gone, which is checked last.
  NodeRef<BattleMenuPresenter> held(menu);
  const float openedAt = menu->battleTimer;
  menu->view()->OnPressRetire();
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  // Time has passed since the menu opened, so the clock is moved by what is still missing. Opened
  // at 10.0 and now at 11.0, for example, it advances by 10.0 + 42.5 - 11.0 = 41.5, which makes
  // 42.5 seconds since opening.
  w.host.clock().Advance(static_cast<double>(openedAt) + 42.5 - eng::Time::realtimeSinceStartupAsDouble());
  dialog->view()->OnPressSelect01();

  // No frame runs between the press and these checks: the event and the request must both be out
  // when the handler returns.
  ASSERT_EQ(sdk.added.size(), 1u);
  EXPECT_EQ(sdk.added[0].first, DataEventType::player_surrender);
  ASSERT_EQ(sdk.added[0].second.size(), 3u);
  // The values are the own player id, the opponent's id and the seconds. std::get throws if a
  // value is stored under another type, so the types are checked along with the numbers.
  EXPECT_EQ(std::get<int64_t>(sdk.added[0].second[0]), 10);
  EXPECT_EQ(std::get<int64_t>(sdk.added[0].second[1]), 20);
  // The opening time is a float, so the difference is compared with a tolerance.
  EXPECT_NEAR(std::get<double>(sdk.added[0].second[2]), 42.5, 1e-3);
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::BattleRetire});
  // The body is an encoded empty byte array, which is not the same as having no body.
  EXPECT_EQ(*w.messages->requestMessageQueue[0].Body, Serializer::Serialize(std::vector<uint8_t>{})) << "no content";
  EXPECT_EQ(w.messages->lastSendHandlerId, MessageHandlerID::BattleRetire);
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.hud().menuPresenter; }, 90)) << "the HUD hears the close";
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 90));
}

TEST(BattleMenuTest, WithoutAConnectionAConfirmedRetireStillReportsAndCloses) {
  MenuWorld w;
  TrackingSdk sdk;
  // The manager is taken away before the menu opens. The request then has nowhere to go, but the
  // event and the closing must not depend on it.
  w.vm->SetBattleMessageManager(nullptr);
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressRetire();
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  dialog->view()->OnPressSelect01();
  EXPECT_EQ(sdk.added.size(), 1u);
  EXPECT_TRUE(w.host.RunUntil([&] { return !w.hud().menuPresenter; }, 90));
}

TEST(BattleMenuTest, ADialogGoneWithoutAnAnswerLeavesTheMenuWaiting) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open(BattleType::Puzzle);
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressRetry();
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->messageLabel, "Battle_MenuRetry_Main");
  // The dialog is closed from outside, with neither button pressed. The menu has to notice this
  // and leave the retry state, or it would wait for an answer that can't come.
  dialog->Close(true);
  w.host.Frames(2);
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Wait));
  EXPECT_TRUE(w.SentIds().empty());
}

TEST(BattleMenuTest, SettingsAndHelpPressedTogetherOpenOneAfterTheOther) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  // Help is pressed first, yet settings opens first: presses made in the same frame are served in
  // a fixed order and not in the order they were made. The later one is kept, not lost.
  menu->view()->OnPressHelp();
  menu->view()->OnPressSetting();
  w.host.Frame();
  IUIPresenter* settings = w.HudChild(UIType::Battle_Config);
  ASSERT_NE(settings, nullptr);
  // Both screens hang under the HUD's front anchor.
  EXPECT_EQ(settings->viewTransform(), w.hud().uiFrontAnchor);
  EXPECT_EQ(w.HudChild(UIType::Battle_Help), nullptr);
  w.host.Frames(3);
  EXPECT_EQ(w.HudChild(UIType::Battle_Help), nullptr) << "help waits for the settings screen";

  dynamic_cast<UIPresenterBase&>(*settings).Close(UIAnswer::closeOneSelf, false);
  // Help opens by itself once settings has closed; no second press is made.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.HudChild(UIType::Battle_Help) != nullptr; }, 10));
  IUIPresenter* help = w.HudChild(UIType::Battle_Help);
  EXPECT_EQ(help->viewTransform(), w.hud().uiFrontAnchor);
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Help));
  dynamic_cast<UIPresenterBase&>(*help).Close(UIAnswer::closeOneSelf, false);
  w.host.Frame();
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Wait));
}

TEST(BattleMenuTest, TheReconnectionButtonAsksForASyncAndRestsFiveSecondsFromTheLastPress) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  BattleMenuView& view = *menu->view();
  eng::ui::Button& button = *view.m_ReconnectionButton->m_Button;
  // A known value is put here first, so the check below can tell that the sync request did not
  // overwrite it.
  w.messages->lastSendHandlerId = MessageHandlerID::TurnEnd;
  view.OnPressReconnection();
  EXPECT_FALSE(button.interactable());
  w.host.Frame();
  EXPECT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::SyncError});
  EXPECT_EQ(w.messages->lastSendHandlerId, MessageHandlerID::TurnEnd) << "a system request is not the last sent";
  EXPECT_EQ(MenuWorld::StateOf(*menu), static_cast<int32_t>(MenuState::Wait));

  // With the first press at 0 s, the second comes at 3 s, while the button is still resting; the
  // handler is called directly, so the resting button doesn't stop it. At 6 s the first wait would
  // be over, but the one from the second press runs until 8 s. At 8.5 s the button is usable
  // again.
  w.host.Seconds(3.0);
  EXPECT_FALSE(button.interactable());
  view.OnPressReconnection();
  w.host.Seconds(3.0);
  EXPECT_FALSE(button.interactable()) << "the second press started the wait again";
  w.host.Seconds(2.5);
  EXPECT_TRUE(button.interactable());
}

TEST(BattleMenuTest, ARetryLeavesTheBattleAndStartsThePuzzleAgain) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open(BattleType::Puzzle, 31);
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressRetry();
  SystemDialogPresenter* dialog = w.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->model->titleLabel, "Battle_MenuRetryTitle");
  EXPECT_EQ(dialog->model->selectButtonLabel, "Battle_MenuRetry_Yes");
  dialog->view()->OnPressSelect01();

  // The request to leave goes out within the press itself, before another frame runs.
  EXPECT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::ExitGame});
  auto match = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
  ASSERT_NE(match, nullptr);
  // The comparison covers the whole cache, so a field carried over from the old request, such as
  // deck 77, would show up here.
  BattleMatchCache expected;
  expected.battleType = BattleType::Puzzle;
  expected.puzzleId = 31;
  EXPECT_EQ(*match, expected) << "only the type and the puzzle";
  const auto& change = w.sequence->reserveChangeSequence();
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->nextSequenceType, SequenceType::BattleMatch);
  EXPECT_EQ(change->screenEffectType, BattleTypeSettingUtility::GetSetting(BattleType::Puzzle).screenEffectType);
  // A retry is reserved without force, whereas stopping a replay below sets it.
  EXPECT_FALSE(change->force);
  EXPECT_EQ(MenuWorld::StateOf(*menu), 99999);
  // A press after leaving must not move the state any more; otherwise a retire could be asked for
  // while the change to the next sequence is already reserved.
  menu->view()->OnPressRetire();
  w.host.Frame();
  EXPECT_EQ(MenuWorld::StateOf(*menu), 99999) << "inert until the battle screen goes";
}

TEST(BattleMenuTest, StoppingAReplayGoesBackToTheReplaysAtOnce) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open(BattleType::Replay);
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressCancelReplay();
  EXPECT_TRUE(w.host.log().Contains("OnPressCancel"));
  // This is a reference to the manager's own optional, so the wait below sees the value as soon as
  // it is set.
  const auto& change = w.sequence->reserveChangeSequence();
  w.host.RunUntil([&] { return change.has_value(); }, 5);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->nextSequenceType, SequenceType::Replay);
  EXPECT_EQ(change->screenEffectType, w.sequence->GetSequenceChangeScreenEffectType(SequenceType::Replay));
  EXPECT_TRUE(change->force);
  EXPECT_EQ(MenuWorld::StateOf(*menu), 99999);
  // No question is asked and no message is sent: stopping a replay is just a change of sequence.
  EXPECT_TRUE(w.SentIds().empty());
}

TEST(BattleMenuTest, BackToTheBattleClosesTheMenu) {
  MenuWorld w;
  BattleMenuPresenter* menu = w.Open();
  ASSERT_NE(menu, nullptr);
  menu->view()->OnPressReturnBattle();
  EXPECT_TRUE(w.host.log().Contains("Action:ReturnBattle"));
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.hud().menuPresenter; }, 10));
  // The HUD itself must be back in its waiting state too, not merely without a menu.
  EXPECT_EQ(w.hud().state().GetChild().GetState(), static_cast<int32_t>(BattleUIPresenter::State::Wait));
}

}  // namespace battle_menu_test
}  // namespace Vantor::Tests

namespace Vantor::Tests::battle_menu_test {

// Whoever opens the menu must tell its buttons apart by eye: each captioned with its phrase on a dark
// ground, none off the portrait canvas, none over another, under the menu's title.
TEST(BattleMenuTest, EveryShownButtonReadsItsActionInsideTheCanvas) {
  // A row lists the buttons its battle type shows, as the name of the button's group in the layout
  // and the caption a player must read on it.
  struct Row {
    const char* name;
    std::optional<BattleType> type;
    std::vector<std::pair<const char*, const char*>> buttons;
  };
  const Row rows[] = {
      {"rank", BattleType::Rank,
       {{"Retire", "Retire"}, {"Setting", "Settings"}, {"ReturnBattle", "Back to battle"}, {"Help", "Help"}}},
      {"puzzle", BattleType::Puzzle,
       {{"Retire", "Retire"}, {"Setting", "Settings"}, {"ReturnBattle", "Back to battle"}, {"Help", "Help"},
        {"RetryPuzzle", "Retry"}}},
      {"replay", BattleType::Replay, {{"ReturnBattle", "Back to battle"}, {"Help", "Help"}, {"CancelReplay", "Stop replay"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MenuWorld w;
    // The phrases are set before the menu is opened. Those of groups a row doesn't list, such as
    // "Resync", are given as well, because the check for unresolved captions is handed the menu's
    // whole root.
    dialog_checks::UsePhrases({{"Battle_MenuTitle", "Battle menu"},
                               {"Battle_MenuRetireTitle", "Retire"},
                               {"Menu_Setting", "Settings"},
                               {"Battle_MenuReturnBattle", "Back to battle"},
                               {"Common_Help", "Help"},
                               {"Battle_MenuRetryTitle", "Retry"},
                               {"Battle_MenuReconnection", "Resync"},
                               {"Battle_MenuCancelReplay", "Stop replay"},
                               {"Card_Type_Minion", "Minion"},
                               {"Card_Type_Spell", "Spell"},
                               {"Card_Type_Relic", "Relic"}});
    BattleMenuPresenter* menu = w.Open(row.type);
    ASSERT_NE(menu, nullptr);
    const eng::SceneObject& root = menu->view()->sceneObject();
    const eng::Rect canvas = dialog_checks::RectOf(root);
    // The positions below are judged against this canvas, so its width is confirmed before any of
    // them is measured.
    ASSERT_FLOAT_EQ(canvas.width, 720);
    EXPECT_EQ(dialog_checks::UnresolvedCaptions(root), std::vector<std::string>{});

    std::vector<eng::Rect> shown;
    for (const auto& [group, caption] : row.buttons) {
      SCOPED_TRACE(group);
      // "Retire" leads to the node "Retire/Button": the group is what the layout switches on and
      // off, the button inside it is what gets measured. A group that is off shows in
      // activeInHierarchy.
      const eng::Transform* found = root.transform().Find(std::string(group) + "/Button");
      ASSERT_NE(found, nullptr);
      const eng::SceneObject* object = &found->sceneObject();
      ASSERT_TRUE(object->activeInHierarchy());
      const auto* button = object->GetComponent<CommonButtonViewItem>();
      ASSERT_NE(button, nullptr);
      // The helper returns its findings as text, so a failed comparison prints what is wrong with
      // the button.
      EXPECT_EQ(dialog_checks::ButtonProblems(*button, caption), "");
      const eng::Rect rect = dialog_checks::RectOf(*object);
      EXPECT_TRUE(legibility::Inside(rect, canvas));
      // A button is compared with those measured before it, which covers each pair once: five
      // buttons make 0 + 1 + 2 + 3 + 4 = 10 comparisons.
      for (const eng::Rect& other : shown) EXPECT_FALSE(legibility::Overlap(rect, other));
      shown.push_back(rect);
    }
    const eng::Transform* title = root.transform().Find("Title");
    ASSERT_NE(title, nullptr);
    const auto* text = title->sceneObject().GetComponent<eng::ui::Text>();
    EXPECT_EQ(text->text(), "Battle menu");
    EXPECT_EQ(legibility::Problems(*text, dialog_parts::kPanel), "");
    EXPECT_EQ(dialog_checks::OutsideCanvas(root, canvas), std::vector<std::string>{});
  }
}

}  // namespace Vantor::Tests::battle_menu_test
