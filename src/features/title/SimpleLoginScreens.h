#pragma once
// The game's own account screens of the title, used when no channel SDK logs the player in and no
// credentials are stored: the login screen (UIType::SimpleLogin) only hands back what was typed; the
// registration screen (UIType::SimpleRegister) checks the real-name data locally, registers the account and
// shows the anti-addiction notice to a minor before it closes. Typed passwords, legal names and identity
// numbers are never logged.

#include <cstdint>
#include <string>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class SimpleLoginView : public eng::ComponentT<SimpleLoginView, ViewBase> {
 public:
  eng::Ref<Korvet::nsInputFieldView> m_AccountInputText;
  eng::Ref<Korvet::nsInputFieldView> m_PasswordInputText;
  eng::Ref<CommonButtonViewItem> m_ConfirmButton;
  eng::Ref<CommonButtonViewItem> m_RegisterButton;
  eng::ui::Event<std::string, std::string> m_OnPressConfirm;
  eng::ui::Event<> m_OnPressRegister;
  std::string m_InputAccount;
  std::string m_InputPassword;

  void Setup();
  // Bound by the layout: the fields' end of editing and the buttons.
  void OnEndEditAccount(std::string text) { m_InputAccount = std::move(text); }
  void OnEndEditPassword(std::string text) { m_InputPassword = std::move(text); }
  void OnPressConfirmBtn() { m_OnPressConfirm.Invoke(m_InputAccount, m_InputPassword); }
  void OnPressRegisterBtn() { m_OnPressRegister.Invoke(); }
};

class SimpleLoginPresenter : public UIPresenter<SimpleLoginView> {
 public:
  enum class Flag : int32_t { OnPressConfirm = 0, OnPressRegister = 1 };
  static constexpr const char* kViewAsset = "SimpleLogin";

  using UIPresenter::UIPresenter;

  void Setup();
  const std::string& account() const { return m_Account; }
  const std::string& password() const { return m_Password; }

  void OnLoaded(SimpleLoginView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  Korvet::nsFlag<Flag> flag;
  std::string m_Account;
  std::string m_Password;
};

class SimpleRegisterView : public eng::ComponentT<SimpleRegisterView, ViewBase> {
 public:
  eng::Ref<Korvet::nsInputFieldView> m_AccountInputText;
  eng::Ref<Korvet::nsInputFieldView> m_PasswordInputText;
  eng::Ref<Korvet::nsInputFieldView> m_PasswordRepeatText;
  eng::Ref<Korvet::nsInputFieldView> m_RealNameText;
  eng::Ref<Korvet::nsInputFieldView> m_IDNumberText;
  eng::Ref<CommonButtonViewItem> m_ConfirmButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  // account, password, repeated password, legal name, identity number.
  eng::ui::Event<std::vector<std::string>> m_OnPressConfirm;
  eng::ui::Event<> m_OnPressCancel;
  std::string m_InputAccount;
  std::string m_InputPassword;
  std::string m_InputRepeatPassword;
  std::string m_InputRealName;
  std::string m_InputIDNumber;

  void Setup();
  void OnEndEditAccount(std::string text) { m_InputAccount = std::move(text); }
  void OnEndEditPassword(std::string text) { m_InputPassword = std::move(text); }
  void OnEndEditRepeatPassword(std::string text) { m_InputRepeatPassword = std::move(text); }
  void OnEndEditRealName(std::string text) { m_InputRealName = std::move(text); }
  void OnEndEditIDNumber(std::string text) { m_InputIDNumber = std::move(text); }
  void OnPressConfirmBtn() {
    m_OnPressConfirm.Invoke({m_InputAccount, m_InputPassword, m_InputRepeatPassword, m_InputRealName, m_InputIDNumber});
  }
  void OnPressCancelBtn() { m_OnPressCancel.Invoke(); }
};

class SimpleRegisterPresenter : public UIPresenter<SimpleRegisterView> {
 public:
  enum class Flag : int32_t { OnPressConfirm = 0, OnPressReturn = 1, OnPressCancel = 2 };
  static constexpr const char* kViewAsset = "SimpleRegister";
  // The oldest age that sees the anti-addiction notice.
  static constexpr int32_t kMinorAge = 17;

  using UIPresenter::UIPresenter;

  void Setup();
  const std::string& account() const { return m_Account; }
  const std::string& password() const { return m_Password; }
  const std::string& reinputPassword() const { return m_ReinputPassword; }
  const std::string& realName() const { return m_RealName; }
  const std::string& IDNumber() const { return m_IDNumber; }
  // The text key of the first check the typed values fail, in the screen's order; empty when all pass.
  std::string FirstInputError() const;

  UIPresenterRef loadingPresenter;
  std::string errorMsg;

  void OnLoaded(SimpleRegisterView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

 private:
  void UpdateRegistering(SubState& state);
  void ShowRegisterError(SubState& state);
  void ShowComplete(SubState& state);
  void ShowNotice(SubState& state);
  void CloseWith(int32_t action);
  Korvet::nsFlag<Flag> flag;
  std::string m_Account;
  std::string m_Password;
  std::string m_ReinputPassword;
  std::string m_RealName;
  std::string m_IDNumber;
};

// The input-error toast of the account screens: title "Common_InputField_Error", the check's key below;
// its close puts the screen's select state back to 0.
void ShowInputErrorToast(UIPresenterBase& screen, const std::string& key);

// The factory rows of both screens and of the first name screen (UserNameRegisterPresenter), and their
// layouts when an engine runs.
void RegisterSimpleLoginScreens();
void RegisterSimpleLoginLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
