/*
 * Runs a timeline asset through a graph of per-track runtimes. AnimationStep moves the clock,
 * applies the wrap mode and hands the time to the runtimes; Play and Evaluate build the graph on
 * demand, while SetAsset, Stop and destruction tear it down. Runtime hooks may call back into the
 * player or destroy it, so teardown and evaluation hold the life token and check it before
 * touching members again. Time, play state and the graph counters share one TimeState.
 */
#include "platform/engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"

namespace eng::anim {

void TimelinePlayer::SetAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == asset_) return;
  DestroyGraph();
  asset_ = std::move(asset);
}

void TimelinePlayer::SetGenericBinding(const Track& track, Object* target) {
  for (auto& b : bindings_)
    if (b.first == &track) {
      b.second = target;
      return;
    }
  bindings_.emplace_back(&track, Ref<Object>(target));
}

Object* TimelinePlayer::GetGenericBinding(const Track& track) const {
  for (const auto& b : bindings_)
    if (b.first == &track) return b.second.get();
  return nullptr;
}

void TimelinePlayer::SetReferenceValue(std::string id, Object* value) {
  for (auto& r : references_)
    if (r.first == id) {
      r.second = value;
      return;
    }
  references_.emplace_back(std::move(id), Ref<Object>(value));
}

Object* TimelinePlayer::GetReferenceValue(std::string_view id) const {
  for (const auto& r : references_)
    if (r.first == id) return r.second.get();
  return nullptr;
}

void TimelinePlayer::ClearReferenceValue(std::string_view id) {
  std::erase_if(references_, [id](const auto& r) { return r.first == id; });
}

// Negative, NaN and infinite times become 0; a time past the end is kept until AnimationStep
// applies the wrap mode.
void TimelinePlayer::SetTime(double time) { time_->time = std::isfinite(time) ? std::max(0.0, time) : 0.0; }

void TimelinePlayer::BuildGraph() {
  if (time_->graphBuilt || !asset_) return;
  time_->graphBuilt = true;
  double d = asset_->duration();
  *graphTracks_ = asset_->tracks;
  for (const auto& track : *graphTracks_) {
    // A muted track gets no runtime, so unmuting it shows only after the next build.
    if (!track || track->muted) continue;
    Ref<Object> binding;
    for (const auto& b : bindings_)
      if (b.first == track.get()) binding = b.second;
    graph_->push_back(track->CreateRuntime(*this, binding, d));
  }
  for (size_t i = 0; i < graph_->size(); ++i) (*graph_)[i]->OnGraphStart();
}

void TimelinePlayer::DestroyGraph() {
  if (!time_->graphBuilt || time_->destroying) return;
  // A stop hook that calls Stop comes back here; the flag makes that nested call return at once.
  time_->destroying = true;
  auto life = lifeToken();
  for (size_t i = 0; i < graph_->size(); ++i) (*graph_)[i]->OnGraphStop();
  if (!life->alive) return;
  // During an evaluation one of these runtimes is still on the call stack. Clearing graph_ would
  // free it, so it moves to the retired list, which EvaluateGraph empties when its depth is back
  // to 0.
  if (time_->evaluating > 0) {
    for (auto& r : *graph_) retired_->push_back(std::move(r));
    for (auto& t : *graphTracks_) retiredTracks_->push_back(std::move(t));
  }
  graph_->clear();
  graphTracks_->clear();
  time_->graphBuilt = false;
  time_->destroying = false;
  ++time_->graphGeneration;
}

void TimelinePlayer::EvaluateGraph() {
  auto life = lifeToken();
  double t = time_->time;
  unsigned generation = time_->graphGeneration;
  ++time_->evaluating;
  // A changed generation means a runtime tore the graph down, and perhaps rebuilt it, so index i
  // no longer fits it.
  for (size_t i = 0; i < graph_->size() && time_->graphGeneration == generation; ++i) {
    (*graph_)[i]->Evaluate(t);
    if (!life->alive) return;
  }
  if (--time_->evaluating == 0) {
    retired_->clear();
    retiredTracks_->clear();
  }
}

void TimelinePlayer::RebuildGraph() {
  DestroyGraph();
  BuildGraph();
}

void TimelinePlayer::Play() {
  time_->touched = true;
  if (!asset_) return;
  if (time_->state == PlayState::Playing) return;
  BuildGraph();
  // Set only when starting from the stopped state; Play after Pause leaves the flag as it was.
  if (!time_->played) time_->showFirst = true;
  time_->played = true;
  time_->state = PlayState::Playing;
  played.Invoke(*this);
}

void TimelinePlayer::Play(std::shared_ptr<TimelineAsset> asset) {
  SetAsset(std::move(asset));
  Play();
}

void TimelinePlayer::Pause() {
  time_->touched = true;
  if (time_->state != PlayState::Playing) return;
  time_->state = PlayState::Paused;
  paused.Invoke(*this);
}

void TimelinePlayer::Resume() {
  if (time_->state == PlayState::Paused && time_->played) {
    time_->state = PlayState::Playing;
    played.Invoke(*this);
  }
}

void TimelinePlayer::Stop() {
  time_->touched = true;
  // Read before the flag is cleared: a nested Stop from a hook then finds false and raises no
  // second event.
  bool wasPlayed = time_->played;
  time_->played = false;
  time_->showFirst = false;
  time_->state = PlayState::Paused;
  auto life = lifeToken();
  DestroyGraph();
  if (!life->alive) return;
  // Reset after the teardown, so stop hooks still read the time playback had reached.
  time_->time = 0;
  if (wasPlayed) stopped.Invoke(*this);
}

void TimelinePlayer::Evaluate() {
  time_->touched = true;
  if (!asset_) return;
  BuildGraph();
  EvaluateGraph();
}

void TimelinePlayer::AnimationStep(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled() || time_->state != PlayState::Playing) return;
  if (time_->showFirst) {
    time_->showFirst = false;
  } else {
    time_->time += timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime;
  }
  double d = duration();
  if (time_->time >= d) {
    switch (wrapMode) {
      case DirectorWrapMode::Hold:
        time_->time = d;
        break;
      case DirectorWrapMode::Loop:
        // With a duration of 2, a time of 5.5 wraps to 1.5. A zero duration has no remainder to
        // take and gives 0.
        time_->time = d > 0 ? std::fmod(time_->time, d) : 0.0;
        break;
      case DirectorWrapMode::None: {
        time_->time = d;
        auto life = lifeToken();
        EvaluateGraph();
        // Showing the end may have destroyed, paused or stopped the player, and Stop must not run
        // on top of that.
        if (life->alive && time_->state == PlayState::Playing) Stop();
        return;
      }
    }
  }
  EvaluateGraph();
}

void TimelinePlayer::OnWake() {
  if (playOnAwake && asset_) Play();
}

void TimelinePlayer::OnStart() {
  // Made in code: the asset came after the wake.
  if (playOnAwake && asset_ && !time_->touched) Play();
}

void TimelinePlayer::OnEnabled() {
  system_ = &AnimationSystem::Of(*this);
  (*system_)->Add(AnimationSystem::Group::Timelines, this);
}

void TimelinePlayer::OnDisabled() {
  if (*system_) (*system_)->Remove(this);
  system_ = nullptr;
}

void TimelinePlayer::OnDestroyed() { DestroyGraph(); }

}  // namespace eng::anim
