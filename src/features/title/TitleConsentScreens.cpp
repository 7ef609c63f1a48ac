/*
 * Drives the title's SMS, policy and language dialogs, with two SMS requests behind the first.
 * Listeners on the SMS and policy views only note a press, as a flag, a stored text or a close
 * request, and OnUpdateSelect acts on it during an update; the language listener applies the
 * choice at once. The SMS and policy presenters are numbered state machines: state 0 waits for a
 * press, and the states that open something stay put until its toast or page closes and sets the
 * next number. Setup comes first, as it starts the view load that OnLoaded completes by attaching
 * the listeners.
 */
#include "features/title/TitleConsentScreens.h"

#include <cmath>
#include <exception>
#include <utility>

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/title/TitleScreenParts.h"
#include "net/HKWWW.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

// ---- the SMS connection sub-states ---------------------------------------------------------------------------

SendSMSVerificationState::SendSMSVerificationState(IBehaviour* parent, std::string phoneNum)
    : ConnectionStateBase(parent, std::static_pointer_cast<NoAuthConnectionBase>(std::make_shared<SendSMSVerification>()),
                          true),
      m_PhoneNum(std::move(phoneNum)) {}

// The number is copied, not moved, so the state could build the same request again.
void SendSMSVerificationState::ModifyParameter(NoAuthConnectionBase& record) {
  auto request = std::make_shared<SendSMSVerification::RequestData>();
  request->phoneNum = m_PhoneNum;
  record.Request = std::move(request);
}

// An exception from reading the reply ends here with a log line. m_Result then stays null, as it
// does when the reply carries no result, so users of result() must check it.
void SendSMSVerificationState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  try {
    if (auto data = reply.GetData<SendSMSVerification::ResponseData>()) m_Result = data->result;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("smsv reply not readable: ") + e.what());
  }
}

ConfirmSMSVerificationState::ConfirmSMSVerificationState(IBehaviour* parent, std::string phoneNum,
                                                         std::string verificationCode)
    : ConnectionStateBase(parent,
                          std::static_pointer_cast<NoAuthConnectionBase>(std::make_shared<ConfirmSMSVerification>()),
                          true),
      m_PhoneNum(std::move(phoneNum)),
      m_VerificationCode(std::move(verificationCode)) {}

void ConfirmSMSVerificationState::ModifyParameter(NoAuthConnectionBase& record) {
  auto request = std::make_shared<ConfirmSMSVerification::RequestData>();
  request->phoneNum = m_PhoneNum;
  request->verificationCode = m_VerificationCode;
  record.Request = std::move(request);
}

// Handles an unreadable reply as the send state does: it is logged, and result() stays null.
void ConfirmSMSVerificationState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  try {
    if (auto data = reply.GetData<ConfirmSMSVerification::ResponseData>()) m_Result = data->result;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("smsvlogin reply not readable: ") + e.what());
  }
}

// ---- SMS verification ----------------------------------------------------------------------------------------

void SMSVerificationView::Setup() {
  if (auto* phone = m_PhoneNumberInputText.get())
    phone->Setup(UI::T::_("Common_InputField_PhoneNumber"), 0, eng::ui::InputField::ContentType::IntegerNumber);
  if (auto* code = m_VerificationCodeInputText.get())
    code->Setup(UI::T::_("Common_InputField_VefiricationCode"), 0, eng::ui::InputField::ContentType::IntegerNumber);
}

// Does nothing when the button or its label is absent, so the presenter can call it on every idle
// update without checks.
void SMSVerificationView::SetSendText(const std::string& text) {
  if (CommonButtonViewItem* send = m_SendButton.get())
    if (eng::ui::Text* label = send->Label()) label->SetText(text);
}

// Truncates rather than rounds: 9.98 gives "(9)" and 0.4 gives "(0)". The plain caption returns
// only once the count has reached 0.
std::string SMSVerificationPresenter::SendText(float timeCount) {
  if (timeCount <= 0) return "发送";
  return "(" + std::to_string(static_cast<int>(std::trunc(timeCount))) + ")";
}

void SMSVerificationPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabKVTNPath(kViewAsset));
  Open(false);
}

void SMSVerificationPresenter::OnLoaded(SMSVerificationView& view) {
  view.Setup();
  // Gives the button its caption at load, before the first idle update refreshes it.
  view.SetSendText(SendText(timeCount));
  // The listeners hold a NodeRef instead of a bare this and test it at each press, so a press that
  // comes after the presenter has gone is ignored.
  NodeRef<SMSVerificationPresenter> self(this);
  view.m_OnPressSend.AddListener([self](std::string phone) {
    if (SMSVerificationPresenter* p = self.get()) {
      p->m_PhoneNum = std::move(phone);
      p->m_Flag.AddFlag(Flag::OnPressSend);
    }
  });
  // Takes the phone again along with the code, so the confirm request uses the number the view
  // holds at this press, and confirming works without a send in this session of the screen.
  view.m_OnPressConfirm.AddListener([self](std::string phone, std::string code) {
    if (SMSVerificationPresenter* p = self.get()) {
      p->m_PhoneNum = std::move(phone);
      p->m_VerificationCode = std::move(code);
      p->m_Flag.AddFlag(Flag::OnPressConfirm);
    }
  });
}

// Starts a toast and moves to `next` only when it closes. Until then the select state keeps its
// number, and because it is not entered anew, no second request starts. An empty titleKey gives an
// empty title and skips the lookup.
void SMSVerificationPresenter::ShowToast(bool success, const std::string& titleKey, const std::string& textKey,
                                         int next) {
  NodeRef<SMSVerificationPresenter> self(this);
  auto toast = ToastData::Build(success ? ToastType::CommonSuccess : ToastType::CommonFailed,
                                titleKey.empty() ? std::string() : UI::T::_(titleKey), UI::T::_(textKey))
                   ->CloseListener([self, next](UIAnswerPtr) {
                     if (SMSVerificationPresenter* p = self.get())
                       if (SubState* s = p->selectState()) s->SetState(next);
                   });
  StartSubState(toast->SubState(*this));
}

// State 1 sends the code, state 2 confirms it, and both fall back to 0 after an error toast. Only
// a successful confirm leads to 3, where the presenter stays without closing itself.
void SMSVerificationPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0: {
      // The cool-down runs in state 0 only, so time spent on a request or a toast does not count.
      // The clamp turns 0.01 minus a 0.016 frame into 0.
      if (timeCount > 0) timeCount = std::max(0.0f, timeCount - eng::Time::deltaTime());
      if (SMSVerificationView* v = view()) v->SetSendText(SendText(timeCount));
      int next = -1;
      if (m_Flag.OneTimeFlag(Flag::OnPressSend)) next = 1;
      // Both flags are asked in the same update, and confirm wins when both are set.
      if (m_Flag.OneTimeFlag(Flag::OnPressConfirm)) next = 2;
      if (next >= 0) state.SetState(next);
      break;
    }
    case 1:
      if (state.IsOnEnter()) {
        // A send press during the cool-down goes straight back to 0, with no toast and no request.
        if (timeCount > 0) {
          state.SetState(0);
          break;
        }
        if (m_PhoneNum.empty()) {
          ShowToast(false, "Common_InputField_Error", "Common_InputField_PhoneNumberEmpty", 0);
          break;
        }
        sendSMSVerification = MakeNode<SendSMSVerificationState>(*this, m_PhoneNum);
        // The cool-down starts with the request, not with its success, so a failed send also makes
        // the player wait.
        timeCount = kCoolDownSeconds;
      }
      // The reference is empty after a rejected input and again once the outcome has been handled.
      // That keeps this block from raising a second toast while state 1 waits for the first to
      // close.
      if (SendSMSVerificationState* call = sendSMSVerification.get()) {
        // Read before Kill, because the outcome is still needed to pick the toast after the call
        // has been released.
        const bool ok = call->IsSucceed();
        if (ok || call->IsFailed() || call->IsCanceled()) {
          call->Kill();
          sendSMSVerification.Reset();
          if (ok)
            ShowToast(true, "Config_SendSMSVerification_CompleteTitle", "Config_SendSMSVerification_CompleteText", 0);
          else
            ShowToast(false, "", "Common_Connection_Error", 0);
        }
      }
      break;
    case 2:
      // Confirm has no cool-down check, so it can be used while the send button is still counting.
      // The number is checked before the code, and one missing input is reported at a time.
      if (state.IsOnEnter()) {
        if (m_PhoneNum.empty()) {
          ShowToast(false, "Common_InputField_Error", "Common_InputField_PhoneNumberEmpty", 0);
          break;
        }
        if (m_VerificationCode.empty()) {
          ShowToast(false, "Common_InputField_Error", "Common_InputField_VerificationCodeEmpty", 0);
          break;
        }
        confirmSMSVerification = MakeNode<ConfirmSMSVerificationState>(*this, m_PhoneNum, m_VerificationCode);
      }
      if (ConfirmSMSVerificationState* call = confirmSMSVerification.get()) {
        const bool ok = call->IsSucceed();
        // A cancelled call counts as a failure here; otherwise state 2 would wait for an outcome
        // that never comes.
        if (ok || call->IsFailed() || call->IsCanceled()) {
          call->Kill();
          confirmSMSVerification.Reset();
          if (ok)
            ShowToast(true, "Config_ConfirmSMSVerification_CompleteTitle", "Config_ConfirmSMSVerification_CompleteText",
                      3);
          else
            ShowToast(false, "", "Common_Connection_Error", 0);
        }
      }
      break;
    default:  // 3: verified; the owner decides what follows
      break;
  }
}

// Ends a request still under way before the base class tears the presenter down.
void SMSVerificationPresenter::OnKill() {
  if (SendSMSVerificationState* call = sendSMSVerification.get()) call->Kill();
  if (ConfirmSMSVerificationState* call = confirmSMSVerification.get()) call->Kill();
  UIPresenter::OnKill();
}

// ---- user policy ---------------------------------------------------------------------------------------------

void UserPolicyView::Setup() {
  // Set without notifying, so OnChangedPolicyToggle does not run; the decide button is therefore
  // disabled by hand on the next line.
  if (m_Agree) m_Agree->SetIsOnWithoutNotify(false);
  if (m_Decide) m_Decide->SetInteractable(false);
}

void UserPolicyView::OnChangedPolicyToggle(bool on) {
  if (m_Decide) m_Decide->SetInteractable(on);
  m_OnChangedPolicyToggle.Invoke(on);
}

void UserPolicyPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void UserPolicyPresenter::OnLoaded(UserPolicyView& view) {
  view.Setup();
  NodeRef<UserPolicyPresenter> self(this);
  view.m_OnPressViewEvent.AddListener([self](UserPolicyView::ViewEvent e) {
    if (UserPolicyPresenter* p = self.get())
      p->m_Flag.AddFlag(e == UserPolicyView::ViewEvent::TermsOfService ? EventFlag::OnPressTermsOfService
                                                                      : EventFlag::OnPressPrivacyPolicy);
  });
  view.m_OnPressDecide.AddListener([self] {
    UserPolicyPresenter* p = self.get();
    // Checks the toggle again at the press, so consent does not rest on the button's disabled
    // state alone.
    if (p && p->view() && p->view()->agreed()) p->m_Flag.AddFlag(EventFlag::OnPressDecide);
  });
  // Cancel sets a request of its own instead of a flag, because it must work in every state and
  // not just in state 0.
  view.m_OnPressCancel.AddListener([self] {
    if (UserPolicyPresenter* p = self.get()) p->m_CloseRequested = true;
  });
}

// Opens the web page for state 1 or 2 and returns to 0 when it closes. If no screen can be made,
// it returns to 0 at once; without that the state would wait for a close event that never arrives.
void UserPolicyPresenter::OpenPage(int32_t pageType) {
  IUIPresenter* screen = CreateScreen(vm(), UIType::WebView);
  if (!screen) {
    if (SubState* s = selectState()) s->SetState(0);
    return;
  }
  // The page's frame is the page type minus one.
  if (auto* web = dynamic_cast<WebViewPresenter*>(screen))
    web->Setup(WebViewUtility::GetURL(static_cast<WebViewType>(pageType)),
               WebViewUtility::GetUIPath(static_cast<WebViewUIType>(pageType - 1)));
  NodeRef<UserPolicyPresenter> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    if (UserPolicyPresenter* p = self.get())
      if (SubState* s = p->selectState()) s->SetState(0);
  });
}

void UserPolicyPresenter::OnUpdateSelect(SubState& state) {
  // Comes before the switch, so a cancel takes precedence over a press noted in the same update.
  if (TakeCloseRequest(*this, m_CloseRequested)) return;
  switch (state.GetState()) {
    case 0:
      // The else-if chain takes one press per update, in the order terms, privacy, decide; flags
      // further down are not asked until a later update.
      if (m_Flag.OneTimeFlag(EventFlag::OnPressTermsOfService)) {
        state.SetState(1);
      } else if (m_Flag.OneTimeFlag(EventFlag::OnPressPrivacyPolicy)) {
        state.SetState(2);
      } else if (m_Flag.OneTimeFlag(EventFlag::OnPressDecide)) {
        state.SetState(3);
      }
      break;
    case 1:
      if (state.IsOnEnter()) OpenPage(static_cast<int32_t>(WebViewType::Terms));
      break;
    case 2:
      if (state.IsOnEnter()) OpenPage(static_cast<int32_t>(WebViewType::PrivacyPolicy));
      break;
    case 3:
      if (state.IsOnEnter()) {
        // The agreement is saved and isConsent set before Close, so whoever reacts to the closing
        // already sees the consent. A cancel leaves isConsent false.
        PlayerPrefsController::SaveTermsAgreementStatus(1);
        isConsent = true;
        Close(nullptr, false);
      }
      break;
    default:
      break;
  }
}

// ---- first language ------------------------------------------------------------------------------------------

void LanguagePresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(kViewAsset));
  Open(false);
}

void LanguagePresenter::OnLoaded(LanguageView& view) {
  NodeRef<LanguagePresenter> self(this);
  view.m_OnPressLanguage.AddListener([self](LanguageView::Language language) {
    LanguagePresenter* p = self.get();
    if (!p) return;
    VM* owner = p->vm();
    // Without a localize manager the language stays as it is, yet the first choice is still saved
    // and the screen still closes.
    if (owner && owner->localizeManager)
      owner->localizeManager->ChangeLanguage(
          language == LanguageView::Language::Ja ? Korvet::nsLanguageType::JAPANESE : Korvet::nsLanguageType::ENGLISH,
          false);
    PlayerPrefsController::SaveFirstLanguage(1);
    // Only asks for the close; OnUpdateSelect carries it out, outside the view's own event.
    p->m_CloseRequested = true;
  });
}

void LanguagePresenter::OnUpdateSelect(SubState&) { TakeCloseRequest(*this, m_CloseRequested); }

void RegisterTitleConsentScreens() {
  UIPresenterFactory::Register<UserPolicyPresenter>(UIType::UserPolicy);
  UIPresenterFactory::Register<LanguagePresenter>(UIType::Language);
  // The layouts go into a service of the running engine, so when none exists yet only the factory
  // rows are added.
  if (eng::Engine::HasCurrent()) RegisterTitleConsentLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
