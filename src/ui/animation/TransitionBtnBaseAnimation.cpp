/*
 * Looks up the cover at wake, hooks the button's press, cancel and click actions at start, and
 * answers them by tweening the cover's scale.
 */
#include "ui/animation/TransitionBtnBaseAnimation.h"

#include "platform/tween/Tw.h"

namespace Vantor {

void TransitionBtnBaseAnimation::OnWake() {
  AnimationBase::OnWake();
  eng::Transform* found = eng::Component::transform().Find("TransitionBtnBg/Cover");
  cover = found ? &found->sceneObject() : nullptr;
}

void TransitionBtnBaseAnimation::OnStart() {
  button = GetComponent<ButtonScaleAnimation>();
  // With no scale animation on this object there is nothing to hook, and the cover stays as it is.
  if (!button) return;
  // The actions are held by the button, so each one tests this reference before it calls into the
  // component.
  eng::Ref<TransitionBtnBaseAnimation> self = this;
  *button->onPressAction = [self] {
    if (self) self->OnPress();
  };
  *button->onPressCanselAction = [self] {
    if (self) self->OnPressCancel();
  };
  *button->onClickAction = [self] {
    if (self) self->OnClick();
  };
}

void TransitionBtnBaseAnimation::OnPress() { CoverTo(kPressedScale); }

void TransitionBtnBaseAnimation::originMode() { CoverTo(1.0f); }

void TransitionBtnBaseAnimation::CoverTo(float scale) {
  // A button without its cover child shows only the button's own growth.
  if (!cover) return;
  tw::Scale(&cover->transform(), {scale, scale, scale}, kDuration).SetEase(tw::Ease::OutExpo).Play();
}

}  // namespace Vantor
