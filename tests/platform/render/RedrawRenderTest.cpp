// Pictures drawn again only where their drawing changed must equal pictures drawn whole, pixel for pixel,
// through the kinds of change a running screen makes between two frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/render/RenderTexture.h"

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
  Image* panel = nullptr;
  RectTransform* frame = nullptr;  // clips the image inside it
  std::shared_ptr<Texture2D> cardArt;
  std::vector<std::shared_ptr<Sprite>> sprites;  // images hold their sprites weakly
};

Scene Build() {
  Scene s;
  MakeClearCamera(Color(0.1f, 0.2f, 0.3f, 1));
  SceneObject& canvas = MakeCanvas("Canvas");
  s.back = &MakeImage("Back", canvas.transform(), 0, 0, 160, 120, Color::white);
  s.sprites.push_back(Sprite::Create(Gradient("back", 255)));
  s.back->SetSprite(s.sprites.back());
  s.cardArt = Gradient("card", 200);
  s.card = &MakeImage("Card", canvas.transform(), 20, 30, 70, 100, Color::white);
  s.sprites.push_back(Sprite::Create(s.cardArt));
  s.card->SetSprite(s.sprites.back());
  s.panel = &MakeImage("Panel", canvas.transform(), 90, 10, 150, 50, Color(0.8f, 0.3f, 0.2f, 0.6f));  // flat, translucent
  s.badge = &MakeImage("Badge", canvas.transform(), 100, 70, 130, 95, Color(0.2f, 0.9f, 0.4f, 1)).sceneObject();
  s.badge->AddComponent<CanvasGroup>();
  SceneObject& frame = MakeBox("Frame", canvas.transform(), 120, 40, 158, 68);
  frame.AddComponent<RectMask2D>();
  s.frame = frame.rectTransform();
  MakeImage("Inner", frame.transform(), 118, 38, 156, 66, Color(0.9f, 0.9f, 0.2f, 1));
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
      // Changes that leave a graphic's mesh as it was: its kept drawing must be recorded again.
      {"a letter changes (same advances)", [&] { s.label->SetText("HP 8"); }},
      {"a group fades the badge", [&] { s.badge->GetComponent<CanvasGroup>()->alpha = 0.4f; }},
      {"the label is tinted", [&] { s.label->CrossFadeColor(Color(1, 0.5f, 0.5f, 0.8f)); }},
      {"the card gets other art", [&] {
         s.sprites.push_back(Sprite::Create(Gradient("other", 255)));
         s.card->SetSprite(s.sprites.back());
       }},
      {"the artless panel is renamed", [&] { s.panel->sceneObject().SetName("Shelf"); }},
      {"the clipping frame narrows", [&] { s.frame->SetSizeDelta({20, 28}); }},
  };
  host.Frame();
  rs.RenderScreen();  // every graphic's drawing kept from here on
  for (const auto& [what, change] : changes) {
    change();
    host.Frame();
    rs.options.redrawChangedOnly = true;
    const std::vector<Color32> partial = rs.RenderScreen().pixels;
    const std::int64_t partialCovered = rs.stats().pixels;
    if (what == std::string("nothing")) EXPECT_EQ(rs.stats().graphicsKept, 7) << "nothing changed: no graphic recorded again";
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

// A veil fading over an unchanged picture is drawn over the kept picture of what lies under it; a change under
// the veil takes that picture anew. Each step's picture equals the same step drawn whole in a fresh world.
TEST(RedrawPixels, AFadeOverAnUnchangedPictureEqualsTheWholePicture) {
  struct Step {
    std::string what;
    std::function<void(Scene&)> change;
    bool fromUnder;  // drawn over the kept picture of the commands under the veil
  };
  const std::vector<Step> steps = {
      {"the veil comes", [](Scene& s) { s.veil->SetColor(Color(0, 0, 0, 0.2f)); }, false},
      {"it darkens", [](Scene& s) { s.veil->SetColor(Color(0, 0, 0, 0.45f)); }, true},
      {"and darkens", [](Scene& s) { s.veil->SetColor(Color(0.1f, 0, 0, 0.6f)); }, true},
      {"the card moves under it", [](Scene& s) { s.card->rectTransform().SetAnchoredPosition({33, 12}); }, false},
      {"the label changes with the veil", [](Scene& s) {
         s.label->SetText("HP 12");
         s.veil->SetColor(Color(0, 0, 0, 0.7f));
       }, false},
      {"the veil lifts", [](Scene& s) { s.veil->SetColor(Color(0, 0, 0, 0.3f)); }, false},
      {"and lifts", [](Scene& s) { s.veil->SetColor(Color(0, 0, 0, 0.1f)); }, true},
      {"nothing", [](Scene&) {}, false},
  };
  auto run = [&](bool changedOnly) {
    std::vector<std::vector<Color32>> pictures;
    Host host(Small(160, 120));
    Scene s = Build();
    auto& rs = render::Install(host.engine());
    rs.options.redrawChangedOnly = changedOnly;
    host.Frame();
    rs.RenderScreen();
    for (const Step& step : steps) {
      step.change(s);
      host.Frame();
      pictures.push_back(rs.RenderScreen().pixels);
      if (changedOnly) EXPECT_EQ(rs.stats().tilesFromUnder > 0, step.fromUnder) << step.what;
    }
    return pictures;
  };
  const auto partial = run(true);
  const auto whole = run(false);
  ASSERT_EQ(partial.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    size_t differ = 0;
    for (size_t p = 0; p < whole[i].size(); ++p) differ += partial[i][p] != whole[i][p] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << steps[i].what;
  }
}

// Opaque parts over others (a second camera's clear, an opaque panel, an opaque picture): where one covers a
// redrawn part, nothing under it is drawn again, and the picture and its statistics stay those of a whole drawing,
// through changes under, on and over the covers.
TEST(RedrawPixels, WhatAnOpaquePartCoversIsNotDrawnAndThePictureStaysWhole) {
  struct World {
    Image* under = nullptr;
    Image* panel = nullptr;
    Image* picture = nullptr;
    Image* over = nullptr;
    Text* label = nullptr;
    Camera* top = nullptr;
    std::vector<std::shared_ptr<Sprite>> sprites;
  };
  struct Step {
    std::string what;
    std::function<void(World&)> change;
    bool covered;  // some redrawn part starts from a cover (not from the kept picture of the commands under a change)
  };
  auto opaque = [](const std::string& name) {
    auto tex = Texture2D::Create(16, 16, name);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        tex->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 16), 40, static_cast<std::uint8_t>(y * 16), 255));
    return tex;
  };
  const std::vector<Step> steps = {
      {"something under the panel moves",
       [](World& w) {
         w.under->rectTransform().SetAnchoredPosition({12, 9});
       },
       true},
      // The picture over it still covers the tiles inside it.
      {"the panel fades (no longer a cover)", [](World& w) { w.panel->SetColor(Color(0.3f, 0.5f, 0.7f, 0.8f)); }, true},
      {"it is opaque again", [](World& w) { w.panel->SetColor(Color(0.3f, 0.5f, 0.7f, 1)); }, true},
      {"the picture moves over the panel",
       [](World& w) {
         w.picture->rectTransform().SetAnchoredPosition({-9.5f, 6.25f});
       },
       true},
      {"the picture is tinted translucent", [](World& w) { w.picture->SetColor(Color(1, 0.8f, 0.8f, 0.6f)); }, true},
      {"the veil over all darkens", [](World& w) { w.over->SetColor(Color(0, 0, 0, 0.4f)); }, true},
      {"the label changes", [](World& w) { w.label->SetText("Turn 2"); }, true},
      {"the panel goes", [](World& w) { w.panel->sceneObject().SetActive(false); }, false},
      {"it comes back", [](World& w) { w.panel->sceneObject().SetActive(true); }, true},
  };
  auto run = [&](bool changedOnly) {
    std::vector<std::pair<std::vector<Color32>, std::int64_t>> pictures;
    std::vector<bool> covered;
    Host host(Small(160, 120));
    World w;
    MakeClearCamera(Color(0.1f, 0.2f, 0.3f, 1));
    SceneObject& back = MakeCanvas("Back");
    w.under = &MakeImage("Under", back.transform(), 10, 10, 70, 60, Color(0.9f, 0.2f, 0.2f, 1));
    MakeImage("UnderToo", back.transform(), 60, 40, 150, 110, Color(0.2f, 0.9f, 0.2f, 0.5f));
    w.panel = &MakeImage("Panel", back.transform(), 0, 0, 160, 120, Color(0.3f, 0.5f, 0.7f, 1));
    // Its right edge short of a tile's last pixel centre: that column is not covered.
    w.picture = &MakeImage("Picture", back.transform(), 30, 20, 127.4f, 100, Color::white);
    w.sprites.push_back(Sprite::Create(opaque("picture")));
    w.picture->SetSprite(w.sprites.back());
    auto& t = MakeBox("Label", back.transform(), 5, 100, 155, 118).AddComponent<Text>();
    t.SetText("Turn 1");
    t.SetFontSize(14);
    t.SetColor(Color::white);
    w.label = &t;
    w.over = &MakeImage("Over", back.transform(), 0, 0, 160, 120, Color(0, 0, 0, 0.2f));
    auto& rs = render::Install(host.engine());
    rs.options.redrawChangedOnly = changedOnly;
    host.Frame();
    rs.RenderScreen();
    for (const Step& step : steps) {
      step.change(w);
      host.Frame();
      pictures.emplace_back(rs.RenderScreen().pixels, rs.stats().pixels);
      covered.push_back(rs.stats().tilesCovered > 0);
    }
    return std::make_pair(pictures, covered);
  };
  const auto [partial, covered] = run(true);
  const auto [whole, wholeCovered] = run(false);
  ASSERT_EQ(partial.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    size_t differ = 0;
    for (size_t p = 0; p < whole[i].first.size(); ++p) differ += partial[i].first[p] != whole[i].first[p] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << steps[i].what;
    EXPECT_EQ(partial[i].second, whole[i].second) << steps[i].what << ": covered pixels counted";
    EXPECT_EQ(covered[i], steps[i].covered) << steps[i].what;
    EXPECT_FALSE(wholeCovered[i]) << steps[i].what << ": a whole drawing draws everything";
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
