#pragma once
// An animator controller made in code: parameters with defaults, layers of states, and transitions from a
// state or from any state, with conditions and an optional exit time. Transitions are instantaneous.
// States and transitions live in deques, so references returned by the Add functions stay valid.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/Object.h"

namespace eng::anim {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int32_t nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  bool canTransitionToSelf = true;  // any-state transitions only
  float offset = 0;  // normalised time at which the destination starts

  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0);
  AnimatorStateTransition& ExitTime(float normalizedTime);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // may be empty: a state without a clip lasts 1 s
  float speed = 1.0f;
};

struct AnimatorControllerLayer {
  std::string name;
  std::deque<AnimatorState> states;
  std::string defaultState;  // the first state added unless set
  std::deque<AnimatorStateTransition> transitions;  // any-state ones are tried first, then in order
  float defaultWeight = 1.0f;  // layers above 0 apply their pose only when above 0 (no blending)

  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> motion = nullptr, float speed = 1.0f);
  AnimatorStateTransition& AddTransition(std::string from, std::string to);
  AnimatorStateTransition& AddAnyStateTransition(std::string to);
  const AnimatorState* FindState(std::string_view name) const;
  int FindStateIndex(std::string_view name) const;
  int FindStateIndexByHash(int32_t shortNameHash) const;
};

class AnimatorController : public Object {
 public:
  explicit AnimatorController(std::string name = {}) : Object(std::move(name)) {}
  static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
    return std::make_shared<AnimatorController>(std::move(name));
  }

  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  AnimatorControllerLayer& AddLayer(std::string name);
  // Layer 0, made on first use as "Base Layer".
  AnimatorControllerLayer& baseLayer();
};

}  // namespace eng::anim
