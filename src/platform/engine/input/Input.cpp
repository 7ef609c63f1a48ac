/*
 * Turns a queue of raw pointer and key events into per-frame state that game code can poll. The
 * frame slot runs Apply, which ages the tracked pointers, drains the queue, rebuilds the reported
 * touches and the primary pointer, and then moves the smoothed axes. Events that must wait go back
 * into the queue for the next frame. The static facade at the end looks up the current engine's
 * state on every call, so its answers change when Apply runs, not when an event is injected.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/core/Engine.h"

namespace eng {

InputState::InputState(Engine& engine) : engine_(engine) {
  slot_ = engine.AddSlot(FrameSlot::Input, [this] { Apply(); });
}

// The slot callback captures this, so it must not outlive the object.
InputState::~InputState() { engine_.RemoveSlot(slot_); }

const Touch* InputState::primary() const {
  for (const auto& t : reported_)
    if (t.fingerId == primaryId_) return &t;
  return nullptr;
}

// Already false in the frame of the release, because RebuildReported clears primaryId_ when it
// sets primaryUp_.
bool InputState::primaryHeld() const {
  const Touch* p = primary();
  return p && p->phase != TouchPhase::Ended && p->phase != TouchPhase::Canceled;
}

void InputState::Apply() {
  int64_t frame = engine_.time().frameCount;
  // A second run in the same frame would clear down_ and up_ and lose that frame's key edges.
  if (frame == appliedFrame_) return;
  appliedFrame_ = frame;

  down_.clear();
  up_.clear();
  // Ended pointers are dropped one frame late, so that their final phase is reported for one
  // frame.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                 [](const Pointer& p) {
                                   return p.touch.phase == TouchPhase::Ended || p.touch.phase == TouchPhase::Canceled;
                                 }),
                  pointers_.end());
  for (auto& p : pointers_) {
    p.touch.phase = TouchPhase::Stationary;
    p.touch.deltaPosition = Vector2::zero;
    p.transitioned = false;
  }
  auto find = [&](int id) -> Pointer* {
    for (auto& p : pointers_)
      if (p.touch.fingerId == id) return &p;
    return nullptr;
  };

  std::deque<InputEvent> later;
  std::set<int> deferred;  // pointers with an event waiting: their later events wait too, in order
  while (!queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        // Key repeats give no new down edge. Keys are never deferred, so a press and release in
        // one frame set both edges and leave the key not held.
        if (!held_.count(e.key)) down_.insert(e.key);
        held_.insert(e.key);
        continue;
      case InputEvent::Type::KeyUp:
        if (held_.erase(e.key)) up_.insert(e.key);
        continue;
      default:
        break;
    }
    int id = e.pointerId;
    if (deferred.count(id)) {
      later.push_back(e);
      continue;
    }
    Pointer* p = find(id);
    if (e.type == InputEvent::Type::PointerDown) {
      if (p) {
        // After a release in this frame the press has to wait; a pointer that is simply still down
        // drops the duplicate.
        if (p->transitioned) {
          later.push_back(e);
          deferred.insert(id);
        }
        continue;  // already down
      }
      if (ignored_.count(id)) continue;
      if (!multiTouch_ && !pointers_.empty()) {
        ignored_.insert(id);
        continue;
      }
      Pointer n;
      n.touch.fingerId = id;
      n.touch.position = n.touch.pressPosition = e.position;
      n.touch.phase = TouchPhase::Began;
      n.order = nextOrder_++;
      n.transitioned = true;
      pointers_.push_back(n);
      continue;
    }
    if (!p) {
      // The lift of an ignored finger ends its ban, so its next press can count again.
      if (e.type != InputEvent::Type::PointerMove) ignored_.erase(id);
      continue;
    }
    // A tap queued as down and up in one frame reports Began now and Ended in the next frame.
    if (p->transitioned) {
      later.push_back(e);
      deferred.insert(id);
      continue;
    }
    // Recovers the position at the start of the frame, so several moves add up: from x 10, moves
    // to 13 and 18 give deltas 3 and then 8.
    Vector2 before = p->touch.position - p->touch.deltaPosition;
    p->touch.position = e.position;
    p->touch.deltaPosition = e.position - before;
    if (e.type == InputEvent::Type::PointerMove) {
      p->touch.phase = p->touch.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
      p->touch.phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      p->transitioned = true;
    }
  }
  queue_ = std::move(later);
  RebuildReported();

  // Axes.
  float dt = engine_.time().unscaledDeltaTime;
  // With dt 0.02 a step is 0.06: raw 1 takes 0 to 0.06, raw 0 takes 0.05 to exactly 0, and raw -1
  // takes 0.5 to -0.06.
  auto step = [dt](float value, float raw) {
    const float speed = 3.0f;
    if (raw != 0 && value != 0 && (raw > 0) != (value > 0)) value = 0;
    if (raw == 0) {
      float fall = speed * dt;
      return std::abs(value) <= fall ? 0.0f : value - fall * Mathf::Sign(value);
    }
    return Mathf::Clamp(value + raw * speed * dt, -1.0f, 1.0f);
  };
  // Runs after the queue is drained, so the raw values include this frame's key changes.
  horizontal_ = step(horizontal_, GetAxisRaw("Horizontal"));
  vertical_ = step(vertical_, GetAxisRaw("Vertical"));
}

void InputState::RebuildReported() {
  std::vector<const Pointer*> order;
  for (const auto& p : pointers_) order.push_back(&p);
  std::sort(order.begin(), order.end(), [](const Pointer* a, const Pointer* b) { return a->order < b->order; });
  reported_.clear();
  for (const Pointer* p : order) {
    if (!multiTouch_ && !reported_.empty()) break;
    reported_.push_back(p->touch);
  }
  primaryDown_ = primaryUp_ = false;
  bool endedNow = false;
  if (primaryId_ >= 0) {
    const Touch* t = nullptr;
    for (const auto& r : reported_)
      if (r.fingerId == primaryId_) t = &r;
    // Copied before the end check, so the release position remains readable after the pointer is
    // gone.
    if (t) mousePosition_ = t->position;
    // The primary can also be missing when multi-touch is switched off while an older finger is
    // down; that counts as a release.
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      primaryUp_ = true;
      primaryId_ = -1;
      endedNow = true;
    }
  }
  // A release and a new primary press never share a frame. Only a finger in its Began phase
  // qualifies, so one already resting does not take over when the primary lifts.
  if (primaryId_ < 0 && !endedNow) {
    for (const auto& r : reported_)
      if (r.phase == TouchPhase::Began) {
        primaryId_ = r.fingerId;
        primaryDown_ = true;
        mousePosition_ = r.position;
        break;
      }
  }
}

// Opposite keys cancel to 0, while two keys for the same direction still give 1.
float InputState::GetAxisRaw(std::string_view name) const {
  auto any = [&](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (name == "Horizontal")
    return (any(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (any(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (any(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (any(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  return 0.0f;
}

float InputState::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  return 0.0f;
}

InputState& Input::state() { return Engine::Current().Service<InputState>(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && state().primaryDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().primaryUp(); }
bool Input::GetMouseButton(int button) { return button == 0 && state().primaryHeld(); }
Vector3 Input::mousePosition() { return Vector3(state().mousePosition()); }
int Input::touchCount() { return static_cast<int>(state().touches().size()); }
Touch Input::GetTouch(int index) {
  const auto& t = state().touches();
  if (index < 0 || index >= static_cast<int>(t.size())) throw std::out_of_range("Input::GetTouch: index out of range");
  return t[static_cast<size_t>(index)];
}
bool Input::multiTouchEnabled() { return state().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool on) { state().SetMultiTouchEnabled(on); }
bool Input::GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return state().GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
bool Input::anyKeyDown() { return state().anyKeyDown(); }
float Input::GetAxis(std::string_view name) { return state().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return state().GetAxisRaw(name); }
void Input::Inject(const InputEvent& e) { state().Enqueue(e); }

}  // namespace eng
