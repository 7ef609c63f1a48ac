/*
 * Draws sprites, skeletons, particles, lines, trails and collider outlines through an orthographic
 * camera and probes single framebuffer pixels. The expected positions come from one conversion:
 * the view centre is the screen centre, and a world unit is the screen height divided by twice the
 * orthographic size. Scene changes are made between draws, so one host can show the before and
 * after of a setting. Tests that need elapsed time step the host themselves and then call
 * RenderScreen, which adds no further frame.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/anim/TrailRenderer.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/render/Light.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace rendertest {
namespace {

// A white 1 x 1 world unit sprite at the origin, seen by an orthographic camera of 10 x 10 units.
anim::SpriteRenderer& WhiteSprite(std::shared_ptr<Texture2D>& keep, Vector3 at = {}) {
  // The caller's pointer keeps the texture alive and lets several sprites share it; it is created
  // on the first call. Two pixels at 2 pixels per unit make the 1 unit size, and the 0.5 pivot
  // centres the quad on its position.
  if (!keep) keep = Texture2D::Create(2, 2, "white");
  auto& sr = CreateObject("Sprite").AddComponent<anim::SpriteRenderer>();
  sr.sprite = Sprite::Create(keep, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 2.0f);
  sr.transform().SetPosition(at);
  return sr;
}

TEST(WorldPixels, SpriteQuadLandsWhereTheCameraSeesIt) {
  Host host(Small());
  MakeClearCamera(Color::black).orthographicSize = 5;
  std::shared_ptr<Texture2D> tex;
  WhiteSprite(tex, {2, -3, 0});  // 1 unit = 10 px; centre at (70, 20)
  const Framebuffer& fb = Draw(host);
  // The quad covers pixels 65 to 74 across and 15 to 24 up. These two probes are its opposite
  // corners, and the next two lie one pixel outside its right and left edges.
  EXPECT_EQ(fb.At(65, 15), kWhite);
  EXPECT_EQ(fb.At(74, 24), kWhite);
  EXPECT_EQ(fb.At(75, 20), kBlack);
  EXPECT_EQ(fb.At(64, 20), kBlack);
}

// The sprite is white, so the pixel shows the light sum itself: ambient times its intensity plus
// each enabled light's colour times intensity, capped at 1. For example 0.25 + 0.5 = 0.75 gives
// 191. With no enabled light the ambient is ignored and the sprite keeps its own colours, which is
// why the first and last cases expect white.
TEST(WorldPixels, AmbientAndLightsTintWorldDrawables) {
  struct Case {
    const char* name;
    Color ambient;
    float ambientIntensity;
    std::vector<std::pair<Color, float>> lights;  // colour, intensity
    bool disableLights;
    Color32 want;
  };
  const Case cases[] = {
      {"no light: own colours", Color(0.2f, 0.2f, 0.2f), 1, {}, false, kWhite},
      {"ambient 0.25 + light 0.5", Color(0.25f, 0.25f, 0.25f), 1, {{Color::white, 0.5f}}, false, Color32(191, 191, 191, 255)},
      {"ambient intensity 0 leaves the light", Color(0.25f, 0.25f, 0.25f), 0, {{Color::white, 0.5f}}, false, Color32(128, 128, 128, 255)},
      {"a light of intensity 1 saturates", Color(0.3f, 0.3f, 0.3f), 1, {{Color::white, 1}}, false, kWhite},
      {"dark ambient and a red light", Color(0, 0, 0), 1, {{Color::red, 0.5f}}, false, Color32(128, 0, 0, 255)},
      {"two lights add", Color(0, 0, 0), 1, {{Color::white, 0.25f}, {Color::white, 0.25f}}, false, Color32(128, 128, 128, 255)},
      {"disabled lights light nothing", Color(0, 0, 0), 1, {{Color::white, 0.25f}}, true, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh host per case, so that lights of an earlier case do not add to this one.
    Host host(Small());
    MakeClearCamera(Color::black);
    std::shared_ptr<Texture2D> tex;
    WhiteSprite(tex);
    host.engine().renderSettings().ambientLight = c.ambient;
    host.engine().renderSettings().ambientIntensity = c.ambientIntensity;
    for (auto [colour, intensity] : c.lights) {
      auto& l = CreateObject("Light").AddComponent<Light>();
      l.color = colour;
      l.intensity = intensity;
      if (c.disableLights) l.SetEnabled(false);
    }
    // One step of tolerance, because 0.5 * 255 = 127.5 may round either way.
    EXPECT_TRUE(Near(Draw(host).At(50, 50), c.want, 1));
  }
}

// The red camera has the lower depth and fills the screen first. The front camera turns its
// viewport green only when it clears to a solid colour; Depth and Nothing leave the red in place.
// With the half viewport it reaches x 0 to 49, so the probe at 10 changes and the one at 90 does
// not.
TEST(WorldPixels, CamerasDrawInDepthOrderWithTheirClearFlagsAndViewports) {
  struct Case {
    CameraClearFlags frontFlags;
    Rect frontViewport;
    Color32 left, right;
  };
  for (Case c : {Case{CameraClearFlags::SolidColor, Rect(0, 0, 1, 1), kGreen, kGreen},
                 Case{CameraClearFlags::SolidColor, Rect(0, 0, 0.5f, 1), kGreen, kRed},
                 Case{CameraClearFlags::Depth, Rect(0, 0, 1, 1), kRed, kRed},
                 Case{CameraClearFlags::Nothing, Rect(0, 0, 0.5f, 1), kRed, kRed}}) {
    SCOPED_TRACE(static_cast<int>(c.frontFlags));
    Host host(Small());
    Camera& front = MakeClearCamera(Color::green, 2);  // made first, drawn last
    front.clearFlags = c.frontFlags;
    front.rect = c.frontViewport;
    MakeClearCamera(Color::red, 1);
    const Framebuffer& fb = Draw(host);
    EXPECT_EQ(fb.At(10, 50), c.left);
    EXPECT_EQ(fb.At(90, 50), c.right);
  }
}

TEST(WorldPixels, SortingLayerAndOrderDecideOverlaps) {
  Host host(Small());
  MakeClearCamera(Color::black);
  // Both layer lists get the same order, later names being drawn on top.
  anim::SortingLayer::SetLayers({"Background", "Default", "Chara"});
  SortingLayers::current().Set({"Background", "Default", "Chara"});
  std::shared_ptr<Texture2D> tex;
  auto& a = WhiteSprite(tex);
  a.color = Color::red;
  a.sortingLayerName = "Chara";
  auto& b = WhiteSprite(tex);
  b.color = Color::green;
  b.sortingOrder = 100;
  // The layer is compared before the order: green has order 100 but sits in a lower layer than
  // "Chara".
  EXPECT_EQ(Draw(host).At(50, 50), kRed);
  a.sortingLayerName = "Background";
  EXPECT_EQ(Draw(host).At(50, 50), kGreen);
  // With the cover gone red shows again, so it was hidden by sorting and not missing.
  b.SetEnabled(false);
  EXPECT_EQ(Draw(host).At(50, 50), kRed);
}

TEST(WorldPixels, SkeletonParticlesAndLinesShow) {
  Host host(Small(200, 200));
  MakeClearCamera(Color::black).orthographicSize = 10;  // 10 px per unit
  std::string error;
  auto data = kit::skel::SkeletonData::FromJson(
      R"({"skeleton": {"x": -3, "y": 0, "width": 6, "height": 8}, "bones": [{"name": "root"}],
          "animations": {"Idle": {"duration": 1.0}}})",
      "unit", &error);
  ASSERT_TRUE(data) << error;
  SceneObject& unit = CreateObject("Unit");
  // The box from the JSON is relative to the object: x -3 to 3 and y 0 to 8 become -8 to -2 and -5
  // to 3 in world units, and pixel = 100 + 10 * unit.
  unit.transform().SetPosition({-5, -5, 0});
  auto& skel = unit.AddComponent<kit::skel::SkeletonAnimation>();
  skel.skeletonDataAsset = data;
  skel.animationName = "Idle";
  skel.loop = true;
  skel.Initialize(true);

  SceneObject& fx = CreateObject("Fx");
  fx.transform().SetPosition({5, 5, 0});
  auto& ps = fx.AddComponent<anim::ParticleSystem>();
  ps.Play();

  auto& line = CreateObject("Line").AddComponent<anim::LineRenderer>();
  line.SetPositions({{-9, 9, 0}, {-1, 9, 0}});
  line.startWidth = line.endWidth = 0.4f;
  line.startColor = line.endColor = Color::green;

  // Gives the particle system time to emit before the picture is taken.
  host.Frames(30);
  auto& rs = render::Install(host.engine());
  const Framebuffer& fb = rs.RenderScreen();
  // The skeleton's box spans x 20..80, y 50..130 (pixels); its frame is drawn in the skeleton's colour.
  EXPECT_EQ(fb.At(20, 100), kWhite);
  EXPECT_EQ(fb.At(79, 100), kWhite);
  EXPECT_NE(fb.At(50, 60), kBlack);       // the translucent fill
  EXPECT_GE(rs.stats().glyphs, 4);         // "Idle"
  int dots = 0;
  // The emitter at (5, 5) is at pixel (150, 150); the search covers 2 units to each side, since
  // particles move.
  for (int y = 130; y < 170; ++y)
    for (int x = 130; x < 170; ++x) dots += fb.At(x, y) != kBlack;
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_GT(dots, 9);
  EXPECT_EQ(fb.At(50, 190), kGreen);  // the line at y = 9 units, x -9..-1
  // A width of 0.4 units is 4 pixels, about 188 to 192, so 185 is just below the stroke.
  EXPECT_EQ(fb.At(50, 185), kBlack);
}

// A trail keeps the places its object passed (one per minVertexDistance moved), each for its time, draws
// them as a stroke, and Clear forgets them so that a jump leaves no stroke; a copy starts without one.
TEST(WorldPixels, ATrailKeepsThePlacesPassedForItsTimeAndClearForgetsThem) {
  Host host(Small(200, 200));
  MakeClearCamera(Color::black).orthographicSize = 10;  // 10 px per unit
  SceneObject& mover = CreateObject("Mover");
  mover.transform().SetPosition({-9, 9, 0});
  auto& trail = mover.AddComponent<anim::TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.5f;
  trail.startWidth = trail.endWidth = 0.4f;
  trail.startColor = trail.endColor = Color::green;
  host.Frame();
  ASSERT_EQ(trail.positionCount(), 1);
  // Moves 0.2 units, less than the minimum distance of 0.5.
  mover.transform().SetPosition({-8.8f, 9, 0});
  host.Frame();
  EXPECT_EQ(trail.positionCount(), 1) << "not far enough for a new point";
  for (float x : {-7.0f, -5.0f, -3.0f, -1.0f}) {
    mover.transform().SetPosition({x, 9, 0});
    host.Frame();
  }
  // The starting place plus the four moves of 2 units; the frames so far must take less than the
  // trail's 0.5 s, or the oldest would be gone.
  ASSERT_EQ(trail.positionCount(), 5);
  EXPECT_EQ(trail.GetPosition(0), Vector3(-9, 9, 0)) << "oldest first";
  EXPECT_EQ(trail.GetPosition(4), Vector3(-1, 9, 0));
  EXPECT_EQ(trail.GetPosition(9), Vector3()) << "out of range reads zero";
  auto& rs = render::Install(host.engine());
  EXPECT_EQ(rs.RenderScreen().At(50, 190), kGreen) << "the stroke at y = 9 units, x -9..-1";

  SceneObject& copy = Instantiate(mover);
  EXPECT_EQ(copy.GetComponent<anim::TrailRenderer>()->positionCount(), 0);

  // Clearing comes before the frame that sees the jump; otherwise that frame would join (-1, 9) to
  // (5, -5) with a stroke.
  trail.Clear();
  mover.transform().SetPosition({5, -5, 0});
  EXPECT_EQ(trail.positionCount(), 0);
  host.Frame();
  ASSERT_EQ(trail.positionCount(), 1) << "only where it is now";
  EXPECT_EQ(rs.RenderScreen().At(50, 190), kBlack) << "no stroke across the jump or where it was";

  mover.transform().SetPosition({7, -5, 0});
  host.Frame();
  EXPECT_EQ(trail.positionCount(), 2);
  // Longer than the trail's time of 0.5 s, so both recorded points expire.
  host.Seconds(0.6);
  EXPECT_EQ(trail.positionCount(), 1) << "older points are gone after their time; the current place stays";
  // While emitting, the current place is kept however long the object rests. Switched off, that
  // last point expires as well.
  trail.emitting = false;
  host.Seconds(0.6);
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(WorldPixels, CullingMaskHidesOtherLayers) {
  Host host(Small());
  Camera& cam = MakeClearCamera(Color::black);
  std::shared_ptr<Texture2D> tex;
  auto& sr = WhiteSprite(tex);
  sr.sceneObject().layer = 8;
  EXPECT_EQ(Draw(host).At(50, 50), kWhite);
  // Clears just bit 8, the sprite's layer; the camera itself still clears to black.
  cam.cullingMask = ~(1 << 8);
  EXPECT_EQ(Draw(host).At(50, 50), kBlack);
}

}  // namespace
}  // namespace rendertest

#include "platform/engine/physics/Collider2D.h"

namespace rendertest {
namespace {

TEST(WorldPixels, ColliderOutlinesOnRequest) {
  Host host(Small());
  MakeClearCamera(Color::black);  // 10 px per unit
  SceneObject& o = CreateObject("Body");
  auto& box = o.AddComponent<physics::BoxCollider2D>();
  box.size = Vector2(4, 2);  // x 30..70, y 40..60 in pixels
  SceneObject& t = CreateObject("Zone");
  auto& zone = t.AddComponent<physics::BoxCollider2D>();
  zone.isTrigger = true;
  zone.offset = Vector2(-3.5f, -3.5f);
  zone.size = Vector2(2, 2);
  // Without the option, colliders leave no pixels on this edge.
  EXPECT_EQ(Draw(host).At(50, 40), kBlack);
  // The option is set on the engine's render system, which the Draw below finds again through
  // Install.
  render::Install(host.engine()).options.colliderOutlines = true;
  const Framebuffer& fb = Draw(host);
  // A one-pixel line on a pixel boundary lands on one of the two pixels beside it.
  auto either = [&](int x0, int y0, int x1, int y1) { return fb.At(x0, y0) != kBlack ? fb.At(x0, y0) : fb.At(x1, y1); };
  EXPECT_EQ(either(50, 39, 50, 40), kGreen);  // bottom edge
  EXPECT_EQ(either(29, 50, 30, 50), kGreen);  // left edge
  EXPECT_EQ(fb.At(50, 50), kBlack);           // outline only
  // The zone is centred at -3.5 with size 2, so it spans -4.5 to -2.5 units, pixels 5 to 25, both
  // ways. Its top edge at 25 is probed at its middle, x 15.
  EXPECT_EQ(either(15, 24, 15, 25), Color32(255, 230, 0, 255));  // the trigger's top edge (y -2.5), yellow
}

}  // namespace
}  // namespace rendertest
