#include "core/korvet/Pauser.h"

#include "platform/engine/core/Time.h"

namespace Korvet {

void Pauser::Pause() {
  if (!IsPause()) prevScale = eng::Time::timeScale();
  eng::Time::SetTimeScale(0.0f);
}

void Pauser::Resume() { eng::Time::SetTimeScale(prevScale); }

bool Pauser::IsPause() const { return eng::Time::timeScale() <= 0.0f; }

}  // namespace Korvet
