#include "features/entry/LobbySequence.h"

namespace Vantor {

LobbySequence::LobbySequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
