// The pull reader after a refused value: its nesting count must be back where it started, so a caller that
// catches the error and goes on reading (or asks Depth) sees a whole reader.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::Tests {
namespace {

using MessagePack::Reader;
using MessagePack::SerializationError;
using Kind = SerializationError::Kind;

// Spaces may stand between bytes but not inside one: digits are taken two at a time, so "89 a1"
// gives 0x89, 0xa1.
std::vector<uint8_t> FromHex(const char* text) {
    std::vector<uint8_t> out;
    for (const char* p = text; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// Gives one complete value only for a header that opens a one-element array, such as 0x91. A map
// level also needs a key, which is why the map case below builds its own bytes.
std::vector<uint8_t> Nested(int levels, uint8_t header) {
    std::vector<uint8_t> bytes(static_cast<size_t>(levels), header);
    bytes.push_back(0x01);
    return bytes;
}

// Found by the fuzzer: a map whose value nests arrays one level past the cap, among other values.
const char* const kFoundInput =
    "89 a1 69 cf 00 00 00 63 63 a1 64 af e5 90 8d e5 89 8d 65 2d 54 44 65 63 63 8d 34 a1 dd 71 cd 9c "
    "43 a1 6f ce 07 01 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 "
    "94 94 94 94 94 94 94 94 94 94 94 94 94 94 6c 66 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 "
    "94 94 94 94 94 94 94 94 94 94 94 94 01 2a 05 f4 6e aa 6e 61 6d 65 26 54 44 65 63 63 a1 64 af e5 "
    "90 8d e5 89 8d 65 2d 54 44 65 6e aa 6e 61 6d 65 26 54 44 65 63 63 a1 64 af e5 90 8d e5 89 8d 65 "
    "2d 54 44 65 63 63 8d 34 a1 dd 71 cd 9c 43 a1 6f ce 07 01 94 94 94 94 94 94 94 94 94 94 94 94 94 "
    "94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 "
    "94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 94 11 74 a2 6f 32 00 "
    "a2 6f 33 d0 a2 00 a1 61 00 d1 34 a1 dd 71 cd 9c 43 a1 08";

TEST(MessagePackReader, DepthIsGivenBackAfterEveryRefusal) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Kind kind;
    };
    const Case cases[] = {
        {"arrays one past the cap", Nested(Reader::kMaxDepth + 1, 0x91), Kind::Depth},
        {"maps one past the cap", [] {
             std::vector<uint8_t> b;
             // Each level is a one-entry map with key 1 whose value is the next map; counting from
             // 0 through kMaxDepth makes one level too many.
             for (int i = 0; i <= Reader::kMaxDepth; ++i) b.insert(b.end(), {0x81, 0x01});
             b.push_back(0x01);
             return b;
         }(), Kind::Depth},
        {"empty array one past the cap", [] {
             std::vector<uint8_t> b(static_cast<size_t>(Reader::kMaxDepth), 0x91);
             // An empty array has nothing to descend into, yet it still counts as a level and is
             // refused.
             b.push_back(0x90);
             return b;
         }(), Kind::Depth},
        {"cut inside nesting", std::vector<uint8_t>(40, 0x91), Kind::EndOfInput},
        {"never-used code inside nesting", {0x92, 0x91, 0xc1}, Kind::WrongType},
        {"found input", FromHex(kFoundInput), Kind::Depth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the try block so that the same reader can be asked for its depth after
        // the error was caught.
        Reader r(c.bytes);
        try {
            r.Skip();
            // This records a failure without leaving the loop, so the depth is still checked and
            // the remaining cases still run.
            ADD_FAILURE() << "skipped a value that must be refused";
        } catch (const SerializationError& e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
        // The refusals happen at different levels, for instance two arrays deep for 92 91 c1, so a
        // count not undone while the error unwinds would show here as a value above 0.
        EXPECT_EQ(r.Depth(), 0);
    }
}

}  // namespace
}  // namespace Vantor::Tests
