#include "features/entry/LobbySequence.h"

namespace Vantor {

LobbySequence::LobbySequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
