#pragma once

#include <cstdint>
#include <span>

#include "net/Serializer.h"

namespace Vantor {

// Limits on what one envelope or message body from the network may hold. Set from the settings at
// start-up; the defaults lie far above anything the battle server sends.
struct BattleReaderLimits {
    int32_t maxDepth = 32;               // nested arrays and maps, the outermost counting 1
    uint32_t maxArrayLength = 65536;     // elements of one array
    uint32_t maxMapLength = 4096;        // entries of one map
    uint32_t maxStringLength = 1 << 20;  // bytes of one string (action results are JSON texts)
    uint32_t maxBinLength = 4 << 20;     // bytes of one bin or ext value (an envelope's body)
};

// Decodes what the battle server (or a replay file or the tutorial's server) hands over under the limits: the
// battle codec checks each header against them as it reads, so anything over a limit fails like any other
// decoding error, with a SerializationError, and no record is returned.
class BattleBodyReader {
public:
    static void SetLimits(const BattleReaderLimits& limits);
    static BattleReaderLimits Limits();
    // The same caps in the codec's own terms.
    static MessagePack::Reader::Limits ReaderLimits(const BattleReaderLimits& limits) {
        return {limits.maxDepth, limits.maxArrayLength, limits.maxMapLength, limits.maxStringLength,
                limits.maxBinLength};
    }

    // Walks the first MessagePack value of the bytes without building anything; throws SerializationError
    // (EndOfInput, Depth, WrongType for the never-used code C1, InvalidOperation for a length over a limit).
    // For bytes that are kept or handed on undecoded (a replay file's records).
    static void CheckLimits(std::span<const uint8_t> bytes, const BattleReaderLimits& limits);

    template <class T>
    static T Deserialize(std::span<const uint8_t> bytes) {
        return Deserialize<T>(bytes, Limits());
    }

    template <class T>
    static T Deserialize(std::span<const uint8_t> bytes, const BattleReaderLimits& limits) {
        return Serializer::Deserialize<T>(bytes, ReaderLimits(limits));
    }
};

}  // namespace Vantor
