#pragma once

#include <cstdint>
#include <string>

#include "platform/services/web/Installer.h"

namespace Vantor {

enum class DownloadAssetsError : int32_t {
  Timeout = 1000,
  Memory = 2000,
  LocalFs = 2001,
  DNS = 3000,
  Connection = 3001,
  SSL = 3002,
  HTTP = 3003,
  Unknown = 8000,
};

class DownloadAssetErrorExtension {
 public:
  // An installer error as a download error. None (a stop without a code) reads Unknown, so an owner
  // always has something to show.
  static DownloadAssetsError To(plat::web::InstallerError error);
  // The localised text of the error's key with its numeric value as {0}.
  static std::string GetErrorText(DownloadAssetsError error);
  // The text key behind GetErrorText, e.g. "Download_Error_Timeout".
  static const char* TextKey(DownloadAssetsError error);
  static bool IsConnectionError(DownloadAssetsError error);
};

}  // namespace Vantor
