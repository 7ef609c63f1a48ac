#pragma once
// Resetting and guarding animator triggers.

#include <cstdint>
#include <string_view>

namespace eng::anim {
class Animator;
}

namespace Korvet {

class nsAnimatorExtensions {
 public:
  // Resets every trigger parameter by name, so that none stays pending.
  static void ClearTrigger(eng::anim::Animator& self);
  // Runs on unscaled time, through slowed or paused game time.
  static void IgnoreTimeScale(eng::anim::Animator& self);
  // Sets the trigger unless the layer's current state is the one named _state.
  static void SetTriggerIfNotState(eng::anim::Animator& self, int32_t _trigger, std::string_view _state,
                                   int _layerIndex = 0);
  static void SetTriggerIfNotState(eng::anim::Animator& self, std::string_view _trigger, std::string_view _state,
                                   int _layerIndex = 0);
};

}  // namespace Korvet
