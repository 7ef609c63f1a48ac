#include "features/title/TitleSequence.h"

namespace Vantor {

TitleSequence::TitleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

}  // namespace Vantor
