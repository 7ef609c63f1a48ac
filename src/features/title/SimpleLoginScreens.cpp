/*
 * Drives the login and registration screens as small numbered state machines. View events copy the
 * typed values into the presenter and raise a flag; OnUpdateSelect reads the flags in state 0,
 * checks the input and moves on until the screen closes with an answer. Registration also polls
 * the HTTP manager and passes through dialogs. Callbacks that may come late hold a NodeRef, and
 * the dialog ones also check that the state they belong to is still current.
 */
#include "features/title/SimpleLoginScreens.h"

#include <memory>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "features/sdk/FilterSensitiveWords.h"
#include "features/sdk/IdentityCard.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "net/HttpManager.h"
#include "net/RegisterData.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using ContentType = eng::ui::InputField::ContentType;

// A field the layout left unset is skipped, so a view with fewer fields still sets up.
void SetupField(eng::Ref<Korvet::nsInputFieldView>& field, const char* placeholderKey, ContentType type) {
  if (Korvet::nsInputFieldView* view = field.get()) view->Setup(UI::T::_(placeholderKey), 0, type);
}

// A one-button dialog with an empty title; any close runs `onClose`.
bool ShowMessage(VM* owner, const std::string& message, std::function<void()> onClose) {
  auto model = SystemDialogViewModel::Build("", message, UI::T::_("Common_Decide"));
  model->CloseListener([onClose = std::move(onClose)](UIAnswerPtr) { onClose(); });
  // False means that no dialog is up and `onClose` will not run, so the caller has to move its
  // state on itself or the screen would hang.
  return owner && model->Presenter(*owner);
}

}  // namespace

// The caller stays in its checking state while the toast is up; only the toast's close reopens
// input. The reference is weak because the screen may be gone by then.
void ShowInputErrorToast(UIPresenterBase& screen, const std::string& key) {
  NodeRef<UIPresenterBase> self(&screen);
  auto toast = ToastData::Build(ToastType::None, UI::T::_("Common_InputField_Error"), UI::T::_(key))
                   ->CloseListener([self](UIAnswerPtr) {
                     if (UIPresenterBase* p = self.get())
                       if (SubState* s = p->selectState()) s->SetState(0);
                   });
  screen.StartSubState(toast->SubState(screen));
}

// ---- login ---------------------------------------------------------------------------------------------------

void SimpleLoginView::Setup() {
  SetupField(m_AccountInputText, "Common_InputField_Account", ContentType::Alphanumeric);
  SetupField(m_PasswordInputText, "Common_InputField_Password", ContentType::Password);
}

void SimpleLoginPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabKVTNPath(kViewAsset));
  Open(false);
}

// The listeners are attached here because the view exists only once its prefab has loaded.
void SimpleLoginPresenter::OnLoaded(SimpleLoginView& view) {
  view.Setup();
  NodeRef<SimpleLoginPresenter> self(this);
  view.m_OnPressConfirm.AddListener([self](std::string account, std::string password) {
    if (SimpleLoginPresenter* p = self.get()) {
      p->m_Account = std::move(account);
      p->m_Password = std::move(password);
      // Raised after both values are stored, so the select step never checks half of an input.
      p->flag.AddFlag(Flag::OnPressConfirm);
    }
  });
  view.m_OnPressRegister.AddListener(eng::WeakRelay(self, &SimpleLoginPresenter::flag, Flag::OnPressRegister));
}

// States: 0 waits for a press, 1 checks the input, 2 closes with Login, 3 closes with Register.
void SimpleLoginPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0: {
      // Both flags are read in the same step, and the later one wins: with confirm and register
      // both raised, next becomes 1 and then 3, so registration opens.
      int next = -1;
      if (flag.OneTimeFlag(Flag::OnPressConfirm)) next = 1;
      if (flag.OneTimeFlag(Flag::OnPressRegister)) next = 3;
      if (next >= 0) state.SetState(next);
      break;
    }
    case 1:
      // The check runs once per entry; without this the toast would be started again on every
      // update while it is showing.
      if (!state.IsOnEnter()) break;
      if (m_Account.empty())
        ShowInputErrorToast(*this, "Common_InputField_AccountEmpty");
      else if (m_Password.empty())
        ShowInputErrorToast(*this, "Common_InputField_PasswordEmpty");
      else
        state.SetState(2);
      break;
    case 2:
    case 3:
      if (state.IsOnEnter()) {
        // The answer carries only the chosen action. The typed values are read through account()
        // and password().
        auto answer = std::make_shared<UIAnswer::LoginOrRegister>();
        answer->action = state.GetState() == 2 ? UIAnswer::LoginOrRegister::Action::Login
                                               : UIAnswer::LoginOrRegister::Action::Register;
        Close(answer, false);
      }
      break;
    default:
      break;
  }
}

// ---- registration --------------------------------------------------------------------------------------------

void SimpleRegisterView::Setup() {
  SetupField(m_AccountInputText, "Common_InputField_Account", ContentType::Alphanumeric);
  SetupField(m_PasswordInputText, "Common_InputField_Password", ContentType::Password);
  SetupField(m_PasswordRepeatText, "Common_InputField_ReinputPassword", ContentType::Password);
  SetupField(m_RealNameText, "Common_InputField_RealName", ContentType::Name);
  SetupField(m_IDNumberText, "Common_InputField_IDNumber", ContentType::Alphanumeric);
}

void SimpleRegisterPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabKVTNPath(kViewAsset));
  Open(false);
}

void SimpleRegisterPresenter::OnLoaded(SimpleRegisterView& view) {
  view.Setup();
  NodeRef<SimpleRegisterPresenter> self(this);
  view.m_OnPressConfirm.AddListener([self](std::vector<std::string> values) {
    SimpleRegisterPresenter* p = self.get();
    if (!p) return;
    // Makes the five reads below valid for a list of any length; a missing value becomes an empty
    // string, which FirstInputError then reports.
    values.resize(5);
    p->m_Account = std::move(values[0]);
    p->m_Password = std::move(values[1]);
    p->m_ReinputPassword = std::move(values[2]);
    p->m_RealName = std::move(values[3]);
    p->m_IDNumber = std::move(values[4]);
    p->flag.AddFlag(Flag::OnPressConfirm);
  });
  view.m_OnPressCancel.AddListener(eng::WeakRelay(self, &SimpleRegisterPresenter::flag, Flag::OnPressCancel));
}

// The order matters: emptiness comes before format, and the passwords are compared only when both
// are filled. With "abc1" and an empty repeat the result is ReinputPasswordEmpty, not NotSame.
// Only the account goes through the word filter.
std::string SimpleRegisterPresenter::FirstInputError() const {
  if (m_Account.empty()) return "Common_InputField_AccountEmpty";
  if (FilterSensitiveWords::IsContainSensitiveWords(std::string_view(m_Account)))
    return "Common_InputField_Account_FailedNGWords";
  if (m_Password.empty()) return "Common_InputField_PasswordEmpty";
  if (m_ReinputPassword.empty()) return "Common_InputField_ReinputPasswordEmpty";
  if (m_Password != m_ReinputPassword) return "Common_InputField_ReinputPassword_NotSame";
  if (m_RealName.empty()) return "Common_InputField_RealNameEmpty";
  if (!IdentityCard::CheckChineseName(m_RealName)) return "Common_InputField_RealName_FormatError";
  if (m_IDNumber.empty()) return "Common_InputField_IDNumberEmpty";
  if (!IdentityCard::CheckIDNumber(m_IDNumber)) return "Common_InputField_IDNumber_FormatError";
  return {};
}

void SimpleRegisterPresenter::CloseWith(int32_t action) {
  auto answer = std::make_shared<UIAnswer::SuccessOrCancel>();
  answer->action = static_cast<UIAnswer::SuccessOrCancel::Action>(action);
  Close(answer, false);
}

// The usual path is 0, 1, 2, 5, then 7, with 6 in between for a minor. State 3 shows an error and
// returns to 0, and 4 closes as cancelled. The dialog callbacks test these numbers, so renumbering
// a case means changing them too.
void SimpleRegisterPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0: {
      // As on the login screen, the later flag wins: confirm and cancel together give 4, and
      // nothing is sent.
      int next = -1;
      if (flag.OneTimeFlag(Flag::OnPressConfirm)) next = 1;
      if (flag.OneTimeFlag(Flag::OnPressCancel)) next = 4;
      if (next >= 0) state.SetState(next);
      break;
    }
    case 1:
      if (!state.IsOnEnter()) break;
      if (const std::string key = FirstInputError(); !key.empty())
        ShowInputErrorToast(*this, key);
      else
        state.SetState(2);
      break;
    case 2:
      UpdateRegistering(state);
      break;
    case 3:
      if (state.IsOnEnter()) ShowRegisterError(state);
      break;
    case 4:
      if (state.IsOnEnter()) CloseWith(static_cast<int32_t>(UIAnswer::SuccessOrCancel::Action::Cancel));
      break;
    case 5:
      if (state.IsOnEnter()) ShowComplete(state);
      break;
    case 6:  // a minor: the anti-addiction notice first
      if (state.IsOnEnter()) ShowNotice(state);
      break;
    case 7:
      if (state.IsOnEnter()) CloseWith(static_cast<int32_t>(UIAnswer::SuccessOrCancel::Action::Success));
      break;
    default:
      break;
  }
}

// The entering update sends the request; the following ones poll for its result. While there is
// neither success nor an error, the state stays at 2 and the loading screen stays up.
void SimpleRegisterPresenter::UpdateRegistering(SubState& state) {
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  if (state.IsOnEnter()) {
    // Otherwise the text of an earlier failed attempt could be shown for this one.
    errorMsg.clear();
    // Checked before the loading screen opens, so this way out leaves nothing to close. The empty
    // errorMsg makes state 3 show the general connection text.
    if (!http) {
      state.SetState(3);
      return;
    }
    loadingPresenter = OpenSimpleNowloading(owner, "SimpleRegisterPresenter");
    http->Register(WWWKit::RegisterData(m_Account, m_Password, m_RealName, m_IDNumber));
    return;
  }
  if (!http) return;
  if (http->RegisterSuccess()) {
    CloseSimpleNowloading(loadingPresenter);
    state.SetState(5);
  } else if (std::string message; http->HasConnectionError(message)) {
    errorMsg = std::move(message);
    CloseSimpleNowloading(loadingPresenter);
    state.SetState(3);
  }
}

void SimpleRegisterPresenter::ShowRegisterError(SubState& state) {
  // Without the server's own text the player still learns that the registration did not go through.
  const std::string message = errorMsg.empty() ? UI::T::_("Common_Connection_Error") : errorMsg;
  NodeRef<SimpleRegisterPresenter> self(this);
  // Closing goes back to 0 for another try. The state test ignores a close that arrives after the
  // screen has moved on.
  const bool shown = ShowMessage(vm(), message, [self] {
    if (SimpleRegisterPresenter* p = self.get())
      if (SubState* s = p->selectState(); s && s->IsState(3)) s->SetState(0);
  });
  if (!shown) state.SetState(0);
}

void SimpleRegisterPresenter::ShowComplete(SubState& state) {
  // Worked out once and captured, so the dialog's close and the fallback below choose alike: age
  // 17 gives state 6 and the notice, 18 gives 7.
  const int32_t age = IdentityCard::GetAgeByBirth(IdentityCard::GetBrithdayFromIdCard(m_IDNumber));
  NodeRef<SimpleRegisterPresenter> self(this);
  // The notice opens from the select step: a screen made inside the dialog's close would be closed with it.
  const bool shown = ShowMessage(vm(), UI::T::_("Register_CompleteText"), [self, age] {
    SimpleRegisterPresenter* p = self.get();
    SubState* s = p ? p->selectState() : nullptr;
    if (s && s->IsState(5)) s->SetState(age > kMinorAge ? 7 : 6);
  });
  if (!shown) state.SetState(age > kMinorAge ? 7 : 6);
}

// The notice does not decide the outcome: the account is already registered, so a notice that
// can't be created leads straight to state 7, as closing it does.
void SimpleRegisterPresenter::ShowNotice(SubState& state) {
  auto* notice = dynamic_cast<AnnouncementPresenter*>(CreateScreen(vm(), UIType::Announcement));
  if (!notice) {
    state.SetState(7);
    return;
  }
  NodeRef<SimpleRegisterPresenter> self(this);
  // Attached before Setup, so even a close during Setup would be heard.
  notice->onClose().AddListener([self](const UIAnswerPtr&) {
    SimpleRegisterPresenter* p = self.get();
    if (SubState* s = p ? p->selectState() : nullptr; s && s->IsState(6)) s->SetState(7);
  });
  notice->Setup(AnnouncementPresenter::AnnouncementType::Anti_Addiction_Common);
}

void SimpleRegisterPresenter::OnKill() {
  // A kill during state 2 would otherwise leave the loading screen open, since only the request's
  // result closes it there.
  CloseSimpleNowloading(loadingPresenter);
  UIPresenter::OnKill();
}

void RegisterSimpleLoginScreens() {
  UIPresenterFactory::Register<SimpleLoginPresenter>(UIType::SimpleLogin);
  UIPresenterFactory::Register<SimpleRegisterPresenter>(UIType::SimpleRegister);
  UIPresenterFactory::Register<UserNameRegisterPresenter>(UIType::UserNameRegister);
  // Without a running engine there is no prefab registry to fill; the factory rows above are still
  // made.
  if (eng::Engine::HasCurrent()) RegisterSimpleLoginLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
