#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Menu.
class MenuSequence : public SequenceBase {
 public:
  MenuSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
