/*
 * Forwards the limits' static calls to the SettingsCache for this type, so reading, overriding and
 * resetting all act on the same cached settings.
 */
#include "core/korvet/InflateLimits.h"

#include "core/korvet/SettingsCache.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Korvet {

ENG_SETTINGS_READER(InflateLimits)

InflateLimits InflateLimits::Current() { return SettingsCache<InflateLimits>::Current("InflateLimits"); }
void InflateLimits::Override(InflateLimits limits) { SettingsCache<InflateLimits>::Override(limits); }
void InflateLimits::ResetOverride() { SettingsCache<InflateLimits>::ResetOverride(); }

}  // namespace Korvet
