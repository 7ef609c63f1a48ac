/*
 * Builds one endless tween sequence, hands it to the base class queue and keeps a handle to it.
 * The handle prevents a second spinner while one is active and lets both teardown paths kill it;
 * each finished loop triggers StepColor.
 */
#include "ui/animation/CommonSmallLoadingAnimation.h"

#include "platform/tween/Tw.h"

namespace Vantor {

CommonSmallLoadingAnimation::CommonSmallLoadingAnimation(const CommonSmallLoadingAnimation&) = default;

CommonSmallLoadingAnimation::~CommonSmallLoadingAnimation() {
  // The sequence's step callback captures this, so it must not outlive the component.
  if (*sequence) (*sequence)->Kill(false);
}

void CommonSmallLoadingAnimation::OnDestroyed() {
  AnimationBase::OnDestroyed();
  if (*sequence) (*sequence)->Kill(false);
}

void CommonSmallLoadingAnimation::SetupPlayAnimation(Callback onComplete) {
  // The spinner never ends: a second one queued behind a live one would never run.
  if (*sequence && (*sequence)->IsActive()) return;
  tw::Sequence s = tw::NewSequence();
  if (roteCircle)
    s.Append(tw::Rotate(&roteCircle->transform(), {0, 0, -360}, kLoopSeconds, tw::RotateMode::FullTurns)
                 .SetEase(tw::Ease::InOutCirc));
  if (roteOutCircle)
    s.Join(tw::Rotate(&roteOutCircle->transform(), {0, 0, -720}, kLoopSeconds, tw::RotateMode::FullTurns)
               .SetEase(tw::Ease::Linear));
  s.SetLoops(-1, tw::LoopType::Incremental);
  s.OnStepComplete([this] { StepColor(); });
  if (onComplete)
    s.OnComplete([callback = std::move(onComplete)] {
      if (callback) callback();
    });
  *sequence = s;
  Enqueue(s, WaitMode::WAIT);
}

void CommonSmallLoadingAnimation::StepColor() {
  if (!circleBackImage) return;
  const eng::Color c = circleBackImage->color();
  // Red alone decides when to stop: from 0.5 the targets are 0.7, 0.9 and 1.1, after which no
  // further tween starts.
  if (c.r > 1.0f) return;
  tw::Color(circleBackImage.get(), {c.r + kColorStep, c.g + kColorStep, c.b + kColorStep, c.a}, 1.0f)
      .SetEase(tw::Ease::InOutCirc)
      .Play();
}

}  // namespace Vantor
