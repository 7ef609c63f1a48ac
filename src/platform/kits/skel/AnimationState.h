#pragma once
// The animation state of the skeletal runtime stand-in: named animations on numbered tracks, without bone
// motion. Every event (start, interrupt, end, complete) is queued and fired in order at the end of the next
// Update, never inside SetAnimation, AddAnimation or ClearTrack:
//  - replacing an entry (SetAnimation, or a queued entry taking over): interrupt and end of the old entry,
//    then start of the new one;
//  - complete each time an entry's track time passes the end of its animation (every loop when looping),
//    before the interrupt that a queued successor brings;
//  - end on ClearTrack / ClearTracks.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Event.h"
#include "platform/kits/skel/SkeletonData.h"

namespace kit::skel {

class TrackEntry {
 public:
  int trackIndex = 0;
  std::string name;       // the animation's name
  float duration = 0;     // the animation's duration
  bool loop = false;
  float trackTime = 0;    // seconds of this entry's time since it started
  float timeScale = 1;
  float delay = 0;        // waiting time before it plays (queued entries: in the previous entry's track time)

  bool IsComplete() const { return trackTime >= duration; }
  // The time shown: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;

 private:
  friend class AnimationState;
  std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;
  const SkeletonData* data() const { return data_.get(); }

  // Null (and one warning) when the data has no animation of that name.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues after the last entry of the track (plays at once on an empty track). delay > 0: when the previous
  // entry's track time reaches it; delay <= 0: at the previous entry's end (its next loop end when looping)
  // plus delay.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  void ClearTrack(int trackIndex);
  void ClearTracks();
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by delta × timeScale × the entry's timeScale, then fires the queued events.
  void Update(float delta);

  // Drops the tracks, the queued events and every listener without firing anything (a fresh start).
  void Reset(std::shared_ptr<const SkeletonData> data);

  eng::ui::Event<TrackEntry&> Start;
  eng::ui::Event<TrackEntry&> Interrupt;
  eng::ui::Event<TrackEntry&> End;
  eng::ui::Event<TrackEntry&> Complete;

 private:
  enum class Kind { Start, Interrupt, End, Complete };
  const Animation* Find(std::string_view animationName) const;
  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, const Animation& anim, bool loop) const;
  bool ValidTrack(int trackIndex) const;
  void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry) { queue_.emplace_back(kind, entry); }
  void Advance(int trackIndex, float delta);
  void Drain();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<std::pair<Kind, std::shared_ptr<TrackEntry>>> queue_;
  bool draining_ = false;
  unsigned resets_ = 0;
};

// One bone of the pose: its placement relative to its parent, and its world transform in the skeleton's
// space (the renderer's object space) as of the last UpdateWorldTransform.
struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // Column vectors of the world transform, and the world position.
  float a = 1, b = 0, c = 0, d = 1;
  float worldX = 0, worldY = 0;
};

// The pose holder: bones at their setup placement, a colour and a scale. The bones live as long as the
// skeleton (the setup pose is restored in place), so a pointer to one stays good.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData* data() const { return data_.get(); }
  eng::Color color = eng::Color::white;
  void SetColor(eng::Color c) { color = c; }
  eng::Color GetColor() const { return color; }
  float scaleX = 1;
  float scaleY = 1;
  std::vector<Bone> bones;

  Bone* FindBone(std::string_view name);
  // Bones back to their setup placement, with their world transforms.
  void SetToSetupPose();
  // The world transform of every bone from the local placements, parents first, roots through the
  // skeleton's scale.
  void UpdateWorldTransform();
  // The current bounds in the skeleton's space: the data's setup bounds through the skeleton's scale, moved
  // by as far as the first root bone has moved from its setup place. (The stand-in has no attachments.)
  eng::Rect GetBounds() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
};

}  // namespace kit::skel
