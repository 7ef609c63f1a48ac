/*
 * Walks the headers of one MessagePack value against a set of caps, and holds the process-wide
 * caps that Deserialize takes when its caller passes none. SetLimits and Limits copy the whole
 * struct under one mutex, so a reader gets either the old caps or the new ones, never a mix.
 * CheckLimits works on the caps passed to it and touches no shared state. It is a loop rather than
 * a recursion: a small array counts the values still owed at each open level, and a bounded cursor
 * supplies the bytes.
 */
#include "battle/flow/BattleBodyReader.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"

namespace Vantor {

namespace {

using MessagePack::SerializationError;

// Built on first use, so limits can be set or read even while other static objects are still being
// initialised.
std::mutex& LimitsMutex() {
    static std::mutex mutex;
    return mutex;
}

BattleReaderLimits& CurrentLimits() {
    static BattleReaderLimits limits;
    return limits;
}

[[noreturn]] void EndOfInput() {
    throw SerializationError(SerializationError::Kind::EndOfInput, "MessagePack data ends inside a value");
}

[[noreturn]] void OverLimit(const char* what, uint64_t length, uint64_t limit) {
    MessagePack::Reader::ThrowOverLimit(what, length, limit);
}

// A bounded cursor over the bytes; every read is checked against the end.
class Cursor {
public:
    // Keeps raw pointers into the span, so the bytes must outlive the cursor.
    explicit Cursor(std::span<const uint8_t> bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    size_t Remaining() const { return static_cast<size_t>(end_ - pos_); }

    uint8_t Code() {
        if (pos_ == end_) EndOfInput();
        return *pos_++;
    }

    // Reads a big-endian number of up to 8 bytes: 01 02 gives (1 << 8) | 2 = 258. The length test
    // comes first, so a short input moves nothing.
    uint64_t Big(size_t size) {
        if (Remaining() < size) EndOfInput();
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i) v = (v << 8) | pos_[i];
        pos_ += size;
        return v;
    }

    // Takes 64 bits so that a 32-bit length from the data is compared whole before the pointer
    // moves.
    void Skip(uint64_t size) {
        if (Remaining() < size) EndOfInput();
        pos_ += size;
    }

private:
    const uint8_t* pos_;
    const uint8_t* end_;
};

}  // namespace

void BattleBodyReader::SetLimits(const BattleReaderLimits& limits) {
    std::lock_guard lock(LimitsMutex());
    CurrentLimits() = limits;
}

BattleReaderLimits BattleBodyReader::Limits() {
    std::lock_guard lock(LimitsMutex());
    return CurrentLimits();
}

// Bytes after the first complete value are not looked at.
void BattleBodyReader::CheckLimits(std::span<const uint8_t> bytes, const BattleReaderLimits& limits) {
    // The codec's reader refuses anything deeper than its own fixed limit anyway.
    const int maxDepth = std::clamp<int>(limits.maxDepth, 0, MessagePack::Reader::kMaxDepth);
    // Values still to read at each open nesting level; level 0 is the one top value.
    std::array<uint64_t, MessagePack::Reader::kMaxDepth + 1> pending{};
    int depth = 0;
    pending[0] = 1;
    Cursor in(bytes);

    auto open = [&](uint64_t values) {
        // Tested before the zero check below, so an empty array nested too deep is refused as
        // well, though it would open no level.
        if (depth + 1 > maxDepth) MessagePack::Reader::ThrowDepth(maxDepth);
        if (values > in.Remaining()) EndOfInput();  // every value takes at least one byte
        if (values > 0) pending[++depth] = values;
    };
    auto text = [&](uint64_t length) {
        if (length > limits.maxStringLength) OverLimit("string", length, limits.maxStringLength);
        in.Skip(length);
    };
    auto bytesOf = [&](uint64_t length) {
        if (length > limits.maxBinLength) OverLimit("bin", length, limits.maxBinLength);
        in.Skip(length);
    };
    auto array = [&](uint64_t count) {
        if (count > limits.maxArrayLength) OverLimit("array", count, limits.maxArrayLength);
        open(count);
    };
    auto map = [&](uint64_t count) {
        if (count > limits.maxMapLength) OverLimit("map", count, limits.maxMapLength);
        // An entry is a key and a value. The count is 64 bits wide, so doubling even the largest
        // 32-bit count cannot wrap.
        open(count * 2);
    };

    for (;;) {
        // Closes finished levels, several at once if need be. For 92 01 02, level 0 drops from 1
        // to 0, level 1 opens with 2 and counts down to 0, then depth returns to 0 and the walk
        // ends.
        while (pending[depth] == 0) {
            if (depth == 0) return;
            --depth;
        }
        // Counted off before the value is read, because a container read below changes depth.
        --pending[depth];
        const uint8_t c = in.Code();
        // Small integers, nil, false and true are complete in their one byte.
        if (c <= 0x7f || c >= 0xe0 || c == 0xc0 || c == 0xc2 || c == 0xc3) continue;
        // The low five bits are the length: 0xa3 is a string of 3 bytes.
        if ((c & 0xe0) == 0xa0) {
            text(c & 0x1fu);
            continue;
        }
        if ((c & 0xf0) == 0x90) {
            array(c & 0x0fu);
            continue;
        }
        if ((c & 0xf0) == 0x80) {
            map(c & 0x0fu);
            continue;
        }
        switch (c) {
            case 0xcc: case 0xd0: in.Skip(1); break;
            case 0xcd: case 0xd1: in.Skip(2); break;
            case 0xce: case 0xd2: case 0xca: in.Skip(4); break;
            case 0xcf: case 0xd3: case 0xcb: in.Skip(8); break;
            case 0xd9: text(in.Big(1)); break;
            case 0xda: text(in.Big(2)); break;
            case 0xdb: text(in.Big(4)); break;
            case 0xc4: bytesOf(in.Big(1)); break;
            case 0xc5: bytesOf(in.Big(2)); break;
            case 0xc6: bytesOf(in.Big(4)); break;
            case 0xd4: in.Skip(2); break;  // fixext: type byte and data
            case 0xd5: in.Skip(3); break;
            case 0xd6: in.Skip(5); break;
            case 0xd7: in.Skip(9); break;
            case 0xd8: in.Skip(17); break;
            // An ext value's type byte sits between length and data, and does not count towards
            // the cap.
            case 0xc7: { const uint64_t n = in.Big(1); in.Skip(1); bytesOf(n); break; }
            case 0xc8: { const uint64_t n = in.Big(2); in.Skip(1); bytesOf(n); break; }
            case 0xc9: { const uint64_t n = in.Big(4); in.Skip(1); bytesOf(n); break; }
            case 0xdc: array(in.Big(2)); break;
            case 0xdd: array(in.Big(4)); break;
            case 0xde: map(in.Big(2)); break;
            case 0xdf: map(in.Big(4)); break;
            default:
                throw SerializationError(SerializationError::Kind::WrongType,
                                         "MessagePack type code 0xc1 is never used");
        }
    }
}

}  // namespace Vantor
