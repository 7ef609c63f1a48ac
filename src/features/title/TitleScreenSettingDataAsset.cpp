/*
 * Reads the default title settings from the built-in resources. A missing asset and a load that
 * throws a std::exception both end in an error line and null, so a caller has one failure case to
 * test.
 */
#include "features/title/TitleScreenSettingDataAsset.h"

#include <exception>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(TitleScreenSettingDataAsset)

std::shared_ptr<TitleScreenSettingDataAsset> TitleScreenSettingDataAsset::Load() {
  try {
    if (auto loaded = eng::Resources::Load<eng::Settings<TitleScreenSettingDataAsset>>(resourcePath))
      return std::make_shared<TitleScreenSettingDataAsset>(loaded->value());
    Debug::LogErrorFormat("{0} not found", resourcePath);
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("{0} unreadable: {1}", resourcePath, e.what());
  }
  return nullptr;
}

}  // namespace Vantor
