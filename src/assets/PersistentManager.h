#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Keeps the assets that stay loaded for the whole run once the title flow has updated the assets.
class PersistentManager : public NUIBehaviour {
 public:
  PersistentManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // Starts loading the kept assets.
  virtual void Setup() { setUp = true; }

  bool setUp = false;
};

}  // namespace Vantor
