#pragma once
// The point change panel of the result screen: a point total with the size of its change, and the rising
// or falling clip of its two assets ("UIBattleResult_PlayerPointUp", "UIBattleResult_PlayerPointDown").
// The clip's next event comes 0.2 s in, while the figure still moves.

#include <cstdint>
#include <string>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UITweenClip.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class PlayerPointView : public eng::ComponentT<PlayerPointView, ViewBase> {
 public:
  // The change shows as its absolute value: the asset tells the direction.
  void Setup(const std::string& title, int32_t point, int32_t delta);

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Point;
  eng::Ref<eng::ui::Text> m_ChangePoint;
};

// The rising clip; the falling one moves the other way.
class PlayerPointUpAnimation : public eng::ComponentT<PlayerPointUpAnimation, UITweenClip> {
 public:
  using UITweenClip::Play;
  void Initialize() override;
  void Play(tw::Sequence& sequence) override;

  eng::Ref<eng::ui::CanvasGroup> root;
  eng::Ref<eng::Transform> changePoint;
  eng::Ref<eng::anim::ParticleSystem> particle;

 protected:
  virtual float Motion() const { return 15; }
};

class PlayerPointDownAnimation : public eng::ComponentT<PlayerPointDownAnimation, PlayerPointUpAnimation> {
 protected:
  float Motion() const override { return -15; }
};

}  // namespace Vantor
