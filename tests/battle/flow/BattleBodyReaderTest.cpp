// Bodies from the network are checked against the reader limits before a record is built.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleRowCheck.h"
#include "battle/flow/BattleBodyReader.h"

namespace Vantor::Tests {
namespace {

using Kind = MessagePack::SerializationError::Kind;

// Limits low enough that a body on either side of them can be written by hand. Tests pass them as
// an argument, which leaves the shared setting alone.
BattleReaderLimits Small() {
    BattleReaderLimits limits;
    limits.maxDepth = 3;
    limits.maxArrayLength = 4;
    limits.maxMapLength = 3;
    limits.maxStringLength = 8;
    limits.maxBinLength = 6;
    return limits;
}

// A body that a limit just lets through and one just over it.
struct LimitCase {
    const char* name;
    const char* atLimit;
    const char* overLimit;
    // The failure expected for overLimit: too many levels have a kind of their own, while sizes
    // and counts share InvalidOperation.
    Kind kind;
};

// Limits are inclusive: 4 elements, 3 entries or 8 characters pass, and one more fails. Keys are
// measured like other strings. Depth counts every container from the outermost map, so {"a":[[1]]}
// has 3 levels and one more array makes 4; an empty container counts as a level too.
TEST(BattleBodyReader, EachLimitHoldsAtItsValueAndFailsAboveIt) {
    const LimitCase cases[] = {
        {"array", R"({"a":[1,2,3,4]})", R"({"a":[1,2,3,4,5]})", Kind::InvalidOperation},
        {"map", R"({"a":1,"b":2,"c":3})", R"({"a":1,"b":2,"c":3,"d":4})", Kind::InvalidOperation},
        {"string", R"({"e":["12345678"]})", R"({"e":["123456789"]})", Kind::InvalidOperation},
        {"key", R"({"12345678":1})", R"({"123456789":1})", Kind::InvalidOperation},
        {"depth", R"({"a":[[1]]})", R"({"a":[[[1]]]})", Kind::Depth},
        {"depth of empty containers", R"({"a":[{}]})", R"({"a":[[{}]]})", Kind::Depth},
    };
    for (const LimitCase& c : cases) {
        const auto ok = PackRow(Json::parse(c.atLimit));
        const auto over = PackRow(Json::parse(c.overLimit));
        EXPECT_NO_THROW(BattleBodyReader::CheckLimits(ok, Small())) << c.name;
        EXPECT_EQ(FailureOf([&] { BattleBodyReader::CheckLimits(over, Small()); }), c.kind) << c.name;
    }

    // JSON text has no binary form, so this body is put together by hand: six bytes are at the
    // limit, seven are over it.
    Json bin = Json::object();
    bin["Body"] = Json::binary({1, 2, 3, 4, 5, 6});
    EXPECT_NO_THROW(BattleBodyReader::CheckLimits(PackRow(bin), Small()));
    bin["Body"] = Json::binary({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(FailureOf([&] { BattleBodyReader::CheckLimits(PackRow(bin), Small()); }), Kind::InvalidOperation);
}

TEST(BattleBodyReader, OverLimitFailsTheDecodeBeforeARecordIsBuilt) {
    // Five elements against a limit of 4. The plain codec reads the same bytes, so the failure
    // below comes from the limits and not from a broken body.
    const auto bytes = PackRow(Json::parse(R"({"c":10,"a":[1,2,3,4,5],"e":null})"));
    EXPECT_EQ(Serializer::Deserialize<SvCall>(bytes).Args->size(), 5u);  // the codec alone takes it
    EXPECT_EQ(FailureOf([&] { BattleBodyReader::Deserialize<SvCall>(bytes, Small()); }), Kind::InvalidOperation);
    const auto call = BattleBodyReader::Deserialize<SvCall>(PackRow(Json::parse(R"({"c":10,"a":[2]})")), Small());
    EXPECT_EQ(call.Arg(0), std::optional<int64_t>(2));
}

// The decode checks each header as it reads it (one pass over the bytes); it must refuse exactly what the walk
// refuses, in the record's own fields, in keys it does not know and in the values it skips.
TEST(BattleBodyReader, TheDecodeRefusesWhatTheWalkRefuses) {
    // The record does not know the key z, so those rows go through the code that skips values,
    // where the same limits must hold. In the map row, z is the fourth entry against a limit of 3.
    const LimitCase cases[] = {
        {"a field's array", R"({"a":[1,2,3,4]})", R"({"a":[1,2,3,4,5]})", Kind::InvalidOperation},
        {"the record's map", R"({"c":1,"a":[2],"e":["x"]})", R"({"c":1,"a":[2],"e":["x"],"z":0})",
         Kind::InvalidOperation},
        {"a field's string", R"({"e":["12345678"]})", R"({"e":["123456789"]})", Kind::InvalidOperation},
        {"an unknown key", R"({"12345678":1})", R"({"123456789":1})", Kind::InvalidOperation},
        {"a skipped array", R"({"z":[1,2,3,4]})", R"({"z":[1,2,3,4,5]})", Kind::InvalidOperation},
        {"a skipped string", R"({"z":"12345678"})", R"({"z":"123456789"})", Kind::InvalidOperation},
        {"skipped depth", R"({"z":[[1]]})", R"({"z":[[[1]]]})", Kind::Depth},
        {"skipped empty containers", R"({"z":[{}]})", R"({"z":[[{}]]})", Kind::Depth},
    };
    for (const LimitCase& c : cases) {
        const auto ok = PackRow(Json::parse(c.atLimit));
        const auto over = PackRow(Json::parse(c.overLimit));
        EXPECT_NO_THROW(BattleBodyReader::Deserialize<SvCall>(ok, Small())) << c.name;
        EXPECT_EQ(FailureOf([&] { BattleBodyReader::Deserialize<SvCall>(over, Small()); }), c.kind) << c.name;
        // The same body goes through the separate walk and must fail with the same kind, so the
        // two checks can't drift apart unnoticed.
        EXPECT_EQ(FailureOf([&] { BattleBodyReader::CheckLimits(over, Small()); }), c.kind) << c.name;
    }

    Json bin = Json::object();
    bin["z"] = Json::binary({1, 2, 3, 4, 5, 6});
    EXPECT_NO_THROW(BattleBodyReader::Deserialize<SvCall>(PackRow(bin), Small()));
    // The value is skipped and never stored, yet its length still counts: 7 against 6.
    bin["z"] = Json::binary({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(FailureOf([&] { BattleBodyReader::Deserialize<SvCall>(PackRow(bin), Small()); }), Kind::InvalidOperation);
    // {"z": ext 8 of seven bytes}
    EXPECT_EQ(FailureOf([&] {
                  // Extension data is held to the binary limit as well, so seven bytes are one too
                  // many.
                  BattleBodyReader::Deserialize<SvCall>(
                      BytesOf({0x81, 0xa1, 0x7a, 0xc7, 0x07, 0x01, 1, 2, 3, 4, 5, 6, 7}), Small());
              }),
              Kind::InvalidOperation);
    // Without limits the codec takes all of them.
    EXPECT_EQ(Serializer::Deserialize<SvCall>(PackRow(Json::parse(R"({"a":[1,2,3,4,5],"z":[[[1]]]})"))).Args->size(),
              5u);
}

// A claimed size is compared with its limit before the remaining bytes are looked at. The map of
// four billion entries therefore fails as InvalidOperation although almost nothing follows. The
// array that claims 3 elements is within the limit of 4 and fails as EndOfInput, because only one
// byte is left.
TEST(BattleBodyReader, MalformedAndHostileHeaders) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Kind kind;
    };
    const Case cases[] = {
        {"empty", {}, Kind::EndOfInput},
        {"never-used code", BytesOf({0x91, 0xc1}), Kind::WrongType},
        {"array 32 claiming more than is left", BytesOf({0xdd, 0x00, 0x00, 0x00, 0x03, 0x01}), Kind::EndOfInput},
        {"map 32 of four billion entries", BytesOf({0xdf, 0xff, 0xff, 0xff, 0xff, 0x01, 0x02}), Kind::InvalidOperation},
        {"str 32 of four gigabytes", BytesOf({0xdb, 0xff, 0xff, 0xff, 0xff, 0x61}), Kind::InvalidOperation},
        {"str 8 cut", BytesOf({0xd9, 0x05, 0x61}), Kind::EndOfInput},
        {"uint 32 cut", BytesOf({0xce, 0x00, 0x01}), Kind::EndOfInput},
        {"ext 8 over the bin limit", BytesOf({0xc7, 0x07, 0x01, 1, 2, 3, 4, 5, 6, 7}), Kind::InvalidOperation},
        {"fixext 16 cut", BytesOf({0xd8, 0x01, 0x00}), Kind::EndOfInput},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf([&] { BattleBodyReader::CheckLimits(c.bytes, Small()); }), c.kind) << c.name;
    }
    // Scalars of every width and a fixext pass.
    EXPECT_NO_THROW(BattleBodyReader::CheckLimits(
        BytesOf({0x94, 0xcf, 0, 0, 0, 0, 0, 0, 0, 1, 0xcb, 0, 0, 0, 0, 0, 0, 0, 0, 0xd4, 0x01, 0x02, 0xc3}), Small()));
}

// Takes every proper prefix of a valid envelope, from no bytes up to all but the last. The whole
// envelope is decoded first, so a failure can only come from the cut.
TEST(BattleBodyReader, EveryCutOfAnEnvelopeFails) {
    RequestMessage message = RequestMessage::Create(MessageHandlerID::Mulligan);
    message.Body = BytesOf({0x81, 0xa1, 0x69, 0x92, 0x05, 0x07});
    const auto bytes = Serializer::Serialize(message);
    EXPECT_EQ(BattleBodyReader::Deserialize<RequestMessage>(bytes).HandlerID, 2);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        // Uses the limits in force instead of the small ones, so that running out of input is the
        // one failure to expect at any cut.
        EXPECT_EQ(FailureOf([&] { BattleBodyReader::CheckLimits(prefix, BattleBodyReader::Limits()); }),
                  Kind::EndOfInput)
            << "cut at " << cut;
    }
}

// SetLimits changes a setting shared by the whole process. The old value is kept and put back, or
// later tests would read their bodies under the small limits.
TEST(BattleBodyReader, LimitsAreASetting) {
    const BattleReaderLimits before = BattleBodyReader::Limits();
    EXPECT_GE(before.maxDepth, 16);
    BattleBodyReader::SetLimits(Small());
    const auto bytes = PackRow(Json::parse(R"({"c":10,"a":[1,2,3,4,5]})"));
    // No limits are passed here, so the decode falls back on the setting: 5 elements are over the
    // 4 just set.
    EXPECT_EQ(FailureOf([&] { BattleBodyReader::Deserialize<SvCall>(bytes); }), Kind::InvalidOperation);
    // The checks above are EXPECT and not ASSERT, so a failed one does not return early and this
    // line still runs.
    BattleBodyReader::SetLimits(before);
    EXPECT_EQ(BattleBodyReader::Deserialize<SvCall>(bytes).Args->size(), 5u);
}

}  // namespace
}  // namespace Vantor::Tests
