#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Lobby.
class LobbySequence : public SequenceBase {
 public:
  LobbySequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
