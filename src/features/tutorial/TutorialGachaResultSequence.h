#pragma once
// The tutorial draw's list: takes the draw from the cache and goes home when the list closes. A redraw leaves
// from the list itself, to a new TutorialGacha.

#include "sequence/SequenceBase.h"
#include "features/shop/StoreScreenStep.h"

namespace Vantor {

class TutorialGachaResultSequence : public SequenceBase {
 public:
  TutorialGachaResultSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  StoreScreenStep m_List;
};

}  // namespace Vantor
