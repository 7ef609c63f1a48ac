#pragma once
// The Single sequence (SequenceType Single): the footer's single-player tab. It takes the request left under
// CacheKey::Single and shows the card pack store; the header and the footer stay.

#include <memory>

#include "sequence/SequenceBase.h"
#include "features/story/single/SingleSequenceCache.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace UI {
class SinglePresenter;
}

class SingleSequence : public SequenceBase {
 public:
  SingleSequence(IBehaviour* parent, eng::Transform* transform);

  // State 0 opens the pack store once and stays there until the next sequence change.
  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<SingleSequenceCache> cacheData;
  // The menu screen; no flow opens it from here.
  NodeRef<UI::SinglePresenter> singlePresenter;
};

}  // namespace Vantor
