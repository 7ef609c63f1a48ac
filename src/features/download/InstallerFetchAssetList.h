#pragma once
// The two sub-states that fetch an asset list with one web file installer. The list is downloaded beside
// the stored one (".download") and renamed over it only once it parsed, so a failed or cut-short fetch
// (a full disk) leaves the stored list as it was; the previous list is also copied to ".temp", which a
// successful fetch keeps. The simple loading screen shows meanwhile.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/download/DownloadAssetsError.h"
#include "assets/download/DownloadFileData.h"
#include "assets/download/IDownloadRepository.h"
#include "assets/nsAssetFileDataCollection.h"
#include "assets/nsAssetFileDependencyDataCollection.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/services/web/Installer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// What both fetchers share: the backup, the installer transfer and the loading screen.
class InstallerFetchBase : public NUIBehaviour {
 public:
  using InstallerError = plat::web::InstallerError;

  bool IsSucceed() { return state().IsState(2); }
  bool IsFailed() { return state().IsState(3); }
  // The stored installer error as a download error (None reads Unknown).
  DownloadAssetsError GetError() const { return DownloadAssetErrorExtension::To(error); }

  void OnKill() override;

  std::string uri;
  std::string dest;
  std::string fileName;
  std::string filePath;          // dest joined with fileName
  std::string tempFilePath;      // dest joined with fileName + ".temp"
  std::string downloadFilePath;  // dest joined with fileName + ".download": the transfer's target
  UIPresenterRef loadingPresenter;
  std::shared_ptr<plat::web::Installer> installer;
  InstallerError error = InstallerError::None;

 protected:
  InstallerFetchBase(IBehaviour* parent, std::string url, std::string dest, std::string fileName);

  // The list file copied over ".temp", when it exists (a failed copy leaves no ".temp"). A list found only
  // as ".temp" is put back first.
  void Backup();
  // After a failure: the download and ".temp" are deleted; the list file was never changed.
  void Restore();
  // The parsed download renamed over the list file; false (logged) when it cannot be.
  bool Commit();
  void OpenLoading();
  // Opens the transfer of uri/fileName into downloadFilePath; false (error set) when it cannot start.
  bool BeginTransfer();
  enum class Pass { Busy, Complete, Failed };
  // Pumps the module once and reads the installer; a failed transfer sets `error`.
  Pass PumpTransfer();
  void ReleaseInstaller();
  // The whole file at downloadFilePath; nullopt when missing or unreadable.
  std::optional<std::vector<uint8_t>> ReadFile() const;
  // One pass of the transfer: once complete, the file read into `list` and committed; then the state
  // `succeed`, or `failed` (a file that does not read is Internal, one that cannot be committed LocalFs),
  // and the installer released.
  template <class List>
  void PumpInto(std::optional<List>& list, int32_t succeed, int32_t failed);
};

class InstallerFetchAssetBundleFileList : public InstallerFetchBase {
 public:
  enum class State : int32_t { FetchPreData = 0, Download = 1, Succeed = 2, Failed = 3 };

  InstallerFetchAssetBundleFileList(IBehaviour* parent, std::string url,
                                    std::shared_ptr<IDownloadRepository> repository);

  void OnUpdateState() override;

  std::shared_ptr<IDownloadRepository> repository;
  const std::string& assetListFilePath() const { return filePath; }
  const std::string& assetListTempFilePath() const { return tempFilePath; }
  std::optional<nsAssetFileDataCollection> current;
  // Chunk to the files to download, chosen against the asset bundle manager's binder.
  DownloadFileMap result;
  // The entries that need no download.
  nsAssetFileDataCollection downloaded;
  // Those of them that were not bound but whose file already stood whole on disk.
  std::vector<nsAssetFileData> whole;

 private:
  void UpdateDownload();
};

// Written "InstallerFetchAssetBunndleDependencyList" in older code; the alias below keeps that name.
class InstallerFetchAssetBundleDependencyList : public InstallerFetchBase {
 public:
  enum class State : int32_t { Init = 0, Download = 1, Succeed = 2, Failed = 3 };

  InstallerFetchAssetBundleDependencyList(IBehaviour* parent, std::string url, std::string dest, std::string fileName);

  void OnUpdateState() override;

  std::optional<nsAssetFileDependencyDataCollection> current;
  std::vector<AssetBundleData> result;

 private:
  void UpdateDownload();
};
using InstallerFetchAssetBunndleDependencyList = InstallerFetchAssetBundleDependencyList;

}  // namespace Vantor
