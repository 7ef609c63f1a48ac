#include "core/korvet/InflateLimits.h"

#include "core/korvet/SettingsCache.h"

namespace Korvet {

InflateLimits InflateLimits::Current() { return SettingsCache<InflateLimits>::Current("InflateLimits"); }
void InflateLimits::Override(InflateLimits limits) { SettingsCache<InflateLimits>::Override(limits); }
void InflateLimits::ResetOverride() { SettingsCache<InflateLimits>::ResetOverride(); }

}  // namespace Korvet
