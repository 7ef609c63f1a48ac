#include "battle/flow/BattleConnectionSettings.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <mutex>

#include "core/korvet/Debug.h"
#include "core/korvet/HarwickConvert.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

std::mutex g_Mutex;
std::unique_ptr<BattleConnectionSettings> g_Loaded;
std::unique_ptr<BattleConnectionSettings> g_Override;

}  // namespace

std::optional<std::array<uint8_t, 16>> ParseCipherKey(std::string_view hex) {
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
    std::lock_guard lock(g_Mutex);
    if (g_Override) return *g_Override;
    if (!g_Loaded) {
        if (!eng::Engine::HasCurrent()) return BattleConnectionSettings{};
        g_Loaded = std::make_unique<BattleConnectionSettings>();
        std::shared_ptr<eng::Settings<BattleConnectionSettings>> asset;
        try {
            asset = eng::Resources::Load<eng::Settings<BattleConnectionSettings>>(resourcePath);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("BattleConnectionSettings: ") + e.what());
        }
        if (asset) {
            *g_Loaded = asset->value();
        } else {
            Debug::LogError("BattleConnectionSettings: Settings/BattleConnection could not be read");
        }
    }
    return *g_Loaded;
}

void BattleConnectionSettings::Override(BattleConnectionSettings settings) {
    std::lock_guard lock(g_Mutex);
    g_Override = std::make_unique<BattleConnectionSettings>(std::move(settings));
}

void BattleConnectionSettings::ResetOverride() {
    std::lock_guard lock(g_Mutex);
    g_Override.reset();
}

}  // namespace Vantor
