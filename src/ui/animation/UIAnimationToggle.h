#pragma once
// Drives a toggle's "toggle" clip by a position from 0 (off) to 1 (on), tweened on every value change.

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Ease.h"

namespace Vantor {

class UIAnimationToggle : public eng::ComponentT<UIAnimationToggle, eng::Behaviour> {
 public:
  UIAnimationToggle() = default;
  UIAnimationToggle(const UIAnimationToggle& other);
  ~UIAnimationToggle() override;

  float position() const { return m_Position; }
  // A new value shows that frame of the clip, with the animator held still; the same value touches nothing.
  void SetPosition(float value);

  void OnValueChanged(bool on);

  std::optional<tw::Sequence> sequence;
  float m_Position = 0;
  float m_Duration = 0.3f;
  tw::Ease m_Ease = tw::Ease::OutCirc;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void KillSequence();
  eng::Ref<eng::ui::Toggle> listened_;
  int token_ = 0;
};

}  // namespace Vantor
