/*
 * Checks the greying of UI images, the group that passes one rate to the effects beneath it, and
 * the Gaussian blur effect. UIGrayScale acts in two places: it swaps the image's material while
 * enabled, and writes its rate into the mesh when the canvas rebuilds. Tests on meshes therefore
 * force a rebuild first, and tests on directly changed group rates run a host frame first. The
 * blur tests call the render hook by hand and read the recorded passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "ui/effects/ImageEffectGaussian.h"
#include "ui/effects/UIGrayScale.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace {

using Vantor::ImageEffectGaussian;
using Vantor::UIGrayScale;
using Vantor::UIGrayScaleCanvasGroup;

// Members are initialised in declaration order, and the order matters: the host must exist before
// the canvas object is created in its world. Moving host below canvas would break the fixture.
struct GrayScaleTest : ::testing::Test {
  eng::testing::Host host;
  eng::SceneObject& canvas = [] () -> eng::SceneObject& {
    eng::SceneObject& o = eng::CreateObject("Canvas", nullptr, true);
    o.AddComponent<eng::ui::Canvas>();
    return o;
  }();
  // Keeps the shared material alive for the whole test; the effects are handed a raw pointer to
  // it.
  std::shared_ptr<eng::Material> grey = eng::Material::Create("UI/Custom/GrayScale", "UIGrayScale");

  eng::ui::Image& AddImage(const char* name, eng::Transform& parent) {
    eng::SceneObject& o = eng::CreateObject(name, &parent, true);
    return o.AddComponent<eng::ui::Image>();
  }
  // The component is added first and gets its material afterwards, so on an active object the
  // effect has already been enabled once without one.
  UIGrayScale& AddEffect(eng::ui::Image& image) {
    auto& effect = image.sceneObject().AddComponent<UIGrayScale>();
    effect.SetMaterial(grey.get());
    return effect;
  }
  // Rebuilds meshes at once without running a frame, which also clears the dirty flag of the
  // vertices.
  static void Rebuild() { eng::ui::Canvas::ForceUpdateCanvases(); }
};

TEST_F(GrayScaleTest, MeshHookWritesTheRateIntoTheSecondChannelOfEveryVertexOnly) {
  // An identical image without the effect serves as the reference for everything the hook must
  // leave alone.
  auto& plain = AddImage("Plain", canvas.transform());
  auto& image = AddImage("Grey", canvas.transform());
  auto& effect = AddEffect(image);
  effect.SetRate(0.4f);
  Rebuild();
  // Equal sizes make the shared index valid for both meshes, and the non-empty check keeps the
  // loop from passing with nothing compared.
  ASSERT_EQ(image.mesh().size(), plain.mesh().size());
  ASSERT_FALSE(image.mesh().empty());
  for (size_t i = 0; i < image.mesh().size(); ++i) {
    const auto& v = image.mesh()[i];
    EXPECT_EQ(v.uv1, eng::Vector2(0.4f, 0.4f));
    EXPECT_EQ(v.uv0, plain.mesh()[i].uv0);
    EXPECT_EQ(v.position, plain.mesh()[i].position);
  }
  EXPECT_EQ(plain.mesh().front().uv1, eng::Vector2(0, 0));
}

TEST_F(GrayScaleTest, MaterialIsTheGreyOneOnlyWhileActiveAndEnabled) {
  auto& image = AddImage("Grey", canvas.transform());
  auto& effect = AddEffect(image);
  // Switching off and on repeats the enabling step, this time with the material already set.
  effect.SetEnabled(false);
  effect.SetEnabled(true);
  EXPECT_EQ(image.material.get(), grey.get());
  effect.SetEnabled(false);
  // Disabling leaves the image with no material at all, rather than with the grey one.
  EXPECT_FALSE(image.material);
  effect.SetEnabled(true);
  image.sceneObject().SetActive(false);
  EXPECT_FALSE(image.material);
  image.sceneObject().SetActive(true);
  EXPECT_EQ(image.material.get(), grey.get());
}

TEST_F(GrayScaleTest, IgnoredEffectKeepsTheMaterialAndLeavesTheMeshAlone) {
  auto own = eng::Material::Create("UI/Default", "Own");
  auto& image = AddImage("Grey", canvas.transform());
  image.material = own.get();
  eng::SceneObject& o = image.sceneObject();
  // Inactive while being set up, so that the ignore flag is already in place when the effect is
  // first enabled. Otherwise the image's own material could be replaced before the flag is read.
  o.SetActive(false);
  auto& effect = o.AddComponent<UIGrayScale>();
  effect.SetMaterial(grey.get());
  effect.SetIgnore(true);
  o.SetActive(true);
  // Full rate plus an explicit dirty mark: if the hook did write, uv1 would be 1 instead of 0
  // after the rebuild.
  effect.SetRate(1.0f);
  effect.SetDirty();
  Rebuild();
  EXPECT_EQ(image.material.get(), own.get());
  for (const auto& v : image.mesh()) EXPECT_EQ(v.uv1, eng::Vector2(0, 0));
}

TEST_F(GrayScaleTest, OnlyAChangedRateMarksTheVerticesDirty) {
  auto& image = AddImage("Grey", canvas.transform());
  auto& effect = AddEffect(image);
  effect.SetRate(0.5f);
  // Without this rebuild the flag would still be set from the first SetRate, and the repeat below
  // would prove nothing.
  Rebuild();
  ASSERT_FALSE(image.verticesDirty());
  effect.SetRate(0.5f);
  EXPECT_FALSE(image.verticesDirty());
  effect.SetRate(0.6f);
  EXPECT_TRUE(image.verticesDirty());
}

TEST_F(GrayScaleTest, GroupClampsTheRate) {
  struct Case {
    float in, stored;
  };
  auto& group = canvas.AddComponent<UIGrayScaleCanvasGroup>();
  // Values outside 0 to 1 land on the nearer end: 1.5 is stored as 1 and -0.2 as 0. Values inside
  // pass unchanged, so exact comparison of floats is fine here.
  for (const Case& c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.3f, 0.3f}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.in);
    group.SetGrayScaleRate(c.in);
    EXPECT_EQ(group.rate(), c.stored);
    EXPECT_EQ(group.preRate(), c.stored);  // handed down at once
  }
  // The two switches are shorthands for the ends of the range: enabling gives 1, disabling gives
  // 0.
  group.SetEnable(true);
  EXPECT_EQ(group.rate(), 1);
  group.SetDisable(true);
  EXPECT_EQ(group.rate(), 0);
}

TEST_F(GrayScaleTest, GroupHandsItsRateToEveryEffectBelowInactiveOnesIncluded) {
  eng::SceneObject& root = eng::CreateObject("Root", &canvas.transform(), true);
  auto& group = root.AddComponent<UIGrayScaleCanvasGroup>();
  // Writes the field directly and so bypasses SetGrayScaleRate; nothing is handed down until the
  // group starts.
  group.m_Rate = 0.25f;
  auto& own = AddEffect(root.AddComponent<eng::ui::Image>());
  eng::SceneObject& hidden = eng::CreateObject("Hidden", &root.transform(), true);
  auto& deep = AddEffect(AddImage("Deep", hidden.transform()));
  hidden.SetActive(false);
  // A sibling of the group's object and not a child, so its rate has to stay at 0.
  auto& outside = AddEffect(AddImage("Outside", canvas.transform()));

  host.Frame();  // start hands the first rate down
  EXPECT_EQ(own.rate(), 0.25f);
  EXPECT_EQ(deep.rate(), 0.25f);
  EXPECT_EQ(outside.rate(), 0.0f);

  group.m_Rate = 0.75f;  // a direct change is seen by the next frame
  host.Frame();
  EXPECT_EQ(deep.rate(), 0.75f);
  EXPECT_EQ(group.preRate(), 0.75f);
}

TEST_F(GrayScaleTest, EffectAddedAfterTheLastChangeKeepsItsRateUntilTheNext) {
  eng::SceneObject& root = eng::CreateObject("Root", &canvas.transform(), true);
  auto& group = root.AddComponent<UIGrayScaleCanvasGroup>();
  // Lets the group start and pass on its first rate, so that start cannot reach the late effect
  // further down.
  host.Frame();
  group.SetGrayScaleRate(1);
  auto& late = AddEffect(AddImage("Late", root.transform()));
  late.SetRate(0.1f);
  // The group's current and previous rates are both 1 by now, so these frames see no change and
  // pass nothing on; the late effect keeps 0.1 until the rate moves to 0.5.
  host.Frames(3);
  EXPECT_EQ(late.rate(), 0.1f);
  group.SetGrayScaleRate(0.5f);
  EXPECT_EQ(late.rate(), 0.5f);
}

TEST_F(GrayScaleTest, BlurLoadsItsMaterialAndRecordsOnePassPerRenderedImage) {
  auto blur = eng::Material::Create("Hidden/GaussianBlur", "GaussianBlur");
  // Must be registered before the component is added, because the material is expected to be there
  // right after AddComponent.
  host.AddTestAsset("Materials/GaussianBlur", blur);
  auto& effect = eng::CreateObject("Camera").AddComponent<ImageEffectGaussian>();
  EXPECT_EQ(effect.m_effectMaterial, blur);
  eng::Texture2D source(4, 4), destination(4, 4);
  effect.OnRenderImage(&source, &destination);
  effect.OnRenderImage(&source, &destination);
  EXPECT_EQ(effect.passCount(), 2);
  EXPECT_EQ(effect.lastPass().source.get(), &source);
  EXPECT_EQ(effect.lastPass().destination.get(), &destination);
  EXPECT_EQ(effect.lastPass().material.get(), blur.get());
}

TEST_F(GrayScaleTest, BlurWithoutItsMaterialStillRecordsWithoutACrash) {
  auto& effect = eng::CreateObject("Camera").AddComponent<ImageEffectGaussian>();
  EXPECT_EQ(effect.m_effectMaterial, nullptr);
  // No material asset was registered and both textures are null, yet the pass must still be
  // counted.
  effect.OnRenderImage(nullptr, nullptr);
  EXPECT_EQ(effect.passCount(), 1);
}

}  // namespace
