// The common encoding of the battle records: worked bytes, absent against empty, read order and repeats,
// wrong kinds failing the whole body, and the records' own predicates.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BattleRowCheck.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using Kind = MessagePack::SerializationError::Kind;

template <class T>
T Read(const std::vector<uint8_t>& bytes) {
    return Serializer::Deserialize<T>(bytes);
}

template <class T>
T ReadJson(std::string_view text) {
    return Serializer::Deserialize<T>(PackRow(Json::parse(text)));
}

// The keys of an encoded map, in the order written.
std::vector<std::string> KeysOf(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> keys;
    // The lists expected below are not sorted, so this relies on Json keeping the order it reads.
    const Json map = Json::from_msgpack(bytes);
    for (const auto& item : map.items()) keys.push_back(item.key());
    return keys;
}

TEST(BattleRecordEncoding, WorkedExamples) {
    DeletedValue deleted;
    deleted.ObjType = 1;
    deleted.Id = 300;
    // 82 is a map of two entries; a1 6f is the key "o" with value 1, a1 69 the key "i", and cd 01
    // 2c the 16-bit number 0x012c = 300.
    EXPECT_EQ(EncodedHex(deleted), "82 a1 6f 01 a1 69 cd 01 2c");
    const auto back = Read<DeletedValue>(BytesOf({0x82, 0xa1, 0x6f, 0x01, 0xa1, 0x69, 0xcd, 0x01, 0x2c}));
    EXPECT_TRUE(back.IsObjType(DeletedObjType::FieldObject));
    EXPECT_FALSE(back.IsObjType(DeletedObjType::HandCard));
    EXPECT_EQ(back.Id, 300);

    SvCall call;
    call.CallID = static_cast<int32_t>(SvCallID::BattleEnd);
    call.Args = std::vector<int64_t>{2};
    // Three entries: c is 0a = 10, a is the one-element array 91 02, and e, which was never set,
    // is written as nil c0 instead of being left out.
    EXPECT_EQ(EncodedHex(call), "83 a1 63 0a a1 61 91 02 a1 65 c0");
}

TEST(BattleRecordEncoding, ShortestIntegersBothWays) {
    struct Case {
        int32_t value;
        const char* hex;
    };
    // The values sit on both sides of the size limits: 127 fits in one byte and 128 needs cc 80,
    // -32 fits in one byte and -33 needs d0 df. Positive values take the unsigned forms and
    // negative ones the signed forms.
    const Case cases[] = {{0, "00"},           {127, "7f"},          {128, "cc 80"},
                          {65535, "cd ff ff"}, {65536, "ce 00 01 00 00"}, {-1, "ff"},
                          {-32, "e0"},         {-33, "d0 df"},      {-129, "d1 ff 7f"},
                          {std::numeric_limits<int32_t>::min(), "d2 80 00 00 00"}};
    for (const Case& c : cases) {
        DeletedValue v;
        v.Id = c.value;
        const std::string hex = EncodedHex(v);
        // "a1 69 " is six characters long and i is the last key, so the rest of the text is the
        // encoded value.
        EXPECT_EQ(hex.substr(hex.find("a1 69 ") + 6), c.hex) << c.value;
        EXPECT_EQ(Read<DeletedValue>(Serializer::Serialize(v)).Id, c.value);
    }
    SvCall call;
    call.Args = std::vector<int64_t>{int64_t{1} << 40, -(int64_t{1} << 40)};
    EXPECT_EQ(EncodedHex(call), "83 a1 63 00 a1 61 92 cf 00 00 01 00 00 00 00 00 d3 ff ff ff 00 00 00 00 00 a1 65 c0");
}

TEST(BattleRecordEncoding, ReadOrderRepeatsAndForeignKeys) {
    const auto shuffled = ReadJson<HandCardData>(R"({"s":true,"o":2,"i":100200,"c":1,"p":1001,"u":21})");
    EXPECT_EQ(shuffled.UID, 21);
    EXPECT_EQ(shuffled.CardId, 100200);
    EXPECT_TRUE(shuffled.IsOpened);

    // Built by hand, since a JSON object cannot repeat a key.
    const auto repeated = Read<DeletedValue>(BytesOf({0x83, 0xa1, 0x69, 0x05, 0xa1, 0x6f, 0x02, 0xa1, 0x69, 0x07}));
    // The bytes give i as 5, then o, then i as 7: the later value wins.
    EXPECT_EQ(repeated.Id, 7);
    EXPECT_EQ(repeated.ObjType, 2);

    // Upper case is another key; unknown values are skipped whole, however nested.
    const auto foreign =
        ReadJson<DeletedValue>(R"({"O":3,"zz":{"a":[1,{"b":[2,3]}],"c":"x"},"i":9,"deep":[[[{"o":8}]]]})");
    // ObjType stays 0, so neither the key O nor the o:8 deep inside a skipped value is taken for
    // the record's own o.
    EXPECT_EQ(foreign.ObjType, 0);
    EXPECT_EQ(foreign.Id, 9);
}

TEST(BattleRecordEncoding, AbsentAndEmptyArraysStayApart) {
    const auto nilArgs = ReadJson<SvCall>(R"({"c":3,"a":null})");
    const auto emptyArgs = ReadJson<SvCall>(R"({"c":3,"a":[]})");
    const auto noArgs = ReadJson<SvCall>(R"({"c":3})");
    EXPECT_FALSE(nilArgs.Args.has_value());
    ASSERT_TRUE(emptyArgs.Args.has_value());
    EXPECT_TRUE(emptyArgs.Args->empty());
    // The predicates ask for at least one element, so nil, empty and absent are alike to them,
    // although Args itself keeps nil and empty apart.
    for (const SvCall* call : {&nilArgs, &emptyArgs, &noArgs}) {
        EXPECT_FALSE(call->ExistArgs());
        EXPECT_FALSE(call->ExistEtcArgs());
    }
    // What was read goes back out: nil as c0, the empty array as 90. A writer that merged the two
    // would change the message.
    EXPECT_EQ(EncodedHex(nilArgs), "83 a1 63 03 a1 61 c0 a1 65 c0");
    EXPECT_EQ(EncodedHex(emptyArgs), "83 a1 63 03 a1 61 90 a1 65 c0");
    EXPECT_TRUE(ReadJson<SvCall>(R"({"a":[0],"e":[null]})").ExistArgs());
    // An e array holding just a null counts as present, so a true ExistEtcArgs does not promise a
    // readable text: EtcArg gives nullopt for a null.
    EXPECT_TRUE(ReadJson<SvCall>(R"({"a":[0],"e":[null]})").ExistEtcArgs());

    // MariganCard: the only record whose construction sets a member; decoding sets every member.
    EXPECT_EQ(EncodedHex(MariganCard{}), "81 a4 63 61 72 64 90");
    // The record starts with an empty list, yet a body without the key leaves it absent, so
    // decoding does not keep the constructed value.
    const auto noKey = ReadJson<MariganCard>("{}");
    const auto nilKey = ReadJson<MariganCard>(R"({"card":null})");
    const auto emptyList = ReadJson<MariganCard>(R"({"card":[]})");
    EXPECT_FALSE(noKey.ReceptionCard.has_value());
    EXPECT_FALSE(nilKey.ReceptionCard.has_value());
    ASSERT_TRUE(emptyList.ReceptionCard.has_value());
    EXPECT_TRUE(emptyList.ReceptionCard->empty());
    EXPECT_EQ(EncodedHex(noKey), "81 a4 63 61 72 64 c0");

    // An empty map: every list absent, no turn count; written back as all eleven keys.
    const auto sync = Read<SyncValues>(BytesOf({0x80}));
    EXPECT_FALSE(sync.Players || sync.PlayerStatues || sync.FieldObjects || sync.HandCards ||
                 sync.SingleTargetParams || sync.CemeteryCards || sync.DeckCostDataList ||
                 sync.DeckMainOrgCostDataList || sync.MinionAttackTargetList || sync.CardTypeNums);
    EXPECT_EQ(sync.TurnCount, 0);
    EXPECT_EQ(KeysOf(Serializer::Serialize(sync)),
              (std::vector<std::string>{"p", "t", "f", "h", "s", "c", "e", "mc", "n", "a", "m"}));
}

TEST(BattleRecordEncoding, ZeroRecordsWriteEveryKey) {
    EXPECT_EQ(EncodedHex(SkillTargetRequest{}),
              "86 a3 69 64 73 c0 a4 75 69 64 73 c0 a1 78 00 a1 79 00 a1 63 c2 a1 73 00");
    // 86 is a map of six entries; integers are written as 00 and the bool as c2, so a reader finds
    // the full set of keys even in an untouched record.
    EXPECT_EQ(EncodedHex(HandCardData{}), "86 a1 75 00 a1 70 00 a1 63 00 a1 69 00 a1 6f 00 a1 73 c2");
    EXPECT_EQ(KeysOf(Serializer::Serialize(FieldObject{})),
              (std::vector<std::string>{"u", "c", "r", "o", "v", "l", "m", "t", "x", "y", "p", "a", "n", "s", "i",
                                        "e", "k", "as", "f"}));
    // The short map form holds up to 15 entries, so 18 need the longer header.
    EXPECT_EQ(Serializer::Serialize(Player{}).front(), 0xde);  // map 16: 18 entries
    EXPECT_EQ(KeysOf(Serializer::Serialize(Player{})).size(), 18u);
    BattleActionShareData hand;
    hand.type = static_cast<int32_t>(BattleActionShareType::Hand);
    hand.uid = 61;
    // uid 61 is 3d, and t stays 00 because Hand has the value 0.
    EXPECT_EQ(EncodedHex(hand), "86 a1 74 00 a1 70 00 a1 75 3d a1 69 00 a1 78 00 a1 79 00");
}

TEST(BattleRecordEncoding, SkillTypeIsItsInteger) {
    // 0x270f is 9999 and 0x2b is 43: the bare number is written, with no map or name around it.
    EXPECT_EQ(EncodedHex(SkillType::Failed), "cd 27 0f");
    EXPECT_EQ(EncodedHex(SkillType::NoSelection), "2b");
    EXPECT_EQ(Read<SkillType>(BytesOf({0x2b})), SkillType::NoSelection);
    EXPECT_EQ(static_cast<int32_t>(Read<SkillType>(BytesOf({0x33}))), 51);  // unnamed values are kept
    EXPECT_EQ(FailureOf([] { Read<SkillType>(BytesOf({0xc0})); }), Kind::WrongType);
    EXPECT_EQ(Korvet::EnumMemberName(SkillType::ChangeControll), "ChangeControll");
}

TEST(BattleRecordEncoding, WrongKindUnderAKnownKeyFailsTheWholeBody) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(const std::vector<uint8_t>&)> read;
        Kind kind;
    };
    auto json = [](const char* text) { return PackRow(Json::parse(text)); };
    // A number that does not fit gives Overflow, another kind of value gives WrongType, and no
    // bytes at all give EndOfInput. 2147483648 is 2^31, one past the largest int32. The first row
    // also holds a valid o, which does not save the body.
    const Case cases[] = {
        {"int above 2^31-1", json(R"({"o":1,"i":2147483648})"), [](auto& b) { Read<DeletedValue>(b); },
         Kind::Overflow},
        {"int below -2^31", json(R"({"i":-2147483649})"), [](auto& b) { Read<DeletedValue>(b); }, Kind::Overflow},
        {"nil for int", json(R"({"i":null})"), [](auto& b) { Read<DeletedValue>(b); }, Kind::WrongType},
        {"int for bool", json(R"({"a":1})"), [](auto& b) { Read<PlayerBase>(b); }, Kind::WrongType},
        {"nil for bool", json(R"({"e":null})"), [](auto& b) { Read<PlayerStatus>(b); }, Kind::WrongType},
        {"string for int", json(R"({"c":"10"})"), [](auto& b) { Read<SvCall>(b); }, Kind::WrongType},
        {"int for string", json(R"({"name":5})"), [](auto& b) { Read<Player>(b); }, Kind::WrongType},
        {"map for array", json(R"({"p":{}})"), [](auto& b) { Read<SyncValues>(b); }, Kind::WrongType},
        {"string for long array", json(R"({"a":"2"})"), [](auto& b) { Read<SvCall>(b); }, Kind::WrongType},
        {"array for record", json(R"({"mp":[]})"), [](auto& b) { Read<Room>(b); }, Kind::WrongType},
        {"nil for skill type", json(R"({"t":null})"), [](auto& b) { Read<AffectedSkill>(b); }, Kind::WrongType},
        {"long above 2^63-1", json(R"({"did":9223372036854775808})"), [](auto& b) { Read<ResponseDeckId>(b); },
         Kind::Overflow},
        {"int inside int[][]", json(R"({"p":[[1,"2"]]})"), [](auto& b) { Read<MinionAttackTarget>(b); },
         Kind::WrongType},
        {"deep inside a message",
         json(R"({"c":10001,"u":{"f":[{"u":1,"f":[{"s":1,"e":[{"t":"x"}]}]}]},"l":{"c":3}})"),
         [](auto& b) { Read<BattleMessageData>(b); }, Kind::WrongType},
        {"array for body", json(R"([1,2])"), [](auto& b) { Read<BattleMessageData>(b); }, Kind::WrongType},
        {"integer key", BytesOf({0x81, 0x01, 0x02}), [](auto& b) { Read<DeletedValue>(b); }, Kind::WrongType},
        {"bin for string", BytesOf({0x81, 0xa8, 'e', 'n', 'd', 'p', 'o', 'i', 'n', 't', 0xc4, 0x00}),
         [](auto& b) { Read<BattleServerEndpoint>(b); }, Kind::WrongType},
        {"empty input", {}, [](auto& b) { Read<BattleMessageData>(b); }, Kind::EndOfInput},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf([&] { c.read(c.bytes); }), c.kind) << c.name;
    }
}

TEST(BattleRecordEncoding, EveryCutOfAMessageFailsCleanly) {
    // The message nests maps, arrays, strings, nulls and an eight-byte number, so the cuts below
    // fall inside many different kinds of value.
    const std::vector<uint8_t> bytes = PackRow(Json::parse(R"({"c":10001,"s":7,"m":["{\"i\":1}",null],
      "u":{"p":[{"i":1001,"a":true,"p":7,"c":false}],"f":[{"u":11,"s":[1],"k":[{"s":9,"c":1}],
      "f":[{"s":8,"e":[{"t":43,"i":5,"e":6}],"t":43}]}],"n":3,"a":[{"p":1001,"t":[20,8]}],
      "m":[{"u":11,"p":[[2,4],[0,2]]}]},"d":[{"o":1,"i":300}],"l":{"c":3,"a":[1001,1700000000123,5,3],"e":null}})"));
    // Reading the uncut bytes first proves that the failures below come from the cuts.
    const auto whole = Read<BattleMessageData>(bytes);
    ASSERT_TRUE(whole.Updated && whole.Updated->CardTypeNums);
    // Runs from 0 bytes to one short of the whole. The outer map states its entry count up front,
    // so a prefix is noticed as ending early and not taken for a smaller message.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(FailureOf([&] { Read<BattleMessageData>(prefix); }), Kind::EndOfInput) << "cut at " << cut;
    }
}

TEST(BattleRecordEncoding, PlayerGoesBackWithOnlyReadyChanged) {
    // The comparison at the end is byte for byte, so the row lists its keys in the order in which
    // the record writes them; name and cost_p are null and have to return as nil.
    const char* received = R"({"player_id":1001,"name":null,"is_host":false,"is_ready":true,"set_deck":true,
      "sid":"session-aa","rid":7001,"rating_point":1520,"icon_id":30001,"avatar_id":20002,"rank_id":12,
      "title_id":40003,"orgs":[1,3],"cost_o":[2,0,4],"cost_p":null,"special_ids":[501,502],"sleeve_id":60004,
      "rank_match_win_streak_count":5})";
    Json expected = Json::parse(received);
    Player player = Serializer::Deserialize<Player>(PackRow(expected));
    EXPECT_FALSE(player.Name.has_value());
    player.IsReady = false;
    expected["is_ready"] = false;
    EXPECT_EQ(EncodedHex(player), HexBytes(PackRow(expected)));
}

TEST(BattleRecordEncoding, CardTypeNumWithShortCounts) {
    struct Case {
        const char* row;
        int32_t minions, spells, relics;
    };
    // The counts go by position: minions, spells, relics. [20,8] gives 0 relics, the fourth number
    // of the first row is ignored, and an absent or null list reads as three zeros.
    const Case cases[] = {{R"({"p":1,"t":[20,8,2,9]})", 20, 8, 2},
                          {R"({"p":1,"t":[20,8]})", 20, 8, 0},
                          {R"({"p":1,"t":[]})", 0, 0, 0},
                          {R"({"p":1,"t":null})", 0, 0, 0},
                          {R"({"p":1})", 0, 0, 0}};
    for (const Case& c : cases) {
        const auto types = ReadJson<CardTypeNum>(c.row);
        EXPECT_EQ(types.minionNum(), c.minions) << c.row;
        EXPECT_EQ(types.spellNum(), c.spells) << c.row;
        EXPECT_EQ(types.relicNum(), c.relics) << c.row;
    }
}

TEST(BattleRecordEncoding, CheckedCallArguments) {
    // Index 2 lies past both arrays, and e[1] is a null inside its array; both yield nullopt, so a
    // caller cannot tell them apart.
    const auto call = ReadJson<SvCall>(R"({"c":3,"a":[1001,1700000000123],"e":["{}",null]})");
    EXPECT_EQ(call.Arg(0), std::optional<int64_t>(1001));
    EXPECT_EQ(call.Arg(1), std::optional<int64_t>(1700000000123));
    EXPECT_EQ(call.Arg(2), std::nullopt);
    EXPECT_EQ(call.EtcArg(0), std::optional<std::string>("{}"));
    EXPECT_EQ(call.EtcArg(1), std::nullopt);
    EXPECT_EQ(call.EtcArg(2), std::nullopt);
    EXPECT_EQ(SvCall{}.Arg(0), std::nullopt);
    EXPECT_EQ(SvCall{}.EtcArg(0), std::nullopt);
}

TEST(BattleRecordEncoding, RecordPredicates) {
    // CanUse is more than a flag: 1 alone means playable, so a test for nonzero would let 2 to 5
    // and -1 through.
    for (int32_t canUse : {0, 1, 2, 3, 4, 5, -1}) {
        HandCardData card;
        card.CanUse = canUse;
        EXPECT_EQ(card.IsPlayable(), canUse == 1) << canUse;
    }

    struct TargetCase {
        const char* row;
        int32_t id;
        bool can;
    };
    // An id is accepted when it is in either list: 12 is in u, 1001 in i, 11 in both, 13 in
    // neither. Absent lists accept nothing, not even 0.
    const TargetCase targets[] = {{R"({"u":[11,12],"i":[1001]})", 12, true},
                                  {R"({"u":[11,12],"i":[1001]})", 1001, true},
                                  {R"({"u":[11],"i":[11]})", 11, true},
                                  {R"({"u":[11,12],"i":[1001]})", 13, false},
                                  {R"({"u":null,"i":null})", 0, false},
                                  {R"({})", 11, false}};
    for (const TargetCase& c : targets) {
        EXPECT_EQ(ReadJson<SelectableSingleTargetParam>(c.row).CanSelectTarget(c.id), c.can) << c.row << " " << c.id;
    }

    const auto none = ReadJson<BattleMessageData>(R"({"c":10001})");
    // Without a call the id reads as Unknown, but asking for Unknown still answers false, so the
    // predicate cannot be used to find a message without a call.
    EXPECT_EQ(none.SvCallID(), SvCallID::Unknown);
    EXPECT_FALSE(none.IsSvCallID(SvCallID::Unknown));
    const auto view = ReadJson<BattleMessageData>(R"({"l":{"c":901}})");
    EXPECT_EQ(view.SvCallID(), SvCallID::ViewUI);
    EXPECT_TRUE(view.IsSvCallID(SvCallID::ViewUI));
    EXPECT_FALSE(view.IsSvCallID(SvCallID::Unknown));
}

TEST(BattleRecordEncoding, DebugTexts) {
    Player player;
    player.PlayerId = 1001;
    player.Name = "ナギ";
    player.AvatarId = 3;
    player.RankId = 4;
    player.TitleId = 5;
    player.IsHost = true;
    // The second line joins name, avatar, rank and title; the bool is written as True with a
    // capital.
    EXPECT_EQ(player.ToString(),
              "    <color=green>1001</color>\n    <color=green>ナギ 3 4 5</color>\n    <color=green>True</color>\n");

    eng::testing::LogCapture log;
    ReadJson<BattleMessageData>(R"({"c":10001,"l":{"c":10,"a":[2]}})").Log();
    PlayerBase base;
    base.Id = 7;
    base.Log();
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match just at the start, so this is a prefix check; the second
    // record's text below is compared in full.
    EXPECT_EQ(lines[0].message.rfind("  == BattleResultMessage Log ==\n  {", 0), 0u) << lines[0].message;
    EXPECT_NE(lines[0].message.find("10001"), std::string::npos);
    EXPECT_EQ(lines[1].message, R"(  == PlayerData Log ==
  {"i":7,"a":false,"p":0,"c":false})");
}

}  // namespace
}  // namespace Vantor::Tests
