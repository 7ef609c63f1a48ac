/*
 * Checks how the gradient and outline components rewrite a graphic's vertices when its mesh is
 * rebuilt. The fixture supplies one plain quad. The tests add effects to the same object, change
 * their settings and call Build again, then compare positions and colours vertex by vertex.
 * Effects work in the order they were added, so an outline added after a gradient copies vertices
 * that are already shaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/textfx/TextEffects.h"
#include "platform/testing/Host.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::ui::UIVertex;
using kit::textfx::TextGradient;
using kit::textfx::TextOutline;

// A 20 x 10 image centred on its pivot stands for a text: one quad of six vertices.
struct TextFxFixture {
  eng::testing::Host host;
  eng::SceneObject& obj = eng::CreateObject("Count", nullptr, true);
  eng::ui::Graphic& g = obj.AddComponent<eng::ui::Image>();
  TextFxFixture() { obj.rectTransform()->SetSizeDelta({20, 10}); }
  // Returns a reference to the graphic's own mesh, so a test that needs the old vertices after
  // another rebuild has to copy them first.
  const std::vector<UIVertex>& Build() {
    g.Rebuild();
    return g.mesh();
  }
};

TEST(TextEffectsTest, AGradientShadesTheWholeMeshFromTheFirstColourToTheSecond) {
  TextFxFixture f;
  auto& gradient = f.obj.AddComponent<TextGradient>();
  gradient.SetColor1(Color(1, 0, 0, 1));
  gradient.SetColor2(Color(0, 0, 1, 1));
  EXPECT_TRUE(f.g.verticesDirty());
  for (const UIVertex& v : f.Build()) {
    const Color32 want = v.position.y > 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
    EXPECT_EQ(v.color, want) << v.position.y;  // top red, bottom blue
  }
  gradient.SetDirection(TextGradient::Direction::Horizontal);
  // Half alpha is 127.5 of 255 and rounds up to the 128 expected below.
  f.g.SetColor(Color(1, 1, 1, 0.5f));
  for (const UIVertex& v : f.Build()) {
    const Color32 want = v.position.x < 0 ? Color32(255, 0, 0, 128) : Color32(0, 0, 255, 128);
    EXPECT_EQ(v.color, want) << v.position.x;  // left red; the graphic's own alpha stays
  }
}

TEST(TextEffectsTest, AnOutlineDrawsFourCopiesInItsColourUnderTheMeshAndKeepsItsColourAfterAGradient) {
  TextFxFixture f;
  // A copy, not a reference: the later Build calls refill the mesh these positions are compared
  // with.
  const std::vector<UIVertex> plain = f.Build();
  ASSERT_EQ(plain.size(), 6u);
  auto& gradient = f.obj.AddComponent<TextGradient>();
  gradient.SetColor1(Color(1, 0, 0, 1));
  gradient.SetColor2(Color(133 / 255.0f, 16 / 255.0f, 16 / 255.0f, 1));
  auto& outline = f.obj.AddComponent<TextOutline>();
  outline.SetColor(Color::white);
  outline.SetDistance(2);
  const auto& mesh = f.Build();
  // Four outline copies and the text itself, 5 * 6 vertices.
  ASSERT_EQ(mesh.size(), 30u);
  const float dx[] = {2, 2, -2, -2}, dy[] = {2, -2, 2, -2};
  for (int copy = 0; copy < 4; ++copy)
    for (int k = 0; k < 6; ++k) {
      const UIVertex& v = mesh[copy * 6 + k];
      EXPECT_FLOAT_EQ(v.position.x, plain[k].position.x + dx[copy]);
      EXPECT_FLOAT_EQ(v.position.y, plain[k].position.y + dy[copy]);
      EXPECT_EQ(v.color, Color32(255, 255, 255, 255));
    }
  // The text itself last, in the gradient.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(mesh[24 + k].color, plain[k].position.y > 0 ? Color32(255, 0, 0, 255) : Color32(133, 16, 16, 255));

  outline.SetEnabled(false);
  EXPECT_EQ(f.Build().size(), 6u);
}

}  // namespace
