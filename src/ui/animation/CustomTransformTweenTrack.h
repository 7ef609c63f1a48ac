#pragma once
// A timeline track that tweens a UI object's local position, world rotation, local scale, image colour and
// canvas-group alpha from start to target values along a curve; clips on one track blend by weight and
// the object's own values fill whatever weight the clips leave.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/anim/Curve.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

// The settings and start values of one clip.
class CustomTransformTweenBehaviour : public eng::anim::PlayableBehaviour {
 public:
  // Takes the start values from a live startLocation.
  void PrepareFrame(double localTime) override;
  // Progress along customCurve; 0 with an error line when the curve does not run from (0, 0) to (1, 1).
  float EvaluateCurrentCurve(float time) const;
  bool IsCurveNormalised() const;

  eng::Ref<eng::Transform> startLocation;
  eng::Vector3 toPosition;
  eng::Vector3 toRotation;
  eng::Vector3 toScale;
  eng::Color toImageColor;
  float toCanvasGroupAlpha = 0;
  bool tweenPosition = true;
  bool tweenRotation = false;
  bool tweenScale = false;
  bool tweenImageColor = false;
  bool tweenCanvasGroupAlpha = false;
  eng::anim::AnimationCurve customCurve = eng::anim::AnimationCurve::Linear(0, 0, 1, 1);
  eng::Vector3 startingPosition;
  eng::Quaternion startingRotation = eng::Quaternion::identity;
  eng::Vector3 startingScale;
  eng::Color startingImageColor{0, 0, 0, 0};
  float startingCanvasGroupAlpha = 0;
};

// The clip asset: a template behaviour, the start-transform reference and the five targets.
class CustomTransformTweenClip : public eng::anim::PlayableClipAsset {
 public:
  // Blending only.
  static constexpr int32_t kClipCaps = 16;

  CustomTransformTweenClip() { supportsBlending = true; }
  int32_t clipCaps() const { return kClipCaps; }

  // A copy of the template with its resolved start transform and the clip's targets.
  std::unique_ptr<eng::anim::PlayableBehaviour> CreatePlayable(eng::anim::TimelinePlayer& owner) const override;

  // `template` in the asset; the word is reserved here.
  CustomTransformTweenBehaviour template_;
  eng::anim::ExposedReference<eng::Transform> locatorObj;
  eng::Vector3 toPosition{0, 0, 0};
  eng::Vector3 toRotation{0, 0, 0};
  eng::Vector3 toScale{1, 1, 1};
  eng::Color toImageColor = eng::Color::white;
  float toCanvasGroupAlpha = 1;
};

class CustomTransformTweenMixerBehaviour : public eng::anim::MixerBehaviour {
 public:
  void ProcessFrame(const std::vector<eng::anim::MixerInput>& inputs, eng::Object* binding) override;
  // Puts the default image's colour back.
  void OnPlayableDestroy() override;

  static eng::Quaternion AddQuaternions(eng::Quaternion a, eng::Quaternion b);
  static eng::Quaternion ScaleQuaternion(eng::Quaternion q, float scale);
  static float QuaternionMagnitude(eng::Quaternion q);
  // The identity, with a warning, for a zero quaternion.
  static eng::Quaternion NormalizeQuaternion(eng::Quaternion q);

  eng::Ref<eng::ui::Image> m_DefaultImage;
  eng::Color m_DefaultImageColor;
  bool m_FirstFrameHappened = false;
};

class CustomTransformTweenTrack : public eng::anim::MixerTrack {
 public:
  using MixerTrack::MixerTrack;
  std::unique_ptr<eng::anim::MixerBehaviour> CreateTrackMixer(eng::anim::TimelinePlayer& owner,
                                                              eng::Object* binding, int inputCount) const override;
};

}  // namespace Vantor
