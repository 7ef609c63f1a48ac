/*
 * Plays a controller's states by keeping, per layer, a current state and an unwrapped clip time in
 * a runtime that is built on demand. A step advances each layer and sends the events passed, then
 * tries one transition, and poses the object after the layers are done. Event handlers may call
 * back in, switch state, replace the controller or destroy the animator, so the stepping code
 * rechecks a life token, a reset count and a per-layer generation after calling out.
 */
#include "platform/engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace eng::anim {

namespace {
// Bounds the work of one huge step on a very short looping clip.
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

// Each byte is XORed in before the multiplication, which wraps in unsigned arithmetic. The result
// can be negative: an empty name gives 2166136261, which is -2128831035 as a signed value. Upper
// and lower case hash differently.
int32_t Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Both hashes are zero in the default info returned when there is no current state, so that info
  // matches no name.
  if (shortNameHash == 0 && fullPathHash == 0) return false;
  int32_t h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

// Resets even when the same controller is set again, so playback and parameters start over.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::EnsureRuntime() const {
  // Comparing against the controller the runtime was built for catches a runtime that belongs to
  // another one. Getters call this too, which is why Reset is const and works on mutable members.
  if (!runtime_->ready || runtime_->built != controller_) Reset();
}

void Animator::Reset() const {
  Runtime r;
  r.ready = true;
  r.built = controller_;
  if (controller_) {
    for (const auto& p : controller_->parameters) {
      Param v{p.type};
      v.f = p.defaultFloat;
      v.i = p.defaultInt;
      // A trigger starts unset, whatever its default says.
      v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
      r.params.push_back(v);
    }
    for (const auto& layer : controller_->layers) {
      LayerState ls;
      ls.state = layer.FindStateIndex(layer.defaultState);
      // An unknown default name falls back to the first state. A layer without states keeps -1,
      // and the stepping code skips it.
      if (ls.state < 0 && !layer.states.empty()) ls.state = 0;
      ls.entering = ls.state >= 0;
      // The first layer starts at full weight; its configured default weight is not used.
      ls.weight = r.layers.empty() ? 1.0f : layer.defaultWeight;
      r.layers.push_back(ls);
    }
  }
  *runtime_ = std::move(r);
  // Tells a step in progress that its layer references and indexes belong to a replaced runtime.
  ++*resets_;
}

void Animator::Rebind() {
  Reset();
}

// ---- parameters

int Animator::FindParam(std::string_view name) const {
  if (!controller_) return -1;
  const auto& ps = controller_->parameters;
  for (size_t i = 0; i < ps.size(); ++i)
    if (ps[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::FindParam(int32_t id) const {
  if (!controller_) return -1;
  const auto& ps = controller_->parameters;
  for (size_t i = 0; i < ps.size(); ++i)
    if (ps[i].nameHash == id) return static_cast<int>(i);
  return -1;
}

void Animator::WarnParameter(std::string_view name) const {
  Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
}

// Common gate of the setters: it warns and returns null for an unknown parameter or a wrong type.
// Runtime parameters are built in the controller's order, so one index serves both lists. The
// pointer is valid until the next Reset.
Animator::Param* Animator::ParamFor(int index, AnimatorControllerParameterType type, std::string_view what) {
  EnsureRuntime();
  if (index < 0 || static_cast<size_t>(index) >= runtime_->params.size()) {
    WarnParameter(what);
    return nullptr;
  }
  Param& p = runtime_->params[static_cast<size_t>(index)];
  // SetBool may also write a trigger, but SetTrigger does not accept a plain bool.
  bool ok = p.type == type || (type == AnimatorControllerParameterType::Bool &&
                               p.type == AnimatorControllerParameterType::Trigger);
  if (!ok) {
    Log::Warning("Parameter '" + std::string(what) + "' has another type.");
    return nullptr;
  }
  return &p;
}

// The flag stays set until a transition consumes it or it is cleared, so setting it twice before a
// step counts once.
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int32_t id) {
  if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Trigger, "id " + std::to_string(id)))
    p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int32_t id) {
  if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Trigger, "id " + std::to_string(id)))
    p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int32_t id, bool value) {
  if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Bool, "id " + std::to_string(id)))
    p->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int32_t id, int value) {
  if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Int, "id " + std::to_string(id)))
    p->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int32_t id, float value) {
  if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Float, "id " + std::to_string(id)))
    p->f = value;
}

// Getters give no warning: an unknown name reads as false or zero. The type is not checked either,
// so an int or float parameter reads as false here.
bool Animator::GetBool(std::string_view name) const {
  EnsureRuntime();
  int i = FindParam(name);
  return i >= 0 && runtime_->params[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(int32_t id) const {
  EnsureRuntime();
  int i = FindParam(id);
  return i >= 0 && runtime_->params[static_cast<size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
  EnsureRuntime();
  int i = FindParam(name);
  return i >= 0 ? runtime_->params[static_cast<size_t>(i)].i : 0;
}
int Animator::GetInteger(int32_t id) const {
  EnsureRuntime();
  int i = FindParam(id);
  return i >= 0 ? runtime_->params[static_cast<size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  EnsureRuntime();
  int i = FindParam(name);
  return i >= 0 ? runtime_->params[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
  EnsureRuntime();
  int i = FindParam(id);
  return i >= 0 ? runtime_->params[static_cast<size_t>(i)].f : 0.0f;
}

// Returns a copy of the definitions with their defaults, not the current runtime values.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
  return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

int Animator::parameterCount() const { return controller_ ? static_cast<int>(controller_->parameters.size()) : 0; }

// ---- states

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[static_cast<size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
  EnsureRuntime();
  if (layer < 0 || static_cast<size_t>(layer) >= runtime_->layers.size()) return 0.0f;
  return runtime_->layers[static_cast<size_t>(layer)].weight;
}

// The weight is stored unclamped, and an index out of range is ignored.
void Animator::SetLayerWeight(int layer, float weight) {
  EnsureRuntime();
  if (layer < 0 || static_cast<size_t>(layer) >= runtime_->layers.size()) return;
  runtime_->layers[static_cast<size_t>(layer)].weight = weight;
}

// Callers must pass a valid layer of a built runtime. A state without a clip counts as one second
// long, so its normalised time still advances; a clip of zero or negative length gives 0, which
// callers treat as already finished.
double Animator::StateLength(int layer) const {
  const auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
  if (ls.state < 0 || static_cast<size_t>(ls.state) >= states.size()) return 1.0;
  const auto& clip = states[static_cast<size_t>(ls.state)].motion;
  if (!clip) return 1.0;
  return clip->length > 0 ? clip->length : 0.0;
}

float Animator::StateSpeed(int layer) const {
  const auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
  if (ls.state < 0 || static_cast<size_t>(ls.state) >= states.size()) return 1.0f;
  return states[static_cast<size_t>(ls.state)].speed;
}

// The state is assigned before StateLength is called because the offset is scaled by the new
// state's clip: 0.25 into a 2 second clip starts at 0.5 seconds. Negative and non-finite offsets
// start at 0.
void Animator::Enter(int layer, int state, float normalizedTime) {
  auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  ls.state = state;
  ++ls.generation;
  double len = StateLength(layer);
  ls.time = std::isfinite(normalizedTime) ? std::max(0.0, static_cast<double>(normalizedTime) * len) : 0.0;
  ls.entering = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  EnsureRuntime();
  bool found = false;
  for (int l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    int s = controller_->layers[static_cast<size_t>(l)].FindStateIndex(stateName);
    if (s < 0) continue;
    found = true;
    auto& ls = runtime_->layers[static_cast<size_t>(l)];
    // Only an omitted time leaves the current state running; an explicit 0 enters it again and
    // bumps the generation.
    if (normalizedTime == kUnset && ls.state == s) continue;
    Enter(l, s, normalizedTime == kUnset ? 0.0f : normalizedTime);
  }
  if (!found) Log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found");
}

void Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
  EnsureRuntime();
  for (int l = 0; l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    int s = controller_->layers[static_cast<size_t>(l)].FindStateIndexByHash(stateNameHash);
    if (s >= 0) {
      Play(controller_->layers[static_cast<size_t>(l)].states[static_cast<size_t>(s)].name, l, normalizedTime);
      return;
    }
  }
  Log::Warning("Animator.Play: state with hash " + std::to_string(stateNameHash) + " could not be found");
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  EnsureRuntime();
  AnimatorStateInfo info;
  // The runtime and the controller are both checked, since the controller's layer list could have
  // changed size after the runtime was built.
  if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= runtime_->layers.size() ||
      static_cast<size_t>(layer) >= controller_->layers.size())
    return info;
  const auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  const auto& cl = controller_->layers[static_cast<size_t>(layer)];
  if (ls.state < 0 || static_cast<size_t>(ls.state) >= cl.states.size()) return info;
  const AnimatorState& st = cl.states[static_cast<size_t>(ls.state)];
  info.shortNameHash = StringToHash(st.name);
  info.fullPathHash = StringToHash(cl.name + "." + st.name);
  double len = StateLength(layer);
  info.length = static_cast<float>(len);
  // Time is not wrapped or clamped at the clip's end, so 3 seconds into a 2 second clip gives 1.5,
  // looping or not.
  info.normalizedTime = len > 0 ? static_cast<float>(ls.time / len) : 1.0f;
  info.speed = st.speed;
  info.loop = st.motion ? st.motion->loop : false;
  return info;
}

// ---- stepping

void Animator::OnEnabled() {
  // Remembered so that OnDisabled leaves the same system it joined.
  system_ = &AnimationSystem::Of(*this);
  (*system_)->Add(AnimationSystem::Group::Animators, this);
}

void Animator::OnDisabled() {
  if (*system_) (*system_)->Remove(this);
  system_ = nullptr;
}

void Animator::AnimationStep(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Step(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animator::Update(float deltaTime) { Step(deltaTime); }

// A nested call from a handler does nothing and returns true. Each layer takes at most one
// transition per step, so a chain of states needs several steps.
bool Animator::Step(float dt) {
  EnsureRuntime();
  if (!controller_ || *stepping_) return true;
  auto life = lifeToken();
  *stepping_ = true;
  // Clears the flag on every way out, but the flag is a member, so it is touched only while the
  // animator is alive. The shared token can still be read after the animator is gone.
  struct Done {
    std::shared_ptr<LifeToken> life;
    bool& flag;
    ~Done() {
      if (life->alive) flag = false;
    }
  } done{life, *stepping_};
  uint64_t resets = *resets_;
  size_t layers = std::min(runtime_->layers.size(), controller_->layers.size());
  for (size_t l = 0; l < layers; ++l) {
    // The speeds multiply: 0.1 seconds at animator speed 2 and state speed 0.5 advances 0.1. A
    // negative product plays backwards.
    double d = static_cast<double>(dt) * speed * StateSpeed(static_cast<int>(l));
    if (!AdvanceLayer(static_cast<int>(l), d)) return false;
    // After a reset the rest of the step is dropped, and the new runtime begins with the next one.
    if (!life->alive || *resets_ != resets) return life->alive;
    if (TryTransition(static_cast<int>(l))) {
      // The new state shows its entry at once (events at its start time, and its pose below).
      if (!AdvanceLayer(static_cast<int>(l), 0.0)) return false;
      if (!life->alive || *resets_ != resets) return life->alive;
    }
  }
  // Posing comes last, so it shows the states left by this step's events and transitions.
  Sample();
  return life->alive;
}

// Returns false only when a handler destroyed the animator.
bool Animator::AdvanceLayer(int layer, double dt) {
  auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  const auto& cl = controller_->layers[static_cast<size_t>(layer)];
  if (ls.state < 0 || static_cast<size_t>(ls.state) >= cl.states.size()) return true;
  // An own reference keeps the clip alive while the time is advanced and the events are collected.
  std::shared_ptr<AnimationClip> clip = cl.states[static_cast<size_t>(ls.state)].motion;
  double t0 = ls.time;
  double t1 = std::max(0.0, t0 + (std::isfinite(dt) ? dt : 0.0));
  bool entering = ls.entering;
  // The flag and time are stored before events are sent, so handlers see the new time and a Play
  // from a handler is not overwritten.
  ls.entering = false;
  ls.time = t1;
  // Standing still or moving backwards fires nothing, except that a state just entered still gets
  // the events at its start time.
  if (!clip || clip->events.empty() || (t1 <= t0 && !entering)) return true;

  // The events whose play time lies in (t0, t1], or [t0, t1] on entry; each pass of a looping clip counts.
  std::vector<AnimationEvent> due;
  auto inRange = [&](double u) { return (entering ? u >= t0 : u > t0) && u <= t1; };
  double len = clip->length;
  if (clip->loop && len > 0) {
    // For a 1 second clip going from 0.9 to 2.3, cycles 0 to 2 are tried; an event at 0.25 has
    // play times 0.25, 1.25 and 2.25, and the last two fire.
    long long first = static_cast<long long>(std::floor(t0 / len));
    long long last = static_cast<long long>(std::floor(t1 / len));
    // Events beyond the cap are dropped, though the layer time has still moved by the whole step.
    last = std::min(last, first + kMaxCyclesPerStep);
    for (long long k = first; k <= last; ++k)
      for (const auto& e : clip->events)
        if (inRange(static_cast<double>(k) * len + e.time)) due.push_back(e);
  } else {
    for (const auto& e : clip->events)
      if (inRange(e.time)) due.push_back(e);
  }
  if (due.empty()) return true;

  auto life = lifeToken();
  uint64_t resets = *resets_;
  uint64_t generation = ls.generation;
  // The due events are copies, so a handler that changes the clip or controller does not disturb
  // this loop.
  for (const auto& e : due) {
    if (!sceneObject().SendMessage(e.functionName, e.argument()))
      Log::Warning("AnimationEvent '" + e.functionName + "' on '" + sceneObject().name() + "' has no receiver");
    // The order matters: the token is read before members are touched, and the reset count is
    // compared before the layer is indexed. The layer is fetched anew because a reset would leave
    // the earlier reference dangling.
    if (!life->alive) return false;
    // A handler that switched the state (Play, a new controller) ends this pass's events.
    if (*resets_ != resets || runtime_->layers[static_cast<size_t>(layer)].generation != generation) return true;
  }
  return true;
}

// All conditions must hold. An empty list passes, and a condition on an unknown parameter fails.
bool Animator::Conditions(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    int i = FindParam(c.parameter);
    if (i < 0) return false;
    const Param& p = runtime_->params[static_cast<size_t>(i)];
    // Bools and triggers compare as 1 or 0 in the numeric modes, while If and IfNot read the flag
    // itself.
    float value = p.type == AnimatorControllerParameterType::Float ? p.f
                  : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i)
                                                                   : (p.b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p.b; break;
      case AnimatorConditionMode::IfNot: ok = !p.b; break;
      case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Transitions with an empty source are tried first, then those from the current state, each in
// list order. The first one that passes wins.
bool Animator::TryTransition(int layer) {
  auto& ls = runtime_->layers[static_cast<size_t>(layer)];
  const auto& cl = controller_->layers[static_cast<size_t>(layer)];
  if (ls.state < 0 || static_cast<size_t>(ls.state) >= cl.states.size()) return false;
  const std::string& current = cl.states[static_cast<size_t>(ls.state)].name;
  double len = StateLength(layer);
  // Not wrapped, so an exit time of 0.9 on a 2 second clip is met from 1.8 seconds on, and stays
  // met in later loops.
  double normalized = len > 0 ? ls.time / len : 1.0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : cl.transitions) {
      bool any = t.from.empty();
      if (pass == 0 ? !any : (any || t.from != current)) continue;
      int target = cl.FindStateIndex(t.to);
      if (target < 0) continue;
      // Without this, a source-less transition whose conditions stay true would restart its own
      // target on every step.
      if (any && target == ls.state && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && normalized < t.exitTime) continue;
      if (!Conditions(t)) continue;
      // Triggers are cleared only once the whole transition has passed, so a failed attempt leaves
      // them pending. Conditions has already found every parameter, so the index is valid.
      for (const auto& c : t.conditions) {
        int i = FindParam(c.parameter);
        auto& p = runtime_->params[static_cast<size_t>(i)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
      }
      Enter(layer, target, t.offset);
      return true;
    }
  }
  return false;
}

// Layers are applied in order, so a later layer overwrites an earlier one where both drive the
// same property.
void Animator::Sample() {
  auto life = lifeToken();
  uint64_t resets = *resets_;
  size_t layers = std::min(runtime_->layers.size(), controller_->layers.size());
  for (size_t l = 0; l < layers; ++l) {
    const auto& ls = runtime_->layers[l];
    // The first layer applies at any weight. The negated test also skips a weight that is not a
    // number.
    if (l > 0 && !(ls.weight > 0)) continue;
    const auto& cl = controller_->layers[l];
    if (ls.state < 0 || static_cast<size_t>(ls.state) >= cl.states.size()) continue;
    std::shared_ptr<AnimationClip> clip = cl.states[static_cast<size_t>(ls.state)].motion;
    if (!clip) continue;
    clip->SampleAnimation(sceneObject(), static_cast<float>(ls.time));
    // A pose can switch objects and components on or off, so the animator's life and runtime are
    // checked before the next layer is read.
    if (!life->alive || *resets_ != resets) return;
  }
}

}  // namespace eng::anim
