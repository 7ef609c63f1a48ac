#pragma once

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The header item bar's view; the same trigger handling as the header view.
class HeaderItemView : public eng::ComponentT<HeaderItemView, ViewBase> {
 public:
  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  using ViewBase::Hide;
  using ViewBase::Show;
  void Show(bool immediate);
  void Hide(bool immediate);

  eng::anim::Animator* animator() const { return m_Animator.get(); }

  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
