/*
 * Holds the file and log helpers that do not depend on the unit type. PrepareDestination clears
 * the target before a transfer, and RemoveRejected deletes it after a failed check. Both use error
 * codes, so a refusal by the file system becomes a warning instead of an exception.
 */
#include "assets/download/BatchDownloader.h"

namespace Vantor {

std::string BatchDownloaderBase::UrlForLog(const std::string& url) {
  std::string out = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = out.find("://");
  const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t hostEnd = out.find('/', hostStart);
  // The search runs backwards from the end of the host, so an '@' in the path stays: "u@h/f@2?k=1"
  // becomes "h/f@2".
  const size_t at = out.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
  if (at != std::string::npos && at >= hostStart && (hostEnd == std::string::npos || at < hostEnd))
    out.erase(hostStart, at + 1 - hostStart);
  return out;
}


bool BatchDownloaderBase::PrepareDestination(const std::string& dest) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path path(dest);
  // A file that does not exist is no error here; only a failed removal stops the unit.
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
