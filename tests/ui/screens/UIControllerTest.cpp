/*
 * Drives UIController's screen stack, factory and set-up, and judges them largely by the order of
 * the calls that probe screens record. Create puts a screen on the stack and quiets what lies
 * beneath, closing or killing one undoes that, and CreateChild builds presenters that stay off the
 * stack. Stack tests clear the trace once their starting screens are open, so that just the step
 * under test is compared. Some set-up tests do without ScreenWorld and bind a bare or prefab-built
 * controller to a VM, through Init or through an enabled Core.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/Core.h"
#include "features/sdk/FilterSensitiveWords.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/LogCapture.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/presenter/UIContext.h"

namespace screens_test {
namespace {

using Vantor::IUIPresenter;
using Strings = std::vector<std::string>;

TEST(UIControllerStack, FullScreenScreenHidesDownToTheFirstFullScreenEntryAndItsCloseReverses) {
  ScreenWorld w;
  w.Open(UIType::Home_Banner);  // below the full-screen entry: stays visible
  w.Open(UIType::Home_Top);     // full screen
  w.Open(UIType::Home_Mission);
  w.Open(UIType::Home_Gift);
  w.trace.clear();

  Probe* cover = w.Open(UIType::Home_Friend);
  // The front screen is deactivated first, then screens are hidden from the front downwards. The
  // walk includes Home_Top, the first full-screen entry it meets, and stops there, so Home_Banner
  // gets no call.
  EXPECT_EQ(w.trace, (Strings{"Home_Gift SetActive(false)", "Home_Gift SetHide(true)", "Home_Mission SetHide(true)",
                              "Home_Top SetHide(true)"}));
  EXPECT_EQ(w.controller->GetFront(), cover);
  w.trace.clear();

  cover->Close(false);
  // Closing covers the same range in the same front-first order: Home_Gift is reactivated, then
  // all three are shown again.
  EXPECT_EQ(w.trace, (Strings{"Home_Friend Close", "Home_Gift SetActive(true)", "Home_Gift SetHide(false)",
                              "Home_Mission SetHide(false)", "Home_Top SetHide(false)"}));
  EXPECT_EQ(w.Labels(), (Strings{"Home_Banner", "Home_Top", "Home_Mission", "Home_Gift"}));
}

TEST(UIControllerStack, OrdinaryScreenOnlyDeactivatesTheFront) {
  ScreenWorld w;
  w.Open(UIType::Home_Top);
  w.Open(UIType::Home_Mission);
  w.Open(UIType::Home_Gift);
  w.trace.clear();
  Probe* modal = w.Open(UIType::Home_LoginBonus);
  // No SetHide appears, although a full-screen entry lies further down: hiding depends on the
  // screen being opened, not on those below it.
  EXPECT_EQ(w.trace, Strings{"Home_Gift SetActive(false)"});
  w.trace.clear();
  modal->Close(false);
  EXPECT_EQ(w.trace, (Strings{"Home_LoginBonus Close", "Home_Gift SetActive(true)"}));
}

// The stack is Home_Mission, Home_Gift, Home_LoginBonus, Home_Banner. Removing Home_Gift closes
// Home_Banner, then Home_LoginBonus, and leaves Home_Mission at the front.
TEST(UIControllerStack, RemovingAMiddleEntryClosesThoseAboveFrontFirst) {
  ScreenWorld w;
  Probe* s1 = w.Open(UIType::Home_Mission);
  Probe* s2 = w.Open(UIType::Home_Gift);
  w.Open(UIType::Home_LoginBonus);
  w.Open(UIType::Home_Banner);
  w.trace.clear();

  w.controller->Remove(*s2);
  // Only the Close lines are compared, which leaves open what activation calls come in between.
  // Home_Gift is not among them: Remove takes it off the stack without calling its Close.
  Strings closes;
  for (const auto& line : w.trace)
    if (line.ends_with("Close")) closes.push_back(line);
  EXPECT_EQ(closes, (Strings{"Home_Banner Close", "Home_LoginBonus Close"}));
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  ASSERT_FALSE(w.trace.empty());
  // Reactivating the remaining front screen must be the last step, after everything above it has
  // gone.
  EXPECT_EQ(w.trace.back(), "Home_Mission SetActive(true)");
  EXPECT_EQ(w.controller->GetFront(), s1);
}

// A loop that closes the front until the target is reached would never finish if the front refused
// to leave. Remove asks the stubborn screen once and takes it off the stack anyway.
TEST(UIControllerStack, AnEntryThatDoesNotLeaveStillEndsTheRemoval) {
  ScreenWorld w;
  w.Open(UIType::Home_Mission);
  Probe* s2 = w.Open(UIType::Home_Gift);
  Probe* s3 = w.Open(UIType::Home_LoginBonus);
  s3->stubborn = true;
  w.controller->Remove(*s2);
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  EXPECT_EQ(std::count(w.trace.begin(), w.trace.end(), "Home_LoginBonus Close"), 1);
}

// A flow that answers a screen's close by opening the next one (a dialog after a dialog, the login after the
// notice) keeps that next one: only the screens that stood above the closing one go with it.
TEST(UIControllerStack, AScreenOpenedInsideAnotherScreensCloseListenerStays) {
  ScreenWorld w;
  Probe* base = w.Open(UIType::Home_Mission);
  Probe* closing = w.Open(UIType::Home_Gift);
  w.Open(UIType::Home_Banner);  // above the closing one before its close: goes with it
  Probe* next = nullptr;
  // The listener runs while the close is still under way, so the new screen arrives on a stack
  // that is just being taken down.
  closing->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { next = w.Open(UIType::Home_LoginBonus); });
  w.trace.clear();
  // Probe declares its own Close(bool), which hides the base class's overload that takes an
  // answer, so the call goes through the base type.
  static_cast<Vantor::UIPresenterBase*>(closing)->Close(Vantor::UIAnswerPtr(), false);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(std::count(w.trace.begin(), w.trace.end(), "Home_Banner Close"), 1);
  EXPECT_EQ(std::count(w.trace.begin(), w.trace.end(), "Home_LoginBonus Close"), 0);
  EXPECT_EQ(w.Labels(), (Strings{"Home_Mission", "Home_LoginBonus"}));
  EXPECT_EQ(w.controller->GetFront(), next);
  // A few frames let the late destruction of the closed screens happen; it must not take the new
  // screen with it.
  w.host.Frames(3);
  EXPECT_EQ(w.Labels(), (Strings{"Home_Mission", "Home_LoginBonus"}));
  // Its own close later goes back to the screen below as ever.
  next->Close(false);
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  EXPECT_EQ(w.controller->GetFront(), base);
}

TEST(UIControllerStack, UnstackedPresenterAndEmptyStackAreQuiet) {
  ScreenWorld w;
  EXPECT_EQ(w.controller->GetFront(), nullptr);
  w.Register(UIType::Home_Gift);
  // Built as a child of the controller, so it is alive and has a parent but never enters the
  // stack.
  IUIPresenter* loose = w.controller->CreateChild(*w.controller, UIType::Home_Gift, w.ui);
  ASSERT_NE(loose, nullptr);
  // The first Remove meets an empty stack, the second below a stack of one. In neither case may a
  // screen be closed or reactivated for a presenter that is not on the stack.
  w.controller->Remove(*loose);
  w.Open(UIType::Home_Mission);
  w.trace.clear();
  w.controller->Remove(*loose);
  EXPECT_TRUE(w.trace.empty());
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
}

TEST(UIControllerStack, KillingAScreenTakesItOffTheStack) {
  ScreenWorld w;
  Probe* s1 = w.Open(UIType::Home_Mission);
  Probe* s2 = w.Open(UIType::Home_Gift);
  // Kill skips Close altogether, yet the entry must leave the stack at once, before the node is
  // destroyed.
  s2->Kill();
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  EXPECT_EQ(w.controller->GetFront(), s1);
  w.host.Frames(2);  // destroyed in the late pass; the stack holds no dangling entry
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
}

// An ignored screen is passed over by CloseAll, but it has no protection against the rule that
// closing a screen also closes those above it.
TEST(UIControllerCloseAll, SkipsIgnoredEntriesButClosingBelowTakesThemAlong) {
  struct Case {
    // The flags belong to the lower and the upper screen, in that order.
    bool ignoreFirst, ignoreSecond;
    Strings returned, left;
  };
  // In the first case Home_Mission closes and takes the ignored Home_Gift above it along, so the
  // stack ends empty although only Home_Mission is returned. In the second, Home_Gift closes alone
  // and the ignored Home_Mission stays. In the third, both are returned, the lower one first.
  const Case cases[] = {
      {false, true, {"Home_Mission"}, {}},
      {true, false, {"Home_Gift"}, {"Home_Mission"}},
      {false, false, {"Home_Mission", "Home_Gift"}, {}},
  };
  for (const Case& c : cases) {
    ScreenWorld w;
    w.Open(UIType::Home_Mission, c.ignoreFirst);
    w.Open(UIType::Home_Gift, c.ignoreSecond);
    Strings returned;
    // The returned screens are closed but can still be read, since no frame has run since then.
    for (const auto& entry : w.controller->CloseAll()) returned.push_back(dynamic_cast<Probe*>(entry.get())->label);
    EXPECT_EQ(returned, c.returned) << c.ignoreFirst << c.ignoreSecond;
    EXPECT_EQ(w.Labels(), c.left) << c.ignoreFirst << c.ignoreSecond;
  }
}

TEST(UIControllerCloseAll, EmptyStackClosesNothingAndCountsAsClosed) {
  ScreenWorld w;
  EXPECT_TRUE(w.controller->CloseAll().empty());
  EXPECT_TRUE(w.controller->IsClosedAll());
}

TEST(UIControllerCloseAll, IsClosedAllNamesEveryLiveEntry) {
  ScreenWorld w;
  Probe* s1 = w.Open(UIType::Home_Mission);
  w.Open(UIType::Home_Gift)->stubborn = true;  // stays on the stack, alive
  // Both names must turn up in the log, so the check has to go through the whole stack and not
  // stop at the first live entry.
  eng::testing::LogCapture log;
  EXPECT_FALSE(w.controller->IsClosedAll());
  EXPECT_TRUE(log.Contains("Not Closed UI:Home_Mission"));
  EXPECT_TRUE(log.Contains("Not Closed UI:Home_Gift"));
  (void)s1;
}

TEST(UIControllerFactory, TypesWithoutARowFailAndLeaveEverythingAsItWas) {
  // The list covers both ends of the enum, a named type that nobody registered, and a number
  // outside the enum.
  for (UIType type : {UIType::NONE, UIType::Deck_Share, UIType::NUM, static_cast<UIType>(999)}) {
    ScreenWorld w;
    w.Open(UIType::Home_Mission);
    w.trace.clear();
    int children = 0;
    // Child nodes are counted before and after, because a failed build could otherwise leave a
    // half-made node under the controller without the stack showing it.
    for (Vantor::IBehaviour* c = w.controller->child(); c; c = c->next()) ++children;
    EXPECT_THROW(w.controller->Create(type), std::invalid_argument) << static_cast<int>(type);
    int after = 0;
    for (Vantor::IBehaviour* c = w.controller->child(); c; c = c->next()) ++after;
    EXPECT_EQ(after, children);
    // An empty trace shows that the failure comes before the current front screen is deactivated.
    EXPECT_TRUE(w.trace.empty());
    EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  }
}

// Settings are looked up by type and not by class. Menu_Config has a row in the fixture and gets
// its values; Battle_Config has none and gets the defaults, which read as Ignore.
TEST(UIControllerFactory, OneClassForTwoTypesKeepsEachTypesSettings) {
  ScreenWorld w;
  w.Register<SharedProbe>(UIType::Menu_Config);
  w.Register<SharedProbe>(UIType::Battle_Config);
  IUIPresenter* menu = w.controller->Create(UIType::Menu_Config);
  IUIPresenter* battle = w.controller->Create(UIType::Battle_Config);
  ASSERT_NE(dynamic_cast<SharedProbe*>(menu), nullptr);
  ASSERT_NE(dynamic_cast<SharedProbe*>(battle), nullptr);
  EXPECT_EQ(menu->uiType(), UIType::Menu_Config);
  EXPECT_EQ(battle->uiType(), UIType::Battle_Config);
  EXPECT_EQ(menu->uiSetting().ToString(), "Header:Disable, Back Footer:Disable, Back HeaderItem:0 UI:FullScreen BackGround:Blur");
  EXPECT_EQ(battle->uiSetting().ToString(),
            "Header:Ignore, IgnoreSibling Footer:Ignore, IgnoreSibling HeaderItem:Ignore, IgnoreSibling UI:0 "
            "BackGround:Ignore");
  // A screen made by Create shares the controller's own context object, unlike a screen effect,
  // whose context is null.
  EXPECT_EQ(menu->uiContext(), w.controller->uiContext());
  EXPECT_NE(menu->uiContext(), nullptr);
}

// The layer follows from the type alone: the two system types land on the system layer, an
// ordinary screen on the UI layer.
TEST(UIControllerFactory, SystemTypesGoToTheSystemLayer) {
  ScreenWorld w;
  EXPECT_EQ(w.Open(UIType::SystemDialog)->viewTransform(), w.system);
  EXPECT_EQ(w.Open(UIType::SubDownload)->viewTransform(), w.system);
  EXPECT_EQ(w.Open(UIType::Home_Top)->viewTransform(), w.ui);
}

TEST(UIControllerFactory, ChildrenAreBuiltUnderTheirParentAndNotStacked) {
  ScreenWorld w;
  Probe* screen = w.Open(UIType::Home_Mission);
  w.Register(UIType::Home_Gift);
  IUIPresenter* child = w.controller->CreateChild(*screen, UIType::Home_Gift);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetParent(), screen);
  // No transform was passed, so the view goes to the UI layer; the call further down names the
  // system layer and gets that.
  EXPECT_EQ(child->viewTransform(), w.ui);
  EXPECT_EQ(child->uiType(), UIType::Home_Gift);
  EXPECT_EQ(w.Labels(), Strings{"Home_Mission"});
  IUIPresenter* placed = w.controller->CreateChild(static_cast<IUIPresenter&>(*screen), UIType::Home_Gift, w.system);
  EXPECT_EQ(placed->viewTransform(), w.system);
  // Not stacked, but listed while alive (the scenario driver's view of the battle's dialogs).
  const auto listed = [&] {
    std::vector<IUIPresenter*> out;
    for (const Vantor::UIPresenterRef& ref : Vantor::ChildPresentersOf(*w.controller)) out.push_back(ref.get());
    return out;
  };
  // Listed in the order they were built, and a killed child drops out straight away, without
  // waiting for a frame.
  EXPECT_EQ(listed(), (std::vector<IUIPresenter*>{child, placed}));
  child->node().Kill();
  EXPECT_EQ(listed(), (std::vector<IUIPresenter*>{placed}));
}

// The front of a stacked screen is the entry directly above it. A child has no place on the stack,
// so the search climbs its parents to the first stacked one and answers for that.
TEST(UIControllerFront, FrontOfAScreenOfAChildAndOfABar) {
  ScreenWorld w;
  w.Register(UIType::Header);
  IUIPresenter* lonely = w.controller->CreateChild(*w.controller, UIType::Header, w.ui);
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*lonely), nullptr);  // empty stack

  Probe* s1 = w.Open(UIType::Home_Mission);
  Probe* s2 = w.Open(UIType::Home_Gift);
  Probe* s3 = w.Open(UIType::Home_LoginBonus);
  w.Register(UIType::Home_Banner);
  IUIPresenter* child = w.controller->CreateChild(*s2, UIType::Home_Banner);
  IUIPresenter* grandChild = w.controller->CreateChild(*child, UIType::Home_Banner);

  // The stack is s1, s2, s3. Nothing lies above s3, so it gets null, and s1 gets s2. The child and
  // the grandchild both climb to s2 and get s3. The bar has no stacked ancestor, so the whole
  // stack counts as in front of it and it gets the bottom entry, s1.
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*s3), nullptr);
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*s1), s2);
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*child), s3);
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*grandChild), s3);
  EXPECT_EQ(w.controller->GetFrontUIPresenter(*lonely), s1);
  // The presenter base asks the same question.
  EXPECT_EQ(s1->HasFrontUIPresenter(), false);  // no view loaded yet
}

TEST(UIControllerInit, BindsOnceWithContextStatusBarAndUnlinksOnDestroy) {
  ScreenWorld w;
  EXPECT_EQ(w.vm->uiController.get(), w.controller);
  EXPECT_EQ(w.controller->vm(), w.vm);
  ASSERT_NE(w.controller->uiContext(), nullptr);
  EXPECT_EQ(w.controller->uiContext()->uiController(), w.controller);
  ASSERT_NE(w.controller->statusBar(), nullptr);
  EXPECT_EQ(w.controller->statusBar()->parent(), w.fixedRoot);

  auto context = w.controller->uiContext();
  auto& other = eng::CreateObject("VM2").AddComponent<Vantor::VM>();
  // A second Init is ignored even with a different VM: the first binding and its context stay, and
  // the other VM is not told of the controller.
  w.controller->Init(other);
  EXPECT_EQ(w.controller->vm(), w.vm);
  EXPECT_EQ(w.controller->uiContext(), context);
  EXPECT_EQ(other.uiController.get(), nullptr);

  eng::Destroy(w.controller->sceneObject());
  // Destroy takes effect as the frame runs, and after it the VM's link must read as null instead
  // of dangling.
  w.host.Frame();
  EXPECT_EQ(w.vm->uiController.get(), nullptr);
}

TEST(UIControllerInit, LoadsTheWordFilterByFirstCharacter) {
  eng::testing::Host host;
  // The asset has to be in place before Init, which is when the list is read. The text mixes both
  // kinds of line ending and has blank lines, which must not count as words.
  host.AddTestAsset("sensitivewords",
                    std::make_shared<eng::TextAsset>("sensitivewords", "abc\r\n\n\r\nab\nb\r\n\xe6\xad\xbb\xe3\x81\xad\n"));
  auto& vm = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
  auto& controller = eng::CreateObject("SingleDisplay").AddComponent<Vantor::UIController>();
  controller.Init(vm);
  const auto& table = Vantor::FilterSensitiveWords::table();
  // Four words fall under three first characters. "abc" and "ab" share a key and keep their order
  // in the file, and no carriage return is left on "abc" or "b".
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table.at("a"), (Strings{"abc", "ab"}));
  EXPECT_EQ(table.at("b"), Strings{"b"});
  // The key is the whole three-byte UTF-8 character, so words are grouped by character and not by
  // first byte.
  EXPECT_EQ(table.at("\xe6\xad\xbb"), Strings{"\xe6\xad\xbb\xe3\x81\xad"});
  EXPECT_EQ(Vantor::FilterSensitiveWords::wordCount(), 4u);
}

TEST(UICameraTest, CreateNamesTheCameraUnderItsParent) {
  eng::testing::Host host;
  // Registered first because the display further down is loaded from the registry by its path.
  Vantor::layouts::RegisterScreenLayouts(host.engine().Service<eng::PrefabRegistry>());
  auto& holder = eng::CreateObject("Shared");
  Vantor::UICamera* camera = Vantor::UICamera::Create(&holder.transform());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->sceneObject().name(), "UICamera");
  EXPECT_EQ(camera->transform().parent(), &holder.transform());
  EXPECT_NE(camera->camera(), nullptr);

  // The display built from its layout takes that camera for its canvas and finds its layers.
  auto& vm = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
  auto& display = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("System/SingleDisplay"));
  auto* controller = display.GetComponent<Vantor::UIController>();
  ASSERT_NE(controller, nullptr);
  controller->Init(vm);
  // The camera was made before the display and is not handed to it, so the display has to find it
  // by itself.
  EXPECT_EQ(display.GetComponent<eng::ui::Canvas>()->worldCamera.get(), camera->camera());
  ASSERT_NE(controller->uiTransform(), nullptr);
  // The UI layer must be the first child. For the other two only their relative order counts, so
  // further children may stand in between.
  EXPECT_EQ(controller->uiTransform()->GetSiblingIndex(), 0);
  EXPECT_LT(controller->uiTransform()->GetSiblingIndex(), controller->screenEffectTransform()->GetSiblingIndex());
  EXPECT_LT(controller->screenEffectTransform()->GetSiblingIndex(), controller->systemTransform()->GetSiblingIndex());
  EXPECT_NE(controller->statusBarView(), nullptr);
}

TEST(UIControllerInit, BindsItselfWhenCreatedUnderAnEnabledCore) {
  eng::testing::Host host;
  auto& vm = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
  {
    auto& early = eng::CreateObject("Early").AddComponent<Vantor::UIController>();
    EXPECT_EQ(early.vm(), nullptr);  // no Core yet: waits for Init
  }
  // From here on an enabled Core exists, which is where a new controller takes its VM from.
  Vantor::Core core(vm);
  auto& controller = eng::CreateObject("SingleDisplay").AddComponent<Vantor::UIController>();
  // No frame runs after AddComponent, so the binding must happen while the component is being
  // added, and it must set the link on both sides.
  EXPECT_EQ(controller.vm(), &vm);
  EXPECT_EQ(vm.uiController.get(), &controller);
  auto context = controller.uiContext();
  controller.Init(vm);  // start-up's explicit call changes nothing
  EXPECT_EQ(controller.uiContext(), context);
}

}  // namespace
}  // namespace screens_test
