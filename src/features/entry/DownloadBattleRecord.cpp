/*
 * Drives one record download through the states Init, Download and then Complete or Failed. The
 * constructor starts the web installer module and OnKill shuts it down, so the node has to be
 * killed even after a failure. While downloading, each update checks size, then errors, then
 * completion. Failures go through Fail, which records the code and removes the output file.
 */
#include "features/entry/DownloadBattleRecord.h"

#include <filesystem>
#include <system_error>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "features/download/DownloadAssets.h"
#include "features/entry/ReplayRecordFiles.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor {

DownloadBattleRecord::DownloadBattleRecord(IBehaviour* parent, std::string url, std::string _output)
    : NUIBehaviour(parent, nullptr), uri(std::move(url)), output(std::move(_output)) {
  plat::web::InstallerModuleConfig config;
  config.numInstallers = 1;
  config.inactivityTimeoutSeconds = kTimeoutSecond;
  config.crcEnabled = true;
  plat::web::Installer::InitializeModule(config);
}

// A URL that doesn't parse or has no host is refused whatever its scheme. Plain http needs both
// the switch and a loopback host; other schemes are refused.
bool DownloadBattleRecord::IsRecordUrlAllowed(const std::string& url) {
  const std::optional<plat::web::UrlParts> parts = plat::web::ParseUrl(url);
  if (!parts || parts->host.empty()) return false;
  if (parts->scheme == "https") return true;
  return parts->scheme == "http" && allowPlainLoopback && plat::web::IsLoopbackHost(parts->host);
}

void DownloadBattleRecord::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init: GoTo(State::Download); break;
    case State::Download:
      if (state().IsOnEnter()) {
        EnterDownload();
      } else {
        UpdateDownload();
      }
      break;
    case State::Complete:
      if (state().IsOnEnter()) Debug::Log("完了");
      break;
    case State::Failed:
      if (state().IsOnEnter()) Debug::Log("失敗");
      break;
  }
}

void DownloadBattleRecord::EnterDownload() {
  Debug::Log(Korvet::Format("ダウンロードを開始します url:{0} output:{1}", BatchDownloaderBase::UrlForLog(uri), output));
  // Tested before a downloader exists, so a refused URL starts no transfer. Fail still deletes
  // whatever is at the output path.
  if (!IsRecordUrlAllowed(uri)) {
    Debug::LogError("record url refused: " + BatchDownloaderBase::UrlForLog(uri));
    Fail(DownloadAssetsError::Connection);
    return;
  }
  batchDownloader = MakeNode<BatchDownloader<BatchBattleRecord>>(*this, false);
  batchDownloader->Setup(1, {BatchBattleRecord(uri, output)}, 0);
  batchDownloader->Start();
}

void DownloadBattleRecord::UpdateDownload() {
  BatchDownloader<BatchBattleRecord>* downloader = batchDownloader.get();
  if (!downloader) {
    Fail(DownloadAssetsError::Unknown);
    return;
  }
  // A body past the cap is not worth keeping: the transfer ends with the module when this node is killed.
  for (const auto& busy : downloader->busyInstallers()) {
    const plat::web::InstallerStatusInfo info = busy.installer->GetStatusInfo();
    // Either figure over the cap ends the download; a size of exactly kMaxFileBytes passes.
    if (info.receivedSize > ReplayBattleStream::kMaxFileBytes || info.contentsSize > ReplayBattleStream::kMaxFileBytes) {
      Debug::LogError("record file larger than allowed");
      downloader->Kill();
      batchDownloader = {};
      Fail(DownloadAssetsError::Memory);
      // Leaves at once, since the loop is walking the list of the downloader just killed.
      return;
    }
  }
  if (downloader->HasError()) {
    // After an error the busy installers are left to finish first; later updates come back here
    // until none remain.
    if (!downloader->busyInstallers().empty()) return;
    // Read before Kill and before the reference is dropped, as the code can't be asked for
    // afterwards.
    const DownloadAssetsError code = downloader->GetError();
    downloader->Kill();
    batchDownloader = {};
    Fail(code);
    return;
  }
  if (!downloader->IsComplete()) return;
  downloader->Kill();
  batchDownloader = {};
  std::error_code ec;
  // The finished file is measured again, because the last bytes may arrive between two updates.
  // With an error code passed in, file_size reports failure without throwing and returns the
  // largest unsigned value, which becomes -1 as int64_t and would pass the cap. That is why ec is
  // tested first.
  const auto size = std::filesystem::file_size(output, ec);
  if (ec || static_cast<int64_t>(size) > ReplayBattleStream::kMaxFileBytes) {
    Fail(ec ? DownloadAssetsError::LocalFs : DownloadAssetsError::Memory);
    return;
  }
  GoTo(State::Complete);
}

void DownloadBattleRecord::Fail(DownloadAssetsError code) {
  // Both callers run in the Download state, so this is the state recorded.
  errorState = State::Download;
  error = code;
  // No half-checked file stays under the record's name.
  try {
    Korvet::SafeDelete(output);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("record file not removed: ") + e.what());
  }
  GoTo(State::Failed);
}

void DownloadBattleRecord::OnKill() {
  Debug::Log("[DownloadBattleRecord]:OnKill");
  plat::web::Installer::FinalizeModule();
}

}  // namespace Vantor
