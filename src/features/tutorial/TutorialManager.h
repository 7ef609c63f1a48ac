#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Runs the tutorials.
class TutorialManager : public NUIBehaviour {
 public:
  TutorialManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}
};

}  // namespace Vantor
