/*
 * Checks a custom timeline track that tweens an object's position, rotation, scale, image colour
 * and canvas alpha. Tests add clips, adjust their targets and template flags, then call At to set
 * the player's time and evaluate it. The track's mixer weighs overlapping clips and writes the
 * result to the bound object. Start values come from a locator or from the object on the first
 * evaluated frame, so several tests evaluate time 0 first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/LogCapture.h"
#include "ui/animation/CustomTransformTweenTrack.h"

namespace {

using namespace Vantor;
using window_test::WindowFixture;

constexpr const char* kCurveError = "Custom Curve is not normalised.  Curve must start at 0,0 and end at 1,1.";

struct TransformTweenTrackTest : WindowFixture {
  eng::SceneObject& target = RectObject("Target", nullptr, {100, 100});
  eng::anim::TimelinePlayer& player = eng::CreateObject("Director").AddComponent<eng::anim::TimelinePlayer>();
  std::shared_ptr<eng::anim::TimelineAsset> asset = eng::anim::TimelineAsset::Create("tween");
  CustomTransformTweenTrack& track = asset->AddTrack<CustomTransformTweenTrack>("transform");

  void SetUp() override {
    WindowFixture::SetUp();
    player.playOnAwake = false;
    player.SetGenericBinding(track, &target.transform());
  }
  // The track and the caller share the clip, so a test can still change its targets and flags
  // after it was added.
  std::shared_ptr<CustomTransformTweenClip> Clip(double start, double duration) {
    auto clip = std::make_shared<CustomTransformTweenClip>();
    track.AddClip(start, duration, clip);
    return clip;
  }
  // The asset is handed over on the first call, once the test has added its clips. Clips changed
  // after that need RebuildGraph, because the asset is then already set and is not assigned again.
  void At(double time) {
    if (player.asset() != asset) player.SetAsset(asset);
    player.SetTime(time);
    player.Evaluate();
  }
  eng::Vector3 Position() const { return target.transform().localPosition(); }
};

TEST_F(TransformTweenTrackTest, OneClipMovesFromStartToTargetAlongTheCurve) {
  auto clip = Clip(0, 2);
  clip->toPosition = {100, 0, 0};
  target.transform().SetLocalPosition({0, 0, 0});
  struct Case {
    double time;
    float x;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 50}, Case{1.5, 75}, Case{2, 100}}) {
    SCOPED_TRACE(c.time);
    At(c.time);
    EXPECT_NEAR(Position().x, c.x, 1e-3f);
  }
  EXPECT_EQ(clip->clipCaps(), 16);
  EXPECT_TRUE(clip->supportsBlending);
}

TEST_F(TransformTweenTrackTest, OverlappingClipsBlendByWeightWithoutTheDefaultWhenTheySumToOne) {
  auto first = Clip(0, 2);
  auto second = Clip(1, 2);
  first->toPosition = {100, 0, 0};
  second->toPosition = {0, 200, 0};
  target.transform().SetLocalPosition({0, 0, 0});
  At(0);  // first frame: both clips take their start from the object
  At(1.75);
  // Weights 0.25 and 0.75; progress 0.875 and 0.375.
  EXPECT_NEAR(Position().x, 0.25f * 87.5f, 1e-2f);
  EXPECT_NEAR(Position().y, 0.75f * 75.0f, 1e-2f);
}

TEST_F(TransformTweenTrackTest, TheObjectFillsTheWeightNoClipTakes) {
  // Scale only: the position is kept by the object's own value.
  auto clip = Clip(0, 2);
  clip->template_.tweenPosition = false;
  clip->template_.tweenScale = true;
  clip->toScale = {3, 3, 3};
  target.transform().SetLocalPosition({7, 8, 9});
  At(0);
  At(1);
  EXPECT_EQ(Position(), eng::Vector3(7, 8, 9));
  // Halfway from the object's own scale of 1 to 3.
  EXPECT_NEAR(target.transform().localScale().x, 2, 1e-4f);
}

TEST_F(TransformTweenTrackTest, RotationsFromOppositeHemispheresBlendTheShortWay) {
  // Half way through the overlap both clips weigh 0.5 and have reached their targets (their curves rise
  // early): 170 and -170 degrees about z blend to 180, not to 0.
  auto first = Clip(0, 2);
  auto second = Clip(1, 2);
  for (auto* c : {first.get(), second.get()}) {
    c->template_.tweenPosition = false;
    c->template_.tweenRotation = true;
  }
  // At 1.5 s the first clip is 0.75 through and the second 0.25. These curves reach 1 at 0.5 and
  // 0.25, so both clips stand at their targets.
  first->template_.customCurve = eng::anim::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 1}});
  second->template_.customCurve = eng::anim::AnimationCurve({{0, 0}, {0.25f, 1}, {1, 1}});
  first->toRotation = {0, 0, 170};
  second->toRotation = {0, 0, -170};
  At(0);
  At(1.5);
  const eng::Quaternion q = eng::Quaternion::Normalize(target.transform().rotation());
  // As quaternions the two turns have nearly opposite z and the same small w. Added as they are, z
  // cancels and no rotation is left; with the sign of one flipped, w cancels and the half turn
  // remains.
  EXPECT_LT(eng::Quaternion::Angle(q, eng::Quaternion::Euler(0, 0, 180)), 1.0f);
}

TEST_F(TransformTweenTrackTest, ACurveThatIsNotNormalisedLogsAndStaysAtTheStart) {
  auto clip = Clip(0, 2);
  clip->toPosition = {100, 0, 0};
  // This curve starts at 0.5 instead of 0, which breaks the rule in the logged message. The
  // progress then counts as 0, so the object keeps its x of 10.
  clip->template_.customCurve = eng::anim::AnimationCurve::Linear(0, 0.5f, 1, 1);
  target.transform().SetLocalPosition({10, 0, 0});
  eng::testing::LogCapture log;
  At(0);
  At(1);
  EXPECT_FLOAT_EQ(Position().x, 10);
  // One error for each of the two evaluations: the check is repeated every frame.
  EXPECT_EQ(log.Count(kCurveError, eng::LogType::Error), 2u);

  CustomTransformTweenBehaviour empty;
  empty.customCurve = eng::anim::AnimationCurve();
  EXPECT_FALSE(empty.IsCurveNormalised());
  EXPECT_FLOAT_EQ(empty.EvaluateCurrentCurve(0.5f), 0);
}

TEST_F(TransformTweenTrackTest, StartLocationGivesTheStartValuesElseTheObjectOnTheFirstFrame) {
  eng::SceneObject& locator = RectObject("Locator", nullptr, {10, 10});
  locator.transform().SetLocalPosition({-50, 0, 0});
  auto located = Clip(0, 2);
  located->locatorObj.exposedName = "start";
  located->toPosition = {50, 0, 0};
  player.SetReferenceValue("start", &locator.transform());
  target.transform().SetLocalPosition({30, 0, 0});  // already moved when the sequence starts
  At(1);
  // Halfway from the locator's -50 to 50 is 0; the object's own 30 plays no part.
  EXPECT_NEAR(Position().x, 0, 1e-3f);
  // The locator moving moves the start of the next frame.
  locator.transform().SetLocalPosition({-150, 0, 0});
  At(1);
  // The locator is read again on each evaluation: halfway from -150 to 50 is -50.
  EXPECT_NEAR(Position().x, -50, 1e-3f);

  player.Stop();
  track.clips.clear();
  auto unlocated = Clip(0, 2);
  unlocated->toPosition = {50, 0, 0};
  target.transform().SetLocalPosition({30, 0, 0});
  // The asset is unchanged, so At would not assign it again; the new clip comes in through this
  // call.
  player.RebuildGraph();
  At(1);  // starts from 30, the object's value on the first frame
  EXPECT_NEAR(Position().x, 40, 1e-3f);
  At(1);  // later frames keep that start
  // Had the start been taken again from the object, now at 40, this would give 45.
  EXPECT_NEAR(Position().x, 40, 1e-3f);
}

TEST_F(TransformTweenTrackTest, ImageColourAndAlphaBlendAndTheColourIsRestoredOnDestroy) {
  auto& image = target.AddComponent<eng::ui::Image>();
  image.SetColor(eng::Color(1, 0, 0, 1));
  auto& group = target.AddComponent<eng::ui::CanvasGroup>();
  group.alpha = 1;
  auto clip = Clip(0, 2);
  clip->template_.tweenPosition = false;
  clip->template_.tweenImageColor = true;
  clip->template_.tweenCanvasGroupAlpha = true;
  clip->toImageColor = eng::Color(0, 0, 1, 1);
  clip->toCanvasGroupAlpha = 0;
  At(0);
  At(1);
  EXPECT_EQ(image.color(), eng::Color(0.5f, 0, 0.5f, 1));
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  // Stopping puts back the colour the image had before the tween.
  player.Stop();
  EXPECT_EQ(image.color(), eng::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);  // alpha is not restored
}

TEST_F(TransformTweenTrackTest, WithoutImageColourSettingsDoNothing) {
  auto clip = Clip(0, 2);
  clip->template_.tweenImageColor = true;
  // Position tweening is on unless a clip turns it off, so this clip still moves the object
  // although its colour setting finds no Image.
  clip->toPosition = {100, 0, 0};
  At(0);
  At(1);
  EXPECT_NEAR(Position().x, 50, 1e-3f);
  player.Stop();
  // The track must not add the missing component itself.
  EXPECT_EQ(target.GetComponent<eng::ui::Image>(), nullptr);
}

TEST_F(TransformTweenTrackTest, QuaternionHelpers) {
  using M = CustomTransformTweenMixerBehaviour;
  // The square root of 3 * 3 + 4 * 4 is 5, and dividing by it gives the 0.6 and 0.8 below.
  EXPECT_FLOAT_EQ(M::QuaternionMagnitude({0, 3, 0, 4}), 5);
  const eng::Quaternion n = M::NormalizeQuaternion({0, 3, 0, 4});
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.w, 0.8f);
  eng::testing::LogCapture log;
  // A zero quaternion has no length to divide by, so the result falls back to a w of 1 and a
  // warning is logged.
  const eng::Quaternion zero = M::NormalizeQuaternion({0, 0, 0, 0});
  EXPECT_EQ(zero.w, 1);
  EXPECT_TRUE(log.Contains("Cannot normalize a quaternion with zero magnitude.", eng::LogType::Warning));
}

}  // namespace
