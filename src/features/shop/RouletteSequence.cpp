#include "features/shop/RouletteSequence.h"

namespace Vantor {

RouletteSequence::RouletteSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
