/*
 * Supplies the builders for the start-up objects: the background display, three full-screen
 * cameras, picture placeholders and the start scene. The Register functions store builders in the
 * registry or the scene manager, and objects come into being when a builder is run. The cameras
 * share CameraLayout for their common settings, then add their own components to the root it made.
 * Backgrounds and the art template share ArtLayout, which chooses between an empty object and a
 * picture from the builder's parameters.
 */
#include "ui/layouts/StartupLayouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/app/ClearFrameBuffer.h"
#include "core/app/Main.h"
#include "core/app/SystemCamera.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "ui/effects/MapImageEffectGaussianController.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/BackGroundCamera.h"
#include "ui/common/BackgroundArt.h"
#include "ui/common/BackGroundController.h"
#include "ui/common/CanvasBase.h"
#include "ui/common/UISortingOrderList.h"
#include "ui/layouts/ScreenCameraLayers.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor::layouts {

namespace {

void BackGroundDisplay(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("BackGroundDisplay");
  root.Rect(eng::Anchor::StretchAll);
  // Drawn by the background camera, which Init sets as this canvas's camera.
  auto& canvas = root.Add<eng::ui::Canvas>();
  canvas.renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
  canvas.sortingOrder = UISortingOrderList::BACKGROUND;
  root.Add<eng::ui::CanvasScaler>();
  auto& controller = root.Add<BackGroundController>();
  // The whole screen, so a background that stretches over its parent covers it.
  eng::PrefabNode content = root.Child("BackGround");
  content.Rect(eng::Anchor::StretchAll);
  controller.m_BackGroundTransform = &content.transform();
}

// Makes the root object with an orthographic camera that leaves out the battle field's layers.
// Callers go on through b.root(), so this has to run before they add their components.
void CameraLayout(eng::PrefabBuilder& b, std::string name, eng::CameraClearFlags flags, float depth) {
  eng::PrefabNode root = b.Root(std::move(name));
  auto& camera = root.Add<eng::Camera>();
  camera.orthographic = true;
  camera.clearFlags = flags;
  camera.depth = depth;
  camera.cullingMask = ScreenCameraCullingMask();
}

// Drawing order: the clear first, the background behind the UI (depth 10), the system layer in front.
void ClearFrameBufferLayout(eng::PrefabBuilder& b) {
  // Of the three cameras here, this one alone clears colour; the other two clear just depth, so
  // what lower-depth cameras have drawn stays visible beneath them.
  CameraLayout(b, "ClearFrameBuffer", eng::CameraClearFlags::SolidColor, -100.0f);
  b.root()->AddComponent<ClearFrameBuffer>();
}

void SystemCameraLayout(eng::PrefabBuilder& b) {
  CameraLayout(b, "SystemCamera", eng::CameraClearFlags::Depth, 20.0f);
  b.root()->AddComponent<SystemCamera>();
}

void BackGroundCameraLayout(eng::PrefabBuilder& b) {
  CameraLayout(b, "BackGroundCamera", eng::CameraClearFlags::Depth, 0.0f);
  // The blur the screens in front ask for; off until then.
  b.root()->AddComponent<MapImageEffectGaussian>().m_ImageEffect =
      eng::Material::Create("ImageEffect/Gaussian", "BackGroundGaussian");
  b.root()->AddComponent<MapImageEffectGaussianController>().m_Deviation = 0.0f;
  b.root()->AddComponent<BackGroundCamera>();
}

}  // namespace

void RegisterStartupLayouts(eng::PrefabRegistry& registry) {
  registry.Add("System/BackGroundDisplay", BackGroundDisplay);
  registry.Add("Effect/Prefab/TapEffect", BuildTapEffect);
  registry.Add(std::string(ClearFrameBuffer::resourcePath), ClearFrameBufferLayout);
  registry.Add(std::string(SystemCamera::resourcePath), SystemCameraLayout);
  registry.Add(std::string(BackGroundCamera::resourcePath), BackGroundCameraLayout);
}

namespace {

// Empty, unless a bundle's template names the picture ("art") the object shows over its parent's rect.
void ArtLayout(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  const nlohmann::json& params = b.params();
  // Missing parameters, no "art" key or a value that is not a string all leave a bare root,
  // without stretch, image or BackgroundArt. The type is tested first because get<std::string>()
  // throws on a value that is not a string.
  if (!params.is_object() || !params.contains("art") || !params["art"].is_string()) return;
  root.Rect(eng::Anchor::StretchAll);
  auto& art = root.Add<BackgroundArt>();
  art.path = params["art"].get<std::string>();
  // The art draws through an image on the same object, so it takes the stretched rect set above.
  art.m_Art.m_Image = &root.Add<eng::ui::Image>();
}

}  // namespace

void RegisterBackgroundLayouts(eng::PrefabRegistry& registry) {
  using Background = PathUtility::BackgroundPrefabType;
  // Both ends are included; a type whose value lies outside Default to Common gets no builder
  // here.
  for (int t = static_cast<int>(Background::Default); t <= static_cast<int>(Background::Common); ++t) {
    const std::string path = PathUtility::GetBackgroundPrefabPath(static_cast<Background>(t));
    if (path.empty()) continue;
    // The path is captured by value, since the builder can run after this loop's local is gone.
    registry.Add(path, [path](eng::PrefabBuilder& b) { ArtLayout(b, path); });
  }
  // A template already registered under this name is kept, so calling this again does not add a
  // second one.
  if (!registry.Contains(std::string(kArtTemplate)))
    registry.Add(std::string(kArtTemplate), [](eng::PrefabBuilder& b) { ArtLayout(b, "Art"); });
}

void BuildStartScene(eng::Scene& /*scene*/) {
  // The canvas first, so the entry finds it bound when it starts.
  eng::SceneObject& canvasObject = eng::CreateObject("BaseBgCanvas", nullptr, true);
  canvasObject.AddComponent<eng::ui::Canvas>();
  canvasObject.AddComponent<eng::ui::CanvasScaler>();
  canvasObject.AddComponent<eng::ui::GraphicRaycaster>();
  auto& canvas = canvasObject.AddComponent<BaseBgCanvas>();
  eng::SceneObject& mainObject = eng::CreateObject("Main");
  mainObject.AddComponent<Main>().baseBgCanvas = &canvas;
}

void RegisterStartScene(eng::SceneManager& scenes) {
  scenes.Register(std::string(kStartSceneName), kStartSceneIndex, BuildStartScene);
}

}  // namespace Vantor::layouts
