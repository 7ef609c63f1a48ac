/*
 * Skips whole MessagePack values and builds the reader's error messages. Skip picks a branch by
 * type code: fixed-size forms advance by a known count, strings and bins go through their normal
 * readers, and containers recurse through SkipContainer. ReadRaw relies on it to find where a
 * value ends. Failures leave as SerializationError with a kind that callers can test.
 */
#include "net/msgpack/Reader.h"

#include <cstdio>
#include <string>

namespace Vantor::MessagePack {

namespace {

const char* CodeName(uint8_t c) {
    if (c <= 0x7f || c >= 0xe0) return "integer";
    // The range tests run in ascending order, so an upper bound is enough: 0x93 fails this one and
    // passes the array test below.
    if (c <= 0x8f) return "map";
    if (c <= 0x9f) return "array";
    if (c <= 0xbf) return "str";
    switch (c) {
        case 0xc0: return "nil";
        case 0xc1: return "never-used code";
        case 0xc2:
        case 0xc3: return "bool";
        case 0xc4:
        case 0xc5:
        case 0xc6: return "bin";
        case 0xca:
        case 0xcb: return "float";
        case 0xd9:
        case 0xda:
        case 0xdb: return "str";
        case 0xdc:
        case 0xdd: return "array";
        case 0xde:
        case 0xdf: return "map";
        default: break;
    }
    // What remains after this range is 0xc7 to 0xc9 and 0xd4 to 0xd8, the ext forms.
    if (c >= 0xcc && c <= 0xd3) return "integer";
    return "ext";
}

}  // namespace

void Reader::ThrowWrongType(const char* expected) const {
    // Needs an unread byte here, with the position still on the type code, so that the code and
    // offset reported are those of the unexpected value. Callers peek first and throw before
    // consuming.
    const uint8_t c = *pos_;
    char code[8];
    std::snprintf(code, sizeof code, "0x%02x", c);
    throw SerializationError(SerializationError::Kind::WrongType,
                             std::string("Unexpected MessagePack code ") + code + " (" + CodeName(c) + ") at offset " +
                                 std::to_string(Position()) + " where " + expected + " was expected");
}

void Reader::ThrowEndOfInput() {
    throw SerializationError(SerializationError::Kind::EndOfInput, "MessagePack input ended inside a value");
}

void Reader::ThrowOverflow() {
    throw SerializationError(SerializationError::Kind::Overflow, "MessagePack integer does not fit its member");
}

void Reader::ThrowDepth(int limit) {
    throw SerializationError(SerializationError::Kind::Depth,
                             "MessagePack nesting deeper than " + std::to_string(limit) + " levels");
}

void Reader::ThrowOverLimit(const char* what, uint64_t length, uint64_t limit) {
    throw SerializationError(SerializationError::Kind::InvalidOperation,
                             std::string("MessagePack ") + what + " of length " + std::to_string(length) +
                                 " is over the reader limit of " + std::to_string(limit));
}

void Reader::SkipContainer(uint64_t values) {
    // Given back when the loop ends or a nested Skip throws. With a limit of 128, the 129th nested
    // container fails here.
    Level level(*this);
    for (uint64_t i = 0; i < values; ++i) Skip();
}

void Reader::Skip() {
    const uint8_t c = PeekCode();
    if (c <= 0x7f || c >= 0xe0) {
        ++pos_;
        return;
    }
    if ((c & 0xf0) == 0x80 || c == 0xde || c == 0xdf) {
        // Keys and values are skipped alike: 81 a1 61 01 has one entry, so two values. The count
        // is widened first because twice a 32-bit count may not fit 32 bits.
        SkipContainer(uint64_t{ReadMapHeader()} * 2);
        return;
    }
    if ((c & 0xf0) == 0x90 || c == 0xdc || c == 0xdd) {
        SkipContainer(ReadArrayHeader());
        return;
    }
    if ((c & 0xe0) == 0xa0 || (c >= 0xd9 && c <= 0xdb)) {
        ReadStringBytes();
        return;
    }
    switch (c) {
        case 0xc0:
        case 0xc2:
        case 0xc3: Take(1); return;
        case 0xc4:
        case 0xc5:
        case 0xc6: ReadBinBytes(); return;
        // ReadBig consumes the code and the length, then TakeExt the type byte and the data: c7 03
        // is two bytes, followed by four more.
        case 0xc7: TakeExt(ReadBig<uint8_t>(1)); return;
        case 0xc8: TakeExt(ReadBig<uint16_t>(1)); return;
        case 0xc9: TakeExt(ReadBig<uint32_t>(1)); return;
        case 0xca: Take(5); return;
        case 0xcb: Take(9); return;
        case 0xcc:
        case 0xd0: Take(2); return;
        case 0xcd:
        case 0xd1: Take(3); return;
        case 0xce:
        case 0xd2: Take(5); return;
        case 0xcf:
        case 0xd3: Take(9); return;
        // Code, ext type and data: 1 + 1 + 1 bytes here, up to 1 + 1 + 16 for 0xd8.
        case 0xd4: Take(3); return;
        case 0xd5: Take(4); return;
        case 0xd6: Take(6); return;
        case 0xd7: Take(10); return;
        case 0xd8: Take(18); return;
        default: ThrowWrongType("a value");  // 0xc1 is never used
    }
}

}  // namespace Vantor::MessagePack
