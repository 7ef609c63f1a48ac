/*
 * Checks that a background or art template built with an "art" entry yields an object that shows
 * the named picture, and that one built without it carries no image. Each test registers the
 * layouts and a test sprite, builds a template from JSON, instantiates it and runs a few frames
 * before it reads the sprite. The layouts must be registered before the registry is asked to build
 * or get anything.
 */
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
  // The asset path has to match the "art" value given to Build below, since that is how the
  // picture is found.
  host.AddTestAsset("bg/textures/homebg", sprite);

  std::string error;
  auto withArt = registry.Build(path, nlohmann::json{{"art", "bg/textures/homebg"}}, "homebg", &error);
  ASSERT_NE(withArt, nullptr) << error;
  eng::SceneObject& shown = eng::Instantiate(*withArt);
  auto* art = shown.GetComponent<Vantor::BackgroundArt>();
  ASSERT_NE(art, nullptr);
  eng::ui::Image* image = art->m_Art.image();
  ASSERT_NE(image, nullptr);
  // The reference must point into the instantiated copy; one still aimed at the template would put
  // the picture on the wrong object.
  EXPECT_EQ(&image->sceneObject(), &shown) << "the copy's own image";
  // The picture is set in the course of the frames, not by Instantiate, so the sprite is compared
  // only afterwards.
  host.Frames(3);
  EXPECT_EQ(image->sprite(), sprite.get());

  // The same path without JSON: building the variant above must not have added its components to
  // the registered template.
  auto builtIn = registry.Get(path);
  ASSERT_NE(builtIn, nullptr);
  ASSERT_NE(builtIn->root(), nullptr);
  EXPECT_EQ(builtIn->root()->GetComponent<Vantor::BackgroundArt>(), nullptr);
  EXPECT_EQ(builtIn->root()->GetComponent<eng::ui::Image>(), nullptr);
}

// A bundle's icon template names the art template and its picture: the copy shows it over its anchor.
TEST(BackgroundArt, TheArtTemplateShowsItsPictureOverItsParent) {
  eng::testing::Host host;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  Vantor::layouts::RegisterBackgroundLayouts(registry);
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4));
  host.AddTestAsset("character/icon/textures/usericon11", sprite);

  std::string error;
  auto icon = registry.Build(std::string(Vantor::layouts::kArtTemplate),
                             nlohmann::json{{"art", "character/icon/textures/usericon11"}}, "usericon11", &error);
  ASSERT_NE(icon, nullptr) << error;
  eng::SceneObject& shown = eng::Instantiate(*icon);
  auto* art = shown.GetComponent<Vantor::BackgroundArt>();
  ASSERT_NE(art, nullptr);
  host.Frames(3);
  ASSERT_NE(art->m_Art.image(), nullptr);
  EXPECT_EQ(art->m_Art.image()->sprite(), sprite.get());

  // An empty JSON object is valid input: the build succeeds and simply leaves out the image.
  auto bare = registry.Build(std::string(Vantor::layouts::kArtTemplate), nlohmann::json::object(), "bare", &error);
  ASSERT_NE(bare, nullptr) << error;
  EXPECT_EQ(bare->root()->GetComponent<eng::ui::Image>(), nullptr);
}

}  // namespace
