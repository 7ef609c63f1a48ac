#include "core/app/GameLocalSettings.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

std::shared_ptr<eng::Settings<GameLocalSettings>> GameLocalSettings::Load() {
  return eng::Resources::Load<eng::Settings<GameLocalSettings>>(resourcePath);
}

}  // namespace Vantor
