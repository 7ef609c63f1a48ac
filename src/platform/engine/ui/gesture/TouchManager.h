#pragma once
// The gesture kit's touch manager: per engine (Engine::Service), it raises pointersPressed once in each
// frame in which pointers went down, in FrameSlot::Input after the event system and the gestures, with those
// pointers in the order they went down. Listeners are run-time ones (removable by id).

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Event.h"

namespace kit::gesture {

class TouchManager;

struct PointerEventArgs {
  std::vector<eng::Touch> pointers;
};

class TouchManager {
 public:
  explicit TouchManager(eng::Engine& engine);
  ~TouchManager();
  TouchManager(const TouchManager&) = delete;
  TouchManager& operator=(const TouchManager&) = delete;

  // The current engine's manager (made on first use).
  static TouchManager& Instance();

  eng::ui::Event<TouchManager&, const PointerEventArgs&> pointersPressed;

  void Process();

 private:
  eng::Engine& engine_;
  int slot_ = 0;
  int64_t processedFrame_ = -1;
};

}  // namespace kit::gesture
