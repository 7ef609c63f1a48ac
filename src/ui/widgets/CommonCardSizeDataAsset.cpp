/*
 * Sets up the settings readers for the asset and its nested entry type, and loads the asset from
 * its fixed resource path.
 */
#include "ui/widgets/CommonCardSizeDataAsset.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(CommonCardSizeDataAsset::CardSizeData)
ENG_SETTINGS_READER(CommonCardSizeDataAsset)

std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> CommonCardSizeDataAsset::Load() {
  return eng::Resources::Load<eng::Settings<CommonCardSizeDataAsset>>(resourcePath);
}

}  // namespace Vantor
