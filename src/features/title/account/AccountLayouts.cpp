/*
 * Builds the prefabs of the nine account windows in code and registers each under its local UI
 * prefab path. A builder makes the root with its view component, adds the child nodes, stores
 * their addresses in the view's fields and binds the buttons to the view's press methods. The
 * small dialogs share AccountDialogRoot, while the switch and config screens fill the whole root.
 * Presenters load a view by the path made from the same kViewAsset, so the registered key and the
 * loaded one have to stay equal.
 */
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/title/TitleScreenParts.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountConfigScreen.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "features/title/account/HarwickIdScreens.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace Vantor {

namespace {

// The dialog's panel in the middle of the screen, over a dimmed backdrop.
eng::PrefabNode AccountPanel(eng::PrefabNode root) {
  eng::PrefabNode dim = root.Child("Backdrop");
  dim.Rect(eng::Anchor::StretchAll);
  // Black with an alpha of 0.6, so 40 percent of the screen behind still shows through.
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  // Children centred in the panel count from its middle: x runs from -310 to 310 and y from -260
  // to 260. A 560 wide AccountLine at x 0 thus keeps 30 free on either side.
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {620, 520});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.12f, 0.16f, 1));
  return panel;
}

// Makes a text node of 560 by 48 centred at `position` in `parent`. No text is set here; callers
// store the address in a view or item field, through which it can be filled once the window is in
// use.
eng::ui::Text& AccountLine(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, {560, 48});
  return node.Add<eng::ui::Text>();
}

// What AccountDialogRoot hands back, made to be unpacked as [view, panel]. `view` is a reference,
// so writing through the unpacked name changes the component on the root and not a copy.
template <class View>
struct AccountDialogParts {
  View& view;
  eng::PrefabNode panel;
};

// The root with its view, the panel and the close button.
template <class View>
AccountDialogParts<View> AccountDialogRoot(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  auto& view = root.Add<View>();
  eng::PrefabNode panel = AccountPanel(root);
  CommonButtonViewItem& close = layouts::LabelledButton(panel, "CloseButton", {260, 210}, {72, 72});
  close.m_Label->SetText("x");
  // Each view built on this root therefore needs an OnPressClose. The listener is bound to the
  // view component, which belongs to the same prefab; presenters are not known at this point.
  close.m_Button->onClick.AddPersistentListener(view, &View::OnPressClose);
  return {view, panel};
}

// The action sits on the right at x 130 and cancel on the left at -130, an arrangement the other
// two-button dialogs repeat. Cancel and the "x" of the root both end in OnPressClose, so the
// presenter has one way of closing to handle.
void BuildReleaseAlert(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountReleaseAlertView>(b, AccountReleaseAlertPresenter::kViewAsset);
  CommonButtonViewItem& release =
      layouts::Captioned(layouts::LabelledButton(panel, "SwitchAccountButton", {130, -180}), "Account_ReleaseButton");
  release.m_Button->onClick.AddPersistentListener(view, &AccountReleaseAlertView::OnPressAccountRelease);
  view.m_SwitchAccountButton = &release;
  CommonButtonViewItem& cancel =
      layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-130, -180}), "Common_Cancel");
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountReleaseAlertView::OnPressClose);
  view.m_CancelButton = &cancel;
}

// The Email line is left without text, since the address is not known while the prefab is built;
// the view reaches it through m_EmailText.
void BuildMailConfirm(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountMailConfirmView>(b, AccountMailConfirmPresenter::kViewAsset);
  view.m_EmailText = &AccountLine(panel, "Email", {0, 40});
  CommonButtonViewItem& send =
      layouts::Captioned(layouts::LabelledButton(panel, "SendButton", {130, -180}), "Account_SendButton");
  send.m_Button->onClick.AddPersistentListener(view, &AccountMailConfirmView::OnPressSendMail);
  view.m_SendButton = &send;
  CommonButtonViewItem& cancel =
      layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-130, -180}), "Common_Cancel");
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountMailConfirmView::OnPressClose);
  view.m_CancelButton = &cancel;
}

// A player text block (name, points, last login) centred at `position`.
CommonPlayerTextViewItem& PlayerTextBlock(eng::PrefabNode parent, eng::Vector2 position) {
  eng::PrefabNode player = parent.Child("CommonPlayerTextViewItem");
  player.Rect(eng::Anchor::MiddleCenter, position, {560, 240});
  auto& item = player.Add<CommonPlayerTextViewItem>();
  // The four lines are 60 apart, at 80, 20, -40 and -100, which leaves 12 between lines of 48.
  item.m_UserName = &AccountLine(player, "UserName", {0, 80});
  item.m_PlayerPoint = &AccountLine(player, "PlayerPoint", {0, 20});
  item.m_RatingPoint = &AccountLine(player, "RatingPoint", {0, -40});
  eng::PrefabNode lastLogin = player.Child("LastLoginArea");
  lastLogin.Rect(eng::Anchor::MiddleCenter, {0, -100}, {560, 48});
  // The last-login line has a parent of its own, kept beside the text, so the whole area can be
  // switched off without touching the other lines. The text sits at {0, 0} inside it and moves
  // with it.
  item.m_LastLoginArea = &lastLogin.object();
  item.m_LastLogin = &AccountLine(lastLogin, "LastLogin", {0, 0});
  return item;
}

// The modal frame's texts and its two buttons; the buttons call the view's decide and cancel presses.
template <class View>
CommonScreenModalViewItem& ModalFrame(eng::PrefabNode panel, View& view, void (View::*decide)(), void (View::*cancel)()) {
  eng::PrefabNode node = panel.Child("CommonScreenModal");
  // The frame is stretched over the panel, so the positions below count from the panel's middle as
  // well.
  node.Rect(eng::Anchor::StretchAll);
  auto& frame = node.Add<CommonScreenModalViewItem>();
  frame.m_titleText = &AccountLine(node, "Title", {0, 220});
  frame.m_mainText = &AccountLine(node, "MainText", {0, 170});
  frame.m_warningText = &AccountLine(node, "WarningText", {0, -120});
  // Neither button is captioned here, unlike those made with Captioned. The captions belong to the
  // frame's view model, as with decideButtonText in AccountLoginConfirmView::Setup.
  CommonButtonViewItem& ok = layouts::LabelledButton(node, "DecideButton", {130, -190});
  ok.m_Button->onClick.AddPersistentListener(view, decide);
  CommonButtonViewItem& no = layouts::LabelledButton(node, "CancelButton", {-130, -190});
  no.m_Button->onClick.AddPersistentListener(view, cancel);
  frame.m_decideButton = &ok;
  frame.m_cancelButton = &no;
  return frame;
}

// The node name SwitchAccountButton is shared with the release alert, but the caption and the
// handler differ, so the two builders cannot be swapped for each other.
void BuildLogoutAlert(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountLogoutAlertView>(b, AccountLogoutAlertPresenter::kViewAsset);
  view.m_CommonPlayerTextViewItem = &PlayerTextBlock(panel, {0, 40});
  CommonButtonViewItem& leave =
      layouts::Captioned(layouts::LabelledButton(panel, "SwitchAccountButton", {130, -180}), "Account_SwitchAccountButton");
  leave.m_Button->onClick.AddPersistentListener(view, &AccountLogoutAlertView::OnPressSwitchAccount);
  view.m_SwitchAccountButton = &leave;
  CommonButtonViewItem& cancel =
      layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-130, -180}), "Common_Cancel");
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountLogoutAlertView::OnPressClose);
  view.m_CancelButton = &cancel;
}

// Uses WindowRoot and AccountPanel directly and not AccountDialogRoot: there is no "x" button, and
// the view closes through OnPressCancel, so it needs no OnPressClose.
void BuildAccountCheck(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AccountCheckPresenter::kViewAsset);
  auto& view = root.Add<AccountCheckView>();
  eng::PrefabNode panel = AccountPanel(root);
  // What the screen is, then each line under its label: the id, the password (masked until shown) and what
  // they are for.
  const auto line = [&panel](const char* name, float y, int size, const char* phrase) {
    // The height follows the font size with 14 to spare: size 30 gives a box 44 high, size 20 one
    // of 34.
    layouts::ReadableText(panel, name, eng::Anchor::MiddleCenter, {0, y}, {560, size + 14.0f}, size,
                          eng::ui::TextAnchor::MiddleCenter, phrase);
  };
  line("Title", 210, 30, "AccountCheck_Title");
  line("TakeOverIdLabel", 145, 20, "AccountCheck_IdLabel");
  view.m_TakeOverId = &AccountLine(panel, "TakeOverId", {0, 105});
  line("TakeOverSecretLabel", 50, 20, "AccountCheck_SecretLabel");
  // Set 40 further left than the id above, because the reveal button shares this row at x 230.
  view.m_TakeOverSecret = &AccountLine(panel, "TakeOverSecret", {-40, 10});
  line("Explanation", -85, 20, "AccountCheck_Text");
  CommonButtonViewItem& reveal =
      layouts::Captioned(layouts::LabelledButton(panel, "RevealButton", {230, 10}, {110, 56}), "Account_RevealTakeOverPwButton");
  // This button and the two below are reached through their listeners alone; no view field keeps
  // them, so the view cannot disable them by a field of its own.
  reveal.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressReveal);
  CommonButtonViewItem& regenerate =
      layouts::Captioned(layouts::LabelledButton(panel, "RegenerateButton", {130, -180}), "Account_RegenerateButton");
  regenerate.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressRegenerate);
  CommonButtonViewItem& cancel =
      layouts::Captioned(layouts::LabelledButton(panel, "CancelButton", {-130, -180}), "Common_Cancel");
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressCancel);
}

void BuildHarwickIdInput(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, CooperateHarwickIdInputPresenter::kViewAsset);
  auto& view = root.Add<CooperateHarwickIdInputView>();
  eng::PrefabNode panel = AccountPanel(root);
  // The frame brings the decide and cancel buttons; the title and the two input fields below are
  // added to the panel beside it and not inside it.
  view.m_CommonScreenModalViewItem = &ModalFrame(panel, view, &CooperateHarwickIdInputView::OnPressCooperateOrLogin,
                                                 &CooperateHarwickIdInputView::OnPressCancel);
  view.m_TitleText = &AccountLine(panel, "TitleText", {0, 120});
  view.m_EmailInputFieldView = &TitleInputField(panel, "Email", {0, 50});
  view.m_PasswordInputFieldView = &TitleInputField(panel, "Password", {0, -30});
  // Has to follow ModalFrame, which makes the decide button. Both fields point at one label, so a
  // text set through m_ButtonText and one set through the frame replace each other.
  view.m_ButtonText = view.m_CommonScreenModalViewItem->m_decideButton->m_Label;
}

// One button is enough here, so it sits in the middle at x 0. Closing is left to the "x" from
// AccountDialogRoot.
void BuildHarwickIdHelp(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<MenuHelpHarwickIIDView>(b, MenuHelpHarwickIIDPresenter::kViewAsset);
  CommonButtonViewItem& link =
      layouts::Captioned(layouts::LabelledButton(panel, "LinkButton", {0, -180}), "Account_HelpLinkButton");
  link.m_Button->onClick.AddPersistentListener(view, &MenuHelpHarwickIIDView::OnPressLink);
}

void BuildLoginConfirm(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountLoginConfirmView>(b, AccountLoginConfirmPresenter::kViewAsset);
  // The frame's cancel and the "x" of the root both call OnPressClose, so leaving by either looks
  // the same to the presenter.
  view.m_CommonScreenModalViewItem =
      &ModalFrame(panel, view, &AccountLoginConfirmView::OnPressLogin, &AccountLoginConfirmView::OnPressClose);
  // At y 20 the 240 high block has its upper edge at 140, just under the frame's main text, which
  // ends at 146. Moving one of them means checking the other.
  view.m_CommonPlayerTextViewItem = &PlayerTextBlock(panel, {0, 20});
}

// Covers the whole screen: the background is opaque and there is no panel, so positions count from
// the middle of the root and may go beyond the panel's 260, as the player block at 420 does.
void BuildAccountSwitch(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AccountSwitchPresenter::kViewAsset);
  auto& view = root.Add<AccountSwitchView>();
  eng::PrefabNode dim = root.Child("Background");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0.1f, 0.1f, 0.14f, 1));
  view.m_CommonPlayerTextViewItem = &PlayerTextBlock(root, {0, 420});
  // Each captioned by "Account_<name>".
  const auto button = [&](const char* name, eng::Vector2 at, void (AccountSwitchView::*press)(),
                          eng::Vector2 size = {420, 72}) {
    CommonButtonViewItem& item = layouts::LabelledButton(root, name, at, size);
    item.m_Button->onClick.AddPersistentListener(view, press);
    // The node name doubles as the phrase key, so renaming a node also changes which phrase is
    // looked up: "LineLoginButton" gives "Account_LineLoginButton".
    layouts::Captioned(item, std::string("Account_") + name);
    return &item;
  };
  view.m_TwitterLoginButton = button("TwitterLoginButton", {0, 220}, &AccountSwitchView::OnPressTwitterLogin);
  view.m_LineLoginButton = button("LineLoginButton", {0, 130}, &AccountSwitchView::OnPressLineLogin);
  view.m_HarwickIdLogin = button("HarwickIdLoginButton", {0, 40}, &AccountSwitchView::OnPressHarwickIdLogin);
  // Shares the row at y 40 with the login button. That one is 420 wide and reaches x 210; this
  // one, 130 wide around 285, starts at 220.
  view.m_WhatIsHarwickIdButton =
      button("WhatIsHarwickIdButton", {285, 40}, &AccountSwitchView::OnPressWhatIsHarwickId, {130, 72});
  view.m_TakeOverIdInputField = &TitleInputField(root, "TakeOverId", {0, -80});
  view.m_TakeOverPwInputField = &TitleInputField(root, "TakeOverPw", {0, -170});
  view.m_TakeOverIdLoginButton = button("TakeOverIdLoginButton", {0, -270}, &AccountSwitchView::OnPressTakeOverIdLogin);
  view.m_CloseButton = button("CloseButton", {0, -520}, &AccountSwitchView::OnPressClose);
}

void BuildAccountConfig(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AccountConfigPresenter::kViewAsset);
  auto& view = root.Add<AccountConfigView>();
  eng::PrefabNode background = root.Child("Background");
  background.Rect(eng::Anchor::StretchAll);
  background.Add<eng::ui::Image>().SetColor(eng::Color(0.1f, 0.1f, 0.14f, 1));
  view.m_CommonPlayerTextViewItem = &PlayerTextBlock(root, {0, 460});
  using V = AccountConfigView;
  // Each captioned by "Account_<name>" ("Account_<row>CooperateButton" for a row's link and unlink).
  const auto button = [&](eng::PrefabNode parent, const char* name, eng::Vector2 at, void (V::*press)(),
                          eng::Vector2 size = {300, 64}, std::string phrase = {}) {
    CommonButtonViewItem& item = layouts::LabelledButton(parent, name, at, size);
    item.m_Button->onClick.AddPersistentListener(view, press);
    // The rows need a phrase of their own: their buttons are all named CooperateButton or
    // CancelCooperateButton, so the name alone would give every account the same caption.
    layouts::Captioned(item, phrase.empty() ? std::string("Account_") + name : phrase);
    return &item;
  };
  // One row per outside account: its link group and its unlink group in the same place.
  const auto row = [&](const char* name, float y, eng::Ref<eng::SceneObject>& link, eng::Ref<CommonButtonViewItem>& linkButton,
                       void (V::*onLink)(), eng::Ref<eng::SceneObject>& unlink,
                       eng::Ref<CommonButtonViewItem>& unlinkButton, void (V::*onUnlink)()) {
    eng::PrefabNode linkNode = root.Child(std::string(name) + "Cooperate");
    linkNode.Rect(eng::Anchor::MiddleCenter, {0, y}, {620, 72});
    // The scene object of the whole group is stored, not just its button, so that the view can
    // show the link or the unlink group. Both cover the same rectangle at {0, y}, which means that
    // one has to be hidden while the other is in use.
    link = &linkNode.object();
    linkButton = button(linkNode, "CooperateButton", {0, 0}, onLink, {300, 64}, std::string("Account_") + name + "CooperateButton");
    eng::PrefabNode unlinkNode = root.Child(std::string(name) + "CancelCooperate");
    unlinkNode.Rect(eng::Anchor::MiddleCenter, {0, y}, {620, 72});
    unlink = &unlinkNode.object();
    // For the row "Line" the group is the node LineCancelCooperate and the phrase is
    // Account_LineCancelCooperateButton.
    unlinkButton = button(unlinkNode, "CancelCooperateButton", {0, 0}, onUnlink, {300, 64},
                          std::string("Account_") + name + "CancelCooperateButton");
  };
  // The rows are 90 apart and 72 high, which leaves 18 between them. The references handed in are
  // the view's own fields, which `row` fills.
  row("Twitter", 280, view.m_TwitterCooperate, view.m_TwitterCooperateButton, &V::OnPressCooperateTwitter,
      view.m_TwitterCancelCooperate, view.m_TwitterCancelCooperateButton, &V::OnPressCancelCooperateTwitter);
  row("Line", 190, view.m_LineCooperate, view.m_LineCooperateButton, &V::OnPressCooperateLine,
      view.m_LineCancelCooperate, view.m_LineCancelCooperateButton, &V::OnPressCancelCooperateLine);
  row("HarwickId", 100, view.m_HarwickIdCooperate, view.m_HarwickIdCooperateButton, &V::OnPressCooperateHarwickId,
      view.m_HarwickIdCancelCooperate, view.m_HarwickIdCancelCooperateButton, &V::OnPressCancelCooperateHarwickId);
  view.m_WhatIsHarwickIdButton = button(root, "WhatIsHarwickIdButton", {0, 20}, &V::OnPressWhatIsHarwickId);
  view.m_DisplayTakeOverIdText = &AccountLine(root, "DisplayTakeOverId", {0, -70});
  view.m_DisplayTakeOverPwText = &AccountLine(root, "DisplayTakeOverPw", {-60, -130});
  // The returned pointer is dropped, so the view has no field for this button. The password line
  // beside it is moved 60 to the left to make room.
  button(root, "RevealTakeOverPwButton", {260, -130}, &V::OnPressRevealTakeOverPw, {140, 64});
  view.m_CheckTakeOverIdButton = button(root, "CheckTakeOverIdButton", {0, -200}, &V::OnPressCheckTakeOverId);
  view.m_TakeOverIdMailInputText = &TitleInputField(root, "TakeOverIdMail", {0, -290});
  view.m_TakeOverIdSendEmailButton = button(root, "TakeOverIdSendEmailButton", {0, -370}, &V::OnPressSendTakeOverId);
  view.m_CloseButton = button(root, "CloseButton", {0, -540}, &V::OnPressClose);
}

// A path that is already registered is left alone: calling RegisterAccountLayouts a second time
// adds nothing, and a layout put in earlier under the same path stays in force. `build` is a plain
// function pointer, so a builder cannot capture anything.
void AddAccountLayout(eng::PrefabRegistry& registry, const char* asset, void (*build)(eng::PrefabBuilder&)) {
  const std::string path = PathUtility::GetLocalUIPrefabPath(asset);
  if (!registry.Contains(path)) registry.Add(path, build);
}

}  // namespace

// Each line pairs a presenter's asset with the builder that names the same asset for its root; the
// two have to agree. A new account window needs both a builder and a line here, or its path is not
// registered by this function.
void RegisterAccountLayouts(eng::PrefabRegistry& registry) {
  AddAccountLayout(registry, AccountReleaseAlertPresenter::kViewAsset, BuildReleaseAlert);
  AddAccountLayout(registry, AccountMailConfirmPresenter::kViewAsset, BuildMailConfirm);
  AddAccountLayout(registry, AccountLogoutAlertPresenter::kViewAsset, BuildLogoutAlert);
  AddAccountLayout(registry, AccountCheckPresenter::kViewAsset, BuildAccountCheck);
  AddAccountLayout(registry, CooperateHarwickIdInputPresenter::kViewAsset, BuildHarwickIdInput);
  AddAccountLayout(registry, MenuHelpHarwickIIDPresenter::kViewAsset, BuildHarwickIdHelp);
  AddAccountLayout(registry, AccountLoginConfirmPresenter::kViewAsset, BuildLoginConfirm);
  AddAccountLayout(registry, AccountSwitchPresenter::kViewAsset, BuildAccountSwitch);
  AddAccountLayout(registry, AccountConfigPresenter::kViewAsset, BuildAccountConfig);
}

}  // namespace Vantor
