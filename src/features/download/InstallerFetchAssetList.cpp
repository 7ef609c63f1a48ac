/*
 * Fetches an asset list, parses it and swaps it in for the stored one, with a state machine that
 * advances on update passes. Both fetchers move from a preparing state to Download and end in
 * Succeed or Failed. During Download, PumpInto polls the installer, and it alone decides whether
 * the new list is accepted. Backup must run before the transfer starts and Commit after the parse,
 * while Restore clears up on entering Failed. The base class holds the paths, installer and error
 * that all these steps share.
 */
#include "features/download/InstallerFetchAssetList.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "assets/download/AssetRelativeName.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsLocalFile.h"
#include "platform/engine/assets/Resources.h"
#include "ui/loading/SimpleNowloadingPresenter.h"

namespace Vantor {

namespace fs = std::filesystem;

namespace {

// An error while probing also reads as false, so a path that cannot be examined is treated like a
// missing file instead of throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Removing a file that is already gone is no error to std::filesystem, so the warning appears just
// for a real failure. Callers carry on either way.
void DeleteListFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) Debug::LogWarning("InstallerFetch: cannot delete " + path + ": " + ec.message());
}

// Gives nullopt for both kinds of bad download: bytes that make FromGzip throw, which is logged
// here, and a list whose names AssetListNamesAreSafe turns down. PumpInto commits neither.
template <class List>
std::optional<List> Parse(const std::vector<uint8_t>& bytes, const std::string& path) {
  try {
    List list = List::FromGzip(bytes);
    if (AssetListNamesAreSafe(list, path)) return list;
  } catch (const std::exception& e) {
    Debug::LogWarning(path + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace

// The fetchers have separate State enums, so the target states arrive as plain numbers. IsSucceed
// and IsFailed test for 2 and 3, which both enums must keep for Succeed and Failed. The list is
// filled before the state changes, so the Succeed pass may dereference it.
template <class List>
void InstallerFetchBase::PumpInto(std::optional<List>& list, int32_t succeed, int32_t failed) {
  switch (PumpTransfer()) {
    case Pass::Busy: return;
    case Pass::Failed: break;
    case Pass::Complete:
      if (std::optional<std::vector<uint8_t>> bytes = ReadFile()) list = Parse<List>(*bytes, filePath);
      if (list && Commit()) {
        state().SetState(succeed, true);
        ReleaseInstaller();
        return;
      }
      if (list) {
        // A list that could not be renamed into place is dropped, so `current` does not describe a
        // file other than the stored one.
        list.reset();
        error = InstallerError::LocalFs;
      } else {
        error = InstallerError::Internal;
      }
      break;
  }
  state().SetState(failed, true);
  ReleaseInstaller();
}

// With fileName "list.gz" the three paths under dest end in "list.gz", "list.gz.temp" and
// "list.gz.download".
InstallerFetchBase::InstallerFetchBase(IBehaviour* parent, std::string url, std::string dest_, std::string fileName_)
    : NUIBehaviour(parent, nullptr), uri(std::move(url)), dest(std::move(dest_)), fileName(std::move(fileName_)) {
  filePath = AssetRelativeName::Join(dest, fileName);
  tempFilePath = AssetRelativeName::Join(dest, fileName + ".temp");
  downloadFilePath = AssetRelativeName::Join(dest, fileName + ".download");
}

// The loading screen is closed here and not when the fetch ends, so the owner's kill takes it
// down. A kill in mid-transfer also releases the installer here.
void InstallerFetchBase::OnKill() {
  CloseSimpleNowloading(loadingPresenter);
  ReleaseInstaller();
  NUIBehaviour::OnKill();
}

void InstallerFetchBase::Backup() {
  // A list that only stands as ".temp" was moved there by a fetch that never ended: it is the stored list.
  if (!Exists(filePath) && Exists(tempFilePath)) {
    std::error_code ec;
    fs::rename(tempFilePath, filePath, ec);
    if (ec) Debug::LogWarning("InstallerFetch: cannot put back " + tempFilePath + ": " + ec.message());
  }
  // On a first fetch there is no list to copy, and the transfer goes ahead without a backup.
  if (!Exists(filePath)) return;
  try {
    Korvet::local_file_detail::MakeBackup(filePath, tempFilePath);
  } catch (const std::exception& e) {
    // The list itself stays in place, and an older backup must not stand for it.
    Debug::LogWarning(std::string("InstallerFetch: cannot back up the list: ") + e.what());
    if (Exists(tempFilePath)) DeleteListFile(tempFilePath);
  }
}

void InstallerFetchBase::Restore() {
  // The stored list was never touched: the backup and the download go.
  if (Exists(downloadFilePath)) DeleteListFile(downloadFilePath);
  if (Exists(tempFilePath)) DeleteListFile(tempFilePath);
}

bool InstallerFetchBase::Commit() {
  std::error_code ec;
  // The rename replaces an existing target, so the old list need not be deleted first and stays in
  // place if this step fails.
  fs::rename(downloadFilePath, filePath, ec);
  if (!ec) return true;
  Debug::LogWarning("InstallerFetch: cannot replace " + filePath + ": " + ec.message());
  return false;
}

void InstallerFetchBase::OpenLoading() {
  if (!loadingPresenter) loadingPresenter = OpenSimpleNowloading(vm(), "InstallerFetch");
}

bool InstallerFetchBase::BeginTransfer() {
  std::string why;
  std::optional<std::string> url = AssetRelativeName::JoinUrl(uri, fileName, &why);
  // The name must pass both as part of the URL and as a path under dest before a folder or an
  // installer is made.
  if (!url || !AssetRelativeName::Resolve(dest, fileName, &why)) {
    Debug::LogError("InstallerFetch: refused the list name " + eng::Printable(fileName) + ": " + why);
    error = InstallerError::Internal;
    return false;
  }
  const fs::path parent = fs::path(filePath).parent_path();
  std::error_code ec;
  if (!parent.empty() && !fs::exists(parent, ec)) {
    fs::create_directories(parent, ec);
    Debug::NsLogFormat("{0}が存在しないので新たに作成", parent.string());
  }
  // A partial download left by an earlier fetch must not be mistaken for the result of this one.
  if (Exists(downloadFilePath)) DeleteListFile(downloadFilePath);
  installer = plat::web::Installer::Create();
  installer->Copy(*url, downloadFilePath);
  return true;
}

InstallerFetchBase::Pass InstallerFetchBase::PumpTransfer() {
  using plat::web::InstallerStatus;
  // Without an installer the pass fails. An error set earlier is kept, and None becomes Internal
  // so that GetError has a cause to report.
  if (!installer) {
    if (error == InstallerError::None) error = InstallerError::Internal;
    return Pass::Failed;
  }
  plat::web::Installer::ExecuteMain();
  // The status is read after the pump, so a transfer that ends in this pass is seen at once.
  const plat::web::InstallerStatusInfo info = installer->GetStatusInfo();
  switch (info.status) {
    case InstallerStatus::Busy: return Pass::Busy;
    case InstallerStatus::Complete: Debug::Log("完了"); return Pass::Complete;
    // A stopped transfer ends like a failed one, with the error the installer reports.
    case InstallerStatus::Stop:
    case InstallerStatus::Error: break;
  }
  error = info.error;
  return Pass::Failed;
}

// May be called repeatedly: PumpInto releases at the end of a transfer, and a later OnKill then
// finds the pointer empty.
void InstallerFetchBase::ReleaseInstaller() {
  if (!installer) return;
  installer->Destroy();
  installer.reset();
}

std::optional<std::vector<uint8_t>> InstallerFetchBase::ReadFile() const {
  if (!Exists(downloadFilePath)) return std::nullopt;
  try {
    return Korvet::local_file_detail::ReadAll(downloadFilePath);
  } catch (const std::exception& e) {
    Debug::LogWarning(downloadFilePath + ": " + e.what());
    return std::nullopt;
  }
}

// ---- the bundle list

InstallerFetchAssetBundleFileList::InstallerFetchAssetBundleFileList(IBehaviour* parent, std::string url,
                                                                     std::shared_ptr<IDownloadRepository> repository_)
    : InstallerFetchBase(parent, std::move(url), repository_ ? repository_->dataPath() : std::string(),
                         repository_ ? repository_->assetBundleListFileName() : std::string()),
      repository(std::move(repository_)) {}

void InstallerFetchAssetBundleFileList::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::FetchPreData:
      if (state().IsOnEnter()) state().SetState(static_cast<int>(State::Download), true);
      break;
    case State::Download: UpdateDownload(); break;
    case State::Succeed:
      if (state().IsOnEnter()) {
        static const AssetBundleBinder kEmpty;
        // Without a VM or bundle manager the files are chosen against a default-constructed
        // binder, so the fetch still yields a result.
        const AssetBundleManager* manager = vm() ? vm()->assetBundles.get() : nullptr;
        whole.clear();
        result =
            DownloadFileData::Generate(manager ? manager->binder() : kEmpty, *current, uri, dest, downloaded, &whole);
      }
      break;
    case State::Failed:
      if (state().IsOnEnter()) Restore();
      break;
  }
}

// The first pass backs up, starts the transfer and goes on to pump it at once; later passes just
// pump. A refused start returns before PumpInto, as there is no installer to poll.
void InstallerFetchAssetBundleFileList::UpdateDownload() {
  if (state().IsOnEnter()) {
    Backup();
    OpenLoading();
    if (!BeginTransfer()) {
      state().SetState(static_cast<int>(State::Failed), true);
      return;
    }
  }
  PumpInto(current, static_cast<int32_t>(State::Succeed), static_cast<int32_t>(State::Failed));
}

// ---- the dependency list

InstallerFetchAssetBundleDependencyList::InstallerFetchAssetBundleDependencyList(IBehaviour* parent, std::string url,
                                                                                 std::string dest_,
                                                                                 std::string fileName_)
    : InstallerFetchBase(parent, std::move(url), std::move(dest_), std::move(fileName_)) {}

// The backup is made in Init here, so the first Download pass has only the transfer to start.
void InstallerFetchAssetBundleDependencyList::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init:
      if (state().IsOnEnter()) {
        OpenLoading();
        Backup();
        state().SetState(static_cast<int>(State::Download), true);
      }
      break;
    case State::Download: UpdateDownload(); break;
    case State::Succeed:
      // Succeed is entered only from PumpInto, which has filled `current` by then.
      if (state().IsOnEnter()) result = AssetBundleDataUtility::Generate(*current);
      break;
    case State::Failed:
      if (state().IsOnEnter()) Restore();
      break;
  }
}

void InstallerFetchAssetBundleDependencyList::UpdateDownload() {
  if (state().IsOnEnter() && !BeginTransfer()) {
    state().SetState(static_cast<int>(State::Failed), true);
    return;
  }
  PumpInto(current, static_cast<int32_t>(State::Succeed), static_cast<int32_t>(State::Failed));
}

}  // namespace Vantor
