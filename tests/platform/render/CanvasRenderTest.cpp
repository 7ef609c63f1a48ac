/*
 * Builds small screens of UI objects, draws them and compares pixels or pixel counts with colours
 * worked out by hand. Each test makes a host, a camera that clears to a known colour, then
 * canvases and images, and calls Draw; tests that change the scene afterwards draw again before
 * they probe. Rectangles are given as left, bottom, right, top in screen pixels with y growing
 * upwards, for nested objects too, and the right and top edges are exclusive. A visible image
 * without a texture comes out as a panel with a frame of half its colour and a name at the bottom
 * right, so probes either avoid those or aim at them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/engine/ui/Controls.h"

namespace rendertest {
namespace {

// In the probe table a pixel of this colour means that nothing was drawn there.
const Color kClear(0, 0, 1, 1);  // blue

struct Probe {
  int x, y;
  Color32 want;
  // Zero asks for the exact colour. Blended cases allow 1, because half of 255 is 127.5 and may
  // land on either neighbour.
  int tolerance = 0;
};

// Each case builds a little screen over a blue clear colour and probes pixels.
TEST(CanvasPixels, ProbeTable) {
  struct Case {
    const char* name;
    // A case puts shared objects it creates into keep, so that they outlive the lambda and still
    // exist when the picture is drawn.
    std::function<void(SceneObject& canvas, std::vector<std::shared_ptr<Object>>& keep)> build;
    std::vector<Probe> probes;
  };
  // Because the far edges are exclusive, a box from 20 to 60 covers pixels 20 to 59: the probe at
  // 59 hits its frame and the one at 60 the clear colour. The frame halves 255 to 127, rounding
  // down.
  const std::vector<Case> cases = {
      {"red image inside its rect, clear colour outside (edges exact: the placeholder frame lies on them)",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) { MakeImage("Red", c.transform(), 20, 30, 60, 70, Color::red); },
       {{20, 30, Color32(127, 0, 0, 255)}, {59, 69, Color32(127, 0, 0, 255)}, {40, 50, kRed}, {19, 50, kBlue}, {60, 50, kBlue}, {40, 29, kBlue}, {40, 70, kBlue}}},
      {"group alpha 0.5: red over white is (255, 128, 128)",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         MakeImage("White", c.transform(), 0, 0, 100, 100, Color::white);
         auto& red = MakeImage("Red", c.transform(), 10, 10, 90, 90, Color::red);
         // The group sits on the red image itself, so the white one stays at full strength, as the
         // probe at (5, 5) shows. Green and blue become 0 x 0.5 + 255 x 0.5, about 128.
         red.sceneObject().AddComponent<CanvasGroup>().alpha = 0.5f;
       },
       {{50, 50, Color32(255, 128, 128, 255), 1}, {5, 5, kWhite}}},
      {"nested groups multiply (0.5 x 0.5 of black over white)",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         MakeImage("White", c.transform(), 0, 0, 100, 100, Color::white);
         SceneObject& outer = MakeBox("Outer", c.transform(), 0, 0, 100, 100);
         // The outer group reaches the black image through the hierarchy: 0.5 x 0.5 leaves alpha
         // 0.25, and 255 x 0.75 gives 191. With the inner group alone it would be 128.
         outer.AddComponent<CanvasGroup>().alpha = 0.5f;
         auto& black = MakeImage("Black", outer.transform(), 10, 10, 90, 90, Color::black);
         black.sceneObject().AddComponent<CanvasGroup>().alpha = 0.5f;
       },
       {{50, 50, Color32(191, 191, 191, 255), 1}}},
      {"a RectMask2D clips its child",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         SceneObject& mask = MakeBox("Mask", c.transform(), 20, 20, 50, 50);
         mask.AddComponent<RectMask2D>();
         // The child is far larger than the mask, so its own frame lies outside the clip and even
         // the mask's corner pixel (20, 20) is plain red.
         MakeImage("Child", mask.transform(), 0, 0, 100, 100, Color::red);
       },
       {{20, 20, kRed}, {49, 49, kRed}, {50, 50, kBlue}, {10, 30, kBlue}, {80, 80, kBlue}}},
      {"a Mask without its graphic clips and hides itself",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         auto& maskImage = MakeImage("Mask", c.transform(), 20, 20, 50, 50, Color::green);
         // At (25, 25) the pixel is inside the mask but left of the child, which starts at x 30.
         // Blue there proves that the green graphic is not drawn although it still clips.
         maskImage.sceneObject().AddComponent<Mask>().showMaskGraphic = false;
         MakeImage("Child", maskImage.sceneObject().transform(), 30, 0, 100, 100, Color::red);
       },
       {{25, 25, kBlue}, {35, 35, kRed}, {60, 60, kBlue}}},
      {"a disabled nested canvas hides what is below it",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         SceneObject& inner = MakeBox("Inner", c.transform(), 0, 0, 100, 100);
         inner.AddComponent<Canvas>();
         MakeImage("Red", inner.transform(), 10, 10, 90, 90, Color::red);
         inner.GetComponent<Canvas>()->SetEnabled(false);
       },
       {{50, 50, kBlue}}},
      {"hierarchy order: a later sibling is drawn over an earlier one, children over parents (probes clear of "
       "the names in the bottom right corners)",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         // The probes sit just under the top frames: the child's frame is on row 59 and the later
         // image's on row 29, so rows 57 and 28 show the plain colour, well above the names.
         auto& parent = MakeImage("Parent", c.transform(), 10, 10, 90, 90, Color::red);
         MakeImage("Child", parent.sceneObject().transform(), 40, 40, 60, 60, Color::white);
         MakeImage("Later", c.transform(), 50, 10, 90, 30, Color::green);
       },
       {{50, 57, kWhite}, {20, 20, kRed}, {70, 28, kGreen}}},
      {"the selectable tint multiplies the mesh colour",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>&) {
         auto& img = MakeImage("Button", c.transform(), 10, 10, 90, 90, Color::white);
         // A duration of 0 applies the tint at once, so a single Draw shows it: white times (1,
         // 0.5, 0) is (255, 128, 0) within 1.
         img.CrossFadeColor(Color(1, 0.5f, 0, 1), 0);
       },
       {{50, 50, Color32(255, 128, 0, 255), 1}}},
      {"an image with a sprite that has no texture is a tinted box with the sprite's name",
       [](SceneObject& c, std::vector<std::shared_ptr<Object>>& keep) {
         auto& img = MakeImage("Icon", c.transform(), 10, 10, 90, 90, Color::green);
         // The sprite exists but has no texture, which leads to the same framed placeholder as
         // having no sprite; the left edge at (10, 50) is therefore half green.
         auto sprite = Sprite::Create(nullptr, Rect(0, 0, 10, 10));
         sprite->SetName("icon_missing");
         keep.push_back(sprite);
         img.SetSprite(sprite);
       },
       {{50, 30, kGreen}, {10, 50, Color32(0, 127, 0, 255)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh host, camera and canvas, so nothing drawn by one case can show up in
    // the next.
    Host host(Small());
    MakeClearCamera(kClear);
    SceneObject& canvas = MakeCanvas("Canvas");
    std::vector<std::shared_ptr<Object>> keep;
    c.build(canvas, keep);
    const Framebuffer& fb = Draw(host);
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
      EXPECT_TRUE(Near(fb.At(p.x, p.y), p.want, p.tolerance));
    }
  }
}

// Groups count from above the root canvas too, and a group that ignores its parents' takes its own alpha alone.
TEST(CanvasPixels, GroupsAboveTheCanvasCountUntilOneIgnoresItsParents) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& holder = CreateObject("Holder", nullptr, true);
  holder.AddComponent<CanvasGroup>().alpha = 0.5f;
  // The canvas hangs below the holder, so the holder's alpha has to be picked up from outside the
  // canvas for the white image to come out half blue.
  SceneObject& canvas = MakeCanvas("Canvas", 0, &holder.transform());
  MakeImage("White", canvas.transform(), 0, 0, 100, 100, Color::white);
  SceneObject& outer = MakeBox("Outer", canvas.transform(), 0, 0, 100, 100);
  outer.AddComponent<CanvasGroup>().alpha = 0.0f;
  MakeImage("Gone", outer.transform(), 10, 10, 30, 30, Color::red);
  auto& own = MakeImage("Own", outer.transform(), 40, 40, 80, 80, Color::black);
  auto& group = own.sceneObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  // Without this the alpha would be 0.5 x 0 x 0.5 = 0 and the black box would vanish. With it only
  // its own 0.5 counts, which halves (128, 128, 255) to about (64, 64, 127).
  group.ignoreParentGroups = true;
  const Framebuffer& fb = Draw(host);
  const Color32 faded(128, 128, 255, 255);  // white at half over blue
  EXPECT_TRUE(Near(fb.At(5, 5), faded, 1));
  EXPECT_TRUE(Near(fb.At(20, 20), faded, 1));                      // under a group of alpha 0
  EXPECT_TRUE(Near(fb.At(45, 70), Color32(64, 64, 127, 255), 1));  // black at half over that
}

// The canvas with the higher order is created first, so drawing in creation order would put red on
// top in the overlap from 40 to 60 and fail the first check.
TEST(CanvasPixels, SortingOrderNotCreationOrderDecides) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& high = MakeCanvas("High", 10);
  MakeImage("Green", high.transform(), 0, 0, 60, 60, Color::green);
  SceneObject& low = MakeCanvas("Low", 5);
  MakeImage("Red", low.transform(), 40, 40, 100, 100, Color::red);
  const Framebuffer& fb = Draw(host);
  EXPECT_TRUE(Near(fb.At(50, 50), kGreen));  // the overlap
  EXPECT_TRUE(Near(fb.At(80, 80), kRed));

  // Swapping the orders swaps the overlap; a nested canvas overriding sorting joins the global order.
  high.GetComponent<Canvas>()->sortingOrder = 0;
  EXPECT_TRUE(Near(Draw(host).At(50, 50), kRed));
  SceneObject& nested = MakeBox("Nested", high.transform(), 0, 0, 100, 100);
  auto& nc = nested.AddComponent<Canvas>();
  // As a plain child of the canvas with order 0, the white box would be covered by the red one
  // with order 5. Its own order of 20 lifts it above both, while (42, 42), outside the white box,
  // stays red.
  nc.overrideSorting = true;
  nc.sortingOrder = 20;
  MakeImage("White", nested.transform(), 45, 45, 55, 55, Color::white);
  const Framebuffer& fb2 = Draw(host);
  EXPECT_TRUE(Near(fb2.At(50, 46), kWhite));  // below its name label
  EXPECT_TRUE(Near(fb2.At(42, 42), kRed));
}

// The first Draw proves that the image is visible at all, so the blue after disabling is the
// effect of the switch.
TEST(CanvasPixels, DisabledRootCanvasLeavesTheClearColour) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage("Red", canvas.transform(), 0, 0, 100, 100, Color::red);
  EXPECT_TRUE(Near(Draw(host).At(50, 50), kRed));
  canvas.GetComponent<Canvas>()->SetEnabled(false);
  const Framebuffer& fb = Draw(host);
  // Steps of 9 run from 0 to 99, so the grid of 12 x 12 probes includes the outermost rows and
  // columns.
  for (int y = 0; y < 100; y += 9)
    for (int x = 0; x < 100; x += 9) ASSERT_TRUE(Near(fb.At(x, y), kBlue)) << x << "," << y;
}

// An 8 x 8 texture with a 2-pixel border: each corner block has its own colour, the rest is grey.
std::shared_ptr<Sprite> CornerSprite() {
  auto tex = Texture2D::Create(8, 8, "frame");
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, Color32(128, 128, 128, 255));
  // Texture row 0 is the bottom one. Four different colours reveal a corner that is swapped or
  // mirrored, not only one that is stretched.
  const Color32 corner[4] = {kRed, kGreen, kBlue, kWhite};  // bottom left, bottom right, top left, top right
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      tex->SetPixel(x, y, corner[0]);
      // The far blocks start at 8 - 2 = 6 and so end on the last texel, 7.
      tex->SetPixel(6 + x, y, corner[1]);
      tex->SetPixel(x, 6 + y, corner[2]);
      tex->SetPixel(6 + x, 6 + y, corner[3]);
    }
  // The border of 2 on each side equals the painted blocks, so the slices are cut exactly where
  // the colours change. A wider border would bring grey into the corners.
  return Sprite::Create(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100.0f, Vector4(2, 2, 2, 2));
}

TEST(CanvasPixels, SlicedSpriteKeepsItsCornersAtAnySize) {
  auto sprite = CornerSprite();
  struct Size {
    int w, h;
  };
  // The first size equals the texture and needs no stretching; the others stretch the middle, two
  // of them by different factors in x and y.
  for (Size s : {Size{8, 8}, Size{20, 12}, Size{73, 41}, Size{96, 96}}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    Host host(Small());
    MakeClearCamera(kClear);
    SceneObject& canvas = MakeCanvas("Canvas");
    // The offset of 2 leaves clear colour around the image. At width 96 the last column is 97, so
    // the outside probe at 98 is still on the 100 pixel screen.
    auto& img = MakeImage("Frame", canvas.transform(), 2, 2, 2.0f + s.w, 2.0f + s.h, Color::white);
    img.SetSprite(sprite);
    img.SetType(Image::Type::Sliced);
    const Framebuffer& fb = Draw(host);
    int x0 = 2, y0 = 2, x1 = 2 + s.w - 1, y1 = 2 + s.h - 1;
    // Every pixel of each 2 x 2 corner block is the corner colour.
    for (int d = 0; d < 4; ++d) {
      // Turns d = 0..3 into (0,0), (1,0), (0,1), (1,1). The checks below add these offsets at the
      // near edges and subtract them at the far ones, so they always step inwards.
      int dx = d % 2, dy = d / 2;
      EXPECT_TRUE(Near(fb.At(x0 + dx, y0 + dy), kRed));
      EXPECT_TRUE(Near(fb.At(x1 - dx, y0 + dy), kGreen));
      EXPECT_TRUE(Near(fb.At(x0 + dx, y1 - dy), kBlue));
      EXPECT_TRUE(Near(fb.At(x1 - dx, y1 - dy), kWhite));
    }
    // The first pixel past the corner block is already grey, so the corner has not grown with the
    // image.
    EXPECT_TRUE(Near(fb.At(x0 + 2, y0 + 2), Color32(128, 128, 128, 255)));
    EXPECT_TRUE(Near(fb.At(x1 + 1, y1 + 1), kBlue));  // outside: clear colour
  }
}

TEST(CanvasPixels, FilledImageDrawsOnlyItsPart) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& img = MakeImage("Bar", canvas.transform(), 0, 0, 100, 20, Color::red);
  // A real texture avoids the placeholder and its frame, so the last filled column can be expected
  // in full red.
  auto tex = Texture2D::Create(4, 4, "bar");
  auto sprite = Sprite::Create(tex);
  img.SetSprite(sprite);
  img.SetType(Image::Type::Filled);
  img.SetFillMethod(Image::FillMethod::Horizontal);
  // A quarter of 100 pixels fills columns 0 to 24; column 25 is the first one left clear.
  img.SetFillAmount(0.25f);
  const Framebuffer& fb = Draw(host);
  EXPECT_TRUE(Near(fb.At(10, 10), kRed));  // white texture x red colour
  EXPECT_TRUE(Near(fb.At(24, 10), kRed));
  EXPECT_TRUE(Near(fb.At(25, 10), kBlue));
  EXPECT_TRUE(Near(fb.At(80, 10), kBlue));
}

TEST(CanvasPixels, CameraCanvasIsSeenThroughItsCamera) {
  Host host(Small());
  Camera& cam = MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& c = *canvas.GetComponent<Canvas>();
  // In this mode the canvas is part of its camera's picture and not laid over the finished screen,
  // which is why the second camera's clear can cover it further down.
  c.renderMode = RenderMode::ScreenSpaceCamera;
  c.SetWorldCamera(&cam);
  MakeImage("Red", canvas.transform(), 20, 20, 60, 60, Color::red);
  const Framebuffer& fb = Draw(host);
  EXPECT_TRUE(Near(fb.At(40, 40), kRed));
  EXPECT_TRUE(Near(fb.At(80, 80), kBlue));
  // A second camera drawn later with a solid clear covers it; with Depth it does not.
  Camera& front = MakeClearCamera(Color(0, 1, 0, 1), 5);
  EXPECT_TRUE(Near(Draw(host).At(40, 40), kGreen));
  front.clearFlags = CameraClearFlags::Depth;
  EXPECT_TRUE(Near(Draw(host).At(40, 40), kRed));
}

// Counts the matching pixels with x1 and y1 exclusive, adding each bool as 0 or 1. An empty
// rectangle gives 0.
int CountWhere(const Framebuffer& fb, int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& is) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(fb.At(x, y));
  return n;
}
// Compares exactly, without the tolerance that Near offers.
int CountOf(const Framebuffer& fb, int x0, int y0, int x1, int y1, Color32 c) {
  return CountWhere(fb, x0, y0, x1, y1, [c](Color32 p) { return p == c; });
}

// Art that is not there: the panel in the image colour, a frame of half that colour and the object's name in
// contrasting type at the bottom right; a text on it keeps its own colour.
TEST(CanvasPixels, SpriteLessImageIsAFramedPanelWithItsObjectsName) {
  Host host(Small(200, 80));
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& button = MakeImage("BattleButton", canvas.transform(), 10, 10, 190, 70, Color(0.2f, 0.4f, 0.8f, 1));
  auto& label = MakeBox("Label", button.sceneObject().transform(), 20, 40, 100, 64).AddComponent<Text>();
  label.SetText("Fight");
  label.SetFontSize(20);
  label.SetColor(Color(1, 1, 0, 1));
  const Framebuffer& fb = Draw(host);
  // The panel is the image colour times 255: 0.2, 0.4 and 0.8 give 51, 102 and 204. The frame is
  // half of that rounded down, so 25.5 becomes 25.
  const Color32 panel(51, 102, 204, 255), frame(25, 51, 102, 255);
  // Text is checked by counting roughly matching pixels, not by exact glyph shapes. The panel's
  // red of 51 fails both tests, and no pixel can pass both, since one wants blue above 200 and the
  // other below 120.
  auto whitish = [](Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto yellowish = [](Color32 p) { return p.r > 200 && p.g > 200 && p.b < 120; };
  // The four corners and the middles of three sides; the box ends at 190 and 70, so its last
  // column is 189 and its last row 69.
  for (auto [x, y] : {std::pair{10, 10}, {189, 10}, {10, 69}, {189, 69}, {100, 10}, {10, 40}, {189, 40}})
    EXPECT_TRUE(Near(fb.At(x, y), frame)) << x << "," << y;
  EXPECT_TRUE(Near(fb.At(9, 40), kBlue));
  EXPECT_TRUE(Near(fb.At(150, 50), panel));
  // The name runs along the bottom right (14 px type over the frame), white on the dark panel; the text in
  // the top left is yellow.
  EXPECT_GT(CountWhere(fb, 80, 11, 189, 30, whitish), 30);
  EXPECT_EQ(CountWhere(fb, 11, 31, 189, 69, whitish), 0);
  EXPECT_GT(CountWhere(fb, 20, 40, 100, 64, yellowish), 20);
  EXPECT_EQ(CountWhere(fb, 11, 11, 189, 30, yellowish), 0);
}

TEST(CanvasPixels, PlaceholdersKeepTheImageShapeAndHitAreasStayInvisible) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& bar = MakeImage("Bar", canvas.transform(), 0, 0, 100, 20, Color::white);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  // Half of 100 pixels ends the fill at column 49. The placeholder is cut to that shape, so it has
  // its frame there and not at the full width.
  bar.SetFillAmount(0.5f);
  MakeImage("HitArea", canvas.transform(), 0, 30, 100, 100, Color(1, 1, 1, 0));
  const Framebuffer& fb = Draw(host);
  EXPECT_TRUE(Near(fb.At(49, 0), Color32(127, 127, 127, 255)));  // the frame's right edge at the fill's end
  EXPECT_TRUE(Near(fb.At(10, 10), kWhite));
  EXPECT_TRUE(Near(fb.At(50, 10), kBlue));
  // An exact count over the whole area of 70 rows by 100 columns fails on a single pixel of frame
  // or name.
  EXPECT_EQ(CountOf(fb, 0, 30, 100, 100, kBlue), 70 * 100);
}

// A cover at the end of its fade (the battle's "Black") wrote its name at half strength over every battle picture:
// an all but faded out placeholder is no framed box, a faint one still is.
TEST(CanvasPixels, AFadedOutPlaceholderShowsNoFrameOrName) {
  Host host(Small(200, 80));
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage("Black", canvas.transform(), 0, 0, 100, 80, Color(0, 0, 0, 0.03f));
  MakeImage("Shade", canvas.transform(), 100, 0, 200, 80, Color(0, 0, 0, 0.2f));
  const Framebuffer& fb = Draw(host);
  // Both tints alone still count as bluish: 255 x 0.97 is about 247 and 255 x 0.8 is 204, above
  // the limit of 200. A shortfall in the count therefore comes from the frame or the name, not
  // from the shade itself.
  auto bluish = [](Color32 p) { return p.b > 200 && p.r < 40 && p.g < 40; };
  EXPECT_EQ(CountWhere(fb, 0, 0, 100, 80, bluish), 100 * 80);
  EXPECT_LT(CountWhere(fb, 100, 0, 200, 80, bluish), 100 * 80);
  EXPECT_FALSE(bluish(fb.At(100, 0)));  // the faint one's frame
}

TEST(CanvasPixels, DebugModeOutlinesRectTransforms) {
  Host host(Small());
  MakeClearCamera(kClear);
  SceneObject& canvas = MakeCanvas("Canvas");
  // The box has no graphic, so the first Draw leaves its edge blue and only the outline can colour
  // it later.
  MakeBox("Empty", canvas.transform(), 20, 20, 60, 60);
  auto& rs = render::Install(host.engine());
  EXPECT_TRUE(Near(Draw(host).At(20, 40), kBlue));
  // The option takes hold at the next Draw without rebuilding the scene. The outline lies inside
  // the rectangle, on columns 20 and 59.
  rs.options.debugOutlines = true;
  const Framebuffer& fb = Draw(host);
  EXPECT_TRUE(Near(fb.At(20, 40), Color32(255, 0, 255, 255)));
  EXPECT_TRUE(Near(fb.At(59, 40), Color32(255, 0, 255, 255)));
}

}  // namespace
}  // namespace rendertest
