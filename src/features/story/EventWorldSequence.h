#pragma once
// The map of the current event (SequenceType EventWorld): the first open event in table order, its map,
// and straight away the area select of its world 1. Without an open event, and whenever that area select
// closes, it goes to the Single sequence.

#include <memory>

#include "data/master/EventStoryRecords.h"
#include "features/story/map/MapSequence.h"

namespace Vantor {

class EventWorldSequence : public MapSequence {
 public:
  EventWorldSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<MasterData::MEvent> mEvent;
};

}  // namespace Vantor
