#pragma once
// "Settings/Deployment": the server base addresses of this build.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct DeploymentSettings {
  static constexpr std::string_view resourcePath = "Settings/Deployment";

  // The local peers, used when the file is missing or unreadable.
  std::string GameUrl = "http://127.0.0.1:8080/";
  std::string PublicUrl = "http://127.0.0.1:8081/";
  std::string OBTQuestionnaireUrl = "http://127.0.0.1:8082/";
  // The game's social-network page, the folder of the announcement texts and the developer-ID login server;
  // a file without them keeps these.
  std::string TwitterUrl = "http://127.0.0.1:8080/social";
  std::string AnnouncementUrl = "http://127.0.0.1:8080/announcement/";
  // The developer-ID (Harwick ID) login server; the local API peer serves one under "harwick/".
  std::string HarwickIdUrl = "http://127.0.0.1:8080/harwick/";
  // The holiday service of the anti-addiction check ("api/holiday.php?d=yyyyMMdd" below it).
  std::string HolidayUrl = "http://127.0.0.1:8080/";

  static std::shared_ptr<eng::Settings<DeploymentSettings>> Load();
  // The refusal of `url` ("" when it may be used).
  static std::string CheckBase(const std::string& url);

  friend void EngReadSettings(const nlohmann::json& j, DeploymentSettings& v, eng::SettingsContext& ctx);
};

}  // namespace Vantor
