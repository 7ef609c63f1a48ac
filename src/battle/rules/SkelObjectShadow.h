#pragma once
// The flat shadow under a unit's skeleton, placed every frame after animation from the bounds of the whole
// skeleton: centred under them on the ground, smaller as the skeleton rises.

#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

class SkelObjectShadow : public eng::ComponentT<SkelObjectShadow, eng::Behaviour> {
 public:
  float m_ShadowWidth = 0.5f;
  eng::Ref<kit::skel::SkeletonAnimation> m_SkeletonRenderer;
  eng::Ref<eng::anim::SpriteRenderer> m_SpriteRenderer;
  // Taken at the first placement.
  float defaultHeight = 0;

  eng::anim::SpriteRenderer* spriteRenderer() const { return m_SpriteRenderer.get(); }

 protected:
  void OnLatePass() override;
};

}  // namespace Vantor
