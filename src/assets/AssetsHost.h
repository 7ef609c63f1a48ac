#pragma once
// What the asset code asks of the layers above it: the player's preferences it keeps (the language, the
// bundle download's hash, version, progress and abnormal-end flag), the HTTP facade's language and the
// tutorial's questions (running, the help pages still unread). The assets layer holds none of their types; AssetsHost()
// is defined where the subsystems are wired.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/nsAssetFileDataCollection.h"
#include "core/korvet/nsLanguageType.h"

namespace Vantor {

class VM;

class IAssetsHost {
 public:
  virtual ~IAssetsHost() = default;

  // ---- the player's preferences
  // The stored language (1, Japanese, when absent).
  virtual int32_t StoredLanguage() = 0;
  virtual void StoreLanguage(int32_t language) = 0;
  // Whether the last bundle download ended abnormally (a stored "abnormal" flag).
  virtual bool DownloadEndedAbnormally() = 0;
  virtual void StoreDownloadAbnormalEnd(bool abnormal) = 0;
  virtual void StoreBundleHash(const std::string& hash) = 0;
  virtual std::string StoredBundleHash() = 0;
  virtual void StoreBundleVersion(const std::string& version) = 0;
  virtual void StoreDownloadProgress(const nsAssetFileDataCollection& progress) = 0;
  virtual std::optional<nsAssetFileDataCollection> StoredDownloadProgress() = 0;

  // The HTTP facade of `vm` sends `language` from now on (nothing without one).
  virtual void SetHttpLanguage(VM* vm, Korvet::nsLanguageType language) = 0;

  // ---- the tutorial
  virtual bool TutorialRunning(VM* vm) = 0;
  // The prefab paths of the sub-tutorials the player has not read yet, in their order.
  virtual std::vector<std::string> UnreadSubTutorialPrefabPaths() = 0;
};

IAssetsHost& AssetsHost();

}  // namespace Vantor
