#pragma once
// The main story map (SequenceType World): loads the map, then the world select, or at once the area
// select of the world a WorldCache asks for. Leaving the world select goes to the Single sequence; closing
// an area select brings the world select back.

#include "features/story/map/MapSequence.h"

namespace Vantor {

class WorldSequence : public MapSequence {
 public:
  WorldSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

 private:
  void OpenWorldSelect();
};

}  // namespace Vantor
