/*
 * Supplies the header decision and the raw reply body for a master data download. The URL is
 * compared with the API host first, and the settings asset is loaded only when that comparison
 * fails.
 */
#include "data/master/MasterDataSetDownloader.h"

#include <exception>

#include "net/HttpManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor {

ENG_SETTINGS_READER(MasterDataDownloadSettings)

std::shared_ptr<eng::Settings<MasterDataDownloadSettings>> MasterDataDownloadSettings::Load() {
  return eng::Resources::Load<eng::Settings<MasterDataDownloadSettings>>(resourcePath);
}

}  // namespace Vantor

namespace Vantor::ConnectionDatas {

namespace {

bool SameOrigin(const std::optional<plat::web::UrlParts>& a, const std::string& other) {
  // A URL that did not parse or an empty host setting matches nothing, so an empty DownloadHostUrl
  // leaves the API host as the sole match.
  if (!a || other.empty()) return false;
  const std::optional<plat::web::UrlParts> b = plat::web::ParseUrl(other);
  return b && a->scheme == b->scheme && a->host == b->host && a->port == b->port;
}

}  // namespace

bool MasterDataSetDownloader::IsTrustedHost(const std::string& target) {
  const std::optional<plat::web::UrlParts> parts = plat::web::ParseUrl(target);
  if (!parts) return false;
  if (SameOrigin(parts, HttpManager::HostUrl())) return true;
  std::shared_ptr<eng::Settings<MasterDataDownloadSettings>> settings;
  try {
    // A load that throws a std::exception counts as having no download host: the answer is then
    // false and the exception does not reach the caller.
    settings = MasterDataDownloadSettings::Load();
  } catch (const std::exception&) {
    settings.reset();
  }
  return settings && SameOrigin(parts, settings->value().DownloadHostUrl);
}

bool MasterDataSetDownloader::AuthenticationRequired() const { return IsTrustedHost(url); }

ReplyObject MasterDataSetDownloader::GetData(WWWKit::HKWWW& reply) const {
  return ReplyObject::From(std::make_shared<std::vector<uint8_t>>(reply.GetResponseData()));
}

}  // namespace Vantor::ConnectionDatas
