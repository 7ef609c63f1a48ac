#pragma once
// Wrappers of the skeletal runtime's animation state: State forwards the track events, Keeper records the
// non-looping entries still under way per track, Controller joins them and runs one-shot finish handlers
// when a track has no records left.

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Event.h"
#include "platform/kits/skel/AnimationState.h"

namespace Pellam::Animation {

using TrackEntryPtr = std::shared_ptr<kit::skel::TrackEntry>;

class State {
 public:
  struct EventArgument {
    kit::skel::TrackEntry* Entry = nullptr;
  };
  using HandleTrackEvent = std::function<void(State& sender, const EventArgument& arg)>;
  using TrackEvent = eng::ui::Event<State&, const EventArgument&>;

  // The wrapper listens to the runtime's events while it lives (the listeners hold it weakly).
  static std::shared_ptr<State> Create(kit::skel::AnimationState& animState);

  TrackEntryPtr Set(int trackIndex, std::string_view name, bool loop);
  TrackEntryPtr Add(int trackIndex, std::string_view name, bool loop, float delay);
  void Clear(int trackIndex);
  kit::skel::AnimationState& GetState() { return *state; }

  // AddListener / RemoveListener with a token.
  TrackEvent StartHandler;
  TrackEvent CompleteHandler;
  TrackEvent EndHandler;
  TrackEvent InterruptHandler;

 private:
  explicit State(kit::skel::AnimationState& s) : state(&s) {}
  void Forward(TrackEvent& event, kit::skel::TrackEntry& entry);
  void OnStarted(kit::skel::TrackEntry& e) { Forward(StartHandler, e); }
  void OnCompleted(kit::skel::TrackEntry& e) { Forward(CompleteHandler, e); }
  void OnEnded(kit::skel::TrackEntry& e) { Forward(EndHandler, e); }
  void OnInterrupted(kit::skel::TrackEntry& e) { Forward(InterruptHandler, e); }

  kit::skel::AnimationState* state;
};

class Keeper {
 public:
  static std::shared_ptr<Keeper> Create() { return std::shared_ptr<Keeper>(new Keeper()); }

  void Register(const TrackEntryPtr& entry);
  void Remove(const kit::skel::TrackEntry& entry);
  void Clear(int trackIndex);
  void Clear();
  bool IsEmpty(int trackIndex) const;
  bool IsEmpty() const;
  void OutputLog() const;

 private:
  Keeper() = default;
  std::map<int, std::vector<TrackEntryPtr>> container;
};

class Controller : public std::enable_shared_from_this<Controller> {
 public:
  struct EventArgument {};
  using HandleEvent = std::function<void(Controller& sender, const EventArgument& arg)>;

  static std::shared_ptr<Controller> Create(kit::skel::AnimationState& animState);

  TrackEntryPtr Set(int trackIndex, std::string_view name, bool loop);
  TrackEntryPtr Add(int trackIndex, std::string_view name, bool loop, float delay);
  // Clears the runtime's track and the records of every track.
  void Clear(int trackIndex);
  bool IsPlaying(int trackIndex) const { return !keeper->IsEmpty(trackIndex); }
  void AddFinishHandler(HandleEvent handler, int trackIndex);
  State& GetState() { return *state; }
  Keeper& GetKeeper() { return *keeper; }

 private:
  Controller() = default;
  void RegisterPlaying(const TrackEntryPtr& entry);
  void RemovePlaying(const kit::skel::TrackEntry& entry) { keeper->Remove(entry); }
  void ClearPlaying(int trackIndex) { keeper->Clear(trackIndex); }
  void ClearPlaying() { keeper->Clear(); }
  void OnFinishAnimation(kit::skel::TrackEntry& entry);

  std::shared_ptr<State> state;
  std::shared_ptr<Keeper> keeper;
  std::map<int, std::vector<HandleEvent>> finishHandler;
};

}  // namespace Pellam::Animation
