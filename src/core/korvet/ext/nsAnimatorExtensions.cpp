/*
 * Clears pending triggers, switches an animator to unscaled time and guards new triggers against
 * the state a layer is already in. Each function acts directly on the animator passed in and keeps
 * nothing itself.
 */
#include "core/korvet/ext/nsAnimatorExtensions.h"

#include "core/korvet/Debug.h"
#include "platform/engine/anim/Animator.h"

namespace Korvet {

void nsAnimatorExtensions::ClearTrigger(eng::anim::Animator& self) {
  const auto parameters = self.parameters();
  Debug::Assert(self.hasController(), "nsAnimatorExtensions.ClearTrigger: the animator has no parameter list");
  // Parameters of other types are skipped, so their values stay as they are.
  for (const auto& p : parameters)
    if (p.type == eng::anim::AnimatorControllerParameterType::Trigger) self.ResetTrigger(p.name);
}

void nsAnimatorExtensions::IgnoreTimeScale(eng::anim::Animator& self) {
  self.updateMode = eng::anim::AnimatorUpdateMode::UnscaledTime;
}

void nsAnimatorExtensions::SetTriggerIfNotState(eng::anim::Animator& self, int32_t _trigger, std::string_view _state,
                                                int _layerIndex) {
  // The state is read at the moment of the call, on the given layer only; on a match the trigger
  // is left as it was, not reset.
  if (!self.GetCurrentStateInfo(_layerIndex).IsName(_state)) self.SetTrigger(_trigger);
}

void nsAnimatorExtensions::SetTriggerIfNotState(eng::anim::Animator& self, std::string_view _trigger,
                                                std::string_view _state, int _layerIndex) {
  if (!self.GetCurrentStateInfo(_layerIndex).IsName(_state)) self.SetTrigger(_trigger);
}

}  // namespace Korvet
