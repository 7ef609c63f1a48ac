#include "features/home/HomeSequence.h"

namespace Vantor {

HomeSequence::HomeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
