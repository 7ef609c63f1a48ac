#pragma once

#include "sequence/SequenceBase.h"

namespace Vantor {

// The first sequence: shows the activity indicator for one frame, then asks for Title.
class StartupSequence : public SequenceBase {
 public:
  StartupSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;
};

}  // namespace Vantor
