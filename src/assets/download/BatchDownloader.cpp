#include "assets/download/BatchDownloader.h"

namespace Vantor {

bool BatchDownloaderBase::PrepareDestination(const std::string& dest) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path path(dest);
  fs::remove(path, ec);
  if (ec) {
    Debug::LogWarningFormat("cannot remove {0}: {1}", dest, ec.message());
    return false;
  }
  fs::path folder = path.parent_path();
  if (!folder.empty() && !fs::exists(folder, ec)) {
    Debug::NsLogFormat("{0}が存在しないので新たに作成", folder.string());
    fs::create_directories(folder, ec);
    if (ec) {
      Debug::LogWarningFormat("cannot create {0}: {1}", folder.string(), ec.message());
      return false;
    }
  }
  return true;
}

void BatchDownloaderBase::RemoveRejected(const std::string& dest) {
  std::error_code ec;
  std::filesystem::remove(dest, ec);
  if (ec) Debug::LogWarningFormat("cannot remove {0}: {1}", dest, ec.message());
}

}  // namespace Vantor
