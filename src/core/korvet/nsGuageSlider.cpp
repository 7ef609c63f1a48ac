/*
 * Keeps two values apart: currentValue is the clamped target, while the slider holds what is shown
 * and may lag behind during a tween. Setup must run first, because without a slider the setters
 * only record the target and show nothing. The tweener handle is shared by the timed SetValue, its
 * completion callback and OnDestroyed, and it tells them whether a tween is under way.
 */
#include "core/korvet/nsGuageSlider.h"

#include <utility>

namespace Korvet {

void nsGuageSlider::Setup() {
  slider = GetComponent<eng::ui::Slider>();
  // Needs the slider fetched above, since 0 is clamped too: a range of 10 to 50 starts at 10.
  SetValue(0);
  if (slider) slider->SetInteractable(false);
}

float nsGuageSlider::Clamp(float v) const {
  if (!slider) return v;
  if (v > slider->maxValue()) return slider->maxValue();
  if (v < slider->minValue()) return slider->minValue();
  return v;
}

void nsGuageSlider::Show(float v) {
  if (slider) slider->SetValue(v);
}

void nsGuageSlider::SetValue(float _value) {
  currentValue = Clamp(_value);
  Show(currentValue);
}

void nsGuageSlider::SetValue(float _value, float _duration, std::function<void()> _onComplete) {
  if ((*tweener).IsActive()) {
    (*tweener).Kill(false);
    // currentValue still holds the interrupted tween's target here, so this must come before the
    // new value is stored.
    Show(currentValue);
  }
  *tweener = tw::Tween();
  currentValue = Clamp(_value);
  // With nothing to animate, the callback runs before this call returns.
  if (!slider || slider->value() == currentValue || _duration <= 0) {
    Show(currentValue);
    if (_onComplete) _onComplete();
    return;
  }
  eng::Ref<eng::ui::Slider> target = slider;
  // The tween can outlast both objects, so its callbacks test these references before use.
  eng::Ref<nsGuageSlider> self(this);
  *tweener = tw::To<float>([target] { return target ? target->value() : 0.0f; },
                           [target](float v) {
                             if (target) target->SetValue(v);
                           },
                           currentValue, _duration)
                 .OnComplete([self, done = std::move(_onComplete)] {
                   // The handle is reset before done runs, so a tween that done starts is not
                   // overwritten.
                   if (self) *self->tweener = tw::Tween();
                   if (done) done();
                 });
  (*tweener).Play();
}

float nsGuageSlider::GetValuePercent() const {
  // The share is of the maximum alone, so 60 of 80 gives 75; a maximum of 0 gives 0 instead of a
  // division by zero.
  const float max = GetMaxValue();
  return max == 0 ? 0.0f : currentValue / max * 100.0f;
}

void nsGuageSlider::ClearValue() { Show(0); }

void nsGuageSlider::SetInteractable(bool _isEnable) {
  if (slider) slider->SetInteractable(_isEnable);
}

float nsGuageSlider::GetMinValue() const { return slider ? slider->minValue() : 0.0f; }
void nsGuageSlider::SetMinValue(float _value) {
  if (slider) slider->SetMinValue(_value);
}
float nsGuageSlider::GetMaxValue() const { return slider ? slider->maxValue() : 0.0f; }
void nsGuageSlider::SetMaxValue(float _value) {
  if (slider) slider->SetMaxValue(_value);
}
void nsGuageSlider::SetFillRect(eng::Ref<eng::RectTransform> _rect) {
  if (slider) slider->fillRect = _rect;
}
eng::RectTransform* nsGuageSlider::GetFillRect() const { return slider ? slider->fillRect.get() : nullptr; }

void nsGuageSlider::SetValueChangedEvent(std::function<void(float)> onValueChanged) {
  if (slider) slider->onValueChanged.AddListener(std::move(onValueChanged));
}

void nsGuageSlider::OnDestroyed() {
  // The tween's callbacks refer to this gauge.
  if ((*tweener).IsActive()) (*tweener).Kill(false);
}

}  // namespace Korvet
