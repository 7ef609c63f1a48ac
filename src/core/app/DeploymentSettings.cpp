#include "core/app/DeploymentSettings.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

std::shared_ptr<eng::Settings<DeploymentSettings>> DeploymentSettings::Load() {
  return eng::Resources::Load<eng::Settings<DeploymentSettings>>(resourcePath);
}

}  // namespace Vantor
