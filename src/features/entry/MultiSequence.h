#pragma once
// The sequence of type Multi: shows the multiplayer menu, opening with the entry left under SequenceChange
// (taken once), and lets room invitations prompt over it once the menu is set up. Every way out is a
// sequence change made by the menu, its children or the footer.

#include <memory>

#include "sequence/SequenceBase.h"
#include "features/entry/MultiSequenceCache.h"

namespace Vantor {

class MultiSequence : public SequenceBase {
 public:
  MultiSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<MultiSequenceCache> cacheData;
  UIPresenterRef battlePresenter;
};

}  // namespace Vantor
