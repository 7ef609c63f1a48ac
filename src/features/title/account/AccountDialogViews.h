#pragma once
// The views of the account dialogs: the unlink alert, the e-mail confirmation, the logout alert and the
// take-over check. Each raises its button's event and its close event; the presenters answer them.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

enum class OnPressAccountReleaseAlertButtonType : int32_t { AccountRelease = 0 };
enum class OnPressAccountMailConfirmButtonType : int32_t { SendMail = 0 };
enum class OnPressAccountLogoutAlertButtonType : int32_t { SwitchAccount = 0 };

class AccountReleaseAlertView : public eng::ComponentT<AccountReleaseAlertView, ViewBase> {
 public:
  using ButtonType = OnPressAccountReleaseAlertButtonType;
  void OnPressAccountRelease() { m_OnPressAccountReleaseAlertButton.Invoke(ButtonType::AccountRelease); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<ButtonType>& buttonEvent() { return m_OnPressAccountReleaseAlertButton; }

  eng::Ref<CommonButtonViewItem> m_SwitchAccountButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::ui::Event<ButtonType> m_OnPressAccountReleaseAlertButton;
  eng::ui::Event<> m_OnPressClose;
};

class AccountMailConfirmView : public eng::ComponentT<AccountMailConfirmView, ViewBase> {
 public:
  using ButtonType = OnPressAccountMailConfirmButtonType;
  // Shows the address as it will be sent.
  void Setup(const std::string& email);
  void OnPressSendMail() { m_OnPressAccountMailConfirmButton.Invoke(ButtonType::SendMail); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<ButtonType>& buttonEvent() { return m_OnPressAccountMailConfirmButton; }

  eng::Ref<eng::ui::Text> m_EmailText;
  eng::Ref<CommonButtonViewItem> m_SendButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::ui::Event<ButtonType> m_OnPressAccountMailConfirmButton;
  eng::ui::Event<> m_OnPressClose;
};

struct AccountLogoutAlertViewModel {
  CommonPlayerTextViewItemModel commonPlayerTextViewItemModel;
};

class AccountLogoutAlertView : public eng::ComponentT<AccountLogoutAlertView, ViewBase> {
 public:
  using ButtonType = OnPressAccountLogoutAlertButtonType;
  void Setup(IBehaviour* parent, const AccountLogoutAlertViewModel& model);
  void OnPressSwitchAccount() { m_OnPressAccountLogoutAlertButton.Invoke(ButtonType::SwitchAccount); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<ButtonType>& buttonEvent() { return m_OnPressAccountLogoutAlertButton; }

  eng::Ref<CommonPlayerTextViewItem> m_CommonPlayerTextViewItem;
  eng::Ref<CommonButtonViewItem> m_SwitchAccountButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::ui::Event<ButtonType> m_OnPressAccountLogoutAlertButton;
  eng::ui::Event<> m_OnPressClose;
};

// The take-over id and password. The password shows masked until the reveal press, and masked again
// whenever a new pair is written.
class AccountCheckView : public eng::ComponentT<AccountCheckView, ViewBase> {
 public:
  static constexpr char kMaskChar = '*';

  void Setup(const std::string& id, const std::string& secret);
  void OnPressRegenerate() { m_OnPressTakeOverIdRegenerate.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
  // Bound to the reveal button: shows the password as it is.
  void OnPressReveal();
  bool secretRevealed() const { return m_SecretRevealed; }

  eng::Ref<eng::ui::Text> m_TakeOverId;
  eng::Ref<eng::ui::Text> m_TakeOverSecret;
  eng::ui::Event<> m_OnPressTakeOverIdRegenerate;
  eng::ui::Event<> m_OnPressCancel;

 private:
  void ShowSecret();

  std::string m_Secret;
  bool m_SecretRevealed = false;
};

}  // namespace Vantor
