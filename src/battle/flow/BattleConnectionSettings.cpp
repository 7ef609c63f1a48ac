/*
 * Turns the configured hexadecimal text into key bytes, and reaches the shared settings through
 * SettingsCache, so that callers of Current, Override and ResetOverride deal with one cached
 * instance.
 */
#include "battle/flow/BattleConnectionSettings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/korvet/HarwickConvert.h"
#include "core/korvet/SettingsCache.h"
#include "platform/engine/assets/SettingsReader.h"

namespace Vantor {

ENG_SETTINGS_READER(BattleConnectionSettings)

std::optional<std::array<uint8_t, 16>> ParseCipherKey(std::string_view hex) {
    // Exactly 32 digits decode to 16 bytes, so the copy below fills the key and cannot run past
    // it. A wrong length and a non-hexadecimal digit both end as an empty result, not an
    // exception.
    if (hex.size() != 32) return std::nullopt;
    std::vector<uint8_t> bytes;
    try {
        bytes = Harwick::Convert::HexStringToBytes(hex);
    } catch (const Harwick::Convert::FormatError&) {
        return std::nullopt;
    }
    std::array<uint8_t, 16> key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

std::optional<std::array<uint8_t, 16>> BattleConnectionSettings::Key() const { return ParseCipherKey(BattleCipherKey); }

BattleConnectionSettings BattleConnectionSettings::Current() {
    return Korvet::SettingsCache<BattleConnectionSettings>::Current("BattleConnectionSettings");
}

void BattleConnectionSettings::Override(BattleConnectionSettings settings) {
    Korvet::SettingsCache<BattleConnectionSettings>::Override(std::move(settings));
}

void BattleConnectionSettings::ResetOverride() { Korvet::SettingsCache<BattleConnectionSettings>::ResetOverride(); }

}  // namespace Vantor
