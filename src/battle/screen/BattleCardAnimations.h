#pragma once
// The tween clips battle card assets can carry: the draw, the move into the hand, the play and the break.
// Their fields come from the asset; spins turn about the vertical axis and may pass whole turns.

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/UITweenClip.h"

namespace Vantor {

// The fields of the clips that lift a card to the middle first, spinning it when isRotation.
template <class Derived>
class BattleCardLiftAnimation : public eng::ComponentT<Derived, UITweenClip> {
 public:
  void Setup(eng::Vector3 position, bool rotation) {
    movePosition = position;
    isRotation = rotation;
  }
  using UITweenClip::Play;

  eng::Vector3 movePosition;
  bool isRotation = true;
};

class BattleCardDrawAnimation : public BattleCardLiftAnimation<BattleCardDrawAnimation> {
 public:
  using BattleCardLiftAnimation::Play;
  void Play(tw::Sequence& sequence) override;
};

class BattleCardHandAnimation : public eng::ComponentT<BattleCardHandAnimation, UITweenClip> {
 public:
  void Setup(eng::Vector3 position) { movePosition = position; }
  using UITweenClip::Play;
  void Play(tw::Sequence& sequence) override;

  eng::Vector3 movePosition;
};

class BattleCardPlayAnimation : public eng::ComponentT<BattleCardPlayAnimation, UITweenClip> {
 public:
  void Setup(eng::Vector3 position) { movePosition = position; }
  // Takes the canvas group of its own object.
  void Initialize() override;
  using UITweenClip::Play;
  void Play(tw::Sequence& sequence) override;

  eng::Vector3 movePosition;
  eng::Ref<eng::ui::CanvasGroup> canvasGroup;
};

// Its movePosition is not used.
class BattleCardBreakAnimation : public BattleCardLiftAnimation<BattleCardBreakAnimation> {
 public:
  using BattleCardLiftAnimation::Play;
  void Play(tw::Sequence& sequence) override;
};

}  // namespace Vantor
