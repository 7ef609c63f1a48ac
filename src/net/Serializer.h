#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/msgpack/Formatters.h"

namespace Vantor {

// The process-wide MessagePack entry points; every call uses the one default options set by RegistResolver.
class Serializer {
public:
    // Puts GeneratedResolver in front of the built-in formatters; later calls do nothing.
    static void RegistResolver();

    static bool IsInitialized() noexcept { return isInitialized; }

    template <class T>
    static std::vector<uint8_t> Serialize(const T& value) {
        MessagePack::Writer writer;
        MessagePack::CompositeResolver::Serialize(writer, value);
        return writer.Take();
    }

    // Reads one T from the front of the bytes; every error of the reader or a formatter reaches the caller.
    template <class T>
    static T Deserialize(std::span<const uint8_t> bytes) {
        MessagePack::Reader reader(bytes);
        return MessagePack::CompositeResolver::Deserialize<T>(reader);
    }

    // The same under caps on what the value may hold, checked as it is read (input from outside).
    template <class T>
    static T Deserialize(std::span<const uint8_t> bytes, const MessagePack::Reader::Limits& limits) {
        MessagePack::Reader reader(bytes, limits);
        return MessagePack::CompositeResolver::Deserialize<T>(reader);
    }

private:
    // Set once on the main thread at start-up, before any other thread exists, so it takes no lock.
    static inline bool isInitialized = false;
};

}  // namespace Vantor
