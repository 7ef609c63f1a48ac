/*
 * Drives the Harwick ID input screen as a small state machine, and a simpler help page beside it.
 * A press on the view stores the typed values and raises a flag; Main picks that up and branches
 * by mode, either to one linking request or to a chain of token, player lookup and confirmation
 * screen. Each request step creates a child state node on enter, polls it on later updates, copies
 * its result and then kills it. Failures come back to Main, so the player can send again without
 * reopening the screen.
 */
#include "features/title/account/HarwickIdScreens.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

namespace {

// The sub state machine takes its state as a plain int, and a scoped enum does not convert by
// itself.
constexpr int InputState(CooperateHarwickIdInputPresenter::State s) { return static_cast<int>(s); }

}  // namespace

// ---- view

void CooperateHarwickIdInputView::Setup(IBehaviour* parent, const CooperateHarwickIdInputViewModel& model) {
  // Each child reference is tested before use, so a missing part is skipped and the rest is still
  // set up.
  if (CommonScreenModalViewItem* modal = m_CommonScreenModalViewItem.get()) {
    CommonScreenModalViewModel frame;
    frame.titleText = UI::T::_("Cooperate_HarwickId_InputField_MainTitle");
    frame.mainText = UI::T::_("Cooperate_HarwickId_InputField_MainText");
    frame.warningText = UI::T::_("Cooperate_HarwickId_InputField_Warning");
    frame.decideButtonText = UI::T::_("Cooperate_InputField_ButtonText");
    // The warning text is set either way; the error flag only decides whether it is emphasised.
    frame.emphasisWarning = model.hasError;
    modal->Setup(parent, frame);
  }
  // These two texts come from the model because they differ between linking and logging in.
  if (eng::ui::Text* title = m_TitleText.get()) title->SetText(model.titleText);
  if (eng::ui::Text* button = m_ButtonText.get()) button->SetText(model.buttonText);
  // The end-edit actions are held by the input fields, so they capture a reference they can test
  // instead of a raw this.
  eng::Ref<CooperateHarwickIdInputView> self(this);
  if (Korvet::nsInputFieldView* email = m_EmailInputFieldView.get()) {
    email->Setup(UI::T::_("Common_InputField_Email"), 0, eng::ui::InputField::ContentType::Standard);
    // The stored value changes when an edit ends, not on each keystroke, and the stored value is
    // what a press sends.
    email->SetEndEditAction([self](eng::ui::InputField& field) {
      if (self) self->m_InputEmail = field.text();
    });
  }
  if (Korvet::nsInputFieldView* password = m_PasswordInputFieldView.get()) {
    password->Setup(UI::T::_("Common_InputField_Password"), 0, eng::ui::InputField::ContentType::Password);
    password->SetEndEditAction([self](eng::ui::InputField& field) {
      if (self) self->m_InputPassword = field.text();
    });
  }
  // A value written into a field is also what a press sends.
  if (model.email) {
    // An unset optional leaves the field and the stored value alone, while an empty string clears
    // both. After a Setup with email set to "", the next press sends an empty e-mail unless the
    // player types a new one.
    m_InputEmail = *model.email;
    if (Korvet::nsInputFieldView* email = m_EmailInputFieldView.get()) email->SetInputFieldText(*model.email);
  }
  if (model.password) {
    m_InputPassword = *model.password;
    if (Korvet::nsInputFieldView* password = m_PasswordInputFieldView.get())
      password->SetInputFieldText(*model.password);
  }
}

// ---- input screen

void CooperateHarwickIdInputPresenter::Setup(std::shared_ptr<CommonPlayerTextViewItemModel> playerInfo,
                                             SwitchAccountOrCooperate mode) {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
  // OnLoaded reads the mode for its texts, so both members must be in place before the view has
  // finished loading.
  m_PlayerTextViewItemModel = std::move(playerInfo);
  m_SwitchAccountOrCooperate = mode;
}

// Read again when the view is set up a second time after a rejected link, so the title stays the
// same.
std::string CooperateHarwickIdInputPresenter::GetTitleText() const {
  return UI::T::_(m_SwitchAccountOrCooperate == SwitchAccountOrCooperate::Cooperate
                      ? "Cooperate_HarwickId_InputField_MainTitle"
                      : "Login_HarwickId_InputField_MainTitle");
}

std::string CooperateHarwickIdInputPresenter::GetButtonText() const {
  return UI::T::_(m_SwitchAccountOrCooperate == SwitchAccountOrCooperate::Cooperate ? "Cooperate_InputField_ButtonText"
                                                                                     : "Login_InputField_ButtonText");
}

// The first Setup leaves the optionals unset and the error flag off, so the fields start
// untouched. The listeners are added here and not in the view's Setup, because that Setup can run
// again on the same view and would stack a second set.
void CooperateHarwickIdInputPresenter::OnLoaded(CooperateHarwickIdInputView& view) {
  CooperateHarwickIdInputViewModel model;
  model.titleText = GetTitleText();
  model.buttonText = GetButtonText();
  view.Setup(this, model);
  NodeRef<CooperateHarwickIdInputPresenter> self(this);
  view.m_OnPressCooperateHarwickIdInputButton.AddListener([self](std::string email, std::string password) {
    CooperateHarwickIdInputPresenter* node = self.get();
    if (!node) return;
    // With either value empty the flag is not raised, so this press starts no request.
    if (email.empty() || password.empty()) {
      StartAccountToastSubState(*node, ToastType::CommonImpossible, "Common_InputField_Error",
                                "Common_InputField_EmailOrPasswordEmpty");
      return;
    }
    // The values are stored before the flag is raised, because the state that reacts to it builds
    // its request from them.
    node->m_Email = std::move(email);
    node->m_Password = std::move(password);
    node->flag.Add(Flag::OnPressLoginOrCooperate);
  });
  view.m_OnPressCancel.AddListener([self] {
    CooperateHarwickIdInputPresenter* node = self.get();
    // Cancel closes with a null answer, where a finished link or switch passes an answer object.
    // The closing test keeps a second press from closing twice.
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void CooperateHarwickIdInputPresenter::ToMain() {
  // Runs from toast and dialog callbacks, outside OnUpdateSelect, so it looks up the sub state
  // itself and accepts that there may be none.
  if (SubState* select = selectState()) select->SetState(InputState(State::Main));
}

// The caller has already dropped its request node, so while the toast is up the current state
// finds a null reference on each update and simply waits.
void CooperateHarwickIdInputPresenter::FailedToast(const char* subKey) {
  NodeRef<CooperateHarwickIdInputPresenter> self(this);
  ShowAccountToast(*this, ToastType::CommonFailed, "", subKey,
      eng::WeakListener(self, &CooperateHarwickIdInputPresenter::ToMain));
}

void CooperateHarwickIdInputPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      // Only Main reads the press flag. Cooperate needs a single state, while switching starts
      // with the token and reaches the other two states from there.
      if (flag.OneTime(Flag::OnPressLoginOrCooperate))
        state.SetState(InputState(m_SwitchAccountOrCooperate == SwitchAccountOrCooperate::Cooperate
                                      ? State::Cooperate
                                      : State::SwitchAccountGetToken));
      break;
    case State::Cooperate: UpdateCooperate(state); break;
    case State::SwitchAccountGetToken: UpdateGetToken(state); break;
    case State::SwitchAccountGetUserData: UpdateGetUserData(state); break;
    case State::SwitchAccount:
      // The confirmation is opened on enter only; later updates wait for its answer, as opening on
      // each update would stack screens.
      if (state.IsOnEnter()) EnterSwitchAccount();
      break;
  }
}

void CooperateHarwickIdInputPresenter::UpdateCooperate(SubState& state) {
  if (state.IsOnEnter()) {
    // A new node is made on each entry, so a retry uses the values of the latest press. Its result
    // is polled from the next update on.
    associateHarwickIdState = MakeNode<AssociateHarwickIdState>(*this, m_Email, m_Password);
    return;
  }
  AssociateHarwickIdState* associate = associateHarwickIdState.get();
  if (!associate || !associate->Finished()) return;
  // The result is copied out first, since the node must not be read after Kill and the cleared
  // reference.
  const AssociateHarwickIdState::Result result = associate->result;
  associate->Kill();
  associateHarwickIdState = {};
  NodeRef<CooperateHarwickIdInputPresenter> self(this);
  using R = AssociateHarwickIdState::Result;
  switch (result) {
    case R::Success:
      // The state stays in Cooperate while the toast shows. The screen closes when the toast does,
      // and its answer tells the opener that the link changed.
      ShowAccountToast(*this, ToastType::CommonSuccess, "AccountCommon_Cooperate_Complete",
                       "AccountCommon_Cooperate_CompleteSub", [self] {
                         CooperateHarwickIdInputPresenter* node = self.get();
                         if (!node || node->IsClosing()) return;
                         auto answer = std::make_shared<UIAnswer::ChangeAccountCooperationInfo>();
                         answer->hasChange = true;
                         node->Close(std::move(answer), false);
                       });
      break;
    case R::NotFound: FailedToast("Cooperate_HarwickId_EmailOrPasswordInvalid"); break;
    case R::AccountAlreadyUse:
      ShowAccountDialog(*this, "Common_InputField_Error", "AccountCommon_AlreadyUse", [self] {
        CooperateHarwickIdInputPresenter* node = self.get();
        if (!node) return;
        // The warning is emphasised and both fields emptied.
        if (CooperateHarwickIdInputView* shown = node->view()) {
          CooperateHarwickIdInputViewModel model;
          model.titleText = node->GetTitleText();
          model.buttonText = node->GetButtonText();
          // Set but empty strings, because leaving the optionals unset would keep the rejected
          // values in the fields.
          model.email = "";
          model.password = "";
          model.hasError = true;
          shown->Setup(node, model);
        }
        // The presenter's own copies are emptied too, even when there is no view left to set up.
        node->m_Email.clear();
        node->m_Password.clear();
        node->ToMain();
      });
      break;
    case R::Timeout: FailedToast("Common_Connection_Error_TimeOut"); break;
    default: FailedToast("Common_Connection_Error"); break;
  }
}

void CooperateHarwickIdInputPresenter::UpdateGetToken(SubState& state) {
  if (state.IsOnEnter()) {
    fetchHarwickIdTokenState = MakeNode<FetchHarwickIdTokenState>(*this, m_Email, m_Password);
    return;
  }
  FetchHarwickIdTokenState* fetch = fetchHarwickIdTokenState.get();
  if (!fetch || !fetch->Finished()) return;
  const FetchHarwickIdTokenState::Result result = fetch->result;
  // Copied by value, because the node that owns the string is killed on the next line.
  const std::string token = fetch->token();
  fetch->Kill();
  fetchHarwickIdTokenState = {};
  using R = FetchHarwickIdTokenState::Result;
  if (result == R::Success) {
    // Stored before the state changes: the lookup takes it on enter, and the confirmation screen
    // is given the same token later.
    m_Token = token;
    state.SetState(InputState(State::SwitchAccountGetUserData));
    return;
  }
  FailedToast(result == R::NotFound  ? "Cooperate_HarwickId_EmailOrPasswordInvalid"
              : result == R::Timeout ? "Common_Connection_Error_TimeOut"
                                     : "Common_Connection_Error");
}

void CooperateHarwickIdInputPresenter::UpdateGetUserData(SubState& state) {
  if (state.IsOnEnter()) {
    fetchPlayerDataByHarwickIdState = MakeNode<FetchPlayerDataByTakeOverConnectionState>(*this, m_Token);
    return;
  }
  FetchPlayerDataByTakeOverConnectionState* lookUp = fetchPlayerDataByHarwickIdState.get();
  if (!lookUp || !lookUp->Finished()) return;
  const auto result = lookUp->result;
  const auto found = lookUp->playerInfo();
  lookUp->Kill();
  fetchPlayerDataByHarwickIdState = {};
  using R = FetchPlayerDataByTakeOverConnectionState::Result;
  // There are two ways to hit the device's own account: the lookup says so with ItsMe, or it
  // succeeds with the display ID already shown. With 100 on the device, a found 100 is the same
  // account and a found 200 is not. When the device has no account, a success counts as another
  // one.
  const bool sameAccount =
      result == R::ItsMe || (result == R::Success && found && m_PlayerTextViewItemModel &&
                             m_PlayerTextViewItemModel->displayId == found->display_id);
  if (result == R::Success && !sameAccount) {
    // Kept for EnterSwitchAccount, which shows it as the account to switch to.
    m_TargetPlayerInfo = found;
    state.SetState(InputState(State::SwitchAccount));
    return;
  }
  // The same-account test comes first, because ItsMe matches none of the later results and would
  // otherwise be shown as a connection error.
  FailedToast(sameAccount            ? "Login_HarwickId_SameUser"
              : result == R::Timeout ? "Common_Connection_Error_TimeOut"
              : result == R::NotFound ? "Cooperate_HarwickId_EmailOrPasswordInvalid"
                                      : "Common_Connection_Error");
}

void CooperateHarwickIdInputPresenter::EnterSwitchAccount() {
  NodeRef<CooperateHarwickIdInputPresenter> self(this);
  OpenAccountScreen<AccountLoginConfirmPresenter>(
      *this, UIType::AccountLoginConfirm,
      [&](AccountLoginConfirmPresenter& confirm) { confirm.Setup(m_PlayerTextViewItemModel, m_Token, m_TargetPlayerInfo); },
      [self](const UIAnswerPtr& answer) {
        CooperateHarwickIdInputPresenter* node = self.get();
        if (!node) return;
        // Declining the confirmation keeps this screen open and returns to Main. After a switch
        // this screen closes too, with its own answer for whoever opened it.
        if (!IsSwitched(answer)) return node->ToMain();
        if (node->IsClosing()) return;
        auto switched = std::make_shared<UIAnswer::AccountSwitched>();
        switched->isSwitched = true;
        node->Close(std::move(switched), false);
      });
}

void CooperateHarwickIdInputPresenter::OnKill() {
  // A step that finished has already cleared its reference, so this reaches only a request still
  // running when the screen goes.
  if (AssociateHarwickIdState* s = associateHarwickIdState.get()) s->Kill();
  if (FetchHarwickIdTokenState* s = fetchHarwickIdTokenState.get()) s->Kill();
  if (FetchPlayerDataByTakeOverConnectionState* s = fetchPlayerDataByHarwickIdState.get()) s->Kill();
  UIPresenter::OnKill();
}

// ---- help page

void MenuHelpHarwickIIDPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuHelpHarwickIIDPresenter::OnLoaded(MenuHelpHarwickIIDView& view) {
  view.Setup();
  NodeRef<MenuHelpHarwickIIDPresenter> self(this);
  // The link press is left for OnUpdateSelect to handle through the flag, while the close press
  // acts at once.
  view.m_OnPressLink.AddListener(eng::WeakRelay(self, &MenuHelpHarwickIIDPresenter::flag, Flag::OnPressLink));
  view.m_OnPressClose.AddListener([self] {
    MenuHelpHarwickIIDPresenter* node = self.get();
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void MenuHelpHarwickIIDPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (flag.OneTimeFlag(Flag::OnPressLink)) state.SetState(static_cast<int>(State::Link));
      break;
    case State::Link:
      // Link lasts one update, so each pass counts once: a first press takes the count from 0 to
      // 1.
      ++links_;
      state.SetState(static_cast<int>(State::Wait));
      break;
  }
}

}  // namespace Vantor
