#pragma once
// Waits a number of frames of a 60 fps clock, scaled to the target frame rate and stretched by the time
// scale (read at every ask; a stopped clock waits on).
//   co_await nsWaitForFrame(10);

#include <cstdint>

#include "platform/engine/core/Task.h"

namespace Korvet {

class nsWaitForFrame : public eng::CustomWait {
 public:
  explicit nsWaitForFrame(int32_t _waitFrame);
  bool KeepWaiting() override;
  bool keepWaiting() { return KeepWaiting(); }

  int32_t BASE_FPS = 60;
  int32_t m_waitFrame = 0;
  int32_t m_endFrame = 0;
};

}  // namespace Korvet
