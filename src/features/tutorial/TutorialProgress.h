#pragma once

#include "data/player/TutorialStep.h"

namespace Vantor {

// One step of the tutorial road, as a record.
struct TutorialProgress {
  TutorialStep m_Step = TutorialStep::Initialized;
  TutorialStep step() const { return m_Step; }
};

}  // namespace Vantor
