/*
 * Presses the back key in a simulated world and checks who receives it: the newest registered
 * observer, a marked button listed by that observer, the current sequence, or an exit dialog. The
 * manager tests build a fresh world, normally turn the event system on, set a current sequence and
 * call host.BackKey(). The outcome is read from the dialog stack, the sequence's counter and the
 * observers' counters. The world starts with no event system, so without EnableEvents() the key is
 * ignored. In the SDK tests the dialog may wait for a callback and then for one more frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackKeySdk.h"
#include "BackKeyWorld.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/testing/LogCapture.h"
#include "ui/presenter/BackKeyButtonObserver.h"
#include "ui/presenter/BackKeyObserver.h"

namespace {

using backkey_test::BackKeyWorld;
using backkey_test::SdkBackKeyWorld;
using Vantor::BackKeyButtonObserver;
using Vantor::BackKeyObserver;
using Vantor::SequenceType;

// A screen's view object carrying an observer (registered when made).
BackKeyObserver& Observer(const std::string& name, int* raised) {
  auto& observer = eng::CreateObject(name).AddComponent<BackKeyObserver>();
  // The listener keeps the raw pointer, so the caller's counter has to live for as long as the
  // observer can still be raised.
  observer.m_OnBackKey.AddListener([raised] { ++*raised; });
  return observer;
}

TEST(BackKeyManager, WithoutObserverTheTopSequencesAskToQuitAndTheOthersGetTheKey) {
  const std::vector<SequenceType> quitting = {SequenceType::Title, SequenceType::Home,  SequenceType::Single,
                                              SequenceType::Multi, SequenceType::Deck,  SequenceType::Shop,
                                              SequenceType::Menu};
  const std::vector<SequenceType> others = {SequenceType::Startup, SequenceType::Lobby, SequenceType::Story,
                                            SequenceType::DeckEdit, SequenceType::Battle, SequenceType::Gacha};
  // Each type gets its own world, so a dialog opened for one sequence can't be counted for the
  // next.
  for (bool quits : {true, false}) {
    for (SequenceType type : quits ? quitting : others) {
      BackKeyWorld w;
      w.EnableEvents();
      auto& sequence = w.Sequence(type);
      w.host.BackKey();
      EXPECT_EQ(w.FrontDialog() != nullptr, quits) << static_cast<int>(type);
      // The two outcomes exclude each other: Home gives a stack of 1 and a count of 0, Lobby a
      // stack of 0 and a count of 1.
      EXPECT_EQ(w.StackSize(), quits ? 1 : 0) << static_cast<int>(type);
      EXPECT_EQ(sequence.pressed, quits ? 0 : 1) << static_cast<int>(type);
    }
  }
}

TEST(BackKeyManager, ExitDialogQuitsOnYesOnly) {
  for (int press : {0, 2}) {  // 0: yes, 2: no
    BackKeyWorld w;
    w.EnableEvents();
    w.Sequence(SequenceType::Home);
    w.host.BackKey();
    Vantor::SystemDialogPresenter* dialog = w.FrontDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(w.UntilSelect(*dialog));
    Vantor::SystemDialogView* view = dialog->view();
    EXPECT_EQ(view->m_titleText->text(), "終了確認");
    EXPECT_EQ(view->m_messageText->text(), "ゲームを終了しますか？");
    EXPECT_EQ(view->m_select01Button->Label()->text(), "はい");
    EXPECT_EQ(view->m_cancelButton->Label()->text(), "いいえ");

    // "Yes" sits on the first select button and "no" on the cancel button, as the labels checked
    // above show.
    auto* button = press == 0 ? view->m_select01Button.get() : view->m_cancelButton.get();
    button->Button()->onClick.Invoke();
    EXPECT_EQ(eng::Application::isQuitting(), press == 0) << press;
    if (press == 0) continue;
    // The reference turns null once the dialog's node is gone, so it can be polled while the
    // dialog closes; the raw pointer couldn't be tested that way.
    Vantor::NodeRef<Vantor::IBehaviour> node(&dialog->node());
    EXPECT_TRUE(w.host.RunUntil([&] { return !node; }, 90));
    EXPECT_FALSE(eng::Application::isQuitting());
  }
}

TEST(BackKeyManager, KeyIsIgnoredWhileRoutingIsOff) {
  struct Case {
    const char* name;
    // Runs after the sequence is set and before the key is pressed, on a world that has no event
    // system yet; that is why the "no event system" case has nothing to do.
    std::function<void(BackKeyWorld&)> off;
  };
  const std::vector<Case> cases = {
      {"invalid", [](BackKeyWorld& w) { w.manager->SetInvalid(true); }},
      {"no event system", [](BackKeyWorld&) {}},
      {"event system disabled",
       [](BackKeyWorld& w) {
         // The event system has to exist first, so that its disabled flag is what stops the key
         // and not its absence.
         w.EnableEvents();
         eng::ui::EventSystem::current().enabled = false;
       }},
      {"sequence change",
       [](BackKeyWorld& w) {
         w.EnableEvents();
         // The world's sequence manager has an empty update, so it stays in this state instead of
         // moving on before the key arrives.
         w.sequences->state().SetState(static_cast<int>(Vantor::SequenceManager::State::ChangeSequence));
       }},
  };
  for (const Case& c : cases) {
    // One type for each way a key could leak through: Home would open the exit dialog, Lobby would
    // count a press.
    for (SequenceType type : {SequenceType::Home, SequenceType::Lobby}) {
      BackKeyWorld w;
      auto& sequence = w.Sequence(type);
      c.off(w);
      EXPECT_FALSE(w.manager->IsEnableBackKey()) << c.name;
      w.host.BackKey();
      EXPECT_EQ(w.StackSize(), 0) << c.name;
      EXPECT_EQ(sequence.pressed, 0) << c.name;
    }
  }
  // The counter-check: with an event system and nothing switched off, routing is on, so the false
  // results above come from the cases themselves.
  BackKeyWorld w;
  w.EnableEvents();
  EXPECT_TRUE(w.manager->IsEnableBackKey());
}

TEST(BackKeyManager, OnlyTheNewestObserverIsAsked) {
  BackKeyWorld w;
  w.EnableEvents();
  auto& sequence = w.Sequence(SequenceType::Home);
  int olderRaised = 0, newerRaised = 0;
  BackKeyObserver& older = Observer("Older", &olderRaised);
  BackKeyObserver& newer = Observer("Newer", &newerRaised);
  // Both observers registered themselves on creation, and the later one counts as the newest.
  ASSERT_EQ(w.manager->backKeys().size(), 2u);

  w.host.BackKey();
  EXPECT_EQ(newerRaised, 1);
  EXPECT_EQ(olderRaised, 0);

  // The screen in front is inactive: nothing, though the older one could serve.
  newer.OnChangeActive(false);
  w.host.BackKey();
  // The observer's own flag is turned back on while its scene object is turned off: either one
  // being off is enough to silence it.
  newer.sceneObject().SetActive(false);
  newer.OnChangeActive(true);
  w.host.BackKey();
  EXPECT_EQ(newerRaised, 1);
  EXPECT_EQ(olderRaised, 0);
  // Home without an observer would open the exit dialog, so an empty stack shows that the silent
  // observer swallows the key and doesn't pass it on to the sequence.
  EXPECT_EQ(w.StackSize(), 0);
  EXPECT_EQ(sequence.pressed, 0);

  // Once the newer view is gone the older one takes the key again.
  eng::testing::LogCapture log;
  eng::Destroy(newer.sceneObject());
  // The frame lets the destruction run, and with it the observer's removal from the manager's
  // list.
  w.host.Frame();
  EXPECT_TRUE(log.Contains("[BackKey]OnDestroy"));
  ASSERT_EQ(w.manager->backKeys().size(), 1u);
  w.host.BackKey();
  EXPECT_EQ(olderRaised, 1);

  // And with none left the sequence's rule applies.
  eng::Destroy(older.sceneObject());
  w.host.Frame();
  EXPECT_TRUE(w.manager->backKeys().empty());
  w.host.BackKey();
  EXPECT_NE(w.FrontDialog(), nullptr);
}

TEST(BackKeyManager, ObserversRegisterOnceAndLogTheirLife) {
  BackKeyWorld w;
  eng::testing::LogCapture log;
  int raised = 0;
  BackKeyObserver& observer = Observer("View", &raised);
  EXPECT_TRUE(log.Contains("[BackKey]Awake"));
  // The observer is already in the list from its creation, so adding it again must leave one
  // entry.
  w.manager->AddBackKey(&observer);
  ASSERT_EQ(w.manager->backKeys().size(), 1u);
  EXPECT_EQ(w.manager->backKeys()[0].get(), &observer);

  observer.OnChangeActive(false);
  EXPECT_TRUE(log.Contains("[BackKey]OnChangeActive - False", eng::LogType::Log));
  EXPECT_FALSE(observer.active());
  EXPECT_FALSE(observer.IsEnable());

  w.manager->DelBackKey(&observer);
  // Removing an observer that is no longer listed has no effect.
  w.manager->DelBackKey(&observer);
  EXPECT_TRUE(w.manager->backKeys().empty());
  // A null observer is not stored, so the list never gains an entry that can't be asked.
  w.manager->AddBackKey(nullptr);
  EXPECT_TRUE(w.manager->backKeys().empty());
}

// A button with a back-key mark under the observer's view; counts its clicks.
struct MarkedButton {
  BackKeyButtonObserver* mark = nullptr;
  // Stays null when the case gives the mark no button.
  eng::ui::Button* button = nullptr;
  int clicks = 0;
};

TEST(BackKeyManager, FirstUsableMarkedButtonIsPressed) {
  // Brace lists fill the fields in this order: {true, true, false} is an active object with a
  // disabled button that is still interactable, and {} is a fully usable one.
  struct Spec {
    bool objectActive = true;
    bool hasButton = true;
    bool buttonEnabled = true;
    bool interactable = true;
  };
  struct Case {
    const char* name;
    std::vector<Spec> buttons;
    int pressed;  // index of the clicked button, -1: none
    // Whether the observer's own event is raised, which happens when no mark in its list is
    // usable.
    bool eventRaised;
  };
  // A mark without a button still counts as usable, so the search stops there: nothing is clicked
  // (-1), the usable second button isn't reached and the event isn't raised. A button that is
  // merely not interactable is clicked all the same.
  const std::vector<Case> cases = {
      {"first inactive", {{false}, {}}, 1, false},
      {"first disabled", {{true, true, false}, {}}, 1, false},
      {"not interactable still clicks", {{true, true, true, false}, {}}, 0, false},
      {"mark without a button ends the search", {{true, false}, {}}, -1, false},
      {"none usable", {{false}, {true, true, false}}, -1, true},
      {"no marks", {}, -1, true},
  };
  for (const Case& c : cases) {
    BackKeyWorld w;
    w.EnableEvents();
    w.Sequence(SequenceType::Home);
    int raised = 0;
    BackKeyObserver& observer = Observer("View", &raised);
    // Sized once and not grown afterwards: the click listeners hold pointers into these elements,
    // and a reallocation would leave them dangling.
    std::vector<MarkedButton> marked(c.buttons.size());
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      const Spec& s = c.buttons[i];
      eng::SceneObject& object = eng::CreateObject("Button" + std::to_string(i), &observer.transform());
      if (s.hasButton) {
        marked[i].button = &object.AddComponent<eng::ui::Button>();
        int* clicks = &marked[i].clicks;
        marked[i].button->onClick.AddListener([clicks] { ++*clicks; });
        marked[i].button->SetEnabled(s.buttonEnabled);
        marked[i].button->SetInteractable(s.interactable);
      }
      marked[i].mark = &object.AddComponent<BackKeyButtonObserver>();
      object.SetActive(s.objectActive);
      // The order of this list is the order of the search, so index 0 is tried first.
      observer.m_Buttons.emplace_back(marked[i].mark);
    }
    w.host.BackKey();
    for (size_t i = 0; i < marked.size(); ++i)
      EXPECT_EQ(marked[i].clicks, static_cast<int>(i) == c.pressed ? 1 : 0) << c.name << " button " << i;
    EXPECT_EQ(raised, c.eventRaised ? 1 : 0) << c.name;
    // Even when no button is usable the key stays with the observer; Home's exit dialog must not
    // open.
    EXPECT_EQ(w.StackSize(), 0) << c.name;
  }
}

TEST(BackKeyButtonObserver, FindsTheButtonAddedAfterItsFirstUse) {
  eng::testing::Host host;
  eng::SceneObject& object = eng::CreateObject("Button");
  auto& mark = object.AddComponent<BackKeyButtonObserver>();
  // A failed lookup is not remembered: the mark reports no button now and finds the one added
  // below when it is asked again.
  EXPECT_EQ(mark.button(), nullptr);
  EXPECT_TRUE(mark.IsEnable());
  mark.Exec();  // nothing to press
  auto& button = object.AddComponent<eng::ui::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  EXPECT_EQ(mark.button(), &button);
  mark.Exec();
  EXPECT_EQ(clicks, 1);
}

TEST(BackKeyManager, SdkThatTakesTheExitGetsTheDialogOnlyWhenItCallsBack) {
  SdkBackKeyWorld w(/*hasExit=*/true);
  ASSERT_TRUE(Vantor::SDKManager::IsInited());
  w.EnableEvents();
  w.Sequence(SequenceType::Home);
  eng::testing::LogCapture log;
  w.host.BackKey();
  EXPECT_TRUE(log.Contains("SDK Exit Game Start"));
  EXPECT_TRUE(log.Contains("等待SDK确认关闭游戏"));
  // The key is handed to the SDK as a single Exit call, and no dialog opens until the SDK answers.
  EXPECT_EQ(w.host.activity().Count("Exit"), 1);
  EXPECT_EQ(w.StackSize(), 0);

  // The SDK's own confirmation says yes: the dialog comes through the main-thread queue.
  ASSERT_TRUE(Vantor::SDKBridge::Instance().OnSdkExit);
  Vantor::SDKBridge::Instance().OnSdkExit("");
  EXPECT_EQ(w.StackSize(), 0);
  // Calling back only queued the work; the stack is still 0 before this frame and 1 after it.
  w.host.Frame();
  EXPECT_NE(w.FrontDialog(), nullptr);
  EXPECT_EQ(w.StackSize(), 1);
}

TEST(BackKeyManager, SdkWithoutItsOwnExitLeavesItToTheDialog) {
  SdkBackKeyWorld w(/*hasExit=*/false);
  ASSERT_TRUE(Vantor::SDKManager::IsInited());
  w.EnableEvents();
  w.Sequence(SequenceType::Title);
  eng::testing::LogCapture log;
  w.host.BackKey();
  EXPECT_TRUE(log.Contains("SDK Exit Game Start"));
  EXPECT_FALSE(log.Contains("等待SDK确认关闭游戏"));
  // With HasExit false nothing is waited for: the dialog is there straight after the key press,
  // with no callback and no further frame.
  EXPECT_NE(w.FrontDialog(), nullptr);
  EXPECT_EQ(w.StackSize(), 1);
}

// A callback that comes after the manager has gone does nothing.
TEST(BackKeyManager, LateSdkCallbackAfterTheManagerIsGone) {
  SdkBackKeyWorld w(/*hasExit=*/true);
  w.EnableEvents();
  w.Sequence(SequenceType::Home);
  w.host.BackKey();
  ASSERT_TRUE(Vantor::SDKBridge::Instance().OnSdkExit);
  w.manager->Kill();
  // Killing takes effect by the end of this frame; the null check below makes sure the callback
  // really runs without a manager.
  w.host.Frame();
  ASSERT_FALSE(w.manager);
  Vantor::SDKBridge::Instance().OnSdkExit("");
  // Queued work would run here. Without this frame the empty stack would prove nothing, because a
  // dialog asked for by the callback appears only once a frame has run.
  w.host.Frame();
  EXPECT_EQ(w.StackSize(), 0);
}

}  // namespace
