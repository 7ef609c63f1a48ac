#pragma once
// The sub-state that brings the downloadable asset bundles up to date: asks the API server for the asset
// master, decides from the stored hash, the stored lists and the abnormal-termination flag whether the two
// lists must be fetched again, asks the player, downloads the missing bundles of the selected chunks with
// CRC-32 checks, binds the dependency list as downloaded and records hash, version, progress and the flag.
// Its owner polls IsConfirmed / IsComplete / IsCanceled / IsFailed and kills it when done with it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/MasterAssetBundle.h"
#include "api/ReplyState.h"
#include "assets/AssetBundleData.h"
#include "assets/download/BatchAsset.h"
#include "assets/download/BatchDownloader.h"
#include "assets/download/DownloadAssetsError.h"
#include "assets/download/DownloadAssetsSettings.h"
#include "assets/download/DownloadFileData.h"
#include "assets/download/DownloadProgress.h"
#include "assets/download/IDownloadAssets.h"
#include "assets/download/IDownloadRepository.h"
#include "core/screen/IUIAnswer.h"
#include "features/download/InstallerFetchAssetList.h"
#include "data/connection/FetchDataState.h"
#include "net/HttpClient.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// "master/ab" as a fetch state: the loading indicator meanwhile, its own dialog for ERROR_UNHANDLE and
// ERROR_TIMEOUT (then Failed); other failures go to the current sequence's handlers.
// A reply without a readable result is an error.
class FetchAssetMasterData : public ReplyState<MasterAssetBundle> {
 public:
  explicit FetchAssetMasterData(IBehaviour* parent);

  // Timeout for ERROR_TIMEOUT, Connection for any other status.
  DownloadAssetsError GetError() const;

 protected:
  void OnReply(ResponseStatus status) override;
};

class DownloadAssets : public IDownloadAssets {
 public:
  using VersionNumber = WWWKit::HttpClient::VersionNumber;
  using ConfirmUIType = DownloadAssetsSettings::ConfirmUIType;
  using ProgressUIType = DownloadAssetsSettings::ProgressUIType;

  enum class State : int32_t {
    Init = 0,
    FetchAssetMaster = 1,
    CheckStorage = 2,
    CheckDependency = 3,
    FetchAssetList = 4,
    FetchAssetDependencyList = 5,
    Confirm = 6,
    InitDownloadAssets = 7,
    ResumeDownloadAssets = 8,
    DownloadAssets = 9,
    Complete = 10,
    Cancel = 11,
    Failed = 12,
    FailedAndRetry = 13,
    AutoRetry = 14,
  };

  static constexpr uint32_t installConcurrency = 5;     // used when the settings give 0
  static constexpr uint32_t maxInstallConcurrency = 5;  // the cap
  static constexpr float autoRetryWaitSeconds = 3.0f;

  // Initialises the web file installer module with the capped concurrency, the settings' time-out and CRC
  // on, and makes the repository's data folder. std::invalid_argument without a repository; no settings
  // stands for the defaults.
  DownloadAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository,
                 std::shared_ptr<DownloadAssetsSettings> settings);
  DownloadAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository, bool confirm,
                 uint32_t installConcurrency, uint32_t timeoutSec);

  // Past Confirm: InitDownloadAssets and every later state, Cancel and Failed included.
  bool IsConfirmed() { return state().GetState() > static_cast<int>(State::Confirm); }
  bool IsComplete() override { return Is(State::Complete); }
  bool IsCanceled() override { return Is(State::Cancel); }
  bool IsFailed() override { return Is(State::Failed); }
  State GetState() { return static_cast<State>(state().GetState()); }

  // The files of every chunk of `settings.chunks` (map order, list order within a chunk); none before the
  // bundle list has been fetched.
  std::optional<std::vector<DownloadFileData>> GetDownloadFiles() const;
  // The finished bundles of the downloader into `downloaded`, then saved as the download progress.
  void AppendDownloadedData();
  // AppendDownloadedData once until the next resume from pause.
  void SaveDownloadProgress();
  void SetError(State errorState, DownloadAssetsError error);

  void OnUpdateState() override;
  void OnBehaviourApplicationPause(bool pause) override;
  void OnBehaviourApplicationQuit() override;
  void OnKill() override;

  // "1.2", "1.2.3" or "1.2.3.4" of non-negative 32-bit numbers; none for anything else.
  static std::optional<VersionNumber> ParseVersion(const std::string& text);
  // https to any host; http only to a loopback host and only when the settings allow it.
  static bool IsAssetUrlAllowed(const std::string& url);

  std::shared_ptr<IDownloadRepository> repository;
  std::shared_ptr<DownloadAssetsSettings> settings;
  VersionNumber assetVersion;
  std::string hash;
  std::string uri;
  State errorState = State::Init;
  DownloadAssetsError error = DownloadAssetsError::Unknown;
  NodeRef<FetchAssetMasterData> fetchAssetMasterData;
  NodeRef<InstallerFetchAssetBundleFileList> fetchAssetListFile;
  NodeRef<InstallerFetchAssetBunndleDependencyList> fetchAssetDependencyListFile;
  NodeRef<BatchDownloader<BatchAsset>> batchDownloader;
  std::optional<DownloadFileMap> downloadFiles;
  std::vector<AssetBundleData> assetBundles;
  // Bundle name to its entry, in the order the names were first added.
  std::vector<nsAssetFileData> downloaded;
  uint32_t buildId = 0;
  bool saved = false;
  // What the progress screen reads.
  std::shared_ptr<const IDownloadProgress> progress;
  UIPresenterRef progressPresenter;

 private:
  bool Is(State s) { return state().IsState(static_cast<int>(s)); }
  void GoTo(State s) { state().SetState(static_cast<int>(s), true); }
  void Setup(std::shared_ptr<IDownloadRepository> repository, std::shared_ptr<DownloadAssetsSettings> settings);

  void UpdateFetchAssetMaster(bool enter);
  void TakeAssetMaster(const MasterAssetBundle::Result& result);
  void UpdateCheckStorage();
  void UpdateCheckDependency();
  template <class Fetch, class Result>
  void PollFetch(NodeRef<Fetch>& node, State fetching, Result& result, State next);
  void UpdateFetchAssetList(bool enter);
  void UpdateFetchAssetDependencyList(bool enter);
  void UpdateConfirm(bool enter);
  void AskDefault(int64_t megabytes);
  void AskTutorial(int64_t megabytes);
  void TakeConfirmAnswer(const UIAnswerPtr& answer);
  void UpdateInitDownloadAssets();
  void OpenProgressScreen();
  void UpdateDownloadAssets();
  void UpdateComplete();
  void UpdateFailedAndRetry(bool enter);
  void TakeRetryAnswer(const UIAnswerPtr& answer);
  // Listens to a screen's close; the answer is taken on the flow's next pass.
  void Listen(IUIPresenter& screen);
  void PutDownloaded(const nsAssetFileData& data);
  // `downloaded` written as the saved download progress.
  void SaveDownloaded();

  std::map<std::string, size_t> m_DownloadedIndex;
  size_t m_SavedSuccesses = 0;  // the downloader's finished files already in the saved progress
  // Set by the screen's close listener: the answer (null when the screen gave none).
  std::optional<UIAnswerPtr> m_Answer;
  int m_AnswerSerial = 0;
};

}  // namespace Vantor
