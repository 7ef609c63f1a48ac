/*
 * Binds the bundles of a stored dependency list into the shared binder, through two nodes that run
 * as state machines. The streaming node loads its list in a coroutine and binds when the callback
 * arrives; the remote node reads its data synchronously, filters it against the saved progress and
 * the files on disk, and binds on entering Complete. Work sits behind IsOnEnter, so repeated
 * updates in one state don't start it again. Both nodes stop in Failed, with m_FailReason set
 * beforehand, when the repository, the binder or the dependency list is lacking.
 */
#include "assets/download/BindAssets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/AssetsHost.h"
#include "assets/download/AssetRelativeName.h"
#include "assets/download/DownloadFileData.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

// Turns either node's scoped State into the int that SetState is given here. The numbering differs
// per class: Complete is 2 for the streaming node and 3 for the remote one, so a value must come
// from the node's own enum.
template <class E>
int S(E state) {
  return static_cast<int>(state);
}

}  // namespace

// ---- the shipped bundles

BindStreamingAssets::BindStreamingAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository_,
                                         std::shared_ptr<AssetBundleBinder> binder_)
    : IDownloadAssets(parent, nullptr), repository(std::move(repository_)), binder(std::move(binder_)) {}

// Init leads to FetchAssetDependency, which only starts the load; OnLoaded then makes the move to
// Complete or Failed.
void BindStreamingAssets::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init:
      if (state().IsOnEnter()) {
        Debug::Log("ストリーミングアセットをバインドします/绑定流传送资产");
        state().SetState(S(State::FetchAssetDependency), true);
      }
      break;
    case State::FetchAssetDependency:
      if (state().IsOnEnter()) {
        if (!repository || !binder) {
          m_FailReason = "no repository or binder";
          state().SetState(S(State::Failed), true);
          break;
        }
        // The load can outlast this node, so the callback holds a NodeRef rather than a bare this
        // and does nothing once the node is gone or killed.
        NodeRef<BindStreamingAssets> self(this);
        auto loaded = [self](bool success, std::optional<nsAssetFileDependencyDataCollection> list) {
          if (BindStreamingAssets* node = self.get(); node && !node->IsKilled()) node->OnLoaded(success, std::move(list));
        };
        CoroutineObject::Create();
        m_Load = CoroutineObject::Instance()->StartCoroutine(repository->DownloadPreAssetFileDependencyDataCollection(loaded));
      }
      break;
    case State::Complete:
      if (state().IsOnEnter()) Debug::Log("Bind完了");
      break;
    case State::Failed:
      if (state().IsOnEnter()) Debug::Log("Bind失敗: " + m_FailReason);
      break;
  }
}

// Ends the load started in FetchAssetDependency. The binder was checked for null before that load
// began, so it is used directly here. On failure the binder is left untouched; on success the
// bundles are bound before Complete is set, so an owner that sees IsComplete finds them bound.
void BindStreamingAssets::OnLoaded(bool success, std::optional<nsAssetFileDependencyDataCollection> list) {
  if (!success || !list) {
    m_FailReason = "the shipped dependency list could not be loaded";
    state().SetState(S(State::Failed));
    return;
  }
  assetBundles = AssetBundleDataUtility::Generate(*list);
  binder->Bind(assetBundles, true);
  state().SetState(S(State::Complete));
}

void BindStreamingAssets::OnKill() {
  m_Load.Stop();
  IDownloadAssets::OnKill();
}

// ---- the downloaded bundles

BindRemoteAssets::BindRemoteAssets(IBehaviour* parent, std::shared_ptr<IDownloadRepository> repository_,
                                   std::shared_ptr<AssetBundleBinder> binder_)
    : IDownloadAssets(parent, nullptr), repository(std::move(repository_)), binder(std::move(binder_)) {}

// Unlike the streaming node, this one has no pending load: each step finishes its work inside the
// update that enters it, and the binder is called only in Complete.
void BindRemoteAssets::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init:
      if (state().IsOnEnter()) {
        Debug::Log("リモートから取得したアセットをバインドします/");
        state().SetState(S(State::FetchAssetList), true);
      }
      break;
    case State::FetchAssetList:
      if (state().IsOnEnter()) {
        if (!repository || !binder) {
          m_FailReason = "no repository or binder";
          state().SetState(S(State::Failed), true);
          break;
        }
        // No saved progress is a normal first start and ends in Complete with an empty list,
        // whereas progress without a dependency list, tested in the next state, ends in Failed.
        std::optional<nsAssetFileDataCollection> progress = AssetsHost().StoredDownloadProgress();
        if (!progress || progress->bundles.empty()) {
          // Nothing downloaded yet: nothing to bind, and nothing failed.
          Debug::Log("Nothing to bind: no bundles downloaded yet");
          assetBundles.clear();
          state().SetState(S(State::Complete), true);
          break;
        }
        assetFiles.clear();
        // Keyed by "n" so the dependency list can look entries up by bundle name; with duplicate
        // names the last entry wins.
        for (nsAssetFileData& file : progress->bundles) assetFiles[file.n] = std::move(file);
        state().SetState(S(State::FetchAssetDependency), true);
      }
      break;
    case State::FetchAssetDependency:
      if (state().IsOnEnter()) {
        std::optional<nsAssetFileDependencyDataCollection> list = repository->TryGetPreAssetFileDependencyDataCollection();
        if (!list) {
          m_FailReason = "the downloaded bundles have no stored dependency list";
          state().SetState(S(State::Failed), true);
          break;
        }
        const std::string root = repository->dataPath();
        assetBundles.clear();
        std::vector<std::string> damaged;
        for (AssetBundleData& data : AssetBundleDataUtility::Generate(*list)) {
          auto saved = assetFiles.find(data.name);
          // The progress must hold the same CRC as the dependency list. If it saved crc 5 for a
          // bundle and the list now says 7, the file on disk belongs to another build of it and is
          // left unbound.
          if (saved == assetFiles.end() || saved->second.crc != data.download_crc) continue;
          std::optional<std::string> file = AssetRelativeName::Resolve(root, data.tiny);
          std::error_code ec;
          // With the error_code overload a file system error reads as a missing file instead of
          // throwing out of the update.
          if (!file || !std::filesystem::exists(*file, ec)) continue;
          // A file changed on disk since it landed would fail its open on every start: it is not bound, and
          // the asset step fetches it again.
          if (!DownloadFileData::IsWhole(*file, data.download_crc)) {
            Debug::LogWarning("BindRemoteAssets: " + eng::Printable(data.name) +
                              " is damaged on disk (its CRC-32 differs): not bound, fetched again");
            // A failed delete is ignored: the name still goes into damaged, so the progress drops
            // the bundle either way.
            std::filesystem::remove(*file, ec);
            damaged.push_back(data.name);
            continue;
          }
          assetBundles.push_back(std::move(data));
        }
        // Example: with A, B and C in the progress and B damaged, A and C are written back and B
        // is then erased from assetFiles, so the map matches the stored progress.
        if (!damaged.empty()) {
          // The saved progress no longer vouches for them.
          nsAssetFileDataCollection kept;
          for (const auto& [name, entry] : assetFiles)
            if (std::find(damaged.begin(), damaged.end(), name) == damaged.end()) kept.bundles.push_back(entry);
          repository->SaveAssetFileDataCollection(kept);
          for (const std::string& name : damaged) assetFiles.erase(name);
        }
        state().SetState(S(State::Complete), true);
      }
      break;
    case State::Complete:
      if (state().IsOnEnter()) {
        Debug::Log("Bind完了");
        // Also reached with an empty assetBundles when nothing has been downloaded. The false
        // marks these bundles as downloaded, against the true passed for shipped ones.
        binder->Bind(assetBundles, false);
      }
      break;
    case State::Failed:
      if (state().IsOnEnter()) Debug::Log("Bind失敗: " + m_FailReason);
      break;
  }
}

}  // namespace Vantor
