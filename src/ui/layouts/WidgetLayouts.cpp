/*
 * Builds small UI pieces in code: gauges, outlined labels, badges, gated buttons, the status bar,
 * the tap effect and the loading canvas. The view builders follow one pattern: they add child
 * nodes and components, then store pointers to them in a view component, which works on its parts
 * through those pointers. ActionLimitButton reuses OutlinedLabel for its caption, and BadgeIcon
 * places a node and leaves the rest to BadgeDisc.
 */
#include "ui/layouts/WidgetLayouts.h"

#include "core/korvet/nsCircleOutline.h"
#include "core/korvet/nsGuageSlider.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/TapEffect.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor::layouts {

// The slider sizes the Fill rect along the given direction, and the gauge works through that
// slider, so both links have to be set for the gauge to show a value.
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

// The text itself is left unset for the caller, as ActionLimitButton does with SetText on the
// result.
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
  // At 40 a second over 0.3 seconds a burst comes to about 12 particles; with a lifetime of 0.5
  // seconds the last are gone about 0.8 seconds after the start.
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
  // Offsets run from the right edge: with a centred pivot the image spans -110 to -70 and the
  // percentage -68 to -4, so they sit side by side. A change to either width or offset needs the
  // other checked.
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
  // The bar shows progress and takes no input, so a touch cannot drag it.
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

// Declares parameters and adds no states or transitions to the base layer. Whoever sets a
// parameter by name relies on its exact spelling, so renaming one means changing its users too.
std::shared_ptr<eng::anim::AnimatorController> SelectMenuController() {
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("SelectMenu");
  for (const char* trigger : {"OpenLeft", "OpenCenter", "OpenRight", "CloseLeft", "CloseCenter", "CloseRight", "FastOpen"})
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Fast", AnimatorControllerParameterType::Bool);
  controller->AddParameter("CurrentSelectState", AnimatorControllerParameterType::Int);
  return controller;
}

eng::anim::Animator& SelectMenuAnimator(eng::PrefabNode root) {
  eng::PrefabNode node = root.Child("Menu");
  node.Rect(eng::Anchor::StretchAll);
  auto& animator = node.Add<eng::anim::Animator>();
  // A new controller is made on each call, so two menus do not share one.
  animator.SetController(SelectMenuController());
  return animator;
}

CommonActionLimitViewItem& ActionLimitButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                             eng::Vector2 size, const std::string& label) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  eng::PrefabNode text = node.Child("Label");
  text.Rect(eng::Anchor::StretchAll);
  OutlinedLabel(text).SetText(label);
  auto& limit = node.Add<CommonActionLimitViewItem>();
  limit.m_Button = &button;
  limit.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
  eng::PrefabNode limitText = node.Child("LimitText");
  // The text is 20 units narrower than the button: a button 300 wide gets a text 280 wide. It
  // starts inactive, so until it is activated the button shows just its label.
  limitText.Rect(eng::Anchor::BottomCenter, {0, 24}, {size.x - 20, 40}).Active(false);
  limit.m_Text = &limitText.Add<eng::ui::Text>();
  return limit;
}

CommonBadgeIcon& BadgeIcon(eng::PrefabNode parent) {
  eng::PrefabNode node = parent.Child("Badge");
  node.Rect(eng::Anchor::TopRight, {-12, -12}, {40, 40}).Active(false);
  // The diameter must match the 40 x 40 rect set above, since BadgeDisc takes the type size from
  // it and does not set the node's rect.
  return BadgeDisc(node, 40);
}

CommonBadgeIcon& BadgeDisc(eng::PrefabNode node, float diameter) {
  node.Add<eng::ui::Image>();
  auto& icon = node.Add<CommonBadgeIcon>();
  eng::PrefabNode text = node.Child("Text");
  text.Rect(eng::Anchor::StretchAll);
  auto& label = text.Add<eng::ui::Text>();
  // Keeps the count from catching touches meant for what lies behind it.
  label.raycastTarget = false;
  label.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The cast drops the fraction: a diameter of 40 gives size 24, and 33 gives 19.8 and so 19.
  label.SetFontSize(static_cast<int>(diameter * 0.6f));
  // A two-digit count may run a little past the disc rather than break onto a second line.
  label.SetHorizontalOverflow(eng::ui::HorizontalWrapMode::Overflow);
  label.SetVerticalOverflow(eng::ui::VerticalWrapMode::Overflow);
  text.Add<Korvet::nsCircleOutline>().SetParam(1, 8);
  icon.Text = &label;
  return icon;
}

}  // namespace Vantor::layouts
