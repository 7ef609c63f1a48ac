/*
 * Loads each channel's settings through one shared template, which takes the resource path from
 * the record type and gives a default-built record (zero ids, empty strings) when nothing loads.
 */
#include "features/sdk/ChannelSettings.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(TallowSettings)
ENG_SETTINGS_READER(BiliBiliSettings)

namespace {

template <class T>
T LoadChannelSettings() {
  auto loaded = eng::Resources::Load<eng::Settings<T>>(T::resourcePath);
  return loaded ? loaded->value() : T{};
}

}  // namespace

TallowSettings TallowSettings::Load() { return LoadChannelSettings<TallowSettings>(); }
BiliBiliSettings BiliBiliSettings::Load() { return LoadChannelSettings<BiliBiliSettings>(); }

}  // namespace Vantor
