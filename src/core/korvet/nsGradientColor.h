#pragma once
// Two-colour gradient over each quad of a graphic: the corners in VertexList take TopColor (at Offset 0),
// the others BottomColor.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"

namespace Korvet {

class nsGradientColor : public eng::ComponentT<nsGradientColor, eng::ui::MeshModifier> {
 public:
  float Offset = 0;
  eng::Color32 TopColor{255, 255, 255, 255};
  eng::Color32 BottomColor{0, 0, 0, 255};
  bool Vertical = false;

  static const std::vector<int> HorizonVertexList;
  static const std::vector<int> VertivalVertexList;
  const std::vector<int>& VertexList() const { return Vertical ? VertivalVertexList : HorizonVertexList; }

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;
};

}  // namespace Korvet
