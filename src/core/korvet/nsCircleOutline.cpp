/*
 * Expands a vertex list into n shifted, recoloured copies spaced evenly on a circle, followed by
 * the original block, which comes last and so lies on top. SetParam stores new values before
 * marking the graphic dirty.
 */
#include "core/korvet/nsCircleOutline.h"

#include <cmath>

namespace Korvet {

void nsCircleOutline::SetParam(float _effectDistance, int _effectNumber) {
  m_EffectDistance = _effectDistance;
  m_nEffectNumber = _effectNumber;
  SetGraphicDirty();
}

void nsCircleOutline::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled()) return;
  const int n = m_nEffectNumber;
  if (n <= 0 || vertices.empty()) return;
  const eng::Color32 effect = m_EffectColor;
  size_t start = 0;
  size_t end = vertices.size();
  // Room for n copies plus the original, so the pushes below never reallocate: 6 vertices with n =
  // 8 end as 54.
  vertices.reserve(vertices.size() * static_cast<size_t>(n + 1));
  for (int i = 0; i < n; ++i) {
    const float angle = static_cast<float>(i) * 6.2831855f / static_cast<float>(n);
    const float dx = m_EffectDistance * std::cos(angle);
    const float dy = m_EffectDistance * std::sin(angle);
    // The unchanged block moves to the end and the block left behind becomes this pass's copy.
    for (size_t j = start; j < end; ++j) {
      vertices.push_back(vertices[j]);
      auto& v = vertices[j];
      v.position.x += dx;
      v.position.y += dy;
      // v still has the graphic's own alpha here, so the two multiply: 128 and 128 give 64.
      const uint8_t alpha = m_UseGraphicAlpha ? static_cast<uint8_t>(effect.a * v.color.a / 255) : effect.a;
      v.color = eng::Color32(effect.r, effect.g, effect.b, alpha);
    }
    start = end;
    end = vertices.size();
  }
}

}  // namespace Korvet
