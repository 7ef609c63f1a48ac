#pragma once

#include "core/sequence/PendingSequence.h"

namespace Vantor {

// The sequence of type Lobby.
class LobbySequence : public PendingSequence {
 public:
  LobbySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
