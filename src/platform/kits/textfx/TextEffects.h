#pragma once
// Text-effect kit stand-in: mesh modifiers for a text (or any graphic) on its object.
//  - TextGradient blends two colours across the whole mesh (its bounds), top to bottom or left to right,
//    multiplying the vertex colours.
//  - TextOutline draws four copies of the mesh in its colour, `distance` away diagonally, under the mesh.
// Modifiers run in component order: add a gradient before an outline, so the outline copies keep the
// outline colour.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"

namespace kit::textfx {

class TextGradient : public eng::ComponentT<TextGradient, eng::ui::MeshModifier> {
 public:
  enum class Direction { Vertical, Horizontal };

  // The top (vertical) or left (horizontal) colour.
  eng::Color color1() const { return color1_; }
  void SetColor1(eng::Color c);
  // The bottom or right colour.
  eng::Color color2() const { return color2_; }
  void SetColor2(eng::Color c);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;

 private:
  eng::Color color1_ = eng::Color::white;
  eng::Color color2_ = eng::Color::white;
  Direction direction_ = Direction::Vertical;
};

class TextOutline : public eng::ComponentT<TextOutline, eng::ui::MeshModifier> {
 public:
  eng::Color color() const { return color_; }
  void SetColor(eng::Color c);
  float distance() const { return distance_; }
  void SetDistance(float d);

  void ModifyMesh(std::vector<eng::ui::UIVertex>& vertices) override;

 private:
  eng::Color color_ = eng::Color::black;
  float distance_ = 1;
};

}  // namespace kit::textfx
