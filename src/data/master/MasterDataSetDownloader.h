#pragma once
// The GET of one master data download: the URL named by the server, no form, the raw body as reply.

#include <string>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"

namespace Vantor::ConnectionDatas {

class MasterDataSetDownloader : public ConnectionBase {
 public:
  explicit MasterDataSetDownloader(std::string url_) : url(std::move(url_)) {}

  WWWKit::WWWClient::HttpMethod HttpMethod() const override { return WWWKit::WWWClient::HttpMethod::GET; }
  std::string Uri() const override { return url; }
  // The account headers go only to the API host or a configured download host; any other host gets the
  // request without them.
  bool AuthenticationRequired() const override;
  // The raw body bytes, undecoded.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override;

  // True when `url` names the API host or the configured download host (scheme, host and port).
  static bool IsTrustedHost(const std::string& url);

  std::string url;
};

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MasterDataSetDownloader;
}

#include <memory>
#include <string_view>

#include "core/app/RequiredSettingsFields.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

// "Settings/MasterDataDownload": the one host besides the API host that may receive the account headers
// with a master data download. An empty URL trusts only the API host.
struct MasterDataDownloadSettings {
  static constexpr std::string_view resourcePath = "Settings/MasterDataDownload";

  // Scheme, host and port of the download server, e.g. "https://cdn.example.com/".
  std::string DownloadHostUrl;

  static std::shared_ptr<eng::Settings<MasterDataDownloadSettings>> Load();

  VANTOR_REQUIRED_SETTINGS_FIELDS(MasterDataDownloadSettings, DownloadHostUrl)
};

}  // namespace Vantor
