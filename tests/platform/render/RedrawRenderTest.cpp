// Pictures drawn again only where their drawing changed must equal pictures drawn whole, pixel for pixel,
// through the kinds of change a running screen makes between two frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"

namespace rendertest {
namespace {

std::shared_ptr<Texture2D> Gradient(const std::string& name, std::uint8_t alpha) {
  auto tex = Texture2D::Create(16, 16, name);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      tex->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90,
                                  (x + y) % 5 == 0 ? std::uint8_t{0} : alpha));
  return tex;
}

struct Scene {
  Image* back = nullptr;
  Image* card = nullptr;
  Image* veil = nullptr;
  Text* label = nullptr;
  SceneObject* badge = nullptr;
  std::shared_ptr<Texture2D> cardArt;
};

Scene Build() {
  Scene s;
  MakeClearCamera(Color(0.1f, 0.2f, 0.3f, 1));
  SceneObject& canvas = MakeCanvas("Canvas");
  s.back = &MakeImage("Back", canvas.transform(), 0, 0, 160, 120, Color::white);
  s.back->SetSprite(Sprite::Create(Gradient("back", 255)));
  s.cardArt = Gradient("card", 200);
  s.card = &MakeImage("Card", canvas.transform(), 20, 30, 70, 100, Color::white);
  s.card->SetSprite(Sprite::Create(s.cardArt));
  MakeImage("Panel", canvas.transform(), 90, 10, 150, 50, Color(0.8f, 0.3f, 0.2f, 0.6f));  // flat, translucent
  s.badge = &MakeImage("Badge", canvas.transform(), 100, 70, 130, 95, Color(0.2f, 0.9f, 0.4f, 1)).sceneObject();
  auto& t = MakeBox("Label", canvas.transform(), 5, 100, 155, 118).AddComponent<Text>();
  t.SetText("HP 30");
  t.SetFontSize(14);
  t.SetColor(Color::white);
  s.label = &t;
  s.veil = &MakeImage("Veil", canvas.transform(), 0, 0, 160, 120, Color(0, 0, 0, 0));  // fades in later
  return s;
}

TEST(RedrawPixels, ChangedPartsOnlyEqualTheWholePicture) {
  Host host(Small(160, 120));
  Scene s = Build();
  auto& rs = render::Install(host.engine());
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"a card moves", [&] { s.card->rectTransform().SetAnchoredPosition({37.5f, 21.25f}); }},
      {"a text grows", [&] { s.label->SetText("HP 29 / 30 (poisoned)"); }},
      {"a text shrinks", [&] { s.label->SetText("HP 9"); }},
      {"a panel goes", [&] { s.badge->SetActive(false); }},
      {"it comes back", [&] { s.badge->SetActive(true); }},
      {"a veil fades in", [&] { s.veil->SetColor(Color(0, 0, 0, 0.35f)); }},
      {"the card's art is replaced", [&] {
         std::vector<Color32> px(s.cardArt->pixels().size(), Color32(250, 240, 10, 128));
         s.cardArt->SetPixels(std::move(px));
       }},
      {"the card turns", [&] { s.card->rectTransform().SetLocalEulerAngles({0, 0, 17}); }},
      {"the veil goes", [&] { s.veil->SetColor(Color(0, 0, 0, 0)); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    host.Frame();
    rs.options.redrawChangedOnly = true;
    const std::vector<Color32> partial = rs.RenderScreen().pixels;
    const std::int64_t partialCovered = rs.stats().pixels;
    rs.options.redrawChangedOnly = false;
    const std::vector<Color32> whole = rs.RenderScreen().pixels;
    ASSERT_EQ(partial.size(), whole.size()) << what;
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < whole.size(); ++i)
      if (partial[i] != whole[i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << what << ": first at x " << first % 160 << " y " << first / 160;
    EXPECT_EQ(partialCovered, rs.stats().pixels) << what;  // the statistics do not depend on what was redrawn
  }
}

// Drawing on the screen outside the renderer's own pictures (a camera rendered by hand) makes the next picture
// whole again.
TEST(RedrawPixels, AHandRenderedCameraMakesTheNextPictureWhole) {
  Host host(Small(40, 30));
  Camera& cam = MakeClearCamera(Color::red);
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage("Box", canvas.transform(), 5, 5, 20, 20, Color::green);
  const std::vector<Color32> before = Draw(host).pixels;
  cam.backgroundColor = Color::blue;
  render::Render(cam);  // the screen is now blue, box gone
  cam.backgroundColor = Color::red;
  const Framebuffer& after = Draw(host);
  EXPECT_EQ(after.pixels, before);
}

}  // namespace
}  // namespace rendertest
