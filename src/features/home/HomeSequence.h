#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Home.
class HomeSequence : public SequenceBase {
 public:
  HomeSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
