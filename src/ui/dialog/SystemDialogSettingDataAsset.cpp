/*
 * Loads the table of button sprites for each dialog type and hands out its rows. Load reads the
 * resource, Setup settles the type of each row and fills the cache, and GetData looks only in that
 * cache. UIController keeps one asset, loaded on first use.
 */
#include "ui/dialog/SystemDialogSettingDataAsset.h"

#include <exception>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "ui/screens/UIController.h"

namespace Vantor {

ENG_SETTINGS_READER(SystemDialogSettingDataAsset)

void EngReadSettings(const nlohmann::json& j, SystemDialogSetting& v, eng::SettingsContext& ctx) {
  // The enum is read as a plain integer, which starts from the current value so that the cast
  // below has a defined input.
  int32_t stored = static_cast<int32_t>(v.systemDialogType);
  eng::settings_detail::ReadField(j, "systemDialogTypeStr", v.systemDialogTypeStr, ctx);
  eng::settings_detail::ReadField(j, "systemDialogType", stored, ctx);
  v.systemDialogType = static_cast<SystemDialogType>(stored);
  eng::settings_detail::ReadField(j, "selectSprite", v.selectSprite, ctx);
  eng::settings_detail::ReadField(j, "select2Sprite", v.select2Sprite, ctx);
  eng::settings_detail::ReadField(j, "cancelSprite", v.cancelSprite, ctx);
}

void SystemDialogSettingDataAsset::Setup() {
  for (SystemDialogSetting& row : settings) {
    SystemDialogType parsed{};
    // The name wins over the stored number: a row stored as 3 whose name parses to 5 is filed
    // under 5. If the name does not parse, the row keeps its number and an assertion is logged.
    if (SystemDialogTypeExtension::TryParse(row.systemDialogTypeStr, parsed))
      row.systemDialogType = parsed;
    else
      Debug::LogAssertionFormat("SystemDialogSettingsの値が変更されています 確認してください SystemDialogType:{0} str:{1}",
                                row.systemDialogType, row.systemDialogTypeStr);
  }
  // Emptied first, so Setup can run again without leaving old rows. If two rows end up with the
  // same type, the later one wins.
  cache.clear();
  for (const SystemDialogSetting& row : settings) cache[static_cast<int32_t>(row.systemDialogType)] = row;
}

SystemDialogSetting SystemDialogSettingDataAsset::GetData(SystemDialogType type) const {
  auto it = cache.find(static_cast<int32_t>(type));
  if (it != cache.end()) return it->second;
  // A type without a row gets a default row that carries the asked type, so a caller needs no
  // check for a miss.
  SystemDialogSetting row;
  row.systemDialogType = type;
  return row;
}

std::shared_ptr<SystemDialogSettingDataAsset> SystemDialogSettingDataAsset::Load() {
  auto asset = std::make_shared<SystemDialogSettingDataAsset>();
  try {
    if (auto loaded = eng::Resources::Load<eng::Settings<SystemDialogSettingDataAsset>>(resourcePath))
      *asset = loaded->value();
    else
      Debug::LogErrorFormat("{0} not found: dialogs show no buttons", resourcePath);
  } catch (const std::exception& e) {
    // An exception is logged and goes no further. Setup still runs afterwards, so Load returns an
    // asset in every one of these cases, not null.
    Debug::LogErrorFormat("{0} unreadable: {1}", resourcePath, e.what());
  }
  asset->Setup();
  return asset;
}

SystemDialogSettingDataAsset& UIController::systemDialogSettings() {
  // The result of a failed load is kept too, so the resource is not read again for each dialog.
  if (!m_SystemDialogSettings) m_SystemDialogSettings = SystemDialogSettingDataAsset::Load();
  return *m_SystemDialogSettings;
}

}  // namespace Vantor
