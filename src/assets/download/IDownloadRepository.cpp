/*
 * Reads the two stored bundle lists back from the repository's data path. Both getters go through
 * ReadStored, which unpacks the file and checks its names, so a caller gets either a list whose
 * names all passed or nothing. The overloads with an out parameter wrap the optional ones.
 */
#include "assets/download/IDownloadRepository.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "assets/AssetListFormat.h"
#include "assets/download/AssetRelativeName.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "core/korvet/nsLocalFile.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

// Stops at the first refused name, so one bad entry rejects the whole list; an empty list passes.
template <class List>
bool NamesAreSafe(const List& list, const std::string& what) {
  for (const auto& entry : list.bundles) {
    std::string why;
    if (!AssetRelativeName::IsValid(entry.t, &why)) {
      Debug::LogError(what + ": refused the file name " + eng::Printable(entry.t) + ": " + why);
      return false;
    }
  }
  return true;
}

// The stored list at dataPath/fileName; anything unreadable is deleted so that the next flow fetches it.
template <class List>
std::optional<List> ReadStored(const std::string& dataPath, const std::string& fileName) {
  const std::string path = AssetRelativeName::Join(dataPath, fileName);
  std::error_code ec;
  // A file that isn't there returns early, without a warning or a delete.
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  try {
    const std::vector<uint8_t> bytes = Korvet::local_file_detail::ReadAll(path);
    List list = List::FromGzip(bytes);
    // A list with a refused name falls through to the delete below, just like one that failed to
    // unpack.
    if (NamesAreSafe(list, path)) return list;
  } catch (const std::exception& e) {
    Debug::LogWarning(path + ": " + e.what());
  }
  // The delete has its own try, so a file that can't be removed costs a warning and the caller
  // still gets nullopt.
  try {
    Korvet::SafeDelete(path);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("could not delete ") + path + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace

bool AssetListNamesAreSafe(const nsAssetFileDataCollection& list, const std::string& what) {
  return NamesAreSafe(list, what);
}

bool AssetListNamesAreSafe(const nsAssetFileDependencyDataCollection& list, const std::string& what) {
  return NamesAreSafe(list, what);
}

std::optional<nsAssetFileDataCollection> IDownloadRepository::TryGetPreAssetFileDataCollection() {
  return ReadStored<nsAssetFileDataCollection>(dataPath(), assetBundleListFileName());
}

std::optional<nsAssetFileDependencyDataCollection> IDownloadRepository::TryGetPreAssetFileDependencyDataCollection() {
  return ReadStored<nsAssetFileDependencyDataCollection>(dataPath(), assetBundleDependencyFileName());
}

// Writes to list only on success; on false the caller's list keeps its old content. A false can
// also mean that the stored file was just deleted as unusable.
bool IDownloadRepository::TryGetPreAssetFileDataCollection(nsAssetFileDataCollection& list) {
  std::optional<nsAssetFileDataCollection> stored = TryGetPreAssetFileDataCollection();
  if (!stored) return false;
  list = std::move(*stored);
  return true;
}

bool IDownloadRepository::TryGetPreAssetFileDependencyDataCollection(nsAssetFileDependencyDataCollection& list) {
  std::optional<nsAssetFileDependencyDataCollection> stored = TryGetPreAssetFileDependencyDataCollection();
  if (!stored) return false;
  list = std::move(*stored);
  return true;
}

}  // namespace Vantor
