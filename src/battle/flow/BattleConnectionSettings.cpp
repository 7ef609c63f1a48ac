#include "battle/flow/BattleConnectionSettings.h"

#include <memory>
#include <mutex>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

std::mutex g_Mutex;
std::unique_ptr<BattleConnectionSettings> g_Loaded;
std::unique_ptr<BattleConnectionSettings> g_Override;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::array<uint8_t, 16>> ParseCipherKey(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> key{};
    for (size_t i = 0; i < 16; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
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
