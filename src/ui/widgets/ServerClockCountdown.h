#pragma once
// The part every countdown text shares: the end on the server clock, the object shown exactly while an end
// is set, and the text rewritten once per refresh interval of frame time until the end has passed.

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class ServerClockCountdown : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> m_Text;
  std::string m_TextFormat;
  int64_t m_TimeAtUnix = 0;
  float second = 0.0f;

 protected:
  // Stores both, shows the object exactly when `timeAtUnix` is not 0, and refreshes the text.
  void Start(std::string format, int64_t timeAtUnix);
  void OnStart() override { Refresh(); }
  void OnFrameUpdate() override;

  virtual float RefreshInterval() const = 0;
  // Called each frame once the end has passed, instead of the refresh.
  virtual void OnEnded() {}
  virtual void Refresh() = 0;
};

}  // namespace Vantor
