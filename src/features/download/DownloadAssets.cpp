/*
 * Runs the asset download as a state machine: OnUpdateState dispatches on the current state, and
 * the update methods choose the next one with GoTo. After the master reply, the flow either checks
 * the stored lists, which can lead straight to Complete, or fetches new lists, asks the player and
 * transfers the files. List and transfer failures go through SetError to FailedAndRetry, which
 * asks or waits and then re-enters errorState. Screens answer through m_Answer, which later
 * updates poll. The downloaded vector holds the progress record across runs and is rewritten as
 * files finish.
 */
#include "features/download/DownloadAssets.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsUtility.h"
#include "data/player/PlayerPrefsController.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"
#include "platform/services/web/Installer.h"
#include "platform/services/web/WebEncoding.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

namespace {

using Answer = UIAnswer::SystemDialog::AnswerType;

// Side files a killed process left under the downloaded root: a transfer's ".part", a list's ".download"
// and a backup's ".saving". None is whole, and none is used again, so they go before the flow starts.
void DeleteLeftOverSideFiles(const std::string& root) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status does not follow links, so a root that is itself a symbolic link counts as no
  // directory and is left alone. A missing root ends here too, without an exception.
  if (root.empty() || !fs::is_directory(fs::symlink_status(root, ec))) return;
  // Paths are collected first and removed after the walk, because it is unspecified whether a
  // directory iterator notices entries deleted while it runs.
  std::vector<fs::path> stale;
  // The error_code forms keep a filesystem error from throwing. A failed step ends the walk, and
  // what was collected until then is still deleted.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& file = it->path();
    // extension() gives the last suffix alone: "a.bundle.part" yields ".part" and matches, while
    // "a.part.bundle" yields ".bundle" and stays.
    const std::string ext = file.extension().string();
    if ((ext == ".part" || ext == ".download" || ext == ".saving") && fs::is_regular_file(it->symlink_status(ec)))
      stale.push_back(file);
  }
  for (const fs::path& file : stale) {
    fs::remove(file, ec);
    if (ec) Debug::LogWarning("DownloadAssets: cannot delete " + file.string() + ": " + ec.message());
  }
  if (!stale.empty())
    Debug::NsLogFormat("DownloadAssets: {0} partial files of an interrupted run deleted", stale.size());
}

// Reads the downloader's counts while it lives and keeps the last ones afterwards, so a progress screen
// that outlives the downloader (the stacked full screen) never reads a destroyed node.
class DownloaderProgress : public IDownloadProgress {
 public:
  explicit DownloaderProgress(NodeRef<BatchDownloader<BatchAsset>> downloader) : downloader_(std::move(downloader)) {}
  float progress() const override { return Current().progress(); }
  uint32_t GetValue() const override { return Current().GetValue(); }
  uint32_t GetMax() const override { return Current().GetMax(); }
  // The pointer leads to last_ inside this object, so it stays valid as long as the object does,
  // even after the downloader is gone. Its values change in place with the next read.
  const BatchDownloadProgress* counts() const override { return &Current(); }
  // Takes the final counts before the downloader goes.
  void Refresh() const { (void)Current(); }

 private:
  // The getters all pass through here, so any read also renews the kept copy while the node lives.
  // last_ is mutable because those getters are const.
  const BatchDownloadProgress& Current() const {
    if (BatchDownloader<BatchAsset>* d = downloader_.get()) last_ = d->progress();
    return last_;
  }
  NodeRef<BatchDownloader<BatchAsset>> downloader_;
  mutable BatchDownloadProgress last_;
};

// Answers of the tutorial dialog set or clear the tutorial manager's OnlyDownload flag.
void SetOnlyDownloadFlag(TutorialManager* tutorial, bool on) {
  if (!tutorial) {
    Debug::LogWarning("DownloadAssets: no tutorial manager for the OnlyDownload flag");
    return;
  }
  tutorial->flag.SetFlag(TutorialManager::Flag::OnlyDownload, on);
}

// Accepts decimal digits alone. The loop is needed because from_chars would take a leading minus
// for a signed type. "007" gives 7; "-1", "1a" and "" are refused, and so is 2147483648, which
// overflows int32_t and comes back as an error code.
bool ParseComponent(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// ---- FetchAssetMasterData

FetchAssetMasterData::FetchAssetMasterData(IBehaviour* parent)
    : ReplyState(parent, "master/ab", {"Download_GetAssetInfomationFailed"}) {}

void FetchAssetMasterData::OnReply(ResponseStatus) {
  if (data)
    Debug::NsLogFormat("Version:{0} Hash:{1} EndPoint:{2}", data->version.value_or(""), data->hash.value_or(""),
                       BatchDownloaderBase::UrlForLog(data->url.value_or("")));
}

// Only a timeout keeps its own error; all other failed statuses are reported as a connection
// error.
DownloadAssetsError FetchAssetMasterData::GetError() const {
  return responseStatus == ResponseStatus::ERROR_TIMEOUT ? DownloadAssetsError::Timeout
                                                         : DownloadAssetsError::Connection;
}

// ---- DownloadAssets: set-up and queries

DownloadAssets::DownloadAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> _repository,
                               std::shared_ptr<DownloadAssetsSettings> _settings)
    : IDownloadAssets(parent, nullptr) {
  Setup(std::move(_repository), std::move(_settings));
}

DownloadAssets::DownloadAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> _repository, bool confirm,
                               uint32_t _installConcurrency, uint32_t timeoutSec)
    : IDownloadAssets(parent, nullptr) {
  // confirm = false still downloads: ConfirmUIType::None just skips the question in UpdateConfirm.
  auto made = std::make_shared<DownloadAssetsSettings>();
  made->confirmUIType = confirm ? ConfirmUIType::Default : ConfirmUIType::None;
  made->installConcurrency = _installConcurrency;
  made->timeOutSec = timeoutSec;
  Setup(std::move(_repository), std::move(made));
}

void DownloadAssets::Setup(std::shared_ptr<IDownloadRepository> _repository,
                           std::shared_ptr<DownloadAssetsSettings> _settings) {
  // Checked before anything is changed, because the later states use repository without testing
  // it.
  if (!_repository) throw std::invalid_argument("DownloadAssets needs a repository");
  if (!_settings) _settings = std::make_shared<DownloadAssetsSettings>();
  // Zero means "use the default", and larger values are cut to the maximum. Both corrections are
  // written into the settings object that was passed in, so a caller sharing it sees them.
  if (_settings->installConcurrency == 0) _settings->installConcurrency = installConcurrency;
  if (_settings->installConcurrency > maxInstallConcurrency) _settings->installConcurrency = maxInstallConcurrency;

  plat::web::InstallerModuleConfig config;
  config.numInstallers = static_cast<int>(_settings->installConcurrency);
  config.inactivityTimeoutSeconds = _settings->timeOutSec;
  config.crcEnabled = true;
  // Must come before any transfer and is paired with FinalizeModule in OnKill.
  plat::web::Installer::InitializeModule(config);

  repository = std::move(_repository);
  settings = std::move(_settings);
  std::error_code ec;
  const std::filesystem::path dir = repository->dataPath();
  if (!dir.empty() && !std::filesystem::exists(dir, ec)) {
    // A directory that cannot be created is logged and does not stop the set-up.
    std::filesystem::create_directories(dir, ec);
    if (ec) Debug::LogWarningFormat("DownloadAssets: cannot create {0}: {1}", dir.string(), ec.message());
  }
}

// nullopt means the file list has not been fetched yet; an empty vector means the chosen chunks
// have no files. The order follows the file map, not the settings: chunks {3, 1} over a map of 1,
// 2, 3 give the files of 1, then of 3. A chunk named twice in the settings adds its files once per
// map entry, since wanted is just a flag.
std::optional<std::vector<DownloadFileData>> DownloadAssets::GetDownloadFiles() const {
  if (!settings || !downloadFiles) return std::nullopt;
  std::vector<DownloadFileData> files;
  for (const DownloadFileMap::Chunk& chunk : *downloadFiles) {
    bool wanted = false;
    for (int32_t c : settings->chunks) wanted = wanted || c == chunk.chunk;
    if (wanted) files.insert(files.end(), chunk.files.begin(), chunk.files.end());
  }
  return files;
}

// errorState is the state a retry enters, which need not be the one that failed:
// UpdateDownloadAssets names InitDownloadAssets when the downloader is gone and
// ResumeDownloadAssets when it has stopped.
void DownloadAssets::SetError(State _errorState, DownloadAssetsError _error) {
  errorState = _errorState;
  error = _error;
}

// Takes two to four dot-separated numbers. "1.2.3" gives major 1, minor 2, build 3 and leaves
// revision at its default. "7" has too few parts, "1.2.3.4.5" too many, and "1.2." fails on the
// empty part after the last dot.
std::optional<DownloadAssets::VersionNumber> DownloadAssets::ParseVersion(const std::string& text) {
  std::vector<int32_t> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part =
        std::string_view(text).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int32_t value = 0;
    if (!ParseComponent(part, value)) return std::nullopt;
    parts.push_back(value);
    if (parts.size() > 4) return std::nullopt;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2) return std::nullopt;
  VersionNumber version;
  version.major = parts[0];
  version.minor = parts[1];
  // A two-part version is kept with build 0: the header form always has three parts or four.
  if (parts.size() > 2) version.build = parts[2];
  if (parts.size() > 3) version.revision = parts[3];
  return version;
}

// https passes with any non-empty host. Plain http passes only if allowPlainLoopback is on and the
// host is a loopback one. A URL that does not parse is refused.
bool DownloadAssets::IsAssetUrlAllowed(const std::string& url) {
  std::optional<plat::web::UrlParts> parts = plat::web::ParseUrl(url);
  if (!parts || parts->host.empty()) return false;
  if (parts->scheme == "https") return true;
  return parts->scheme == "http" && DownloadAssetsSettings::allowPlainLoopback &&
         plat::web::IsLoopbackHost(parts->host);
}

// ---- the progress record

void DownloadAssets::PutDownloaded(const nsAssetFileData& data) {
  // m_DownloadedIndex maps a file name to its position in downloaded. A repeated name overwrites
  // its entry in place, so names stay unique and the other positions remain right. Removing or
  // reordering entries of downloaded would break the index.
  auto it = m_DownloadedIndex.find(data.n);
  if (it != m_DownloadedIndex.end()) {
    downloaded[it->second] = data;
    return;
  }
  // The index entry goes in before push_back, because size() is then exactly the position the new
  // element will get.
  m_DownloadedIndex.emplace(data.n, downloaded.size());
  downloaded.push_back(data);
}

// Walks the full list of successes on each call; this adds no duplicates because PutDownloaded
// replaces by name. It needs the live downloader, so it must run before the node is killed, and
// without one it writes nothing.
void DownloadAssets::AppendDownloadedData() {
  BatchDownloader<BatchAsset>* downloader = batchDownloader.get();
  if (!downloader) return;
  for (const BatchAsset& unit : downloader->successes())
    if (unit.assetFileData) PutDownloaded(*unit.assetFileData);
  SaveDownloaded();
}

void DownloadAssets::SaveDownloaded() {
  nsAssetFileDataCollection collection;
  collection.bundles = downloaded;
  repository->SaveAssetFileDataCollection(collection);
}

void DownloadAssets::SaveDownloadProgress() {
  // saved lets one stop write once: a pause saves, and a quit or kill while still paused finds the
  // flag set and skips. Coming back from the pause clears it, so progress made afterwards is saved
  // at the next stop.
  if (saved) return;
  Debug::Log("AppendDownloadedData");
  AppendDownloadedData();
  saved = true;
}

void DownloadAssets::OnBehaviourApplicationPause(bool pause) {
  if (pause) {
    SaveDownloadProgress();
  } else {
    saved = false;
  }
}

void DownloadAssets::OnBehaviourApplicationQuit() { SaveDownloadProgress(); }

void DownloadAssets::OnKill() {
  SaveDownloadProgress();
  Debug::Log("OnKill:DownloadAssets");
  plat::web::Installer::FinalizeModule();
}

// ---- the states

void DownloadAssets::OnUpdateState() {
  const bool enter = state().IsOnEnter();
  switch (GetState()) {
    case State::Init:
      if (!enter) break;
      Debug::Log("Init");
      // Has to run before the fetches and transfers start, or it could delete side files that this
      // run is still writing.
      DeleteLeftOverSideFiles(repository->dataPath());
      // Entries of the earlier run are loaded first because SaveDownloaded writes the whole
      // collection; without them the first save would drop what was already fetched.
      if (std::optional<nsAssetFileDataCollection> saved_ = PlayerPrefsController::LoadAssetBundleDownloadProgress())
        for (const nsAssetFileData& data : saved_->bundles) PutDownloaded(data);
      // Raised here and lowered in UpdateComplete, so a run that ends by cancel, failure or kill
      // leaves it raised.
      repository->SetAbnormalFinishFlag(true);
      GoTo(State::FetchAssetMaster);
      break;
    case State::FetchAssetMaster: UpdateFetchAssetMaster(enter); break;
    case State::CheckStorage:
      if (enter) UpdateCheckStorage();
      break;
    case State::CheckDependency:
      if (enter) UpdateCheckDependency();
      break;
    case State::FetchAssetList: UpdateFetchAssetList(enter); break;
    case State::FetchAssetDependencyList: UpdateFetchAssetDependencyList(enter); break;
    case State::Confirm: UpdateConfirm(enter); break;
    case State::InitDownloadAssets:
      if (enter) UpdateInitDownloadAssets();
      break;
    case State::ResumeDownloadAssets:
      if (!enter) break;
      Debug::Log("ダウンロード再開");
      // Continues with the same downloader. If it is gone, the DownloadAssets state notices and
      // sets InitDownloadAssets as the state to retry.
      if (BatchDownloader<BatchAsset>* downloader = batchDownloader.get()) downloader->Resume();
      GoTo(State::DownloadAssets);
      break;
    case State::DownloadAssets: UpdateDownloadAssets(); break;
    case State::Complete:
      if (enter) UpdateComplete();
      break;
    // Cancel and Failed, like Complete, are end states: they do their work on entry and call no
    // GoTo.
    case State::Cancel:
      if (enter) Debug::Log("ダウンロードキャンセル");
      break;
    case State::Failed:
      if (enter) Debug::Log("ダウンロード失敗");
      break;
    case State::FailedAndRetry: UpdateFailedAndRetry(enter); break;
    case State::AutoRetry:
      if (state().WaitTime(autoRetryWaitSeconds)) GoTo(errorState);
      break;
  }
}

void DownloadAssets::UpdateFetchAssetMaster(bool enter) {
  if (enter) fetchAssetMasterData = MakeNode<FetchAssetMasterData>(*this);
  FetchAssetMasterData* fetch = fetchAssetMasterData.get();
  if (!fetch) {
    // Killed from outside: nothing will answer.
    SetError(State::FetchAssetMaster, DownloadAssetsError::Unknown);
    GoTo(State::Failed);
    return;
  }
  if (fetch->IsSucceed()) {
    // The shared pointer keeps the reply alive after the node that received it is killed, since
    // TakeAssetMaster reads it afterwards.
    std::shared_ptr<MasterAssetBundle::Result> result = fetch->data;
    fetch->Kill();
    fetchAssetMasterData.Reset();
    TakeAssetMaster(*result);
  } else if (fetch->IsFailed()) {
    SetError(State::FetchAssetMaster, fetch->GetError());
    fetch->Kill();
    fetchAssetMasterData.Reset();
    // A failed master request ends in Failed rather than FailedAndRetry, so unlike the list
    // fetches it brings up no retry dialog and no automatic retry.
    GoTo(State::Failed);
  }
}

void DownloadAssets::TakeAssetMaster(const MasterAssetBundle::Result& result) {
  std::optional<VersionNumber> version = ParseVersion(result.version.value_or(""));
  if (!version) {
    Debug::LogErrorFormat("DownloadAssets: the asset version \"{0}\" does not parse", result.version.value_or(""));
    SetError(State::FetchAssetMaster, DownloadAssetsError::Unknown);
    GoTo(State::Failed);
    return;
  }
  const std::string url = result.url.value_or("");
  // The URL decides what is downloaded and later loaded: only over a checked connection.
  if (!IsAssetUrlAllowed(url)) {
    Debug::LogErrorFormat("DownloadAssets: the asset URL is refused (https only): {0}",
                          BatchDownloaderBase::UrlForLog(url));
    SetError(State::FetchAssetMaster, DownloadAssetsError::Unknown);
    GoTo(State::Failed);
    return;
  }
  // Nothing is stored until both the version and the URL have passed, so a refused reply leaves
  // these fields and the bundle manager as they were.
  assetVersion = *version;
  hash = result.hash.value_or("");
  uri = url;
  VM* owner = vm();
  if (owner && owner->assetBundles) {
    owner->assetBundles->hash = hash;
    owner->assetBundles->url = uri;
  }
  Debug::Log(BatchDownloaderBase::UrlForLog(uri));

  // A raised flag forces new lists even when the hash matches. Otherwise an unchanged hash leads
  // to CheckStorage, which tries to do with the stored lists. hashCheckSkip turns that shortcut
  // off, so the lists are fetched again.
  if (repository->GetPreAbnormalFinishFlag()) {
    Debug::Log("正常に終了しなかったので再ダウンロード因为没有正常结束，所以重新下载");
    GoTo(State::FetchAssetList);
  } else if (!settings->hashCheckSkip && hash == repository->LoadAssetBundleDownloadHash()) {
    Debug::NsLogFormat("ハッシュ更新なし[{0}]", hash);
    GoTo(State::CheckStorage);
  } else {
    GoTo(State::FetchAssetList);
  }
}

void DownloadAssets::UpdateCheckStorage() {
  std::optional<nsAssetFileDataCollection> list = repository->TryGetPreAssetFileDataCollection();
  if (!list) {
    GoTo(State::FetchAssetList);
    return;
  }
  VM* owner = vm();
  const AssetBundleBinder empty;
  const AssetBundleBinder& binder = owner && owner->assetBundles ? owner->assetBundles->binder() : empty;
  // One entry needing an update is enough to give up the stored lists and fetch new ones; there is
  // no partial repair here.
  for (const nsAssetFileData& entry : list->bundles) {
    if (binder.CheckUpdateRequired(entry)) {
      Debug::NsLogFormat("存在しないファイルがあるので再ダウンロード:{0}", entry.n);
      GoTo(State::FetchAssetList);
      return;
    }
  }
  // Kept for UpdateCheckDependency, which accepts the stored dependency list only if it carries
  // the same build id. A file list of one build is thus not combined with the dependencies of
  // another.
  buildId = list->buildId;
  GoTo(State::CheckDependency);
}

void DownloadAssets::UpdateCheckDependency() {
  std::optional<nsAssetFileDependencyDataCollection> list = repository->TryGetPreAssetFileDependencyDataCollection();
  if (!list) {
    Debug::Log("依存性ファイルが見つかりません");
    GoTo(State::FetchAssetList);
  } else if (list->buildId != buildId) {
    Debug::Log("ビルドIDが異なります");
    GoTo(State::FetchAssetList);
  } else {
    // Fills assetBundles from the stored list, as a dependency fetch would have done, because
    // UpdateComplete binds it on either path.
    assetBundles = AssetBundleDataUtility::Generate(*list);
    GoTo(State::Complete);
  }
}

// One list fetch: its result taken on success, the error kept on failure; the node ends either way.
template <class Fetch, class Result>
void DownloadAssets::PollFetch(NodeRef<Fetch>& node, State fetching, Result& result, State next) {
  Fetch* fetch = node.get();
  if (!fetch) {
    SetError(fetching, DownloadAssetsError::Unknown);
    GoTo(State::FailedAndRetry);
    return;
  }
  if (!fetch->IsSucceed() && !fetch->IsFailed()) return;
  // Remembered before Kill, because fetch must not be used afterwards and the next state still
  // depends on the outcome. The result and the error are read before Kill for the same reason.
  const bool succeeded = fetch->IsSucceed();
  if (succeeded) {
    result = fetch->result;
  } else {
    SetError(fetching, fetch->GetError());
  }
  fetch->Kill();
  node.Reset();
  GoTo(succeeded ? next : State::FailedAndRetry);
}

void DownloadAssets::UpdateFetchAssetList(bool enter) {
  if (enter) {
    Debug::Log("アセットリストの取得");
    fetchAssetListFile = MakeNode<InstallerFetchAssetBundleFileList>(*this, uri, repository);
  }
  // Files found whole on disk without a progress entry (a lost store, a kill before the save) are fetched
  // no more: the progress vouches for them from now on.
  if (InstallerFetchAssetBundleFileList* fetch = fetchAssetListFile.get();
      fetch && fetch->IsSucceed() && !fetch->whole.empty()) {
    for (const nsAssetFileData& entry : fetch->whole) PutDownloaded(entry);
    SaveDownloaded();
    Debug::NsLogFormat("Download progress saved: {0} files ({1} found whole on disk)", downloaded.size(),
                       fetch->whole.size());
  }
  // Must come after the block above: on success this ends the node, and its list of whole files
  // goes with it. Since it also leaves the state, that block runs once per fetch.
  PollFetch(fetchAssetListFile, State::FetchAssetList, downloadFiles, State::FetchAssetDependencyList);
}

void DownloadAssets::UpdateFetchAssetDependencyList(bool enter) {
  if (enter) {
    Debug::Log("アセット依存性リストの取得");
    fetchAssetDependencyListFile = MakeNode<InstallerFetchAssetBunndleDependencyList>(
        *this, uri, repository->dataPath(), repository->assetBundleDependencyFileName());
  }
  PollFetch(fetchAssetDependencyListFile, State::FetchAssetDependencyList, assetBundles, State::Confirm);
}

// ---- asking the player

void DownloadAssets::Listen(IUIPresenter& screen) {
  m_Answer.reset();
  // The listener remembers the number of its own question. If screen 4 closes after question 5 was
  // asked, the numbers differ and its answer is dropped.
  const int serial = ++m_AnswerSerial;
  // The listener holds a node reference instead of this, since the screen may close after the flow
  // has ended.
  NodeRef<DownloadAssets> self(this);
  screen.onClose().AddListener([self, serial](UIAnswerPtr answer) {
    DownloadAssets* flow = self.get();
    // A screen of an earlier question no longer speaks for the flow.
    if (flow && flow->m_AnswerSerial == serial) flow->m_Answer = std::move(answer);
  });
}

void DownloadAssets::UpdateConfirm(bool enter) {
  if (enter) {
    Debug::Log("ダウンロードしますか?");
    m_Answer.reset();
    ++m_AnswerSerial;
    const std::vector<DownloadFileData> files = GetDownloadFiles().value_or(std::vector<DownloadFileData>{});
    int64_t bytes = 0;
    for (const DownloadFileData& f : files) bytes += f.size;
    const int64_t megabytes = Korvet::nsUtility::ByteToMB(bytes);
    switch (settings->confirmUIType) {
      case ConfirmUIType::None:
      case ConfirmUIType::Default:
        if (files.empty()) {
          Debug::Log("今回ダウンロードするファイルがありません");
          GoTo(State::Complete);
        } else if (settings->confirmUIType == ConfirmUIType::None) {
          GoTo(State::InitDownloadAssets);
        } else {
          AskDefault(megabytes);
        }
        return;
      // Unlike the other two types, the tutorial asks even when there are no files;
      // UpdateInitDownloadAssets then handles the empty list.
      case ConfirmUIType::Tutorial: AskTutorial(megabytes); return;
    }
    Debug::LogErrorFormat("未実装{0}", static_cast<int>(settings->confirmUIType));
    GoTo(State::Failed);
    return;
  }
  // m_Answer is set even when a screen closes with a null answer, so that case is handled too and
  // ends in Failed. It is cleared before use so that one close causes one decision.
  if (m_Answer) {
    UIAnswerPtr answer = std::move(*m_Answer);
    m_Answer.reset();
    TakeConfirmAnswer(answer);
  }
}

void DownloadAssets::AskDefault(int64_t megabytes) {
  IUIPresenter* screen = CreateScreen(vm(), UIType::Download_Confirm);
  if (!screen) {
    // Nobody could answer: fail rather than wait for ever.
    Debug::LogWarning("DownloadAssets: no confirmation screen");
    GoTo(State::Failed);
    return;
  }
  if (auto* confirm = dynamic_cast<DownloadConfirmPresenter*>(screen))
    confirm->Setup(DownLoadConfirmViewModel::Build(static_cast<float>(megabytes)));
  Listen(*screen);
}

void DownloadAssets::AskTutorial(int64_t megabytes) {
  IUIPresenter* screen = CreateScreen(vm(), UIType::SystemDialog);
  if (!screen) {
    Debug::LogWarning("DownloadAssets: no tutorial dialog");
    GoTo(State::Failed);
    return;
  }
  if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(screen)) {
    std::shared_ptr<SystemDialogViewModel> model =
        SystemDialogViewModel::Build(SystemDialogType::Tutorial_Skip, UI::T::_("Title_Tutorial_Title"),
                                     Korvet::Format("{0}MB", megabytes), "", UI::T::_("Title_Tutorial_ApplyButton"),
                                     UI::T::_("Title_Tutorial_OnlyButton"), UI::T::_("Title_Tutorial_NotApplyButton"));
    model->enableClickArea = false;
    model->uiPath = PathUtility::GetLocalUIPrefabTutorialPath("UITutorial_Dialog");
    dialog->Setup(model);
  }
  Listen(*screen);
}

void DownloadAssets::TakeConfirmAnswer(const UIAnswerPtr& answer) {
  auto* reply = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  if (!reply) {
    GoTo(State::Failed);
    return;
  }
  const bool tutorial = settings->confirmUIType == ConfirmUIType::Tutorial;
  switch (reply->answerType) {
    case Answer::Select01: GoTo(State::InitDownloadAssets); break;
    case Answer::Select02:
      // Default: the answer changes nothing and the screen is gone; the flow keeps waiting.
      if (tutorial) {
        // In the tutorial both refusals end in Cancel and differ in the flag: Select02 clears
        // OnlyDownload, Cancel sets it.
        VM* owner = vm();
        SetOnlyDownloadFlag(owner ? owner->tutorialManager.get() : nullptr, false);
        GoTo(State::Cancel);
      }
      break;
    case Answer::Cancel:
      if (tutorial) {
        VM* owner = vm();
        SetOnlyDownloadFlag(owner ? owner->tutorialManager.get() : nullptr, true);
      }
      GoTo(State::Cancel);
      break;
  }
}

// ---- the transfer

void DownloadAssets::UpdateInitDownloadAssets() {
  Debug::Log("ダウンロード開始");
  if (VM* owner = vm(); owner && owner->subscription)
    owner->subscription->NotifyAssetsDownload({SubscriptionManager::NotifyAssetsDownloadInfo::State::Begin, 0});

  const std::vector<DownloadFileData> files = GetDownloadFiles().value_or(std::vector<DownloadFileData>{});
  if (files.empty()) {
    // None and Default go to Complete before this state when there are no files, so the tutorial
    // question is the usual way here. The dummy gives the progress screen something to read
    // without a downloader.
    progress = std::make_shared<DummyDownloadProgress>();
    OpenProgressScreen();
    GoTo(State::Complete);
    return;
  }
  batchDownloader = MakeNode<BatchDownloader<BatchAsset>>(*this, true);
  // Reset together with the new downloader. With an old count of 5 left in place, the new one's
  // save at exactly 5 successes would be skipped.
  m_SavedSuccesses = 0;
  std::vector<BatchAsset> units;
  int64_t total = 0;
  units.reserve(files.size());
  for (const DownloadFileData& f : files) {
    units.emplace_back(f.url, f.dest, f.fileData);
    total += f.size;
  }
  batchDownloader->Setup(static_cast<int>(settings->installConcurrency), std::move(units), total);
  batchDownloader->Start();
  // One progress object serves the whole transfer: a resume keeps the same downloader, so the open
  // screen goes on reading it.
  progress = std::make_shared<DownloaderProgress>(batchDownloader);
  OpenProgressScreen();
  GoTo(State::DownloadAssets);
}

void DownloadAssets::OpenProgressScreen() {
  if (settings->progressUiType == ProgressUIType::None) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  // The progress screen is optional: without a controller, or after an exception below, the
  // problem is logged and the download goes on unseen.
  if (!controller) {
    Debug::LogWarning("DownloadAssets: no screen controller for the progress screen");
    return;
  }
  // "D_Text" and "D_Test" are the detail area's phrase keys: the language package gives their words (shown as
  // they stood, the key itself on the screen, until now).
  const DownloadData data = DownloadData::Build(UI::T::_("D_Text"), UI::T::_("D_Test"));
  try {
    switch (settings->progressUiType) {
      case ProgressUIType::Tutorial:
        if (auto* p = dynamic_cast<DownLoadPresenter*>(
                controller->CreateChild(*this, UIType::Download, controller->systemTransform()))) {
          p->Setup(data, progress);
          progressPresenter = p;
        }
        break;
      case ProgressUIType::Sub:
        if (auto* p = dynamic_cast<SubDownLoadPresenter*>(
                controller->CreateChild(*this, UIType::SubDownload, controller->systemTransform()))) {
          p->Setup(progress);
          progressPresenter = p;
        }
        break;
      case ProgressUIType::Default:
        // This screen is created on the controller itself, while the other two are children of the
        // flow. It can therefore outlive the downloader, which is why DownloaderProgress keeps the
        // last counts.
        if (auto* p = dynamic_cast<DownLoadPresenter*>(controller->Create(UIType::Download))) {
          p->Setup(data, progress);
          progressPresenter = p;
        }
        break;
      case ProgressUIType::None: break;
    }
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void DownloadAssets::UpdateDownloadAssets() {
  BatchDownloader<BatchAsset>* downloader = batchDownloader.get();
  if (!downloader) {
    SetError(State::InitDownloadAssets, DownloadAssetsError::Unknown);
    GoTo(State::FailedAndRetry);
    return;
  }
  // Each finished file goes into the saved progress as it comes, so a start after the process was killed
  // binds what was fetched and downloads only the rest.
  if (downloader->successes().size() != m_SavedSuccesses) {
    m_SavedSuccesses = downloader->successes().size();
    AppendDownloadedData();
    Debug::NsLogFormat("Download progress saved: {0} files", downloaded.size());
  }
  // Child state 0 is the normal transfer; 1 means an error was seen and the flow waits for the
  // downloader to stop. Files that still finish during that wait are saved by the block above.
  SubState& child = state().GetChild();
  if (child.IsState(0)) {
    if (downloader->HasError()) {
      child.SetState(1, true);
    } else if (downloader->IsComplete()) {
      GoTo(State::Complete);
      // This save and the Refresh below both read the live downloader, so they must stay ahead of
      // Kill and Reset. Otherwise the last files could be missing from the record and the screen
      // could stay short of the final counts.
      AppendDownloadedData();
      if (auto* shown = dynamic_cast<const DownloaderProgress*>(progress.get())) shown->Refresh();
      downloader->Kill();
      batchDownloader.Reset();
    }
    return;
  }
  if (downloader->IsStopped()) {
    // A retry enters ResumeDownloadAssets, so the same downloader carries on and its finished
    // files are not queued again.
    SetError(State::ResumeDownloadAssets, downloader->GetError());
    GoTo(State::FailedAndRetry);
  }
}

void DownloadAssets::UpdateComplete() {
  Debug::Log("ダウンロード完了");
  VM* owner = vm();
  if (owner && owner->httpManager) owner->httpManager->SetAssetBundleVersion(assetVersion);
  if (owner && owner->assetBundles) owner->assetBundles->binder().Bind(assetBundles, false);
  // With hashCheckSkip neither hash nor version is stored, so a later run with the check on still
  // compares against the values saved before.
  if (!settings->hashCheckSkip) {
    repository->SaveAssetBundleDownloadHash(hash);
    repository->SaveAssetBundleDownloadVersion(assetVersion);
  }
  // Lowered last, so a run that breaks off during the binding or the saves above still counts as
  // unfinished.
  repository->SetAbnormalFinishFlag(false);
}

// ---- failures

void DownloadAssets::UpdateFailedAndRetry(bool enter) {
  if (enter) {
    if (settings->autoRetry) {
      GoTo(State::AutoRetry);
      return;
    }
    m_Answer.reset();
    ++m_AnswerSerial;
    IUIPresenter* screen = CreateScreen(vm(), UIType::SystemDialog);
    if (!screen) {
      Debug::LogWarning("DownloadAssets: no error dialog");
      // Without a dialog nobody could choose, so the flow ends instead of waiting for an answer.
      GoTo(State::Cancel);
      return;
    }
    if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(screen))
      dialog->Setup(SystemDialogViewModel::BuildYesNo(UI::T::_("Common_Error"),
                                                      DownloadAssetErrorExtension::GetErrorText(error),
                                                      UI::T::_("Common_Retry"), UI::T::_("Common_Cancel"))
                        ->ErrorDialog());
    Listen(*screen);
    return;
  }
  if (m_Answer) {
    UIAnswerPtr answer = std::move(*m_Answer);
    m_Answer.reset();
    TakeRetryAnswer(answer);
  }
}

// Select01 re-enters errorState; any other answer, including a null one or one of another type,
// cancels. After a list failure the re-entered state makes a new fetch node, and after a stopped
// transfer it resumes the downloader.
void DownloadAssets::TakeRetryAnswer(const UIAnswerPtr& answer) {
  auto* reply = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  if (reply && reply->answerType == Answer::Select01) {
    GoTo(errorState);
  } else {
    GoTo(State::Cancel);
  }
}

}  // namespace Vantor
