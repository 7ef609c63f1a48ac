#pragma once
// The treasure box of the pack opening: a 7.7 s sequence over the box's parts (the strike, the lock turning
// and springing apart, the lid flying off, the cards shooting out), built in code and only ever sought by the
// opening timeline's control clip, never played.

#include "platform/engine/core/Component.h"
#include "ui/animation/BaseTimeControl.h"

namespace Vantor {

class UIGachaAnimationTween : public eng::ComponentT<UIGachaAnimationTween, BaseTimeControl> {
 public:
  static constexpr float kLength = 7.7f;
  // Where each of the six parts starts.
  static constexpr float kPartStarts[6] = {0, 1.8f, 2.4f, 2.9f, 5.2f, 6.4f};

  // Puts every part in its start pose and builds the sequence; parts missing from the layout are skipped.
  // The card paths of the last part are drawn once per build.
  void SetupAction() override;
};

}  // namespace Vantor
