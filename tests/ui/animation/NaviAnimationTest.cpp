/*
 * Checks the menu, navigation, home-select and title animations against positions worked out by
 * hand. For the tweened screens a test builds a small object tree, wakes the component, starts In,
 * PlayAnime or Out, and compares positions partway with Lerp and Share before checking the state
 * at rest. The select tests read animator parameters instead, and the title tests look at sibling
 * order, log lines and hub notices. Objects are mostly found by name, so the names and paths built
 * here have to match what the components look up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "core/VMFixture.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/Tw.h"
#include "ui/animation/HomeSelectAnimation.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/animation/UIGlobalNaviScreenAnimation.h"
#include "ui/animation/UIGlobalNaviSecondScreenAnimation.h"
#include "ui/animation/UIMenuAnimation.h"
#include "ui/animation/UITitleAnimation.h"

namespace {

using namespace Vantor;
constexpr float kNaviTol = 0.05f;

// The eased share of a tween that starts at `at` and lasts `duration`, `elapsed` seconds into its sequence.
float Share(tw::Ease ease, float elapsed, float at, float duration) {
  // The clamp gives 0 before the tween starts and 1 after it ends. At 0.15 s, a tween starting at
  // 0.08 and lasting 0.2 is 0.07 / 0.2 = 0.35 of the way, before easing.
  return tw::Evaluate(ease, std::clamp((elapsed - at) / duration, 0.0f, 1.0f));
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Walks the slash-separated path from parent, reusing objects that exist and creating the rest, so
// calls sharing a prefix share its objects. Only the last object gets the position, and it is set
// even if that object already existed: a call without a position moves it to zero.
eng::SceneObject& Child(eng::SceneObject& parent, const std::string& path, eng::Vector3 at = {}) {
  eng::Transform* t = &parent.transform();
  eng::SceneObject* made = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    eng::Transform* found = t->Find(name);
    made = found ? &found->sceneObject() : &eng::CreateObject(name, t, true);
    t = &made->transform();
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  made->transform().SetLocalPosition(at);
  return *made;
}

float X(eng::SceneObject& o) { return o.transform().localPosition().x; }
float Y(eng::SceneObject& o) { return o.transform().localPosition().y; }

struct NaviAnimationTest : ::testing::Test {
  eng::testing::Host host;
  void SetUp() override { tw::settings().autoPlay = false; }
  // The limit of 300 turns an animation that never ends into a failure instead of a hang. A failed
  // ASSERT_TRUE leaves just this helper, so the calling test carries on to its own checks.
  void RunUntilRest(AnimationBase& anim) {
    ASSERT_TRUE(host.RunUntil([&] { return !anim.IsPlaying(); }, 300));
  }
};

TEST_F(NaviAnimationTest, MenuRowsSlideInOneAfterAnotherOverFourRows) {
  eng::SceneObject& menu = eng::CreateObject("Menu", nullptr, true);
  menu.SetActive(false);
  const std::vector<std::vector<std::string>> rows{{"BtnProfile", "BtnRanking"}, {"BtnHelp", "BtnShotcut"},
                                                   {"BtnConfig", "BtnReplay"}, {"BtnLibrary", "BtnBook"}};
  for (const auto& row : rows)
    for (const auto& name : row) Child(menu, "Menu/" + name + "/MenuBtnOther", {15, 7, 0});
  for (const char* name : {"BtnInheriting", "BtnReset", "BtnAgreement", "BtnContact", "BtnTitleBack"})
    Child(menu, std::string("Support/") + name + "/CommonBtnLarge", {15, 7, 0});
  auto& anim = menu.AddComponent<UIMenuAnimation>();
  menu.SetActive(true);
  ASSERT_EQ(anim.menuButtonList.size(), 4u);
  // Five support buttons in pairs make rows of 2, 2 and 1, which is why the third row holds a
  // single button.
  ASSERT_EQ(anim.supportButtonList.size(), 3u);
  EXPECT_EQ(anim.supportButtonList[2].size(), 1u);
  EXPECT_EQ(anim.BaseCanvasGroup->alpha, 0);

  bool done = false;
  anim.In([&] { done = true; });
  EXPECT_EQ(anim.BaseCanvasGroup->alpha, 1);
  ASSERT_TRUE(*anim.slideInSequence);
  // Rows start 0.08 s apart and slide for 0.2 s, so the fourth starts at 3 * 0.08 = 0.24 and ends
  // at 0.44.
  EXPECT_NEAR((*anim.slideInSequence)->Duration(), 0.44f, 1e-4f);
  eng::SceneObject& firstRow = menu.transform().Find("Menu/BtnProfile/MenuBtnOther")->sceneObject();
  eng::SceneObject& lastRow = menu.transform().Find("Menu/BtnBook/MenuBtnOther")->sceneObject();
  eng::SceneObject& support = menu.transform().Find("Support/BtnContact/CommonBtnLarge")->sceneObject();
  // No frame has run yet: In itself puts the rows at their starting x, so they are not seen at
  // rest for a frame. The y of 7 is left alone.
  EXPECT_EQ(X(firstRow), -1200);
  EXPECT_EQ(X(lastRow), -1200);
  EXPECT_EQ(Y(lastRow), 7);

  host.Seconds(0.15);
  // The expected values use the sequence's own elapsed time rather than 0.15, since frames need
  // not add up to exactly that.
  const float e = (*anim.slideInSequence)->Elapsed();
  EXPECT_NEAR(X(firstRow), Lerp(-1200, 15, Share(tw::Ease::OutExpo, e, 0, 0.2f)), kNaviTol);
  // BtnContact is in the second support row, hence the start at 0.08. The support rows run
  // alongside the menu rows instead of after them.
  EXPECT_NEAR(X(support), Lerp(-1200, 15, Share(tw::Ease::OutExpo, e, 0.08f, 0.2f)), kNaviTol);
  EXPECT_EQ(X(lastRow), -1200);  // row 4 starts at 0.24
  RunUntilRest(anim);
  EXPECT_TRUE(done);
  EXPECT_NEAR(X(lastRow), 15, kNaviTol);
  EXPECT_NEAR(X(support), 15, kNaviTol);
}

TEST_F(NaviAnimationTest, MenuWithAMissingButtonStopsFindingRowsThere) {
  eng::SceneObject& menu = eng::CreateObject("Menu", nullptr, true);
  menu.SetActive(false);
  // BtnShotcut, the partner of BtnHelp, is absent, so the search keeps the first pair and gives up
  // at the second. The buttons also have no MenuBtnOther child, and In must still finish and call
  // back.
  for (const char* name : {"BtnProfile", "BtnRanking", "BtnHelp"}) Child(menu, std::string("Menu/") + name);
  auto& anim = menu.AddComponent<UIMenuAnimation>();
  menu.SetActive(true);
  EXPECT_EQ(anim.menuButtonList.size(), 1u);
  EXPECT_TRUE(anim.supportButtonList.empty());
  bool done = false;
  anim.In([&] { done = true; });
  RunUntilRest(anim);
  EXPECT_TRUE(done);
}

// Builds a navigation screen with two of its buttons. The root stays inactive until the children
// and the component are in place, so that the component finds them when the root is activated.
struct NaviScreen {
  eng::SceneObject& root = eng::CreateObject("Navi", nullptr, true);
  eng::SceneObject& title = Child(root, "HomeTitle");
  std::vector<eng::SceneObject*> buttons, covers, decorations;
  UIGlobalNaviScreenAnimation* anim = nullptr;

  // BtnCenter is left out: the animation skips it.
  NaviScreen() {
    root.SetActive(false);
    const std::vector<std::pair<std::string, eng::Vector3>> placed{{"BtnLeft", {-240, 100, 0}},
                                                                   {"BtnRight", {240, 120, 0}}};
    for (const auto& [name, at] : placed) {
      eng::SceneObject& b = Child(root, name, at);
      buttons.push_back(&b);
      covers.push_back(&Child(b, "TransitionBtnBase/TransitionBtnBg/Cover", {0, 10, 0}));
      eng::SceneObject& deco = Child(b, "TransitionBtnBase/Decoration/Deco", {0, 50, 0});
      deco.AddComponent<eng::ui::Image>();
      decorations.push_back(&deco);
    }
    anim = &root.AddComponent<UIGlobalNaviScreenAnimation>();
    root.SetActive(true);
  }
};

TEST_F(NaviAnimationTest, NaviScreenFindsThePresentButtonsAndRisesThemIn) {
  NaviScreen s;
  UIGlobalNaviScreenAnimation& anim = *s.anim;
  ASSERT_EQ(anim.btnList.size(), 2u);
  EXPECT_EQ(anim.btnList[1].get(), s.buttons[1]);
  EXPECT_EQ(anim.buttonPositonList[1], eng::Vector3(240, 120, 0));
  EXPECT_EQ(anim.backGroundList[0].get(), s.covers[0]);
  EXPECT_EQ(anim.decorationTopList[1].get(), s.decorations[1]);
  EXPECT_EQ(anim.title.get(), &s.title);
  // The fixture adds no CanvasGroup to these buttons, so this one was put there by the component.
  ASSERT_NE(s.buttons[0]->GetComponent<eng::ui::CanvasGroup>(), nullptr);

  std::vector<bool> flags;
  anim.IsAnimation().Subscribe([&](bool b) { flags.push_back(b); });
  bool done = false;
  anim.In([&] { done = true; });
  EXPECT_TRUE(anim.isAnimationValue());
  EXPECT_EQ(Y(*s.buttons[0]), -200);
  // The cover starts 220 above its resting y of 10 and sinks into place, while its button rises
  // from -200.
  EXPECT_EQ(Y(*s.covers[1]), 230);
  EXPECT_EQ(Y(*s.decorations[1]), 30);  // the first decoration's y less 20
  EXPECT_EQ(s.buttons[1]->GetComponent<eng::ui::CanvasGroup>()->alpha, 0);

  host.Seconds(0.15);
  const float e = (*anim.slideInSequence)->Elapsed();
  EXPECT_NEAR(Y(*s.buttons[1]), Lerp(-200, 120, Share(tw::Ease::OutExpo, e, 0.08f, 0.2f)), kNaviTol);
  // The second button starts at 0.08 and its cover at 0.18. Near 0.15 s the cover's share is
  // therefore still clamped to 0 and it waits at 230.
  EXPECT_NEAR(Y(*s.covers[1]), Lerp(230, 10, Share(tw::Ease::OutExpo, e, 0.18f, 0.3f)), kNaviTol);
  RunUntilRest(anim);
  EXPECT_TRUE(done);
  EXPECT_FALSE(anim.isAnimationValue());
  EXPECT_EQ(s.buttons[1]->transform().localPosition(), eng::Vector3(240, 120, 0));
  EXPECT_NEAR(Y(*s.decorations[0]), 50, kNaviTol);
  // The subscriber sees three values: false, then true as the run begins, then false once it is at
  // rest.
  EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
}

TEST_F(NaviAnimationTest, NaviScreenInRunAgainPutsTheButtonsBackFirst) {
  NaviScreen s;
  UIGlobalNaviScreenAnimation& anim = *s.anim;
  anim.In();
  RunUntilRest(anim);
  // Spoils position, active state and alpha after a complete run. The second In has to work from
  // the positions stored at wake-up; reading the current ones would bring the button to rest at
  // 999.
  s.buttons[0]->transform().SetLocalPosition({999, 999, 0});
  s.buttons[0]->SetActive(false);
  s.buttons[0]->GetComponent<eng::ui::CanvasGroup>()->alpha = 0.3f;
  s.title.SetActive(false);

  anim.In();
  EXPECT_TRUE(s.buttons[0]->activeSelf());
  EXPECT_TRUE(s.title.activeSelf());
  EXPECT_EQ(X(*s.buttons[0]), -240);
  EXPECT_EQ(Y(*s.buttons[0]), -200);  // the from value, then back to the stored 100
  RunUntilRest(anim);
  EXPECT_EQ(s.buttons[0]->transform().localPosition(), eng::Vector3(-240, 100, 0));
  EXPECT_EQ(s.buttons[0]->GetComponent<eng::ui::CanvasGroup>()->alpha, 1);
}

TEST_F(NaviAnimationTest, NaviScreenOutVanishesAtOnce) {
  NaviScreen s;
  s.anim->In();
  RunUntilRest(*s.anim);
  bool done = false;
  s.anim->Out([&] { done = true; });
  host.Frames(2);
  EXPECT_EQ(s.anim->BaseCanvasGroup->alpha, 0);
  EXPECT_TRUE(done);
}

// Builds the parent screen's three buttons and a second screen with three items of its own. The
// parent buttons get their CanvasGroup here, and btnList is filled before the second screen is
// activated, because waking moves the listed items off to the left.
struct SecondScreen {
  eng::SceneObject& parent = eng::CreateObject("Navi", nullptr, true);
  eng::SceneObject& title = Child(parent, "HomeTitle");
  eng::SceneObject& right = Child(parent, "BtnRight", {240, 120, 0});
  eng::SceneObject& left = Child(parent, "BtnLeft", {-240, 100, 0});
  eng::SceneObject& center = Child(parent, "BtnCenter", {0, 110, 0});
  eng::SceneObject& second = Child(parent, "Second");
  std::vector<eng::SceneObject*> items;
  UIGlobalNaviSecondScreenAnimation* anim = nullptr;

  SecondScreen() {
    for (eng::SceneObject* b : {&right, &left, &center}) b->AddComponent<eng::ui::CanvasGroup>();
    second.SetActive(false);
    anim = &second.AddComponent<UIGlobalNaviSecondScreenAnimation>();
    for (const char* name : {"S1", "S2", "S3"}) {
      items.push_back(&Child(second, name, {0, 40, 0}));
      anim->btnList.emplace_back(items.back());
    }
    second.SetActive(true);  // wakes, then hides itself
  }
  // Reads through the current sequence, so it is for use after PlayAnime or Out has made one.
  float Elapsed() const { return (*anim->slideInSequence)->Elapsed(); }
};

TEST_F(NaviAnimationTest, SecondScreenWakesHiddenWithItsButtonsOffToTheLeft) {
  SecondScreen s;
  EXPECT_FALSE(s.second.activeSelf());
  EXPECT_EQ(s.anim->parent.get(), &s.parent);
  ASSERT_EQ(s.anim->parentBtnList.size(), 3u);
  // The parent list begins with right and then left, and btnPos follows the same order: index 1 is
  // the left button's resting place.
  EXPECT_EQ(s.anim->parentBtnList[0].get(), &s.right);
  EXPECT_EQ(s.anim->btnPos[1], eng::Vector2(-240, 100));
  for (eng::SceneObject* item : s.items) EXPECT_EQ(item->transform().localPosition(), eng::Vector3(-1200, 40, 0));
}

TEST_F(NaviAnimationTest, SecondScreenPlayAnimeRaisesTheChosenButtonAndSlidesItsOwnIn) {
  SecondScreen s;
  s.anim->PlayAnime("BtnLeft");
  EXPECT_TRUE(s.anim->isAnimationValue());
  EXPECT_TRUE(s.second.activeSelf());
  EXPECT_FALSE(s.title.activeSelf());

  // The chosen button moves in two legs: x to 0 during the first 0.2 s, then y up to 970 during
  // the next 0.3 s. The other two drop to -200 and fade over 0.4 s from the start.
  host.Seconds(0.2);
  float e = s.Elapsed();
  EXPECT_NEAR(X(s.left), Lerp(-240, 0, Share(tw::Ease::InExpo, e, 0, 0.2f)), 0.5f);
  EXPECT_NEAR(Y(s.left), Lerp(100, 970, Share(tw::Ease::OutExpo, e, 0.2f, 0.3f)), 0.5f);
  EXPECT_NEAR(Y(s.right), Lerp(120, -200, Share(tw::Ease::OutExpo, e, 0, 0.4f)), 0.5f);
  EXPECT_NEAR(s.right.GetComponent<eng::ui::CanvasGroup>()->alpha, 1 - Share(tw::Ease::OutQuad, e, 0, 0.4f), 1e-3f);
  EXPECT_EQ(X(*s.items[0]), -1200);

  host.Seconds(0.3);
  e = s.Elapsed();
  EXPECT_NEAR(X(s.left), 0, 0.5f);
  EXPECT_NEAR(Y(s.left), Lerp(100, 970, Share(tw::Ease::OutExpo, e, 0.2f, 0.3f)), 0.5f);
  EXPECT_NEAR(Y(s.center), -200, 0.5f);
  // The screen's own items enter from 0.3 s, before the chosen button has finished rising at 0.5.
  // The third starts at 0.46 and is the last to stop, at 0.66.
  EXPECT_NEAR(X(*s.items[0]), Lerp(-1200, 0, Share(tw::Ease::OutExpo, e, 0.3f, 0.2f)), 0.5f);
  EXPECT_NEAR(X(*s.items[2]), Lerp(-1200, 0, Share(tw::Ease::OutExpo, e, 0.46f, 0.2f)), 0.5f);
  // The right button has faded out by 0.4 s but stays active until the whole sequence is over, as
  // the checks after the next wait show.
  EXPECT_TRUE(s.right.activeSelf());

  host.Seconds(0.3);
  EXPECT_FALSE(s.anim->isAnimationValue());
  EXPECT_FALSE(s.right.activeSelf());
  EXPECT_FALSE(s.center.activeSelf());
  EXPECT_TRUE(s.left.activeSelf());
  EXPECT_NEAR(X(*s.items[2]), 0, kNaviTol);
}

TEST_F(NaviAnimationTest, SecondScreenOutWalksItsButtonsBackwardsAndRestoresTheOrder) {
  SecondScreen s;
  s.anim->PlayAnime("BtnLeft");
  // The entry lasts 0.66 s, so 0.8 s brings it to rest before Out is called.
  host.Seconds(0.8);
  ASSERT_FALSE(s.anim->isAnimationValue());

  s.anim->Out("BtnLeft");
  EXPECT_EQ(s.anim->btnList.front().get(), s.items[2]);  // reversed while it runs
  host.Frame();
  EXPECT_TRUE(s.right.activeSelf());  // shown when the sequence starts
  EXPECT_TRUE(s.center.activeSelf());
  host.Seconds(0.1);
  const float e = s.Elapsed();
  // The last button leaves first.
  EXPECT_NEAR(X(*s.items[2]), Lerp(0, -1200, Share(tw::Ease::OutExpo, e, 0, 0.2f)), 0.5f);
  EXPECT_NEAR(X(*s.items[1]), Lerp(0, -1200, Share(tw::Ease::OutExpo, e, 0.08f, 0.2f)), 0.5f);
  // About 0.1 s in, the first item has not started, as it now comes last in the reversed list.
  EXPECT_NEAR(X(*s.items[0]), 0, 0.5f);

  host.Seconds(1.0);
  EXPECT_FALSE(s.anim->isAnimationValue());
  // The reversal is undone at the end. If it were kept, the next PlayAnime would bring the items
  // in from last to first.
  EXPECT_EQ(s.anim->btnList.front().get(), s.items[0]);
  EXPECT_TRUE(s.title.activeSelf());
  EXPECT_FALSE(s.second.activeSelf());
  EXPECT_NEAR(X(s.left), -240, kNaviTol);
  EXPECT_NEAR(Y(s.left), 100, kNaviTol);
  EXPECT_NEAR(Y(s.right), 120, kNaviTol);
  EXPECT_NEAR(s.right.GetComponent<eng::ui::CanvasGroup>()->alpha, 1, 1e-3f);
  for (eng::SceneObject* item : s.items) EXPECT_NEAR(X(*item), -1200, kNaviTol);
}

// An animator with the parameters the select code sets and one state without transitions. Nothing
// consumes a trigger, so those that were set stay pending and Triggers can read them back through
// GetBool.
struct SelectAnimator {
  eng::anim::Animator* animator = nullptr;
  SelectAnimator() {
    using T = eng::anim::AnimatorControllerParameterType;
    auto controller = std::make_shared<eng::anim::AnimatorController>();
    for (const char* t : {"OpenLeft", "OpenCenter", "OpenRight", "CloseLeft", "CloseCenter", "CloseRight", "FastOpen"})
      controller->AddParameter(t, T::Trigger);
    controller->AddParameter("Fast", T::Bool);
    controller->AddParameter("CurrentSelectState", T::Int);
    controller->baseLayer().AddState("Idle");
    animator = &eng::CreateObject("Select").AddComponent<eng::anim::Animator>();
    animator->SetController(controller);
  }
  // The pending triggers, in a fixed order.
  std::vector<std::string> Triggers() const {
    std::vector<std::string> out;
    for (const char* t : {"OpenLeft", "OpenCenter", "OpenRight", "CloseLeft", "CloseCenter", "CloseRight", "FastOpen"})
      if (animator->GetBool(t)) out.push_back(t);
    return out;
  }
};

TEST_F(NaviAnimationTest, HomeSelectSetsTheTriggerFastFlagAndStateOfEachButton) {
  using B = HomeSelectAnimation::SelectButton;
  struct Case {
    B button;
    bool fast;
    std::vector<std::string> selectTriggers;
    int state;
    std::vector<std::string> backTriggers;
  };
  const std::vector<Case> cases{
      {B::Left, true, {"OpenLeft"}, 1, {"CloseLeft"}},
      {B::Center, false, {"OpenCenter"}, 2, {"CloseCenter"}},
      {B::Right, true, {"OpenRight"}, 3, {"CloseRight"}},
      {B::Nop, true, {}, 7, {}},
      {static_cast<B>(9), true, {}, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    SelectAnimator a;
    // The 7 is a marker no button writes. If it is still there after Select, the state was left
    // untouched, as expected for Nop and for 9, a value outside the named buttons.
    a.animator->SetInteger("CurrentSelectState", 7);
    HomeSelectAnimation::Select(a.animator, c.button, c.fast);
    EXPECT_EQ(a.Triggers(), c.selectTriggers);
    EXPECT_EQ(a.animator->GetInteger("CurrentSelectState"), c.state);
    // When no trigger is set, Fast is not written either: both such cases pass true and still
    // expect false.
    EXPECT_EQ(a.animator->GetBool("Fast"), c.selectTriggers.empty() ? false : c.fast);

    // Back gets an animator of its own so that the trigger pending from Select does not show up in
    // its list. It resets the state to 0 even for a button without a close trigger.
    SelectAnimator b;
    b.animator->SetInteger("CurrentSelectState", 7);
    HomeSelectAnimation::Back(b.animator, c.button);
    EXPECT_EQ(b.Triggers(), c.backTriggers);
    EXPECT_EQ(b.animator->GetInteger("CurrentSelectState"), 0);
  }
  SelectAnimator f;
  HomeSelectSecondAnimation::FastOpen(f.animator);
  EXPECT_EQ(f.Triggers(), (std::vector<std::string>{"FastOpen"}));
  // No animator: nothing happens, nothing breaks.
  HomeSelectAnimation::Select(nullptr, B::Left, false);
  HomeSelectAnimation::Back(nullptr, B::Left);
  HomeSelectSecondAnimation::FastOpen(nullptr);
}

TEST(TitleAnimationTest, EachSlideBringsItsBackgroundToTheFrontLogsAndNotifiesTheHub) {
  // The harness has to be set up before the hub is subscribed to below. The second title test runs
  // without it.
  vm_test::VMHarness vm;
  ASSERT_TRUE(vm.RunSetup());
  eng::testing::LogCapture log;
  eng::SceneObject& title = eng::CreateObject("Title", nullptr, true);
  eng::SceneObject& backs = Child(title, "Backs");
  auto& anim = title.AddComponent<UITitleAnimation>();
  anim.Ard = &Child(backs, "Ard");
  anim.Port = &Child(backs, "Port");
  anim.Cal = &Child(backs, "Cal");
  std::vector<UITitleAnimation::BgType> notices;
  auto subscription = Core::subscription()->OnChangeTitleBgAsObservable().Subscribe(
      [&](UITitleAnimation::BgType t) { notices.push_back(t); });

  struct Case {
    const char* message;  // the clip event's operation
    const char* front;
    const char* line;
    UITitleAnimation::BgType type;
  };
  // The order of the cases matters. The children start as Ard, Port, Cal, and the slides leave
  // Ard, then Cal, then Port last, so the wanted background is not already in front when its slide
  // is sent.
  for (const Case& c : {Case{"ArdSlide", "Ard", "タイトル 背景:Zuzada", UITitleAnimation::BgType::Zuzada},
                        Case{"CalSlide", "Cal", "タイトル 背景:Vuzidod", UITitleAnimation::BgType::Vuzidod},
                        Case{"PortSlide", "Port", "タイトル 背景:Reza Zuvav", UITitleAnimation::BgType::RezaZuvav}}) {
    SCOPED_TRACE(c.message);
    // Cleared in each pass, so the comparison below also proves that one slide gives exactly one
    // notice.
    notices.clear();
    title.SendMessage(c.message);
    EXPECT_EQ(backs.transform().GetChild(2).sceneObject().name(), c.front);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(notices, (std::vector<UITitleAnimation::BgType>{c.type}));
  }
}

TEST(TitleAnimationTest, SlideWithoutAVmOrBackgroundOnlyLogs) {
  eng::testing::Host host;
  eng::testing::LogCapture log;
  // Ard is not assigned and no harness is running, so ArdSlide has neither a background to move
  // nor a hub to notify, and must get by with logging.
  auto& anim = eng::CreateObject("Title").AddComponent<UITitleAnimation>();
  anim.ArdSlide();
  EXPECT_TRUE(log.Contains("タイトル 背景:Zuzada"));
}

}  // namespace
