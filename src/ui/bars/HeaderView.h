#pragma once

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The header bar's view; its animator carries the bar triggers.
class HeaderView : public eng::ComponentT<HeaderView, ViewBase> {
 public:
  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  using ViewBase::Hide;
  using ViewBase::Show;
  // Resets "Close" and "CloseImmediate", then sets "OpenImmediate" or "Open".
  void Show(bool immediate);
  // Resets "Open" and "OpenImmediate", then sets "CloseImmediate" or "Close".
  void Hide(bool immediate);

  eng::anim::Animator* animator() const { return m_Animator.get(); }

  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
