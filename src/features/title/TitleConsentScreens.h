#pragma once
// The title's small screens that no flow opens yet: the SMS verification (UIType::SMSVerification, made
// directly: the factory has no row for it), the user policy consent (UIType::UserPolicy) and the first
// language choice (UIType::Language), and the two SMS connection sub-states.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ConfirmSMSVerification.h"
#include "api/SendSMSVerification.h"
#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "smsv" without the token: sends a code to the number; claims no status.
class SendSMSVerificationState : public ConnectionStateBase {
 public:
  SendSMSVerificationState(IBehaviour* parent, std::string phoneNum);
  void ModifyParameter(NoAuthConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  const std::shared_ptr<SendSMSVerification::Result>& result() const { return m_Result; }

 private:
  std::string m_PhoneNum;
  std::shared_ptr<SendSMSVerification::Result> m_Result;
};

// "smsvlogin" without the token: confirms the code sent to the number; claims no status.
class ConfirmSMSVerificationState : public ConnectionStateBase {
 public:
  ConfirmSMSVerificationState(IBehaviour* parent, std::string phoneNum, std::string verificationCode);
  void ModifyParameter(NoAuthConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  const std::shared_ptr<ConfirmSMSVerification::Result>& result() const { return m_Result; }

 private:
  std::string m_PhoneNum;
  std::string m_VerificationCode;
  std::shared_ptr<ConfirmSMSVerification::Result> m_Result;
};

class SMSVerificationView : public eng::ComponentT<SMSVerificationView, ViewBase> {
 public:
  eng::Ref<Korvet::nsInputFieldView> m_PhoneNumberInputText;
  eng::Ref<Korvet::nsInputFieldView> m_VerificationCodeInputText;
  eng::Ref<CommonButtonViewItem> m_SendButton;
  eng::Ref<CommonButtonViewItem> m_ConfirmButton;
  eng::ui::Event<std::string> m_OnPressSend;
  eng::ui::Event<std::string, std::string> m_OnPressConfirm;
  std::string m_InputPhoneNum;
  std::string m_InputVerificationCode;

  // The two fields with their placeholders, integer content.
  void Setup();
  void SetSendText(const std::string& text);
  // Bound by the layout: the fields' end of editing and the buttons.
  void OnEndEditPhoneNum(std::string text) { m_InputPhoneNum = std::move(text); }
  void OnEndEditVerificationCode(std::string text) { m_InputVerificationCode = std::move(text); }
  void OnPressSend() { m_OnPressSend.Invoke(m_InputPhoneNum); }
  void OnPressConfirm() { m_OnPressConfirm.Invoke(m_InputPhoneNum, m_InputVerificationCode); }
};

class SMSVerificationPresenter : public UIPresenter<SMSVerificationView> {
 public:
  enum class Flag : int32_t { OnPressSend = 0, OnPressConfirm = 1 };
  static constexpr float kCoolDownSeconds = 10.0f;
  static constexpr const char* kViewAsset = "UISMSVerification";

  using UIPresenter::UIPresenter;

  void Setup();
  // "(" + the whole seconds left + ")" while the cool-down runs, else "发送".
  static std::string SendText(float timeCount);

  float timeCount = 0;
  const std::string& phoneNum() const { return m_PhoneNum; }

  void OnLoaded(SMSVerificationView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

 private:
  void ShowToast(bool success, const std::string& titleKey, const std::string& textKey, int next);
  Korvet::nsFlag<Flag> m_Flag;
  std::string m_PhoneNum;
  std::string m_VerificationCode;
  NodeRef<SendSMSVerificationState> sendSMSVerification;
  NodeRef<ConfirmSMSVerificationState> confirmSMSVerification;
};

class UserPolicyView : public eng::ComponentT<UserPolicyView, ViewBase> {
 public:
  enum class ViewEvent : int32_t { TermsOfService = 0, PrivacyPolicy = 1 };

  eng::Ref<eng::ui::Toggle> m_Agree;
  eng::Ref<CommonButtonViewItem> m_Decide;
  eng::ui::Event<ViewEvent> m_OnPressViewEvent;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<bool> m_OnChangedPolicyToggle;
  eng::ui::Event<> m_OnPressCancel;

  // The decide button starts disabled, the toggle off.
  void Setup();
  bool agreed() const { return m_Agree && m_Agree->isOn(); }
  // Bound by the layout.
  void OnPressTermsOfService() { m_OnPressViewEvent.Invoke(ViewEvent::TermsOfService); }
  void OnPressPrivacyPolicy() { m_OnPressViewEvent.Invoke(ViewEvent::PrivacyPolicy); }
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnChangedPolicyToggle(bool on);
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
};

class UserPolicyPresenter : public UIPresenter<UserPolicyView> {
 public:
  enum class EventFlag : int32_t { OnPressTermsOfService = 0, OnPressPrivacyPolicy = 1, OnPressDecide = 2 };
  static constexpr const char* kViewAsset = "UIUserPolicy_Alert";

  using UIPresenter::UIPresenter;

  void Setup();
  bool isConsent = false;

  void OnLoaded(UserPolicyView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  void OpenPage(int32_t pageType);
  Korvet::nsFlag<EventFlag> m_Flag;
  bool m_CloseRequested = false;
};

class LanguageView : public eng::ComponentT<LanguageView, ViewBase> {
 public:
  enum class Language : int32_t { Ja = 0, En = 1 };
  eng::ui::Event<Language> m_OnPressLanguage;
  void OnPressJa() { m_OnPressLanguage.Invoke(Language::Ja); }
  void OnPressEn() { m_OnPressLanguage.Invoke(Language::En); }
};

class LanguagePresenter : public UIPresenter<LanguageView> {
 public:
  static constexpr const char* kViewAsset = "UILanguageSetting";
  using UIPresenter::UIPresenter;
  void Setup();
  void OnLoaded(LanguageView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  bool m_CloseRequested = false;
};

// The factory rows of the policy and language screens, and the three layouts when an engine runs.
void RegisterTitleConsentScreens();
void RegisterTitleConsentLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
