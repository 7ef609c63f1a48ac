#pragma once
// Keeps the box collider of a skeleton-animated object switched off.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

class SkelBoxCollider : public eng::ComponentT<SkelBoxCollider, eng::Behaviour> {
 public:
  kit::skel::SkeletonAnimation* skeletonRenderer() const { return m_SkeletonRenderer.get(); }
  float maxWidth() const { return m_MaxWidth; }
  float maxHeight() const { return m_MaxHeight; }
  // The set one, else the one on this object (looked up once).
  eng::physics::BoxCollider* boxCollider();

  eng::Ref<kit::skel::SkeletonAnimation> m_SkeletonRenderer;
  float m_MaxWidth = 1.0f;
  float m_MaxHeight = 1.0f;
  eng::Ref<eng::physics::BoxCollider> m_BoxCollider;

 protected:
  void OnLatePass() override;

 private:
  bool m_LookedUp = false;
};

}  // namespace Vantor
