#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// The card loading job's class-wide choices.
class CardLoadAsyncJob {
 public:
  // Card faces are built with their premium effects; the system settings choose it.
  static inline bool usePremiumCardEffect = false;
};

// The pool of card faces, kept unseen under "PoolCanvas"; lives under the fixed-step root.
class CardPoolManager : public NUIBehaviour {
 public:
  CardPoolManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}
};

}  // namespace Vantor
