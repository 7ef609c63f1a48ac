#pragma once
// Timeline assets and tracks. An asset is shared; each player builds its own graph from it: one
// TrackRuntime per track, made when the player first plays or evaluates and destroyed when it stops.
// A clip covers [start, start + duration); a clip that ends at the asset's end also covers that instant, so
// holding at the end shows the last frame.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace eng::anim {

class TimelinePlayer;

struct TimelineClip {
  double start = 0;
  double duration = 0;
  std::string displayName;
  double end() const { return start + duration; }
  // Whether the clip covers the time, for an asset of that duration.
  bool Covers(double time, double timelineDuration) const;
};

// What a control clip drives: SetTime gets the clip's local time; the hooks run once at the clip's edges.
class TimeControl {
 public:
  virtual ~TimeControl() = default;
  virtual void SetTime(double time) = 0;
  virtual void OnControlTimeStart() = 0;
  virtual void OnControlTimeStop() = 0;
};

// One track inside one player's graph.
class TrackRuntime {
 public:
  virtual ~TrackRuntime() = default;
  virtual void OnGraphStart() {}
  virtual void Evaluate(double time) = 0;
  virtual void OnGraphStop() {}
};

class Track {
 public:
  explicit Track(std::string name = {}) : name(std::move(name)) {}
  virtual ~Track() = default;

  std::string name;
  bool muted = false;

  // The end of the last clip.
  virtual double end() const = 0;
  // The binding is the player's generic binding for this track (absent when none).
  virtual std::unique_ptr<TrackRuntime> CreateRuntime(TimelinePlayer& player, Ref<Object> binding,
                                                      double timelineDuration) const = 0;
};

class TimelineAsset : public Object {
 public:
  explicit TimelineAsset(std::string name = {}) : Object(std::move(name)) {}
  static std::shared_ptr<TimelineAsset> Create(std::string name = {}) {
    return std::make_shared<TimelineAsset>(std::move(name));
  }

  std::vector<std::shared_ptr<Track>> tracks;
  double fixedDuration = -1;  // below 0: the end of the last clip

  double duration() const;
  template <class T, class... A>
  T& AddTrack(A&&... args) {
    auto t = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *t;
    tracks.push_back(std::move(t));
    return ref;
  }
};

// Clips drive a component implementing TimeControl (others are ignored); a clip without a target drives the
// component the player binds to the track, so one asset serves every copy of a view. Leaving a clip past its end gives it
// SetTime(duration) before OnControlTimeStop, so a large step still shows the clip's last pose.
class ControlTrack : public Track {
 public:
  using Track::Track;
  struct Clip : TimelineClip {
    Ref<Component> target;
    bool bound = false;  // drives the track's binding instead of `target`
  };
  std::deque<Clip> clips;

  Clip& AddClip(double start, double duration, Component& target);
  // A clip for the track's binding.
  Clip& AddClip(double start, double duration);
  double end() const override;
  std::unique_ptr<TrackRuntime> CreateRuntime(TimelinePlayer& player, Ref<Object> binding,
                                              double timelineDuration) const override;
};

// The bound scene object (or a component's object) is active exactly while a clip covers the time.
class ActivationTrack : public Track {
 public:
  using Track::Track;
  enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };
  PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;
  std::deque<TimelineClip> clips;

  TimelineClip& AddClip(double start, double duration);
  double end() const override;
  std::unique_ptr<TrackRuntime> CreateRuntime(TimelinePlayer& player, Ref<Object> binding,
                                              double timelineDuration) const override;
};

// ---- user tracks: a mixer gets every clip's behaviour with its weight, local time and duration.

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // Before the mixer runs, for each clip that covers the time.
  virtual void PrepareFrame(double localTime) {}
  // The graph is being destroyed.
  virtual void OnPlayableDestroy() {}
};

struct MixerInput {
  PlayableBehaviour* behaviour = nullptr;
  float weight = 0;        // 1 inside the clip, ramping linearly across an overlap with a neighbour, 0 outside
  double localTime = 0;    // time into the clip, clamped to 0..duration
  double duration = 0;
};

class MixerBehaviour {
 public:
  virtual ~MixerBehaviour() = default;
  // Every evaluation, with one input per clip in the order the clips were added.
  virtual void ProcessFrame(const std::vector<MixerInput>& inputs, Object* binding) = 0;
  // The graph is being destroyed (stop, rebuild, the player's end).
  virtual void OnPlayableDestroy() {}
};

class PlayableClipAsset {
 public:
  virtual ~PlayableClipAsset() = default;
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer& owner) const = 0;
  // Overlapping clips cross-fade; without blending a clip weighs 1 wherever it covers the time.
  bool supportsBlending = true;
};

class MixerTrack : public Track {
 public:
  using Track::Track;
  struct Clip : TimelineClip {
    std::shared_ptr<PlayableClipAsset> asset;
  };
  std::deque<Clip> clips;

  Clip& AddClip(double start, double duration, std::shared_ptr<PlayableClipAsset> asset);
  double end() const override;
  virtual std::unique_ptr<MixerBehaviour> CreateTrackMixer(TimelinePlayer& owner, Object* binding,
                                                           int inputCount) const = 0;
  std::unique_ptr<TrackRuntime> CreateRuntime(TimelinePlayer& player, Ref<Object> binding,
                                              double timelineDuration) const override;

  // The weight of clip `index` at the time (see MixerInput).
  float WeightAt(int index, double time, double timelineDuration) const;
};

}  // namespace eng::anim
