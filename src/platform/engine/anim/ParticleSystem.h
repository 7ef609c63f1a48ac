#pragma once
// A particle system without particles to draw one by one: it keeps the timing of a run (delay, duration,
// loop, lifetime) and a nominal particle count for the renderer. Emission is continuous at rateOverTime; a
// run is playing from Play until its last particle has died (a particle emitted at the end of the emission
// lives startLifetime more), or until a stop that clears.

#include "platform/engine/anim/AnimationSystem.h"
#include "platform/engine/core/Behaviour.h"

namespace eng::anim {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public ComponentT<ParticleSystem, Behaviour>, public AnimationStepper {
 public:
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  float rateOverTime = 10.0f;
  int maxParticles = 1000;

  // withChildren: the systems on the descendants too (inactive ones included).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the living particles; a run that no longer emits ends with them.
  void Clear(bool withChildren = true);
  // Moves the run on by t seconds now and leaves it paused; restart begins a new run first.
  void Simulate(float t, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return state_->mode == Mode::Playing; }
  bool isPaused() const { return state_->mode == Mode::Paused; }
  bool isStopped() const { return state_->mode == Mode::Stopped; }
  bool isEmitting() const;
  // Time into the current cycle of the emission, 0 to duration.
  float time() const;
  int particleCount() const;

  void AnimationStep(float deltaTime, float unscaledDeltaTime) override;
  unsigned long long stepOrder() const override { return id(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  enum class Mode { Stopped, Playing, Paused };
  struct RunState {
    Mode mode = Mode::Stopped;
    double elapsed = 0;        // since Play, delay included
    double emissionEnd = 0;    // elapsed time at which emission stops (infinite while looping)
    double clearedAt = -1e300; // particles emitted before this are gone
  };
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Advance(double dt);
  bool HasLiving() const;

  Transient<RunState> state_;
  Transient<AnimationSystem*> system_;
};

}  // namespace eng::anim
