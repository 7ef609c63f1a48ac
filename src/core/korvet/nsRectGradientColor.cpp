/*
 * Keeps four corner colours and overwrites each vertex's colour with their blend when the mesh is
 * modified.
 */
#include "core/korvet/nsRectGradientColor.h"

#include <algorithm>

namespace Korvet {

void nsRectGradientColor::SetColor(eng::Color leftTop, eng::Color rightTop, eng::Color leftBottom,
                                   eng::Color rightBottom) {
  LeftTopColor = leftTop;
  RightTopColor = rightTop;
  LeftBottomColor = leftBottom;
  RightBottomColor = rightBottom;
  SetGraphicDirty();
}

void nsRectGradientColor::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled()) return;
  for (auto& v : vertices) {
    const float u = v.uv0.x;
    const float w = v.uv0.y;
    // The weights sum to 1: u = 0.25, w = 0.5 gives 0.375, 0.125, 0.375, 0.125. A w of 1 is the
    // top edge.
    eng::Color c = LeftTopColor * ((1 - u) * w) + RightTopColor * (u * w) + LeftBottomColor * ((1 - u) * (1 - w)) +
                   RightBottomColor * (u * (1 - w));
    for (int k = 0; k < 4; ++k) c[k] = std::clamp(c[k], 0.0f, 1.0f);
    v.color = eng::Color32(c);
  }
}

}  // namespace Korvet
