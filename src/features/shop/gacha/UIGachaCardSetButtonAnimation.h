#pragma once
// One card slot's look in the pack opening: it bobs while it waits, turns face up with a pop that grows with
// the card's rank, lights the new-card and rank effects, and reports through m_IsOpen once it is open.

#include <cstdint>
#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIGachaCardSetButtonAnimation : public eng::ComponentT<UIGachaCardSetButtonAnimation, AnimationBase> {
 public:
  void Initialize() override;
  // Back to the waiting look: the back shown, no bob, no border, mark or end effect.
  void Reset() override;
  void SetupPlayAnimation(Callback onComplete) override;
  // The turn: flip and pop by rank; m_IsOpen once the pop has ended.
  void SetCardOpen();
  // Starts the waiting bob of depth 2 × rdmY; an automatic card turns at once.
  void SetupCardSetting(float rdmY);

  int32_t m_Rare = 0;
  bool m_IsNew = false;
  bool m_IsOpen = false;
  bool m_IsAuto = false;
  eng::Ref<eng::SceneObject> m_ObjSet;
  eng::Ref<eng::SceneObject> m_CardFront;
  eng::Ref<eng::SceneObject> m_CardBack;
  eng::Ref<eng::SceneObject> m_EffectSet;
  eng::Ref<eng::SceneObject> m_EndEffectSet;
  eng::Ref<eng::SceneObject> m_CardBorder;
  eng::Ref<eng::SceneObject> m_NewCardBackEffectDefault;
  eng::Ref<eng::SceneObject> m_NewCardBackEffectRare;
  eng::Ref<eng::SceneObject> m_NewCardBackEffectLegend;
  eng::Ref<eng::SceneObject> m_NewCardFrontEffectDefault;
  eng::Ref<eng::SceneObject> m_NewCardFrontEffectRare;
  eng::Ref<eng::SceneObject> m_NewCardFrontEffectLegend;
  eng::Ref<eng::SceneObject> m_RareCardFrontEffect;
  eng::Ref<eng::SceneObject> m_LegendCardFrontEffect;
  eng::Ref<eng::SceneObject> m_NewIcon;

  // The effects chosen by the last turn; kept across packs.
  eng::Ref<eng::SceneObject> newGetEffect;
  eng::Ref<eng::SceneObject> rareRankEffect;
  eng::Ref<eng::SceneObject> newGetEffectLoop;
  std::optional<tw::Sequence> loopSequence;
  std::optional<tw::Sequence> turnSequence;
  std::optional<tw::Sequence> effectLoopSequence;
  std::optional<tw::Tween> tweener;
  float scaleNum = 1;
  float ScaleToNum = 1;
  float ScaleToNumSecond = 1;
  eng::Color borderColor{1, 1, 1, 0.5f};

 private:
  void OnTurnPeak();
  void OnTurnEnd();
};

// Lets a layout play the in, play or out phase of another object's animation.
class UIGachaProductionAnimationController : public eng::ComponentT<UIGachaProductionAnimationController, eng::Behaviour> {
 public:
  enum class AnimationType : int32_t { IN = 0, PLAY = 1, OUT = 2 };

  void Initialize();
  void PlayAnimation(AnimationType type, AnimationBase::Callback onComplete);
  void Stop();

  eng::Ref<eng::SceneObject> bind_animation_obj;
  eng::Ref<AnimationBase> bind_animation;

 protected:
  void OnWake() override { Initialize(); }
};

}  // namespace Vantor
