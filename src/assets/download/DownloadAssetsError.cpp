/*
 * Maps installer errors to the download flow's own numbered errors, and those to a text key, a
 * localised message and a connection-or-not answer. An installer error goes through To first; the
 * other functions take its result.
 */
#include "assets/download/DownloadAssetsError.h"

#include "assets/T.h"

namespace Vantor {

using plat::web::InstallerError;

DownloadAssetsError DownloadAssetErrorExtension::To(InstallerError error) {
  switch (error) {
    case InstallerError::Timeout: return DownloadAssetsError::Timeout;
    case InstallerError::Memory: return DownloadAssetsError::Memory;
    case InstallerError::LocalFs: return DownloadAssetsError::LocalFs;
    case InstallerError::DNS: return DownloadAssetsError::DNS;
    case InstallerError::Connection: return DownloadAssetsError::Connection;
    case InstallerError::SSL: return DownloadAssetsError::SSL;
    case InstallerError::HTTP: return DownloadAssetsError::HTTP;
    // Internal and None leave the switch and become Unknown, as does a value outside the enum.
    case InstallerError::Internal:
    case InstallerError::None: break;
  }
  return DownloadAssetsError::Unknown;
}

// DNS, Connection, SSL and HTTP share one text; the number GetErrorText adds still tells them
// apart, for instance 3000 for DNS and 3003 for HTTP.
const char* DownloadAssetErrorExtension::TextKey(DownloadAssetsError error) {
  switch (error) {
    case DownloadAssetsError::Timeout: return "Download_Error_Timeout";
    case DownloadAssetsError::Memory: return "Download_Error_Memory";
    case DownloadAssetsError::LocalFs: return "Download_Error_LocalFs";
    case DownloadAssetsError::DNS:
    case DownloadAssetsError::Connection:
    case DownloadAssetsError::SSL:
    case DownloadAssetsError::HTTP: return "Download_Error_Connection";
    case DownloadAssetsError::Unknown: break;
  }
  return "Download_Error";
}

std::string DownloadAssetErrorExtension::GetErrorText(DownloadAssetsError error) {
  return UI::T::_(TextKey(error), {static_cast<int>(error)});
}

// Timeout counts as a connection error although it has a text key of its own; Memory, LocalFs and
// Unknown do not.
bool DownloadAssetErrorExtension::IsConnectionError(DownloadAssetsError error) {
  switch (error) {
    case DownloadAssetsError::Timeout:
    case DownloadAssetsError::DNS:
    case DownloadAssetsError::Connection:
    case DownloadAssetsError::SSL:
    case DownloadAssetsError::HTTP: return true;
    default: return false;
  }
}

}  // namespace Vantor
