/*
 * Scales and places a ground shadow on each late pass from the skeleton's bounds, sharing the size
 * and finiteness rules of SkelShadowPlacement with SkelLegShadow.
 */
#include "battle/rules/SkelObjectShadow.h"

#include <optional>

#include "battle/rules/SkelLegShadow.h"

namespace Vantor {

void SkelObjectShadow::OnLatePass() {
  kit::skel::SkeletonAnimation* renderer = m_SkeletonRenderer.get();
  kit::skel::Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
  if (!skeleton || !(m_ShadowWidth > 0)) return;
  const eng::Rect bounds = skeleton->GetBounds();
  float c = bounds.x + bounds.width * 0.5f;
  if (transform().lossyScale().x < 0) c = -c;
  const eng::Transform& figure = renderer->transform();
  const eng::Vector3 at = figure.position();
  const eng::Vector3 lossy = figure.lossyScale();
  // With bounds 2 wide and a shadow width of 0.5, size is 4 and the y scale 4 × 0.45 = 1.8, before
  // the figure's own scale and the height factor.
  const float size = bounds.width / m_ShadowWidth;
  const eng::Vector3 scale(size * lossy.x, size * 0.45f * lossy.y, 1);
  const std::optional<float> factor =
      SkelShadowPlacement::SizeFactor(defaultHeight, at.y + bounds.height * 0.5f, 0.1f, 1.2f);
  if (!factor) return;
  SkelShadowPlacement::Place(transform(), eng::Vector3(c + at.x, 0, at.z), scale, *factor);
}

}  // namespace Vantor
