#pragma once
// The account screens' plain confirmations: the button closes with a Select01 answer, the close button
// with none (the opener then reads closeOneSelf). No state machine of their own.

#include <string>

#include "features/title/account/AccountDialogViews.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

template <class View>
class AccountConfirmDialog : public UIPresenter<View> {
 public:
  using UIPresenter<View>::UIPresenter;

 protected:
  void StartLoading(const char* viewAsset);
  // Subscribes the button (Select01) and the close button (no answer).
  void ListenToButtons(View& view);
};

class AccountReleaseAlertPresenter : public AccountConfirmDialog<AccountReleaseAlertView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountRelease_Alert";
  using AccountConfirmDialog::AccountConfirmDialog;

  void Setup();
  void OnLoaded(AccountReleaseAlertView& view) override { ListenToButtons(view); }
};

class AccountMailConfirmPresenter : public AccountConfirmDialog<AccountMailConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountMailConfirm_ScreenModal";
  using AccountConfirmDialog::AccountConfirmDialog;

  void Setup(std::string email);
  void OnLoaded(AccountMailConfirmView& view) override;

  const std::string& email() const { return m_Email; }

 private:
  std::string m_Email;
};

class AccountLogoutAlertPresenter : public AccountConfirmDialog<AccountLogoutAlertView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_AccountSwitchConfirm_Alert";
  using AccountConfirmDialog::AccountConfirmDialog;

  void Setup(const CommonPlayerTextViewItemModel& model);
  void OnLoaded(AccountLogoutAlertView& view) override;

 private:
  AccountLogoutAlertViewModel m_Model;
};

// The factory rows of the account dialogs and screens (91, 92, 94, 95, 96, 97, 98, 103, 200).
void RegisterAccountScreens();
// Their layouts under the local UI asset path.
void RegisterAccountLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
