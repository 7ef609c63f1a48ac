/*
 * Runs the title as a state machine: fetch the screen data, start the SDK, wait for the tap, log
 * in, fetch the player, load the assets, then hand over to home, a tutorial sequence or an open
 * battle. A typical state makes a node or a screen on enter, waits for its result, clears it away
 * and names the next state; failures mostly end in Restart. Callbacks reach the sequence through a
 * NodeRef and drop out once it is killed. m_Account and m_Password carry credentials between the
 * login states, m_ReversionParameter an open battle to the end.
 */
#include "features/title/TitleSequence.h"

#include <utility>

#include "api/PlayerActionType.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "assets/AssetBundleData.h"
#include "assets/AssetBundleManager.h"
#include "assets/PersistentManager.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "assets/download/BindAssets.h"
#include "assets/download/IDownloadAssets.h"
#include "assets/download/LocalDownloadRepository.h"
#include "assets/download/RemoteDownloadRepository.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattlePreloader.h"
#include "cards/CardPoolManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/download/DownloadAssets.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/TallowSDKHandler.h"
#include "features/title/FetchMaintenanceData.h"
#include "features/title/FetchPlayerDataByLogin.h"
#include "features/title/LoginState.h"
#include "features/title/SDKLoginState.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/TitleFetchStates.h"
#include "features/title/TitlePresenter.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "features/tutorial/TutorialConnectionStates.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/engine/core/Application.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using S = TitleSequence::State;
using AnswerType = UIAnswer::SystemDialog::AnswerType;

// SubState works on plain integers, so the enum is cast here on the way in and cast back in the
// switch of OnUpdateSequence.
constexpr int Value(S s) { return static_cast<int>(s); }
// The name input runs up to and including this tutorial step: a player at step 2 is still asked
// for a name, one at step 3 is not.
constexpr int kLastNameStep = 2;

// A null answer and an answer of another kind both give nullopt, since dynamic_cast of a null
// pointer is null. Callers can therefore compare the result with a button directly and see no
// match.
std::optional<AnswerType> DialogAnswer(const UIAnswerPtr& answer) {
  if (auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get())) return dialog->answerType;
  return std::nullopt;
}

// Missing player data or a missing tutorial row counts as step 0, which is low enough for the name
// input to run.
int32_t PlayerTutorialStep() {
  auto players = PlayerDataManager::GetPlayerDataSet();
  return players && players->t_tutorial ? players->t_tutorial->step : 0;
}

bool TutorialRunning(TutorialManager* tutorial) { return tutorial && tutorial->IsRunning(); }

enum class DownloadOutcome { None, Failed, OnlyDownload, OnlyTutorial, Confirmed };
// The order of the tests decides when several hold: a failure wins over the two partial choices,
// and a confirmation counts only when neither of those is set.
DownloadOutcome DownloadState(const TutorialManager* tutorial) {
  if (!tutorial) return DownloadOutcome::None;
  if (tutorial->IsBackGroundDownloadFailed()) return DownloadOutcome::Failed;
  if (tutorial->IsOnlyDownload()) return DownloadOutcome::OnlyDownload;
  if (tutorial->IsOnlyTutorial()) return DownloadOutcome::OnlyTutorial;
  if (tutorial->IsBackGroundDownloadConfirmed()) return DownloadOutcome::Confirmed;
  return DownloadOutcome::None;
}
// This helper and the next three treat a null manager as nothing to do, so the states can pass on
// whatever the VM holds.
void AbortDownload(TutorialManager* tutorial) {
  if (tutorial) tutorial->AbortBackGroundDownload();
}
void StartDownload(TutorialManager* tutorial) {
  if (tutorial) tutorial->SetupBackGroundDownload();
}
void ShowSkipButton(TutorialManager* tutorial) {
  if (tutorial) tutorial->SetupTutorialSkipButton();
}
void FlushPool(CardPoolManager* pool) {
  if (pool) pool->Flush();
}

}  // namespace

TitleSequence::TitleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  // The same bits are cast to FooterFlag below, so Disable and Immediate must have equal values in
  // both enums.
  const auto hidden = static_cast<HeaderFlag>(static_cast<uint32_t>(HeaderFlag::Disable) |
                                              static_cast<uint32_t>(HeaderFlag::Immediate));
  UpdateFooter(static_cast<FooterFlag>(static_cast<uint32_t>(hidden)));
  UpdateHeader(hidden);
  UpdateHeaderItem(hidden);
}

TitleSequence::~TitleSequence() = default;

// Null until WaitTap has created the screen, so callers test the result before they play an
// animation.
TitlePresenter* TitleSequence::titlePresenter() const {
  return dynamic_cast<TitlePresenter*>(m_TitlePresenter.get());
}

// ---- shared operations

void TitleSequence::OnSDKLogout() {
  // Handed to InitSDK as a plain function without an object, so it finds the VM through Core and
  // does not depend on the sequence that started the SDK. The account is logged out before the
  // title is asked for again.
  VM* owner = Core::vm();
  if (!owner) return;
  if (HttpManager* http = owner->httpManager.get()) http->LogOutAuthData();
  if (SequenceManager* manager = owner->sequence.get())
    manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title), true);
}

// The common way out after a failure. Callers clear their own reference first and pass the raw
// pointer as `failed`, so the node is killed here, after the change has been requested. Term()
// ends this run of the state machine, so no other state should be set after the call.
void TitleSequence::Restart(SubState& state, NUIBehaviour* failed) {
  VM* owner = vm();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title), true);
  if (failed) failed->Kill();
  state.Term();
}

// Term() marks this run as finished, which the title's log-out listener checks before it asks for
// a restart.
void TitleSequence::GoTo(SubState& state, SequenceType type) {
  VM* owner = vm();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(type, manager->GetSequenceChangeScreenEffectType(type), false);
  state.Term();
}

// Used by the states before the login, where no player session exists yet; ReportAuth serves the
// ones after it. Nothing waits for the reply, so a report does not hold up the title.
void TitleSequence::ReportNoAuth(int32_t actionType, const std::string& extra) {
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->NoAuthWWW(std::make_shared<PlayerNotifyActionNoAuth>(static_cast<PlayerActionType>(actionType), extra));
}

void TitleSequence::ReportAuth(int32_t actionType, const std::string& extra) {
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr)
    http->WWW(std::make_shared<PlayerNotifyActionAuth>(static_cast<PlayerActionType>(actionType), extra));
}

// The wrapper around `onClose` runs it only while the sequence is alive, which is what lets
// callers capture `this` directly. It does not look at the state, so each `onClose` checks that
// itself. On null no listener was added and `onClose` will not run, so a caller that must move on
// has to handle that case.
IUIPresenter* TitleSequence::OpenScreen(UIType type, std::function<void(const UIAnswerPtr&)> onClose) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(type, false) : nullptr;
  if (!screen) return nullptr;
  NodeRef<TitleSequence> self(this);
  screen->onClose().AddListener([self, onClose = std::move(onClose)](const UIAnswerPtr& answer) {
    if (TitleSequence* node = self.get(); node && !node->IsKilled()) onClose(answer);
  });
  return screen;
}

void TitleSequence::ClearAssetbundleCache() {
  // Init leaves the reacquisition key in the cache, so WaitTap finds the same request again. This
  // flag turns that second call into a no-op.
  if (m_IsCacheCleared) return;
  VM* owner = vm();
  if (owner) {
    // Users of the bundles let go first: the overlaid sound and the persistent manager are reset
    // before the bundles are deleted and their bindings cleared.
    if (SoundManager* sound = owner->soundManager.get(); sound && sound->IsOverlay()) {
      sound->StopBgm();
      sound->Reset();
    }
    owner->ResetPersistentManager();
    if (AssetBundleManager* bundles = owner->assetBundles.get()) {
      bundles->Delete();
      bundles->binder().Clear();
    }
  }
  // These stored values describe the deleted bundles and must go with them; a hash left behind
  // could make the next download check believe that nothing has changed.
  PlayerPrefsController::ClearAssetBundleHash();
  PlayerPrefsController::ClearAssetBundleDownloadAbnormalTermFlag();
  PlayerPrefsController::ClearAssetBundleDownloadProgress();
  m_IsCacheCleared = true;
}

// Advances one asset step at a time on the sub-state it is given, for both asset states of the
// sequence. Complete comes only from the sound step, Failed and Canceled only from the fetch step;
// anything else is Continue, and the caller simply calls again on its next update.
TitleSequence::SubStateResult TitleSequence::UpdateAsset(SubState& subState, bool download) {
  VM* owner = vm();
  switch (static_cast<SubStateUpdateAsset>(subState.GetState())) {
    case SubStateUpdateAsset::BindAssetBundle: {
      if (subState.IsOnEnter()) {
        m_Binder = std::make_shared<AssetBundleBinder>();
        // One state makes two passes: the shipped bundles are bound first, then this flag flips
        // and the downloaded ones follow in the same state, into the same m_Binder.
        m_BindingRemote = false;
        m_DownloadAssets = MakeNode<BindStreamingAssets>(*this, std::make_shared<LocalDownloadRepository>(), m_Binder);
      }
      IDownloadAssets* bind = m_DownloadAssets.get();
      // A failed or canceled bind ends its pass just as a complete one does, so binding on its own
      // does not restart the title.
      if (bind && !bind->IsComplete() && !bind->IsFailed() && !bind->IsCanceled()) return SubStateResult::Continue;
      if (bind) bind->Kill();
      m_DownloadAssets = {};
      if (!m_BindingRemote) {
        // The bundles downloaded in earlier runs join the shipped ones, so nothing is fetched twice.
        m_BindingRemote = true;
        m_DownloadAssets = MakeNode<BindRemoteAssets>(*this, std::make_shared<RemoteDownloadRepository>(), m_Binder);
        return SubStateResult::Continue;
      }
      // Handed over only after both passes, so the manager gets the shipped and the downloaded
      // bundles together.
      if (AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr) bundles->SetBinder(*m_Binder);
      subState.Next();
      return SubStateResult::Continue;
    }
    case SubStateUpdateAsset::FetchAssetBundle: {
      if (!download) {
        subState.Next();
        return SubStateResult::Continue;
      }
      // The asset master, the two lists, the player's answer, the progress screen and the transfer; the same
      // hash with every listed bundle bound finishes at once without a question.
      if (subState.IsOnEnter())
        m_DownloadAssets = MakeNode<DownloadAssets>(*this, std::make_shared<RemoteDownloadRepository>(),
                                                    std::make_shared<DownloadAssetsSettings>());
      auto* flow = dynamic_cast<DownloadAssets*>(m_DownloadAssets.get());
      if (flow && !flow->IsComplete() && !flow->IsFailed() && !flow->IsCanceled()) return SubStateResult::Continue;
      // The outcome is read before the node is killed. Without a flow node both values are false,
      // and the step reports Failed.
      const bool complete = flow && flow->IsComplete();
      const bool canceled = flow && flow->IsCanceled();
      if (flow) {
        // The progress screen is closed on every outcome, success included; the killed test covers
        // a screen that has already gone away.
        if (IUIPresenter* screen = flow->progressPresenter.get(); screen && !flow->progressPresenter.killed())
          screen->Close(true);
        flow->Kill();
      }
      m_DownloadAssets = {};
      if (!complete) return canceled ? SubStateResult::Canceled : SubStateResult::Failed;
      subState.Next();
      return SubStateResult::Continue;
    }
    case SubStateUpdateAsset::LoadPersistent: {
      PersistentManager* persistent = owner ? owner->persistent.get() : nullptr;
      if (subState.IsOnEnter()) {
        if (persistent) persistent->Setup();
        if (owner) {
          // The preloader is made under the VM and not under this node, so it outlives the title.
          // One from an earlier run can still be there and is killed before it is replaced.
          if (BattlePreloader* old = owner->battlePreloader.get()) old->Kill();
          owner->battlePreloader = MakeNode<BattlePreloader>(*owner);
        }
      }
      // Without a persistent manager there is nothing to wait for, and the step passes at once.
      if (!persistent || persistent->IsLoadingDone()) subState.Next();
      return SubStateResult::Continue;
    }
    case SubStateUpdateAsset::CreateCardPool:
      FlushPool(owner ? owner->cardPoolManager.get() : nullptr);
      subState.Next();
      return SubStateResult::Continue;
    case SubStateUpdateAsset::LoadSound: {
      SubState& child = subState.GetChild();
      SoundManager* sound = owner ? owner->soundManager.get() : nullptr;
      // Child state 0 fades the music out over half a second and waits just as long, so the
      // overlay load in the next child state starts after the fade. Without a sound manager the
      // wait still runs, and then the step is complete.
      if (child.IsState(0)) {
        if (child.IsOnEnter() && sound) sound->FadeOutBgm(0.5f);
        if (child.WaitTime(0.5f)) child.Next();
        return SubStateResult::Continue;
      }
      if (child.IsOnEnter() && sound) sound->Overlay();
      return !sound || sound->IsLoadingDoneAll() ? SubStateResult::Complete : SubStateResult::Continue;
    }
  }
  return SubStateResult::Continue;
}

// ---- the state machine

void TitleSequence::OnUpdateSequence(SubState& state) {
  VM* owner = vm();
  TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr;
  switch (static_cast<S>(state.GetState())) {
    case S::Init:
      if (state.IsOnEnter()) {
        // A background download is stopped before the bundle cache may be deleted in the next
        // statement, so it cannot write into a cache that is being cleared.
        AbortDownload(tutorial);
        if (owner && owner->cache && owner->cache->ContainsKey(CacheKey::AssetReacquisition)) ClearAssetbundleCache();
      }
      state.SetState(Value(S::FetchTitleScreenData), true);
      break;
    case S::FetchTitleScreenData:
      if (state.IsOnEnter()) m_FetchTitleScreenData = MakeNode<FetchTitleScreenData>(*this, true);
      if (FetchTitleScreenData* fetch = m_FetchTitleScreenData.get()) {
        // A failed fetch does not stop the title: the stored result stays as it was and the run
        // goes on to SDKInit either way.
        if (fetch->IsSucceed() && fetch->data()) m_TitleScreenResult = *fetch->data();
        if (fetch->IsSucceed() || fetch->IsFailed()) {
          fetch->Kill();
          m_FetchTitleScreenData = {};
          state.SetState(Value(S::SDKInit));
        }
      }
      break;
    case S::SDKInit:
      UpdateSDKInit(state);
      break;
    case S::WaitTap:
      UpdateWaitTap(state);
      break;
    // These states do no work of their own but remain targets, for example SelectLanguage after
    // the tap. Next() leaves them for the following state, so the order of the State enum is part
    // of the flow.
    case S::SelectLanguage:
    case S::FetchExternalServicePlayerData:
    case S::UpdateFCMToken:
    case S::CreateTakeOverID:
    case S::UpdateDeviceId:
    case S::InitTutorial:
    case S::ConfirmBalanceAdjustment:
    case S::ConfigSetting:
      state.Next(true);
      break;
    case S::SDKLogin:
      UpdateSDKLogin(state);
      break;
    case S::SimpleLogin:
      UpdateSimpleLogin(state);
      break;
    case S::Register:
      UpdateRegister(state);
      break;
    case S::AntiAddiction:
      UpdateAntiAddiction(state);
      break;
    case S::Login:
      UpdateLogin(state);
      break;
    case S::FetchMaintenanceData:
      UpdateFetchMaintenanceData(state);
      break;
    case S::FetchPlayerData:
      UpdateFetchPlayerData(state);
      break;
    case S::UpdateAsset: {
      // A running tutorial passes over this update and goes on to the states behind it. Other
      // players do the update here and jump to End, past the name input and the tutorial choices.
      if (state.IsOnEnter() && TutorialRunning(tutorial)) {
        state.Next(true);
        break;
      }
      const SubStateResult result = UpdateAsset(state.GetChild(), true);
      if (result == SubStateResult::Complete)
        state.SetState(Value(S::End));
      else if (result != SubStateResult::Continue)
        Restart(state);
      break;
    }
    case S::InputUserName:
      UpdateInputUserName(state);
      break;
    case S::UpdateAsset2: {
      // Same steps as above with `download` left at its default; success goes on to the next state
      // here instead of jumping to End.
      const SubStateResult result = UpdateAsset(state.GetChild());
      if (result == SubStateResult::Complete)
        state.Next();
      else if (result != SubStateResult::Continue)
        Restart(state);
      break;
    }
    case S::ConfirmSkipTutorial:
      UpdateConfirmSkipTutorial(state);
      break;
    case S::GoPrologue:
      UpdateGoPrologue(state);
      break;
    case S::GoDownload:
      if (state.IsOnEnter()) GoTo(state, SequenceType::TutorialDownload);
      break;
    case S::End:
      UpdateEnd(state);
      break;
    case S::ConfirmReconnection:
      UpdateConfirmReconnection(state);
      break;
    default:
      break;
  }
}

void TitleSequence::UpdateSDKInit(SubState& state) {
  if (state.IsOnEnter()) {
    m_SdkFailedShown = false;
    // Creating the manager installs the build's adapter.
    SDKManager& sdk = SDKManager::Instance();
    // The coroutine runs on the shared host, and this state only polls the manager's static flags
    // on the following updates.
    if (CoroutineObject* host = CoroutineObject::Instance())
      host->StartCoroutine(sdk.InitSDK(&TitleSequence::OnSDKLogout));
  }
  // A skipped SDK counts as ready here. The two cases part later: a skipped SDK login leads to
  // SimpleLogin, and UpdateLogin asks IsInited again to choose the credentials.
  if (SDKManager::IsSkipped() || SDKManager::IsInited()) {
    state.SetState(Value(S::WaitTap));
    return;
  }
  // The failure stays set from update to update, so the flag keeps a new dialog from being stacked
  // each time.
  if (!SDKManager::IsFailed() || m_SdkFailedShown) return;
  // The road cannot go on without the channel: offer a new start or leaving the app.
  m_SdkFailedShown = true;
  VM* owner = vm();
  auto model = SystemDialogViewModel::BuildYesNo("", UI::T::_("Common_Connection_Error_Retry"));
  NodeRef<TitleSequence> self(this);
  model->CloseListener([self](UIAnswerPtr answer) {
    TitleSequence* node = self.get();
    if (!node || node->IsKilled()) return;
    const auto type = DialogAnswer(answer);
    if (type == AnswerType::Select01)
      node->Restart(node->state().GetChild());
    else if (type == AnswerType::Cancel)
      eng::Application::Quit();
    else
      node->m_SdkFailedShown = false;  // asked again
  });
  if (owner) model->Presenter(*owner);
}

void TitleSequence::UpdateWaitTap(SubState& state) {
  VM* owner = vm();
  if (state.IsOnEnter()) {
    // Cleared on each entry, so only a request found further down leads to the completion toast in
    // UpdateEnd.
    m_AssetReacquisition = false;
    // On a return to this state, for example after a maintenance notice, the screen already
    // exists. It is set back to waiting instead of being built again, which would also add the
    // listeners a second time.
    if (TitlePresenter* title = titlePresenter()) {
      title->StartTapOpenAnim();
      title->Reset();
    } else if (UIController* controller = owner ? owner->uiController.get() : nullptr) {
      auto* created = dynamic_cast<TitlePresenter*>(controller->Create(UIType::Title, false));
      if (created) {
        m_TitlePresenter = UIPresenterRef(created);
        created->Setup(m_TitleScreenResult);
        NodeRef<TitleSequence> self(this);
        created->onTapScreen().AddListener([self] {
          TitleSequence* node = self.get();
          if (!node || node->IsKilled()) return;
          // This child is the machine that OnUpdateSequence receives as `state`. Callbacks run
          // outside that call and look it up afresh.
          SubState& s = node->state().GetChild();
          // A further tap that arrives after the state has moved on is dropped here, so it cannot
          // throw a login in progress back to SelectLanguage.
          if (!s.IsState(Value(S::WaitTap))) return;
          if (TitlePresenter* title = node->titlePresenter()) title->StartTapCloseAnim();
          s.SetState(Value(S::SelectLanguage));
        });
        created->onLogOut().AddListener([self] {
          TitleSequence* node = self.get();
          // A log-out is accepted in whatever state the sequence is in, so only a finished run is
          // tested for; that avoids a second restart while a change is already under way.
          if (node && !node->IsKilled() && !node->state().GetChild().IsTerm()) node->Restart(node->state().GetChild());
        });
      }
    }
  }
  // Checked on every update and not just on enter, because the key can be set while the title is
  // waiting. Removing it first makes the request count once; after that the run continues as if
  // the player had tapped.
  if (owner && owner->cache && owner->cache->ContainsKey(CacheKey::AssetReacquisition)) {
    owner->cache->Remove(CacheKey::AssetReacquisition);
    ClearAssetbundleCache();
    if (TitlePresenter* title = titlePresenter()) title->StartTapCloseAnim();
    m_AssetReacquisition = true;
    state.SetState(Value(S::SelectLanguage));
  }
}

void TitleSequence::UpdateSDKLogin(SubState& state) {
  if (state.IsOnEnter()) {
    ReportNoAuth(static_cast<int32_t>(PlayerActionType::SDKLogin), "start");
    // The publisher's login panel hands over to its real-name form; that hand-over is the report.
    if (SDKManager::Is<TallowSDKHandler>()) {
      // The handler is a singleton that keeps this function after the sequence is gone, so the
      // function must hold a NodeRef and not a bare pointer.
      NodeRef<TitleSequence> self(this);
      TallowSDKHandler::Instance().OnRealNameVerify = [self] {
        if (TitleSequence* node = self.get(); node && !node->IsKilled())
          node->ReportNoAuth(static_cast<int32_t>(PlayerActionType::AntiAddiction), "");
      };
    }
    m_SdkState = MakeNode<SDKLoginState>(*this, refTransform());
  }
  SDKLoginState* login = m_SdkState.get();
  if (!login) return;
  if (login->IsSucceed()) {
    ReportNoAuth(static_cast<int32_t>(PlayerActionType::SDKLogin), "end");
    login->Kill();
    m_SdkState = {};
    state.SetState(Value(S::AntiAddiction));
  } else if (login->IsFailed()) {
    ReportNoAuth(static_cast<int32_t>(PlayerActionType::SDKLogin), "failed");
    // The reference is cleared here, while Restart kills the node through the raw pointer taken
    // above.
    m_SdkState = {};
    Restart(state, login);
  } else if (login->IsSkipped()) {
    // A skipped login sends no closing report, so its "start" stands without an "end" or "failed".
    login->Kill();
    m_SdkState = {};
    state.SetState(Value(S::SimpleLogin));
  }
}

void TitleSequence::UpdateSimpleLogin(SubState& state) {
  if (!state.IsOnEnter()) return;
  // Stored credentials, or the account just registered, log in without asking.
  if (PlayerPrefsController::LoadAuthData() || m_Account) {
    state.SetState(Value(S::Login));
    return;
  }
  // The listener has to read the account from the screen, but the screen exists only once
  // OpenScreen has returned. The shared reference is captured empty and filled in right after the
  // call.
  auto screen = std::make_shared<UIPresenterRef>();
  IUIPresenter* opened = OpenScreen(UIType::SimpleLogin, [this, screen](const UIAnswerPtr& answer) {
    SubState& s = this->state().GetChild();
    if (!s.IsState(Value(S::SimpleLogin))) return;
    auto* choice = dynamic_cast<const UIAnswer::LoginOrRegister*>(answer.get());
    if (!choice) return;
    if (choice->action == UIAnswer::LoginOrRegister::Action::Login) {
      if (auto* login = dynamic_cast<SimpleLoginPresenter*>(screen->get())) {
        m_Account = login->account();
        m_Password = login->password();
      }
      s.SetState(Value(S::Login));
    } else if (choice->action == UIAnswer::LoginOrRegister::Action::Register) {
      s.SetState(Value(S::Register));
    }
  });
  *screen = UIPresenterRef(opened);
  if (auto* login = dynamic_cast<SimpleLoginPresenter*>(opened)) login->Setup();
}

void TitleSequence::UpdateRegister(SubState& state) {
  if (!state.IsOnEnter()) return;
  auto screen = std::make_shared<UIPresenterRef>();
  IUIPresenter* opened = OpenScreen(UIType::SimpleRegister, [this, screen](const UIAnswerPtr& answer) {
    SubState& s = this->state().GetChild();
    auto* outcome = dynamic_cast<const UIAnswer::SuccessOrCancel*>(answer.get());
    if (!s.IsState(Value(S::Register)) || !outcome) return;
    // The new account is what the login screen's state then logs in with.
    if (auto* form = dynamic_cast<SimpleRegisterPresenter*>(screen->get());
        form && outcome->action == UIAnswer::SuccessOrCancel::Action::Success) {
      m_Account = form->account();
      m_Password = form->password();
    }
    // Both outcomes go back to SimpleLogin. After a success it finds m_Account set and moves
    // straight on to Login; after a cancel it finds no account and shows the login screen again.
    s.SetState(Value(S::SimpleLogin));
  });
  *screen = UIPresenterRef(opened);
  if (auto* form = dynamic_cast<SimpleRegisterPresenter*>(opened)) form->Setup();
}

void TitleSequence::UpdateAntiAddiction(SubState& state) {
  if (!state.IsOnEnter()) return;
  // With that one handler the report is sent by the hook set in UpdateSDKLogin, so it is left out
  // here to avoid sending it twice.
  if (!SDKManager::Is<TallowSDKHandler>()) ReportNoAuth(static_cast<int32_t>(PlayerActionType::AntiAddiction), "");
  NodeRef<TitleSequence> self(this);
  // Nothing is polled here: the state waits for the SDK to call back, and the state check drops an
  // answer that comes after the title has moved on. A refusal restarts the whole title.
  SDKManager::AntiAddiction([self](bool allowed) {
    TitleSequence* node = self.get();
    if (!node || node->IsKilled()) return;
    SubState& s = node->state().GetChild();
    if (!s.IsState(Value(S::AntiAddiction))) return;
    if (allowed)
      s.SetState(Value(S::Login));
    else
      node->Restart(s);
  });
}

void TitleSequence::UpdateLogin(SubState& state) {
  if (state.IsOnEnter()) {
    // With the SDK ready no account or password is passed. Otherwise the ones from the login or
    // registration screen are, and both are empty when UpdateSimpleLogin came here because of
    // stored credentials.
    if (SDKManager::IsInited()) {
      m_LoginState = MakeNode<LoginState>(*this, refTransform(), std::nullopt, std::nullopt);
    } else {
      (void)PlayerPrefsController::LoadAuthData();
      m_LoginState = MakeNode<LoginState>(*this, refTransform(), m_Account, m_Password);
    }
  }
  LoginState* login = m_LoginState.get();
  if (!login) return;
  if (login->IsSucceed()) {
    login->Kill();
    m_LoginState = {};
    state.SetState(Value(S::FetchMaintenanceData));
  } else if (login->IsFailed()) {
    m_LoginState = {};
    Restart(state, login);
  }
}

void TitleSequence::UpdateFetchMaintenanceData(SubState& state) {
  if (state.IsOnEnter()) m_FetchMaintenanceData = MakeNode<FetchMaintenanceData>(*this, true);
  FetchMaintenanceData* fetch = m_FetchMaintenanceData.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    fetch->Kill();
    m_FetchMaintenanceData = {};
    state.SetState(Value(S::FetchPlayerData));
  } else if (fetch->IsMaintenance()) {
    // Maintenance is not treated as a failure: the sequence keeps its title screen and goes back
    // to waiting, so the next tap walks through the login states again.
    fetch->Kill();
    m_FetchMaintenanceData = {};
    state.SetState(Value(S::WaitTap));
  } else if (fetch->IsFailed()) {
    m_FetchMaintenanceData = {};
    Restart(state, fetch);
  }
}

void TitleSequence::UpdateFetchPlayerData(SubState& state) {
  if (state.IsOnEnter()) m_ConnectionState = MakeNode<FetchPlayerDataByLogin>(*this, true);
  FetchPlayerDataByLogin* fetch = m_ConnectionState.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    // Taken before the kill, because the value comes from the fetch node. When it is set,
    // UpdateEnd asks about a reconnection before doing anything else.
    m_ReversionParameter = fetch->reversionParameter();
    fetch->Kill();
    m_ConnectionState = {};
    state.SetState(Value(S::FetchExternalServicePlayerData));
    VM* owner = vm();
    if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr) {
      auto players = PlayerDataManager::GetPlayerDataSet();
      // The flag is written both ways because the manager belongs to the VM and may still carry
      // the value of an earlier login. Missing player data counts as no tutorial.
      if (players && players->IsTutorial())
        tutorial->flag.AddFlag(TutorialManager::Flag::Running);
      else
        tutorial->flag.DelFlag(TutorialManager::Flag::Running);
    }
  } else if (fetch->IsFailed()) {
    m_ConnectionState = {};
    Restart(state, fetch);
  }
}

void TitleSequence::UpdateInputUserName(SubState& state) {
  if (!state.IsOnEnter()) return;
  if (PlayerTutorialStep() > kLastNameStep) {
    state.Next(true);
    return;
  }
  ReportAuth(static_cast<int32_t>(PlayerActionType::PlayerName), "");
  IUIPresenter* opened = OpenScreen(UIType::UserNameRegister, [this](const UIAnswerPtr& answer) {
    SubState& s = this->state().GetChild();
    if (!s.IsState(Value(S::InputUserName))) return;
    // Only Select01 counts as a name given; any other close, including one without a dialog
    // answer, starts the title again.
    if (DialogAnswer(answer) == AnswerType::Select01) {
      SDKManager::UserUpdate(DataEventType::build_role);
      s.Next();
    } else {
      Restart(s);
    }
  });
  // Without the name screen no name can be given: start again rather than wait.
  if (!opened) {
    Restart(state);
    return;
  }
  if (auto* screen = dynamic_cast<UserNameRegisterPresenter*>(opened)) screen->Setup();
}

// Sends one step update per entry of `subState` and is then called on each update until it stops
// returning Continue. A cancel is reported as Failed. The node is dropped with the result, so
// another call in the same state would return Failed too: the caller has to leave the state on the
// first final result.
TitleSequence::UpdateTutorialStepResult TitleSequence::UpdateTutorialStep(SubState& subState, TutorialStep step) {
  if (subState.IsOnEnter()) m_StepState = MakeNode<TutorialUpdateStepState>(*this, step);
  TutorialUpdateStepState* update = m_StepState.get();
  if (!update) return UpdateTutorialStepResult::Failed;
  if (!update->IsSucceed() && !update->IsFailed() && !update->IsCanceled()) return UpdateTutorialStepResult::Continue;
  const bool succeeded = update->IsSucceed();
  update->Kill();
  m_StepState = {};
  return succeeded ? UpdateTutorialStepResult::Success : UpdateTutorialStepResult::Failed;
}

void TitleSequence::UpdateConfirmSkipTutorial(SubState& state) {
  VM* owner = vm();
  TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr;
  SubState& child = state.GetChild();
  switch (child.GetState()) {
    case 0:
      if (!child.IsOnEnter()) break;
      // In local asset mode the background download is left out: child 2 shows the skip button and
      // goes to the prologue. Without a manager the choice falls on child 1.
      child.SetState(tutorial && tutorial->IsLocalAssetMode() ? 2 : 1, true);
      break;
    case 1:
      if (!child.IsOnEnter()) break;
      // Moving on is the default, so an outcome of None needs nothing more. Failed and
      // OnlyDownload replace it below with a restart or with GoDownload.
      state.Next();
      StartDownload(tutorial);
      // The background download is left alone only for Confirmed and None; the other three
      // outcomes abort it before they choose where to go.
      switch (DownloadState(tutorial)) {
        case DownloadOutcome::Failed:
          AbortDownload(tutorial);
          Restart(state);
          break;
        case DownloadOutcome::OnlyDownload:
          AbortDownload(tutorial);
          state.SetState(Value(S::GoDownload));
          break;
        case DownloadOutcome::OnlyTutorial:
          AbortDownload(tutorial);
          state.Next();
          ShowSkipButton(tutorial);
          break;
        case DownloadOutcome::Confirmed:
          state.Next();
          break;
        case DownloadOutcome::None:
          break;
      }
      break;
    case 2:
      ShowSkipButton(tutorial);
      state.SetState(Value(S::GoPrologue));
      break;
    default:
      break;
  }
}

void TitleSequence::UpdateGoPrologue(SubState& state) {
  if (!state.IsOnEnter()) return;
  const int32_t step = PlayerTutorialStep();
  // The stored step decides where the player resumes: 12 goes to the battle, 3 to the story, 19 to
  // the gacha. A step that is not listed, such as 0 or 11, falls through to the dialog below.
  switch (step) {
    case 10:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
      GoTo(state, SequenceType::TutorialBattle);
      return;
    case 2:
    case 3:
    case 4:
    case 5:
      ReportAuth(static_cast<int32_t>(PlayerActionType::Prologue), "");
      GoTo(state, SequenceType::TutorialStory);
      return;
    case 19:
    case 89: {
      VM* owner = vm();
      // Only this branch stops the background download; the battle and story branches leave it as
      // it is.
      AbortDownload(owner ? owner->tutorialManager.get() : nullptr);
      GoTo(state, SequenceType::TutorialGacha);
      return;
    }
    default:
      break;
  }
  VM* owner = vm();
  auto model = SystemDialogViewModel::Build("未実装", "", "ガチャへ");
  NodeRef<TitleSequence> self(this);
  model->CloseListener([self](UIAnswerPtr) {
    TitleSequence* node = self.get();
    if (!node || node->IsKilled()) return;
    SubState& s = node->state().GetChild();
    if (s.IsState(Value(S::GoPrologue))) node->GoTo(s, SequenceType::TutorialDownload);
  });
  // If the dialog cannot be shown, no close will ever come, so the change it would have led to is
  // made at once.
  if (!owner || !model->Presenter(*owner)) GoTo(state, SequenceType::TutorialDownload);
}

void TitleSequence::UpdateEnd(SubState& state) {
  if (!state.IsOnEnter()) return;
  // Comes before the toast and the way home. ConfirmReconnection clears the parameter when it
  // returns here, so the second pass gets beyond this test.
  if (m_ReversionParameter) {
    state.SetState(Value(S::ConfirmReconnection), true);
    return;
  }
  VM* owner = vm();
  // After a reacquisition the run does not go home: the title starts again once the toast closes,
  // or at once if the toast cannot be shown.
  if (m_AssetReacquisition) {
    auto toast = ToastData::Build(ToastType::CommonSuccess, UI::T::_("CustomerSupport_ReacquisitionComplateTitle"),
                                  UI::T::_("CustomerSupport_ReacquisitionComplateDescription"));
    NodeRef<TitleSequence> self(this);
    toast->CloseListener([self](UIAnswerPtr) {
      TitleSequence* node = self.get();
      if (node && !node->IsKilled() && node->state().GetChild().IsState(Value(S::End)))
        node->Restart(node->state().GetChild());
    });
    if (!owner || !toast->Presenter(*owner)) Restart(state);
    return;
  }
  auto players = PlayerDataManager::GetPlayerDataSet();
  if (SDKManager::IsInited() && players && players->t_player) {
    // Starting from the defaults gives the fields that are not set here a value as well.
    SDK::PlayerData data = SDK::PlayerData::GetDefault();
    data.playerName = players->t_player->name;
    data.roleId = SDK::PlayerData::RoleIdOf(players->t_player->id);
    data.createTime = players->t_player->created_at_unix;
    SDKManager::NotifyPlayerInGame(data);
  }
  GoTo(state, SequenceType::Home);
}

void TitleSequence::UpdateConfirmReconnection(SubState& state) {
  if (!state.IsOnEnter()) return;
  VM* owner = vm();
  auto model = SystemDialogViewModel::BuildYesNo(UI::T::_("Title_ConfirmReconnectionTitle"),
                                                 UI::T::_("Title_ConfirmReconnection"), UI::T::_("Title_Reconnection"),
                                                 UI::T::_("Title_ReconnectionCancel"));
  model->enableClickArea = false;
  NodeRef<TitleSequence> self(this);
  model->CloseListener([self](UIAnswerPtr answer) {
    TitleSequence* node = self.get();
    if (!node || node->IsKilled()) return;
    SubState& s = node->state().GetChild();
    if (!s.IsState(Value(S::ConfirmReconnection))) return;
    const auto type = DialogAnswer(answer);
    if (type == AnswerType::Select02) return;
    if (type == AnswerType::Select01 && node->m_ReversionParameter) {
      // The session and endpoint travel to the next sequence through the cache, so the entry is
      // stored before GoTo asks for BattleMatch.
      auto cache = std::make_shared<BattleMatchCache>();
      cache->deckId = 0;
      cache->battleType = BattleConstDefines::BattleType::Reconnection;
      cache->practiceId = 0;
      cache->reconnectionSessionId = node->m_ReversionParameter->session;
      cache->reconnectionEndPoint = node->m_ReversionParameter->endpoint;
      VM* vm = node->vm();
      if (vm && vm->cache) vm->cache->Set(CacheKey::BattleMatch, cache);
      node->GoTo(s, SequenceType::BattleMatch);
      return;
    }
    // The parameter must be gone before the return to End, or UpdateEnd would send the player
    // straight back to this question.
    node->m_ReversionParameter.reset();
    s.SetState(Value(S::End));
  });
  // A question that cannot be shown counts as declined, so the sequence does not wait for an
  // answer that cannot come.
  if (!owner || !model->Presenter(*owner)) {
    m_ReversionParameter.reset();
    state.SetState(Value(S::End));
  }
}

}  // namespace Vantor
