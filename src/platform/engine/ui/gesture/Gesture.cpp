/*
 * Turns touches into taps, presses, releases, drags and flicks. Once a frame
 * GestureManager::Process walks the touches: a new one is ray-cast and bound to the gestures found
 * under it, and its later moves and release go to that same set. Gesture first updates its pointer
 * list and screen centre, then calls OnPressed, OnMoved or OnReleased, where the subclasses decide
 * on a state. SetState raises stateChanged before the subclass raises its own event; only the
 * return to Idle skips it.
 */
#include "platform/engine/ui/gesture/Gesture.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Raycaster.h"

namespace kit::gesture {

using eng::Vector2;

// ---- Gesture -----------------------------------------------------------------------------------------------

void Gesture::SetState(GestureState s) {
  // Setting the same state again is silent, so a drag that stays in Changed raises stateChanged
  // once, not on each move. Listeners already read the new state, as it is stored first.
  if (s == state_) return;
  state_ = s;
  stateChanged.Invoke(*this);
}

void Gesture::Cancel() {
  if (!Active()) return;
  // The fingers are still down, so their ids are kept to swallow the releases that follow. The
  // list is emptied before the state changes, so listeners of Cancelled see no active pointers.
  for (const auto& p : *pointers_) ignored_->push_back(p.id);
  pointers_->clear();
  SetState(GestureState::Cancelled);
}

void Gesture::OnEnabled() { eng::Engine::Current().Service<GestureManager>(); }

void Gesture::OnDisabled() { Cancel(); }

bool Gesture::Tracks(int id) const {
  return std::any_of(pointers_->begin(), pointers_->end(), [id](const GesturePointer& p) { return p.id == id; });
}

Vector2 Gesture::Centre() const {
  if (pointers_->empty()) return *screenPosition_;
  Vector2 sum;
  for (const auto& p : *pointers_) sum += p.position;
  return sum / static_cast<float>(pointers_->size());
}

void Gesture::PointerPressed(const eng::Touch& t, double now) {
  // A new stroke starts from Idle, set without an event. Without this reset a PressGesture still
  // Ended from its last press would raise no stateChanged on the next one.
  if (pointers_->empty() && !Active()) {
    ignored_->clear();
    state_ = GestureState::Idle;
  }
  GesturePointer p{t.fingerId, t.position, t.position, t.position, now};
  pointers_->push_back(p);
  *previousScreenPosition_ = *screenPosition_;
  *screenPosition_ = Centre();
  // The first pointer has no earlier centre; without this, args() would show a jump from where the
  // last stroke ended.
  if (pointers_->size() == 1) *previousScreenPosition_ = *screenPosition_;
  OnPressed(p, now);
}

void Gesture::PointerMoved(const eng::Touch& t, double now) {
  for (auto& p : *pointers_)
    if (p.id == t.fingerId) {
      p.previousPosition = p.position;
      p.position = t.position;
    }
  if (!Tracks(t.fingerId)) return;
  *previousScreenPosition_ = *screenPosition_;
  *screenPosition_ = Centre();
  OnMoved(now);
}

void Gesture::PointerReleased(const eng::Touch& t, bool cancelled, double now) {
  auto& v = *ignored_;
  if (auto it = std::find(v.begin(), v.end(), t.fingerId); it != v.end()) {
    v.erase(it);
    return;
  }
  auto it = std::find_if(pointers_->begin(), pointers_->end(), [&](const GesturePointer& p) { return p.id == t.fingerId; });
  if (it == pointers_->end()) return;
  GesturePointer p = *it;
  p.previousPosition = p.position;
  p.position = t.position;
  // The release point enters the list before the centre is taken and the pointer is erased after
  // it, so once the last finger lifts, screenPosition() is where it left the screen.
  it->position = t.position;
  *previousScreenPosition_ = *screenPosition_;
  *screenPosition_ = Centre();
  pointers_->erase(it);
  OnReleased(p, cancelled, pointers_->empty(), now);
}

// ---- TapGesture --------------------------------------------------------------------------------------------

void TapGesture::OnPressed(const GesturePointer& p, double now) {
  if (pointers().size() != 1) return;
  *pressTime_ = now;
  *pressPosition_ = p.position;
  SetState(GestureState::Possible);
}

void TapGesture::OnMoved(double now) {
  if (state() != GestureState::Possible) return;
  for (const auto& p : pointers())
    if (Vector2::Distance(p.position, p.pressPosition) > distanceLimit) {
      SetState(GestureState::Failed);
      return;
    }
}

void TapGesture::OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) {
  if (state() != GestureState::Possible) return;
  // Checked on each lift, not only the last, so one finger that strayed or was cancelled fails the
  // whole tap. The time counts from the first press.
  if (cancelled || Vector2::Distance(p.position, p.pressPosition) > distanceLimit || now - *pressTime_ > timeLimit) {
    SetState(GestureState::Failed);
    return;
  }
  if (!last) return;
  SetState(GestureState::Ended);
  tapped.Invoke(*this, args());
}

// ---- Press / Release ---------------------------------------------------------------------------------------

void PressGesture::OnPressed(const GesturePointer&, double) {
  if (pointers().size() != 1) return;
  SetState(GestureState::Ended);
  pressed.Invoke(*this, args());
}

void ReleaseGesture::OnPressed(const GesturePointer&, double) {
  if (pointers().size() == 1) SetState(GestureState::Possible);
}

void ReleaseGesture::OnReleased(const GesturePointer&, bool cancelled, bool last, double) {
  if (!last || state() != GestureState::Possible) return;
  if (cancelled) {
    SetState(GestureState::Failed);
    return;
  }
  SetState(GestureState::Ended);
  released.Invoke(*this, args());
}

// ---- TransformGesture --------------------------------------------------------------------------------------

void TransformGesture::OnPressed(const GesturePointer&, double) {
  // A finger joining (or the first one) restarts the baseline so the centre does not jump.
  *start_ = *last_ = Centre();
  *delta_ = Vector2::zero;
  if (pointers().size() == 1) SetState(GestureState::Possible);
}

void TransformGesture::OnMoved(double) {
  Vector2 c = Centre();
  if (state() == GestureState::Possible) {
    // Below the threshold last_ is left alone, so the first delta covers the whole way from the
    // press: pressed at x = 100, a move to 106 does nothing and one to 112 begins with a delta of
    // 12, not 6.
    if (Vector2::Distance(c, *start_) < screenTransformThreshold) return;
    *delta_ = c - *last_;
    *last_ = c;
    SetState(GestureState::Began);
    transformStarted.Invoke(*this, args());
    return;
  }
  if (state() != GestureState::Began && state() != GestureState::Changed) return;
  *delta_ = c - *last_;
  *last_ = c;
  SetState(GestureState::Changed);
  transformed.Invoke(*this, args());
}

void TransformGesture::OnReleased(const GesturePointer&, bool cancelled, bool last, double) {
  // The centre jumps when one of several fingers lifts, so the baseline moves with it. With
  // fingers at x = 100 and 200, lifting the second takes the centre from 150 to 100, which would
  // otherwise show up as movement.
  if (!last) {
    *start_ = *last_ = Centre();
    return;
  }
  if (state() == GestureState::Possible) {
    SetState(GestureState::Failed);
  } else if (state() == GestureState::Began || state() == GestureState::Changed) {
    if (cancelled) {
      SetState(GestureState::Cancelled);
      return;
    }
    SetState(GestureState::Ended);
    transformCompleted.Invoke(*this, args());
  }
}

// ---- FlickGesture ------------------------------------------------------------------------------------------

void FlickGesture::OnPressed(const GesturePointer&, double now) {
  if (pointers().size() != 1) return;
  samples_->clear();
  samples_->emplace_back(now, Centre());
  *press_ = Centre();
  *moved_ = false;
  SetState(GestureState::Possible);
}

void FlickGesture::OnMoved(double now) {
  if (state() != GestureState::Possible) return;
  Vector2 c = Centre();
  samples_->emplace_back(now, c);
  while (samples_->size() > 2 && now - (*samples_)[1].first > flickTime) samples_->pop_front();
  if (Vector2::Distance(c, *press_) >= movementThreshold) *moved_ = true;
}

void FlickGesture::OnReleased(const GesturePointer& p, bool cancelled, bool last, double now) {
  if (!last || state() != GestureState::Possible) return;
  if (Vector2::Distance(p.position, *press_) >= movementThreshold) *moved_ = true;
  if (cancelled || !*moved_) {
    SetState(GestureState::Failed);
    return;
  }
  // The earliest sample inside the flick window.
  std::pair<double, Vector2> from{now, p.position};
  // Samples come only from the press and from moves. A finger that swept 80 px and then rested for
  // 0.5 s has none in a 0.1 s window, so the vector is zero and the default minDistance rejects
  // it. The tolerance keeps a sample right on the window's edge.
  for (const auto& s : *samples_)
    if (now - s.first <= flickTime + 1e-9) {
      from = s;
      break;
    }
  Vector2 v = p.position - from.second;
  // The comparison is strict: an exact diagonal such as (60, 60) passes only with Any, while (60,
  // 20) counts as Horizontal.
  bool dirOk = direction == GestureDirection::Any ||
               (direction == GestureDirection::Horizontal && std::fabs(v.x) > std::fabs(v.y)) ||
               (direction == GestureDirection::Vertical && std::fabs(v.y) > std::fabs(v.x));
  if (v.magnitude() < minDistance || !dirOk) {
    SetState(GestureState::Failed);
    return;
  }
  *vector_ = v;
  *time_ = static_cast<float>(now - from.first);
  // Vector and time are stored before this, so listeners of stateChanged can read them as well as
  // those of flicked.
  SetState(GestureState::Ended);
  flicked.Invoke(*this, args());
}

// ---- GestureManager ----------------------------------------------------------------------------------------

GestureManager::GestureManager(eng::Engine& engine) : engine_(engine) {
  engine.Service<eng::ui::EventSystem>();  // its slot runs first
  slot_ = engine.AddSlot(eng::FrameSlot::Input, [this] { Process(); });
}

GestureManager::~GestureManager() { engine_.RemoveSlot(slot_); }

void GestureManager::Process() {
  int64_t frame = engine_.time().frameCount;
  // Process is public and also runs from the slot; a second call in the same frame would deliver
  // its touches twice.
  if (frame == processedFrame_) return;
  processedFrame_ = frame;
  auto& input = engine_.Service<eng::InputState>();
  input.Apply();
  double now = engine_.time().unscaledTime;
  std::vector<eng::ui::RaycastResult> hits;
  for (const eng::Touch& t : input.touches()) {
    auto entry = std::find_if(active_.begin(), active_.end(), [&](const auto& e) { return e.first == t.fingerId; });
    if (t.phase == eng::TouchPhase::Began) {
      eng::ui::PointerEventData data;
      data.pointerId = t.fingerId;
      data.position = t.position;
      eng::ui::RaycastAllRegistered(data, hits);
      if (!engine_.Service<GestureLayers>().raycasters().empty()) {
        std::vector<eng::ui::BaseRaycaster*> layers = engine_.Service<GestureLayers>().raycasters();
        for (eng::ui::BaseRaycaster* r : layers)
          if (r->isActiveAndEnabled()) r->Raycast(data, hits);
        // Layer hits join those of the registered casters, so the whole list is sorted again: only
        // hits.front() is used below, and it must be the front-most of both.
        std::stable_sort(hits.begin(), hits.end(), eng::ui::RaycastComparer);
      }
      std::vector<eng::Ref<Gesture>> gestures;
      if (!hits.empty())
        for (eng::SceneObject* o = hits.front().gameObject.get(); o; o = o->parentObject())
          for (Gesture* g : o->GetComponents<Gesture>())
            if (g->isActiveAndEnabled()) gestures.emplace_back(g);
      if (entry != active_.end()) active_.erase(entry);
      active_.emplace_back(t.fingerId, gestures);
      for (auto& g : gestures)
        if (g) g->PointerPressed(t, now);
      continue;
    }
    if (entry == active_.end()) continue;
    // Copied because a release erases the entry before the gestures are called. The set was fixed
    // at the press, so a gesture disabled since then still gets the release and clears its ignored
    // id.
    std::vector<eng::Ref<Gesture>> gestures = entry->second;
    bool released = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
    if (released) active_.erase(entry);
    for (auto& g : gestures) {
      if (!g) continue;
      if (released)
        g->PointerReleased(t, t.phase == eng::TouchPhase::Canceled, now);
      else if (t.phase == eng::TouchPhase::Moved)
        g->PointerMoved(t, now);
    }
  }
}

}  // namespace kit::gesture
