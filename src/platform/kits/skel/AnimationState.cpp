/*
 * Times named animations on numbered tracks and, separately, turns a bone pose into world
 * transforms. A track slot holds the current entry, and the entries waiting behind it hang on its
 * next_ chain. Track changes take effect at once but only queue their events; Update advances all
 * tracks first and then fires the queue through Drain, so no handler runs while the tracks are
 * being walked. The pose shares only the skeleton data with the tracks.
 */
#include "platform/kits/skel/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace kit::skel {

namespace {
// Bounds the events of one huge step on a very short looping animation, and the hand-overs in one step.
constexpr int kMaxLoopsPerStep = 100;
constexpr int kMaxHandOversPerStep = 100;
// Ends a drain whose handlers keep queueing new events; whatever still waits then is dropped with
// the queue.
constexpr size_t kMaxEventsPerDrain = 10000;
}  // namespace

float TrackEntry::AnimationTime() const {
  if (!(duration > 0)) return 0.0f;
  if (loop) return std::fmod(trackTime, duration);
  return std::min(trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  tracks_.clear();
  queue_.clear();
  timeScale = 1;
  // Lets a Drain whose handler made this call see that its queue was emptied.
  ++resets_;
  Start.RemoveAllListeners();
  Interrupt.RemoveAllListeners();
  End.RemoveAllListeners();
  Complete.RemoveAllListeners();
}

const Animation* AnimationState::Find(std::string_view animationName) const {
  const Animation* a = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (!a)
    eng::Log::Warning("Animation not found: " + std::string(animationName) +
                      (data_ ? " (skeleton " + data_->name() + ")" : std::string(" (no skeleton data)")));
  return a;
}

// The upper bound matters because tracks_ grows to the index plus one.
bool AnimationState::ValidTrack(int trackIndex) const {
  if (trackIndex >= 0 && trackIndex < 1024) return true;
  eng::Log::Warning("Track index out of range: " + std::to_string(trackIndex));
  return false;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, const Animation& anim, bool loop) const {
  auto e = std::make_shared<TrackEntry>();
  e->trackIndex = trackIndex;
  e->name = anim.name;
  e->duration = anim.duration;
  e->loop = loop;
  return e;
}

// Both checks come before any change, so a failed call leaves the track playing as it was.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  if (!ValidTrack(trackIndex)) return nullptr;
  const Animation* anim = Find(animationName);
  if (!anim) return nullptr;
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  auto entry = MakeEntry(trackIndex, *anim, loop);
  auto& slot = tracks_[static_cast<size_t>(trackIndex)];
  if (slot) {
    // The queue shares ownership, so the replaced entry lives until its events have fired.
    Queue(Kind::Interrupt, slot);
    Queue(Kind::End, slot);
    slot->next_.reset();  // entries queued behind it never start
  }
  slot = entry;
  Queue(Kind::Start, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                         float delay) {
  if (!ValidTrack(trackIndex)) return nullptr;
  const Animation* anim = Find(animationName);
  if (!anim) return nullptr;
  if (!std::isfinite(delay)) delay = 0;
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  auto entry = MakeEntry(trackIndex, *anim, loop);
  auto& slot = tracks_[static_cast<size_t>(trackIndex)];
  if (!slot) {
    slot = entry;
    // With no entry before it, the delay is a plain countdown run by Advance. Start is queued now,
    // not when the countdown ends.
    entry->delay = std::max(0.0f, delay);
    Queue(Kind::Start, entry);
    return entry;
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  // Turns a delay relative to the previous entry's end into a point in its track time. A loop of
  // duration 2 at track time 5 ends its pass at 2 * (1 + 2) = 6, so a delay of -0.5 gives 5.5.
  // Without looping, an entry already past its end counts from its present time. One without
  // length hands over at its next advance.
  if (delay <= 0) {
    float d = last->duration;
    if (d > 0) {
      if (last->loop)
        delay += d * (1 + std::floor(last->trackTime / d));
      else
        delay += std::max(d, last->trackTime);
    } else {
      delay = last->trackTime;
    }
  }
  entry->delay = delay;
  last->next_ = entry;
  return entry;
}

// Queues no Interrupt, only End. The emptied slot stays in tracks_, so trackCount does not shrink.
void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  auto& slot = tracks_[static_cast<size_t>(trackIndex)];
  if (!slot) return;
  Queue(Kind::End, slot);
  slot->next_.reset();
  slot.reset();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::Update(float delta) {
  if (!std::isfinite(delta)) delta = 0;
  // Time never runs backwards, even with a negative scale.
  float d = std::max(0.0f, delta * timeScale);
  for (size_t i = 0; i < tracks_.size(); ++i) Advance(static_cast<int>(i), d);
  Drain();
}

void AnimationState::Advance(int trackIndex, float delta) {
  // Held by value because a hand-over below replaces the slot.
  std::shared_ptr<TrackEntry> entry = tracks_[static_cast<size_t>(trackIndex)];
  if (!entry) return;
  if (entry->delay > 0) {
    entry->delay -= delta;
    if (entry->delay > 0) return;
    // The overshoot plays on: a delay of 0.3 and a step of 0.5 leave 0.2 for the animation.
    delta = -entry->delay;
    entry->delay = 0;
  }
  float d = std::max(0.0f, delta * entry->timeScale);
  for (int handOvers = 0; handOvers <= kMaxHandOversPerStep; ++handOvers) {
    float t0 = entry->trackTime, t1 = t0 + d;
    entry->trackTime = t1;
    float len = entry->duration;
    if (len > 0) {
      if (entry->loop) {
        // Counts the loop ends crossed: with length 1, going from 0.8 to 2.3 gives 2 - 0 = 2.
        // Landing exactly on an end counts in this step and not again in the next.
        double passes = std::floor(static_cast<double>(t1) / len) - std::floor(static_cast<double>(t0) / len);
        int n = static_cast<int>(std::min<double>(passes, kMaxLoopsPerStep));
        for (int k = 0; k < n; ++k) Queue(Kind::Complete, entry);
      } else if (t0 < len && t1 >= len) {
        Queue(Kind::Complete, entry);
      }
    } else if (d > 0 && (entry->loop || t0 == 0)) {
      // Without a length there is no end to cross: a looping entry completes on each step that
      // moves time, any other only on its first.
      Queue(Kind::Complete, entry);
    }
    std::shared_ptr<TrackEntry> next = entry->next_;
    if (!next || t1 < next->delay) return;
    // The queued entry takes over with the time left over.
    float left = t1 - next->delay;
    float ts = entry->timeScale;
    Queue(Kind::Interrupt, entry);
    Queue(Kind::End, entry);
    entry->next_.reset();
    next->delay = 0;
    tracks_[static_cast<size_t>(trackIndex)] = next;
    Queue(Kind::Start, next);
    // The rest is in the old entry's track time, so its scale is divided out first: 0.5 left at
    // scale 2 is 0.25 seconds, then scaled for the new entry. The loop goes on with it, as it may
    // itself hand over within this step.
    d = ts > 0 ? left / ts * next->timeScale : 0.0f;
    entry = next;
  }
}

void AnimationState::Drain() {
  // An Update called by a handler still advances the tracks, but leaves its events to the drain
  // already running.
  if (draining_) return;
  draining_ = true;
  unsigned resets = resets_;
  size_t fired = 0;
  // Events queued by the handlers fire in this drain too, after those already waiting.
  for (size_t i = 0; i < queue_.size() && fired < kMaxEventsPerDrain; ++i, ++fired) {
    // Copied, since a handler can grow or clear queue_ while the entry is in use.
    auto [kind, entry] = queue_[i];
    switch (kind) {
      case Kind::Start: Start.Invoke(*entry); break;
      case Kind::Interrupt: Interrupt.Invoke(*entry); break;
      case Kind::End: End.Invoke(*entry); break;
      case Kind::Complete: Complete.Invoke(*entry); break;
    }
    if (resets_ != resets) break;  // Reset dropped the queue
  }
  // After a Reset the queue holds only what was queued since, which waits for the next Update.
  if (resets_ == resets) queue_.clear();
  draining_ = false;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { SetToSetupPose(); }

Bone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : bones)
    if (b.data && b.data->name == name) return &b;
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  if (!data_) {
    bones.clear();
    return;
  }
  bones.resize(data_->bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& d = data_->bones[i];
    // The bone points into data_, which the skeleton keeps alive.
    bones[i] = Bone{&d, d.x, d.y, d.rotation, d.scaleX, d.scaleY};
  }
  UpdateWorldTransform();
}

// One pass is enough only because parents stand before their children in `bones`; a child placed
// earlier would read its parent's old transform. Example: under an unscaled root at the origin
// turned by 90 degrees, a child at x = 10 lands at world (0, 10).
void Skeleton::UpdateWorldTransform() {
  constexpr float kRad = 3.14159265358979f / 180.0f;
  for (Bone& bone : bones) {
    const float rx = bone.rotation * kRad;
    const float ry = (bone.rotation + 90.0f) * kRad;
    const float la = std::cos(rx) * bone.scaleX, lb = std::cos(ry) * bone.scaleY;
    const float lc = std::sin(rx) * bone.scaleX, ld = std::sin(ry) * bone.scaleY;
    const int parent = bone.data ? bone.data->parent : -1;
    // The skeleton's scale enters here alone and reaches children through their parents. A parent
    // index out of range also makes a root.
    if (parent < 0 || static_cast<size_t>(parent) >= bones.size()) {
      bone.a = la * scaleX;
      bone.b = lb * scaleX;
      bone.c = lc * scaleY;
      bone.d = ld * scaleY;
      bone.worldX = bone.x * scaleX;
      bone.worldY = bone.y * scaleY;
      continue;
    }
    const Bone& p = bones[static_cast<size_t>(parent)];
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
  }
}

// Uses the world positions of the last UpdateWorldTransform. A root moved from x 0 to 3 at scaleX
// 2 shifts the bounds by 6; its rotation does not affect them.
eng::Rect Skeleton::GetBounds() const {
  eng::Rect setup = data_ ? data_->bounds : eng::Rect();
  float dx = 0, dy = 0;
  for (const Bone& bone : bones)
    if (bone.data && bone.data->parent < 0) {
      dx = bone.worldX - bone.data->x * scaleX;
      dy = bone.worldY - bone.data->y * scaleY;
      break;
    }
  // A negative scale swaps the edges, so they are sorted again: 2 to 5 at scale -1 becomes -5 to
  // -2.
  return eng::Rect::MinMaxRect(std::min(setup.xMin() * scaleX, setup.xMax() * scaleX) + dx,
                               std::min(setup.yMin() * scaleY, setup.yMax() * scaleY) + dy,
                               std::max(setup.xMin() * scaleX, setup.xMax() * scaleX) + dx,
                               std::max(setup.yMin() * scaleY, setup.yMax() * scaleY) + dy);
}

}  // namespace kit::skel
