#pragma once
// Touch gestures. The gesture manager (per engine, FrameSlot::Input after the event system) ray-casts each new
// pointer with the event system's ray casters and its own gesture layers (GestureLayers) and hands it to every active, enabled gesture on the front-most
// hit object and its ancestors; the gesture then sees that pointer's moves and release. Positions are screen
// pixels. A gesture that ended, failed or was cancelled returns to Idle when its next pointer goes down.
//
// Defaults: TapGesture fails when the pointer moves more than distanceLimit = 20 px from the press or is held
// longer than timeLimit (no limit). TransformGesture begins once the pointers' centre is screenTransformThreshold
// = 10 px from where it was pressed. FlickGesture needs a movement of movementThreshold = 25 px in the stroke
// and a flick vector (release point minus the point flickTime = 0.1 s earlier) of at least minDistance = 50 px.

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Raycaster.h"

namespace kit::gesture {

enum class GestureState { Idle = 0, Possible = 1, Began = 2, Changed = 3, Ended = 4, Cancelled = 5, Failed = 6 };
inline constexpr GestureState Recognized = GestureState::Ended;

class Gesture;

struct GestureEventArgs {
  eng::Vector2 screenPosition;
  eng::Vector2 previousScreenPosition;
};

struct GesturePointer {
  int id = 0;
  eng::Vector2 position;
  eng::Vector2 previousPosition;
  eng::Vector2 pressPosition;
  double pressTime = 0;
};

class Gesture : public eng::Behaviour {
 public:
  using GestureEvent = eng::ui::Event<Gesture&, const GestureEventArgs&>;

  GestureState state() const { return state_; }
  eng::ui::Event<Gesture&> stateChanged;
  // Possible, Began or Changed become Cancelled; the current pointers are ignored until they lift.
  void Cancel();
  // Centre of the active pointers (the last one's place once all lifted), and its value before the last change.
  eng::Vector2 screenPosition() const { return *screenPosition_; }
  eng::Vector2 previousScreenPosition() const { return *previousScreenPosition_; }
  int activePointers() const { return static_cast<int>(pointers_->size()); }
  GestureEventArgs args() const { return {screenPosition(), previousScreenPosition()}; }

  // Called by the gesture manager.
  void PointerPressed(const eng::Touch& t, double now);
  void PointerMoved(const eng::Touch& t, double now);
  void PointerReleased(const eng::Touch& t, bool cancelled, double now);
  bool Tracks(int pointerId) const;

 protected:
  void SetState(GestureState s);
  eng::Vector2 Centre() const;
  const std::vector<GesturePointer>& pointers() const { return *pointers_; }
  virtual void OnPressed(const GesturePointer& p, double now) {}
  virtual void OnMoved(double now) {}
  // `last` when no pointer is left.
  virtual void OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) {}
  void OnEnabled() override;
  void OnDisabled() override;
  bool Active() const {
    return state_ == GestureState::Possible || state_ == GestureState::Began || state_ == GestureState::Changed;
  }

 private:
  GestureState state_ = GestureState::Idle;
  eng::Transient<std::vector<GesturePointer>> pointers_;
  eng::Transient<std::vector<int>> ignored_;
  eng::Transient<eng::Vector2> screenPosition_, previousScreenPosition_;
};

class TapGesture : public eng::ComponentT<TapGesture, Gesture> {
 public:
  float timeLimit = eng::Mathf::Infinity;  // seconds
  float distanceLimit = 20.0f;             // pixels from the press
  GestureEvent tapped;
  // Raises tapped as a tap would (back-key bindings, tests).
  void RaiseTapped() { tapped.Invoke(*this, args()); }

 protected:
  void OnPressed(const GesturePointer& p, double now) override;
  void OnMoved(double now) override;
  void OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) override;

 private:
  eng::Transient<double> pressTime_;
  eng::Transient<eng::Vector2> pressPosition_;
};

// Recognised as soon as the first pointer goes down on it.
class PressGesture : public eng::ComponentT<PressGesture, Gesture> {
 public:
  GestureEvent pressed;

 protected:
  void OnPressed(const GesturePointer& p, double now) override;
};

// Recognised when the last of its pointers lifts.
class ReleaseGesture : public eng::ComponentT<ReleaseGesture, Gesture> {
 public:
  GestureEvent released;

 protected:
  void OnPressed(const GesturePointer& p, double now) override;
  void OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) override;
};

class TransformGesture : public eng::ComponentT<TransformGesture, Gesture> {
 public:
  float screenTransformThreshold = 10.0f;  // pixels
  GestureEvent transformStarted;
  GestureEvent transformed;
  GestureEvent transformCompleted;
  // Movement of the centre in the last change.
  eng::Vector2 deltaPosition() const { return *delta_; }

 protected:
  void OnPressed(const GesturePointer& p, double now) override;
  void OnMoved(double now) override;
  void OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) override;

 private:
  eng::Transient<eng::Vector2> start_;
  eng::Transient<eng::Vector2> last_;
  eng::Transient<eng::Vector2> delta_;
};

class FlickGesture : public eng::ComponentT<FlickGesture, Gesture> {
 public:
  enum class GestureDirection { Any, Horizontal, Vertical };
  float flickTime = 0.1f;           // seconds
  float minDistance = 50.0f;        // pixels
  float movementThreshold = 25.0f;  // pixels
  GestureDirection direction = GestureDirection::Any;
  GestureEvent flicked;

  eng::Vector2 screenFlickVector() const { return *vector_; }
  float screenFlickTime() const { return *time_; }

 protected:
  void OnPressed(const GesturePointer& p, double now) override;
  void OnMoved(double now) override;
  void OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) override;

 private:
  eng::Transient<std::deque<std::pair<double, eng::Vector2>>> samples_;
  eng::Transient<eng::Vector2> press_;
  eng::Transient<bool> moved_;
  eng::Transient<eng::Vector2> vector_;
  eng::Transient<float> time_;
};

// Ray casters that only the gesture manager casts with (per engine), next to the event system's registered
// ones: a camera whose objects take gestures but no UI pointer events (the battle field's) adds its caster here.
class GestureLayers {
 public:
  void Add(eng::ui::BaseRaycaster* r) {
    if (std::find(list_.begin(), list_.end(), r) == list_.end()) list_.push_back(r);
  }
  void Remove(eng::ui::BaseRaycaster* r) { list_.erase(std::remove(list_.begin(), list_.end(), r), list_.end()); }
  const std::vector<eng::ui::BaseRaycaster*>& raycasters() const { return list_; }
  static GestureLayers& Current() { return eng::Engine::Current().Service<GestureLayers>(); }

 private:
  std::vector<eng::ui::BaseRaycaster*> list_;
};

// Per engine; made by the first gesture that is enabled.
class GestureManager {
 public:
  explicit GestureManager(eng::Engine& engine);
  ~GestureManager();
  GestureManager(const GestureManager&) = delete;
  GestureManager& operator=(const GestureManager&) = delete;
  void Process();

 private:
  eng::Engine& engine_;
  int slot_ = 0;
  int64_t processedFrame_ = -1;
  std::vector<std::pair<int, std::vector<eng::Ref<Gesture>>>> active_;  // pointer id -> gestures
};

}  // namespace kit::gesture
