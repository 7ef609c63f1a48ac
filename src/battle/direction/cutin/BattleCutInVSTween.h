#pragma once
// The versus cut-in's choreography: a 6.8 s sequence over the cut-in's children, scrubbed by the timeline's
// control track rather than played.

#include "platform/engine/core/Component.h"
#include "ui/animation/BaseTimeControl.h"

namespace Vantor {

class BattleCutInVSTween : public eng::ComponentT<BattleCutInVSTween, BaseTimeControl> {
 public:
  static constexpr float kLength = 6.8f;

  // Puts every part at its set-up value and builds the sequence; parts missing from the view are skipped.
  void SetupAction() override;
};

}  // namespace Vantor
