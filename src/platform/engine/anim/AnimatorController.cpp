/*
 * Builds animator controllers in code and looks up their states by name or hash. The controller
 * adds parameters and layers, and a layer adds states and transitions that the caller refines
 * through the returned reference, chaining When and ExitTime. Transitions hold state names, not
 * pointers, so one may be added before the states it names.
 */
#include "platform/engine/anim/AnimatorController.h"

#include "platform/engine/anim/Animator.h"

namespace eng::anim {

// Conditions pile up in call order, and returning the transition lets calls be chained.
AnimatorStateTransition& AnimatorStateTransition::When(AnimatorConditionMode mode, std::string parameter,
                                                       float threshold) {
  conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> motion,
                                                 float speed) {
  // The name is copied here because the next statement moves it away. A defaultState that is
  // already set is kept.
  if (defaultState.empty()) defaultState = stateName;
  states.push_back(AnimatorState{std::move(stateName), std::move(motion), speed});
  return states.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string from, std::string to) {
  AnimatorStateTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions.push_back(std::move(t));
  return transitions.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string to) {
  // An empty source name is what marks a transition as leaving from any state.
  return AddTransition({}, std::move(to));
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  int i = FindStateIndex(stateName);
  return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

// Tries plain names first, then strips this layer's prefix and searches again: in layer "Base",
// "Base.Idle" is looked up as "Idle". The size test demands at least one character after the dot.
// With duplicate names the earliest state wins, and -1 means not found.
int AnimatorControllerLayer::FindStateIndex(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  // "Layer.State" names the state of this layer too.
  if (stateName.size() > name.size() + 1 && stateName.substr(0, name.size()) == name && stateName[name.size()] == '.')
    return FindStateIndex(stateName.substr(name.size() + 1));
  return -1;
}

// Accepts the hash of either the short name or "Layer.State". Hashes are computed anew on each
// call, so renaming a state or layer needs no update here.
int AnimatorControllerLayer::FindStateIndexByHash(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (Animator::StringToHash(states[i].name) == hash || Animator::StringToHash(name + "." + states[i].name) == hash)
      return static_cast<int>(i);
  return -1;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string paramName,
                                                              AnimatorControllerParameterType type) {
  for (auto& p : parameters)
    if (p.name == paramName) {
      // Adding a known name again changes only its type; the defaults already set stay.
      p.type = type;
      return p;
    }
  AnimatorControllerParameter p;
  // The hash must be taken before the name is moved on the next line.
  p.nameHash = Animator::StringToHash(paramName);
  p.name = std::move(paramName);
  p.type = type;
  parameters.push_back(std::move(p));
  // Parameters sit in a vector, so this reference holds only until another parameter is added.
  return parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  layers.push_back(AnimatorControllerLayer{});
  layers.back().name = std::move(layerName);
  return layers.back();
}

AnimatorControllerLayer& AnimatorController::baseLayer() {
  if (layers.empty()) AddLayer("Base Layer");
  return layers.front();
}

}  // namespace eng::anim
