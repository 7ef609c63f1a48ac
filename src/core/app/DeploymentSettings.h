#pragma once
// "Settings/Deployment": the server base addresses of this build.

#include <memory>
#include <string>
#include <string_view>

#include "core/app/RequiredSettingsFields.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct DeploymentSettings {
  static constexpr std::string_view resourcePath = "Settings/Deployment";

  // The local peers, used when the file is missing or unreadable.
  std::string GameUrl = "http://127.0.0.1:8080/";
  std::string PublicUrl = "http://127.0.0.1:8081/";
  std::string OBTQuestionnaireUrl = "http://127.0.0.1:8082/";

  static std::shared_ptr<eng::Settings<DeploymentSettings>> Load();

  VANTOR_REQUIRED_SETTINGS_FIELDS(DeploymentSettings, GameUrl, PublicUrl, OBTQuestionnaireUrl)
};

}  // namespace Vantor
