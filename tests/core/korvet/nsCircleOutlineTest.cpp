/*
 * Checks three mesh effects on a graphic: an outline made of shifted copies, a two-colour gradient
 * and a four-corner gradient. Build rebuilds the graphic, which passes its vertices through the
 * effects added to the same object, and returns the resulting mesh. The tests compare positions
 * and colours vertex by vertex and rely on a plain image being one quad of two triangles, six
 * vertices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/korvet/nsCircleOutline.h"
#include "core/korvet/nsGradientColor.h"
#include "core/korvet/nsRectGradientColor.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"

namespace outline_test {

using eng::Color32;
using eng::ui::UIVertex;

// One quad of a 10 x 10 graphic with its own colour.
struct Fixture {
  // Members are initialised in this order: the host must exist before the object is created, and
  // the object before its image.
  eng::testing::Host host;
  eng::SceneObject& obj = eng::CreateObject("G", nullptr, true);
  eng::ui::Graphic& g = obj.AddComponent<eng::ui::Image>();
  Fixture(Color32 colour = {255, 255, 255, 255}) {
    obj.rectTransform()->SetSizeDelta({10, 10});
    g.SetColor(colour);
  }
  // Returns a reference to the graphic's own mesh, so the next Build can change what it refers to.
  // A test that compares before and after takes a copy first.
  const std::vector<UIVertex>& Build() {
    g.Rebuild();
    return g.mesh();
  }
};

TEST(nsCircleOutlineTest, NoCopiesLeaveTheMesh) {
  Fixture f;
  auto before = f.Build();
  auto& o = f.obj.AddComponent<Korvet::nsCircleOutline>();
  // The first argument is the distance and the second the number of copies, so 4 and 0 ask for an
  // outline with nothing to add.
  o.SetParam(4, 0);
  auto& after = f.Build();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].position, before[i].position);
}

TEST(nsCircleOutlineTest, FourCopiesAtQuarterTurnsBeneathTheGraphic) {
  struct Case {
    bool useGraphicAlpha;
    uint8_t expectedAlpha;
  };
  // Effect alpha 200; graphic alpha 128: 200 * 128 / 255 = 100.39 -> 100.
  for (const Case c : {Case{true, 100}, Case{false, 200}}) {
    Fixture f({10, 20, 30, 128});
    auto original = f.Build();
    ASSERT_EQ(original.size(), 6u);
    auto& o = f.obj.AddComponent<Korvet::nsCircleOutline>();
    o.m_EffectColor = Color32(50, 60, 70, 200);
    o.m_UseGraphicAlpha = c.useGraphicAlpha;
    o.SetParam(2, 4);
    auto& mesh = f.Build();
    // Four copies and the graphic itself make 5 * 6 = 30 vertices.
    ASSERT_EQ(mesh.size(), 30u);
    // Copy n sits at n * 90 degrees on a circle of radius 2, starting on the positive x axis and
    // turning towards positive y.
    const eng::Vector2 offsets[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    for (int copy = 0; copy < 4; ++copy)
      for (int k = 0; k < 6; ++k) {
        // Copies come in blocks of six, in the original's vertex order, so copy 2, vertex 3 is at
        // index 2 * 6 + 3 = 15. The tolerance allows for rounding in the computed offsets.
        const UIVertex& v = mesh[copy * 6 + k];
        EXPECT_NEAR(v.position.x, original[k].position.x + offsets[copy].x, 1e-4f) << copy;
        EXPECT_NEAR(v.position.y, original[k].position.y + offsets[copy].y, 1e-4f) << copy;
        EXPECT_EQ(v.color, Color32(50, 60, 70, c.expectedAlpha)) << copy;
      }
    // Later triangles are drawn over earlier ones, so the graphic's block has to come last, from
    // index 24, to lie on top of its outline.
    for (int k = 0; k < 6; ++k) {  // the graphic itself last, untouched
      EXPECT_EQ(mesh[24 + k].position, original[k].position);
      EXPECT_EQ(mesh[24 + k].color, original[k].color);
    }
  }
}

TEST(nsCircleOutlineTest, DisabledEffectsKeepTheGraphicsColours) {
  Fixture f({10, 20, 30, 255});
  auto& o = f.obj.AddComponent<Korvet::nsCircleOutline>();
  auto& gr = f.obj.AddComponent<Korvet::nsGradientColor>();
  auto& rg = f.obj.AddComponent<Korvet::nsRectGradientColor>();
  // Red in all four corners differs from the graphic's own colour, so the check fails if the
  // disabled effect still runs.
  rg.SetColor(eng::Color::red, eng::Color::red, eng::Color::red, eng::Color::red);
  o.SetEnabled(false);
  gr.SetEnabled(false);
  rg.SetEnabled(false);
  auto& mesh = f.Build();
  ASSERT_EQ(mesh.size(), 6u);
  for (const auto& v : mesh) EXPECT_EQ(v.color, Color32(10, 20, 30, 255));
  // Calling the modifier directly while disabled does nothing either.
  std::vector<UIVertex> copy = mesh;
  o.ModifyMesh(copy);
  gr.ModifyMesh(copy);
  EXPECT_EQ(copy.size(), 6u);
  EXPECT_EQ(copy[0].color, Color32(10, 20, 30, 255));
}

TEST(nsGradientColorTest, CornersTakeTopOrBottomByTheCornerList) {
  const Color32 top{200, 100, 0, 255};
  const Color32 bottom{0, 0, 100, 255};
  struct Case {
    bool vertical;
    float offset;
    Color32 corner[4];
  };
  // Without Vertical, corners 0 and 1 are top; with it, corners 1 and 2. Offset is added to t,
  // which is 1 for top and 0 for bottom, and the sum is kept within 0 to 1.
  const Case cases[] = {
      {false, 0, {top, top, bottom, bottom}},
      {true, 0, {bottom, top, top, bottom}},
      // Offset -0.5: top corners at t 0.5, bottom corners at t 0 (limited).
      {false, -0.5f, {Color32::Lerp(bottom, top, 0.5f), Color32::Lerp(bottom, top, 0.5f), bottom, bottom}},
      // Offset 0.5: top corners limited to 1, bottom ones at 0.5.
      {true, 0.5f, {Color32::Lerp(bottom, top, 0.5f), top, top, Color32::Lerp(bottom, top, 0.5f)}},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto& gr = f.obj.AddComponent<Korvet::nsGradientColor>();
    gr.TopColor = top;
    gr.BottomColor = bottom;
    gr.Vertical = c.vertical;
    gr.Offset = c.offset;
    // Compares addresses: VertexList must return the shared list itself, not a copy.
    EXPECT_EQ(&gr.VertexList(), c.vertical ? &Korvet::nsGradientColor::VertivalVertexList
                                           : &Korvet::nsGradientColor::HorizonVertexList);
    auto& mesh = f.Build();
    ASSERT_EQ(mesh.size(), 6u);
    // The six vertices are the triangles 0, 1, 2 and 2, 3, 0, so corners 0 and 2 appear twice and
    // must get the same colour both times.
    const int cornerOf[6] = {0, 1, 2, 2, 3, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh[k].color, c.corner[cornerOf[k]]) << c.vertical << " " << c.offset << " " << k;
  }
}

TEST(nsRectGradientColorTest, FourUvCornersTakeTheirColours) {
  Fixture f;
  auto& rg = f.obj.AddComponent<Korvet::nsRectGradientColor>();
  const eng::Color lt = eng::Color::red, rt = eng::Color::green, lb = eng::Color::blue, rb = {1, 1, 0, 0.5f};
  rg.SetColor(lt, rt, lb, rb);
  auto colours = rg.GetColors();
  EXPECT_EQ(colours[0], lt);
  EXPECT_EQ(colours[3], rb);
  auto& mesh = f.Build();
  ASSERT_FALSE(mesh.empty());
  for (const auto& v : mesh) {
    // A uv y above 0.5 means the top and an x above 0.5 the right. The image's vertices lie at the
    // uv corners, so one colour applies without mixing.
    eng::Color expected = v.uv0.y > 0.5f ? (v.uv0.x > 0.5f ? rt : lt) : (v.uv0.x > 0.5f ? rb : lb);
    EXPECT_EQ(v.color, Color32(expected)) << v.uv0.x << "," << v.uv0.y;
  }
  // A centre uv mixes all four equally.
  std::vector<UIVertex> centre(1);
  centre[0].uv0 = {0.5f, 0.5f};
  rg.ModifyMesh(centre);
  // Red is (1 + 0 + 0 + 1) / 4 = 0.5 and green the same, blue is 1 / 4 = 0.25, and alpha is (1 + 1
  // + 1 + 0.5) / 4 = 0.875.
  EXPECT_EQ(centre[0].color, Color32(eng::Color(0.5f, 0.5f, 0.25f, 0.875f)));
}

}  // namespace outline_test
