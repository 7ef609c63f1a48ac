/*
 * Runs a top-level sequence frame by frame and takes over from the subclass when a server status
 * or an asset failure interrupts it. In the `Update` state a running master data re-fetch comes
 * first, then the check for asset errors, and only then the subclass's own step. Server replies
 * arrive through the callbacks that SetUndefinedCallback installs: most handlers store a dialog
 * and switch the base state, and the following updates show it and ask the manager for the next
 * sequence. DataVersionUp instead starts or joins a download that holds the subclass's steps back
 * until it ends.
 */
#include "sequence/SequenceBase.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "assets/AssetBundleManager.h"
#include "assets/LocalizeManager.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/FetchMasterData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor {

namespace {

using UI::T;

// The requests that already had their master data re-fetched: a second data-version status for one of
// them is not answered by another download.
std::vector<std::weak_ptr<Parameter>>& Refetched() {
  // Shared by all sequences, so the mark outlives a change of sequence. The weak pointers keep no
  // finished request alive.
  static std::vector<std::weak_ptr<Parameter>> requests;
  return requests;
}

// Expects a non-null request. Expired entries are dropped on each lookup, which keeps the list
// from growing with requests that are long gone.
bool WasRefetched(const std::shared_ptr<Parameter>& request) {
  auto& list = Refetched();
  std::erase_if(list, [](const std::weak_ptr<Parameter>& p) { return p.expired(); });
  return std::any_of(list.begin(), list.end(), [&](const std::weak_ptr<Parameter>& p) { return p.lock() == request; });
}

// The extra text shown under the undefined-status messages; nothing is collected for it.
std::string GetErrorLog() { return ""; }

// Falls back to Japanese when there is no VM or no LocalizeManager, so callers can initialise the
// HTTP client in either case.
Korvet::nsLanguageType CurrentLanguage(VM* vm) {
  LocalizeManager* texts = vm ? vm->localizeManager.get() : nullptr;
  return texts ? texts->currentLanguage : Korvet::nsLanguageType::JAPANESE;
}

}  // namespace

// ---- status table

const std::vector<SequenceBase::ErrorHandleSetupData>& SequenceBase::errorHandleSetupDatas() {
  using S = ResponseStatus;
  // Each status stands in one row only. A row may list several: ERROR_UNHANDLE and SERVER_ERROR
  // both end in UndefinedErrorStatus.
  static const std::vector<ErrorHandleSetupData> rows = {
      {ErrorHandle::Error, {S::ERROR_HASH, S::ERROR_AUTH}},
      {ErrorHandle::Timeout, {S::ERROR_TIMEOUT}},
      {ErrorHandle::VersionUp, {S::APP_VERSION_UP}},
      {ErrorHandle::DataVersionUp, {S::DATA_VERSION_UP}},
      {ErrorHandle::AssetBundleVersionUp, {S::ASSETBUNDLE_VERSION_UP}},
      {ErrorHandle::UUIDReset, {S::RESET_UUID}},
      {ErrorHandle::OTHER_CLIENT_PLAYING, {S::OTHER_CLIENT_PLAYING}},
      {ErrorHandle::Maintenance, {S::MAINTENANCE}},
      {ErrorHandle::UndefinedSuccessStatus, {S::SUCCESS_UNHANDLE}},
      {ErrorHandle::UndefinedErrorStatus, {S::ERROR_UNHANDLE, S::SERVER_ERROR}},
      {ErrorHandle::UserBanned, {S::ERROR_USER_BANNED}},
  };
  return rows;
}

// A value outside the enumerators falls through to nullptr, which GetCallback turns into an empty
// callback.
SequenceBase::Handler SequenceBase::HandlerOf(ErrorHandle errorHandle) {
  switch (errorHandle) {
    case ErrorHandle::Error: return &SequenceBase::Error;
    case ErrorHandle::Timeout: return &SequenceBase::Timeout;
    case ErrorHandle::VersionUp: return &SequenceBase::VersionUp;
    case ErrorHandle::DataVersionUp: return &SequenceBase::DataVersionUp;
    case ErrorHandle::AssetBundleVersionUp: return &SequenceBase::AssetBundleVersionUp;
    case ErrorHandle::UUIDReset: return &SequenceBase::UUIDReset;
    case ErrorHandle::OTHER_CLIENT_PLAYING: return &SequenceBase::OtherClientPlaying;
    case ErrorHandle::Maintenance: return &SequenceBase::Maintenance;
    case ErrorHandle::UndefinedSuccessStatus: return &SequenceBase::UndefinedSuccessStatus;
    case ErrorHandle::UndefinedErrorStatus: return &SequenceBase::UndefinedErrorStatus;
    case ErrorHandle::UserBanned: return &SequenceBase::UserBanned;
  }
  return nullptr;
}

Parameter::Callback SequenceBase::GetCallback(ErrorHandle errorHandle) {
  Handler handler = HandlerOf(errorHandle);
  if (!handler) return {};
  NodeRef<SequenceBase> self(this);
  // Through the member pointer the call is virtual: a subclass's override is what runs.
  return [self, handler](HKWWW& reply, ResponseStatus status) {
    if (SequenceBase* sequence = self.get()) (sequence->*handler)(reply, status);
  };
}

void SequenceBase::SetUndefinedCallback(Parameter& parameter) {
  // This must run before the loop. If the subclass registers MAINTENANCE here, IsResponseStatus
  // finds it taken below and the default handler is not installed over it.
  SetUniqueConnectionCallBack(parameter);
  for (const ErrorHandleSetupData& row : errorHandleSetupDatas())
    for (ResponseStatus status : row.statusList)
      if (!parameter.IsResponseStatus(status)) parameter.SetCallbackResult(status, GetCallback(row.errorHandle));
}

// ---- life

SequenceBase::SequenceBase(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

SequenceBase::~SequenceBase() = default;

// Only starts the abort: it returns at once, and IsEnableAbort tells later whether the abort may
// go through.
void SequenceBase::AbortRequest() {
  AddSequenceFlag(SequenceFlag::AbortRequest);
  if (inviteRoom) {
    inviteRoom->Kill();
    inviteRoom.reset();
  }
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  // Without a UI controller the list is empty, and the abort then depends on `EnableAbort` alone.
  m_WaitUIs = ui ? ui->CloseAll() : std::vector<UIPresenterRef>{};
}

// With one screen destroyed and another still closing, the answer is true without `WaitUIClosed`
// and false with it.
bool SequenceBase::IsEnableAbort() {
  if (!HasSequenceFlag(SequenceFlag::EnableAbort)) return false;
  if (m_WaitUIs.empty()) return true;
  if (HasSequenceFlag(SequenceFlag::WaitUIClosed))
    return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) { return ui.killed(); });
  // A screen already destroyed has certainly closed.
  return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) {
    IUIPresenter* presenter = ui.get();
    return !presenter || presenter->IsClosing();
  });
}

// Does nothing without a sequence manager. The manager picks the screen effect from the target
// type.
void SequenceBase::RequestChange(SequenceType type, bool force) {
  VM* owner = vm();
  if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
    manager->ChangeSequence(type, manager->GetSequenceChangeScreenEffectType(type), force);
}

// ---- per frame

void SequenceBase::OnUpdateState() {
  // The base state decides who uses the child state: the subclass in `Update`, the dialog or toast
  // steps in the others. Once a handler has left `Update`, the subclass's steps no longer run.
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Update:
      UpdateMain(s);
      break;
    case State::ToStartup:
    case State::ToTitle:
    case State::UpdateApplication:
      UpdateDialogState(static_cast<State>(s.GetState()), s.GetChild());
      break;
    case State::FailedAssetsLoad:
      UpdateFailedAssetsLoad(s.GetChild());
      break;
    default:
      break;
  }
}

void SequenceBase::UpdateMain(SubState& s) {
  if (refetchMasterData) {
    // Failure has to be asked before Update(): for a node that failed but is still alive Update()
    // returns false, and the sequence would wait for ever. The requests kept for sending again are
    // dropped with the object.
    if (refetchMasterData->IsFailed()) {
      AddSequenceFlag(SequenceFlag::Ready);
      RequestChange(SequenceType::Title, true);
      s.Term();
      refetchMasterData.reset();
      return;
    }
    // While the download runs nothing below is reached, so the subclass does not step on with
    // outdated master data.
    if (!refetchMasterData->Update()) return;
    refetchMasterData.reset();
  }

  if (!HasSequenceFlag(SequenceFlag::IgnoreFileError)) {
    VM* owner = vm();
    AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr;
    if (bundles && bundles->HasError()) {
      Debug::LogError("SequenceBase: an asset bundle could not be loaded; the title follows the toast");
      // A sequence still loading under the change's cover counts as ready: the cover lifts for the toast,
      // and the change to the title can follow (it would wait for this sequence for ever).
      AddSequenceFlag(SequenceFlag::Ready);
      s.SetState(static_cast<int>(State::FailedAssetsLoad), true);
      return;
    }
  }

  // Two separate tests, because HasSequenceFlag answers true for any bit of a mask. `SetupDone |
  // EnableInviteRoom` is 24, and a flag word of 8 would already pass it although invitations are
  // not enabled.
  if (HasSequenceFlag(SequenceFlag::SetupDone) && HasSequenceFlag(SequenceFlag::EnableInviteRoom)) UpdateInviteRoom();

  OnUpdateSequence(s.GetChild());
}

// Opens the stored dialog, waits for it to close, then requests the change that belongs to the
// base state. `Done` has no way out: the sequence idles there until the manager replaces it, so
// the change is requested once.
void SequenceBase::UpdateDialogState(State which, SubState& child) {
  enum : int { Open = 0, Wait = 1, Done = 2 };
  switch (child.GetState()) {
    case Open: {
      // Cleared on every opening, since a mark left by an earlier dialog would let `Wait` pass at
      // once.
      m_DialogClosed = false;
      m_Dialog.Reset();
      // Without stored data an empty dialog is shown, so the player still has something to close
      // before the change.
      auto dialog = systemDialogData ? systemDialogData : SystemDialogViewModel::Build("", "");
      dialog->ErrorDialog();
      IUIPresenter* screen = CreateScreen(vm(), UIType::SystemDialog);
      if (auto* presenter = dynamic_cast<SystemDialogPresenter*>(screen)) presenter->Setup(dialog);
      if (screen) {
        m_Dialog = screen;
        NodeRef<SequenceBase> self(this);
        screen->onClose().AddListener([self](UIAnswerPtr) {
          if (SequenceBase* sequence = self.get()) sequence->m_DialogClosed = true;
        });
      } else {
        // Nothing to wait for: go on as if the player had closed it.
        m_DialogClosed = true;
      }
      child.SetState(Wait, true);
      break;
    }
    case Wait:
      // A dialog destroyed without its close event counts as closed too.
      if (!m_DialogClosed && !m_Dialog.killed()) break;
      if (which == State::ToStartup) {
        RequestChange(SequenceType::Startup, false);
      } else if (which == State::ToTitle) {
        RequestChange(SequenceType::Title, true);
      } else {
        // The store update is requested before the change to Startup.
        RequestStoreUpdate();
        RequestChange(SequenceType::Startup, false);
      }
      child.SetState(Done);
      break;
    default:
      break;
  }
}

// Shows the failure toast, waits until it is gone and the loader is idle, then removes the failed
// assets and goes to Title.
void SequenceBase::UpdateFailedAssetsLoad(SubState& child) {
  enum : int { Toast = 0, WaitToast = 1, Loading = 2, Change = 3 };
  VM* owner = vm();
  AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr;
  switch (child.GetState()) {
    case Toast: {
      m_ToastClosed = false;
      m_Toast.Reset();
      IUIPresenter* screen = CreateScreen(owner, UIType::Toast);
      if (auto* toast = dynamic_cast<ToastPresenter*>(screen)) {
        try {
          toast->Setup(ToastData::Build(ToastType::CommonFailed, T::_("Home_FailedAssetLoad_Title"),
                                        T::_("Home_FailedAssetLoad_Main")));
        } catch (const std::exception& e) {
          // A settings row without a colour: the toast shows without its data.
          Debug::LogException(e);
          toast->Setup(nullptr);
        }
      }
      if (screen) {
        m_Toast = screen;
        NodeRef<SequenceBase> self(this);
        screen->onClose().AddListener([self](UIAnswerPtr) {
          if (SequenceBase* sequence = self.get()) sequence->m_ToastClosed = true;
        });
      } else {
        m_ToastClosed = true;
      }
      child.SetState(WaitToast, true);
      break;
    }
    case WaitToast:
      // A toast destroyed without its close event counts as closed too.
      if (m_ToastClosed || m_Toast.killed()) child.SetState(Loading, true);
      break;
    case Loading:
      // Loads still running may add further errors, so the clean-up waits for all of them. Without
      // a bundle manager there is nothing to wait for.
      if (!bundles || bundles->IsLoadingDone()) child.SetState(Change, true);
      break;
    case Change:
      // `Change` is never left from here, so the entry check keeps the clean-up and the request
      // from repeating on each frame.
      if (child.IsOnEnter()) {
        // Comes before the change, because the next sequence's UpdateMain asks the same manager
        // for errors.
        if (bundles) bundles->DeleteErrorAssets();
        RequestChange(SequenceType::Title, true);
      }
      break;
    default:
      break;
  }
}

// ---- handlers

std::shared_ptr<SystemDialogViewModel> SequenceBase::ErrorDialogOf(const std::string& key) {
  return SystemDialogViewModel::Build("", T::_(key));
}

// The dialog is stored before the state is set, because the `Open` step reads systemDialogData.
// `Ready` is added so that a change still waiting for this sequence to load can end and the one to
// Title can follow.
void SequenceBase::ToTitle(std::shared_ptr<SystemDialogViewModel> dialog) {
  systemDialogData = std::move(dialog);
  AddSequenceFlag(SequenceFlag::Ready);
  state().SetState(static_cast<int>(State::ToTitle), true);
}

void SequenceBase::OnLoginError() { ToTitle(ErrorDialogOf("Common_Connection_Error_Login")); }

void SequenceBase::Error(HKWWW&, ResponseStatus) { ToTitle(ErrorDialogOf("Common_Connection_Error")); }

void SequenceBase::Timeout(HKWWW&, ResponseStatus) { ToTitle(ErrorDialogOf("Common_Connection_Error_TimeOut")); }

void SequenceBase::VersionUp(HKWWW&, ResponseStatus) {
  systemDialogData = ErrorDialogOf("Common_Connection_AppVersionUp");
  state().SetState(static_cast<int>(State::UpdateApplication), true);
}

// Starts a master data download for the version in the reply, or joins the one already running,
// and keeps the request so that it can be sent again afterwards. The base state stays `Update`,
// where UpdateMain drives the download. A repeated status or a malformed reply goes to the
// undefined-error dialog instead.
void SequenceBase::DataVersionUp(HKWWW& reply, ResponseStatus status) {
  const std::shared_ptr<Parameter>& request = reply.parameter();
  // Once per request: a request that meets the status again after its re-fetch would loop for ever.
  if (request && WasRefetched(request)) {
    Debug::LogError("DATA_VERSION_UP again after the master data was fetched anew");
    UndefinedErrorStatus(reply, status);
    return;
  }
  // [version, URL]: exactly two texts; anything else (a nil, a number, a cut body) is a bad reply.
  std::shared_ptr<std::vector<std::optional<std::string>>> data;
  try {
    data = reply.GetData<std::vector<std::optional<std::string>>>();
  } catch (const std::exception&) {
    data.reset();
  }
  // The size alone is not enough: a version followed by a nil also has two entries, but the second
  // is empty and must not be dereferenced below.
  if (!data || data->size() != 2 || !(*data)[0] || !(*data)[1]) {
    Debug::LogError("DATA_VERSION_UP without its version and URL");
    UndefinedErrorStatus(reply, status);
    return;
  }
  // Both references point into `data`, which stays alive until the method returns.
  const std::string& version = *(*data)[0];
  const std::string& url = *(*data)[1];
  Debug::HushfinLog("Master Data Url: " + url);
  // Marked before the branch below, so a request that only joins a running download also gets just
  // one retry.
  if (request) Refetched().push_back(request);
  // One download per version: a request answered while that version is on its way waits for it.
  if (refetchMasterData && refetchMasterData->version == version && !refetchMasterData->IsFailed()) {
    refetchMasterData->Add(request);
    return;
  }
  // A newer version replaces the running download, but the requests it kept still go out after it.
  std::vector<std::shared_ptr<Parameter>> waiting;
  // Taken out before the replacement, since the old object is destroyed with whatever it still
  // holds. If version 5 is loading for requests A and B and C's reply names version 6, the new
  // download keeps A, B and C in that order. A failed download of the same version is replaced in
  // the same way.
  if (refetchMasterData) waiting = std::move(refetchMasterData->reconnections);
  // The null request is ignored by Add, which lets the older requests go in ahead of the current
  // one. Assigning the new object destroys the old one, whose destructor kills its fetch node.
  refetchMasterData = std::make_unique<ReFetchMasterData>(*this, nullptr, version, url);
  for (auto& kept : waiting) refetchMasterData->Add(std::move(kept));
  refetchMasterData->Add(request);
}

void SequenceBase::AssetBundleVersionUp(HKWWW&, ResponseStatus) {
  ToTitle(ErrorDialogOf("Common_Connection_AssetVersionUp"));
}

void SequenceBase::UUIDReset(HKWWW&, ResponseStatus) {
  systemDialogData = ErrorDialogOf("Common_Connection_ResetUUID");
  // The stored auth data is deleted before the client is initialised and Login is called with both
  // arguments empty. The dialog and the change to Startup follow even without an HttpManager.
  PlayerPrefsController::DeleteAuthData();
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) {
    http->Init(CurrentLanguage(owner));
    http->Login(std::nullopt, std::nullopt);
  }
  state().SetState(static_cast<int>(State::ToStartup), true);
}

void SequenceBase::UserReset() {
  VM* owner = vm();
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) {
    // Requests are cancelled first, so none made for the old user is still pending when that
    // user's data is deleted. Unlike UUIDReset, no login is started here.
    http->AllCancel();
    http->DeleteUserData();
    http->Init(CurrentLanguage(owner));
  }
  systemDialogData = SystemDialogViewModel::Build("ユーザーリセット", "認証情報がリセットされました");
  state().SetState(static_cast<int>(State::ToTitle), true);
}

void SequenceBase::OtherClientPlaying(HKWWW&, ResponseStatus) { ToTitle(ErrorDialogOf("Common_Other_Client_Playing")); }

void SequenceBase::Maintenance(HKWWW&, ResponseStatus) { ToTitle(ErrorDialogOf("Common_Connection_Maintenance")); }

void SequenceBase::UndefinedSuccessStatus(HKWWW&, ResponseStatus) {
  ToTitle(SystemDialogViewModel::BuildWithExtraMessage("", T::_("Common_Connection_UndefinedSuccess"), GetErrorLog()));
}

void SequenceBase::UndefinedErrorStatus(HKWWW&, ResponseStatus) {
  ToTitle(SystemDialogViewModel::BuildWithExtraMessage("", T::_("Common_Connection_UndefinedFailed"), GetErrorLog()));
}

void SequenceBase::UserBanned(HKWWW& reply, ResponseStatus) {
  // The reply's bytes are taken as text as they are. An empty body leaves the translated message
  // with a trailing line break.
  const std::vector<uint8_t>& body = reply.GetResponseData();
  // Joined, not formatted: braces in the translation or in the server's text stay as they are.
  ToTitle(SystemDialogViewModel::Build(
      "", T::_("Common_Connection_UserBanned") + "\n" + std::string(body.begin(), body.end())));
}

// ---- bars

void SequenceBase::UpdateHeader(HeaderFlag flags) {
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  if (!ui) return;
  if (HeaderPresenter* header = ui->GetHeader()) {
    header->Update(flags);
    return;
  }
  // Applies only while no header exists. `Disable | Immediate`, as ScreenSequence passes it, has
  // the `Disable` bit, so nothing is created; with neither `Disable` nor `Ignore` the header is
  // made.
  if ((static_cast<uint32_t>(flags) & (static_cast<uint32_t>(HeaderFlag::Disable) |
                                       static_cast<uint32_t>(HeaderFlag::Ignore))) != 0)
    return;
  HeaderPresenter* header = ui->CreateHeader();
  if (!header) return;
  auto players = PlayerDataManager::GetPlayerDataSet();
  // Without player data the header is still created and gets a null player. It is handed to the
  // controller only after its setup.
  header->Setup(players ? players->t_player : nullptr);
  ui->SetHeader(header);
}

void SequenceBase::UpdateHeaderItem(HeaderFlag flags) {
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  if (!ui) return;
  if (HeaderItemPresenter* item = ui->GetHeaderItem()) {
    item->Update(flags);
    return;
  }
  if ((static_cast<uint32_t>(flags) & (static_cast<uint32_t>(HeaderFlag::Disable) |
                                       static_cast<uint32_t>(HeaderFlag::Ignore))) != 0)
    return;
  HeaderItemPresenter* item = ui->CreateHeaderItem();
  if (!item) return;
  auto players = PlayerDataManager::GetPlayerDataSet();
  // Gives the reference below an object to bind to when there is no player data or no item list;
  // being static, it also outlives the call.
  static const std::vector<std::shared_ptr<PlayerData::TItem>> none;
  const auto& items = players && players->t_item_list ? *players->t_item_list : none;
  item->Setup(items, players ? players->t_story_status : nullptr);
  ui->SetHeaderItem(item);
}

void SequenceBase::UpdateFooter(FooterFlag flags) {
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  if (!ui) return;
  if (FooterPresenter* footer = ui->GetFooter()) {
    footer->Update(flags);
    return;
  }
  if ((static_cast<uint32_t>(flags) & (static_cast<uint32_t>(FooterFlag::Disable) |
                                       static_cast<uint32_t>(FooterFlag::Ignore))) != 0)
    return;
  FooterPresenter* footer = ui->CreateFooter();
  if (!footer) return;
  // A new footer takes the flags in its setup and starts with Home selected, whereas a new header
  // is set up from player data alone.
  footer->Setup(flags, FooterSelectType::Home);
  ui->SetFooter(footer);
}

// ---- re-fetch

SequenceBase::ReFetchMasterData::ReFetchMasterData(SequenceBase& parent, std::shared_ptr<Parameter> request,
                                                   const std::string& version_, const std::string& url)
    : vm(parent.vm()), version(version_) {
  // `version` is already initialised here, as members are set before the constructor's body runs.
  state = MakeNode<FetchMasterData>(parent, version, url, false);
  Add(std::move(request));
  Debug::Log("正在重新获取MasterData");
}

SequenceBase::ReFetchMasterData::~ReFetchMasterData() {
  // `state` only refers to the node, so dropping this object would not stop the download by
  // itself. A node already gone or killed is left alone.
  if (FetchMasterData* fetch = state.get(); fetch && !fetch->IsKilled()) fetch->Kill();
}

void SequenceBase::ReFetchMasterData::Add(std::shared_ptr<Parameter> request) {
  // Duplicates are found by pointer: the same Parameter object is kept once, while two objects
  // with equal contents are both kept.
  if (!request || std::find(reconnections.begin(), reconnections.end(), request) != reconnections.end()) return;
  reconnections.push_back(std::move(request));
}

// A fetch node that is gone does not count as failed; Update() reports it as finished instead.
bool SequenceBase::ReFetchMasterData::IsFailed() const {
  FetchMasterData* fetch = state.get();
  return fetch && fetch->IsFailed();
}

bool SequenceBase::ReFetchMasterData::Update() {
  FetchMasterData* fetch = state.get();
  if (fetch && fetch->IsSucceed()) {
    Debug::Log("MasterData的重新获取已经完成，所以再次发送通信");
    NodeRef<HttpManager> http = Core::IsEnable() ? Core::httpManager() : NodeRef<HttpManager>();
    // Each request goes out as it was first sent (its kind, extra headers and priority).
    if (http)
      for (const auto& request : reconnections) http->Resend(request);
    // Cleared even when no HttpManager was available; the requests are then dropped and the
    // re-fetch still counts as finished.
    reconnections.clear();
    return true;
  }
  // False means the download is still running or has failed, and IsFailed tells the two apart.
  return !fetch || fetch->IsKilled();
}

bool SequenceBaseUtility::CheckAndCacheEventFirstStory(VM* vm) {
  const std::shared_ptr<MasterData::MasterDataSet> master = MasterDataManager::MasterDataSet();
  const std::shared_ptr<PlayerData::PlayerDataSet> players = PlayerDataManager::GetPlayerDataSet();
  if (!vm || !vm->cache || !master || !players) return false;

  // Of events that started at the same moment the first listed wins.
  std::shared_ptr<MasterData::MEvent> latest;
  // Starting from null, the first valid event is taken, and a later one replaces it only with a
  // strictly greater start. Starts of 10, 20 and 20 select the second entry.
  for (const auto& event : master->GetEventList(TimeData::CreateTimeDataFromNow()))
    if (event && (!latest || event->show_start_at > latest->show_start_at)) latest = event;
  if (!latest) return false;

  const std::shared_ptr<PlayerData::TEventStoryProgress> progress = players->GetEventStoryProgress(latest->id, 1);
  // Either counter above zero means world 1 has been started, and the story is then not offered.
  if (progress->stage_progress != 0 || progress->area_progress != 0) return false;

  const std::optional<EventFirstStage> first = findEventFirstStage ? findEventFirstStage(latest->id) : std::nullopt;
  // All conditions must hold: a story stage with stamina 5 is refused, and so is a free battle
  // stage or one without a builder.
  if (!first || first->stageType != UI::StageType::Story || first->stamina != 0 || !first->BuildScenario) return false;
  // The scenario is built only after every check has passed, so a false answer leaves the cache as
  // it was.
  vm->cache->Set(CacheKey::Story, first->BuildScenario());
  return true;
}

}  // namespace Vantor
