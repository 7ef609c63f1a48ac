/*
 * Tests two ways of getting a texture: CaptureBu renders a character's illustration with a camera
 * made from a prefab, and ScreenCapture grabs the screen. Both are created with Create and started
 * with Run, which takes a callback for the texture. CaptureBu calls back before Run returns;
 * ScreenCapture waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/korvet/CaptureBu.h"
#include "core/korvet/ScreenCapture.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/testing/Host.h"

namespace capture_test {

using Korvet::CaptureBu;
using Korvet::ScreenCapture;

// Stands in for the game's assets. Members are built before the constructor body runs, so host is
// ready when the prefabs are registered with its engine.
class CaptureBuTest : public ::testing::Test {
 public:
  CaptureBuTest() {
    auto& registry = host.engine().Service<eng::PrefabRegistry>();
    registry.Add("Camera/CaptureBUCamera", [](eng::PrefabBuilder& b) {
      auto root = b.Root("CaptureBUCamera");
      auto& camera = root.Add<eng::Camera>();
      camera.orthographic = true;
      camera.clearFlags = eng::CameraClearFlags::SolidColor;
      // A solid blue background gives the test a known pixel colour to look for in the texture.
      camera.backgroundColor = eng::Color(0, 0, 1, 1);
      // The first child of the root, which is where the illustration gets attached.
      root.Child("Holder");
    });
    // Only number 12 has an illustration, which lets another number serve as the missing one.
    registry.Add("UI/Prefabs/CharaIllust/12", [](eng::PrefabBuilder& b) { b.Root("Illust12"); });
  }
  eng::testing::Host host;
};

TEST_F(CaptureBuTest, RendersTheCharactersIllustration) {
  bool called = false;
  std::shared_ptr<eng::Texture2D> got;
  std::string instanceName, illustParent;
  float illustY = 0;
  CaptureBu& capture = CaptureBu::Create();
  EXPECT_EQ(capture.sceneObject().name(), "CaptureBU");
  capture.Run(
      [&](std::shared_ptr<eng::Texture2D> t) {
        called = true;
        got = std::move(t);
        // The camera instance must be inspected inside the callback, as it is removed afterwards.
        // Its name carries the number padded to five digits, 12 becoming 00012.
        eng::SceneObject* instance = eng::FindObject("CaptureBUCamera_00012");
        // A failed ASSERT leaves only this lambda, not the test, so called is set before it.
        ASSERT_NE(instance, nullptr);
        instanceName = instance->name();
        eng::Transform& holder = instance->transform().GetChild(0);
        ASSERT_EQ(holder.childCount(), 1);
        illustParent = holder.sceneObject().name();
        illustY = holder.GetChild(0).localPosition().y;
        EXPECT_EQ(holder.GetChild(0).sceneObject().name(), "Illust12");
      },
      12);
  // No frame has been run yet, so this holds only because the callback is made within Run.
  ASSERT_TRUE(called);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width(), 512);
  EXPECT_EQ(got->height(), 1024);
  EXPECT_EQ(got->GetPixel(10, 10), eng::Color32(0, 0, 255, 255));  // the camera's clear colour
  EXPECT_EQ(instanceName, "CaptureBUCamera_00012");
  EXPECT_EQ(illustParent, "Holder");
  // Half of the texture's 1024 height, downwards.
  EXPECT_EQ(illustY, -512);
  host.Frames(2);
  EXPECT_EQ(eng::FindObject("CaptureBUCamera_00012"), nullptr);
}

TEST_F(CaptureBuTest, MissingIllustrationCallsBackWithNone) {
  int calls = 0;
  // Starts as a real texture, so a null afterwards must have come from the callback.
  std::shared_ptr<eng::Texture2D> got = eng::Texture2D::Create(1, 1);
  CaptureBu::Create().Run(
      [&](std::shared_ptr<eng::Texture2D> t) {
        ++calls;
        got = std::move(t);
      },
      7);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  // The failure is also logged, with the path that could not be loaded.
  EXPECT_TRUE(host.log().Contains("UI/Prefabs/CharaIllust/7", eng::LogType::Error));
  host.Frames(2);
  // The camera made for the failed capture must not stay behind in the scene.
  EXPECT_EQ(eng::FindObject("CaptureBUCamera_00007"), nullptr);
}

TEST_F(CaptureBuTest, ScreenCaptureAtTheEndOfTheFrame) {
  eng::SceneObject& parent = eng::CreateObject("Parent");
  ScreenCapture& capture = ScreenCapture::Create(&parent.transform());
  EXPECT_EQ(capture.sceneObject().name(), "ScreenCapture");
  EXPECT_EQ(capture.sceneObject().parentObject(), &parent);
  std::shared_ptr<eng::Texture2D> got;
  capture.Run([&](std::shared_ptr<eng::Texture2D> t) { got = std::move(t); }, 0.5f);
  // Nothing is delivered until a frame has run.
  EXPECT_EQ(got, nullptr);
  host.Frame();
  ASSERT_NE(got, nullptr);
  // The scale 0.5 halves both sides of the host's 720 x 1280 screen.
  EXPECT_EQ(got->width(), 360);
  EXPECT_EQ(got->height(), 640);
  EXPECT_EQ(got->GetPixel(3, 3).a, 255);
}

}  // namespace capture_test
