/*
 * Gives GameLocalSettings its settings reader by macro and loads the asset from its fixed resource
 * path.
 */
#include "core/app/GameLocalSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(GameLocalSettings)

std::shared_ptr<eng::Settings<GameLocalSettings>> GameLocalSettings::Load() {
  return eng::Resources::Load<eng::Settings<GameLocalSettings>>(resourcePath);
}

}  // namespace Vantor
