#include "features/shop/RouletteSequence.h"

namespace Vantor {

RouletteSequence::RouletteSequence(IBehaviour* parent, eng::Transform* transform) : PendingSequence(parent, transform) {}

}  // namespace Vantor
