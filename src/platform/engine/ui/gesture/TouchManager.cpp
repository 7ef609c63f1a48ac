/*
 * Gathers the touches that began in the current frame and raises them together in one
 * pointersPressed event, or raises nothing when there are none.
 */
#include "platform/engine/ui/gesture/TouchManager.h"

#include "platform/engine/ui/gesture/Gesture.h"

namespace kit::gesture {

TouchManager::TouchManager(eng::Engine& engine) : engine_(engine) {
  engine.Service<GestureManager>();  // its slot runs first
  slot_ = engine.AddSlot(eng::FrameSlot::Input, [this] { Process(); });
}

TouchManager::~TouchManager() { engine_.RemoveSlot(slot_); }

TouchManager& TouchManager::Instance() { return eng::Engine::Current().Service<TouchManager>(); }

void TouchManager::Process() {
  int64_t frame = engine_.time().frameCount;
  // The slot and direct callers share this guard, so a frame's presses are not raised twice.
  if (frame == processedFrame_) return;
  processedFrame_ = frame;
  auto& input = engine_.Service<eng::InputState>();
  input.Apply();
  PointerEventArgs args;
  for (const eng::Touch& t : input.touches())
    if (t.phase == eng::TouchPhase::Began) args.pointers.push_back(t);
  if (!args.pointers.empty()) pointersPressed.Invoke(*this, args);
}

}  // namespace kit::gesture
