#include "core/korvet/nsWaitForFrame.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"

namespace Korvet {

nsWaitForFrame::nsWaitForFrame(int32_t _waitFrame) {
  const float rate = static_cast<float>(eng::Application::targetFrameRate()) / static_cast<float>(BASE_FPS);
  m_waitFrame = static_cast<int32_t>(rate * static_cast<float>(_waitFrame));
  m_endFrame = eng::Time::frameCount();
}

bool nsWaitForFrame::KeepWaiting() {
  const float scale = eng::Time::timeScale();
  if (scale <= 0.0f) return true;
  const float span = static_cast<float>(m_waitFrame) / scale;
  // A tiny scale gives a span past any frame count: keep waiting rather than overflow the conversion.
  if (span >= 2147483647.0f) return true;
  if (span <= -2147483648.0f) return false;
  return static_cast<int64_t>(eng::Time::frameCount()) < static_cast<int64_t>(m_endFrame) + static_cast<int32_t>(span);
}

}  // namespace Korvet
