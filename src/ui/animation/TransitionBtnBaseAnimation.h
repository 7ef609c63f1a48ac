#pragma once
// The big navigation buttons: while the button grows on press, its cover "TransitionBtnBg/Cover" shrinks.

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/animation/AnimationBase.h"
#include "ui/animation/ButtonScaleAnimation.h"

namespace Vantor {

class TransitionBtnBaseAnimation : public eng::ComponentT<TransitionBtnBaseAnimation, AnimationBase> {
 public:
  static constexpr float kPressedScale = 0.98f;
  static constexpr float kDuration = 0.2f;

  void OnPress();
  void OnPressCancel() { originMode(); }
  void OnClick() { originMode(); }
  // The cover back to scale 1.
  void originMode();

  eng::Ref<ButtonScaleAnimation> button;
  eng::Ref<eng::SceneObject> cover;

 protected:
  void OnWake() override;
  // Takes over the press actions of the button's scale animation.
  void OnStart() override;

 private:
  void CoverTo(float scale);
};

}  // namespace Vantor
