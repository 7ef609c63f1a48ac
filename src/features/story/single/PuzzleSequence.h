#pragma once
// The puzzle sequence (SequenceType Puzzle): the puzzle select screen; whatever it answers, back to the
// Single sequence. A puzzle battle replaces the sequence from the screen itself. Header and footer are
// hidden at once.

#include "sequence/SequenceBase.h"
#include "ui/presenter/ScreenAnswer.h"

namespace Vantor {

class PuzzleSequence : public SequenceBase {
 public:
  PuzzleSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  ScreenAnswer m_Select;
};

}  // namespace Vantor
