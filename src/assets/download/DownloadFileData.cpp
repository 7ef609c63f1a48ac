/*
 * Decides which files of a bundle list have to be downloaded, by comparing the list with what is
 * bound and what lies on disk. Generate makes the choice and uses IsWhole to spare files that are
 * already complete.
 */
#include "assets/download/DownloadFileData.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "assets/download/AssetRelativeName.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

DownloadFileMap DownloadFileData::Generate(const AssetBundleBinder& binder, const nsAssetFileDataCollection& current,
                                           const std::string& downloadUrl, const std::string& targetPath,
                                           nsAssetFileDataCollection& downloaded,
                                           std::vector<nsAssetFileData>* whole) {
  DownloadFileMap files;
  downloaded = nsAssetFileDataCollection{};
  for (const nsAssetFileData& entry : current.bundles) {
    std::string why;
    std::optional<std::string> dest = AssetRelativeName::Resolve(targetPath, entry.t, &why);
    std::optional<std::string> url = AssetRelativeName::JoinUrl(downloadUrl, entry.t);
    // A refused entry lands in neither result, and the loop goes on with the rest.
    if (!dest || !url) {
      Debug::LogError("DownloadFileData: refused the file name of " + eng::Printable(entry.n) + ": " + why);
      continue;
    }
    const AssetBundleBindData* bound = binder.Get(entry.n);
    // The null test comes first, since the later tests read through bound. The disk is checked
    // only for Remote bundles: one bound from elsewhere needs no file at dest.
    bool fetch = !bound || AssetBundleDataUtility::CheckUpdateRequired(bound->data, entry) ||
                 (bound->from == AssetBundleFrom::Remote && !FileExists(*dest));
    // The CRC reads the file, so it is computed only for entries about to be fetched. An unchanged
    // bundle whose file exists is taken as downloaded without that cost.
    if (fetch && IsWhole(*dest, entry.crc)) {
      Debug::NsLogFormat("DownloadFileData: {0} is already whole on disk: kept, not fetched", eng::Printable(entry.n));
      if (whole) whole->push_back(entry);
      fetch = false;
    }
    if (fetch)
      files[entry.c].push_back(DownloadFileData{std::move(*url), std::move(*dest), entry.s, entry});
    else
      downloaded.bundles.push_back(entry);
  }
  return files;
}

bool DownloadFileData::IsWhole(const std::string& file, uint32_t crc) {
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link is never whole, even when its target
  // has the right CRC.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return false;
  try {
    uint32_t got = 0;
    return Korvet::GetCRCFromFile(file, got) && got == crc;
  } catch (const std::exception& e) {
    Debug::LogWarning("DownloadFileData: cannot read " + file + ": " + e.what());
    return false;
  }
}

}  // namespace Vantor
