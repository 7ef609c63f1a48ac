#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/render/RenderTexture.h"

namespace rendertest {
namespace {

// A world of a few coloured sprites seen by an orthographic camera (10 x 10 world units on a 100 x 100 screen).
std::shared_ptr<Texture2D> Checker() {
  auto tex = Texture2D::Create(4, 4, "checker");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, (x + y) % 2 ? Color32(255, 200, 0, 255) : Color32(0, 90, 255, 180));
  return tex;
}

struct World3 {
  std::shared_ptr<Texture2D> tex = Checker();
  Camera* cam = nullptr;
  explicit World3(Color clear) {
    cam = &MakeClearCamera(clear);
    cam->orthographicSize = 5;
    for (int i = 0; i < 3; ++i) {
      auto& sr = CreateObject("Sprite" + std::to_string(i)).AddComponent<anim::SpriteRenderer>();
      sr.sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
      sr.transform().SetPosition({-3.0f + 2.5f * static_cast<float>(i), 1.0f - static_cast<float>(i), 0});
      sr.transform().SetLocalRotation(Quaternion::Euler(0, 0, 20.0f * static_cast<float>(i)));
      sr.sortingOrder = 2 - i;
    }
  }
};

TEST(Capture, ReadPixelsOfACameraTargetEqualsTheFramebufferRegion) {
  Host host(Small());
  World3 world(Color(0.1f, 0.2f, 0.3f, 1));
  const Framebuffer screen = Draw(host);

  auto target = RenderTexture::Create(100, 100, 24, "Target");
  Ref<Texture2D> old = world.cam->targetTexture;
  world.cam->targetTexture = target.get();
  render::Render(*world.cam);
  world.cam->targetTexture = old;

  RenderTexture::SetActive(target.get());
  auto copy = Texture2D::Create(30, 40, "Copy");
  render::ReadPixels(*copy, Rect(10, 20, 30, 40), 0, 0);
  render::Apply(*copy);
  RenderTexture::SetActive(nullptr);
  int differing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 30; ++x) differing += copy->GetPixel(x, y) != screen.At(10 + x, 20 + y);
  EXPECT_EQ(differing, 0);
  // The region holds some of the world, not only the clear colour.
  int cleared = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 30; ++x) cleared += copy->GetPixel(x, y) == Color32(Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_LT(cleared, 30 * 40);
}

TEST(Capture, ReadPixelsKeepsToBothRectangles) {
  Host host(Small(20, 10));
  MakeClearCamera(Color::red);
  auto dst = Texture2D::Create(8, 8, "Dst");  // white
  struct Case {
    Rect source;
    int dx, dy;
    int wantRed;
  };
  for (Case c : {Case{Rect(0, 0, 8, 8), 0, 0, 64}, Case{Rect(16, 0, 8, 8), 0, 0, 4 * 8}, Case{Rect(0, 0, 8, 8), 4, 6, 4 * 2},
                 Case{Rect(-4, -4, 8, 8), 0, 0, 16}, Case{Rect(0, 0, 1e30f, 1e30f), -2, 0, 64},
                 Case{Rect(0, 0, NAN, 4), 0, 0, 0}}) {
    dst->SetPixels(std::vector<Color32>(64, kWhite));
    render::ReadPixels(*dst, c.source, c.dx, c.dy);
    int red = 0;
    for (auto p : dst->pixels()) red += p == kRed;
    EXPECT_EQ(red, c.wantRed) << c.source.x << "," << c.source.y << " -> " << c.dx << "," << c.dy;
  }
}

// Builds a green box and destroys the red one in the frame update of frame 2, and captures the screen at
// the end of that frame (the render step did not draw: nothing asked for a picture).
class Capturer : public ComponentT<Capturer, Behaviour> {
 public:
  Image* red = nullptr;
  SceneObject* canvas = nullptr;
  std::shared_ptr<Texture2D> shot;
  int frames = 0;

 protected:
  void OnFrameUpdate() override {
    if (++frames != 2) return;
    MakeImage("Green", canvas->transform(), 50, 0, 100, 100, Color::green);
    Destroy(red->sceneObject());
    StartCoroutine(Capture());
  }
  Task Capture() {
    co_await EndOfFrame{};
    shot = Texture2D::Create(100, 100, "Shot");
    render::ReadPixels(*shot, Rect(0, 0, 100, 100), 0, 0);
    // What the capture destroys goes in the second flush, after the picture was taken.
    Destroy(canvas->transform().GetChild(0).sceneObject());
  }
};

TEST(Capture, EndOfFrameCaptureShowsWhatTheFrameBuilt) {
  Host host(Small());
  MakeClearCamera(Color::blue);
  SceneObject& canvas = MakeCanvas("Canvas");
  auto& red = MakeImage("Red", canvas.transform(), 0, 0, 50, 100, Color::red);
  auto& cap = CreateObject("Capturer").AddComponent<Capturer>();
  cap.red = &red;
  cap.canvas = &canvas;
  host.Frames(2);
  ASSERT_TRUE(cap.shot);
  EXPECT_TRUE(Near(cap.shot->GetPixel(25, 50), kBlue));   // destroyed in the update: gone by the picture
  EXPECT_TRUE(Near(cap.shot->GetPixel(75, 50), kGreen));  // built in the update, laid out in the canvas step
  EXPECT_EQ(canvas.transform().childCount(), 0);
}

}  // namespace
}  // namespace rendertest
