#pragma once

#include "sequence/SequenceBase.h"

namespace Vantor {

// The card list of the card menu: header and footer hidden at once, the owned-card browser, and back to the deck
// top menu whatever the browser answers.
class CardListSequence : public SequenceBase {
 public:
  CardListSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  bool m_Closed = false;  // the browser has closed: the state machine ends at its next step
};

}  // namespace Vantor
