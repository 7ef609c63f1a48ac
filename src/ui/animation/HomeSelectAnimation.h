#pragma once
// The animator-driven select screens (battle modes, shop): opening one of three big buttons and coming back.

#include <cstdint>

#include "platform/engine/anim/Animator.h"

namespace Vantor {

class HomeSelectAnimation {
 public:
  enum class SelectButton : int32_t { Nop = 0, Left = 1, Center = 2, Right = 3 };

  static inline const int32_t selectLeftAnimationKey = eng::anim::Animator::StringToHash("OpenLeft");
  static inline const int32_t selectCenterAnimationKey = eng::anim::Animator::StringToHash("OpenCenter");
  static inline const int32_t selectRightAnimationKey = eng::anim::Animator::StringToHash("OpenRight");
  static inline const int32_t backFromLeftAnimationKey = eng::anim::Animator::StringToHash("CloseLeft");
  static inline const int32_t backFromCenterAnimationKey = eng::anim::Animator::StringToHash("CloseCenter");
  static inline const int32_t backFromRightAnimationKey = eng::anim::Animator::StringToHash("CloseRight");
  static inline const int32_t fastAnimationKey = eng::anim::Animator::StringToHash("Fast");
  static inline const int32_t currentSelectStateAnimationKey = eng::anim::Animator::StringToHash("CurrentSelectState");

  // `fast`: the screen opens straight into that choice.
  static void Select(eng::anim::Animator* animator, SelectButton button, bool fast);
  static void Back(eng::anim::Animator* animator, SelectButton button);

  // The assertion text when the animator is absent.
  static const char* const kNoAnimator;
};

}  // namespace Vantor
