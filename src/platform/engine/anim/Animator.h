#pragma once
// Plays an animator controller on its object. Transitions are instantaneous (no blending): the new state
// starts at its offset in the pass in which the transition fires, and a trigger is consumed by the transition
// that fires on it. Events fire when playback passes their time (and at the entry time on entering a state)
// and call the handler of that name on the animator's object. Stepped in the animation pass while active and
// enabled, by the scaled or unscaled frame delta.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimationSystem.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/Behaviour.h"

namespace eng::anim {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

struct AnimatorStateInfo {
  int32_t shortNameHash = 0;
  int32_t fullPathHash = 0;
  float normalizedTime = 0;  // unbounded: 1 at the end of the first pass, growing after
  float length = 0;          // of the clip, in seconds
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view name) const;
};

class Animator : public ComponentT<Animator, Behaviour>, public AnimationStepper {
 public:
  static int32_t StringToHash(std::string_view name);  // FNV-1a, 32 bits

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Starts every layer in its default state with the parameters at their defaults.
  void SetController(std::shared_ptr<AnimatorController> controller);
  bool hasController() const { return controller_ != nullptr; }

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void SetTrigger(std::string_view name);
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int32_t id);
  void SetBool(std::string_view name, bool value);
  void SetBool(int32_t id, bool value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int32_t id, int value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t id, float value);
  // A trigger reads as true while it is pending.
  bool GetBool(std::string_view name) const;
  bool GetBool(int32_t id) const;
  int GetInteger(std::string_view name) const;
  int GetInteger(int32_t id) const;
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const;
  std::vector<AnimatorControllerParameter> parameters() const;
  int parameterCount() const;

  static constexpr float kUnset = -std::numeric_limits<float>::infinity();
  // layer -1: every layer that has the state. Without a normalised time a state that is already current goes
  // on; another one starts at 0. The state is current at once; its entry events and pose come in the next
  // step (Update(0) gives them now).
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnset);
  void Play(int32_t stateNameHash, int layer = -1, float normalizedTime = kUnset);

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  bool IsInTransition(int layer) const { return false; }
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  // Weights decide only whether a layer's pose applies (above 0); there is no blending.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Steps now by dt (times speed), whatever the update mode.
  void Update(float deltaTime);
  // Back to the default states with the parameters at their defaults.
  void Rebind();

  // AnimationStepper.
  void AnimationStep(float deltaTime, float unscaledDeltaTime) override;
  unsigned long long stepOrder() const override { return id(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = -1;
    double time = 0;         // seconds of clip time since the state was entered at 0
    bool entering = false;   // the next step covers the entry time itself
    uint64_t generation = 0; // bumped on every state change, so events stop when a handler switches state
    float weight = 1;
  };
  struct Runtime {
    bool ready = false;
    std::shared_ptr<AnimatorController> built;  // the controller the state was built for
    std::vector<Param> params;
    std::vector<LayerState> layers;
  };

  void EnsureRuntime() const;
  void Reset() const;
  int FindParam(std::string_view name) const;
  int FindParam(int32_t id) const;
  Param* ParamFor(int index, AnimatorControllerParameterType type, std::string_view what);
  void Enter(int layer, int state, float normalizedTime);
  double StateLength(int layer) const;
  float StateSpeed(int layer) const;
  bool Step(float dt);  // false when the animator was destroyed by a handler
  bool AdvanceLayer(int layer, double dt);
  bool TryTransition(int layer);
  bool Conditions(const AnimatorStateTransition& t) const;
  void Sample();
  void WarnParameter(std::string_view name) const;

  std::shared_ptr<AnimatorController> controller_;
  mutable Transient<Runtime> runtime_;
  mutable Transient<uint64_t> resets_;  // bumped when the runtime is rebuilt
  Transient<AnimationSystem*> system_;
  Transient<bool> stepping_;  // a handler's own Update call is ignored
};

}  // namespace eng::anim
