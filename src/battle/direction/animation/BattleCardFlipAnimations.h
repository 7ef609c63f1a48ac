#pragma once
// Card flips: a face that turns in with its parts appearing halfway (and a pulsing glow), and a back that
// turns away and hides.

#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class CommonBaseCardSetAnimation : public eng::ComponentT<CommonBaseCardSetAnimation, AnimationBase> {
 public:
  void Initialize() override;
  // Shows or hides the glow; shown, its pulse starts again from the beginning, hidden, it pauses.
  void PlayBorderAnimation(bool isActive);
  // From its back (180° about y) to its face in 0.4 s, the parts shown at the quarter turn; starts at once.
  void RightTurn();
  void Open();
  void Close();
  bool IsOpen() const;
  void SetHand() {}
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::SceneObject> charCard;
  eng::Ref<eng::SceneObject> toughness;
  eng::Ref<eng::SceneObject> power;
  eng::Ref<eng::SceneObject> mana;
  eng::Ref<eng::SceneObject> text;
  eng::Ref<eng::ui::Image> luminous;
  eng::Ref<eng::SceneObject> borderScale;
  eng::Ref<eng::SceneObject> border;
  eng::Ref<eng::SceneObject> cardBack;
  std::vector<eng::Ref<eng::SceneObject>> parts;
  std::optional<tw::Sequence> sequence;
  std::optional<tw::Sequence> borderSequence;

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void ShowParts(bool show);
};

class CommonCardBackAnimation : public eng::ComponentT<CommonCardBackAnimation, AnimationBase> {
 public:
  // Shows it; after `delay` s it turns a quarter (to 90° about y) in 0.2 s, then it is hidden with its
  // rotation reset. Starts at once.
  void SlideIn(float delay);
  // The same at once, towards −90°.
  void RightTurn();
  void Open();
  void Close();
  bool IsOpen() const;

  float RoteY = 0;

 private:
  void TurnAway(float delay, float toY);
};

}  // namespace Vantor
