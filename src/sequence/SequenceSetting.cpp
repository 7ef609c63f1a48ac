/*
 * Loads the per-type settings and indexes them for lookup. Load reads the authored rows and has
 * Setup build the map that Find and GetData search, so rows changed later are not found until
 * Setup runs again.
 */
#include "sequence/SequenceSetting.h"

#include <stdexcept>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(SequenceSetting)
ENG_SETTINGS_READER(SequenceSettingDataAsset)

void SequenceSettingDataAsset::Setup() {
  cache.clear();
  for (const SequenceSetting& row : settings) {
    // emplace leaves an existing entry untouched. With two rows for Home the first stays in the
    // cache and the second only causes the error line.
    if (!cache.emplace(row.sequenceType, row).second)
      Debug::LogError(Korvet::Format("SequenceSettings: {0} has more than one row; the first is kept",
                                     SequenceTypeExtension::GetName(row.sequenceType)));
  }
  for (const auto& entry : NameTable(SequenceType{}))
    if (!cache.count(entry.value))
      Debug::LogError(Korvet::Format("SequenceSettings: {0} has no row", SequenceTypeExtension::GetName(entry.value)));
}

const SequenceSetting* SequenceSettingDataAsset::Find(SequenceType type) const {
  auto it = cache.find(type);
  // The pointer leads into the cache and is good only until Setup clears it.
  return it == cache.end() ? nullptr : &it->second;
}

const SequenceSetting& SequenceSettingDataAsset::GetData(SequenceType type) const {
  if (const SequenceSetting* setting = Find(type)) return *setting;
  throw std::out_of_range("忘记添加序列数据SequenceSettingDataAsset: " + SequenceTypeExtension::GetName(type));
}

std::shared_ptr<SequenceSettingDataAsset> SequenceSettingDataAsset::Load() {
  auto out = std::make_shared<SequenceSettingDataAsset>();
  std::shared_ptr<eng::Settings<SequenceSettingDataAsset>> asset;
  try {
    asset = eng::Resources::Load<eng::Settings<SequenceSettingDataAsset>>(resourcePath);
  } catch (const std::exception& e) {
    // The failure goes no further: `asset` stays null, and the caller gets an empty object.
    Debug::LogError(e.what());
  }
  if (asset) out->settings = asset->value().settings;
  else Debug::LogError(Korvet::Format("{0} could not be read", std::string(resourcePath)));
  // Runs for the empty object too, which then logs a missing row for each named type.
  out->Setup();
  return out;
}

}  // namespace Vantor
