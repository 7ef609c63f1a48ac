#pragma once
// Outline drawn as n tinted copies of the graphic's triangles around it, under the graphic's own triangles.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"

namespace Korvet {

class nsCircleOutline : public eng::ComponentT<nsCircleOutline, eng::ui::MeshModifier> {
 public:
  eng::Color m_EffectColor{0, 0, 0, 1};
  float m_EffectDistance = 4;
  int m_nEffectNumber = 8;
  bool m_UseGraphicAlpha = true;

  void SetParam(float _effectDistance, int _effectNumber);
  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;
};

}  // namespace Korvet
