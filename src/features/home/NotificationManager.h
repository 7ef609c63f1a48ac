/*
 * Hands its constructor arguments to the base class and gives subclasses an empty, overridable
 * Setup.
 */
#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Local push notifications.
class NotificationManager : public NUIBehaviour {
 public:
  NotificationManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  virtual void Setup() {}
};

}  // namespace Vantor
