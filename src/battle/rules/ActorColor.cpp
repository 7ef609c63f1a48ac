/*
 * Finds the object's skeleton renderer on demand, keeps it, and writes the blended tint to its
 * skeleton in the late pass.
 */
#include "battle/rules/ActorColor.h"

#include "core/korvet/ext/nsColorExtensions.h"

namespace Vantor {

kit::skel::SkeletonAnimation* ActorColor::skeletonAnimation() {
  // Searched again while nothing is held, so a renderer added later is still found.
  if (!m_SkeletonAnimation) m_SkeletonAnimation = sceneObject().GetComponent<kit::skel::SkeletonAnimation>();
  return m_SkeletonAnimation.get();
}

kit::skel::SkeletonGraphic* ActorColor::skeletonGraphic() {
  if (!m_SkeletonGraphic) m_SkeletonGraphic = sceneObject().GetComponent<kit::skel::SkeletonGraphic>();
  return m_SkeletonGraphic.get();
}

kit::skel::ISkeletonComponent* ActorColor::animation() {
  if (!m_Animation) {
    if (auto* world = skeletonAnimation()) m_Animation = world;
    else if (auto* ui = skeletonGraphic()) m_Animation = ui;
  }
  // The ref holds a plain Component, so the skeleton interface is reached with a dynamic cast.
  return m_Animation ? dynamic_cast<kit::skel::ISkeletonComponent*>(m_Animation.get()) : nullptr;
}

void ActorColor::OnLatePass() {
  auto* skel = animation();
  if (!skel) return;
  if (auto* s = skel->skeleton()) s->SetColor(Korvet::nsColorExtensions::BlendMul(color1, color2));
}

}  // namespace Vantor
