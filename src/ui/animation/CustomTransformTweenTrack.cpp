/*
 * Blends the clips of a timeline track into one pose for the bound transform. CreatePlayable turns
 * a clip asset into a behaviour with its own targets, PrepareFrame refreshes the start values from
 * startLocation, and the mixer's ProcessFrame sums the clips' interpolated values times their
 * weights, then tops up with the object's own values. The first processed frame is special: it
 * captures the image colour and gives start values to clips without a startLocation.
 * OnPlayableDestroy resets that state.
 */
#include "ui/animation/CustomTransformTweenTrack.h"

#include <cmath>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

void CustomTransformTweenBehaviour::PrepareFrame(double) {
  eng::Transform* from = startLocation.get();
  if (!from) return;
  startingPosition = from->localPosition();
  startingRotation = from->rotation();
  startingScale = from->localScale();
  if (auto* image = from->GetComponent<eng::ui::Image>()) startingImageColor = image->color();
  if (auto* group = from->GetComponent<eng::ui::CanvasGroup>()) startingCanvasGroupAlpha = group->alpha;
}

bool CustomTransformTweenBehaviour::IsCurveNormalised() const {
  const auto& keys = customCurve.keys();
  if (keys.empty()) return false;
  // Only the two end keys are tested, so the curve between them may overshoot.
  return eng::Mathf::Approximately(keys.front().time, 0) && eng::Mathf::Approximately(keys.front().value, 0) &&
         eng::Mathf::Approximately(keys.back().time, 1) && eng::Mathf::Approximately(keys.back().value, 1);
}

float CustomTransformTweenBehaviour::EvaluateCurrentCurve(float time) const {
  if (IsCurveNormalised()) return customCurve.Evaluate(time);
  eng::Log::Error("Custom Curve is not normalised.  Curve must start at 0,0 and end at 1,1.");
  // A progress of 0 holds the clip at its start values.
  return 0;
}

std::unique_ptr<eng::anim::PlayableBehaviour> CustomTransformTweenClip::CreatePlayable(
    eng::anim::TimelinePlayer& owner) const {
  // The tween flags and the curve come from the template; the targets set below replace the
  // template's own.
  auto behaviour = std::make_unique<CustomTransformTweenBehaviour>(template_);
  behaviour->startLocation = locatorObj.Resolve(owner);
  behaviour->toPosition = toPosition;
  behaviour->toRotation = toRotation;
  behaviour->toScale = toScale;
  behaviour->toImageColor = toImageColor;
  behaviour->toCanvasGroupAlpha = toCanvasGroupAlpha;
  return behaviour;
}

eng::Quaternion CustomTransformTweenMixerBehaviour::AddQuaternions(eng::Quaternion a, eng::Quaternion b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

eng::Quaternion CustomTransformTweenMixerBehaviour::ScaleQuaternion(eng::Quaternion q, float scale) {
  return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
}

float CustomTransformTweenMixerBehaviour::QuaternionMagnitude(eng::Quaternion q) {
  return std::sqrt(eng::Quaternion::Dot(q, q));
}

eng::Quaternion CustomTransformTweenMixerBehaviour::NormalizeQuaternion(eng::Quaternion q) {
  const float magnitude = QuaternionMagnitude(q);
  // Written as a negation so that a NaN magnitude also ends up here.
  if (!(magnitude > 0)) {
    Debug::LogWarning("Cannot normalize a quaternion with zero magnitude.");
    return eng::Quaternion::identity;
  }
  return ScaleQuaternion(q, 1.0f / magnitude);
}

void CustomTransformTweenMixerBehaviour::ProcessFrame(const std::vector<eng::anim::MixerInput>& inputs,
                                                      eng::Object* binding) {
  auto* target = dynamic_cast<eng::Transform*>(binding);
  if (!target) return;

  if (!m_FirstFrameHappened) {
    if (auto* image = target->GetComponent<eng::ui::Image>()) {
      m_DefaultImage = image;
      // Captured once, before this mixer first writes to the image, because it serves as both the
      // blend filler and the colour restored on destroy.
      m_DefaultImageColor = image->color();
    }
  }
  eng::ui::Image* image = m_DefaultImage.get();
  eng::ui::CanvasGroup* group = target->GetComponent<eng::ui::CanvasGroup>();

  // Read anew each frame, so these hold whatever the object has now, including the previous
  // frame's result; the image colour alone uses its first-frame value.
  const eng::Vector3 defaultPosition = target->localPosition();
  const eng::Quaternion defaultRotation = target->rotation();
  const eng::Vector3 defaultScale = target->localScale();
  const float defaultAlpha = group ? group->alpha : 0.0f;

  eng::Vector3 position{0, 0, 0};
  // All zeros rather than the identity, since this is an empty sum; the first clip's dot product
  // is then 0 and its sign is kept.
  eng::Quaternion rotation{0, 0, 0, 0};
  eng::Vector3 scale{0, 0, 0};
  eng::Color color{0, 0, 0, 0};
  float alpha = 0;
  float positionWeight = 0, rotationWeight = 0, scaleWeight = 0, colorWeight = 0, alphaWeight = 0;

  for (const eng::anim::MixerInput& input : inputs) {
    auto* clip = dynamic_cast<CustomTransformTweenBehaviour*>(input.behaviour);
    if (!clip) continue;
    const float w = input.weight;
    // Clips with a startLocation are passed over because PrepareFrame supplies their start values.
    if (!m_FirstFrameHappened && !clip->startLocation) {
      clip->startingPosition = defaultPosition;
      clip->startingRotation = defaultRotation;
      clip->startingScale = defaultScale;
      if (clip->tweenImageColor && image) clip->startingImageColor = m_DefaultImageColor;
      if (clip->tweenCanvasGroupAlpha && group) clip->startingCanvasGroupAlpha = defaultAlpha;
    }
    // A clip without length counts as finished rather than dividing by zero.
    const float t = input.duration > 0 ? static_cast<float>(input.localTime / input.duration) : 1.0f;
    // A localTime of 0.5 in a duration of 2 gives t = 0.25, which the curve turns into the blend
    // factor.
    const float p = clip->EvaluateCurrentCurve(t);

    if (clip->tweenPosition) {
      // Weights are summed per property, so a clip that does not tween a property leaves its share
      // to the default.
      positionWeight += w;
      position += eng::Vector3::Lerp(clip->startingPosition, clip->toPosition, p) * w;
    }
    if (clip->tweenRotation) {
      rotationWeight += w;
      eng::Quaternion desired = NormalizeQuaternion(
          eng::Quaternion::Slerp(clip->startingRotation, eng::Quaternion::Euler(clip->toRotation), p));
      // The same rotation from the other hemisphere would pull the sum the long way round.
      if (eng::Quaternion::Dot(rotation, desired) < 0) desired = ScaleQuaternion(desired, -1);
      rotation = AddQuaternions(rotation, ScaleQuaternion(desired, w));
    }
    if (clip->tweenScale) {
      scaleWeight += w;
      scale += eng::Vector3::Lerp(clip->startingScale, clip->toScale, p) * w;
    }
    if (clip->tweenImageColor && image) {
      colorWeight += w;
      color = color + eng::Color::Lerp(clip->startingImageColor, clip->toImageColor, p) * w;
    }
    if (clip->tweenCanvasGroupAlpha && group) {
      alphaWeight += w;
      alpha += eng::Mathf::Lerp(clip->startingCanvasGroupAlpha, clip->toCanvasGroupAlpha, p) * w;
    }
  }

  // The default fills the missing weight: one clip at x = 10 with weight 0.25 over a default of 4
  // gives 2.5 + 3 = 5.5.
  position += defaultPosition * (1 - positionWeight);
  rotation = AddQuaternions(rotation, ScaleQuaternion(defaultRotation, 1 - rotationWeight));
  scale += defaultScale * (1 - scaleWeight);

  target->SetLocalPosition(position);
  target->SetRotation(rotation);
  target->SetLocalScale(scale);
  if (image) image->SetColor(color + m_DefaultImageColor * (1 - colorWeight));
  if (group) group->alpha = alpha + defaultAlpha * (1 - alphaWeight);
  m_FirstFrameHappened = true;
}

void CustomTransformTweenMixerBehaviour::OnPlayableDestroy() {
  // Lets a later ProcessFrame capture the image colour and start values again.
  m_FirstFrameHappened = false;
  if (eng::ui::Image* image = m_DefaultImage.get()) image->SetColor(m_DefaultImageColor);
}

std::unique_ptr<eng::anim::MixerBehaviour> CustomTransformTweenTrack::CreateTrackMixer(eng::anim::TimelinePlayer&,
                                                                                      eng::Object*, int) const {
  return std::make_unique<CustomTransformTweenMixerBehaviour>();
}

}  // namespace Vantor
