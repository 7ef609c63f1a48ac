/*
 * Drives button, toggle, skeleton and loading animations frame by frame through a test host and
 * compares the resulting scales, colours, angles, tracks and event order with worked-out values. A
 * test builds scene objects, sets the component's fields, then lets simulated time pass before it
 * looks at the outcome. Fields that a component reads on waking or in its first frame have to be
 * set before that moment, so some objects are built inactive. The tween library's settings are
 * shared by all tests, and auto play is switched off before any tween is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tw.h"
#include "ui/animation/ButtonColorAnimation.h"
#include "ui/animation/ButtonScaleAnimation.h"
#include "ui/animation/CommonSkelContinuousAnim.h"
#include "ui/animation/CommonSmallLoadingAnimation.h"
#include "ui/animation/CommonToggleAnimation.h"
#include "ui/animation/TransitionBtnBaseAnimation.h"
#include "ui/animation/UITargetFitter.h"
#include "ui/animation/UITweenClip.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace {

using namespace Vantor;
using Params = std::vector<std::pair<std::string, eng::anim::AnimatorControllerParameterType>>;

constexpr float kTol = 1e-3f;

// GoogleTest builds a new fixture for each test, so the host member exists before SetUp runs and
// no scene carries over through it. The tween setting is global and is therefore written again
// each time.
struct ControlAnimationTest : ::testing::Test {
  eng::testing::Host host;
  void SetUp() override { tw::settings().autoPlay = false; }

  // An animator without transitions: triggers stay pending and read as true.
  static eng::anim::Animator& AddAnimator(eng::SceneObject& o, const Params& params) {
    auto controller = std::make_shared<eng::anim::AnimatorController>();
    // The controller gets one state and no transitions, so nothing consumes a trigger. That lets a
    // test read a fired trigger with GetBool and clear it with ResetTrigger.
    for (const auto& [name, type] : params) controller->AddParameter(name, type);
    controller->baseLayer().AddState("Idle");
    auto& animator = o.AddComponent<eng::anim::Animator>();
    animator.SetController(controller);
    return animator;
  }
};

// A clip of one second with a Next call halfway, or none.
class HalfwayClip : public eng::ComponentT<HalfwayClip, UITweenClip> {
 public:
  using UITweenClip::Play;
  bool callNext = true;
  // Counts the calls of the hook, so that tests can tell the call on enable from the ones made by
  // each play.
  int initialized = 0;
  void Initialize() override { ++initialized; }
  // Declaring this overload hides the other Play of the base class. The using declaration above
  // brings it back, and the tests need it for clip.Play() without arguments.
  void Play(tw::Sequence& sequence) override {
    sequence.AppendInterval(1.0f);
    if (callNext) {
      // The callback is stored in the sequence and can run after the component is gone, so it
      // holds a Ref and tests it instead of capturing a bare this.
      eng::Ref<HalfwayClip> self = this;
      sequence.InsertCallback(0.5f, [self] {
        if (self) self->Next();
      });
    }
  }
};

TEST_F(ControlAnimationTest, TweenClipRaisesNextOnceBeforeCompleteWithOrWithoutItsOwnNextCall) {
  // With true, the clip calls Next itself at 0.5 s and completion must not raise a second one.
  // With false, the base has to raise the missing next before it completes.
  for (bool callNext : {true, false}) {
    SCOPED_TRACE(callNext);
    auto& clip = eng::CreateObject("Clip").AddComponent<HalfwayClip>();
    clip.callNext = callNext;
    int nexts = 0, completes = 0;
    clip.onNext().AddListener([&] { ++nexts; });
    clip.onComplete().AddListener([&] {
      ++completes;
      EXPECT_EQ(nexts, 1);  // the next came first
    });
    clip.Play();
    // 0.6 s lies past the callback at 0.5 s but before the end at 1 s. The second wait brings the
    // total to 1.2 s, past the end.
    host.Seconds(0.6);
    EXPECT_EQ(nexts, callNext ? 1 : 0);
    host.Seconds(0.6);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(ControlAnimationTest, RestartedClipRaisesNeitherEventOfTheKilledPlay) {
  auto& clip = eng::CreateObject("Clip").AddComponent<HalfwayClip>();
  std::vector<std::string> events;
  clip.onNext().AddListener([&] { events.push_back("next"); });
  clip.onComplete().AddListener([&] { events.push_back("complete"); });
  clip.Play();
  host.Seconds(0.6);
  ASSERT_EQ(events, (std::vector<std::string>{"next"}));
  clip.Play();  // the first play is 0.4 s from its end
  EXPECT_EQ(clip.initialized, 3);  // enable, then each play
  // 0.45 s is chosen to fall between two moments: the first play would have completed after 0.4 s,
  // and the second calls Next only at 0.5 s. So the list must not grow here. The next wait reaches
  // 1.05 s of the second play, which adds both its events.
  host.Seconds(0.45);
  EXPECT_EQ(events, (std::vector<std::string>{"next"}));  // no completion of the killed play
  host.Seconds(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"next", "next", "complete"}));
}

TEST_F(ControlAnimationTest, TweenClipPlaysOnEnableOnlyWhenAsked) {
  for (bool playOnEnable : {true, false}) {
    SCOPED_TRACE(playOnEnable);
    eng::SceneObject& o = eng::CreateObject("Clip");
    // The object stays inactive while the flag and the listener are set, because enabling it is
    // what reads the flag.
    o.SetActive(false);
    auto& clip = o.AddComponent<HalfwayClip>();
    clip.m_PlayOnEnable = playOnEnable;
    int completes = 0;
    clip.onComplete().AddListener([&] { ++completes; });
    o.SetActive(true);
    // The count is one in both cases, so a play started by enabling does not initialize a second
    // time, unlike an explicit Play afterwards.
    EXPECT_EQ(clip.initialized, 1);
    host.Seconds(1.1);
    EXPECT_EQ(completes, playOnEnable ? 1 : 0);
  }
}

TEST_F(ControlAnimationTest, TargetFitterCopiesTheTargetSizeToItsRectAndLayoutElement) {
  eng::SceneObject& target = eng::CreateObject("Target", nullptr, true);
  target.rectTransform()->SetSizeDelta({320, 48});
  eng::SceneObject& o = eng::CreateObject("Fitted", nullptr, true);
  auto& layout = o.AddComponent<eng::ui::LayoutElement>();
  auto& fitter = o.AddComponent<UITargetFitter>();
  fitter.SetTargetRectTransform(target.rectTransform());
  // The size is copied on this call. Width 320 and height 48 go to the rect and to both the
  // minimum and preferred sizes, while the flexible sizes are expected to be 1.
  fitter.UpdateRectTransformSize();
  EXPECT_EQ(o.rectTransform()->sizeDelta(), eng::Vector2(320, 48));
  EXPECT_EQ(layout.preferredWidth, 320);
  EXPECT_EQ(layout.minWidth, 320);
  EXPECT_EQ(layout.preferredHeight, 48);
  EXPECT_EQ(layout.minHeight, 48);
  EXPECT_EQ(layout.flexibleWidth, 1);
  EXPECT_EQ(layout.flexibleHeight, 1);
}

// A button with a nested background and cover. Members are initialized in the order they are
// declared, so object must stay before bg and bg before cover, since each uses its parent's
// transform. The transition pointer stays null until a test adds that component.
struct PressedButton {
  eng::SceneObject& object = eng::CreateObject("BtnCenter", nullptr, true);
  eng::SceneObject& bg = eng::CreateObject("TransitionBtnBg", &object.transform(), true);
  eng::SceneObject& cover = eng::CreateObject("Cover", &bg.transform(), true);
  ButtonScaleAnimation* scale = nullptr;
  TransitionBtnBaseAnimation* transition = nullptr;
  std::vector<std::string> actions;

  PressedButton() {
    object.AddComponent<eng::ui::Image>();
    object.AddComponent<eng::ui::Button>();
    scale = &object.AddComponent<ButtonScaleAnimation>();
  }
};

TEST_F(ControlAnimationTest, ButtonScaleGrowsOnPressAndShrinksBackOnCancel) {
  PressedButton b;
  std::vector<std::string> actions;
  *b.scale->onPressAction = [&] { actions.push_back("press"); };
  *b.scale->onPressCanselAction = [&] { actions.push_back("cancel"); };
  *b.scale->onClickAction = [&] { actions.push_back("click"); };
  // The test adds no EventTrigger itself; it has to come with the button's components. The order
  // of its two entries is checked as well.
  auto* trigger = b.object.GetComponent<eng::ui::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_EQ(trigger->triggers.size(), 2u);
  EXPECT_EQ(trigger->triggers[0].eventID, eng::ui::EventTriggerType::PointerDown);
  EXPECT_EQ(trigger->triggers[1].eventID, eng::ui::EventTriggerType::PointerExit);
  EXPECT_TRUE(b.scale->button);

  eng::ui::PointerEventData data;
  trigger->OnPointerDown(data);
  EXPECT_EQ(actions, (std::vector<std::string>{"press"}));
  host.Frame();
  EXPECT_NEAR(b.object.transform().localScale().x, 1.0f, 0.02f);
  // 0.2 s is enough for the scale to settle at its end value, 1.02 on x and z alike.
  host.Seconds(0.2);
  EXPECT_NEAR(b.object.transform().localScale().x, 1.02f, kTol);
  EXPECT_NEAR(b.object.transform().localScale().z, 1.02f, kTol);

  trigger->OnPointerExit(data);
  host.Seconds(0.2);
  EXPECT_NEAR(b.object.transform().localScale().x, 1.0f, kTol);
  // A click after a cancel adds just its own entry; neither press nor cancel is reported again.
  b.scale->OnClick();
  EXPECT_EQ(actions, (std::vector<std::string>{"press", "cancel", "click"}));
}

TEST_F(ControlAnimationTest, TransitionButtonShrinksItsCoverWhileTheButtonGrows) {
  PressedButton b;
  b.transition = &b.object.AddComponent<TransitionBtnBaseAnimation>();
  // The cover is already found when the component is added, whereas the link to the scale
  // animation is checked after one frame. OnPress must therefore come after that frame, or the
  // cover would not follow.
  EXPECT_EQ(b.transition->cover.get(), &b.cover);
  host.Frame();  // start: takes over the button's actions
  EXPECT_EQ(b.transition->button.get(), b.scale);

  b.scale->OnPress();
  // Both scales move by 0.02 in opposite directions: the button to 1.02, the cover to 0.98. The
  // click below brings both back to 1 without a cancel in between.
  host.Seconds(0.2);
  EXPECT_NEAR(b.object.transform().localScale().x, 1.02f, kTol);
  EXPECT_NEAR(b.cover.transform().localScale().x, 0.98f, kTol);

  b.scale->OnClick();
  host.Seconds(0.2);
  EXPECT_NEAR(b.object.transform().localScale().x, 1.0f, kTol);
  EXPECT_NEAR(b.cover.transform().localScale().x, 1.0f, kTol);
}

TEST_F(ControlAnimationTest, ButtonColorSetsATintWithThePressedColourOfItsType) {
  struct Case {
    int type;
    eng::Color pressed;
  };
  // Types 0 and 1 have colours of their own. Type 7 is expected to give a pressed colour with all
  // four channels zero, alpha included.
  for (const Case& c : {Case{0, {0.5f, 0.76f, 0.32f, 1}}, Case{1, {0.5f, 0.5f, 0.5f, 1}}, Case{7, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.type);
    eng::SceneObject& o = eng::CreateObject("Btn", nullptr, true);
    o.SetActive(false);
    auto& image = o.AddComponent<eng::ui::Image>();
    auto& button = o.AddComponent<eng::ui::Button>();
    // Starting from None shows that the component itself switches the button to ColorTint. The
    // unusual normal colour shows that this one is left as it was.
    button.transition = eng::ui::Selectable::Transition::None;
    button.colors.normalColor = {0.1f, 0.2f, 0.3f, 1};
    auto& anim = o.AddComponent<ButtonColorAnimation>();
    anim.pressedColor = static_cast<ButtonColorAnimation::PressedColor>(c.type);
    o.SetActive(true);  // wakes now
    EXPECT_EQ(button.transition, eng::ui::Selectable::Transition::ColorTint);
    EXPECT_EQ(button.targetGraphic.get(), &image);
    EXPECT_EQ(button.colors.pressedColor, c.pressed);
    EXPECT_EQ(button.colors.disabledColor, eng::Color(1, 1, 1, 0.67f));
    EXPECT_EQ(button.colors.normalColor, eng::Color(0.1f, 0.2f, 0.3f, 1));
  }
}

TEST_F(ControlAnimationTest, ButtonColorRunsOnlyTheActionsThatAreSet) {
  auto& anim = eng::CreateObject("Btn", nullptr, true).AddComponent<ButtonColorAnimation>();
  int clicks = 0;
  // The actions are empty at this point, so a call has to check before it invokes. OnPressCancel
  // below does the same while the click action is set, and the count of 1 shows it does not run
  // the wrong one.
  anim.OnPress();  // nothing set: nothing happens
  *anim.onClickAction = [&] { ++clicks; };
  anim.OnPressCancel();
  anim.OnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlAnimationTest, ToggleAnimationFiresOnAndOffWhenTheToggleDiffersFromTheLastState) {
  using T = eng::anim::AnimatorControllerParameterType;
  eng::SceneObject& o = eng::CreateObject("Toggle", nullptr, true);
  auto& toggle = o.AddComponent<eng::ui::Toggle>();  // starts on
  auto& item = o.AddComponent<CommonToggleViewItem>();
  // The toggle, the item and the animator are all in place before the first frame, in which the
  // animation compares the toggle with its remembered state. The toggle starts on, so that frame
  // fires On.
  item.m_Toggle = &toggle;
  auto& animator = AddAnimator(o, {{"On", T::Trigger}, {"Off", T::Trigger}});
  auto& anim = o.AddComponent<CommonToggleAnimation>();

  host.Frame();
  EXPECT_TRUE(anim.isOn);
  EXPECT_TRUE(animator.GetBool("On"));
  EXPECT_FALSE(animator.GetBool("Off"));
  // Nothing else clears the trigger, so it must be reset by hand; otherwise a second firing in the
  // next frame could not be told from the first.
  animator.ResetTrigger("On");

  host.Frame();  // no change: nothing fired again
  EXPECT_FALSE(animator.GetBool("On"));

  // The value changes without a notification, so the animation can notice it only by comparing
  // states during the frame, not through a listener.
  toggle.SetIsOnWithoutNotify(false);
  host.Frame();
  EXPECT_FALSE(anim.isOn);
  EXPECT_TRUE(animator.GetBool("Off"));
}

// Three animations of 0.25 s each, with a single bone and no keys, since the tests look only at
// which one is on the track.
const char* kSkel = R"({"skeleton": {}, "bones": [{"name": "root"}],
  "animations": {"a": {"duration": 0.25}, "b": {"duration": 0.25}, "c": {"duration": 0.25}}})";

// A plain TEST, because each case needs a host with its own frame rate. The fixture's SetUp does
// not run here, so auto play is switched off inside the loop.
TEST(SkeletonListTest, StopsOnTheLastEntryOrWrapsWhenLooping) {
  struct Case {
    bool loop;
    std::vector<std::string> shown;  // the track's animation after each quarter second
  };
  for (const Case& c : {Case{false, {"b", "c", "c", "c"}}, Case{true, {"b", "c", "a", "b"}}}) {
    SCOPED_TRACE(c.loop);
    eng::testing::HostOptions options;
    // At 64 frames per second, 16 frames make exactly 0.25 s, a value without rounding error in
    // binary. Each sample therefore falls at the same point of the list: after "a" come "b" and
    // "c", then "c" again or, when looping, "a".
    options.frameRate = 64;
    eng::testing::Host local(options);
    tw::settings().autoPlay = false;
    std::string error;
    auto data = kit::skel::SkeletonData::FromJson(kSkel, "list", &error);
    ASSERT_TRUE(data) << error;
    eng::SceneObject& o = eng::CreateObject("Skel", nullptr, true);
    auto& graphic = o.AddComponent<kit::skel::SkeletonGraphic>();
    graphic.skeletonDataAsset = data;
    graphic.Initialize(false);
    auto& anim = o.AddComponent<CommonSkelContinuousAnim>();
    anim.m_SkeletonAnimation = &graphic;
    anim.m_AnimDataList = {{"a", false}, {"b", false}, {"c", false}};
    anim.m_IsAutoPlay = true;
    anim.m_Loop = c.loop;
    local.Frame();  // start: "a" on track 0
    ASSERT_NE(graphic.state()->GetCurrent(0), nullptr);
    EXPECT_EQ(graphic.state()->GetCurrent(0)->name, "a");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
      local.Frames(16);
      shown.push_back(graphic.state()->GetCurrent(0)->name);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(ControlAnimationTest, SkeletonListKeepsALoopingEntryClearsTheTrackAndFreezesWhenAsked) {
  std::string error;
  auto data = kit::skel::SkeletonData::FromJson(kSkel, "list", &error);
  ASSERT_TRUE(data) << error;
  eng::SceneObject& o = eng::CreateObject("Skel", nullptr, true);
  auto& graphic = o.AddComponent<kit::skel::SkeletonGraphic>();
  graphic.skeletonDataAsset = data;
  graphic.Initialize(false);
  std::vector<std::string> ends;
  // The listener needs the animation state, so it is added after Initialize and before the first
  // frame can start an entry.
  graphic.state()->End.AddListener([&](kit::skel::TrackEntry& e) { ends.push_back(e.name); });
  auto& anim = o.AddComponent<CommonSkelContinuousAnim>();
  anim.m_SkeletonAnimation = &graphic;
  anim.m_AnimDataList = {{"a", false}, {"b", true}};
  anim.m_IsAutoPlay = true;
  anim.m_Loop = true;
  anim.m_ClearTrackOnChangeAnimation = true;
  host.Frame();
  // "a" takes 0.25 s and "b" then repeats for the remaining 0.75 s. Although the list itself
  // loops, a looping entry is never left, so the index stays at 1 and "a" is the only entry that
  // ended.
  host.Seconds(1.0);  // "a" once, then "b" loops for good
  EXPECT_EQ(graphic.state()->GetCurrent(0)->name, "b");
  EXPECT_EQ(anim.index, 1);
  EXPECT_EQ(ends, (std::vector<std::string>{"a"}));

  eng::SceneObject& frozen = eng::CreateObject("Frozen", nullptr, true);
  auto& g2 = frozen.AddComponent<kit::skel::SkeletonGraphic>();
  g2.skeletonDataAsset = data;
  g2.Initialize(false);
  auto& a2 = frozen.AddComponent<CommonSkelContinuousAnim>();
  a2.m_SkeletonAnimation = &g2;
  a2.m_AnimDataList = {{"a", false}};
  // Auto play is not switched on for this object, so its track must stay empty while the freeze
  // flag reaches the graphic.
  a2.m_FreezeOnStart = true;
  host.Frame();
  EXPECT_TRUE(g2.freeze);
  EXPECT_EQ(g2.state()->GetCurrent(0), nullptr);  // no auto play
}

TEST_F(ControlAnimationTest, SmallLoadingSpinsEndlesslyAndLightensAfterEachLoopWhileRedIsAtMostOne) {
  eng::SceneObject& o = eng::CreateObject("Loading", nullptr, true);
  eng::SceneObject& inner = eng::CreateObject("Circle", &o.transform(), true);
  eng::SceneObject& outer = eng::CreateObject("OutCircle", &o.transform(), true);
  auto& back = eng::CreateObject("Back", &o.transform(), true).AddComponent<eng::ui::Image>();
  back.SetColor({0.5f, 0.4f, 0.3f, 0.8f});
  auto& anim = o.AddComponent<CommonSmallLoadingAnimation>();
  anim.roteCircle = &inner;
  anim.roteOutCircle = &outer;
  anim.circleBackImage = &back;
  EXPECT_EQ(o.GetComponent<eng::ui::CanvasGroup>(), nullptr);

  host.Frame();  // start: queued, not yet playing
  EXPECT_EQ(anim.queuedCount(), 1);
  anim.Play(false);  // the play phase runs the spinner; no second one is queued behind it
  EXPECT_EQ(anim.queuedCount(), 1);
  host.Frames(2);
  EXPECT_TRUE(anim.IsPlaying());

  auto zOf = [](eng::SceneObject& s) { return s.transform().localEulerAngles().z; };
  // Dereferences the running sequence, so it may be called only once the spinner plays. The time
  // keeps counting over loops and does not fall back to zero.
  auto elapsed = [&] { return (*anim.sequence)->Elapsed(); };
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this lambda; the
  // test goes on after the call.
  auto runTo = [&](float t) { ASSERT_TRUE(host.RunUntil([&] { return elapsed() >= t; }, 1000)); };
  // Angles compared on the circle.
  auto near = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 1.0f; };
  for (float t : {0.25f, 1.25f, 1.6f}) {
    SCOPED_TRACE(t);
    runTo(t);
    // Frames can step past the requested time, so the expected angles are worked out from the time
    // really reached. At 1.25 s the loop part is 0.25: the outer circle stands at -180 degrees,
    // while the eased inner one is only at about -24.
    const float e = elapsed();
    const float loop = e - std::floor(e);
    EXPECT_PRED2(near, zOf(inner), -360 * tw::Evaluate(tw::Ease::InOutCirc, loop));
    EXPECT_PRED2(near, zOf(outer), -720 * loop);
  }
  EXPECT_TRUE(anim.IsPlaying());

  // Time only runs forward, so the steps must be listed in rising order. Each lies 0.02 s past a
  // full second, when that second's colour change is over.
  struct Step {
    double at;
    float r, g, b;
  };
  // Loop 1 ends at 1 s: +0.2 over the next second; then 0.9, 1.1; at 1.1 the steps stop.
  for (const Step& s : {Step{2.02, 0.7f, 0.6f, 0.5f}, Step{3.02, 0.9f, 0.8f, 0.7f}, Step{4.02, 1.1f, 1.0f, 0.9f},
                        Step{6.02, 1.1f, 1.0f, 0.9f}}) {
    SCOPED_TRACE(s.at);
    runTo(s.at);
    // Red alone decides whether another step follows: 0.9 still allows one, 1.1 does not. Green
    // and blue take the same steps and stop with it at 1.0 and 0.9, and alpha keeps its 0.8
    // throughout.
    EXPECT_NEAR(back.color().r, s.r, 5e-3f);
    EXPECT_NEAR(back.color().g, s.g, 5e-3f);
    EXPECT_NEAR(back.color().b, s.b, 5e-3f);
    EXPECT_NEAR(back.color().a, 0.8f, kTol);
  }
  // The end of the colour steps must not end the spinning.
  EXPECT_TRUE(anim.IsPlaying());
}

}  // namespace
