#pragma once
// The two sub-states that bind a stored dependency list into a binder: the shipped bundles as Local, the
// downloaded ones (those the saved progress vouches for and whose file is there and whole) as Remote; a
// damaged file is deleted and left out of the progress, so the asset step fetches it again.

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/download/IDownloadAssets.h"
#include "assets/download/IDownloadRepository.h"
#include "assets/nsAssetFileDataCollection.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

class BindStreamingAssets : public IDownloadAssets {
 public:
  enum class State : int32_t { Init = 0, FetchAssetDependency = 1, Complete = 2, Failed = 3 };

  BindStreamingAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository,
                      std::shared_ptr<AssetBundleBinder> binder);

  bool IsComplete() override { return state().IsState(static_cast<int>(State::Complete)); }
  bool IsFailed() override { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() override { return false; }
  void OnUpdateState() override;
  // Stops the load when it is still running.
  void OnKill() override;

  std::shared_ptr<IDownloadRepository> repository;
  std::shared_ptr<AssetBundleBinder> binder;
  std::vector<AssetBundleData> assetBundles;

 private:
  void OnLoaded(bool success, std::optional<nsAssetFileDependencyDataCollection> list);

  eng::CoroutineHandle m_Load;
  std::string m_FailReason;
};

class BindRemoteAssets : public IDownloadAssets {
 public:
  enum class State : int32_t { Init = 0, FetchAssetList = 1, FetchAssetDependency = 2, Complete = 3, Failed = 4 };

  BindRemoteAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository,
                   std::shared_ptr<AssetBundleBinder> binder);

  bool IsComplete() override { return state().IsState(static_cast<int>(State::Complete)); }
  bool IsFailed() override { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() override { return false; }
  void OnUpdateState() override;

  std::shared_ptr<IDownloadRepository> repository;
  std::shared_ptr<AssetBundleBinder> binder;
  std::map<std::string, nsAssetFileData> assetFiles;
  std::vector<AssetBundleData> assetBundles;

 private:
  std::string m_FailReason;
};

}  // namespace Vantor
