#include "ui/layouts/WidgetLayouts.h"

#include "core/korvet/nsCircleOutline.h"
#include "core/korvet/nsGuageSlider.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/widgets/TapEffect.h"

namespace Vantor::layouts {

Korvet::nsGuageSlider& GaugeOn(eng::PrefabNode node, eng::Color fill, eng::ui::Slider::Direction direction) {
  auto& slider = node.Add<eng::ui::Slider>();
  slider.direction = direction;
  eng::PrefabNode area = node.Child("Fill");
  area.Rect(eng::Anchor::StretchAll);
  area.Add<eng::ui::Image>().SetColor(fill);
  slider.fillRect = &area.rect();
  auto& gauge = node.Add<Korvet::nsGuageSlider>();
  gauge.slider = &slider;
  return gauge;
}

eng::ui::Text& OutlinedLabel(eng::PrefabNode node) {
  auto& text = node.Add<eng::ui::Text>();
  text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  text.SetFontSize(24);
  node.Add<Korvet::nsCircleOutline>().SetParam(1, 8);
  return text;
}

void BuildTapEffect(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("TapEffect");
  root.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode burst = root.Child("Particle");
  burst.Rect(eng::Anchor::MiddleCenter);
  auto& particles = burst.Add<eng::anim::ParticleSystem>();
  // One short burst per tap, driven by the effect on unscaled time.
  particles.playOnAwake = false;
  particles.loop = false;
  particles.duration = 0.3f;
  particles.startLifetime = 0.5f;
  particles.rateOverTime = 40.0f;
  particles.useUnscaledTime = true;
  auto& effect = root.Add<TapEffect>();
  effect.m_root = &root.rect();
  effect.m_particleSystem = &particles;
}

CommonStatusBarView& BuildStatusBarView(eng::PrefabNode node) {
  auto& view = node.Add<CommonStatusBarView>();
  eng::PrefabNode time = node.Child("CurrentTime");
  time.Rect(eng::Anchor::MiddleCenter, {0, 0}, {120, 32});
  auto& clock = time.Add<eng::ui::Text>();
  clock.SetFontSize(22);
  clock.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  view.m_CurrentTime = &clock;

  eng::PrefabNode image = node.Child("BatteryImage");
  image.Rect(eng::Anchor::MiddleRight, {-90, 0}, {40, 24});
  view.m_BatteryImage.m_Image = &image.Add<eng::ui::Image>();
  eng::PrefabNode level = node.Child("BatteryText");
  level.Rect(eng::Anchor::MiddleRight, {-36, 0}, {64, 32});
  auto& percent = level.Add<eng::ui::Text>();
  percent.SetFontSize(20);
  percent.SetAlignment(eng::ui::TextAnchor::MiddleRight);
  view.m_BatteryText = &percent;
  return view;
}

void BuildLocalizeLoadingCanvas(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("UILocalizeLoadingCanvas");
  root.Rect(eng::Anchor::StretchAll);
  auto& canvas = root.Add<eng::ui::Canvas>();
  canvas.renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
  root.Add<eng::ui::CanvasScaler>();
  root.Add<eng::ui::GraphicRaycaster>();
  auto& loading = root.Add<LocalizeLoadingCanvas>();

  eng::PrefabNode slider = root.Child("Slider");
  slider.Rect(eng::Anchor::BottomCenter, {0, 160}, {560, 24});
  slider.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.2f, 0.2f, 1));
  auto& bar = slider.Add<eng::ui::Slider>();
  eng::PrefabNode area = slider.Child("FillArea");
  area.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode fill = area.Child("Fill");
  fill.Rect(eng::Anchor::StretchAll);
  auto& fillImage = fill.Add<eng::ui::Image>();
  fillImage.SetColor(eng::Color(1, 1, 1, 1));
  bar.fillRect = &fill.rect();
  bar.SetInteractable(false);

  eng::PrefabNode text = root.Child("LoadingText");
  text.Rect(eng::Anchor::BottomCenter, {0, 200}, {300, 40});
  auto& label = text.Add<eng::ui::Text>();
  label.SetFontSize(26);
  label.SetAlignment(eng::ui::TextAnchor::MiddleCenter);

  loading.loadingText = &label;
  loading.loadingSlider = &bar;
  loading.fillImage = &fillImage;
}

}  // namespace Vantor::layouts
