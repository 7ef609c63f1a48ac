#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

#include "core/korvet/SerializationError.h"

namespace Vantor::MessagePack {

// A bounded pull reader over one byte span. Every header is checked against the bytes left before anything
// is taken from it, so hostile counts fail as end of input instead of allocating; nesting is capped.
class Reader {
public:
    // Far above the deepest record of the game, low enough that recursion cannot exhaust the stack.
    static constexpr int kMaxDepth = 128;

    // Caps on one value read from outside, checked as each header is read, so the bytes are walked once. A
    // length over its cap fails with InvalidOperation, nesting past maxDepth (clamped to kMaxDepth, the
    // outermost container counting 1) with Depth. The defaults cap nothing but the fixed depth.
    struct Limits {
        int maxDepth;
        uint32_t maxArrayLength;   // elements of one array
        uint32_t maxMapLength;     // entries of one map
        uint32_t maxStringLength;  // bytes of one string, keys included
        uint32_t maxBinLength;     // bytes of one bin or ext value
    };
    static constexpr uint32_t kAnyLength = std::numeric_limits<uint32_t>::max();
    static constexpr Limits kNoLimits{kMaxDepth, kAnyLength, kAnyLength, kAnyLength, kAnyLength};

    explicit Reader(std::span<const uint8_t> bytes) noexcept : Reader(bytes, kNoLimits) {}
    Reader(std::span<const uint8_t> bytes, const Limits& limits) noexcept
        : pos_(bytes.data()), end_(bytes.data() + bytes.size()), begin_(bytes.data()), limits_(limits) {
        limits_.maxDepth = limits.maxDepth < 0 ? 0 : (limits.maxDepth > kMaxDepth ? kMaxDepth : limits.maxDepth);
    }

    size_t Remaining() const noexcept { return static_cast<size_t>(end_ - pos_); }
    size_t Position() const noexcept { return static_cast<size_t>(pos_ - begin_); }
    bool AtEnd() const noexcept { return pos_ == end_; }
    int Depth() const noexcept { return depth_; }

    // The next n bytes when that many are left, else null; nothing is consumed.
    const uint8_t* Peek(size_t n) const noexcept { return Remaining() >= n ? pos_ : nullptr; }

    // Consumes n bytes, typically ones already looked at through Peek.
    void Advance(size_t n) {
        if (n > Remaining()) ThrowEndOfInput();
        pos_ += n;
    }

    // The type code of the next value, not consumed.
    uint8_t PeekCode() const {
        if (pos_ == end_) ThrowEndOfInput();
        return *pos_;
    }

    bool IsNil() const { return PeekCode() == 0xc0; }

    // Consumes a nil if one is next.
    bool TryReadNil() {
        if (PeekCode() != 0xc0) return false;
        ++pos_;
        return true;
    }

    void ReadNil() {
        if (!TryReadNil()) ThrowWrongType("nil");
    }

    uint32_t ReadMapHeader() {
        const uint8_t c = PeekCode();
        uint32_t n;
        if ((c & 0xf0) == 0x80) {
            ++pos_;
            n = c & 0x0fu;
        } else if (c == 0xde) {
            n = ReadBig<uint16_t>(1);
        } else if (c == 0xdf) {
            n = ReadBig<uint32_t>(1);
        } else {
            ThrowWrongType("map");
        }
        if (n > limits_.maxMapLength) ThrowOverLimit("map", n, limits_.maxMapLength);
        // Every entry takes at least two bytes.
        if (n > Remaining() / 2) ThrowEndOfInput();
        return n;
    }

    uint32_t ReadArrayHeader() {
        const uint8_t c = PeekCode();
        uint32_t n;
        if ((c & 0xf0) == 0x90) {
            ++pos_;
            n = c & 0x0fu;
        } else if (c == 0xdc) {
            n = ReadBig<uint16_t>(1);
        } else if (c == 0xdd) {
            n = ReadBig<uint32_t>(1);
        } else {
            ThrowWrongType("array");
        }
        if (n > limits_.maxArrayLength) ThrowOverLimit("array", n, limits_.maxArrayLength);
        // Every element takes at least one byte.
        if (n > Remaining()) ThrowEndOfInput();
        return n;
    }

    // The raw UTF-8 bytes of a str value, pointing into the input.
    std::span<const uint8_t> ReadStringBytes() {
        const uint8_t c = PeekCode();
        uint32_t n;
        if ((c & 0xe0) == 0xa0) {
            ++pos_;
            n = c & 0x1fu;
        } else if (c == 0xd9) {
            n = ReadBig<uint8_t>(1);
        } else if (c == 0xda) {
            n = ReadBig<uint16_t>(1);
        } else if (c == 0xdb) {
            n = ReadBig<uint32_t>(1);
        } else {
            ThrowWrongType("str");
        }
        if (n > limits_.maxStringLength) ThrowOverLimit("string", n, limits_.maxStringLength);
        return Take(n);
    }

    // The bytes of a bin value, pointing into the input.
    std::span<const uint8_t> ReadBinBytes() {
        const uint8_t c = PeekCode();
        uint32_t n;
        if (c == 0xc4) {
            n = ReadBig<uint8_t>(1);
        } else if (c == 0xc5) {
            n = ReadBig<uint16_t>(1);
        } else if (c == 0xc6) {
            n = ReadBig<uint32_t>(1);
        } else {
            ThrowWrongType("bin");
        }
        if (n > limits_.maxBinLength) ThrowOverLimit("bin", n, limits_.maxBinLength);
        return Take(n);
    }

    bool ReadBool() {
        const uint8_t c = PeekCode();
        if (c == 0xc2 || c == 0xc3) {
            ++pos_;
            return c == 0xc3;
        }
        ThrowWrongType("bool");
    }

    // Any integer form, checked against the range of I.
    template <class I>
    I ReadInteger() {
        static_assert(std::is_integral_v<I> && std::is_signed_v<I>);
        const uint8_t c = PeekCode();
        if (c <= 0x7f) {
            ++pos_;
            return static_cast<I>(c);
        }
        if (c >= 0xe0) {
            ++pos_;
            return static_cast<I>(static_cast<int8_t>(c));
        }
        switch (c) {
            case 0xcc: return FitUnsigned<I>(ReadBig<uint8_t>(1));
            case 0xcd: return FitUnsigned<I>(ReadBig<uint16_t>(1));
            case 0xce: return FitUnsigned<I>(ReadBig<uint32_t>(1));
            case 0xcf: return FitUnsigned<I>(ReadBig<uint64_t>(1));
            case 0xd0: return FitSigned<I>(static_cast<int8_t>(ReadBig<uint8_t>(1)));
            case 0xd1: return FitSigned<I>(static_cast<int16_t>(ReadBig<uint16_t>(1)));
            case 0xd2: return FitSigned<I>(static_cast<int32_t>(ReadBig<uint32_t>(1)));
            case 0xd3: return FitSigned<I>(static_cast<int64_t>(ReadBig<uint64_t>(1)));
            default: ThrowWrongType("integer");
        }
    }

    int32_t ReadInt32() { return ReadInteger<int32_t>(); }
    int64_t ReadInt64() { return ReadInteger<int64_t>(); }

    // Any number: float 32, float 64 or an integer.
    double ReadDouble() {
        const uint8_t c = PeekCode();
        if (c == 0xcb) {
            const uint64_t bits = ReadBig<uint64_t>(1);
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        if (c == 0xca) {
            const uint32_t bits = ReadBig<uint32_t>(1);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        if (c == 0xcf) return static_cast<double>(ReadBig<uint64_t>(1));
        if (c <= 0x7f || c >= 0xe0 || (c >= 0xcc && c <= 0xd3)) return static_cast<double>(ReadInt64());
        ThrowWrongType("number");
    }

    // Skips one whole value with everything nested in it; containers count towards the depth limit.
    void Skip();

    // The encoded bytes of the next whole value, consumed.
    std::span<const uint8_t> ReadRaw() {
        const uint8_t* start = pos_;
        Skip();
        return {start, static_cast<size_t>(pos_ - start)};
    }

    // One nesting level for as long as it lives.
    class Level {
    public:
        // Counted only once the check passed: a throwing constructor runs no destructor to give it back.
        explicit Level(Reader& reader) : reader_(reader) {
            if (reader_.depth_ >= reader_.limits_.maxDepth) ThrowDepth(reader_.limits_.maxDepth);
            ++reader_.depth_;
        }
        ~Level() { --reader_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Reader& reader_;
    };

    [[noreturn]] void ThrowWrongType(const char* expected) const;
    [[noreturn]] static void ThrowEndOfInput();
    [[noreturn]] static void ThrowOverflow();
    [[noreturn]] static void ThrowDepth(int limit = kMaxDepth);
    // A length over its cap in Limits.
    [[noreturn]] static void ThrowOverLimit(const char* what, uint64_t length, uint64_t limit);

private:
    // An ext value's type byte and its n bytes of data; the data counts against the bin cap.
    void TakeExt(uint32_t n) {
        if (n > limits_.maxBinLength) ThrowOverLimit("bin", n, limits_.maxBinLength);
        Take(size_t{n} + 1);
    }

    std::span<const uint8_t> Take(size_t n) {
        if (n > Remaining()) ThrowEndOfInput();
        const uint8_t* start = pos_;
        pos_ += n;
        return {start, n};
    }

    // Reads a big-endian U after `skip` bytes of type code.
    template <class U>
    U ReadBig(size_t skip) {
        if (Remaining() < skip + sizeof(U)) ThrowEndOfInput();
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>((v << 8) | pos_[skip + i]);
        pos_ += skip + sizeof(U);
        return v;
    }

    template <class I>
    static I FitUnsigned(uint64_t v) {
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) ThrowOverflow();
        return static_cast<I>(v);
    }

    template <class I>
    static I FitSigned(int64_t v) {
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) ThrowOverflow();
        return static_cast<I>(v);
    }

    void SkipContainer(uint64_t values);

    const uint8_t* pos_;
    const uint8_t* end_;
    const uint8_t* begin_;
    int depth_ = 0;
    Limits limits_;
};

}  // namespace Vantor::MessagePack
