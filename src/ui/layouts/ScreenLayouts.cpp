#include "ui/layouts/ScreenLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "core/sequence/ScreenEffectType.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/animation/UIAlphaFadeAnimation.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/effects/Fader.h"
#include "ui/effects/TransitionEffect.h"
#include "ui/layouts/ScreenCameraLayers.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIController.h"

namespace Vantor::layouts {

namespace {

// The status bar's strip at the top of the display, in reference units.
constexpr float kStatusBarHeight = 40.0f;

void SingleDisplay(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("SingleDisplay");
  root.Rect(eng::Anchor::StretchAll);
  auto& canvas = root.Add<eng::ui::Canvas>();
  canvas.renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
  // The screens are laid out on the reference size (720 x 1280) and scaled to the screen's width.
  root.Add<eng::ui::CanvasScaler>();
  // Taps reach the screens, effects and system screens through the display's canvas.
  root.Add<eng::ui::GraphicRaycaster>();
  auto& controller = root.Add<UIController>();
  // Sibling order is drawing order: screens, then screen effects, then system screens.
  // The screens stand below the status bar's strip (as on a phone), so its clock covers none of their top row.
  eng::PrefabNode ui = root.Child("UI");
  ui.Rect(eng::Anchor::StretchAll, {0, -kStatusBarHeight / 2}, {0, -kStatusBarHeight});
  eng::PrefabNode effect = root.Child("ScreenEffect");
  effect.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode system = root.Child("System");
  system.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode statusBar = root.Child("StatusBar");
  statusBar.Rect(eng::Anchor::StretchTop, {0, 0}, {0, kStatusBarHeight}).Pivot({0.5f, 1.0f});
  CommonStatusBarView& statusBarView = BuildStatusBarView(statusBar);
  controller.m_UITransform = &ui.transform();
  controller.m_ScreenEffectTransform = &effect.transform();
  controller.m_SystemTransform = &system.transform();
  controller.m_StatusBarView = &statusBarView;
}

void UICameraLayout(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("UICamera");
  auto& camera = root.Add<eng::Camera>();
  camera.orthographic = true;
  camera.clearFlags = eng::CameraClearFlags::Depth;
  camera.depth = 10.0f;  // in front of the background camera
  camera.cullingMask = ScreenCameraCullingMask();
  root.Add<UICamera>();
}

void FaderLayout(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, Fader::kViewName);
  auto& fade = root.Add<UIAlphaFadeAnimation>();
  auto& view = root.Add<FaderView>();
  view.m_Animation = &fade;
  eng::PrefabNode cover = root.Child("Cover");
  cover.Rect(eng::Anchor::StretchAll);
  cover.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 1));
}

void TransitionLayout(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  root.Add<TransitionEffectView>();
  eng::PrefabNode cover = root.Child("Cover");
  cover.Rect(eng::Anchor::StretchAll);
  cover.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 1));
}

}  // namespace

void RegisterScreenLayouts(eng::PrefabRegistry& registry) {
  registry.Add(std::string(kSingleDisplayPath), SingleDisplay);
  registry.Add(std::string(kUICameraPath), UICameraLayout);
  registry.Add(PathUtility::GetLocalUIPrefabPath(Fader::kViewName), FaderLayout);
  for (int kind = 0; kind < kTransitionEffectTypeCount; ++kind) {
    std::string name = TransitionEffectTypeUtility::GetUIPath(static_cast<TransitionEffectType>(kind));
    registry.Add(PathUtility::GetLocalUIPrefabPath(name), [name](eng::PrefabBuilder& b) { TransitionLayout(b, name); });
  }
}

}  // namespace Vantor::layouts
