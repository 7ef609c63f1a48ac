/*
 * Works out the state of a particle run from a few times instead of simulating particles. Play,
 * Stop, Pause, Clear and Simulate go through ForEach to the system itself or to its descendants as
 * well. AnimationStep feeds frame time to Advance, which moves elapsed on and ends the run. The
 * living count and the emission time are derived from elapsed, emissionEnd and clearedAt when
 * asked for.
 */
#include "platform/engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"

namespace eng::anim {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  RunState& s = *state_;
  // A paused run resumes where it was, with its elapsed time and emission end untouched.
  if (s.mode == Mode::Paused) {
    s.mode = Mode::Playing;
    return;
  }
  // A run that still emits is left alone; one that is only waiting for its last particles starts
  // over.
  if (s.mode == Mode::Playing && isEmitting()) return;
  s.mode = Mode::Playing;
  s.elapsed = 0;
  s.clearedAt = -kForever;
  // Fixed at the start of the run: a delay of 1 and a duration of 5 end emission at 6. Changing
  // loop or duration later does not move it.
  s.emissionEnd = loop ? kForever : static_cast<double>(std::max(0.0f, startDelay)) + std::max(0.0f, duration);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& p) { p.StopSelf(stopBehavior); });
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  RunState& s = *state_;
  if (s.mode == Mode::Stopped) return;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    s.mode = Mode::Stopped;
    s.clearedAt = s.elapsed;
    return;
  }
  // Taking the minimum means a later stop can't prolong emission that has already ended.
  s.emissionEnd = std::min(s.emissionEnd, s.elapsed);
  if (!HasLiving()) s.mode = Mode::Stopped;
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_->mode == Mode::Playing) p.state_->mode = Mode::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    RunState& s = *p.state_;
    s.clearedAt = s.elapsed;
    if (s.mode != Mode::Stopped && !p.isEmitting() && !p.HasLiving()) s.mode = Mode::Stopped;
  });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForEach(withChildren, [t, restart](ParticleSystem& p) {
    if (restart) {
      // Forcing Stopped makes PlaySelf begin a new run; otherwise it would resume a paused one or
      // return early.
      p.state_->mode = Mode::Stopped;
      p.PlaySelf();
    } else if (p.state_->mode != Mode::Playing) {
      p.PlaySelf();
    }
    p.Advance(std::isfinite(t) ? std::max(0.0f, t) : 0.0);
    // Advance may have ended the run, and then it stays stopped rather than paused.
    if (p.state_->mode == Mode::Playing) p.state_->mode = Mode::Paused;
  });
}

bool ParticleSystem::isEmitting() const {
  const RunState& s = *state_;
  return s.mode == Mode::Playing && s.elapsed < s.emissionEnd;
}

// Particles alive now were emitted between born and until. With lifetime 5, no delay and emission
// ending at 5, elapsed 7 gives the window 2 to 5; at elapsed 10 it is empty.
bool ParticleSystem::HasLiving() const {
  const RunState& s = *state_;
  double born = std::max({s.elapsed - std::max(0.0f, startLifetime), s.clearedAt, static_cast<double>(startDelay)});
  double until = std::min(s.elapsed, s.emissionEnd);
  return born < until;
}

// The delay is taken off first. Looping with delay 1 and duration 5, elapsed 13.5 gives 12.5,
// which wraps to 2.5.
float ParticleSystem::time() const {
  const RunState& s = *state_;
  double t = std::min(s.elapsed, s.emissionEnd) - std::max(0.0f, startDelay);
  if (t <= 0) return 0.0f;
  if (loop && duration > 0) return static_cast<float>(std::fmod(t, static_cast<double>(duration)));
  return static_cast<float>(std::min(t, static_cast<double>(duration)));
}

int ParticleSystem::particleCount() const {
  const RunState& s = *state_;
  if (s.mode == Mode::Stopped) return 0;
  double born = std::max({s.elapsed - std::max(0.0f, startLifetime), s.clearedAt, static_cast<double>(startDelay)});
  double until = std::min(s.elapsed, s.emissionEnd);
  if (until <= born) return 0;
  double n = std::ceil((until - born) * std::max(0.0f, rateOverTime));
  // The cap is applied while n is still a double, so a huge rate can't overflow the int.
  return static_cast<int>(std::min(n, static_cast<double>(std::max(0, maxParticles))));
}

void ParticleSystem::Advance(double dt) {
  RunState& s = *state_;
  // Written as a negation so that a NaN step is rejected too.
  if (s.mode != Mode::Playing || !(dt > 0)) return;
  s.elapsed += dt * std::max(0.0f, simulationSpeed);
  if (!isEmitting() && !HasLiving()) s.mode = Mode::Stopped;
}

void ParticleSystem::AnimationStep(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Advance(useUnscaledTime ? unscaledDeltaTime : deltaTime);
}

void ParticleSystem::OnEnabled() {
  system_ = &AnimationSystem::Of(*this);
  (*system_)->Add(AnimationSystem::Group::Particles, this);
  // A run still playing or paused from before is left as it is; only a stopped system starts here.
  if (playOnAwake && state_->mode == Mode::Stopped) PlaySelf();
}

void ParticleSystem::OnDisabled() {
  if (*system_) (*system_)->Remove(this);
  system_ = nullptr;
}

}  // namespace eng::anim
