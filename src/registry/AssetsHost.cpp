// The assets layer's host: the player's preferences and data, the HTTP facade and the tutorial, wired here
// above them all (the interface is the assets layer's).

#include "assets/AssetsHost.h"

#include <memory>

#include "assets/PathUtility.h"
#include "core/app/SubTutorialType.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/tutorial/TutorialManager.h"
#include "net/HttpManager.h"

namespace Vantor {

namespace {

// Keeps no state of its own: stored values go through PlayerPrefsController, and the managers are
// reached through the VM passed in, so one instance serves all callers.
class GameAssetsHost final : public IAssetsHost {
 public:
  int32_t StoredLanguage() override { return PlayerPrefsController::GetCurrentLanguage(); }
  void StoreLanguage(int32_t language) override { PlayerPrefsController::SaveCurrentLanguage(language); }
  // Only the Abnormal value gives true; whatever else the stored flag holds counts as a normal
  // end.
  bool DownloadEndedAbnormally() override {
    return PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag() ==
           PlayerPrefsController::AbnormalTerm::Abnormal;
  }
  void StoreDownloadAbnormalEnd(bool abnormal) override {
    PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(abnormal);
  }
  void StoreBundleHash(const std::string& hash) override { PlayerPrefsController::SaveAssetBundleHash(hash); }
  std::string StoredBundleHash() override { return PlayerPrefsController::LoadAssetBundleHash(); }
  void StoreBundleVersion(const std::string& version) override {
    PlayerPrefsController::SaveAssetBundleVersion(version);
  }
  void StoreDownloadProgress(const nsAssetFileDataCollection& progress) override {
    PlayerPrefsController::SaveAssetBundleDownloadProgress(progress);
  }
  std::optional<nsAssetFileDataCollection> StoredDownloadProgress() override {
    return PlayerPrefsController::LoadAssetBundleDownloadProgress();
  }

  // With a null VM or no HTTP manager yet, the language is dropped and not kept for later, so the
  // call has to come after the manager is made.
  void SetHttpLanguage(VM* vm, Korvet::nsLanguageType language) override {
    if (HttpManager* http = vm ? vm->httpManager.get() : nullptr) http->SetLanguageType(language);
  }

  // A null VM or a missing tutorial manager reads as no tutorial running.
  bool TutorialRunning(VM* vm) override {
    TutorialManager* tutorial = vm ? vm->tutorialManager.get() : nullptr;
    return tutorial && tutorial->IsRunning();
  }
  // Paths come out in ascending order of type value, both ends included. With three types of which
  // the middle one is read, the result holds the first and the third.
  std::vector<std::string> UnreadSubTutorialPrefabPaths() override {
    std::vector<std::string> paths;
    std::shared_ptr<PlayerData::PlayerDataSet> player = PlayerDataManager::GetPlayerDataSet();
    // Every number between the two bounds is cast to SubTutorialType and asked for a prefab name,
    // so a gap in the enum's values would be looked up as well.
    for (int32_t t = kSubTutorialTypeFirst; t <= kSubTutorialTypeLast; ++t) {
      // Without a player data set nothing counts as read, and the paths of all types are returned.
      if (player && player->IsReadSubTutorial(t)) continue;
      paths.push_back(
          PathUtility::GetUIPrefabPath(SubTutorialTypeExtension::GetPrefabName(static_cast<SubTutorialType>(t))));
    }
    return paths;
  }
};

}  // namespace

IAssetsHost& AssetsHost() {
  static GameAssetsHost host;
  return host;
}

}  // namespace Vantor
