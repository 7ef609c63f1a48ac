#pragma once

#include "sequence/SequenceBase.h"

namespace Vantor {

// The deck top menu's sequence: it opens the menu once and then only waits to be replaced.
class DeckSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  DeckSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;
};

}  // namespace Vantor
