#pragma once
// A text counting down to the end of a time penalty on the server clock; off once the end has passed.

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class PenaltyTimer : public eng::ComponentT<PenaltyTimer, eng::Behaviour> {
 public:
  // Stores both, shows the object exactly when `timeAtUnix` is not 0, and refreshes the text.
  void Setup(std::string format, int64_t timeAtUnix);

  const std::string& textFormat() const { return m_TextFormat; }
  void SetTextFormat(std::string value) { m_TextFormat = std::move(value); }
  int64_t timeAtUnix() const { return m_TimeAtUnix; }
  void SetTimeAtUnix(int64_t value) { m_TimeAtUnix = value; }
  eng::ui::Text* text() const { return m_Text.get(); }

  // Seconds as "hh:mm:ss" with the total hours (two digits at least).
  static std::string FormatRemaining(int64_t seconds);

  eng::Ref<eng::ui::Text> m_Text;
  std::string m_TextFormat;
  int64_t m_TimeAtUnix = 0;
  float second = 0.0f;

 protected:
  void OnStart() override { Refresh(); }
  void OnFrameUpdate() override;

 private:
  void Refresh();
};

}  // namespace Vantor
