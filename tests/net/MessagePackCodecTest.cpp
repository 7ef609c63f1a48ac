/*
 * Pins the MessagePack encoding byte by byte and checks how the reader accepts or refuses input.
 * Values go through Serializer for typed round trips, or straight through Writer and Reader where
 * the buffer, skipping or nesting matters. Refusals are compared by error kind, so a wrong type,
 * an overflow, a short input and excess depth stay distinguishable to callers. The record types
 * and the formatter rows that Serializer needs come from the included records header, which
 * registers them before main runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "net/MessagePackTestRecords.h"

namespace Vantor::Tests {
namespace {

using Kind = SerializationError::Kind;

// The value is held as 64 bits so that the same table shape serves the int32 and the int64 tests.
struct IntCase {
    int64_t value;
    std::vector<uint8_t> bytes;
};

// Each pair of neighbouring cases sits on both sides of a change of form. Non-negative values take
// the unsigned forms, so 128 is cc 80 and not a signed 16-bit value, while -33 is the first
// negative that no longer fits the single-byte form and becomes d0 df.
TEST(MessagePackCodec, Int32UsesTheShortestFormAtEveryWidthBoundary) {
    const IntCase cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7f})},
        {128, Bytes({0xcc, 0x80})},
        {255, Bytes({0xcc, 0xff})},
        {256, Bytes({0xcd, 0x01, 0x00})},
        {300, Bytes({0xcd, 0x01, 0x2c})},
        {65535, Bytes({0xcd, 0xff, 0xff})},
        {65536, Bytes({0xce, 0x00, 0x01, 0x00, 0x00})},
        {2147483647, Bytes({0xce, 0x7f, 0xff, 0xff, 0xff})},
        {-1, Bytes({0xff})},
        {-32, Bytes({0xe0})},
        {-33, Bytes({0xd0, 0xdf})},
        {-128, Bytes({0xd0, 0x80})},
        {-129, Bytes({0xd1, 0xff, 0x7f})},
        {-32768, Bytes({0xd1, 0x80, 0x00})},
        {-32769, Bytes({0xd2, 0xff, 0xff, 0x7f, 0xff})},
        {-2147483648LL, Bytes({0xd2, 0x80, 0x00, 0x00, 0x00})},
    };
    for (const IntCase& c : cases) {
        const auto v = static_cast<int32_t>(c.value);
        // Comparing hex text rather than vectors makes a failure show the bytes in readable form.
        EXPECT_EQ(Hex(Serializer::Serialize(v)), Hex(c.bytes)) << c.value;
        EXPECT_EQ(Serializer::Deserialize<int32_t>(c.bytes), v) << c.value;
        // The same value through a 64-bit member is written alike.
        EXPECT_EQ(Hex(Serializer::Serialize(c.value)), Hex(c.bytes)) << c.value;
    }
}

// 4294967295 still fits uint 32 although it is past the int32 range, so it takes five bytes; one
// more needs nine. On the negative side the step comes just below -2147483648.
TEST(MessagePackCodec, Int64UsesTheWiderFormsOnlyPastThirtyTwoBits) {
    const IntCase cases[] = {
        {5, Bytes({0x05})},
        {4294967295LL, Bytes({0xce, 0xff, 0xff, 0xff, 0xff})},
        {4294967296LL, Bytes({0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})},
        {-2147483649LL, Bytes({0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff})},
        {std::numeric_limits<int64_t>::max(), Bytes({0xcf, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {std::numeric_limits<int64_t>::min(), Bytes({0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(Hex(Serializer::Serialize(c.value)), Hex(c.bytes)) << c.value;
        EXPECT_EQ(Serializer::Deserialize<int64_t>(c.bytes), c.value) << c.value;
    }
}

TEST(MessagePackCodec, IntegersReadFromAnyFormThatFits) {
    // Writers other than ours may use longer forms; 5 as uint 64, -1 as int 64.
    EXPECT_EQ(Serializer::Deserialize<int32_t>(Bytes({0xcf, 0, 0, 0, 0, 0, 0, 0, 5})), 5);
    EXPECT_EQ(Serializer::Deserialize<int32_t>(Bytes({0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})), -1);
    EXPECT_EQ(Serializer::Deserialize<int32_t>(Bytes({0xd2, 0, 0, 0, 0})), 0);
}

// The limit is set by the value and the target type, not by the width of the form. Cutting 2^32
// down to 32 bits would give 0, and reading 2^31 as signed would give -2147483648, so both must be
// reported instead of returned.
TEST(MessagePackCodec, IntegerRangeIsChecked) {
    const std::vector<uint8_t> tooBig[] = {
        Bytes({0xce, 0x80, 0x00, 0x00, 0x00}),                          // 2^31
        Bytes({0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}),  // -2^31 - 1
        Bytes({0xcf, 0x00, 0x00, 0x00, 0x01, 0, 0, 0, 0}),              // 2^32
    };
    for (const auto& bytes : tooBig) {
        EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<int32_t>(bytes); }), Kind::Overflow) << Hex(bytes);
    }
    // This is 2^63, one more than the largest int64.
    EXPECT_EQ(KindOfFailure([] { Serializer::Deserialize<int64_t>(Bytes({0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0})); }),
              Kind::Overflow);
}

TEST(MessagePackCodec, OtherScalarForms) {
    EXPECT_EQ(Hex(Serializer::Serialize(true)), "c3");
    EXPECT_EQ(Hex(Serializer::Serialize(false)), "c2");
    // 1.5 has the biased exponent 0x3ff and only the top fraction bit set, hence 3f f8 and six
    // zero bytes.
    EXPECT_EQ(Hex(Serializer::Serialize(1.5)), "cb 3f f8 00 00 00 00 00 00");
    const std::optional<std::string> noText;
    EXPECT_EQ(Hex(Serializer::Serialize(noText)), "c0");
    EXPECT_EQ(Hex(Serializer::Serialize(std::optional<std::string>("x"))), "a1 78");
    // A byte vector is written as bin, not as an array of integers; an absent vector of either
    // sort is nil, which differs from an empty one.
    EXPECT_EQ(Hex(Serializer::Serialize(std::optional<std::vector<uint8_t>>(Bytes({1, 2})))), "c4 02 01 02");
    EXPECT_EQ(Hex(Serializer::Serialize(std::optional<std::vector<int32_t>>())), "c0");

    MessagePack::Writer w;
    // The fixed form spends five bytes even on 0, which the ordinary form packs into one.
    w.WriteInt32Fixed(0);
    w.WriteInt32Fixed(-2);
    EXPECT_EQ(Hex(w.Bytes()), "d2 00 00 00 00 d2 ff ff ff fe");
}

TEST(MessagePackCodec, WriterShowsWhatIsWrittenSoFarAndStartsAfreshAfterTake) {
    MessagePack::Writer w;
    w.WriteInt32(1);
    EXPECT_EQ(Hex(w.Bytes()), "01");
    const std::string text(300, 'x');  // past the first buffer
    w.WriteString(text);
    w.WriteNil();
    // Bytes leaves the content in place: Take must still return the same 305 bytes further down,
    // and only after it does the writer begin again.
    const std::vector<uint8_t> bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), 1u + 3u + 300u + 1u);
    // 01 is the earlier integer; da 01 2c is the str 16 header, with 0x012c = 300.
    EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), "01 da 01 2c");
    EXPECT_EQ(bytes.back(), 0xc0);
    EXPECT_EQ(w.Take(), bytes);
    w.WriteBool(true);
    EXPECT_EQ(Hex(w.Take()), "c3");
    EXPECT_TRUE(MessagePack::Writer().Take().empty());
}

// Strings have a one-byte header up to length 31 (0xa0 + 31 = 0xbf), whereas bin starts with a
// two-byte header even when empty. From 256 on, both grow at the same lengths.
TEST(MessagePackCodec, StringAndBinHeadersAreTheShortest) {
    struct Case {
        size_t length;
        std::vector<uint8_t> strHeader;
        std::vector<uint8_t> binHeader;
    };
    const Case cases[] = {
        {0, Bytes({0xa0}), Bytes({0xc4, 0x00})},
        {31, Bytes({0xbf}), Bytes({0xc4, 0x1f})},
        {32, Bytes({0xd9, 0x20}), Bytes({0xc4, 0x20})},
        {255, Bytes({0xd9, 0xff}), Bytes({0xc4, 0xff})},
        {256, Bytes({0xda, 0x01, 0x00}), Bytes({0xc5, 0x01, 0x00})},
        {65535, Bytes({0xda, 0xff, 0xff}), Bytes({0xc5, 0xff, 0xff})},
        {65536, Bytes({0xdb, 0x00, 0x01, 0x00, 0x00}), Bytes({0xc6, 0x00, 0x01, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'k');
        const auto str = Serializer::Serialize(std::optional<std::string>(text));
        // The total size is asserted first, because the header slice below takes iterators into
        // the buffer and needs it to be long enough.
        ASSERT_EQ(str.size(), c.strHeader.size() + c.length);
        EXPECT_EQ(Hex({str.begin(), str.begin() + static_cast<long>(c.strHeader.size())}), Hex(c.strHeader));
        EXPECT_EQ(Serializer::Deserialize<std::optional<std::string>>(str), text);

        const std::vector<uint8_t> body(c.length, 7);
        const auto bin = Serializer::Serialize(std::optional<std::vector<uint8_t>>(body));
        ASSERT_EQ(bin.size(), c.binHeader.size() + c.length);
        EXPECT_EQ(Hex({bin.begin(), bin.begin() + static_cast<long>(c.binHeader.size())}), Hex(c.binHeader));
        EXPECT_EQ(Serializer::Deserialize<std::optional<std::vector<uint8_t>>>(bin), body);
    }
}

TEST(MessagePackCodec, ReaderIsStrictAboutTypes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // A plain function pointer is enough since the lambdas in the table capture nothing; each
        // one fixes the target type for its case.
        void (*read)(const std::vector<uint8_t>&);
    };
    const Case cases[] = {
        {"nil as int", Bytes({0xc0}), [](const auto& b) { Serializer::Deserialize<int32_t>(b); }},
        {"str as int", Bytes({0xa1, 0x31}), [](const auto& b) { Serializer::Deserialize<int64_t>(b); }},
        {"float as int", Bytes({0xcb, 0, 0, 0, 0, 0, 0, 0, 0}), [](const auto& b) { Serializer::Deserialize<int32_t>(b); }},
        {"int as bool", Bytes({0x01}), [](const auto& b) { Serializer::Deserialize<bool>(b); }},
        {"nil as bool", Bytes({0xc0}), [](const auto& b) { Serializer::Deserialize<bool>(b); }},
        {"str as double", Bytes({0xa0}), [](const auto& b) { Serializer::Deserialize<double>(b); }},
        {"int as string", Bytes({0x01}), [](const auto& b) { Serializer::Deserialize<std::optional<std::string>>(b); }},
        {"str as bin", Bytes({0xa0}), [](const auto& b) { Serializer::Deserialize<std::optional<std::vector<uint8_t>>>(b); }},
        {"map as array", Bytes({0x80}), [](const auto& b) { Serializer::Deserialize<std::optional<std::vector<int32_t>>>(b); }},
        {"never-used code", Bytes({0xc1}), [](const auto& b) { Serializer::Deserialize<RawValue>(b); }},
    };
    // No conversion is attempted: the text "1" is not taken as an integer, nor is the double 0.0,
    // though its value would fit.
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfFailure([&] { c.read(c.bytes); }), Kind::WrongType) << c.what;
    }
}

TEST(MessagePackCodec, AnyNumberReadsAsDouble) {
    EXPECT_EQ(Serializer::Deserialize<double>(Bytes({0xca, 0x3f, 0xc0, 0x00, 0x00})), 1.5);
    EXPECT_EQ(Serializer::Deserialize<double>(Bytes({0xd0, 0xfe})), -2.0);
    // 2^64 - 1 has no exact double; the encoded value and the expected literal both round to 2^64,
    // so the comparison is exact.
    EXPECT_EQ(Serializer::Deserialize<double>(Bytes({0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})),
              18446744073709551615.0);
}

TEST(MessagePackCodec, HeadersClaimingMoreThanTheBytesLeftFailAsEndOfInput) {
    // Each would ask for gigabytes if the count were trusted.
    const std::vector<uint8_t> str32 = Bytes({0xdb, 0xff, 0xff, 0xff, 0xff, 0x61});
    const std::vector<uint8_t> bin32 = Bytes({0xc6, 0xff, 0xff, 0xff, 0xff, 0x61});
    // Claims 4294967295 elements but has a single byte after the header. That byte is an integer,
    // not a map, so for a list of MOrg the count has to be refused before the first element is
    // looked at.
    const std::vector<uint8_t> array32 = Bytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0x01});
    const std::vector<uint8_t> map32 = Bytes({0xdf, 0xff, 0xff, 0xff, 0xff, 0x01, 0x01});
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<std::optional<std::string>>(str32); }), Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<std::optional<std::vector<uint8_t>>>(bin32); }),
              Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<std::optional<std::vector<std::shared_ptr<MOrg>>>>(array32); }),
              Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<std::optional<std::vector<int64_t>>>(array32); }),
              Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<std::shared_ptr<MOrg>>(map32); }), Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<RawValue>(str32); }), Kind::EndOfInput);
    EXPECT_EQ(KindOfFailure([] { Serializer::Deserialize<int32_t>({}); }), Kind::EndOfInput);
}

TEST(MessagePackCodec, SkipTakesOneWholeValueOfEveryForm) {
    MessagePack::Writer w;
    // The nine elements are the map, the string, the bin, two integers, the bool and the three raw
    // values. The count must match what follows, or Skip would stop early or swallow the 42.
    w.WriteArrayHeader(9);
    w.WriteMapHeader(1);
    w.WriteString("k");
    w.WriteArrayHeader(2);
    w.WriteNil();
    w.WriteDouble(2.0);
    w.WriteString(std::string(300, 's'));
    w.WriteBin(Bytes({1, 2, 3}));
    w.WriteInt64(-5000000000LL);
    w.WriteInt32(70000);
    w.WriteBool(true);
    // WriteRaw puts in forms built by hand here; each must be exactly one complete value to count
    // as one element.
    w.WriteRaw(Bytes({0xd4, 0x01, 0x02}));                    // fixext 1
    w.WriteRaw(Bytes({0xc7, 0x02, 0x05, 0x0a, 0x0b}));        // ext 8
    w.WriteRaw(Bytes({0xca, 0x00, 0x00, 0x00, 0x00}));        // float 32
    w.WriteInt32(42);
    const std::vector<uint8_t> bytes = w.Take();

    MessagePack::Reader r(bytes);
    r.Skip();
    EXPECT_EQ(r.ReadInt32(), 42);
    EXPECT_TRUE(r.AtEnd());

    MessagePack::Reader again(bytes);
    // The trailing 42 takes one byte, so the raw value is everything before it.
    EXPECT_EQ(again.ReadRaw().size(), bytes.size() - 1);
    EXPECT_EQ(again.Depth(), 0);
}

TEST(MessagePackCodec, NestingPastTheLimitFailsWithTheDepthError) {
    // 0x91 opens an array of one element, so this builds the given number of arrays around the
    // integer 1.
    auto nested = [](int levels) {
        std::vector<uint8_t> bytes(static_cast<size_t>(levels), 0x91);
        bytes.push_back(0x01);
        return bytes;
    };
    {
        // Exactly the limit is still allowed; the loop below starts one level past it.
        const auto ok = nested(MessagePack::Reader::kMaxDepth);
        MessagePack::Reader r(ok);
        r.Skip();
        EXPECT_TRUE(r.AtEnd());
    }
    // Deep enough to overflow the stack of an unlimited recursive reader.
    for (int levels : {MessagePack::Reader::kMaxDepth + 1, 1000000}) {
        const auto bytes = nested(levels);
        EXPECT_EQ(KindOfFailure([&] { Serializer::Deserialize<RawValue>(bytes); }), Kind::Depth) << levels;
    }
}

}  // namespace
}  // namespace Vantor::Tests
