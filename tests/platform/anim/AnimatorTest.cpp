/*
 * Drives Animator through controllers and clips built in code and checks the state, pose and
 * events that result. The fixture runs at 64 frames per second and installs WindowController,
 * though several tests replace it with a smaller controller. Time moves either by host frames or
 * by direct Update calls with a chosen step; results are read from GetCurrentStateInfo, from the
 * animated objects and from the calls that Receiver collects. The last tests check the name hash
 * and curve evaluation without an animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng::anim;

// Records the animation events that reach its object.
class Receiver : public eng::ComponentT<Receiver, eng::Behaviour> {
 public:
  std::vector<std::string> calls;

 protected:
  void OnWake() override {
    // An event reaches only a handler registered under its name. A new event name used in a clip
    // has to be added here, or it logs a warning and is not recorded.
    for (const char* name : {"Term", "OnOpened", "Tick", "Enter"})
      RegisterMessage(name, [this, name](const eng::MessageArg& a) {
        // The text argument is appended after a colon, so "OnOpened" with "left" is stored as
        // "OnOpened:left".
        calls.push_back(a.text.empty() ? std::string(name) : std::string(name) + ":" + a.text);
      });
  }
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
  return AnimationClip::Create(name, length, loop);
}

// The window controller of the views: Idle -> Open on "Open"; Open -> Idle at its end; any state -> Close on
// "Close" when "Type" is 0, -> CloseFast when it is 1.
std::shared_ptr<AnimatorController> WindowController() {
  auto c = AnimatorController::Create("Window");
  c->AddParameter("Open", AnimatorControllerParameterType::Trigger);
  c->AddParameter("Close", AnimatorControllerParameterType::Trigger);
  c->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
  c->AddParameter("Type", AnimatorControllerParameterType::Int);
  c->AddParameter("Playable", AnimatorControllerParameterType::Bool).defaultBool = true;
  auto& l = c->baseLayer();
  auto idle = Clip("idle", 1.0f, true);
  auto open = Clip("open", 0.5f, false);
  // The empty path addresses the animator's own object. The scale grows from 0 to 1 over the
  // clip's 0.5 s, so x equals the normalized time of Open.
  open->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 0, 0.5f, 1));
  auto close = Clip("close", 0.25f, false);
  // Placed at the very end of the 0.25 s clip, so it tests that the last instant is still played.
  close->AddEvent(0.25f, "Term");
  // The first state added is the one a layer starts in, so Idle has to stay ahead of the others.
  l.AddState("Idle", idle);
  l.AddState("Open", open);
  l.AddState("Close", close);
  l.AddState("CloseFast", Clip("closeFast", 0.125f, false));
  l.AddTransition("Idle", "Open").When(AnimatorConditionMode::If, "Open");
  // No condition is attached: reaching normalized time 1, the end of the clip, is enough to leave
  // Open.
  l.AddTransition("Open", "Idle").ExitTime(1.0f);
  // Both conditions must hold. The two any-state transitions share the "Close" trigger and differ
  // in "Type", so at most one of them applies.
  l.AddAnyStateTransition("Close").When(AnimatorConditionMode::If, "Close").When(AnimatorConditionMode::Equals, "Type", 0);
  l.AddAnyStateTransition("CloseFast").When(AnimatorConditionMode::If, "Close").When(AnimatorConditionMode::Equals, "Type", 1);
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // One frame is 1/64 s, which a float holds exactly, so frame counts add up to round times
  // without error. The host is declared first because the members below create objects in it.
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  eng::SceneObject& obj = eng::CreateObject("Window");
  Receiver& receiver = obj.AddComponent<Receiver>();
  Animator& animator = obj.AddComponent<Animator>();

  void SetUp() override { animator.SetController(WindowController()); }
  AnimatorStateInfo Info() { return animator.GetCurrentStateInfo(0); }
};

TEST_F(AnimatorTest, TriggerMovesToItsStateAndIsConsumed) {
  host.Frames(3);
  EXPECT_TRUE(Info().IsName("Idle"));
  animator.SetTrigger("Open");
  EXPECT_TRUE(animator.GetBool("Open"));  // pending
  // One frame is enough for the pending trigger to be seen, the transition taken and the trigger
  // cleared.
  host.Frame();
  EXPECT_TRUE(Info().IsName("Open"));
  EXPECT_TRUE(Info().IsName("Base Layer.Open"));
  EXPECT_EQ(Info().shortNameHash, Animator::StringToHash("Open"));
  EXPECT_FALSE(animator.GetBool("Open"));
  // The new state starts in the pass of the transition: its pose is already the clip's start.
  EXPECT_FLOAT_EQ(obj.transform().localScale().x, 0.0f);

  // Open ends (exit time 1) and goes back to Idle; "Open" was consumed, so it does not come back.
  host.Frames(32);
  // The 32 frames are 0.5 s, the full length of Open, so the exit time has been reached.
  EXPECT_TRUE(Info().IsName("Idle"));
  host.Frames(4);
  EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsPickTheTransitionAndTriggersWaitForOne) {
  // "Hide" is used by no transition: it stays pending however long the animator runs.
  animator.SetTrigger("Hide");
  host.Frames(10);
  EXPECT_TRUE(animator.GetBool("Hide"));

  // Set before the next frame, as the trigger is tested together with it. With "Type" at 0 the
  // same trigger would lead to Close.
  animator.SetInteger("Type", 1);
  animator.SetTrigger(Animator::StringToHash("Close"));
  host.Frame();
  EXPECT_TRUE(Info().IsName("CloseFast"));
  // The transition that was taken consumes the trigger; otherwise it would fire again from the
  // any-state transition.
  EXPECT_FALSE(animator.GetBool("Close"));
  EXPECT_TRUE(animator.GetBool("Playable"));  // the bool's default
}

TEST_F(AnimatorTest, NormalizedTimeReachesOneAtTheEndOfANonLoopingPassAndGoesOn) {
  // A controller without the way back, so Open stays current.
  auto c = AnimatorController::Create();
  c->baseLayer().AddState("Open", Clip("open", 0.5f, false));
  c->baseLayer().AddState("Idle", Clip("idle", 0.25f, true));
  animator.SetController(c);
  host.Frame();  // the first pass enters the default state and advances it
  // With the first frame this makes 32, or 0.5 s: exactly one pass of the clip.
  host.Frames(31);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(Info().length, 0.5f);
  EXPECT_FALSE(Info().loop);
  // Another 0.25 s is half a pass, giving 1.5. The value is not clamped at 1 for a clip that does
  // not loop.
  host.Frames(16);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 1.5f);

  animator.Play("Idle");
  // 0.375 / 0.25 gives 1.5: for a loop, too, the value counts whole passes and does not wrap to
  // 0.5.
  host.Frames(24);  // 0.375 s of a 0.25 s loop
  EXPECT_FLOAT_EQ(Info().normalizedTime, 1.5f);
  EXPECT_TRUE(Info().loop);
}

TEST_F(AnimatorTest, PlayAtANormalizedTimeWithSpeedZeroHoldsThatPose) {
  auto select = Clip("select", 1.0f, false);
  select->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 100));
  select->SetCurve("", AnimatedProperty::LocalRotationZ, AnimationCurve::Linear(0, 0, 1, 90));
  auto c = AnimatorController::Create();
  c->baseLayer().AddState("Idle");
  c->baseLayer().AddState("select", select);
  animator.SetController(c);

  animator.Play("select", 0, 0.999f);
  // Speed 0 stops time but not the writing of the pose: the following frames still apply position
  // 0.999 * 100 and rotation 0.999 * 90.
  animator.speed = 0;
  host.Frames(20);
  EXPECT_NEAR(obj.transform().localPosition().x, 99.9f, 1e-3f);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 89.91f, 1e-2f);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.999f);

  // The carousel moves the pose by playing again at another time.
  animator.Play("select", 0, 0.25f);
  // A step of zero applies the new pose at once without advancing time: a quarter of the way to
  // 100 is 25.
  animator.Update(0);
  EXPECT_NEAR(obj.transform().localPosition().x, 25.0f, 1e-3f);
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsACurrentStateGoing) {
  animator.Play("Open");
  host.Frames(8);
  // Without a time argument this must not restart the state: 8 frames before and 1 after make 9 of
  // the clip's 32.
  animator.Play("Open");
  host.Frame();
  EXPECT_FLOAT_EQ(Info().normalizedTime, 9.0f / 32.0f);
  // An explicit time restarts even the current state, and the new time can be read back before a
  // frame has run.
  animator.Play("Open", 0, 0.0f);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
  // Cleared so that the count below covers this call alone. An unknown state name is warned about
  // once and leaves the current state and its time as they were.
  host.log().Clear();
  animator.Play("Missing");
  EXPECT_EQ(host.log().Count("Missing", eng::LogType::Warning), 1u);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
}

struct EventCase {
  const char* name;
  bool loop;
  float eventTime;
  std::vector<float> steps;  // Update calls
  int expected;
};

TEST_F(AnimatorTest, EventsFireWhenPlaybackPassesThem) {
  // Expected counts follow from the total time on a 1 s clip. Six steps of 0.5 s on a loop pass
  // the end at 1, 2 and 3 s, so three events; three steps of 0.75 s reach 2.25 s and pass the
  // middle at 0.5 and 1.5 s, so two. Without looping, time beyond the end fires nothing more.
  const EventCase cases[] = {
      {"last instant, one huge step", false, 1.0f, {5.0f}, 1},
      {"last instant, small steps then more", false, 1.0f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 3.0f}, 1},
      {"middle, stepped across", false, 0.5f, {0.4f, 0.2f, 0.2f}, 1},
      {"looping last instant, every pass", true, 1.0f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 3},
      {"looping, one step over three passes", true, 1.0f, {3.0f}, 3},
      {"looping middle, every pass", true, 0.5f, {0.75f, 0.75f, 0.75f}, 2},
      {"at 0 on entering only (not looping)", false, 0.0f, {0.5f, 2.0f}, 1},
      {"at 0 on entering, then each new pass", true, 0.0f, {0.5f, 1.0f}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = Clip("e", 1.0f, c.loop);
    clip->AddEvent(c.eventTime, "Tick");
    auto ctrl = AnimatorController::Create();
    ctrl->baseLayer().AddState("S", clip);
    // A new controller starts its state from the beginning, so the time of the previous case does
    // not carry over.
    animator.SetController(ctrl);
    receiver.calls.clear();
    // Update is called directly and no host frame runs, so the listed steps are the only time that
    // passes.
    for (float s : c.steps) animator.Update(s);
    EXPECT_EQ(static_cast<int>(receiver.calls.size()), c.expected);
  }
}

TEST_F(AnimatorTest, EventsCallTheNamedHandlerWithTheirArgument) {
  animator.SetTrigger("Close");
  // The first frame takes the transition and leaves Close at its start, so after 15 frames it is
  // 14/64 s in, short of the event at 0.25 s. Two more bring it to exactly 16/64.
  host.Frames(15);
  EXPECT_TRUE(receiver.calls.empty());
  host.Frames(2);  // 0.25 s into Close
  ASSERT_EQ(receiver.calls.size(), 1u);
  EXPECT_EQ(receiver.calls[0], "Term");

  auto clip = Clip("args", 1.0f, false);
  clip->AddEvent(0.5f, "OnOpened", "left");
  // Sits at the same instant as the event before it. A name without a receiver must cost one
  // warning and leave the other event's call intact.
  clip->AddEvent(0.5f, "NobodyListens");
  auto ctrl = AnimatorController::Create();
  ctrl->baseLayer().AddState("S", clip);
  animator.SetController(ctrl);
  receiver.calls.clear();
  animator.Update(1.0f);
  EXPECT_EQ(receiver.calls, std::vector<std::string>{"OnOpened:left"});
  EXPECT_EQ(host.log().Count("NobodyListens", eng::LogType::Warning), 1u);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateStopsTheRestOfThePassEvents) {
  auto clip = Clip("a", 1.0f, false);
  clip->AddEvent(0.25f, "Enter");
  clip->AddEvent(0.5f, "Tick");
  auto ctrl = AnimatorController::Create();
  ctrl->baseLayer().AddState("A", clip);
  ctrl->baseLayer().AddState("B", Clip("b", 1.0f, false));
  bool switched = false;
  struct Switch : eng::ComponentT<Switch, eng::Behaviour> {
    Animator* a = nullptr;
    bool* flag = nullptr;
    void OnWake() override {
      RegisterMessage("Enter", [this](const eng::MessageArg&) {
        *flag = true;
        a->Play("B");
      });
    }
  };
  auto& other = eng::CreateObject("Other");
  auto& a2 = other.AddComponent<Animator>();
  auto& sw = other.AddComponent<Switch>();
  // The handler reads both pointers when "Enter" arrives, not when it is registered, so they must
  // be set before Update.
  sw.a = &a2;
  sw.flag = &switched;
  a2.SetController(ctrl);
  // One step crosses both events. "Enter" at 0.25 s switches to B, and the "Tick" that was due at
  // 0.5 s in A must then be dropped.
  a2.Update(1.0f);
  EXPECT_TRUE(switched);
  EXPECT_TRUE(a2.GetCurrentStateInfo(0).IsName("B"));
  EXPECT_FALSE(host.log().Contains("'Tick'"));  // Tick of A never ran (it would have found no receiver)
}

TEST_F(AnimatorTest, UnscaledModeRunsUnderTimeScaleZero) {
  auto& other = eng::CreateObject("Unscaled");
  auto& unscaled = other.AddComponent<Animator>();
  unscaled.SetController(WindowController());
  unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
  unscaled.Play("Open");
  animator.Play("Open");
  eng::Time::SetTimeScale(0);
  // 16 frames are 0.25 s of unscaled time, half of Open's 0.5 s, while the fixture's animator on
  // scaled time stays at 0.
  host.Frames(16);
  EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(other.transform().localScale().x, 0.5f);
}

TEST_F(AnimatorTest, ResettingEveryTriggerLeavesNonePending) {
  animator.SetTrigger("Open");
  animator.SetTrigger("Close");
  animator.SetTrigger("Hide");
  // All three are reset before a frame runs, so none of them gets the chance to start a transition
  // and the animator stays in Idle.
  for (const auto& p : animator.parameters())
    if (p.type == AnimatorControllerParameterType::Trigger) animator.ResetTrigger(p.name);
  for (const auto& p : animator.parameters())
    if (p.type == AnimatorControllerParameterType::Trigger) {
      EXPECT_FALSE(animator.GetBool(p.name)) << p.name;
    }
  host.Frames(2);
  EXPECT_TRUE(Info().IsName("Idle"));
  // Resetting clears the pending state but removes no parameter: three triggers, the int and the
  // bool.
  EXPECT_EQ(animator.parameterCount(), 5);
}

TEST_F(AnimatorTest, InactiveOrDisabledAnimatorsAreNotStepped) {
  animator.Play("Open");
  host.Frames(4);
  obj.SetActive(false);
  host.Frames(8);
  // The 8 frames while inactive do not count, and the state is kept: 4 of the clip's 32 frames.
  EXPECT_FLOAT_EQ(Info().normalizedTime, 4.0f / 32.0f);
  obj.SetActive(true);
  // Disabled before another frame runs, so reactivating the object adds no step in between.
  animator.SetEnabled(false);
  host.Frames(8);
  EXPECT_FLOAT_EQ(Info().normalizedTime, 4.0f / 32.0f);
  animator.SetEnabled(true);
  host.Frames(4);
  // Playback resumes where it stopped: the 4 frames from before plus 4 now.
  EXPECT_FLOAT_EQ(Info().normalizedTime, 8.0f / 32.0f);
}

TEST_F(AnimatorTest, ClipsDriveTheClosedPropertySetOnDescendants) {
  auto& canvasObj = eng::CreateObject("Canvas", nullptr, true);
  canvasObj.AddComponent<eng::ui::Canvas>();
  auto& panel = eng::CreateObject("Panel", &canvasObj.transform(), true);
  auto& group = panel.AddComponent<eng::ui::CanvasGroup>();
  auto& image = eng::CreateObject("Icon", &panel.transform(), true).AddComponent<eng::ui::Image>();
  auto& badge = eng::CreateObject("Badge", &panel.transform(), true);

  auto clip = Clip("all", 1.0f, false);
  // Paths are relative to the animator's object, so "Panel" is a child of the canvas and
  // "Panel/Icon" a grandchild. At 0.25 s the linear curves give -100 + 25 = -75 for the position
  // and 100 + 50 = 150 for the width.
  clip->SetCurve("Panel", AnimatedProperty::AnchoredPositionY, AnimationCurve::Linear(0, -100, 1, 0));
  clip->SetCurve("Panel", AnimatedProperty::SizeDeltaX, AnimationCurve::Linear(0, 100, 1, 300));
  clip->SetCurve("Panel", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 1, 1));
  clip->SetCurve("Panel/Icon", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
  // The last argument names the component to switch. Constant interpolation holds 1 until the key
  // at 0.5 s, so the image is on at 0.25 s and off at 0.75 s.
  clip->SetCurve("Panel/Icon", AnimatedProperty::ComponentEnabled,
                 AnimationCurve({Keyframe{0, 1, 0, 0, Interpolation::Constant}, Keyframe{0.5f, 0}}), "Image");
  // The second key lies exactly at the time reached by the second Update, 0.25 + 0.5, so a key's
  // value must apply from its own instant on.
  clip->SetCurve("Panel/Badge", AnimatedProperty::ObjectActive,
                 AnimationCurve({Keyframe{0, 0, 0, 0, Interpolation::Constant}, Keyframe{0.75f, 1}}));
  // With flat tangents the curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625 at 0.25, and the mirror
  // value 0.84375 at 0.75.
  clip->SetCurve("Panel", AnimatedProperty::LocalScaleY,
                 AnimationCurve({Keyframe{0, 0, 0, 0, Interpolation::Hermite}, Keyframe{1, 1, 0, 0}}));
  // No object has this path; the curve must not stop the others from being applied.
  clip->SetCurve("Missing/Child", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(5));

  auto& root = canvasObj.AddComponent<Animator>();
  auto ctrl = AnimatorController::Create();
  ctrl->baseLayer().AddState("S", clip);
  root.SetController(ctrl);
  root.Update(0.25f);
  EXPECT_NEAR(panel.rectTransform()->anchoredPosition().y, -75.0f, 1e-4f);
  EXPECT_NEAR(panel.rectTransform()->sizeDelta().x, 150.0f, 1e-4f);
  EXPECT_NEAR(group.alpha, 0.25f, 1e-5f);
  EXPECT_NEAR(image.color().a, 0.75f, 1e-5f);
  EXPECT_TRUE(image.enabled());
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_NEAR(panel.transform().localScale().y, 0.15625f, 1e-5f);  // smooth step at 0.25
  root.Update(0.5f);
  EXPECT_FALSE(image.enabled());
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_NEAR(panel.transform().localScale().y, 0.84375f, 1e-5f);
}

TEST(AnimatorHash, StringToHashIsFnv1a) {
  // Empty input leaves the 32-bit FNV-1a starting value unchanged. The casts are needed because
  // the hash is kept as a signed integer, so values from 2^31 up appear negative.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
  EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int32_t>(0xbf9cf968u));
}

TEST(AnimationCurveTest, SegmentsFollowTheirKeysMode) {
  // The mode of a segment's left key decides how it is interpolated: linear from 0 to 10, then 10
  // held until it jumps to 20, then a smooth fall from 20 to 0.
  AnimationCurve c({Keyframe{0, 0, 0, 0, Interpolation::Linear}, Keyframe{1, 10, 0, 0, Interpolation::Constant},
                    Keyframe{2, 20, 0, 0, Interpolation::Hermite}, Keyframe{3, 0, 0, 0}});
  // Times before the first key take its value, and times after the last key take the last one's,
  // as with 9 below.
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 10);  // constant holds the left key
  EXPECT_FLOAT_EQ(c.Evaluate(2.5f), 10);  // flat-tangent Hermite is symmetric
  EXPECT_FLOAT_EQ(c.Evaluate(9), 0);
  // A curve without keys evaluates to 0 and does not fail.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
