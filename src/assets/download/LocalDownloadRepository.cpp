#include "assets/download/LocalDownloadRepository.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetListFormat.h"
#include "assets/download/AssetRelativeName.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsGZipUtility.h"
#include "core/korvet/nsLocalFile.h"

namespace Vantor {

namespace {

[[noreturn]] void Unusable() { throw NotImplementedError("使用できない"); }

// The read of a shipped file: its bytes, or the error text of the failed read.
struct ShippedFile {
  std::vector<uint8_t> bytes;
  std::string error;
  bool ok = false;
  bool absent = false;  // no such file: nothing is shipped, which is no failure
};

ShippedFile ReadShipped(const std::string& path) {
  ShippedFile file;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    file.absent = true;
    return file;
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    file.error = "Cannot open the file";
    return file;
  }
  try {
    file.bytes = Korvet::local_file_detail::ReadAll(path);
    file.ok = true;
  } catch (const std::exception& e) {
    file.error = e.what();
  }
  return file;
}

// Task functions take everything by value: the repository may be gone before the task ends.
eng::Task LoadShippedDependencyList(std::string path, IDownloadRepository::DependencyCallback callback) {
  Debug::Log("依存性ファイルリストを取得する:" + path);
  // The shipped root is a plain folder here, so the file is read at once and its answer handled on the
  // next step, as a finished request would be.
  ShippedFile file = ReadShipped(path);
  co_await eng::NextFrame{};
  if (file.absent) {
    Debug::Log("Nothing to bind: no shipped dependency list at " + path);
    if (callback) callback(true, nsAssetFileDependencyDataCollection{});
    co_return;
  }
  if (!file.ok) {
    Debug::Log("Error:" + file.error);
    if (callback) callback(false, std::nullopt);
    co_return;
  }
  Debug::Log("Success!!");
  if (!Korvet::nsGZipUtility::isGZIP(file.bytes)) Debug::Log("GZip圧縮されていないデータです");
  std::optional<nsAssetFileDependencyDataCollection> list;
  try {
    list = nsAssetFileDependencyDataCollection::FromJson(AssetListFormat::Inflate(file.bytes));
    if (!AssetListNamesAreSafe(*list, path)) list.reset();
  } catch (const std::exception& e) {
    Debug::LogWarning(path + ": " + e.what());
    list.reset();
  }
  if (!list) {
    if (callback) callback(false, std::nullopt);
    Debug::Log("シリアライズ失敗");
    co_return;
  }
  if (callback) callback(true, std::move(list));
  Debug::Log("シリアライズ成功");
}

}  // namespace

LocalDownloadRepository::LocalDownloadRepository() : m_DataPath(AssetBundleManager::localAssetBundleDir().string()) {}

void LocalDownloadRepository::SetAbnormalFinishFlag(bool) { Unusable(); }
bool LocalDownloadRepository::GetPreAbnormalFinishFlag() const { Unusable(); }
bool LocalDownloadRepository::GetAbnormalFinishFlag() const { Unusable(); }
void LocalDownloadRepository::SaveAssetBundleDownloadHash(const std::string&) { Unusable(); }
std::string LocalDownloadRepository::LoadAssetBundleDownloadHash() const { Unusable(); }
void LocalDownloadRepository::SaveAssetBundleDownloadVersion(const VersionNumber&) { Unusable(); }
void LocalDownloadRepository::SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>&) {
  Unusable();
}

eng::Task LocalDownloadRepository::DownloadPreAssetFileDependencyDataCollection(DependencyCallback callback) {
  return LoadShippedDependencyList(AssetRelativeName::Join(m_DataPath, assetBundleDependencyFileName()),
                                   std::move(callback));
}

}  // namespace Vantor
