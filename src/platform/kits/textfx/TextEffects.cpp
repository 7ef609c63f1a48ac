/*
 * Mesh modifiers that recolour or multiply a graphic's vertices in place. The setters store a
 * value and mark the graphic dirty, so that ModifyMesh runs again with it; a disabled modifier or
 * an empty mesh is left as it is.
 */
#include "platform/kits/textfx/TextEffects.h"

#include <algorithm>
#include <cmath>

namespace kit::textfx {

void TextGradient::SetColor1(eng::Color c) {
  color1_ = c;
  SetGraphicDirty();
}

void TextGradient::SetColor2(eng::Color c) {
  color2_ = c;
  SetGraphicDirty();
}

void TextGradient::SetDirection(Direction d) {
  direction_ = d;
  SetGraphicDirty();
}

void TextGradient::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled() || vertices.empty()) return;
  const bool vertical = direction_ == Direction::Vertical;
  auto along = [vertical](const eng::ui::UIVertex& v) { return vertical ? v.position.y : v.position.x; };
  auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                      [&](const auto& a, const auto& b) { return along(a) < along(b); });
  // The extent comes from the whole mesh, not from each glyph, so one blend runs across all the
  // text.
  const float low = along(*lo);
  const float span = along(*hi) - low;
  for (auto& v : vertices) {
    // 0 at the first colour's edge (the top, or the left), 1 at the other.
    float t = span > 0 ? (along(v) - low) / span : 0.0f;
    // Larger y is higher up, so the vertical blend is turned round: with y from 0 to 20, a vertex
    // at 15 has 0.75 and ends at 0.25, nearer color1.
    if (vertical) t = 1.0f - t;
    const eng::Color tint = eng::Color::Lerp(color1_, color2_, t);
    v.color = eng::Color32(eng::Color(v.color) * tint);
  }
}

void TextOutline::SetColor(eng::Color c) {
  color_ = c;
  SetGraphicDirty();
}

void TextOutline::SetDistance(float d) {
  distance_ = d;
  SetGraphicDirty();
}

void TextOutline::ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) {
  if (!isActiveAndEnabled() || vertices.empty() || !std::isfinite(distance_)) return;
  static constexpr float kCorners[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  std::vector<eng::ui::UIVertex> out;
  // Four copies plus the original: 4 vertices become 20.
  out.reserve(vertices.size() * 5);
  for (const auto& corner : kCorners)
    for (eng::ui::UIVertex v : vertices) {
      v.position.x += corner[0] * distance_;
      v.position.y += corner[1] * distance_;
      // The copy fades with the vertex it copies.
      eng::Color c = color_;
      // With outline alpha 0.5, a vertex at alpha 0.5 gets a copy at 0.25.
      c.a *= eng::Color(v.color).a;
      v.color = eng::Color32(c);
      out.push_back(v);
    }
  // The original goes last because later vertices are drawn over earlier ones.
  out.insert(out.end(), vertices.begin(), vertices.end());
  vertices = std::move(out);
}

}  // namespace kit::textfx
