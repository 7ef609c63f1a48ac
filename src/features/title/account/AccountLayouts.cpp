#include <string>

#include "assets/PathUtility.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountDialogs.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

namespace {

// The dialog's panel in the middle of the screen, over a dimmed backdrop.
eng::PrefabNode AccountPanel(eng::PrefabNode root) {
  eng::PrefabNode dim = root.Child("Backdrop");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {620, 520});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.12f, 0.16f, 1));
  return panel;
}

eng::ui::Text& AccountLine(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, {560, 48});
  return node.Add<eng::ui::Text>();
}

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
  close.m_Button->onClick.AddPersistentListener(view, &View::OnPressClose);
  return {view, panel};
}

void BuildReleaseAlert(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountReleaseAlertView>(b, AccountReleaseAlertPresenter::kViewAsset);
  CommonButtonViewItem& release = layouts::LabelledButton(panel, "SwitchAccountButton", {130, -180});
  release.m_Button->onClick.AddPersistentListener(view, &AccountReleaseAlertView::OnPressAccountRelease);
  view.m_SwitchAccountButton = &release;
  CommonButtonViewItem& cancel = layouts::LabelledButton(panel, "CancelButton", {-130, -180});
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountReleaseAlertView::OnPressClose);
  view.m_CancelButton = &cancel;
}

void BuildMailConfirm(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountMailConfirmView>(b, AccountMailConfirmPresenter::kViewAsset);
  view.m_EmailText = &AccountLine(panel, "Email", {0, 40});
  CommonButtonViewItem& send = layouts::LabelledButton(panel, "SendButton", {130, -180});
  send.m_Button->onClick.AddPersistentListener(view, &AccountMailConfirmView::OnPressSendMail);
  view.m_SendButton = &send;
  CommonButtonViewItem& cancel = layouts::LabelledButton(panel, "CancelButton", {-130, -180});
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountMailConfirmView::OnPressClose);
  view.m_CancelButton = &cancel;
}

void BuildLogoutAlert(eng::PrefabBuilder& b) {
  auto [view, panel] = AccountDialogRoot<AccountLogoutAlertView>(b, AccountLogoutAlertPresenter::kViewAsset);
  eng::PrefabNode player = panel.Child("CommonPlayerTextViewItem");
  player.Rect(eng::Anchor::MiddleCenter, {0, 40}, {560, 240});
  auto& item = player.Add<CommonPlayerTextViewItem>();
  item.m_UserName = &AccountLine(player, "UserName", {0, 80});
  item.m_PlayerPoint = &AccountLine(player, "PlayerPoint", {0, 20});
  item.m_RatingPoint = &AccountLine(player, "RatingPoint", {0, -40});
  eng::PrefabNode lastLogin = player.Child("LastLoginArea");
  lastLogin.Rect(eng::Anchor::MiddleCenter, {0, -100}, {560, 48});
  item.m_LastLoginArea = &lastLogin.object();
  item.m_LastLogin = &AccountLine(lastLogin, "LastLogin", {0, 0});
  view.m_CommonPlayerTextViewItem = &item;
  CommonButtonViewItem& leave = layouts::LabelledButton(panel, "SwitchAccountButton", {130, -180});
  leave.m_Button->onClick.AddPersistentListener(view, &AccountLogoutAlertView::OnPressSwitchAccount);
  view.m_SwitchAccountButton = &leave;
  CommonButtonViewItem& cancel = layouts::LabelledButton(panel, "CancelButton", {-130, -180});
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountLogoutAlertView::OnPressClose);
  view.m_CancelButton = &cancel;
}

void BuildAccountCheck(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AccountCheckPresenter::kViewAsset);
  auto& view = root.Add<AccountCheckView>();
  eng::PrefabNode panel = AccountPanel(root);
  view.m_TakeOverId = &AccountLine(panel, "TakeOverId", {0, 100});
  view.m_TakeOverSecret = &AccountLine(panel, "TakeOverSecret", {-40, 30});
  CommonButtonViewItem& reveal = layouts::LabelledButton(panel, "RevealButton", {240, 30}, {96, 56});
  reveal.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressReveal);
  CommonButtonViewItem& regenerate = layouts::LabelledButton(panel, "RegenerateButton", {130, -180});
  regenerate.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressRegenerate);
  CommonButtonViewItem& cancel = layouts::LabelledButton(panel, "CancelButton", {-130, -180});
  cancel.m_Button->onClick.AddPersistentListener(view, &AccountCheckView::OnPressCancel);
}

void AddAccountLayout(eng::PrefabRegistry& registry, const char* asset, void (*build)(eng::PrefabBuilder&)) {
  const std::string path = PathUtility::GetLocalUIPrefabPath(asset);
  if (!registry.Contains(path)) registry.Add(path, build);
}

}  // namespace

void RegisterAccountLayouts(eng::PrefabRegistry& registry) {
  AddAccountLayout(registry, AccountReleaseAlertPresenter::kViewAsset, BuildReleaseAlert);
  AddAccountLayout(registry, AccountMailConfirmPresenter::kViewAsset, BuildMailConfirm);
  AddAccountLayout(registry, AccountLogoutAlertPresenter::kViewAsset, BuildLogoutAlert);
  AddAccountLayout(registry, AccountCheckPresenter::kViewAsset, BuildAccountCheck);
}

}  // namespace Vantor
