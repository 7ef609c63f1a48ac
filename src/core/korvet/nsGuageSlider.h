#pragma once
// A gauge over the slider on the same object: values are clamped to the slider's range, and a tweened
// change interrupted by another jumps to its target without its completion callback.

#include <functional>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/tween/Tween.h"

namespace Korvet {

class nsGuageSlider : public eng::ComponentT<nsGuageSlider, BaseBehaviour> {
 public:
  eng::Ref<eng::ui::Slider> slider;
  eng::Transient<tw::Tween> tweener;
  float currentValue = 0;

  // Takes the slider, shows 0 and makes it non-interactive.
  void Setup();
  // Shows the clamped value at once; a tween under way goes on.
  void SetValue(float _value);
  void SetValue(float _value, float _duration, std::function<void()> _onComplete);
  // The value last asked for (also while a tween still moves the shown value).
  float GetValue() const { return currentValue; }
  float GetValuePercent() const;
  // Shows 0; the value asked for stays.
  void ClearValue();
  void SetInteractable(bool _isEnable);
  float GetMinValue() const;
  void SetMinValue(float _value);
  float GetMaxValue() const;
  void SetMaxValue(float _value);
  void SetFillRect(eng::Ref<eng::RectTransform> _rect);
  eng::RectTransform* GetFillRect() const;
  void SetValueChangedEvent(std::function<void(float)> onValueChanged);

 protected:
  void OnDestroyed() override;

 private:
  float Clamp(float v) const;
  void Show(float v);
};

}  // namespace Korvet
