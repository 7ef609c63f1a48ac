#pragma once

#include "core/sequence/SequenceBase.h"

namespace Vantor {

// The sequence of type Title.
class TitleSequence : public SequenceBase {
 public:
  TitleSequence(IBehaviour* parent, eng::Transform* transform);
};

}  // namespace Vantor
