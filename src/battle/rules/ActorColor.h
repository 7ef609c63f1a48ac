#pragma once
// Tints a unit's skeleton every frame (late pass) with the product of two colours.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "battle/rules/ActorColorType.h"

namespace Vantor {

class ActorColor : public eng::ComponentT<ActorColor, eng::Behaviour> {
 public:
  eng::Color GetColor() const { return color1; }
  void SetColor(eng::Color _color) { color1 = _color; }
  void SetColor(ActorColorType _colorType) { color1 = ActorColorTypeExtension::GetColor(_colorType); }
  void SetAlpha(float _a) { color1.a = _a; }
  eng::Color GetColor2() const { return color2; }
  void SetColor2(eng::Color _color) { color2 = _color; }
  void SetColor2(ActorColorType _colorType) { color2 = ActorColorTypeExtension::GetColor(_colorType); }
  void SetAlpha2(float _a) { color2.a = _a; }
  void ResetColor() { color1 = color2 = eng::Color::white; }

  // The skeleton held; else the live world renderer, else the live UI renderer (then kept); else null.
  kit::skel::ISkeletonComponent* animation();
  kit::skel::SkeletonAnimation* skeletonAnimation();
  kit::skel::SkeletonGraphic* skeletonGraphic();
  void SetSkeletonAnimation(kit::skel::SkeletonAnimation* s) { m_SkeletonAnimation = s; }
  void SetSkeletonGraphic(kit::skel::SkeletonGraphic* g) { m_SkeletonGraphic = g; }

  eng::Color color1 = eng::Color::white;
  eng::Color color2 = eng::Color::white;

 protected:
  void OnLatePass() override;

 private:
  eng::Ref<eng::Component> m_Animation;
  eng::Ref<kit::skel::SkeletonAnimation> m_SkeletonAnimation;
  eng::Ref<kit::skel::SkeletonGraphic> m_SkeletonGraphic;
};

}  // namespace Vantor
