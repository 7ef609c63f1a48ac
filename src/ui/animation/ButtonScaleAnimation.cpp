/*
 * Tweens the object to 1.02 on pointer down and back to 1 on pointer exit or click, running the
 * matching action, if set, right after the tween starts.
 */
#include "ui/animation/ButtonScaleAnimation.h"

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/tween/Tw.h"

namespace Vantor {

namespace {
// The target scale is absolute and equal on all axes, so the object is expected to rest at scale
// 1.
void ScaleTo(eng::Transform& target, float scale) {
  tw::Scale(&target, {scale, scale, scale}, ButtonScaleAnimation::kDuration).SetEase(tw::Ease::OutExpo).Play();
}
}  // namespace

void ButtonScaleAnimation::OnWake() {
  auto& trigger = Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::EventTrigger>(sceneObject());
  // The listeners test this reference, so an event after the component is gone does nothing.
  eng::Ref<ButtonScaleAnimation> self = this;
  trigger.Add(eng::ui::EventTriggerType::PointerDown).AddListener([self](eng::ui::PointerEventData&) {
    if (self) self->OnPress();
  });
  trigger.Add(eng::ui::EventTriggerType::PointerExit).AddListener([self](eng::ui::PointerEventData&) {
    if (self) self->OnPressCancel();
  });
  button = GetComponent<eng::ui::Button>();
}

void ButtonScaleAnimation::OnPress() {
  ScaleTo(transform(), kPressedScale);
  if (*onPressAction) (*onPressAction)();
}

void ButtonScaleAnimation::OnPressCancel() {
  originScale();
  if (*onPressCanselAction) (*onPressCanselAction)();
}

void ButtonScaleAnimation::OnClick() {
  originScale();
  if (*onClickAction) (*onClickAction)();
}

void ButtonScaleAnimation::originScale() { ScaleTo(transform(), 1.0f); }

}  // namespace Vantor
