#include "core/korvet/nsGradientColor.h"

#include <algorithm>

namespace Korvet {

const std::vector<int> nsGradientColor::HorizonVertexList = {0, 1};
const std::vector<int> nsGradientColor::VertivalVertexList = {1, 2};

void nsGradientColor::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled()) return;
  // The mesh is a triangle list of six vertices per quad (corners 0, 1, 2, 2, 3, 0), so the corner of a
  // vertex comes from its place in the group rather than from a running count of four.
  static constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};
  const auto& list = VertexList();
  const float top = std::clamp(1.0f + Offset, 0.0f, 1.0f);
  const float bottom = std::clamp(Offset, 0.0f, 1.0f);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const int corner = kCorner[i % 6];
    const bool isTop = std::find(list.begin(), list.end(), corner) != list.end();
    vertices[i].color = eng::Color32::Lerp(BottomColor, TopColor, isTop ? top : bottom);
  }
}

}  // namespace Korvet
