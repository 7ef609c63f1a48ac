/*
 * Moves the device to another account, from choosing the login to clearing the old account's data.
 * AccountSwitchPresenter turns presses into flags, looks up the target account and opens
 * AccountLoginConfirmPresenter, which runs the switch and answers with AccountSwitched. Both
 * screens are state machines: work starts on the frame a state is entered, and later frames poll a
 * child node or wait for a callback. A polled child is read, killed and its reference emptied, in
 * that order, so its result is handled once.
 */
#include "features/title/account/AccountSwitchScreens.h"

#include <stdexcept>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/HarwickIdScreens.h"
#include "net/AuthClient.h"
#include "net/HttpManager.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

using Connection = WWWKit::HttpDefine::TakeOverConnectionType;

// Drops what is held for the account played so far. Afterwards GetPlayerDataSet has nothing to
// return until new data is set, so readers have to test for null, as AccountSwitchPresenter::Setup
// does.
void ClearAccountBoundState(VM& vm) {
  PlayerPrefsController::AssumptionClear();
  PlayerDataManager::SetPlayerDataSet(nullptr);
  if (vm.cache) vm.cache->Clear();
  if (HttpManager* http = vm.httpManager.get()) {
    // Requests still under way belong to the old account, so they are cancelled before the client
    // is set up again. Init gets the client's own language, so the player's choice is kept.
    http->AllCancel();
    http->Init(http->language());
  }
}

// ---- switch states

void SwitchAccountState::OnSuccess() {
  // Covers the switches built by SwitchAccountStateFactory. The id and password call used by
  // UpdateLogin2 is a CallState and not one of these, so that method clears the data itself.
  if (VM* owner = vm()) ClearAccountBoundState(*owner);
}

// Runs `call` with the HTTP client and turns the two ways it can fail to start into answers: no
// client gives APIServerError, a std::logic_error gives FirebaseError. Without an answer the state
// would never count as finished and the confirmation would poll it without end.
template <class Call>
void SwitchAccountState::CallIdentityService(const char* what, Call call) {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) return Answer(Result::APIServerError);
  try {
    call(*http);
  } catch (const std::logic_error& error) {
    Debug::LogError(std::string(what) + ": " + error.what());
    Answer(Result::FirebaseError);
  }
}

SwitchAccountWithTwitterState::SwitchAccountWithTwitterState(IBehaviour* parent, std::string token,
                                                             std::string secret)
    : SwitchAccountState(parent), m_Token(std::move(token)), m_Secret(std::move(secret)) {}

void SwitchAccountWithTwitterState::OnAfterLoadingInitialize() {
  // The HTTP layer's Twitter switch never answers: waiting would hold the overlay for ever.
  Debug::LogError("SwitchAccountWithTwitterState: Twitter switches are not offered by this build");
  Answer(Result::FirebaseError);
}

SwitchAccountWithCustomTokenState::SwitchAccountWithCustomTokenState(IBehaviour* parent, std::string token)
    : SwitchAccountState(parent), m_Token(std::move(token)) {}

void SwitchAccountWithCustomTokenState::OnAfterLoadingInitialize() {
  // The callback holds the node weakly, as the confirmation may kill this state before an answer
  // comes.
  NodeRef<SwitchAccountWithCustomTokenState> self(this);
  CallIdentityService("SwitchAccountWithCustomTokenState", [&](HttpManager& http) {
    http.AccountSwichWithCustomToken(m_Token, [self](Result answer) {
      if (auto* node = self.get()) node->Answer(answer);
    });
  });
  // A state that still waits once the call has returned is ended here with FirebaseError.
  if (m_Waiting) Answer(Result::FirebaseError);
}

namespace {

// A switch with no stored login would sign a new account up instead.
bool HoldsStoredLogin(IBehaviour& node) {
  HttpManager* http = AccountHttpOf(node);
  return http && http->authData().has_value();
}

}  // namespace

SwitchAccountWithTakeOverIdState::SwitchAccountWithTakeOverIdState(IBehaviour* parent, std::string id, std::string pw)
    : SwitchAccountState(parent), m_Id(std::move(id)), m_Pw(std::move(pw)) {}

// Starts the switch only with a stored login. Without one the call is skipped and the check at the
// end gives the answer.
void SwitchAccountWithTakeOverIdState::OnAfterLoadingInitialize() {
  if (HoldsStoredLogin(*this)) {
    NodeRef<SwitchAccountWithTakeOverIdState> self(this);
    CallIdentityService("SwitchAccountWithTakeOverIdState", [&](HttpManager& http) {
      http.AccountSwichWithTakeOverId(m_Id, m_Pw, [self](Result answer) {
        if (auto* node = self.get()) node->Answer(answer);
      });
    });
  }
  // With no stored login this is the only answer given; without it the state would stay waiting.
  if (m_Waiting) Answer(Result::FirebaseError);
}

SwitchAccountWithHarwickIdState::SwitchAccountWithHarwickIdState(IBehaviour* parent, std::string token)
    : SwitchAccountState(parent), m_Token(std::move(token)) {}

void SwitchAccountWithHarwickIdState::OnAfterLoadingInitialize() {
  if (HoldsStoredLogin(*this)) {
    NodeRef<SwitchAccountWithHarwickIdState> self(this);
    CallIdentityService("SwitchAccountWithHarwickIdState", [&](HttpManager& http) {
      http.AccountSwichWithHarwickId(m_Token, [self](Result answer) {
        if (auto* node = self.get()) node->Answer(answer);
      });
    });
  }
  // Ends the state in the same two cases as for the take-over id: no stored login, or no answer by
  // the time the call returns.
  if (m_Waiting) Answer(Result::FirebaseError);
}

// Starts the chain. The setters return the factory itself, so they can follow in any order, and a
// value that was not given stays empty until Build checks it.
SwitchAccountStateFactory SwitchAccountStateFactory::ConnectionType(TakeOverConnectionType type) {
  SwitchAccountStateFactory factory;
  factory.m_ConnectionType = type;
  return factory;
}

SwitchAccountStateFactory& SwitchAccountStateFactory::HarwickIdToken(std::string token) {
  m_HarwickIdToken = std::move(token);
  return *this;
}

// One pair of fields serves two logins: token and secret for TWITTER, id and password for
// TAKE_OVER_ID.
SwitchAccountStateFactory& SwitchAccountStateFactory::TokenOrSecret(std::string tokenOrId, std::string secretOrPw) {
  m_TokenOrid = std::move(tokenOrId);
  m_SecretOrpw = std::move(secretOrPw);
  return *this;
}

SwitchAccountStateFactory& SwitchAccountStateFactory::CustomToken(std::string token) {
  m_CustomToken = std::move(token);
  return *this;
}

// Makes the state for the chosen type under `parent`. Only the fields which that type needs are
// checked, so a caller may pass everything it has: for LINE an empty id and password do not
// matter, but an empty custom token throws std::invalid_argument. Callers have to catch it, as
// UpdateLogin does.
NodeRef<SwitchAccountState> SwitchAccountStateFactory::Build(IBehaviour* parent) const {
  switch (m_ConnectionType) {
    case Connection::TWITTER:
      if (m_TokenOrid.empty() || m_SecretOrpw.empty()) throw std::invalid_argument("token or secret is not set.");
      return NodeRef<SwitchAccountState>(MakeNode<SwitchAccountWithTwitterState>(*parent, m_TokenOrid, m_SecretOrpw).get());
    case Connection::LINE:
      if (m_CustomToken.empty()) throw std::invalid_argument("custom token is not set.");
      return NodeRef<SwitchAccountState>(MakeNode<SwitchAccountWithCustomTokenState>(*parent, m_CustomToken).get());
    case Connection::TAKE_OVER_ID:
      if (m_TokenOrid.empty() || m_SecretOrpw.empty()) throw std::invalid_argument("id or pw is not set.");
      return NodeRef<SwitchAccountState>(
          MakeNode<SwitchAccountWithTakeOverIdState>(*parent, m_TokenOrid, m_SecretOrpw).get());
    case Connection::HARWICK_ID:
      if (m_HarwickIdToken.empty()) throw std::invalid_argument("HarwickId Token is not set.");
      return NodeRef<SwitchAccountState>(MakeNode<SwitchAccountWithHarwickIdState>(*parent, m_HarwickIdToken).get());
  }
  // Reached only by a type value that matches none of the cases above.
  throw std::invalid_argument("parameter is not set.");
}

// In the initialisers the inner names are the parameters and the outer ones the members of the
// same name.
SwitchAccountWithIdPwState::SwitchAccountWithIdPwState(IBehaviour* parent, std::string id, std::string password)
    : CallState(parent, {}), id(std::move(id)), password(std::move(password)) {}

void SwitchAccountWithIdPwState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<SwitchAccount::RequestData>(id, password);
}

// ---- login confirmation

namespace {

// The sub-state stores its state as a plain int; these two helpers keep the casts in one place.
constexpr int ConfirmState(AccountLoginConfirmPresenter::State s) { return static_cast<int>(s); }
constexpr int SwitchState(AccountSwitchPresenter::State s) { return static_cast<int>(s); }

}  // namespace

void AccountLoginConfirmView::Setup(IBehaviour* parent, const AccountLoginConfirmViewModel& model) {
  if (CommonPlayerTextViewItem* item = m_CommonPlayerTextViewItem.get())
    item->Setup(parent, model.commonPlayerTextViewItemModel);
  if (CommonScreenModalViewItem* modal = m_CommonScreenModalViewItem.get()) {
    // Only these three texts are set; the other fields of the frame keep the defaults of its view
    // model.
    CommonScreenModalViewModel frame;
    frame.titleText = UI::T::_("Login_Confirm_Title");
    frame.mainText = UI::T::_("Login_Confirm_Text");
    frame.decideButtonText = UI::T::_("Login_Confirm_ButtonText");
    modal->Setup(parent, frame);
  }
}

// Each Setup calls this before it stores its arguments. OnLoaded reads m_TargetPlayerInfo, so it
// must not run until Setup has returned.
void AccountLoginConfirmPresenter::StartLoading() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

// For a HarwickId token, so the connection type is fixed and not passed in.
void AccountLoginConfirmPresenter::Setup(PlayerText playerInfo, std::string token, Target targetPlayerInfo) {
  StartLoading();
  m_PlayerTextViewItemModel = std::move(playerInfo);
  m_ConnectionType = Connection::HARWICK_ID;
  m_HarwickToken = std::move(token);
  m_TargetPlayerInfo = std::move(targetPlayerInfo);
}

// For logins made of two strings. UpdateLogin hands them to the factory; for TAKE_OVER_ID,
// UpdateLogin2 sends them as id and password.
void AccountLoginConfirmPresenter::Setup(PlayerText playerInfo, TakeOverConnectionType connectionType,
                                         std::string tokenOrId, std::string secretOrPw, Target targetPlayerInfo) {
  StartLoading();
  m_PlayerTextViewItemModel = std::move(playerInfo);
  m_ConnectionType = connectionType;
  m_TokenOrId = std::move(tokenOrId);
  m_SecretOrPw = std::move(secretOrPw);
  m_TargetPlayerInfo = std::move(targetPlayerInfo);
}

// For logins with one custom token. Mind the overloads: leaving out the second string of the form
// above still compiles but lands here and fills m_CustomToken, while m_TokenOrId and m_SecretOrPw
// stay empty.
void AccountLoginConfirmPresenter::Setup(PlayerText playerInfo, TakeOverConnectionType connectionType,
                                         std::string token, Target targetPlayerInfo) {
  StartLoading();
  m_PlayerTextViewItemModel = std::move(playerInfo);
  m_ConnectionType = connectionType;
  m_CustomToken = std::move(token);
  m_TargetPlayerInfo = std::move(targetPlayerInfo);
}

void AccountLoginConfirmPresenter::OnLoaded(AccountLoginConfirmView& view) {
  AccountLoginConfirmViewModel model;
  // Without a target the view is still set up, with an empty player block.
  if (m_TargetPlayerInfo) model.commonPlayerTextViewItemModel = CommonPlayerTextViewItemModel(*m_TargetPlayerInfo, true);
  view.Setup(this, model);
  NodeRef<AccountLoginConfirmPresenter> self(this);
  view.m_OnPressAccountLoginConfirmButton.AddListener([self](OnPressAccountLoginConfirmButtonType type) {
    // A press only sets a flag, which State::Main consumes. While the alert or a login is running,
    // a further press therefore starts nothing by itself.
    AccountLoginConfirmPresenter* node = self.get();
    if (node && type == OnPressAccountLoginConfirmButtonType::Login) node->flag.Add(Flag::OnPressLogin);
  });
  view.m_OnPressClose.AddListener([self] {
    AccountLoginConfirmPresenter* node = self.get();
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

// A take-over id and password go through the server call of Login2; the other types go through the
// factory's states in Login.
AccountLoginConfirmPresenter::State AccountLoginConfirmPresenter::LoginState() const {
  return m_ConnectionType == Connection::TAKE_OVER_ID ? State::Login2 : State::Login;
}

// Closes the screen with the outcome. A screen that is already closing keeps its first answer.
void AccountLoginConfirmPresenter::Answer(bool switched) {
  if (IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::AccountSwitched>();
  answer->isSwitched = switched;
  Close(std::move(answer), false);
}

// Closing the dialog answers false, so a failed login also closes this confirmation, and the
// switch screen behind it returns to Main.
void AccountLoginConfirmPresenter::FailedDialog() {
  NodeRef<AccountLoginConfirmPresenter> self(this);
  ShowAccountDialog(*this, "Common_Connection_Error", "Common_Connection_Error",
                    eng::WeakListener(self, &AccountLoginConfirmPresenter::Answer, false));
}

void AccountLoginConfirmPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      if (flag.OneTime(Flag::OnPressLogin))
        state.SetState(ConfirmState(m_PlayerTextViewItemModel ? State::Alert : LoginState()));
      break;
    case State::Alert: UpdateAlert(state); break;
    case State::Login: UpdateLogin(state); break;
    case State::Login2: UpdateLogin2(state); break;
  }
}

void AccountLoginConfirmPresenter::UpdateAlert(SubState& state) {
  if (!state.IsOnEnter()) return;
  NodeRef<AccountLoginConfirmPresenter> self(this);
  // The alert is opened on the entering frame only, or each frame would open another. The model
  // can be dereferenced because Main enters this state only when it is set.
  OpenAccountScreen<AccountLogoutAlertPresenter>(
      *this, UIType::AccountLogoutAlert,
      [&](AccountLogoutAlertPresenter& alert) { alert.Setup(*m_PlayerTextViewItemModel); },
      [self](const UIAnswerPtr& answer) {
        AccountLoginConfirmPresenter* node = self.get();
        SubState* select = node ? node->selectState() : nullptr;
        // Any answer other than Select01 goes back to Main, including the null passed when the
        // alert could not be made.
        if (select) select->SetState(ConfirmState(IsSelect01(answer) ? node->LoginState() : State::Main));
      });
}

void AccountLoginConfirmPresenter::UpdateLogin(SubState& state) {
  if (state.IsOnEnter()) {
    try {
      // All stored values are passed, whichever Setup was used; Build reads only those that belong
      // to m_ConnectionType.
      switchAccountState = SwitchAccountStateFactory::ConnectionType(m_ConnectionType)
                               .HarwickIdToken(m_HarwickToken)
                               .TokenOrSecret(m_TokenOrId, m_SecretOrPw)
                               .CustomToken(m_CustomToken)
                               .Build(this);
    } catch (const std::invalid_argument& error) {
      Debug::LogError(std::string("AccountLoginConfirmPresenter: ") + error.what());
      // switchAccountState stays empty here, so the following frames return early and just the
      // dialog is left to end the screen.
      FailedDialog();
    }
    return;
  }
  SwitchAccountState* running = switchAccountState.get();
  if (!running || !running->Finished()) return;
  // The result is read before Kill, and the reference is emptied after it, so the next frame does
  // not handle the same result again.
  const bool ok = running->GetResult() == SwitchAccountState::Result::Success;
  running->Kill();
  switchAccountState = {};
  if (!ok) return FailedDialog();
  NodeRef<AccountLoginConfirmPresenter> self(this);
  ShowAccountToast(*this, ToastType::CommonSuccess, "", "Login_Toast_CompleteText",
                   eng::WeakListener(self, &AccountLoginConfirmPresenter::Answer, true));
}

// Sends the id and password to the server and polls the call. m_Login2Child tells how far it got:
// 0 while the call runs, 1 after success, 2 after failure. Any value but 0 stops the polling, and
// a toast or dialog then closes the screen.
void AccountLoginConfirmPresenter::UpdateLogin2(SubState& state) {
  if (state.IsOnEnter()) {
    m_Login2Child = 0;
    switchAccountState2 = MakeNode<SwitchAccountWithIdPwState>(*this, m_TokenOrId, m_SecretOrPw);
    return;
  }
  SwitchAccountWithIdPwState* running = switchAccountState2.get();
  if (m_Login2Child != 0 || !running) return;
  const bool ok = running->IsSucceed();
  // Neither succeeded, failed nor cancelled means that the call is still under way.
  if (!ok && !running->IsFailed() && !running->IsCanceled()) return;
  running->Kill();
  switchAccountState2 = {};
  if (!ok) {
    m_Login2Child = 2;
    return FailedDialog();
  }
  m_Login2Child = 1;
  // The device's login now plays the target account: keep it, then drop what the old account left.
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  // Read and saved first, because ClearAccountBoundState sets the HTTP client up again and nothing
  // here relies on the login surviving that.
  if (http && http->authData()) PlayerPrefsController::SaveAuthData(*http->authData());
  if (owner) ClearAccountBoundState(*owner);
  NodeRef<AccountLoginConfirmPresenter> self(this);
  ShowAccountToast(*this, ToastType::CommonSuccess, "", "Login_Toast_CompleteText",
                   eng::WeakListener(self, &AccountLoginConfirmPresenter::Answer, true));
}

// Ends a switch that is still running together with the screen. The children go before the base
// class does its own clean-up.
void AccountLoginConfirmPresenter::OnKill() {
  if (SwitchAccountState* s = switchAccountState.get()) s->Kill();
  if (SwitchAccountWithIdPwState* s = switchAccountState2.get()) s->Kill();
  UIPresenter::OnKill();
}

// ---- switch screen

void AccountSwitchView::Setup(IBehaviour* parent, const AccountSwitchViewModel& model) {
  // With no known player an empty model is shown, so the block does not keep the placeholder state
  // of the prefab.
  if (CommonPlayerTextViewItem* item = m_CommonPlayerTextViewItem.get())
    item->Setup(parent, model.commonPlayerTextViewItemModel ? *model.commonPlayerTextViewItemModel
                                                            : CommonPlayerTextViewItemModel());
  eng::Ref<AccountSwitchView> self(this);
  if (Korvet::nsInputFieldView* id = m_TakeOverIdInputField.get()) {
    id->Setup(UI::T::_("Common_InputField_Id"), 0, eng::ui::InputField::ContentType::Standard);
    // The copy is taken when editing ends and not on each key, and the listener does nothing once
    // the view is gone.
    id->SetEndEditAction([self](eng::ui::InputField& field) {
      if (self) self->m_InputId = field.text();
    });
    if (model.takeOverIdInputId) {
      id->SetInputFieldText(*model.takeOverIdInputId);
      // Text set by code is not an edit made by the player, so the stored copy is set along with
      // the field and the two agree from the start.
      m_InputId = *model.takeOverIdInputId;
    }
  }
  if (Korvet::nsInputFieldView* pw = m_TakeOverPwInputField.get()) {
    pw->Setup(UI::T::_("Common_InputField_Password"), 0, eng::ui::InputField::ContentType::Password);
    pw->SetEndEditAction([self](eng::ui::InputField& field) {
      if (self) self->m_InputPw = field.text();
    });
    if (model.takeOverIdInputPw) {
      // Refills the password in the same way as the id, field and stored copy together.
      pw->SetInputFieldText(*model.takeOverIdInputPw);
      m_InputPw = *model.takeOverIdInputPw;
    }
  }
}

void AccountSwitchPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Without player data the model stays null, which is what makes State::Login fetch the player
  // before Main is entered.
  if (set && set->t_player) m_CommonPlayerTextViewItemModel = std::make_shared<CommonPlayerTextViewItemModel>(*set->t_player);
}

// Runs once when the view has loaded and again when UpdateLogin has fetched the player. These may
// come in either order: without a view it returns, and OnLoaded makes up for it later.
void AccountSwitchPresenter::SetViewUp() {
  AccountSwitchView* shown = view();
  if (!shown) return;
  AccountSwitchViewModel model;
  model.commonPlayerTextViewItemModel = m_CommonPlayerTextViewItemModel;
  model.takeOverIdInputId = m_TakeOverId;
  model.takeOverIdInputPw = m_TakeOverPw;
  shown->Setup(this, model);
}

void AccountSwitchPresenter::OnLoaded(AccountSwitchView& view) {
  SetViewUp();
  (void)view;
  NodeRef<AccountSwitchPresenter> self(this);
  view.m_OnPressAccountSwitchButton.AddListener([self](OnPressAccountSwitchButtonType type) {
    AccountSwitchPresenter* node = self.get();
    if (!node) return;
    switch (type) {
      case OnPressAccountSwitchButtonType::TwitterLogin: node->flag.Add(Flag::OnPressTwitterLogin); break;
      case OnPressAccountSwitchButtonType::LineLogin: node->flag.Add(Flag::OnPressLineLogin); break;
      case OnPressAccountSwitchButtonType::HarwickIdLogin: node->flag.Add(Flag::OnPressHarwickIdLogin); break;
      case OnPressAccountSwitchButtonType::WhatIsHarwickId: node->flag.Add(Flag::OnPressWhatIsHarwick); break;
    }
  });
  view.m_OnPressTakeOverIdAccountSwitchButton.AddListener([self](std::string id, std::string pw) {
    AccountSwitchPresenter* node = self.get();
    if (!node) return;
    // A refused press sets no flag, so the state machine stays where it is and the toast runs as a
    // sub-state beside it.
    if (id.empty() || pw.empty()) {
      StartAccountToastSubState(*node, ToastType::CommonImpossible, "Common_InputField_Error",
                                "Common_InputField_IdOrPasswordEmpty");
      return;
    }
    // Kept in the presenter because the look-up, the confirmation and SetViewUp all read them
    // later.
    node->m_TakeOverId = std::move(id);
    node->m_TakeOverPw = std::move(pw);
    node->flag.Add(Flag::OnPressTakeOverIdLogin);
  });
  view.m_OnPressClose.AddListener([self] {
    AccountSwitchPresenter* node = self.get();
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void AccountSwitchPresenter::OnTwitterDynamicLink() { throw WWWKit::NotImplementedError("Can not use Firebase"); }
void AccountSwitchPresenter::OnLineDynamicLink() { throw WWWKit::NotImplementedError("Can not use Firebase"); }

// Used as a close listener by the toasts and windows, which may end when there is no select state
// any more; hence the test.
void AccountSwitchPresenter::ToMain() {
  if (SubState* select = selectState()) select->SetState(SwitchState(State::Main));
}

// Shows a toast whose closing leads back to Main. If it cannot be shown, ShowAccountToast runs the
// listener at once, so the state is left in that case too.
void AccountSwitchPresenter::Toast(ToastType type, const std::string& titleKey, const std::string& subKey) {
  NodeRef<AccountSwitchPresenter> self(this);
  ShowAccountToast(*this, type, titleKey, subKey, eng::WeakListener(self, &AccountSwitchPresenter::ToMain));
}

// Compares by display id. If either side is unknown the result is false, and the found account is
// treated as a different one.
bool AccountSwitchPresenter::SameAccount(const std::shared_ptr<PlayerData::PlayerInfo>& found) const {
  return found && m_CommonPlayerTextViewItemModel && m_CommonPlayerTextViewItemModel->displayId == found->display_id;
}

// Passes the good news up: a child window has answered that the switch is done, and this screen
// closes with an AccountSwitched answer of its own for whoever opened it.
void AccountSwitchPresenter::CloseSwitched() {
  if (IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::AccountSwitched>();
  answer->isSwitched = true;
  Close(std::move(answer), false);
}

// Runs the current state once per frame. Most states act on the entering frame and are left by a
// callback that calls ToMain or CloseSwitched; the login, look-up and page states also need the
// later frames.
void AccountSwitchPresenter::OnUpdateSelect(SubState& state) {
  const auto entered = [&state] { return state.IsOnEnter(); };
  NodeRef<AccountSwitchPresenter> self(this);
  const auto afterPage = [self](bool opened) {
    AccountSwitchPresenter* node = self.get();
    if (!node) return;
    // Main comes first, since the toast is just a message on top of it; when the toast closes,
    // ToMain merely sets the same state again.
    node->ToMain();
    if (!opened) node->Toast(ToastType::CommonFailed, "", "Common_Connection_Error");
  };
  switch (static_cast<State>(state.GetState())) {
    case State::Login: UpdateLogin(state); break;
    case State::Main: UpdateMain(state); break;
    case State::FetchTwitterToken:
      if (entered()) {
        // Values from an earlier try are dropped before the page opens, so they cannot pass for
        // the result of this one.
        m_TwitterOAuthToken.clear();
        m_TwitterOAuthSecret.clear();
        reLogin_.Start(*this, WWWKit::HttpDefine::AuthUrl::TwitterAuthorizeToken(), "", afterPage);
      }
      // Needed on each frame: it measures the login limit and notices connection errors. Without
      // it a login that gets no reply would keep the overlay up.
      reLogin_.Update();
      break;
    case State::FetchLineToken:
      if (entered()) {
        m_LineLoginCustomToken.clear();
        // LOGIN of the page's authorisation types.
        reLogin_.Start(*this, WWWKit::HttpDefine::AuthUrl::LineAuthorizeToken(), "&at=2", afterPage);
      }
      // Keeps the limit and the error check running, as for Twitter above.
      reLogin_.Update();
      break;
    case State::FetchPlayerDataWithTwitter: UpdateLookUpByTwitter(state); break;
    case State::FetchPlayerDataWithLine: UpdateLookUpByLine(state); break;
    case State::FetchPlayerDataByTakeOverId: UpdateLookUpByTakeOverId(state); break;
    case State::TwitterLogin:
      if (entered()) EnterConfirmation(Connection::TWITTER);
      break;
    case State::LineLogin:
      if (entered()) EnterConfirmation(Connection::LINE);
      break;
    case State::TakeOverIdLogin:
      if (entered()) EnterConfirmation(Connection::TAKE_OVER_ID);
      break;
    case State::HarwickIdLogin:
      if (entered()) {
        // This login does without a look-up state here: the input window is given the current
        // player and reports by its answer whether the device was switched.
        OpenAccountScreen<CooperateHarwickIdInputPresenter>(
            *this, UIType::Cooperate_HarwickId_Input,
            [&](CooperateHarwickIdInputPresenter& input) {
              input.Setup(m_CommonPlayerTextViewItemModel, SwitchAccountOrCooperate::SwitchAccount);
            },
            [self](const UIAnswerPtr& answer) {
              AccountSwitchPresenter* node = self.get();
              if (!node) return;
              if (IsSwitched(answer)) return node->CloseSwitched();
              node->ToMain();
            });
      }
      break;
    case State::WhatIsHarwickId:
      if (entered()) {
        OpenAccountScreen<MenuHelpHarwickIIDPresenter>(
            *this, UIType::Menu_HelpHarwickID, [](MenuHelpHarwickIIDPresenter& help) { help.Setup(); },
            eng::WeakListener(self, &AccountSwitchPresenter::ToMain));
      }
      break;
    case State::AccountNotFound:
      if (entered()) Toast(ToastType::CommonFailed, "", "AccountCommon_NotFound");
      break;
    case State::AccountSessionExpired:
      if (entered()) Toast(ToastType::CommonFailed, "", "AccountCommon_TimeOut");
      break;
    case State::AccountInternalServerError:
      if (entered()) Toast(ToastType::CommonFailed, "", "AccountCommon_InternalServerError");
      break;
    case State::AccountUserCanceled:
      if (entered()) Toast(ToastType::CommonFailed, "", "AccountCommon_UserCanceled");
      break;
  }
}

void AccountSwitchPresenter::UpdateLogin(SubState& state) {
  if (state.IsOnEnter()) {
    // Setup already found the player, so no request is needed.
    if (m_CommonPlayerTextViewItemModel) return state.SetState(SwitchState(State::Main));
    fetchPlayerInfoState = MakeNode<FetchPlayerInfoState>(*this);
    return;
  }
  FetchPlayerInfoState* fetch = fetchPlayerInfoState.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    // A reply without player info still leads to Main, just without a player block, and
    // SameAccount then has nothing to compare with.
    if (const auto& info = fetch->palyerInfo()) {
      m_CommonPlayerTextViewItemModel = std::make_shared<CommonPlayerTextViewItemModel>(*info, false);
      SetViewUp();
    }
    fetch->Kill();
    fetchPlayerInfoState = {};
    state.SetState(SwitchState(State::Main));
  } else if (fetch->IsFailed() || fetch->IsCanceled()) {
    fetch->Kill();
    fetchPlayerInfoState = {};
    NodeRef<AccountSwitchPresenter> self(this);
    // A screen whose player could not be fetched closes once the toast is gone, with no answer.
    // Until then the empty reference keeps this state idle.
    ShowAccountToast(*this, ToastType::CommonFailed, "", "Common_Connection_Error", [self] {
      AccountSwitchPresenter* node = self.get();
      if (node && !node->IsClosing()) node->Close(nullptr, false);
    });
  }
}

void AccountSwitchPresenter::UpdateMain(SubState& state) {
  // The order is the priority. One flag is taken per pass and the others stay set: with Twitter
  // and Line both pressed, Twitter runs first and Line follows when Main is back. A flag missing
  // from this table would never be acted on.
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnPressTwitterLogin, State::FetchTwitterToken},
      {Flag::OnPressLineLogin, State::FetchLineToken},
      {Flag::OnPressHarwickIdLogin, State::HarwickIdLogin},
      {Flag::OnPressWhatIsHarwick, State::WhatIsHarwickId},
      {Flag::OnPressTakeOverIdLogin, State::FetchPlayerDataByTakeOverId},
      {Flag::OnFetchPlayerDataWithTwitter, State::FetchPlayerDataWithTwitter},
      {Flag::OnFetchPlayerDataWithLine, State::FetchPlayerDataWithLine},
      {Flag::OnAccountNotFound, State::AccountNotFound},
      {Flag::OnAccountUserCanceled, State::AccountUserCanceled},
      {Flag::OnAccountSessionExpired, State::AccountSessionExpired},
      {Flag::OnAccountInternalServerError, State::AccountInternalServerError},
  };
  for (const auto& [bit, next] : kOrder) {
    if (flag.OneTime(bit)) return state.SetState(SwitchState(next));
  }
}

// Looks up the account behind the id and password, then opens the confirmation for a different
// account or shows why there is none. The toasts lead back to Main.
void AccountSwitchPresenter::UpdateLookUpByTakeOverId(SubState& state) {
  if (state.IsOnEnter()) {
    if (m_TakeOverId.empty() || m_TakeOverPw.empty())
      return Toast(ToastType::CommonImpossible, "Common_InputField_Error", "Common_InputField_IdOrPasswordEmpty");
    fetchPlayerDataByTakeOverConnectionState =
        MakeNode<FetchPlayerDataByTakeOverConnectionState>(*this, Connection::TAKE_OVER_ID, m_TakeOverId, m_TakeOverPw);
    return;
  }
  FetchPlayerDataByTakeOverConnectionState* lookUp = fetchPlayerDataByTakeOverConnectionState.get();
  if (!lookUp || !lookUp->Finished()) return;
  // Both values are copied out before the node is killed.
  const auto result = lookUp->result;
  const auto found = lookUp->playerInfo();
  lookUp->Kill();
  fetchPlayerDataByTakeOverConnectionState = {};
  using R = FetchPlayerDataByTakeOverConnectionState::Result;
  // A success that names the player's own display id is no target; it falls through to the same
  // message as ItsMe.
  if (result == R::Success && !SameAccount(found)) {
    m_TargetPlayerInfo = found;
    return state.SetState(SwitchState(State::TakeOverIdLogin));
  }
  if (result == R::Success || result == R::ItsMe)
    return Toast(ToastType::CommonImpossible, "", "Login_TakeOverIdPw_SameUser");
  if (result == R::NotFound) return Toast(ToastType::CommonImpossible, "", "Login_TakeOverIdPw_UserNotFound");
  // Only this look-up tells a timeout apart from other connection errors; the Twitter and Line
  // ones below use one text for both.
  Toast(ToastType::CommonFailed, "", result == R::Timeout ? "Common_Connection_Error_TimeOut" : "Common_Connection_Error");
}

// Follows the same steps as the take-over id look-up, with the token and secret of the page and
// with messages of its own.
void AccountSwitchPresenter::UpdateLookUpByTwitter(SubState& state) {
  if (state.IsOnEnter()) {
    fetchPlayerDataByTwitterState =
        MakeNode<FetchPlayerDataByTwitterState>(*this, m_TwitterOAuthToken, m_TwitterOAuthSecret);
    return;
  }
  FetchPlayerDataByTwitterState* lookUp = fetchPlayerDataByTwitterState.get();
  if (!lookUp || !lookUp->Finished()) return;
  const auto result = lookUp->result;
  const auto found = lookUp->playerInfo;
  lookUp->Kill();
  fetchPlayerDataByTwitterState = {};
  using R = FetchPlayerDataByTwitterState::Result;
  // The target is stored before the state changes, because EnterConfirmation hands it to the next
  // window.
  if (result == R::Success && !SameAccount(found)) {
    m_TargetPlayerInfo = found;
    return state.SetState(SwitchState(State::TwitterLogin));
  }
  if (result == R::Success || result == R::ItsMe) return Toast(ToastType::CommonFailed, "", "Login_Twitter_SameUser");
  if (result == R::NotFound) return Toast(ToastType::CommonFailed, "", "Login_Twitter_UserNotFound");
  Toast(ToastType::CommonFailed, "", "Common_Connection_Error");
}

// The Line form of the look-up, made with the custom token. It opens the confirmation through
// State::LineLogin.
void AccountSwitchPresenter::UpdateLookUpByLine(SubState& state) {
  if (state.IsOnEnter()) {
    fetchPlayerDataByCustomTokenState = MakeNode<FetchPlayerDataByCustomTokenState>(*this, m_LineLoginCustomToken);
    return;
  }
  FetchPlayerDataByCustomTokenState* lookUp = fetchPlayerDataByCustomTokenState.get();
  if (!lookUp || !lookUp->Finished()) return;
  const auto result = lookUp->result;
  const auto found = lookUp->playerInfo;
  lookUp->Kill();
  fetchPlayerDataByCustomTokenState = {};
  using R = FetchPlayerDataByCustomTokenState::Result;
  if (result == R::Success && !SameAccount(found)) {
    m_TargetPlayerInfo = found;
    return state.SetState(SwitchState(State::LineLogin));
  }
  if (result == R::Success || result == R::ItsMe) return Toast(ToastType::CommonFailed, "", "Login_Line_SameUser");
  if (result == R::NotFound) return Toast(ToastType::CommonFailed, "", "Login_Line_UserNotFound");
  Toast(ToastType::CommonFailed, "", "Common_Connection_Error");
}

// Opens the confirmation with the login values of `type`. The setup lambda may capture by
// reference, as OpenAccountScreen calls it before returning; the close listener runs much later,
// so it holds only a NodeRef.
void AccountSwitchPresenter::EnterConfirmation(TakeOverConnectionType type) {
  NodeRef<AccountSwitchPresenter> self(this);
  OpenAccountScreen<AccountLoginConfirmPresenter>(
      *this, UIType::AccountLoginConfirm,
      [&](AccountLoginConfirmPresenter& confirm) {
        switch (type) {
          case Connection::TWITTER:
            confirm.Setup(m_CommonPlayerTextViewItemModel, type, m_TwitterOAuthToken, m_TwitterOAuthSecret,
                          m_TargetPlayerInfo);
            break;
          case Connection::LINE:
            confirm.Setup(m_CommonPlayerTextViewItemModel, type, m_LineLoginCustomToken, m_TargetPlayerInfo);
            break;
          // Among the types passed in by OnUpdateSelect this is TAKE_OVER_ID; the HarwickId login
          // has a window of its own and does not come through here.
          default:
            confirm.Setup(m_CommonPlayerTextViewItemModel, type, m_TakeOverId, m_TakeOverPw, m_TargetPlayerInfo);
            break;
        }
      },
      [self](const UIAnswerPtr& answer) {
        AccountSwitchPresenter* node = self.get();
        if (!node) return;
        // A switch that went through closes this screen as well. Any other end, a failure
        // included, returns to Main, where another login can be tried.
        if (IsSwitched(answer)) return node->CloseSwitched();
        node->ToMain();
      });
}

// Ends the look-ups that are still running when the screen goes away. References to finished ones
// were emptied already, so they are skipped.
void AccountSwitchPresenter::OnKill() {
  if (auto* s = fetchPlayerInfoState.get()) s->Kill();
  if (auto* s = fetchPlayerDataByTakeOverConnectionState.get()) s->Kill();
  if (auto* s = fetchPlayerDataByCustomTokenState.get()) s->Kill();
  if (auto* s = fetchPlayerDataByTwitterState.get()) s->Kill();
  UIPresenter::OnKill();
}

}  // namespace Vantor
