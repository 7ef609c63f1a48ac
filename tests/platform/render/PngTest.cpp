/*
 * Checks that rendering is deterministic and that a PNG written from a framebuffer decodes back to
 * the same pixels. Both picture tests build the same scene in a new host, render it, and compare
 * raw pixels or encoded bytes exactly, with no tolerance. A separate decoder reads the written
 * file, so the encoder is not checked against itself. The last test covers the failure path of
 * writing to a directory that does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// The decoder of the assets layer is private to it; the test carries its own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "RenderFixture.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/render/Png.h"

namespace rendertest {
namespace {

// Mixes colours along the quad so the rasteriser interpolates.
class Gradient : public ComponentT<Gradient, MeshModifier> {
 public:
  void ModifyMesh(std::vector<UIVertex>& v) override {
    // Red steps through 0, 40, ... 200 and repeats every six vertices, so neighbouring vertices
    // differ and the product stays within a byte.
    for (size_t i = 0; i < v.size(); ++i) v[i].color = Color32(static_cast<uint8_t>(40 * (i % 6)), 200, 90, 200);
  }
};

// A busy little screen: a world sprite, rotated and translucent images, a mask, a gradient and text.
void BuildBusyWorld(std::vector<std::shared_ptr<Object>>& keep) {
  MakeClearCamera(Color(0.1f, 0.1f, 0.15f, 1));
  auto tex = Texture2D::Create(3, 3, "t");
  // At the last texel, i = 8, red is 224 and alpha 240, so neither cast wraps; every texel is
  // translucent and has to be blended.
  for (int i = 0; i < 9; ++i) tex->SetPixel(i % 3, i / 3, Color32(static_cast<uint8_t>(i * 28), 90, 200, static_cast<uint8_t>(120 + i * 15)));
  // The caller's vector shares ownership of the texture, so it outlives this function and is still
  // there when the frame is drawn.
  keep.push_back(tex);
  auto& sr = CreateObject("Sprite").AddComponent<anim::SpriteRenderer>();
  sr.sprite = Sprite::Create(tex, Rect(0, 0, 3, 3), {0.5f, 0.5f}, 0.5f);
  sr.transform().SetLocalRotation(Quaternion::Euler(0, 0, 33));
  SceneObject& canvas = MakeCanvas("Canvas");
  for (int i = 0; i < 6; ++i) {
    // Fractional corners and a turn of 17 degrees per image put edges off the pixel grid; alpha
    // runs from 0.35 to 0.85, so overlaps depend on draw order.
    auto& img = MakeImage("Img" + std::to_string(i), canvas.transform(), 5.0f + 13.3f * i, 7.7f * i, 60.5f + 7 * i, 50.25f + 9 * i,
                          Color(0.2f * i, 1 - 0.15f * i, 0.5f, 0.35f + 0.1f * i));
    img.rectTransform().SetLocalRotation(Quaternion::Euler(0, 0, 17.0f * i));
  }
  SceneObject& mask = MakeBox("Mask", canvas.transform(), 30, 30, 90, 70);
  mask.AddComponent<RectMask2D>();
  auto& g = MakeImage("Grad", mask.transform(), 0, 0, 100, 100, Color::white);
  g.sceneObject().AddComponent<Gradient>();
  auto& t = MakeBox("Text", canvas.transform(), 2, 60, 98, 98).AddComponent<Text>();
  t.SetText("Quartz 42 日本");
  t.SetFontSize(13);
}

TEST(Png, SameWorldGivesTheSameBytes) {
  std::vector<unsigned char> first;
  for (int run = 0; run < 2; ++run) {
    Host host(Small());
    std::vector<std::shared_ptr<Object>> keep;
    BuildBusyWorld(keep);
    const Framebuffer& a = Draw(host);
    // Draw returns a reference, so the pixels are copied before the next render can overwrite
    // them.
    std::vector<Color32> copy = a.pixels;
    EXPECT_EQ(render::Install(host.engine()).RenderScreen().pixels, copy);  // twice in one host
    auto png = render::EncodePng(a);
    if (run == 0)
      first = png;
    else
      EXPECT_EQ(png, first);  // and in a fresh host
  }
}

TEST(Png, WrittenFileDecodesBackToTheFramebuffer) {
  Host host(Small(37, 23));
  std::vector<std::shared_ptr<Object>> keep;
  BuildBusyWorld(keep);
  host.Frame();
  auto file = std::filesystem::path(host.engine().application().persistentDataPath) / "shot.png";
  host.Screenshot(file);
  const Framebuffer& fb = render::Install(host.engine()).screen();
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA output whatever the file stores; n receives the file's own channel
  // count.
  unsigned char* px = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  ASSERT_EQ(w, 37);
  ASSERT_EQ(h, 23);
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Framebuffer row 0 is the bottom one: with h = 23, y = 0 reads PNG row 22.
      const unsigned char* p = px + (static_cast<size_t>(h - 1 - y) * w + x) * 4;  // PNG rows run top down
      // Mismatches are summed, giving one failure with a count instead of up to 851 separate ones.
      differing += Color32(p[0], p[1], p[2], p[3]) != fb.At(x, y);
    }
  stbi_image_free(px);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(fb.At(0, 0).a, 255);  // the screen is opaque
}

// WritePng reports failure through its result and the error string, while Screenshot returns
// normally and logs exactly one error.
TEST(Png, UnwritablePathIsAnErrorNotACrash) {
  Host host(Small(8, 8));
  std::string error;
  EXPECT_FALSE(render::WritePng(render::Install(host.engine()).RenderScreen(), "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  host.Screenshot("/nonexistent-dir/x.png");
  EXPECT_EQ(host.log().Count("screenshot failed", LogType::Error), 1u);
}

}  // namespace
}  // namespace rendertest
