/*
 * Checks screen effects at two depths. The first tests create effects directly through
 * CreateScreenEffect on a ScreenWorld and look at their class, layer, slot and lifetime. One test
 * takes the alpha fade alone on a bare host. The last two build a ChangeWorld, where a Core, a
 * sequence manager and a controller made from its prefab carry an effect through a whole
 * ChangeSequence. Time moves as a test steps the host, so durations can be counted in frames or
 * bracketed in seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/sequence/ScreenEffectType.h"
#include "sequence/SequenceFixture.h"
#include "sequence/SequenceManager.h"
#include "net/HttpManager.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/UIAlphaFadeAnimation.h"
#include "ui/common/BackGroundController.h"
#include "ui/effects/Fader.h"
#include "ui/effects/TransitionEffect.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/layouts/StartupLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/ScreenFixture.h"

namespace screens_test {
namespace {

using Vantor::Fader;
using Vantor::ScreenEffectType;
using Vantor::SequenceType;
using Vantor::TransitionEffect;
using Vantor::TransitionEffectType;

TEST(ScreenEffects, EachTypeBuildsItsClassAndKindOnTheEffectLayer) {
  ScreenWorld w;
  for (int value = 1; value <= 14; ++value) {
    auto type = static_cast<ScreenEffectType>(value);
    Vantor::UIPresenterRef effect = w.controller->CreateScreenEffect(type);
    ASSERT_TRUE(effect) << value;
    // The controller has a single effect slot, and it has to point at the effect just made, not at
    // the one from the previous pass.
    EXPECT_EQ(w.controller->screenEffect(), effect.get());
    EXPECT_EQ(effect->viewTransform(), w.effects);
    EXPECT_EQ(effect->node().parent(), w.controller);
    EXPECT_EQ(effect->uiContext(), nullptr);
    if (value == 1) {
      EXPECT_NE(dynamic_cast<Fader*>(effect.get()), nullptr);
    } else {
      auto* transition = dynamic_cast<TransitionEffect*>(effect.get());
      ASSERT_NE(transition, nullptr) << value;
      // Value 2 carries transition type 0 and value 14 carries type 12, so the two enums must keep
      // the same order, shifted by two.
      EXPECT_EQ(static_cast<int>(transition->type), value - 2);
    }
  }
  // Fourteen effects later the screen stack is still empty: effects live in their own slot and
  // never count as screens.
  EXPECT_TRUE(w.controller->presenters().empty());
}

TEST(ScreenEffects, NewEffectKillsTheOldAndAnUnknownTypeLeavesNone) {
  // 5 is a valid transition, 0 is None, and 15 lies just past the last valid value. In the two
  // invalid cases the old effect must go although nothing replaces it.
  for (int next : {5, 0, 15}) {
    ScreenWorld w;
    Vantor::UIPresenterRef fader = w.controller->CreateScreenEffect(ScreenEffectType::Fader);
    dynamic_cast<Fader*>(fader.get())->Setup(0.3f, 0.2f);
    w.host.Frames(3);  // fading in
    Vantor::UIPresenterRef made = w.controller->CreateScreenEffect(static_cast<ScreenEffectType>(next));
    // The kill is marked within the call itself. The reference is checked for emptiness only two
    // frames later, because the node is destroyed in a later pass.
    EXPECT_TRUE(fader.killed()) << next;
    EXPECT_EQ(static_cast<bool>(made), next == 5) << next;
    EXPECT_EQ(w.controller->screenEffect(), made.get()) << next;
    w.host.Frames(2);
    EXPECT_FALSE(fader) << next;
  }
}

TEST(ScreenEffects, KilledEffectEmptiesTheSlot) {
  ScreenWorld w;
  Vantor::UIPresenterRef effect = w.controller->CreateScreenEffect(ScreenEffectType::TransitionTitle);
  // The effect is killed behind the controller's back. No frame runs before the next check, so the
  // slot must read as empty at once, not just after the destruction.
  effect->node().Kill();
  EXPECT_EQ(w.controller->screenEffect(), nullptr);
}

TEST(ScreenEffects, NamesAndViewAssets) {
  EXPECT_EQ(Vantor::ScreenEffectTypeExtension::GetName(ScreenEffectType::TransitionTitle), "TransitionTitle");
  EXPECT_EQ(Vantor::ScreenEffectTypeExtension::GetName(ScreenEffectType::None), "None");
  // A value without a name prints as its number. In the same way transition type 13, one past the
  // last used value of 12, gives an empty path and no error.
  EXPECT_EQ(Vantor::ScreenEffectTypeExtension::GetName(static_cast<ScreenEffectType>(15)), "15");
  EXPECT_EQ(Vantor::TransitionEffectTypeUtility::GetUIPath(static_cast<TransitionEffectType>(13)), "");
}

// Every effect's view asset exists and opens.
TEST(ScreenEffects, EveryEffectLoadsItsViewAndOpens) {
  ScreenWorld w;
  // The effects find their views through the prefab registry, so the layouts must be registered
  // before the first effect is set up.
  Vantor::layouts::RegisterScreenLayouts(w.host.engine().Service<eng::PrefabRegistry>());
  for (int value = 1; value <= 14; ++value) {
    Vantor::UIPresenterRef effect = w.controller->CreateScreenEffect(static_cast<ScreenEffectType>(value));
    auto* setup = dynamic_cast<Vantor::IScreenEffect*>(effect.get());
    ASSERT_NE(setup, nullptr);
    // The fader is the one effect that is given its two times; the transitions start through the
    // overload without arguments.
    if (value == 1)
      setup->Setup(0.3f, 0.2f);
    else
      setup->Setup();
    // Opening takes a number of frames. The condition tests the reference before using it, so an
    // effect that dies while waiting fails the assertion and is not dereferenced.
    ASSERT_TRUE(w.host.RunUntil([&] { return effect && effect->IsOpened(); }, 120)) << value;
    EXPECT_EQ(effect->viewBase()->transform().parent(), w.effects) << value;
  }
}

TEST(UIAlphaFadeAnimationTest, FadesToItsTargetAndBackWithOneTweenEach) {
  eng::testing::Host host;
  // This setting is shared by the whole tween library, so it is put in place before the component
  // can create a tween.
  tw::settings().autoPlay = false;
  auto& object = eng::CreateObject("Fade");
  auto& fade = object.AddComponent<Vantor::UIAlphaFadeAnimation>();
  // The test adds no CanvasGroup of its own: adding the fade component has to bring one along,
  // starting at alpha 0.
  auto* group = object.GetComponent<eng::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0.0f);

  struct Step {
    std::optional<float> target;  // SetToApha before In; none: Reset
    float expected;
  };
  // The order matters: the second step fades to 1 only if Reset drops the 0.5 that the first step
  // left behind.
  for (const Step& step : {Step{0.5f, 0.5f}, Step{std::nullopt, 1.0f}}) {
    if (step.target)
      fade.SetToApha(*step.target);
    else
      fade.Reset();
    bool inDone = false;
    fade.In([&] { inDone = true; });
    EXPECT_EQ(fade.queuedCount(), 1);  // one tween, not a sequence of parts
    // The checks bracket the durations instead of fixing them: In is still running at 0.2 s and
    // done by 0.4 s, Out is still running at 0.1 s and done by 0.25 s.
    host.Seconds(0.2);
    EXPECT_FALSE(inDone);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, step.expected);
    host.Seconds(0.2);
    EXPECT_TRUE(inDone);
    EXPECT_FLOAT_EQ(group->alpha, step.expected);

    bool outDone = false;
    fade.Out([&] { outDone = true; });
    host.Seconds(0.1);
    EXPECT_FALSE(outDone);
    host.Seconds(0.15);
    EXPECT_TRUE(outDone);
    // Back at 0, so the second step starts from the same state as the first.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  }
}

// A VM whose sequence changes run on the real controller and its effects.
struct ChangeWorld {
  // Order matters here: prefabs are registered before anything is instantiated, and the VM, its
  // Core and its managers exist before the controller that binds to them.
  explicit ChangeWorld(bool transitionWithoutTerm = false) {
    tw::settings().autoPlay = false;
    auto& registry = host.engine().Service<eng::PrefabRegistry>();
    if (transitionWithoutTerm) {
      // Registered first, so it stands in place of the standard asset: its close clip never calls Term.
      registry.Add(Vantor::PathUtility::GetLocalUIPrefabPath("UITransition"), [](eng::PrefabBuilder& b) {
        eng::PrefabNode root = Vantor::layouts::WindowRoot(b, "UITransition");
        using eng::anim::AnimatedProperty;
        using eng::anim::AnimationClip;
        using eng::anim::AnimationCurve;
        auto controller = eng::anim::AnimatorController::Create("NoTerm");
        controller->AddParameter("Close", eng::anim::AnimatorControllerParameterType::Trigger);
        // No transition below reads Type, so whichever kind of effect is asked for plays the same
        // three clips.
        controller->AddParameter("Type", eng::anim::AnimatorControllerParameterType::Int);
        auto open = AnimationClip::Create("Open", 0.2f);
        open->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 0.2f, 1));
        // Idle holds alpha at 1, which keeps the cover opaque from the end of Open until Close is
        // triggered.
        auto idle = AnimationClip::Create("Idle", 1.0f, true);
        idle->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(1));
        auto close = AnimationClip::Create("Close", 0.2f);
        close->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 1, 0.2f, 0));
        auto& layer = controller->baseLayer();
        layer.AddState("Open", open);
        layer.AddState("Idle", idle);
        layer.AddState("Close", close);
        layer.defaultState = "Open";
        layer.AddTransition("Open", "Idle").ExitTime(1.0f);
        // Close can be entered from Open as well as from Idle, but not from itself, so a repeated
        // trigger does not restart it. No transition leads out of Close, so the animator stays
        // there.
        layer.AddAnyStateTransition("Close")
            .When(eng::anim::AnimatorConditionMode::If, "Close")
            .canTransitionToSelf = false;
        root.Add<eng::anim::Animator>().SetController(controller);
        root.Add<Vantor::TransitionEffectView>();
      });
    }
    Vantor::layouts::RegisterScreenLayouts(registry);
    Vantor::layouts::RegisterBackgroundLayouts(registry);
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    eng::Transform* own = &vm->transform();
    vm->httpManager = Vantor::MakeNode<Vantor::HttpManager>(*vm, own, Korvet::nsLanguageType::JAPANESE);
    vm->soundManager = Vantor::MakeNode<Vantor::SoundManager>(*vm, own);
    vm->sequence = manager = Vantor::MakeNode<sequence_test::TestManager>(*vm, own);
    // These are the two sequence types that the tests below change to.
    manager->probes = {SequenceType::Home, SequenceType::Deck};
    // The controller binds itself to the enabled Core's VM.
    controller = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("System/SingleDisplay")).GetComponent<Vantor::UIController>();
    eng::CreateObject("BackGroundDisplay").AddComponent<Vantor::BackGroundController>();
  }

  // Gives the fader's current alpha, or -1 while there is no fader or its view has not loaded. The
  // -1 keeps "nothing there" apart from a real alpha of 0, which the timing test relies on.
  float Cover() const {
    auto* fader = dynamic_cast<Fader*>(controller->screenEffect());
    if (!fader || !fader->view()) return -1;
    return fader->view()->animation()->BaseCanvasGroup->alpha;
  }

  // Members are destroyed in reverse order, so the manager reference and the Core go while the
  // host still exists.
  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  Vantor::NodeRef<sequence_test::TestManager> manager;
  Vantor::UIController* controller = nullptr;
};

TEST(ScreenEffectsInSequenceChange, FaderCoversInThreeTenthsAndUncoversInTwoTenths) {
  ChangeWorld w;
  ASSERT_EQ(w.vm->uiController.get(), w.controller);
  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::Fader, false);
  const double frame = w.host.frameLength();
  // The four marks are frame numbers, and -1 means not seen yet: the last clear frame before the
  // fade, the first and last fully covered frames, and the first clear frame after it.
  int frames = 0, lastClear = -1, firstCovered = -1, lastCovered = -1, firstClear = -1;
  auto done = [&] { return w.manager->currentSequence() && !w.manager->IsChangeSequence(); };
  // The limit of 300 frames turns a change that never ends into a failed assertion instead of a
  // hang.
  while (!done() && frames < 300) {
    w.host.Frame();
    ++frames;
    float a = w.Cover();
    // The first phase runs until full cover, the second until the cover is clear again. Frames in
    // which Cover gives -1 move no mark in either phase.
    if (firstCovered < 0) {
      if (a == 0.0f) lastClear = frames;
      if (a >= 1.0f) firstCovered = frames;
    } else if (firstClear < 0) {
      if (a >= 1.0f) lastCovered = frames;
      if (a >= 0.0f && a <= 0.0f) firstClear = frames;
    }
  }
  ASSERT_GE(lastClear, 0);
  ASSERT_GT(firstCovered, 0);
  ASSERT_GT(firstClear, 0);
  // Both ends are sampled at whole frames, hence the tolerance of one and a half. With a frame of
  // 1/60 s, 0.3 s is 18 frames and counts from 17 to 19 pass; 0.2 s is 12 frames and 11 to 13
  // pass.
  EXPECT_NEAR((firstCovered - lastClear) * frame, 0.3, 1.5 * frame);
  EXPECT_NEAR((firstClear - lastCovered) * frame, 0.2, 1.5 * frame);
  EXPECT_FALSE(w.manager->IsChangeSequence());
  EXPECT_TRUE(w.manager->currentSequence());
  EXPECT_EQ(w.controller->screenEffect(), nullptr);
}

TEST(ScreenEffectsInSequenceChange, TransitionEndsOnlyWhenItsCloseClipCallsTerm) {
  // The first pass uses the standard asset, the second the one whose close clip has no Term call.
  for (bool withoutTerm : {false, true}) {
    ChangeWorld w(withoutTerm);
    w.manager->ChangeSequence(SequenceType::Deck, ScreenEffectType::Transition, false);
    // In the second pass the wait is expected to run out: the change stays open and the effect
    // stays in its slot.
    bool ended = w.host.RunUntil([&] { return w.manager->currentSequence() && !w.manager->IsChangeSequence(); }, 240);
    EXPECT_EQ(ended, !withoutTerm);
    EXPECT_EQ(w.controller->screenEffect() != nullptr, withoutTerm);
    EXPECT_TRUE(w.manager->currentSequence());  // the new sequence runs behind the cover either way
  }
}

}  // namespace
}  // namespace screens_test
