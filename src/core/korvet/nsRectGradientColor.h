#pragma once
// Four-corner gradient over a graphic, blended bilinearly by each vertex's texture coordinate.

#include <array>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"

namespace Korvet {

class nsRectGradientColor : public eng::ComponentT<nsRectGradientColor, eng::ui::MeshModifier> {
 public:
  eng::Color LeftTopColor = eng::Color::white;
  eng::Color RightTopColor = eng::Color::white;
  eng::Color LeftBottomColor = eng::Color::white;
  eng::Color RightBottomColor = eng::Color::white;

  void SetColor(eng::Color leftTop, eng::Color rightTop, eng::Color leftBottom, eng::Color rightBottom);
  // Left top, right top, left bottom, right bottom.
  std::array<eng::Color, 4> GetColors() const { return {LeftTopColor, RightTopColor, LeftBottomColor, RightBottomColor}; }

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;
};

}  // namespace Korvet
