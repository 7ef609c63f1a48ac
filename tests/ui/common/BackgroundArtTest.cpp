#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "assets/PathUtility.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/Host.h"
#include "ui/common/BackgroundArt.h"
#include "ui/layouts/StartupLayouts.h"

namespace {

using Background = Vantor::PathUtility::BackgroundPrefabType;

// A background template from a bundle names its picture; the built-in one of the same path is empty.
TEST(BackgroundArt, ATemplateNamingArtShowsThatPictureAndTheBuiltInOneIsEmpty) {
  eng::testing::Host host;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  Vantor::layouts::RegisterBackgroundLayouts(registry);
  const std::string path = Vantor::PathUtility::GetBackgroundPrefabPath(Background::Home);
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4));
  host.AddTestAsset("bg/textures/homebg", sprite);

  std::string error;
  auto withArt = registry.Build(path, nlohmann::json{{"art", "bg/textures/homebg"}}, "homebg", &error);
  ASSERT_NE(withArt, nullptr) << error;
  eng::SceneObject& shown = eng::Instantiate(*withArt);
  auto* art = shown.GetComponent<Vantor::BackgroundArt>();
  ASSERT_NE(art, nullptr);
  eng::ui::Image* image = art->m_Art.image();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(&image->sceneObject(), &shown) << "the copy's own image";
  host.Frames(3);
  EXPECT_EQ(image->sprite(), sprite.get());

  auto builtIn = registry.Get(path);
  ASSERT_NE(builtIn, nullptr);
  ASSERT_NE(builtIn->root(), nullptr);
  EXPECT_EQ(builtIn->root()->GetComponent<Vantor::BackgroundArt>(), nullptr);
  EXPECT_EQ(builtIn->root()->GetComponent<eng::ui::Image>(), nullptr);
}

}  // namespace
