#pragma once
// Plays a timeline asset on its object. Play builds the graph (when there is none) and plays from the current
// time; the first pass after Play shows that time, later passes advance it by the game or unscaled delta.
// At the end: Hold keeps playing at the end, Loop wraps, None shows the end and then stops. Stop destroys
// the graph (control clips get their stop hook, mixers their destroy notice), puts the time back to 0 and
// raises `stopped` when the player had been played. Evaluate applies the tracks at the current time without
// advancing (building the graph when there is none).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/anim/AnimationSystem.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/Event.h"

namespace eng::anim {

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2 };

class TimelinePlayer : public ComponentT<TimelinePlayer, Behaviour>, public AnimationStepper {
 public:

  const std::shared_ptr<TimelineAsset>& asset() const { return asset_; }
  // Destroys the current graph (no stopped event) and keeps the time.
  void SetAsset(std::shared_ptr<TimelineAsset> asset);

  // Per-player bindings of the asset's tracks (a scene object or a component).
  void SetGenericBinding(const Track& track, Object* target);
  Object* GetGenericBinding(const Track& track) const;

  // Per-player values of the scene references that clip assets name (ExposedReference).
  void SetReferenceValue(std::string id, Object* value);
  // Null when the id is unknown or its object is gone.
  Object* GetReferenceValue(std::string_view id) const;
  void ClearReferenceValue(std::string_view id);

  DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  bool playOnAwake = true;

  double time() const { return time_->time; }
  void SetTime(double time);
  double duration() const { return asset_ ? asset_->duration() : 0.0; }
  PlayState state() const { return time_->state; }
  bool isPlaying() const { return state() == PlayState::Playing; }
  bool hasGraph() const { return time_->graphBuilt; }

  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Pause();
  void Resume();
  void Stop();
  void Evaluate();
  // Destroys the graph and builds it again from the asset (time and state kept).
  void RebuildGraph();

  ui::Event<TimelinePlayer&> played;
  ui::Event<TimelinePlayer&> paused;
  ui::Event<TimelinePlayer&> stopped;

  void AnimationStep(float deltaTime, float unscaledDeltaTime) override;
  unsigned long long stepOrder() const override { return id(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  struct TimeState {
    double time = 0;
    PlayState state = PlayState::Paused;
    bool played = false;      // Play ran since the last Stop
    bool showFirst = false;   // the next pass shows the time without advancing
    bool touched = false;     // played, stopped or evaluated by code (the start hook leaves it alone then)
    bool graphBuilt = false;
    bool destroying = false;
    int evaluating = 0;          // EvaluateGraph depth
    unsigned graphGeneration = 0;
  };
  void BuildGraph();
  void DestroyGraph();
  void EvaluateGraph();

  std::shared_ptr<TimelineAsset> asset_;
  std::vector<std::pair<const Track*, Ref<Object>>> bindings_;
  std::vector<std::pair<std::string, Ref<Object>>> references_;
  Transient<TimeState> time_;
  Transient<std::vector<std::unique_ptr<TrackRuntime>>> graph_;
  Transient<std::vector<std::shared_ptr<Track>>> graphTracks_;  // keeps the tracks alive with the graph
  // A graph destroyed while one of its tracks runs (a control target stopping the player) lives on until the
  // evaluation returns.
  Transient<std::vector<std::unique_ptr<TrackRuntime>>> retired_;
  Transient<std::vector<std::shared_ptr<Track>>> retiredTracks_;
  Transient<AnimationSystem*> system_;
};

// A clip asset's reference to a scene object: resolved through the playing player's reference values when
// the clip's behaviour is made; an empty name or an unknown id gives the default value.
template <class T>
struct ExposedReference {
  std::string exposedName;
  Ref<T> defaultValue;

  T* Resolve(const TimelinePlayer& resolver) const {
    if (!exposedName.empty())
      if (T* value = dynamic_cast<T*>(resolver.GetReferenceValue(exposedName))) return value;
    return defaultValue.get();
  }
};

}  // namespace eng::anim
