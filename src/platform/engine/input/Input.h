#pragma once
// Pointer, key and axis state of one engine, rebuilt each frame (FrameSlot::Input) from an injected event queue
// (test host or window). Per frame each pointer makes at most one transition: an event that would make a second
// one (a move or release right after a press in the same frame, a press after a release) waits for the next
// frame, so no press or click is lost. With multi-touch off only the first pointer down is reported; later
// fingers are ignored until they lift.

#include <cstdint>
#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace eng {

class Engine;

// Key codes with the engine's values (the back key is Escape, 27).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  Vector2 pressPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };
  Type type = Type::PointerDown;
  int pointerId = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
};

// Engine::Service<InputState>(); read through the eng::Input facade.
class InputState {
 public:
  explicit InputState(Engine& engine);
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  void Enqueue(const InputEvent& e) { queue_.push_back(e); }
  // Applies the queued events for this frame (once per frame; the Input slot calls it).
  void Apply();

  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Reported pointers of this frame, including those that ended in it, in the order they went down.
  const std::vector<Touch>& touches() const { return reported_; }
  // The primary pointer: the earliest still reported (null when none).
  const Touch* primary() const;
  Vector2 mousePosition() const { return mousePosition_; }
  bool primaryDown() const { return primaryDown_; }
  bool primaryUp() const { return primaryUp_; }
  bool primaryHeld() const;

  bool GetKey(KeyCode k) const { return held_.count(k) > 0; }
  bool GetKeyDown(KeyCode k) const { return down_.count(k) > 0; }
  bool GetKeyUp(KeyCode k) const { return up_.count(k) > 0; }
  bool anyKeyDown() const { return !down_.empty() || primaryDown_; }
  // "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S); 0 for other names.
  float GetAxisRaw(std::string_view name) const;
  // Smoothed: moves towards the raw value at 3 units a second, falls back at 3 a second, snaps through 0
  // when the direction reverses (unscaled time).
  float GetAxis(std::string_view name) const;

 private:
  struct Pointer {
    Touch touch;
    uint64_t order = 0;
    bool transitioned = false;  // began or ended this frame
  };
  void RebuildReported();

  Engine& engine_;
  int slot_ = 0;
  int64_t appliedFrame_ = -1;
  std::deque<InputEvent> queue_;
  std::vector<Pointer> pointers_;
  std::set<int> ignored_;  // pointers pressed while multi-touch was off and another was down
  std::vector<Touch> reported_;
  uint64_t nextOrder_ = 1;
  int primaryId_ = -1;
  bool primaryDown_ = false, primaryUp_ = false;
  Vector2 mousePosition_;
  bool multiTouch_ = true;
  std::set<KeyCode> held_, down_, up_;
  float horizontal_ = 0, vertical_ = 0;
};

// Facade over the current engine's input state.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vector3 mousePosition();
  static int touchCount();
  // Throws std::out_of_range for a bad index.
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // Queues an event for the next input step.
  static void Inject(const InputEvent& e);
  static InputState& state();
};

}  // namespace eng
