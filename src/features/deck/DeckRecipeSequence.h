#pragma once

#include "sequence/SequenceBase.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

// The shared deck browser's sequence: header and footer hidden at once, the browser, and, whatever it answers,
// the sequence the opening request named (the deck top without one).
class DeckRecipeSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  SequenceType returnSequence = SequenceType::Deck;

 private:
  bool m_Closed = false;  // the browser has closed: the state machine ends at its next step
};

}  // namespace Vantor
