/*
 * Checks the MessagePack record serializer from both ends: the exact bytes written, and what comes
 * back from hand-built, reordered, damaged, truncated or too deeply nested input. The small Put
 * helpers are closures that each write one value, and Map strings them into a map whose key order
 * and repeats the test controls; the bytes then go through Read into Serializer::Deserialize.
 * Failures are compared by their SerializationError kind through KindOfFailure, so a read that
 * fails for another reason does not pass. The tests share no mutable state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/MessagePackTestRecords.h"

namespace Vantor::Tests {
namespace {

using Kind = SerializationError::Kind;

// A map built key by key: Map({{"i", [](Writer& w) { w.WriteInt32(9); }}}).
using Put = std::function<void(MessagePack::Writer&)>;
// Takes a vector of pairs rather than a std::map so that entries keep the order given and a key
// may appear twice, which the order and last-wins tests depend on. The header is written first
// with entries.size(), so each Put must write exactly one MessagePack value; one that wrote none
// or two would make the reader take later values for keys.
std::vector<uint8_t> Map(const std::vector<std::pair<std::string, Put>>& entries) {
    MessagePack::Writer w;
    w.WriteMapHeader(static_cast<uint32_t>(entries.size()));
    for (const auto& [key, put] : entries) {
        w.WriteString(key);
        put(w);
    }
    // Take hands over the buffer of the local writer, so this comes after the last entry is
    // written.
    return w.Take();
}
// Writes through WriteInt64 whatever the width of the member it feeds. That lets a test send
// 2147483648 to an int32 member, and the byte comparisons further down also count on small numbers
// coming out the same as the record writer's.
Put Int(int64_t v) {
    return [v](MessagePack::Writer& w) { w.WriteInt64(v); };
}
Put Bool(bool v) {
    return [v](MessagePack::Writer& w) { w.WriteBool(v); };
}
// The closure holds its own copy of the text, so it can be stored in a case table and called after
// the argument is gone.
Put Str(std::string v) {
    return [v](MessagePack::Writer& w) { w.WriteString(v); };
}
Put Nil() {
    return [](MessagePack::Writer& w) { w.WriteNil(); };
}
// Copies the bytes into the output with no header of their own. They have to form one whole
// encoded value, since the map around them counts them as one; tests use this for nested records,
// arrays and values too deep to write by hand.
Put Raw(std::vector<uint8_t> bytes) {
    return [bytes](MessagePack::Writer& w) { w.WriteRaw(bytes); };
}

// T is not deducible from the bytes, so each call names it. The choice matters for nil:
// std::shared_ptr<MOrg> and std::optional accept it as null, while a bare MOrg fails with
// WrongType.
template <class T>
T Read(const std::vector<uint8_t>& bytes) {
    return Serializer::Deserialize<T>(bytes);
}

// Gives every member a value that differs from its default, so a member lost on the way shows up
// in ExpectSameSample. The numbers need different encoded widths: -300 does not fit in 8 bits,
// 70000 not in 16, and 1LL << 40 not in 32.
Sample FullSample() {
    Sample s;
    s.count = -300;
    s.total = 1LL << 40;
    s.flag = true;
    // 0.25 is exact in binary floating point, so the round trip can be compared with EXPECT_EQ and
    // needs no tolerance.
    s.rate = 0.25;
    s.text = "テキスト";
    s.skill = SkillType::Attack;
    s.org = MOrg{9, "x", std::nullopt};
    // The second element is a null pointer, so the array has to carry nil among its records and
    // give it back in the same place.
    s.orgs = std::vector<std::shared_ptr<MOrg>>{std::make_shared<MOrg>(MOrg{1, "a", "b"}), nullptr};
    s.ids = std::vector<int32_t>{1, -1, 70000};
    s.names = std::vector<std::optional<std::string>>{"n", std::nullopt};
    s.body = std::vector<uint8_t>{0, 255};
    // These bytes are themselves one MessagePack value, the array [1, "z"]. A raw member must hold
    // a whole value, because it stands in the output as the value of its key.
    s.extra = RawValue{Bytes({0x92, 0x01, 0xa1, 0x7a})};
    return s;
}

// Compares member by member so that a failure names the member that differs. It returns void
// because the ASSERT macros leave by a plain return; they end only this helper, and the calling
// test goes on.
void ExpectSameSample(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.rate, b.rate);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.skill, b.skill);
    // Has to be an ASSERT: the block below dereferences both sides after testing only a, so a
    // mismatch must stop here.
    ASSERT_EQ(a.org.has_value(), b.org.has_value());
    if (a.org) {
        EXPECT_EQ(a.org->id, b.org->id);
        EXPECT_EQ(a.org->name, b.org->name);
        EXPECT_EQ(a.org->name_en, b.org->name_en);
    }
    ASSERT_EQ(a.orgs.has_value(), b.orgs.has_value());
    if (a.orgs) {
        // Equal sizes are required before the loop, which runs to the size of a and indexes b with
        // the same i.
        ASSERT_EQ(a.orgs->size(), b.orgs->size());
        for (size_t i = 0; i < a.orgs->size(); ++i) {
            // Compares nullness first, so that after this line a non-null element in a means a
            // non-null one in b. The index is added to the message to tell which element differs.
            ASSERT_EQ((*a.orgs)[i] == nullptr, (*b.orgs)[i] == nullptr) << i;
            if ((*a.orgs)[i]) {
                EXPECT_EQ((*a.orgs)[i]->name_en, (*b.orgs)[i]->name_en);
            }
        }
    }
    EXPECT_EQ(a.ids, b.ids);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.extra, b.extra);
}

TEST(RecordFormatter, WritesEveryMemberInMemberOrderWithPreEncodedKeys) {
    EXPECT_EQ(Hex(Serializer::Serialize(MOrg{9, "x", std::nullopt})), "83 a1 69 09 a1 6e a1 78 a2 6e 65 c0");
    // Zero, false and null members are written too.
    EXPECT_EQ(Hex(Serializer::Serialize(MOrg{})), "83 a1 69 00 a1 6e c0 a2 6e 65 c0");
    // A record without members is an empty map, 80, and not nil; nil is kept for the null pointer
    // and the empty optional in the next two lines.
    EXPECT_EQ(Hex(Serializer::Serialize(Empty{})), "80");
    EXPECT_EQ(Hex(Serializer::Serialize(std::shared_ptr<MOrg>())), "c0");
    EXPECT_EQ(Hex(Serializer::Serialize(std::optional<std::vector<std::shared_ptr<MOrg>>>())), "c0");
}

// The one-byte string header of MessagePack holds lengths up to 31. This key has 33 bytes, so its
// header is d9 followed by the length, 0x21 = 2 * 16 + 1 = 33.
TEST(RecordFormatter, KeyLongerThanThirtyOneBytesTakesAStr8Header) {
    const std::string key = "m_stage_banned_card_in_group_list";
    // Guards the literal: the expected bytes below carry the length 0x21 by hand, so an edited key
    // would make them wrong.
    ASSERT_EQ(key.size(), 33u);
    std::vector<uint8_t> expected = Bytes({0x81, 0xd9, 0x21});
    expected.insert(expected.end(), key.begin(), key.end());
    expected.push_back(0x90);
    // The list is present but empty, which gives the closing 0x90; an absent one would be written
    // as nil.
    const auto bytes = Serializer::Serialize(LongKey{std::vector<std::shared_ptr<MOrg>>{}});
    EXPECT_EQ(Hex(bytes), Hex(expected));
    EXPECT_TRUE(Read<LongKey>(bytes).list.has_value());
}

TEST(RecordFormatter, EveryMemberKindRoundTrips) {
    const Sample s = FullSample();
    ExpectSameSample(Read<Sample>(Serializer::Serialize(s)), s);
    // The second round trip covers the other end, a Sample as constructed, whose absent members
    // have to come back absent rather than as empty values.
    ExpectSameSample(Read<Sample>(Serializer::Serialize(Sample{})), Sample{});
}

// 999 is 3 * 256 + 231, or 03 e7 in hex, and takes the 16-bit form with header cd. The number
// passes through unchanged in both directions, so a value without an enumerator survives. Nil is
// refused, as for a plain integer.
TEST(RecordFormatter, EnumerationKeepsValuesThatNameNoMember) {
    const auto bytes = Serializer::Serialize(static_cast<SkillType>(999));
    EXPECT_EQ(Hex(bytes), "cd 03 e7");
    EXPECT_EQ(static_cast<int32_t>(Read<SkillType>(bytes)), 999);
    EXPECT_EQ(KindOfFailure([] { Read<SkillType>(Bytes({0xc0})); }), Kind::WrongType);
}

// 80 is a map with no entries, so no member is touched by a key and the result shows what absence
// alone gives.
TEST(RecordFormatter, EmptyMapReadsAsZerosFalseAndNull) {
    const Sample s = Read<Sample>(Bytes({0x80}));
    ExpectSameSample(s, Sample{});
    EXPECT_FALSE(s.org.has_value());
    EXPECT_FALSE(s.orgs.has_value());
    EXPECT_TRUE(s.extra.bytes.empty());
}

// Keeps null and empty apart: c0 gives a null pointer or an optional without a value, while 90
// gives an optional holding a vector of size 0. Both record arrays and int arrays are tried.
TEST(RecordFormatter, NilReadsAsNullAndAnEmptyArrayIsNotNull) {
    EXPECT_EQ(Read<std::shared_ptr<MOrg>>(Bytes({0xc0})), nullptr);
    EXPECT_FALSE(Read<std::optional<std::vector<std::shared_ptr<MOrg>>>>(Bytes({0xc0})).has_value());
    const auto empty = Read<std::optional<std::vector<std::shared_ptr<MOrg>>>>(Bytes({0x90}));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    const auto ints = Read<std::optional<std::vector<int32_t>>>(Bytes({0x90}));
    ASSERT_TRUE(ints.has_value());
    EXPECT_TRUE(ints->empty());
    // Elements may be nil.
    const auto holes = Read<std::optional<std::vector<std::shared_ptr<MOrg>>>>(Bytes({0x92, 0xc0, 0x80}));
    ASSERT_TRUE(holes.has_value());
    ASSERT_EQ(holes->size(), 2u);
    EXPECT_EQ((*holes)[0], nullptr);
    ASSERT_NE((*holes)[1], nullptr);
    // The second element was 80, an empty map, so it is a real record with zero members and not a
    // null one.
    EXPECT_EQ((*holes)[1]->id, 0);
}

// Builds a value nested 120 containers deep, 60 times a map holding an array. The array is the
// value of "a", so each map still owes its "b" entry once the inner value ends, and the second
// loop writes those 60 entries. A skip that stopped at the first end it met would leave them
// behind and misread everything after.
TEST(RecordFormatter, UnknownKeysAreSkippedWholeHoweverDeep) {
    std::vector<uint8_t> deep;
    for (int i = 0; i < 60; ++i) deep.insert(deep.end(), {0x82, 0xa1, 0x61, 0x91});  // {"a": [ ...
    deep.push_back(0x07);
    for (int i = 0; i < 60; ++i) deep.insert(deep.end(), {0xa1, 0x62, 0x01});  // ... "b": 1}
    // Sanity: the nested value is one whole value.
    MessagePack::Reader check(deep);
    check.Skip();
    // Skip must have consumed exactly the whole buffer. If the builder were unbalanced, the tests
    // below would fail for the wrong reason.
    ASSERT_TRUE(check.AtEnd());

    // Unknown entries come before and between the known ones, so "i" and "n" are only found if
    // each skip ends on the first byte of the next key.
    const MOrg org = Read<MOrg>(Map({{"zz", Raw(deep)}, {"i", Int(5)}, {"unknown", Str("s")}, {"n", Str("x")}}));
    EXPECT_EQ(org.id, 5);
    EXPECT_EQ(org.name, "x");
    // A map of unknown keys only reads like the empty map.
    EXPECT_EQ(Read<MOrg>(Map({{"zz", Raw(deep)}})).id, 0);
    // A nil key is the empty key, which no record declares.
    EXPECT_EQ(Read<MOrg>(Bytes({0x82, 0xc0, 0x05, 0xa1, 0x69, 0x03})).id, 3);
    // A record without members accepts any map.
    Read<Empty>(Map({{"i", Int(1)}, {"x", Raw(deep)}}));
}

// Tries keys close to real ones: other case, a trailing space, and "ne", which begins with the key
// "n". Only "ne" matches, and it fills name_en without touching name.
TEST(RecordFormatter, KeysCompareByExactBytes) {
    const MOrg org = Read<MOrg>(Map({{"I", Int(1)}, {"i ", Int(2)}, {"N", Str("no")}, {"ne", Str("yes")}}));
    EXPECT_EQ(org.id, 0);
    EXPECT_EQ(org.name, std::nullopt);
    EXPECT_EQ(org.name_en, "yes");
    EXPECT_EQ(Read<DerivedReply>(Map({{"ID", Str("upper")}})).id, std::nullopt);
    EXPECT_EQ(Read<DerivedReply>(Map({{"id", Str("lower")}})).id, "lower");
}

// The later entry replaces the earlier one even when it is nil, so name ends as null and does not
// keep "first".
TEST(RecordFormatter, RepeatedKeyLastWins) {
    const MOrg org = Read<MOrg>(Map({{"i", Int(1)}, {"n", Str("first")}, {"i", Int(2)}, {"n", Nil()}}));
    EXPECT_EQ(org.id, 2);
    EXPECT_EQ(org.name, std::nullopt);
}

// The constructor gives m_card_list and EncryptFlg non-zero values, yet a read whose map names
// neither ends with null and false. Reading therefore does not leave constructor values standing
// for absent members of this kind.
TEST(RecordFormatter, AbsentKeysGiveZeroEvenAgainstConstructorDefaults) {
    const WithDefaults built;
    // These two checks hold up the test: if the constructor stopped setting the members, the
    // expectations after the read would pass without showing anything.
    ASSERT_TRUE(built.m_card_list.has_value());
    ASSERT_TRUE(built.EncryptFlg);
    const WithDefaults read = Read<WithDefaults>(Map({{"unrelated", Int(1)}}));
    EXPECT_FALSE(read.m_card_list.has_value());
    EXPECT_FALSE(read.EncryptFlg);
    EXPECT_EQ(read.level, 0);
}

// Both keys describe one flag, and both are written, but on reading is_practise_mode decides. The
// first four cases put the keys in either order with opposite values, so neither first-wins nor
// last-wins could satisfy them all. The last sends only IsPractiseMode as true and still expects
// false, because the deciding key is absent.
TEST(RecordFormatter, FieldDecidesOverItsPropertyWhateverTheKeyOrder) {
    const PracticeFlag written{true};
    EXPECT_EQ(Hex(Serializer::Serialize(written)),
              "82 ae 49 73 50 72 61 63 74 69 73 65 4d 6f 64 65 c3 b0 69 73 5f 70 72 61 63 74 69 73 65 5f 6d 6f 64 65 c3");
    struct Case {
        std::vector<std::pair<std::string, Put>> entries;
        bool expected;
    };
    const Case cases[] = {
        {{{"IsPractiseMode", Bool(true)}, {"is_practise_mode", Bool(false)}}, false},
        {{{"is_practise_mode", Bool(false)}, {"IsPractiseMode", Bool(true)}}, false},
        {{{"IsPractiseMode", Bool(false)}, {"is_practise_mode", Bool(true)}}, true},
        {{{"is_practise_mode", Bool(true)}, {"IsPractiseMode", Bool(false)}}, true},
        {{{"IsPractiseMode", Bool(true)}}, false},
    };
    for (const Case& c : cases) {
        // The encoded input is printed on failure, since the cases have no names of their own.
        EXPECT_EQ(Read<PracticeFlag>(Map(c.entries)).is_practise_mode, c.expected) << Hex(Map(c.entries));
    }
}

// Members that are only written appear in the output with their values, but on reading their
// entries are consumed and dropped: "9" is sent for Jsonrpc and "2.0" remains. They still have to
// be of the right type, as the nil HttpMethod case in the bad-value test shows.
TEST(RecordFormatter, WriteOnlyMembersAreWrittenAndOnlyReadAndDropped) {
    RequestLike request;
    request.Request = "r";
    EXPECT_EQ(Hex(Serializer::Serialize(request)),
              Hex(Map({{"Request", Str("r")},
                       {"EncryptFlg", Bool(true)},
                       {"HttpMethod", Int(1)},
                       {"Uri", Str("battle/free_match")},
                       {"Jsonrpc", Str("2.0")}})));
    const RequestLike read =
        Read<RequestLike>(Map({{"Request", Str("q")}, {"HttpMethod", Int(5)}, {"Uri", Str("u")}, {"Jsonrpc", Str("9")}}));
    EXPECT_EQ(read.Request, "q");
    // The input leaves EncryptFlg out, so this member falls to false like any absent one, although
    // a newly built request is written with true.
    EXPECT_FALSE(read.EncryptFlg);
    EXPECT_EQ(read.Jsonrpc, "2.0");  // left as the constructor set it
}

// The derived record's own member comes first in the output and the base's members after it.
// Reading does not need that order: the input here gives "id" before "result" and leaves jsonrpc
// out, which ends as null.
TEST(RecordFormatter, BaseRowsFollowTheRecordsOwn) {
    DerivedReply reply;
    reply.result = 3;
    reply.jsonrpc = "2.0";
    EXPECT_EQ(Hex(Serializer::Serialize(reply)),
              Hex(Map({{"result", Int(3)}, {"jsonrpc", Str("2.0")}, {"id", Nil()}})));
    const DerivedReply read = Read<DerivedReply>(Map({{"id", Str("7")}, {"result", Int(4)}}));
    EXPECT_EQ(read.result, 4);
    EXPECT_EQ(read.id, "7");
    EXPECT_EQ(read.jsonrpc, std::nullopt);

    // The same table serves a JSON writer: keys, kinds and values in member order.
    std::vector<std::string> keys;
    std::vector<MemberKind> kinds;
    // The callback is generic because each row may be a type of its own. kKind is a static member
    // of that type, and decltype(row) is a reference to const, so remove_cvref_t is needed before
    // it can be named.
    VisitFields<DerivedReply>([&](const auto& row) {
        keys.emplace_back(row.key);
        kinds.push_back(std::remove_cvref_t<decltype(row)>::kKind);
        (void)row.Get(reply);
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"result", "jsonrpc", "id"}));
    EXPECT_EQ(kinds, (std::vector<MemberKind>{MemberKind::Int32, MemberKind::String, MemberKind::String}));
}

// Each case expects one kind of error, and a single bad member fails the whole read instead of
// leaving that member at zero. The range cases use 2147483648, one more than the largest int32,
// and expect Overflow rather than WrongType, since the value is an integer that merely does not
// fit.
TEST(RecordFormatter, BadMemberValuesFailTheWholeRead) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(const std::vector<uint8_t>&)> read;
        Kind kind;
    };
    // Reads through a shared_ptr, for which a nil at the top would be a valid null. The nil cases
    // that use it therefore put the nil inside a member; the bare-record case at the end has its
    // own reader.
    const auto sample = [](const std::vector<uint8_t>& b) { Read<std::shared_ptr<Sample>>(b); };
    const Case cases[] = {
        {"nil for int", Map({{"count", Nil()}}), sample, Kind::WrongType},
        {"nil for int64", Map({{"total", Nil()}}), sample, Kind::WrongType},
        {"nil for bool", Map({{"flag", Nil()}}), sample, Kind::WrongType},
        {"nil for enum", Map({{"skill", Nil()}}), sample, Kind::WrongType},
        {"nil for a write-only int", Map({{"HttpMethod", Nil()}}),
         [](const auto& b) { Read<RequestLike>(b); }, Kind::WrongType},
        {"string for int", Map({{"count", Str("1")}}), sample, Kind::WrongType},
        {"int for string", Map({{"text", Int(1)}}), sample, Kind::WrongType},
        {"2^31 into int32", Map({{"count", Int(2147483648LL)}}), sample, Kind::Overflow},
        {"2^31 into an enum", Map({{"skill", Int(2147483648LL)}}), sample, Kind::Overflow},
        {"array for record", Map({{"org", Raw(Bytes({0x90}))}}), sample, Kind::WrongType},
        {"int key", Bytes({0x81, 0x01, 0x01}), sample, Kind::WrongType},
        {"record that is not a map", Bytes({0x91, 0x01}), sample, Kind::WrongType},
        {"bad element late in an array", Bytes({0x92, 0x81, 0xa1, 0x69, 0x01, 0x81, 0xa1, 0x69, 0xa0}),
         [](const auto& b) { Read<std::optional<std::vector<std::shared_ptr<MOrg>>>>(b); }, Kind::WrongType},
        {"nil for a bare record", Bytes({0xc0}), [](const auto& b) { Read<MOrg>(b); }, Kind::WrongType},
    };
    for (const Case& c : cases) {
        // The read is wrapped in a closure so that KindOfFailure can run it and report the kind of
        // the error it ends with. The label tells which case failed.
        EXPECT_EQ(KindOfFailure([&] { c.read(c.bytes); }), c.kind) << c.what;
    }
}

// A map states its entry count up front, so any shorter input still owes bytes and must end as
// EndOfInput, never as a half-filled record or a type error. The 40-character text needs the
// two-byte header d9 28, so one of the cuts falls between the header byte and its length.
TEST(RecordFormatter, EveryProperPrefixOfAValidEncodingFailsAsEndOfInput) {
    Sample s = FullSample();
    s.text = std::string(40, 'L');  // a str 8 header among the cut points
    const std::vector<uint8_t> bytes = Serializer::Serialize(s);
    // The uncut bytes must read back first; otherwise the failures below would prove nothing about
    // cutting.
    ExpectSameSample(Read<Sample>(bytes), s);
    // Starts at 0, the empty input, and stops before bytes.size(), which would be the whole and
    // valid encoding.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_EQ(KindOfFailure([&] { Read<std::shared_ptr<Sample>>(prefix); }), Kind::EndOfInput) << "cut at " << cut;
    }
}

// Keys in member order are matched by their whole encoded form; anything else goes through the key lookup.
TEST(RecordFormatter, OnlyAMembersExactKeyTakesTheInOrderRun) {
    // An empty array is enough here, because the cases only ask whether m_card_list was set, and
    // an empty list counts as set.
    const Put list = Raw(Bytes({0x90}));
    // The last three fields are the expected members after the read: whether the list is present,
    // the flag, and the level. For a key that must not match they hold the absent value, so a
    // wrong match shows up as true or a number.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool cardList;
        bool encrypt;
        int32_t level;
    };
    // The near-miss keys differ from real ones in the last letter, in length or in case, and must
    // leave their member at zero. The str 8 case spells "level" with the longer header d9 05, so
    // its encoded form differs from the usual a5 although the text is equal; the key lookup still
    // finds it and level becomes 6. Gaps, reversed order and repeats after the last row check that
    // leaving the expected order loses no member.
    const Case cases[] = {
        {"all in order", Map({{"m_card_list", list}, {"EncryptFlg", Bool(true)}, {"level", Int(3)}}), true, true, 3},
        {"same length and first bytes", Map({{"m_card_lisT", list}, {"EncryptFlg", Bool(true)}}), false, true, 0},
        {"second word differs", Map({{"m_card_list", list}, {"EncryptFlG", Bool(true)}}), true, false, 0},
        {"member key and more", Map({{"m_card_lists", list}, {"levels", Int(3)}}), false, false, 0},
        {"member key cut short", Map({{"m_card_lis", list}, {"leve", Int(3)}}), false, false, 0},
        {"upper case", Map({{"M_CARD_LIST", list}, {"ENCRYPTFLG", Bool(true)}, {"Level", Int(3)}}), false, false, 0},
        {"str 8 header", Bytes({0x81, 0xd9, 0x05, 'l', 'e', 'v', 'e', 'l', 0x06}), false, false, 6},
        {"gap after the first row", Map({{"m_card_list", list}, {"level", Int(4)}}), true, false, 4},
        {"reverse order", Map({{"level", Int(4)}, {"EncryptFlg", Bool(true)}, {"m_card_list", list}}), true, true, 4},
        {"repeated after every row",
         Map({{"m_card_list", list}, {"EncryptFlg", Bool(true)}, {"level", Int(3)}, {"level", Int(9)}}), true, true, 9},
        {"unknown key after every row",
         Map({{"m_card_list", Nil()}, {"EncryptFlg", Bool(true)}, {"level", Int(3)}, {"zz", Int(1)}}), false, true, 3},
    };
    for (const Case& c : cases) {
        // WithDefaults is built with the list and the flag set, so false in the results below
        // comes from the read and not from the constructor.
        const WithDefaults read = Read<WithDefaults>(c.bytes);
        EXPECT_EQ(read.m_card_list.has_value(), c.cardList) << c.what;
        EXPECT_EQ(read.EncryptFlg, c.encrypt) << c.what;
        EXPECT_EQ(read.level, c.level) << c.what;
    }

    // Fewer bytes left than a key's words take: the last key of the input.
    EXPECT_EQ(Read<MOrg>(Bytes({0x81, 0xa1, 0x69, 0x05})).id, 5);
    // The value a0 is an empty string, not nil, so name_en is present and empty.
    EXPECT_EQ(Read<MOrg>(Bytes({0x82, 0xa1, 0x69, 0x05, 0xa2, 0x6e, 0x65, 0xa0})).name_en, "");
    EXPECT_EQ(Read<MOrg>(Bytes({0x81, 0xa1, 0x6e, 0xa1, 0x78})).name, "x");
    // A key past the words' reach, matched and missed by one byte.
    const std::string longKey = "m_stage_banned_card_in_group_list";
    EXPECT_TRUE(Read<LongKey>(Map({{longKey, list}})).list.has_value());
    // substr(0, 32) + "T" keeps the length of 33 and changes only the last byte, so a comparison
    // that stopped early would match it by mistake.
    EXPECT_FALSE(Read<LongKey>(Map({{longKey.substr(0, 32) + "T", list}})).list.has_value());
}

// Covers records read through a pointer and members read twice. The second "org" holds only the
// key "i", so if it were read over the first one, name would still be "a"; null shows that the
// repeated record starts from zero. The same holds for the repeated array, which gives {3} and not
// {1, 2, 3}.
TEST(RecordFormatter, RecordsInArraysAndPointersAreFilledWhereTheyStay) {
    const std::vector<uint8_t> bytes = Serializer::Serialize(FullSample());
    const auto shared = Read<std::shared_ptr<Sample>>(bytes);
    ASSERT_NE(shared, nullptr);
    ExpectSameSample(*shared, FullSample());
    // A repeated record member is read afresh, not over the first value.
    const MOrg org = Read<Sample>(Map({{"org", Raw(Serializer::Serialize(MOrg{1, "a", "b"}))},
                                       {"org", Raw(Bytes({0x81, 0xa1, 0x69, 0x02}))}}))
                         .org.value();
    EXPECT_EQ(org.id, 2);
    EXPECT_EQ(org.name, std::nullopt);
    EXPECT_EQ(org.name_en, std::nullopt);
    // A repeated array member keeps only the second array.
    const auto ids = Read<Sample>(Map({{"ids", Raw(Bytes({0x92, 0x01, 0x02}))}, {"ids", Raw(Bytes({0x91, 0x03}))}})).ids;
    EXPECT_EQ(ids, (std::vector<int32_t>{3}));
}

// chain(levels) nests levels - 1 maps under the key "c" and closes with an empty map, so chain(3)
// is 81 a1 63 81 a1 63 80 and holds three records. Exactly kMaxDepth records are allowed and one
// more is refused.
TEST(RecordFormatter, RecordsNestedPastTheLimitFailWithTheDepthError) {
    auto chain = [](int levels) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < levels - 1; ++i) bytes.insert(bytes.end(), {0x81, 0xa1, 0x63});  // {"c": ...
        bytes.push_back(0x80);
        return bytes;
    };
    EXPECT_NE(Read<std::shared_ptr<Node>>(chain(MessagePack::Reader::kMaxDepth)), nullptr);
    EXPECT_EQ(KindOfFailure([&] { Read<std::shared_ptr<Node>>(chain(MessagePack::Reader::kMaxDepth + 1)); }),
              Kind::Depth);
    // A depth far past the limit has to end in the same error, reported when the limit is crossed
    // and not after following all 100000 levels down the call stack.
    EXPECT_EQ(KindOfFailure([&] { Read<std::shared_ptr<Node>>(chain(100000)); }), Kind::Depth);

    // Skipping an unknown key counts from the depth the record is at.
    std::vector<uint8_t> deepArray(MessagePack::Reader::kMaxDepth, 0x91);
    // The innermost array announces one element, so this scalar completes the value and leaves
    // depth as the only thing wrong with it.
    deepArray.push_back(0x01);
    // The value has kMaxDepth nested arrays, and the record that contains the key counts as one
    // more level, so the skip goes over the limit. A skip that counted from zero would let it
    // through.
    EXPECT_EQ(KindOfFailure([&] { Read<MOrg>(Map({{"skip", Raw(deepArray)}})); }), Kind::Depth);
}

}  // namespace
}  // namespace Vantor::Tests
