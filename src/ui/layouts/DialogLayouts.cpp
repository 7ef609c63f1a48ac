/*
 * Builds the object trees of the system dialog and the toast, and registers each builder under its
 * local UI asset path. A builder starts from WindowRoot, adds the view component to the root, then
 * creates the children and stores pointers to their components in the view's fields. Presses reach
 * the view through persistent listeners added here. An animation component on the root is handed
 * the rects and canvas groups it works on, so those must exist before its fields are set.
 */
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"

#include "assets/PathUtility.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UIModalAnimation.h"
#include "ui/animation/UISystemDialogAnimation.h"
#include "ui/dialog/SystemDialogView.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/toast/ToastView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::layouts {

// The button does nothing when pressed until the caller adds a listener to m_Button->onClick.
// `position` is the offset of the button's centre from the parent's centre.
CommonButtonViewItem& LabelledButton(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                     eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& image = node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  auto& item = node.Add<CommonButtonViewItem>();
  item.m_Button = &button;
  item.m_ButtonImage = &image;
  // The label stretches over the button, so a button of another size needs no change here.
  eng::PrefabNode label = node.Child("Label");
  label.Rect(eng::Anchor::StretchAll);
  item.m_Label = &OutlinedLabel(label);
  return item;
}

namespace {

eng::ui::Text& TextChild(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return OutlinedLabel(node);
}

// The click area is created before the window, so the window is drawn over the dimmed ground.
void BuildSystemDialog(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, "UISystemDialog");
  auto& view = root.Add<SystemDialogView>();

  // The dimmed area around the window; it swallows touches and, as laid out, does nothing else.
  eng::PrefabNode click = root.Child("ClickArea");
  click.Rect(eng::Anchor::StretchAll);
  auto& dim = click.Add<eng::ui::Image>();
  dim.SetColor(eng::Color(0, 0, 0, 0.5f));
  view.m_ClickArea = &click.Add<eng::ui::Button>();

  eng::PrefabNode window = root.Child("Window");
  window.Rect(eng::Anchor::MiddleCenter, {0, 0}, {640, 420});
  window.Add<eng::ui::Image>();
  // Heights are measured from the window's centre and the rows do not overlap: the title covers
  // 132 to 188, the message -20 to 120, the extra message -78 to -22 and the buttons -186 to -114,
  // within a window that reaches from -210 to 210.
  view.m_titleText = &TextChild(window, "Title", {0, 160}, {600, 56});
  view.m_messageText = &TextChild(window, "Message", {0, 50}, {600, 140});
  // The extra message starts inactive, so its row stays blank until something activates the
  // object.
  eng::PrefabNode extra = window.Child("ExtraMessage");
  extra.Rect(eng::Anchor::MiddleCenter, {0, -50}, {600, 56}).Active(false);
  view.m_extraMessageText = &extra.Add<eng::ui::Text>();

  // Three buttons fit side by side in the window, for the dialogs that show all three.
  const eng::Vector2 buttonSize{190, 72};
  // With a width of 190 and centres 205 apart, neighbours have a gap of 15. The outer edges lie at
  // -300 and 300, which leaves 20 to each side of the 640 wide window. A wider button or caption
  // needs these numbers changed together.
  CommonButtonViewItem& select01 = LabelledButton(window, "Select01Button", {-205, -150}, buttonSize);
  CommonButtonViewItem& select02 = LabelledButton(window, "Select02Button", {0, -150}, buttonSize);
  // The cancel button sits in an area object of its own size, and the view gets both. The offset
  // is on the area, so the button itself stays at {0, 0}.
  eng::PrefabNode cancelArea = window.Child("CancelButtonArea");
  cancelArea.Rect(eng::Anchor::MiddleCenter, {205, -150}, buttonSize);
  CommonButtonViewItem& cancel = LabelledButton(cancelArea, "CancelButton", {0, 0}, buttonSize);
  for (CommonButtonViewItem* button : {&select01, &select02, &cancel}) button->m_Label->SetFontSize(20);
  // The click area fades in first, then the window grows into place.
  auto& animation = root.Add<UISystemDialogAnimation>();
  animation.m_Modal = window.object().rectTransform();
  // The click area and the window get separate canvas groups, so that each can fade at its own
  // time.
  animation.m_ClickAreaCanvasGroup = &click.Add<eng::ui::CanvasGroup>();
  animation.m_ModalCanvasGroup = &window.Add<eng::ui::CanvasGroup>();

  view.m_select01Button = &select01;
  view.m_select02Button = &select02;
  view.m_cancelButton = &cancel;
  view.m_cancelButtonArea = &cancelArea.object();
  select01.m_Button->onClick.AddPersistentListener(view, &SystemDialogView::OnPressSelect01);
  select02.m_Button->onClick.AddPersistentListener(view, &SystemDialogView::OnPressSelect02);
  cancel.m_Button->onClick.AddPersistentListener(view, &SystemDialogView::OnPressCancel);
}

// The touch area comes first and the panel after it, so the panel is drawn on top.
void BuildToast(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, "UIToast");
  auto& view = root.Add<ToastView>();
  view.m_CloseCount = 1;

  eng::PrefabNode touch = root.Child("TouchArea");
  touch.Rect(eng::Anchor::StretchAll);
  // With an alpha of 0 the image shows nothing; it is there to give the button an area that can be
  // pressed.
  auto& clear = touch.Add<eng::ui::Image>();
  clear.SetColor(eng::Color(0, 0, 0, 0));
  touch.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &ToastView::OnPressClose);

  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 140});
  auto& back = panel.Add<eng::ui::Image>();
  back.SetColor(eng::Color(0, 0, 0, 0.75f));
  eng::PrefabNode icon = panel.Child("Icon");
  // The icon covers 24 to 96 from the panel's left edge. The texts, 460 wide and centred 40 right
  // of the middle, run from 110 to 570 of the panel's 600, so they clear the icon by 14.
  icon.Rect(eng::Anchor::MiddleLeft, {60, 0}, {72, 72});
  view.m_toastIconImage = &icon.Add<eng::ui::Image>();
  view.m_titleText = &TextChild(panel, "Title", {40, 24}, {460, 48});
  view.m_subText = &TextChild(panel, "SubText", {40, -28}, {460, 40});

  // The panel rises from its anchor as a snack bar while the window fades.
  auto& animation = root.Add<UITopSnackBarAnimation>();
  // The canvas group is looked up, not added: it has to be on the root already when WindowRoot
  // returns.
  animation.BaseCanvasGroup = root.object().GetComponent<eng::ui::CanvasGroup>();
  animation.m_Modal = panel.object().rectTransform();
}

}  // namespace

// The name in each path matches the root name that its builder passes to WindowRoot; rename both
// together.
void RegisterDialogLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath("UISystemDialog"), BuildSystemDialog);
  registry.Add(PathUtility::GetLocalUIPrefabPath("UIToast"), BuildToast);
}

}  // namespace Vantor::layouts
