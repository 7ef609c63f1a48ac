#pragma once
// The second-level select screens (room battle select, shop product types, practice mode select) opened fast.

#include <cstdint>

#include "platform/engine/anim/Animator.h"

namespace Vantor {

class HomeSelectSecondAnimation {
 public:
  static inline const int32_t fastAnimationKey = eng::anim::Animator::StringToHash("FastOpen");

  static void FastOpen(eng::anim::Animator* animator);
};

}  // namespace Vantor
