/*
 * Turns timeline tracks into per-player runtimes and evaluates them at a given time. AddClip fills
 * a track, CreateRuntime wraps it for one player, and the runtime then gets OnGraphStart, Evaluate
 * for each time and OnGraphStop. Clips decide through Covers whether they apply. Control and
 * activation runtimes copy their clips, while the mixer runtime reads them from the track.
 * Callbacks can stop the graph during an evaluation, so the control and mixer runtimes keep a
 * stopped_ flag.
 */
#include "platform/engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"

namespace eng::anim {

namespace {

// The latest end among the clips, whatever order they were added in, and 0 when there are none.
template <class Clips>
double EndOf(const Clips& clips) {
  double e = 0;
  for (const auto& c : clips) e = std::max(e, c.end());
  return e;
}

// Accepts a scene object or one of its components. A null pointer fails both casts and gives null.
SceneObject* ObjectOf(Object* o) {
  if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->sceneObject();
  return nullptr;
}

}  // namespace

bool TimelineClip::Covers(double time, double timelineDuration) const {
  if (time >= start && time < end()) return true;
  // In a timeline of length 5 a clip from 3 to 5 also covers 5; in one of length 8 it does not. A
  // clip of zero length can be covered only through this line.
  return time == end() && end() >= timelineDuration && duration >= 0;
}

double TimelineAsset::duration() const {
  // Zero counts as a fixed duration; only negative values fall through to the clips.
  if (fixedDuration >= 0) return fixedDuration;
  double d = 0;
  for (const auto& t : tracks)
    if (t) d = std::max(d, t->end());
  return d;
}

// ---- control

ControlTrack::Clip& ControlTrack::AddClip(double start, double duration, Component& target) {
  Clip c;
  c.start = start;
  // Negative durations become 0, so a clip can't end before it starts.
  c.duration = std::max(0.0, duration);
  c.target = &target;
  clips.push_back(std::move(c));
  return clips.back();
}

ControlTrack::Clip& ControlTrack::AddClip(double start, double duration) {
  Clip c;
  c.start = start;
  c.duration = std::max(0.0, duration);
  // The flag, not an empty target, selects the binding, so a clip whose own target is gone does
  // not switch to the bound component.
  c.bound = true;
  clips.push_back(std::move(c));
  return clips.back();
}

double ControlTrack::end() const { return EndOf(clips); }

namespace {

// Drives TimeControl targets and remembers in active_, index for index with clips_, which clips
// have been entered. This is what pairs each start hook with one stop hook.
class ControlRuntime : public TrackRuntime {
 public:
  ControlRuntime(const ControlTrack& track, Ref<Object> binding, double timelineDuration)
      : clips_(track.clips.begin(), track.clips.end()),
        binding_(std::move(binding)),
        duration_(timelineDuration),
        active_(clips_.size(), false) {}

  void Evaluate(double time) override {
    // A hook may stop the graph, and the stopped_ test then keeps the remaining clips from
    // starting.
    for (size_t i = 0; i < clips_.size() && !stopped_; ++i) {
      const auto& c = clips_[i];
      TimeControl* tc = Target(i);
      bool inside = c.Covers(time, duration_);
      if (inside) {
        if (!active_[i]) {
          // Set before the hook, so that a graph stop from inside it finds the clip active and
          // sends its stop hook.
          active_[i] = true;
          if (tc) tc->OnControlTimeStart();
          // The hook may have destroyed the target, so it is looked up again.
          tc = Target(i);
        }
        if (tc) tc->SetTime(time - c.start);
      } else if (active_[i]) {
        // Cleared before the calls below, so a graph stop made from inside SetTime does not send a
        // second stop hook.
        active_[i] = false;
        // For a clip from 1 to 3, a step from 2.9 to 3.5 sends SetTime(2). Jumping back before the
        // start skips this.
        if (tc && time >= c.end()) tc->SetTime(c.duration);
        tc = Target(i);
        if (tc) tc->OnControlTimeStop();
      }
    }
  }

  void OnGraphStop() override {
    stopped_ = true;
    for (size_t i = 0; i < clips_.size(); ++i)
      if (active_[i]) {
        active_[i] = false;
        if (TimeControl* tc = Target(i)) tc->OnControlTimeStop();
      }
  }

 private:
  // Looked up on each use rather than stored. The result is null when the object is absent or does
  // not implement TimeControl, and callers must check it.
  TimeControl* Target(size_t i) const {
    Object* target = clips_[i].bound ? binding_.get() : static_cast<Object*>(clips_[i].target.get());
    return dynamic_cast<TimeControl*>(target);
  }

  std::vector<ControlTrack::Clip> clips_;
  Ref<Object> binding_;
  double duration_;
  std::vector<bool> active_;
  bool stopped_ = false;
};

class ActivationRuntime : public TrackRuntime {
 public:
  ActivationRuntime(const ActivationTrack& track, Ref<Object> binding, double timelineDuration)
      : clips_(track.clips.begin(), track.clips.end()), post_(track.postPlaybackState), binding_(std::move(binding)),
        duration_(timelineDuration) {}

  void OnGraphStart() override {
    // Read before the first Evaluate changes the object, since Revert restores this value.
    if (SceneObject* o = ObjectOf(binding_.get())) original_ = o->activeSelf();
  }
  void Evaluate(double time) override {
    SceneObject* o = ObjectOf(binding_.get());
    if (!o) return;
    bool on = std::any_of(clips_.begin(), clips_.end(), [&](const TimelineClip& c) { return c.Covers(time, duration_); });
    // SetActive is called only on a change, not at every evaluation.
    if (o->activeSelf() != on) o->SetActive(on);
  }
  void OnGraphStop() override {
    SceneObject* o = ObjectOf(binding_.get());
    if (!o) return;
    switch (post_) {
      case ActivationTrack::PostPlaybackState::Active: o->SetActive(true); break;
      case ActivationTrack::PostPlaybackState::Inactive: o->SetActive(false); break;
      case ActivationTrack::PostPlaybackState::Revert: o->SetActive(original_); break;
      case ActivationTrack::PostPlaybackState::LeaveAsIs: break;
    }
  }

 private:
  std::vector<TimelineClip> clips_;
  ActivationTrack::PostPlaybackState post_;
  Ref<Object> binding_;
  double duration_;
  bool original_ = true;
};

// Runs a user mixer over the track's clips. Behaviours are created at graph start, one slot per
// clip, so a slot's index is also the clip's index.
class MixerRuntime : public TrackRuntime {
 public:
  MixerRuntime(const MixerTrack& track, TimelinePlayer& player, Ref<Object> binding, double timelineDuration)
      : track_(track), player_(player), binding_(std::move(binding)), duration_(timelineDuration) {}

  void OnGraphStart() override {
    // A clip without an asset gets a null entry, which keeps the indices aligned.
    for (const auto& c : track_.clips) behaviours_.push_back(c.asset ? c.asset->CreatePlayable(player_) : nullptr);
    mixer_ = track_.CreateTrackMixer(player_, binding_.get(), static_cast<int>(track_.clips.size()));
  }
  void Evaluate(double time) override {
    if (!mixer_ || stopped_) return;
    // The track is shared and may have gained or lost clips since the start; only indices present
    // in both lists are used.
    size_t n = std::min(behaviours_.size(), track_.clips.size());
    std::vector<MixerInput> inputs(n);
    for (size_t i = 0; i < n; ++i) {
      const auto& c = track_.clips[i];
      MixerInput& in = inputs[i];
      in.behaviour = behaviours_[i].get();
      in.duration = c.duration;
      // For a clip from 2 to 5, time 1 gives 0 and time 9 gives 3. The inner max keeps the upper
      // bound from falling below the lower, which std::clamp requires.
      in.localTime = std::clamp(time - c.start, 0.0, std::max(0.0, c.duration));
      in.weight = track_.WeightAt(static_cast<int>(i), time, duration_);
      if (in.behaviour && c.Covers(time, duration_)) in.behaviour->PrepareFrame(in.localTime);
      if (stopped_) return;  // the graph was stopped from inside
    }
    mixer_->ProcessFrame(inputs, binding_.get());
  }
  // The mixer and behaviours are freed with the runtime, which the player keeps until no evaluation runs.
  void OnGraphStop() override {
    if (stopped_) return;
    // Set before the destroy hooks, so a stop called from one of them returns at once and each
    // hook runs once.
    stopped_ = true;
    if (mixer_) mixer_->OnPlayableDestroy();
    for (auto& b : behaviours_)
      if (b) b->OnPlayableDestroy();
  }

 private:
  const MixerTrack& track_;  // the asset is kept by the player while its graph lives
  TimelinePlayer& player_;
  Ref<Object> binding_;
  double duration_;
  std::vector<std::unique_ptr<PlayableBehaviour>> behaviours_;
  std::unique_ptr<MixerBehaviour> mixer_;
  bool stopped_ = false;
};

}  // namespace

std::unique_ptr<TrackRuntime> ControlTrack::CreateRuntime(TimelinePlayer&, Ref<Object> binding,
                                                          double timelineDuration) const {
  return std::make_unique<ControlRuntime>(*this, std::move(binding), timelineDuration);
}

TimelineClip& ActivationTrack::AddClip(double start, double duration) {
  TimelineClip c;
  c.start = start;
  c.duration = std::max(0.0, duration);
  clips.push_back(c);
  return clips.back();
}

double ActivationTrack::end() const { return EndOf(clips); }

std::unique_ptr<TrackRuntime> ActivationTrack::CreateRuntime(TimelinePlayer&, Ref<Object> binding,
                                                             double timelineDuration) const {
  return std::make_unique<ActivationRuntime>(*this, std::move(binding), timelineDuration);
}

MixerTrack::Clip& MixerTrack::AddClip(double start, double duration, std::shared_ptr<PlayableClipAsset> asset) {
  Clip c;
  c.start = start;
  c.duration = std::max(0.0, duration);
  c.asset = std::move(asset);
  clips.push_back(std::move(c));
  return clips.back();
}

double MixerTrack::end() const { return EndOf(clips); }

std::unique_ptr<TrackRuntime> MixerTrack::CreateRuntime(TimelinePlayer& player, Ref<Object> binding,
                                                        double timelineDuration) const {
  // The runtime keeps a reference to this track, so the track must outlive it.
  return std::make_unique<MixerRuntime>(*this, player, std::move(binding), timelineDuration);
}

// Starts at 1 and takes the smallest ramp over all overlapping neighbours. With clips 0 to 4 and 3
// to 6, time 3.25 gives the first (4 - 3.25) / 1 = 0.75 and the second 0.25.
float MixerTrack::WeightAt(int index, double time, double timelineDuration) const {
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) return 0.0f;
  const Clip& c = clips[static_cast<size_t>(index)];
  if (!c.Covers(time, timelineDuration)) return 0.0f;
  if (c.asset && !c.asset->supportsBlending) return 1.0f;
  double w = 1.0;
  for (size_t j = 0; j < clips.size(); ++j) {
    if (static_cast<int>(j) == index) continue;
    const Clip& o = clips[j];
    // Clips with the same start are ordered by index, so of two such clips one fades in and the
    // other fades out.
    bool before = o.start < c.start || (o.start == c.start && static_cast<int>(j) < index);
    if (before && o.end() > c.start) {
      // Fading in across the overlap with the clip before.
      double span = std::min(o.end(), c.end()) - c.start;
      // An overlap of zero length is skipped, which avoids dividing by zero.
      if (span > 0) w = std::min(w, std::clamp((time - c.start) / span, 0.0, 1.0));
    } else if (!before && o.start < c.end()) {
      // Fading out across the overlap with the clip after.
      double span = c.end() - std::max(o.start, c.start);
      if (span > 0) w = std::min(w, std::clamp((c.end() - time) / span, 0.0, 1.0));
    }
  }
  return static_cast<float>(w);
}

}  // namespace eng::anim
