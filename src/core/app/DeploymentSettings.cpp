#include "core/app/DeploymentSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor {

std::shared_ptr<eng::Settings<DeploymentSettings>> DeploymentSettings::Load() {
  return eng::Resources::Load<eng::Settings<DeploymentSettings>>(resourcePath);
}

std::string DeploymentSettings::CheckBase(const std::string& url) { return plat::web::CheckUrl(url, "https", "http"); }

}  // namespace Vantor
