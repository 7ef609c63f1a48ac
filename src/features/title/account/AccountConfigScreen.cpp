/*
 * Runs the account configuration screen as a state machine whose resting state is Main. View
 * events raise flags, Main turns one flag per update into a state, and that state opens a dialog,
 * an outside page or a server sub-state and waits for it. Dialog and toast callbacks come back
 * through GoTo, while server sub-states are polled, read once, killed and released. Paths that
 * change or question a link end in FetchAssociationInfo, which redraws the view from the player
 * data and returns to Main. Callbacks hold weak references, so they do nothing once the presenter
 * is gone.
 */
#include "features/title/account/AccountConfigScreen.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "features/title/account/AccountCheckPresenter.h"
#include "features/title/account/AccountDialogs.h"
#include "features/title/account/HarwickIdScreens.h"
#include "net/AuthClient.h"
#include "net/HttpDefine.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/toast/ToastType.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// SubState stores its state as a plain number; this is the counterpart of the static_cast<State>
// in OnUpdateSelect.
constexpr int ConfigState(AccountConfigPresenter::State s) { return static_cast<int>(s); }

// A group that is not bound in the prefab is skipped, so a missing reference does not stop the
// rest of Setup.
void ShowGroup(const eng::Ref<eng::SceneObject>& group, bool shown) {
  if (eng::SceneObject* object = group.get()) object->SetActive(shown);
}

}  // namespace

// ---- view

void AccountConfigView::Setup(IBehaviour* parent, const AccountConfigViewModel& model) {
  // Runs at load and again on every Refresh, so everything here must stand being applied
  // repeatedly to the same view.
  if (CommonPlayerTextViewItem* item = m_CommonPlayerTextViewItem.get())
    item->Setup(parent, model.commonPlayerTextViewItemModel);
  if (Korvet::nsInputFieldView* mail = m_TakeOverIdMailInputText.get()) {
    mail->Setup(UI::T::_("Common_InputField_Email"), 0, eng::ui::InputField::ContentType::Standard);
    eng::Ref<AccountConfigView> self(this);
    // The address is copied only when an edit ends, and OnPressSendTakeOverId sends that copy.
    // Text still being typed is not yet in m_InputEmail. The reference is tested because the
    // field's action may run after the view has gone.
    mail->SetEndEditAction([self](eng::ui::InputField& field) {
      if (self) self->m_InputEmail = field.text();
    });
  }
  // Each service has a link group and an unlink group driven by opposite values of one flag, so
  // exactly one of the two is meant to be visible. With lineAccountCooperated true,
  // m_LineCooperate is hidden and m_LineCancelCooperate is shown.
  ShowGroup(m_TwitterCooperate, !model.twitterAccountCooperated);
  ShowGroup(m_TwitterCancelCooperate, model.twitterAccountCooperated);
  ShowGroup(m_LineCooperate, !model.lineAccountCooperated);
  ShowGroup(m_LineCancelCooperate, model.lineAccountCooperated);
  ShowGroup(m_HarwickIdCooperate, !model.harwickIdCooperated);
  ShowGroup(m_HarwickIdCancelCooperate, model.harwickIdCooperated);
  if (eng::ui::Text* id = m_DisplayTakeOverIdText.get()) id->SetText(model.takeOverId);
  m_Pw = model.takeOverPw;
  // Every Setup hides the password again, even one the player had revealed, because a refresh may
  // bring in a different password.
  m_PwRevealed = false;
  ShowPassword();
}

void AccountConfigView::OnPressRevealTakeOverPw() {
  m_PwRevealed = true;
  ShowPassword();
}

void AccountConfigView::ShowPassword() {
  // The mask has one character per byte of the password, so "ab12" is drawn as "****" and an empty
  // password as an empty text. m_Pw itself stays unmasked for the reveal press.
  if (eng::ui::Text* pw = m_DisplayTakeOverPwText.get())
    pw->SetText(m_PwRevealed ? m_Pw : std::string(m_Pw.size(), kMaskChar));
}

// ---- presenter

void AccountConfigPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // The player text is copied once here and reused by each later Refresh; only the links and the
  // take-over pair are read anew. Without player data the default model stays.
  if (set && set->t_player) m_CommonPlayerTextViewItemModel = CommonPlayerTextViewItemModel(*set->t_player);
}

AccountConfigViewModel AccountConfigPresenter::CreateAccountConfigViewModel() const {
  // Parts missing from the player data keep the model's defaults: not linked, and empty take-over
  // strings. The Twitter link comes from the presenter's own member, the other two from
  // association_status.
  AccountConfigViewModel model;
  model.commonPlayerTextViewItemModel = m_CommonPlayerTextViewItemModel;
  model.twitterAccountCooperated = m_TwitterAssociated;
  const auto set = PlayerDataManager::GetPlayerDataSet();
  if (set && set->association_status) {
    model.lineAccountCooperated = set->association_status->line_associated;
    model.harwickIdCooperated = set->association_status->harwick_id_associated;
  }
  if (set && set->take_over_info) {
    // Id and password are optional values separately, so one can be shown while the other is
    // empty.
    model.takeOverId = set->take_over_info->id.value_or("");
    model.takeOverPw = set->take_over_info->pw.value_or("");
  }
  return model;
}

void AccountConfigPresenter::Refresh() {
  // Does nothing while there is no view; OnLoaded builds a fresh model itself when the view
  // arrives.
  if (AccountConfigView* shown = view()) shown->Setup(this, CreateAccountConfigViewModel());
}

bool AccountConfigPresenter::LineLinked() const {
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Missing data counts as not linked. The value is read at each call, so a state entered later
  // sees what the last fetch left in the player data.
  return set && set->association_status && set->association_status->line_associated;
}

bool AccountConfigPresenter::HarwickIdLinked() const {
  const auto set = PlayerDataManager::GetPlayerDataSet();
  return set && set->association_status && set->association_status->harwick_id_associated;
}

void AccountConfigPresenter::OnLoaded(AccountConfigView& view) {
  // The first Setup fills the view before any listener is attached, so no press can be handled on
  // an unfilled screen.
  view.Setup(this, CreateAccountConfigViewModel());
  NodeRef<AccountConfigPresenter> self(this);
  // Listeners only raise flags and never change the state themselves. A flag waits until
  // UpdateMain looks at it, so a press cannot break into a running request or an open dialog.
  view.m_OnPressAccountConfigButton.AddListener([self](OnPressAccountConfigButtonType type) {
    AccountConfigPresenter* node = self.get();
    if (!node) return;
    switch (type) {
      case OnPressAccountConfigButtonType::CooperateTwitter: node->flag.Add(Flag::OnPressCooperateTwitter); break;
      case OnPressAccountConfigButtonType::CancelCooperateTwitter:
        node->flag.Add(Flag::OnPressCancelCooperateTwitter);
        break;
      case OnPressAccountConfigButtonType::CooperateLine: node->flag.Add(Flag::OnPressCooperateLine); break;
      case OnPressAccountConfigButtonType::CancelCooperateLine: node->flag.Add(Flag::OnPressCancelCooperateLine); break;
      case OnPressAccountConfigButtonType::CooperateHarwickId: node->flag.Add(Flag::OnPressCooperateHarwickId); break;
      case OnPressAccountConfigButtonType::CancelCooperateHarwickId:
        node->flag.Add(Flag::OnPressCancelCooperateHarwickId);
        break;
      case OnPressAccountConfigButtonType::WhatIsHarwickId: node->flag.Add(Flag::OnPressWhatIsHarwickId); break;
    }
  });
  view.m_OnPressAccountConfigSendTakeOverInfoButton.AddListener([self](std::string email) {
    AccountConfigPresenter* node = self.get();
    if (!node) return;
    // An empty address is refused on the spot with a toast: no flag is raised, the state stays as
    // it is, and m_Email keeps its former value.
    if (email.empty()) {
      StartAccountToastSubState(*node, ToastType::CommonImpossible, "Common_InputField_Error",
                                "Common_InputField_EmailEmpty");
      return;
    }
    // The address must be stored before the flag is raised, since the confirm and send states read
    // m_Email and not the view.
    node->m_Email = std::move(email);
    node->flag.Add(Flag::OnPressSendTakeOverId);
  });
  view.m_OnPressAccountConfigCheckTakeOverInfoButton.AddListener(
      eng::WeakRelay(self, &AccountConfigPresenter::flag, Flag::OnPressCheckTakeOverId));
  view.m_OnPressClose.AddListener([self] {
    AccountConfigPresenter* node = self.get();
    // IsClosing keeps a second press during the closing from calling Close again.
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void AccountConfigPresenter::OnTwitterDynamicLink() { throw WWWKit::NotImplementedError("Can not use Firebase"); }
void AccountConfigPresenter::OnLineDynamicLink() { throw WWWKit::NotImplementedError("Can not use Firebase"); }

void AccountConfigPresenter::GoTo(State next) {
  // Without a select sub-state the request is dropped, which covers callbacks that come before it
  // exists or after it is gone.
  if (SubState* select = selectState()) select->SetState(ConfigState(next));
}

void AccountConfigPresenter::Toast(ToastType type, const std::string& titleKey, const std::string& subKey, State next) {
  NodeRef<AccountConfigPresenter> self(this);
  // The state does not change until the toast closes. Callers therefore stay in their present
  // state meanwhile, and must not start the same work or show the same toast again on the
  // following updates.
  ShowAccountToast(*this, type, titleKey, subKey, [self, next] {
    if (AccountConfigPresenter* node = self.get()) node->GoTo(next);
  });
}

void AccountConfigPresenter::OnUpdateSelect(SubState& state) {
  NodeRef<AccountConfigPresenter> self(this);
  // Shared end of the Twitter and LINE page openings. It returns to Main whether or not the page
  // opened, and adds the error toast only if it did not; closing that toast asks for Main once
  // more.
  const auto afterPage = [self](bool opened) {
    AccountConfigPresenter* node = self.get();
    if (!node) return;
    node->GoTo(State::Main);
    if (!opened) node->Toast(ToastType::CommonFailed, "", "Common_Connection_Error", State::Main);
  };
  // Work that must happen once sits under IsOnEnter. States with nothing outside that branch
  // simply idle until a dialog, screen or toast callback calls GoTo, so every such callback path
  // has to name a next state.
  switch (static_cast<State>(state.GetState())) {
    case State::Main: UpdateMain(state); break;
    case State::TwitterGetOAuthToken:
      if (state.IsOnEnter()) {
        const auto external = PlayerDataManager::GetExternalServicePlayerDataSet();
        // An account that is already linked needs no authorisation, so the link data is fetched
        // again instead of opening the page.
        if (external && external->firebase_association_status && m_TwitterAssociated)
          return GoTo(State::FetchAssociationInfo);
        // UpdateTwitterCooperate hands these two strings to its sub-state, so each new
        // authorisation begins with both empty.
        m_TwitterOAuthToken.clear();
        m_TwitterOAuthSecret.clear();
        reLogin_.Start(*this, WWWKit::HttpDefine::AuthUrl::TwitterAuthorizeToken(), "", afterPage);
      }
      // The opener has to be driven on every update of this state, the entering one included,
      // because it may be waiting for a fresh login before it can open the page.
      reLogin_.Update();
      break;
    case State::TwitterCooperate: UpdateTwitterCooperate(state); break;
    case State::TwitterCancelCooperateConfirm:
      if (state.IsOnEnter()) EnterUnlinkConfirm(m_TwitterAssociated, State::TwitterCancelCooperate);
      break;
    case State::TwitterCancelCooperate: UpdateTwitterUnlink(state); break;
    case State::LineCooperate:
      if (state.IsOnEnter()) {
        // The link is tested on entry and not at the press, so a link that appeared in the player
        // data meanwhile leads to a refresh instead of a second authorisation.
        if (LineLinked()) return GoTo(State::FetchAssociationInfo);
        // ASSOCIATE of the page's authorisation types.
        reLogin_.Start(*this, WWWKit::HttpDefine::AuthUrl::LineAuthorizeToken(), "&at=1", afterPage);
      }
      reLogin_.Update();
      break;
    case State::LineCancelCooperateConfirm:
      if (state.IsOnEnter()) EnterUnlinkConfirm(LineLinked(), State::LineCancelCooperate);
      break;
    case State::LineCancelCooperate:
      // LINE passes the general error as its timeout text, so a timeout and any other failure read
      // the same here. The developer ID below passes a text of its own.
      UpdateUnlink(state, removeLineAssociationState, LineLinked(), "Common_Connection_Error");
      break;
    case State::HarwickIdCooperate:
      if (state.IsOnEnter()) {
        if (HarwickIdLinked()) return GoTo(State::FetchAssociationInfo);
        auto player = std::make_shared<CommonPlayerTextViewItemModel>(m_CommonPlayerTextViewItemModel);
        // The setup callback takes the local `player` by reference, so it has to run before this
        // block ends. The closing callback runs later and for that reason captures only the weak
        // reference.
        OpenAccountScreen<CooperateHarwickIdInputPresenter>(
            *this, UIType::Cooperate_HarwickId_Input,
            [&](CooperateHarwickIdInputPresenter& input) { input.Setup(player, SwitchAccountOrCooperate::Cooperate); },
            [self](const UIAnswerPtr& answer) {
              AccountConfigPresenter* node = self.get();
              if (!node) return;
              // No answer, or closeOneSelf, means the player backed out and nothing needs
              // reloading. Any other answer may have changed the link, so the association info is
              // fetched again.
              node->GoTo(!answer || answer == UIAnswer::closeOneSelf ? State::Main : State::FetchAssociationInfo);
            });
      }
      break;
    case State::HarwickIdCancelCooperateConfirm:
      if (state.IsOnEnter()) EnterUnlinkConfirm(HarwickIdLinked(), State::HarwickIdCancelCooperate);
      break;
    case State::HarwickIdCancelCooperate:
      UpdateUnlink(state, removeHarwickIdAssociationState, HarwickIdLinked(), "Common_Connection_Error_TimeOut");
      break;
    case State::WhatIsHarwickId:
      if (state.IsOnEnter()) {
        OpenAccountScreen<MenuHelpHarwickIIDPresenter>(
            *this, UIType::Menu_HelpHarwickID, [](MenuHelpHarwickIIDPresenter& help) { help.Setup(); },
            eng::WeakListener(self, &AccountConfigPresenter::GoTo, State::Main));
      }
      break;
    case State::CheckTakeOverId: UpdateCheckTakeOverId(state); break;
    case State::SendTakeOverIdConfirm:
      if (state.IsOnEnter()) {
        // The send listener already refuses an empty address; this second test protects the state
        // however it is entered, and no confirm dialog opens without an address to show.
        if (m_Email.empty())
          return Toast(ToastType::CommonFailed, "Common_InputField_Error", "Common_InputField_EmailEmpty", State::Main);
        OpenAccountScreen<AccountMailConfirmPresenter>(
            *this, UIType::AccountMailConfirm, [&](AccountMailConfirmPresenter& mail) { mail.Setup(m_Email); },
            [self](const UIAnswerPtr& answer) {
              // Only the answer IsSelect01 accepts sends the mail; every other one returns to Main
              // with m_Email unchanged.
              if (AccountConfigPresenter* node = self.get())
                node->GoTo(IsSelect01(answer) ? State::SendTakeOverId : State::Main);
            });
      }
      break;
    case State::SendTakeOverId: UpdateSendTakeOverId(state); break;
    case State::FetchAssociationInfo: UpdateFetchAssociationInfo(state); break;
    case State::FetchOpenIDAssociationInfo: UpdateFetchOpenIdAssociationInfo(state); break;
    case State::CooperateAccountAlreadyUse:
      // This state and the four after it only report an outcome. The toast is raised on entry, and
      // its close fetches the links again so the buttons match the server's answer.
      if (state.IsOnEnter()) Toast(ToastType::CommonFailed, "", "AccountCommon_AlreadyUse", State::FetchAssociationInfo);
      break;
    case State::CooperateAccountNotFound:
      if (state.IsOnEnter()) Toast(ToastType::CommonFailed, "", "AccountCommon_NotFound", State::FetchAssociationInfo);
      break;
    case State::CooperateAccountSessionExpired:
      if (state.IsOnEnter()) Toast(ToastType::CommonFailed, "", "AccountCommon_TimeOut", State::FetchAssociationInfo);
      break;
    case State::CooperateAccountInternalServerError:
      if (state.IsOnEnter())
        Toast(ToastType::CommonFailed, "", "AccountCommon_InternalServerError", State::FetchAssociationInfo);
      break;
    case State::CooperateAccountUserCanceled:
      if (state.IsOnEnter())
        Toast(ToastType::CommonFailed, "", "AccountCommon_UserCanceled", State::FetchAssociationInfo);
      break;
  }
}

void AccountConfigPresenter::UpdateMain(SubState& state) {
  // The order of the rows is the priority, whatever the numeric flag values are. If the LINE link
  // and the help button are both pending, LINE is taken first. A flag without a row here never
  // leads to a state.
  static constexpr std::pair<Flag, State> kOrder[] = {
      {Flag::OnPressCooperateTwitter, State::TwitterGetOAuthToken},
      {Flag::OnPressCancelCooperateTwitter, State::TwitterCancelCooperateConfirm},
      {Flag::OnPressCooperateLine, State::LineCooperate},
      {Flag::OnPressCancelCooperateLine, State::LineCancelCooperateConfirm},
      {Flag::OnPressCooperateHarwickId, State::HarwickIdCooperate},
      {Flag::OnPressCancelCooperateHarwickId, State::HarwickIdCancelCooperateConfirm},
      {Flag::OnPressWhatIsHarwickId, State::WhatIsHarwickId},
      {Flag::OnPressCheckTakeOverId, State::CheckTakeOverId},
      {Flag::OnPressSendTakeOverId, State::SendTakeOverIdConfirm},
      {Flag::OnCooperateAccountAlreadyUse, State::CooperateAccountAlreadyUse},
      {Flag::OnCooperateAccountNotFound, State::CooperateAccountNotFound},
      {Flag::OnCooperateAccountSessionExpired, State::CooperateAccountSessionExpired},
      {Flag::OnCooperateAccountInternalServerError, State::CooperateAccountInternalServerError},
      {Flag::OnCooperateAccountUserCanceled, State::CooperateAccountUserCanceled},
      {Flag::OnCooperateTwitter, State::TwitterCooperate},
      {Flag::OnFetchAssociationInfo, State::FetchAssociationInfo},
  };
  for (const auto& [bit, next] : kOrder) {
    // Returning after the first hit gives at most one transition per update. Flags further down
    // are not tested, so they stay pending for a later pass through Main.
    if (flag.OneTime(bit)) return state.SetState(ConfigState(next));
  }
}

void AccountConfigPresenter::EnterUnlinkConfirm(bool linked, State unlink) {
  // An unlink button pressed on outdated data has nothing to remove; fetching again brings the
  // correct button back without asking the question.
  if (!linked) return GoTo(State::FetchAssociationInfo);
  NodeRef<AccountConfigPresenter> self(this);
  OpenAccountScreen<AccountReleaseAlertPresenter>(
      *this, UIType::CancelCooperate, [](AccountReleaseAlertPresenter& alert) { alert.Setup(); },
      [self, unlink](const UIAnswerPtr& answer) {
        // Only a yes goes on to the given removal state. Refusing goes to Main without a fetch, as
        // nothing was changed.
        if (AccountConfigPresenter* node = self.get()) node->GoTo(IsSelect01(answer) ? unlink : State::Main);
      });
}

// Shared by the LINE and developer ID removals. `running` is the presenter's own member for that
// removal, so resetting it here is also what OnKill sees.
template <class Removal>
void AccountConfigPresenter::UpdateUnlink(SubState& state, NodeRef<Removal>& running, bool linked,
                                          const char* timeoutKey) {
  if (state.IsOnEnter()) {
    // Tested again although the confirm state did so, because the link may have changed while the
    // question was open.
    if (!linked) return GoTo(State::FetchAssociationInfo);
    running = MakeNode<Removal>(*this);
    return;
  }
  Removal* removal = running.get();
  // An empty reference also returns here. That is the normal case after the result was taken,
  // while the toast is still open and this method keeps being called.
  if (!removal || !removal->Finished()) return;
  // The result is copied before Kill, because the node should not be read afterwards. Clearing the
  // reference then keeps the next update from handling the same result and showing a second toast.
  const auto result = removal->result;
  removal->Kill();
  running = {};
  using R = RemoveAuthAssociationState::Result;
  if (result == R::Success)
    return Toast(ToastType::CommonSuccess, "AccountCommon_RemoveCooperate_Complete",
                 "AccountCommon_RemoveCooperate_CompleteSub", State::FetchAssociationInfo);
  // A timeout on the developer ID shows "Common_Connection_Error_TimeOut", and its other failures
  // show "Common_Connection_Error". Failure also leads to a fetch, since a request that timed out
  // may still have reached the server.
  Toast(ToastType::CommonFailed, "", result == R::Timeout ? timeoutKey : "Common_Connection_Error",
        State::FetchAssociationInfo);
}

void AccountConfigPresenter::UpdateTwitterCooperate(SubState& state) {
  if (state.IsOnEnter()) {
    if (m_TwitterAssociated) return GoTo(State::FetchAssociationInfo);
    associateTwitterState = MakeNode<AssociateTwitterState>(*this, m_TwitterOAuthToken, m_TwitterOAuthSecret);
    return;
  }
  // Same polling pattern as UpdateUnlink: wait, copy the result, kill, clear the reference, then
  // one toast.
  AssociateTwitterState* associate = associateTwitterState.get();
  if (!associate || !associate->Finished()) return;
  const auto result = associate->result;
  associate->Kill();
  associateTwitterState = {};
  using R = AssociateTwitterState::Result;
  // An account already tied to another player gets its own message; whatever is neither this nor
  // success falls through to the connection error.
  if (result == R::AlreadyUse)
    return Toast(ToastType::CommonFailed, "", "AccountCommon_AlreadyUse", State::FetchAssociationInfo);
  if (result == R::Success)
    return Toast(ToastType::CommonSuccess, "AccountCommon_Cooperate_Complete", "AccountCommon_Cooperate_CompleteSub",
                 State::FetchAssociationInfo);
  Toast(ToastType::CommonFailed, "", "Common_Connection_Error", State::FetchAssociationInfo);
}

void AccountConfigPresenter::UpdateTwitterUnlink(SubState& state) {
  if (state.IsOnEnter()) {
    if (!m_TwitterAssociated) return GoTo(State::FetchAssociationInfo);
    removeTwitterAssociationState = MakeNode<RemoveTwitterAssociationState>(*this);
    return;
  }
  RemoveTwitterAssociationState* removal = removeTwitterAssociationState.get();
  if (!removal || !removal->Finished()) return;
  // This sub-state's result is reduced to success or not, so a timeout has no text of its own
  // here.
  const bool ok = removal->result == RemoveTwitterAssociationState::Result::Success;
  removal->Kill();
  removeTwitterAssociationState = {};
  if (ok)
    return Toast(ToastType::CommonSuccess, "AccountCommon_RemoveCooperate_Complete",
                 "AccountCommon_RemoveCooperate_CompleteSub", State::FetchAssociationInfo);
  Toast(ToastType::CommonFailed, "", "Common_Connection_Error", State::FetchAssociationInfo);
}

void AccountConfigPresenter::UpdateCheckTakeOverId(SubState& state) {
  NodeRef<AccountConfigPresenter> self(this);
  if (state.IsOnEnter()) {
    // m_CheckChild steps through the state: 0 while the question is open, 1 once the player said
    // yes, 2 when the check dialog has been opened. It must be reset on entry, or the 2 left by an
    // earlier visit would keep the dialog from opening.
    m_CheckChild = 0;
    VM* owner = vm();
    auto question = SystemDialogViewModel::BuildYesNo(UI::T::_("AccountConfig_ConfirmCheckTakeOverId_Title"),
                                                      UI::T::_("AccountConfig_ConfirmCheckTakeOverId"),
                                                      UI::T::_("AccountConfig_ConfirmCheckTakeOverId_OK"),
                                                      UI::T::_("AccountConfig_ConfirmCheckTakeOverId_Cancel"));
    question->CloseListener([self](UIAnswerPtr answer) {
      AccountConfigPresenter* node = self.get();
      // A killed node may still be reachable through the reference, so both are tested before the
      // state is touched.
      if (!node || node->IsKilled()) return;
      if (!IsSelect01(answer)) return node->GoTo(State::Main);
      // The callback only notes the yes; the next update opens the check dialog, outside the
      // question's own closing.
      node->m_CheckChild = 1;
    });
    // If the question cannot be shown, no answer will ever arrive, and the state would wait at 0
    // for good; hence the direct return to Main.
    if (!owner || !question->Presenter(*owner)) GoTo(State::Main);
    return;
  }
  if (m_CheckChild != 1) return;
  // Set before the dialog opens, so that later updates stop at the test above and open no second
  // one.
  m_CheckChild = 2;
  // The check dialog over the pair the player data holds now.
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // The pair is read after the yes, not when the question opened. Missing take-over info gives two
  // empty strings, and the dialog opens all the same.
  const std::string id = set && set->take_over_info ? set->take_over_info->id.value_or("") : "";
  const std::string pw = set && set->take_over_info ? set->take_over_info->pw.value_or("") : "";
  OpenAccountScreen<AccountCheckPresenter>(
      *this, UIType::Account_Check, [&](AccountCheckPresenter& check) { check.Setup(id, pw); },
      eng::WeakListener(self, &AccountConfigPresenter::GoTo, State::Main));
}

void AccountConfigPresenter::UpdateSendTakeOverId(SubState& state) {
  if (state.IsOnEnter()) {
    if (m_Email.empty())
      return Toast(ToastType::CommonFailed, "Common_InputField_Error", "Common_InputField_EmailEmpty", State::Main);
    sendTakeOverInfoState = MakeNode<SendTakeOverInfoState>(*this, m_Email);
    return;
  }
  SendTakeOverInfoState* send = sendTakeOverInfoState.get();
  if (!send) return;
  const bool ok = send->IsSucceed();
  // Keeps waiting while the request has neither succeeded, failed nor been cancelled. A cancelled
  // one is reported like a failure.
  if (!ok && !send->IsFailed() && !send->IsCanceled()) return;
  send->Kill();
  sendTakeOverInfoState = {};
  // Both outcomes return to Main without a fetch, because mailing the pair does not alter any
  // link.
  if (ok)
    return Toast(ToastType::CommonSuccess, "Config_SendTakeOverInfo_CompleteTitle", "Config_SendTakeOverInfo_CompleteText",
                 State::Main);
  Toast(ToastType::CommonFailed, "", "Common_Connection_Error", State::Main);
}

void AccountConfigPresenter::UpdateFetchAssociationInfo(SubState& state) {
  if (state.IsOnEnter()) {
    fetchAccountAssociationInfoState = MakeNode<FetchAccountAssociationInfoState>(*this);
    return;
  }
  FetchAccountAssociationInfoState* fetch = fetchAccountAssociationInfoState.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    fetch->Kill();
    fetchAccountAssociationInfoState = {};
    // Redraws the whole view from the player data, which also masks a revealed password again.
    Refresh();
    // Without an identity service the OpenID step can only fail (and would close the screen after every
    // change): the links the game server gave are the whole answer.
    GoTo(State::Main);
  } else if (fetch->IsFailed() || fetch->IsCanceled()) {
    fetch->Kill();
    fetchAccountAssociationInfoState = {};
    // Without current links the buttons could offer the wrong action, so the screen closes at
    // once, with no toast, and gives no answer.
    if (!IsClosing()) Close(nullptr, false);
  }
}

void AccountConfigPresenter::UpdateFetchOpenIdAssociationInfo(SubState& state) {
  if (state.IsOnEnter()) {
    fetchOpenIdAssociationInfoState = MakeNode<FetchOpenIdAssociationInfoState>(*this);
    return;
  }
  FetchOpenIdAssociationInfoState* fetch = fetchOpenIdAssociationInfoState.get();
  if (!fetch || !fetch->Finished()) return;
  const bool ok = fetch->result == FetchOpenIdAssociationInfoState::Result::Success;
  fetch->Kill();
  fetchOpenIdAssociationInfoState = {};
  if (ok) {
    Refresh();
    return GoTo(State::Main);
  }
  // Unlike UpdateFetchAssociationInfo, failure shows a toast first and closes the screen only when
  // that toast is closed. The weak reference and IsClosing cover a screen that went away in
  // between.
  NodeRef<AccountConfigPresenter> self(this);
  ShowAccountToast(*this, ToastType::CommonFailed, "", "Common_Connection_Error", [self] {
    AccountConfigPresenter* node = self.get();
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void AccountConfigPresenter::OnKill() {
  // Stops requests still running when the screen goes away. Sub-states whose result was already
  // taken have an empty reference and are skipped. The base class comes last, after the
  // presenter's own nodes are stopped.
  if (auto* s = fetchOpenIdAssociationInfoState.get()) s->Kill();
  if (auto* s = fetchAccountAssociationInfoState.get()) s->Kill();
  if (auto* s = associateTwitterState.get()) s->Kill();
  if (auto* s = removeTwitterAssociationState.get()) s->Kill();
  if (auto* s = removeLineAssociationState.get()) s->Kill();
  if (auto* s = removeHarwickIdAssociationState.get()) s->Kill();
  if (auto* s = sendTakeOverInfoState.get()) s->Kill();
  UIPresenter::OnKill();
}

}  // namespace Vantor
