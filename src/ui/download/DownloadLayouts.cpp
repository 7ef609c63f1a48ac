/*
 * Builds the view assets of the three download screens in code and registers them under the paths
 * their presenters load. Each Build function makes a root with the standard window animator, adds
 * the view component, creates the child nodes and stores pointers to their components in the view.
 * The helpers return references to what they add so that the caller can do this wiring. The full
 * screen and the tutorial bar share the gauge and count helpers, while the confirmation has a
 * window with two buttons.
 */
#include <memory>

#include "assets/PathUtility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// The download screen opens before the common art has come (it comes with the first download): its ground and
// gauge are drawn from a white picture of their own, tinted, rather than as stand-ins naming their objects.
std::shared_ptr<eng::Sprite> WhiteSprite() {
  // Every pixel is opaque white and the sprite covers the whole 4 by 4 texture, so it can be
  // stretched to any size without showing a pattern.
  auto texture = eng::Texture2D::Create(4, 4, "download_white");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, eng::Color32(255, 255, 255, 255));
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
}

// Tinting white gives the tint itself: white times (0.35, 0.7, 1) is (0.35, 0.7, 1), so one sprite
// serves for every colour.
eng::ui::Image& WhiteImage(eng::PrefabNode node, const std::shared_ptr<eng::Sprite>& white, eng::Color colour) {
  auto& image = node.Add<eng::ui::Image>();
  image.SetSprite(white);
  image.SetColor(colour);
  return image;
}

// The position counts from the centre of the parent. In the 640 by 480 window, y = 190 puts the
// title's centre 50 below the top edge, as 240 - 190 = 50.
eng::ui::Text& TextChild(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return layouts::OutlinedLabel(node);
}

Korvet::nsGuageSlider& Gauge(eng::PrefabNode parent, eng::Vector2 position, const std::shared_ptr<eng::Sprite>& white) {
  eng::PrefabNode node = parent.Child("DownloadGuageSlider");
  node.Rect(eng::Anchor::MiddleCenter, position, {560, 24});
  // The dark track sits on the gauge node itself and the blue fill on a grandchild, so the track
  // stays visible where the fill has not reached.
  WhiteImage(node, white, eng::Color(0.2f, 0.2f, 0.2f, 1));
  auto& slider = node.Add<eng::ui::Slider>();
  // The fill area spans the bar, so that the fill grows along it.
  eng::PrefabNode area = node.Child("FillArea");
  area.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode fill = area.Child("Fill");
  fill.Rect(eng::Anchor::StretchAll);
  WhiteImage(fill, white, eng::Color(0.35f, 0.7f, 1, 1));
  // The slider has to be given the Fill rectangle and not its area: the area marks the full
  // length, the fill is the part that changes.
  slider.fillRect = &fill.rect();
  auto& gauge = node.Add<Korvet::nsGuageSlider>();
  // The views talk only to this gauge component, which reaches the bar through the slider set
  // here.
  gauge.slider = &slider;
  return gauge;
}

DownLoadCountAreaViewItem& CountArea(eng::PrefabNode parent, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child("DownLoadCountArea");
  node.Rect(eng::Anchor::MiddleCenter, position, {560, 100});
  auto& item = node.Add<DownLoadCountAreaViewItem>();
  // The two lines have centres 48 apart and are 44 high each, which leaves 4 between them.
  item.m_titleText = &TextChild(node, "Title", {0, 24}, {560, 44});
  item.m_progressText = &TextChild(node, "Progress", {0, -24}, {560, 44});
  return item;
}

// The view reaches its texts through the panel component, so both levels of pointers have to be
// set: the widgets in the panel, then the panel in the view.
void BuildConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIDownload_Confirm_ScreenModal");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DownLoadConfirmScreenModalView>();
  eng::PrefabNode dim = root.Child("ClickArea");
  dim.Rect(eng::Anchor::StretchAll);
  // Half-transparent black over the whole screen dims what lies behind the window.
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));

  eng::PrefabNode window = root.Child("CommonScreenModal");
  window.Rect(eng::Anchor::MiddleCenter, {0, 0}, {640, 480});
  // A dark panel under the light, outlined words.
  window.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.14f, 0.22f, 1));
  auto& panel = window.Add<CommonScreenModalViewItem>();
  panel.m_titleText = &TextChild(window, "Title", {0, 190}, {600, 56});
  panel.m_mainText = &TextChild(window, "MainText", {0, 100}, {600, 80});
  panel.m_subText = &TextChild(window, "SubText", {0, 10}, {600, 80});
  panel.m_warningText = &TextChild(window, "WarningText", {0, -70}, {600, 48});
  // Decide stands to the right of the centre and cancel equally far to the left.
  CommonButtonViewItem& decide = layouts::LabelledButton(window, "DecideButton", {150, -180});
  CommonButtonViewItem& cancel = layouts::LabelledButton(window, "CancelButton", {-150, -180});
  panel.m_decideButton = &decide;
  panel.m_cancelButton = &cancel;
  view.m_commonScreenModalViewItem = &panel;
  // The clicks go to the view, which has events of its own for the presenter to listen to; the
  // layout needs no knowledge of the presenter.
  decide.m_Button->onClick.AddPersistentListener(view, &DownLoadConfirmScreenModalView::OnPressDecide);
  cancel.m_Button->onClick.AddPersistentListener(view, &DownLoadConfirmScreenModalView::OnPressCancel);
}

void BuildDownload(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIDownload");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DownLoadView>();
  // One sprite is kept in the view and used for the background, the gauge track and the gauge
  // fill.
  view.m_PlainSprite = WhiteSprite();
  eng::PrefabNode back = root.Child("Back");
  back.Rect(eng::Anchor::StretchAll);
  WhiteImage(back, view.m_PlainSprite, eng::Color(0, 0, 0, 1));

  eng::PrefabNode detail = root.Child("DownLoadDetailArea");
  // Centred 200 above the middle and 400 high, the area takes y from 0 to 400, which leaves the
  // lower half to the gauge and the count.
  detail.Rect(eng::Anchor::MiddleCenter, {0, 200}, {640, 400});
  auto& item = detail.Add<DownLoadDetailAreaViewItem>();
  eng::PrefabNode icon = detail.Child("OrgIcon");
  icon.Rect(eng::Anchor::MiddleCenter, {0, 100}, {160, 160});
  // No faction art comes with this layout: the slot stays clear until a view asset gives it a sprite.
  item.m_orgIcon = &icon.Add<eng::ui::Image>();
  item.m_orgIcon->SetColor(eng::Color(1, 1, 1, 0));
  item.m_orgNameText = &TextChild(detail, "OrgName", {0, -20}, {600, 56});
  item.m_orgDescriptionText = &TextChild(detail, "OrgDescription", {0, -120}, {600, 140});
  view.m_downLoadDetailAreaViewItem = &item;
  view.m_downloadGuageSlider = &Gauge(root, {0, -120}, view.m_PlainSprite);
  view.m_downLoadCountAreaViewItem = &CountArea(root, {0, -200});
}

void BuildSubDownload(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UITutorial_DownLoad");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<SubDownLoadView>();
  view.m_PlainSprite = WhiteSprite();
  eng::PrefabNode bar = root.Child("Bar");
  bar.Rect(eng::Anchor::TopCenter, {0, -80}, {720, 140});
  bar.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  // The text, gauge and count are moved 80 to the left to make room for the button. The 560 wide
  // gauge runs from -360 to 200 in a bar that ends at 360, so 160 remain on the right.
  view.m_MainText = &TextChild(bar, "MainText", {-80, 30}, {520, 44});
  view.m_downloadGuageSlider = &Gauge(bar, {-80, -10}, view.m_PlainSprite);
  view.m_downLoadCountAreaViewItem = &CountArea(bar, {-80, -50});
  CommonButtonViewItem& skip = layouts::LabelledButton(bar, "SkipButton", {280, 0}, {140, 72});
  view.m_SkipButton = &skip;
  // The view starts with the button wired; SubDownLoadView::Progress decides when it can be
  // pressed.
  skip.m_Button->onClick.AddPersistentListener(view, &SubDownLoadView::OnPressSkip);
}

}  // namespace

// The paths must stay equal to those the presenters pass to LoadViewAsync, including the tutorial
// path helper for the third one; otherwise a screen would ask for a layout that is not registered
// under that path.
void RegisterDownloadLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath("UIDownload_Confirm_ScreenModal"), BuildConfirm);
  registry.Add(PathUtility::GetLocalUIPrefabPath("UIDownload"), BuildDownload);
  registry.Add(PathUtility::GetLocalUIPrefabTutorialPath("UITutorial_DownLoad"), BuildSubDownload);
}

}  // namespace Vantor
