#pragma once

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The footer bar's view; unlike the header views it clears all four triggers before setting one.
class FooterView : public eng::ComponentT<FooterView, ViewBase> {
 public:
  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  using ViewBase::Hide;
  using ViewBase::Show;
  // Resets "Open", "OpenImmediate", "Close" and "CloseImmediate", in that order.
  void ResetTriggerAll();
  void Show(bool immediate);
  void Hide(bool immediate);

  eng::anim::Animator* animator() const { return m_Animator.get(); }

  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
