/*
 * Loads the remote settings asset from the header's resource path; ENG_SETTINGS_READER defines its
 * reader here, in one source file.
 */
#include "core/app/RemoteConfigDataAsset.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(RemoteConfigDataAsset)

std::shared_ptr<eng::Settings<RemoteConfigDataAsset>> RemoteConfigDataAsset::Load() {
  return eng::Resources::Load<eng::Settings<RemoteConfigDataAsset>>(resourcePath);
}

}  // namespace Vantor
