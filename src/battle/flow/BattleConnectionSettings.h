#pragma once
// "Settings/BattleConnection": the battle frame cipher's key and the battle socket's limits. Read once; the
// key is never written to the log.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct BattleConnectionSettings {
    static constexpr std::string_view resourcePath = "Settings/BattleConnection";

    // AES-128 key as 32 hexadecimal digits, one for both directions and every connection.
    std::string BattleCipherKey;
    // Plain "ws" is refused unless this is on, and then only to loopback hosts (the local peers).
    bool AllowPlainLoopback = false;
    // Extra trust anchors (PEM text) for "wss", on top of the system's.
    std::string TrustStorePem;
    // A larger incoming frame is dropped as undecodable.
    uint32_t MaxMessageBytes = 4u << 20;
    // A longer or deeper action result text of a battle message is malformed before it is parsed.
    uint32_t MaxActionTextBytes = 64u << 10;
    int32_t MaxActionTextDepth = 32;
    // The longest the battle server may stay silent (no battle message) after a request that it answers, or
    // after a reconnection opened, before the connection is given up as timed out; 0 or less: no such end.
    float ReplyTimeoutSeconds = 60.0f;

    // The 16 key bytes; nothing when the text is not 32 hexadecimal digits.
    std::optional<std::array<uint8_t, 16>> Key() const;

    // The settings in use: the asset, read on first use (defaults with an error line when unreadable), or
    // what Override installed.
    static BattleConnectionSettings Current();
    static void Override(BattleConnectionSettings settings);
    static void ResetOverride();

    ENG_SETTINGS_FIELDS(BattleConnectionSettings, BattleCipherKey, AllowPlainLoopback, TrustStorePem, MaxMessageBytes,
                        MaxActionTextBytes, MaxActionTextDepth, ReplyTimeoutSeconds)
};

// Parses 32 hexadecimal digits (either case) into 16 bytes.
std::optional<std::array<uint8_t, 16>> ParseCipherKey(std::string_view hex);

}  // namespace Vantor
