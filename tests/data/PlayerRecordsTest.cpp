/*
 * Checks how the player account records travel between C++ structs and MessagePack: sample rows,
 * exact bytes for integers, error kinds for bad input, id rules and text forms. Hand-built bytes
 * from ByteList go through Serializer::Deserialize or ReadFailure, and records go back through
 * Serializer::Serialize, with both sides compared as hex so a mismatch is readable. The tests
 * share no state except in LoginSpanTest, which works on the static clock in TimeData; its fixture
 * therefore resets that clock before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/PlayerRecordCheck.h"
#include "data/player/AccountRecords.h"
#include "data/player/IdPlayeData.h"
#include "data/player/TPlayer.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {
namespace {

using namespace PlayerData;
using Kind = MessagePack::SerializationError::Kind;

// Each Field call pairs a wire key with the member it belongs to. The first three records use full
// field names as keys, the other four use single letters, so the same letter means different
// things: "i" is a row id in TSubTutorial but the takeover id in TakeOverInfo.
TEST(PlayerRecordsTest, AccountSampleRows) {
  RecordRowCheck<TPlayer>("TPlayer")
      .Field("id", &TPlayer::id)
      .Field("display_id", &TPlayer::display_id)
      .Field("name", &TPlayer::name)
      .Field("rating_point", &TPlayer::rating_point)
      .Field("player_point", &TPlayer::player_point)
      .Field("m_rank_id", &TPlayer::m_rank_id)
      .Field("m_icon_id", &TPlayer::m_icon_id)
      .Field("m_title_id", &TPlayer::m_title_id)
      .Field("token", &TPlayer::token)
      .Field("created_at_unix", &TPlayer::created_at_unix)
      .ExpectComplete();
  RecordRowCheck<TPlayerStatus>("TPlayerStatus")
      .Field("id", &TPlayerStatus::id)
      .Field("t_player_id", &TPlayerStatus::t_player_id)
      .Field("last_used_deck_id", &TPlayerStatus::last_used_deck_id)
      .Field("last_updated_deck_id", &TPlayerStatus::last_updated_deck_id)
      .Field("shared_deck_num", &TPlayerStatus::shared_deck_num)
      .Field("shared_deck_max", &TPlayerStatus::shared_deck_max)
      .Field("change_user_name_cost", &TPlayerStatus::change_user_name_cost)
      .Field("rank_match_lock_time_at_unix", &TPlayerStatus::rank_match_lock_time_at_unix)
      .ExpectComplete();
  RecordRowCheck<PlayerInfo>("PlayerInfo")
      .Field("player_id", &PlayerInfo::player_id)
      .Field("display_id", &PlayerInfo::display_id)
      .Field("name", &PlayerInfo::name)
      .Field("m_icon_id", &PlayerInfo::m_icon_id)
      .Field("m_title_id", &PlayerInfo::m_title_id)
      .Field("m_rank_id", &PlayerInfo::m_rank_id)
      .Field("rating_point", &PlayerInfo::rating_point)
      .Field("player_point", &PlayerInfo::player_point)
      .Field("logined_at_unix", &PlayerInfo::logined_at_unix)
      .ExpectComplete();
  RecordRowCheck<TTutorial>("TTutorial")
      .Field("t", &TTutorial::t_player_id)
      .Field("s", &TTutorial::step)
      .Field("n", &TTutorial::name)
      .Field("c", &TTutorial::created_at_unix)
      .ExpectComplete();
  RecordRowCheck<TSubTutorial>("TSubTutorial")
      .Field("i", &TSubTutorial::id)
      .Field("m", &TSubTutorial::m_sub_tutorial_id)
      .ExpectComplete();
  RecordRowCheck<TakeOverInfo>("TakeOverInfo")
      .Field("i", &TakeOverInfo::id)
      .Field("p", &TakeOverInfo::pw)
      .ExpectComplete();
  RecordRowCheck<AssociationStatus>("AssociationStatus")
      .Field("c", &AssociationStatus::harwick_id_associated)
      .Field("l", &AssociationStatus::line_associated)
      .ExpectComplete();
}

// TSubTutorial holds a long ("i") and an int ("m"): every integer form at its boundaries, both ways.
TEST(PlayerRecordsTest, IntegersTakeTheShortestFormAndReadBack) {
  struct Case {
    int64_t value;
    std::vector<uint8_t> bytes;
  };
  // Values sit on both sides of each size step. Non-negative values use the unsigned family (one
  // byte up to 127, then cc, cd, ce, cf), which is why INT32_MAX is written with ce and not d2.
  // Negative values use one byte down to -32, then d0 to d3 in two's complement: -33 becomes d0
  // df, since 256 - 33 = 223 = 0xdf.
  const std::vector<Case> cases = {
      {0, ByteList({0x00})},
      {127, ByteList({0x7f})},
      {128, ByteList({0xcc, 0x80})},
      {255, ByteList({0xcc, 0xff})},
      {256, ByteList({0xcd, 0x01, 0x00})},
      {65535, ByteList({0xcd, 0xff, 0xff})},
      {65536, ByteList({0xce, 0x00, 0x01, 0x00, 0x00})},
      {INT32_MAX, ByteList({0xce, 0x7f, 0xff, 0xff, 0xff})},
      {4294967295LL, ByteList({0xce, 0xff, 0xff, 0xff, 0xff})},
      {4294967296LL, ByteList({0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00})},
      {INT64_MAX, ByteList({0xcf, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
      {-1, ByteList({0xff})},
      {-32, ByteList({0xe0})},
      {-33, ByteList({0xd0, 0xdf})},
      {-128, ByteList({0xd0, 0x80})},
      {-129, ByteList({0xd1, 0xff, 0x7f})},
      {-32768, ByteList({0xd1, 0x80, 0x00})},
      {-32769, ByteList({0xd2, 0xff, 0xff, 0x7f, 0xff})},
      {INT32_MIN, ByteList({0xd2, 0x80, 0x00, 0x00, 0x00})},
      {static_cast<int64_t>(INT32_MIN) - 1, ByteList({0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff})},
      {INT64_MIN, ByteList({0xd3, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
  };
  // 0x82 opens a map of two entries and 0xa1 announces a one-byte string, so head ends right after
  // the key "i" and mid is the key "m". Placing a value after each gives a complete TSubTutorial.
  const std::vector<uint8_t> head = ByteList({0x82, 0xa1, 'i'});
  const std::vector<uint8_t> mid = ByteList({0xa1, 'm'});
  const std::vector<uint8_t> zero = ByteList({0x00});
  for (const Case& c : cases) {
    TSubTutorial asLong;
    asLong.id = c.value;
    // The value under test goes into the long while the int stays 0. The long covers the full
    // 64-bit range, so each case must both write and read exactly.
    const std::vector<uint8_t> longBytes = Join(Join(Join(head, c.bytes), mid), zero);
    EXPECT_EQ(HexBytes(Serializer::Serialize(asLong)), HexBytes(longBytes)) << c.value;
    EXPECT_EQ(Serializer::Deserialize<TSubTutorial>(longBytes), asLong) << c.value;

    // The same encoded value now sits under the int key. These bytes are well formed even when the
    // value does not fit, so a failed read can only come from the range check.
    const std::vector<uint8_t> intBytes = Join(Join(Join(head, zero), mid), c.bytes);
    // Only values within 32 signed bits can be stored in the member, so the cast below loses
    // nothing. The others can be tested by reading alone: 4294967295 fits the four bytes of ce but
    // not an int, and must report Overflow, not a silent wrap to -1.
    if (c.value >= INT32_MIN && c.value <= INT32_MAX) {
      TSubTutorial asInt;
      asInt.m_sub_tutorial_id = static_cast<int32_t>(c.value);
      EXPECT_EQ(HexBytes(Serializer::Serialize(asInt)), HexBytes(intBytes)) << c.value;
      EXPECT_EQ(Serializer::Deserialize<TSubTutorial>(intBytes), asInt) << c.value;
    } else {
      EXPECT_EQ(ReadFailure<TSubTutorial>(intBytes), Kind::Overflow) << c.value;
    }
  }
}

// A wrong kind or an out-of-range value under a known key fails the whole read.
TEST(PlayerRecordsTest, WrongKindsUnderKnownKeysFailTheRead) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    Kind kind;
  };
  // The inputs have one fault each, so the reported kind is unambiguous. Overflow means an integer
  // that is too large for the member, as with ce 80 00 00 00 = 2147483648, one above the int
  // maximum. WrongType means the value is no integer at all, or the key or the outer container has
  // the wrong form. The truncated map promises two entries with 0x82 but ends after the first,
  // hence EndOfInput.
  const std::vector<Case> cases = {
      {"uint 32 above 2^31-1 in an int", ByteList({0x81, 0xa1, 'm', 0xce, 0x80, 0x00, 0x00, 0x00}), Kind::Overflow},
      {"signed 64 of 2^32 in an int", ByteList({0x81, 0xa1, 'm', 0xd3, 0, 0, 0, 1, 0, 0, 0, 0}), Kind::Overflow},
      {"nil in an int", ByteList({0x81, 0xa1, 'm', 0xc0}), Kind::WrongType},
      {"string in an int", ByteList({0x81, 0xa1, 'm', 0xa1, '5'}), Kind::WrongType},
      {"float in an int", ByteList({0x81, 0xa1, 'm', 0xca, 0x3f, 0x80, 0, 0}), Kind::WrongType},
      {"uint 64 above 2^63-1 in a long", ByteList({0x81, 0xa1, 'i', 0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0}), Kind::Overflow},
      {"nil in a long", ByteList({0x81, 0xa1, 'i', 0xc0}), Kind::WrongType},
      {"true in a long", ByteList({0x81, 0xa1, 'i', 0xc3}), Kind::WrongType},
      {"a non-string key", ByteList({0x81, 0x01, 0x05}), Kind::WrongType},
      {"a map header past the end", ByteList({0x82, 0xa1, 'i', 0x01}), Kind::EndOfInput},
      {"an array instead of a map", ByteList({0x92, 0x01, 0x02}), Kind::WrongType},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFailure<TSubTutorial>(c.bytes), c.kind) << c.what;
  // Any form is taken when the value fits: a signed 64 of 1, an unsigned 8 of 5.
  EXPECT_EQ(Serializer::Deserialize<TSubTutorial>(ByteList({0x81, 0xa1, 'm', 0xd3, 0, 0, 0, 0, 0, 0, 0, 1}))
                .m_sub_tutorial_id,
            1);
  EXPECT_EQ(Serializer::Deserialize<TSubTutorial>(ByteList({0x81, 0xa1, 'm', 0xcc, 0x05})).m_sub_tutorial_id, 5);

  // A bool is not converted from anything else: neither the integer 1, nor nil, nor the text
  // "true" counts as a flag.
  const std::vector<Case> flags = {
      {"integer 1 in a bool", ByteList({0x81, 0xa1, 'c', 0x01}), Kind::WrongType},
      {"nil in a bool", ByteList({0x81, 0xa1, 'l', 0xc0}), Kind::WrongType},
      {"string in a bool", ByteList({0x81, 0xa1, 'c', 0xa4, 't', 'r', 'u', 'e'}), Kind::WrongType},
  };
  for (const Case& c : flags) EXPECT_EQ(ReadFailure<AssociationStatus>(c.bytes), c.kind) << c.what;
  // Only true and false.
  EXPECT_EQ(Serializer::Deserialize<AssociationStatus>(ByteList({0x82, 0xa1, 'c', 0xc3, 0xa1, 'l', 0xc2})),
            (AssociationStatus{true, false}));
}

TEST(PlayerRecordsTest, EmptyMapNilAndKeyMatching) {
  // 0x80 is a map with no entries. Missing keys are not an error; the members keep their default
  // values.
  EXPECT_EQ(Serializer::Deserialize<TPlayer>(ByteList({0x80})), TPlayer{});
  // Nil is accepted where the target is a pointer and becomes null, and a null pointer is written
  // as the single byte c0. Under a plain integer or bool member the same nil fails the read.
  EXPECT_EQ(Serializer::Deserialize<std::shared_ptr<TPlayer>>(ByteList({0xc0})), nullptr);
  EXPECT_EQ(HexBytes(Serializer::Serialize(std::shared_ptr<TPlayer>())), "c0");

  // Keys compare as bytes: "ID" is skipped.
  const Json upper = Json{{"ID", 5}, {"Name", "x"}};
  EXPECT_EQ(ReadRow<TPlayer>(upper), TPlayer{});

  // An unknown key whose value is a map of arrays of maps is skipped whole, wherever it stands.
  const Json sample = LoadRecordRow("TPlayer");
  // The unchanged sample row gives the reference record that both the extra-key loop and the
  // reversed row are compared with.
  const TPlayer expected = ReadRow<TPlayer>(sample);
  const Json nested = {{"a", Json::array({Json{{"x", 1}}, Json{{"y", Json::array({1, 2, Json{{"z", "deep"}}})}}})},
                       {"b", Json::array()}};
  // The bound is inclusive because a row of n entries has n + 1 places for an extra one: before
  // each entry and after the last. The positions differ only as long as Json keeps its entries in
  // insertion order.
  for (size_t at = 0; at <= sample.size(); ++at) {
    Json withExtra = Json::object();
    size_t k = 0;
    for (const auto& item : sample.items()) {
      // k counts the entries passed so far, so the extra entry lands just before entry number at.
      // If the skip consumed too few or too many bytes, the entries after it would be misread and
      // the comparison would fail.
      if (k++ == at) withExtra["unknown"] = nested;
      withExtra[item.key()] = item.value();
    }
    // Inside the loop k stops at size - 1, so the place behind the last entry has to be filled
    // here.
    if (at == sample.size()) withExtra["unknown"] = nested;
    EXPECT_EQ(ReadRow<TPlayer>(withExtra), expected) << "extra entry at " << at;
  }

  // Entries in reverse order read the same.
  Json reversed = Json::object();
  // The keys are collected first so that they can be walked backwards; the row is then rebuilt
  // from the last key to the first.
  std::vector<std::string> keys;
  for (const auto& item : sample.items()) keys.push_back(item.key());
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) reversed[*it] = sample[*it];
  EXPECT_EQ(ReadRow<TPlayer>(reversed), expected);
}

TEST(PlayerRecordsTest, RepeatedKeyKeepsTheLastValue) {
  // "s" first 3, then 99.
  const TTutorial tutorial = Serializer::Deserialize<TTutorial>(ByteList({0x82, 0xa1, 's', 0x03, 0xa1, 's', 0x63}));
  EXPECT_EQ(tutorial.step, 99);
  // GetStep derives its result from the stored number, so it follows the later value, 99, too.
  EXPECT_EQ(tutorial.GetStep(), TutorialStep::End);
  // A later wrong kind still fails, even after a good value.
  EXPECT_EQ(ReadFailure<TTutorial>(ByteList({0x82, 0xa1, 's', 0x03, 0xa1, 's', 0xc0})), Kind::WrongType);
}

TEST(PlayerRecordsTest, PlayerWithNullStringsWritesTenKeysAndHidesItsToken) {
  TPlayer player;
  player.id = 42;
  player.display_id = 123456789012LL;
  player.created_at_unix = 1700000000;
  const std::vector<uint8_t> bytes = Serializer::Serialize(player);
  ASSERT_FALSE(bytes.empty());
  // 0x8a is a map header with ten entries (0x80 + 10). Null strings still count as entries and are
  // written as nil, not left out.
  EXPECT_EQ(bytes[0], 0x8a);
  const Json written = Json::from_msgpack(bytes);
  EXPECT_EQ(written.size(), 10u);
  EXPECT_TRUE(written.at("name").is_null());
  EXPECT_TRUE(written.at("token").is_null());
  // Counting the nils shows that name and token are the only ones. Numbers that were never set are
  // written as 0, so they do not add to the count.
  size_t nils = 0;
  for (const auto& item : written.items()) nils += item.value().is_null() ? 1 : 0;
  EXPECT_EQ(nils, 2u);
  EXPECT_EQ(Serializer::Deserialize<TPlayer>(bytes), player);

  player.name = "Ren";
  player.token = "tok-3f9a1c";
  player.rating_point = 1500;
  player.player_point = 20;
  player.m_rank_id = 3;
  player.m_icon_id = 4;
  player.m_title_id = 5;
  // The text carries nine of the ten fields; the token is the one left out. Adding a field to
  // ToString changes this string.
  EXPECT_EQ(player.ToString(),
            "PlayerId:42 DisplayId:123456789012 Name:Ren RatingPoint:1500 PlayerPoint:20 Rank:3 Avatar:4 Title:5 "
            "CreatedAt:1700000000");
  // The test framework prints a record when a comparison fails, so the token must be absent from
  // that path as well as from ToString.
  EXPECT_EQ(::testing::PrintToString(player).find("tok-3f9a1c"), std::string::npos);
  // The token still travels on the wire.
  EXPECT_EQ(Serializer::Deserialize<TPlayer>(Serializer::Serialize(player)).token, player.token);

  TakeOverInfo takeOver{"AB12CD", "pw-secret-77"};
  EXPECT_EQ(takeOver.ToString().find("pw-secret-77"), std::string::npos);
  EXPECT_EQ(::testing::PrintToString(takeOver).find("pw-secret-77"), std::string::npos);
  // The password is hidden from text only; it must survive writing and reading, or the comparison
  // of the whole record fails.
  EXPECT_EQ(Serializer::Deserialize<TakeOverInfo>(Serializer::Serialize(takeOver)), takeOver);
}

TEST(PlayerRecordsTest, TextForms) {
  // Eight different values in member order, so two swapped fields or labels would show up in the
  // text.
  TPlayerStatus status{1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(status.ToString(),
            "id:1 PlayerId:2 LastUsedDeckId:3 LastUpdatedDeckId:4 SharedDeckNum:5 SharedDeckMax:6 "
            "ChangeUserNameCost:7 RankMatchLockTimeAtUnix:8");
  TTutorial tutorial{77, 12, "Mio", 9};
  // The text puts the name before the step although the members come the other way round, has a
  // space after "Step:", and leaves out the creation time, 9.
  EXPECT_EQ(tutorial.ToString(), "PlayerId:77 Name:Mio Step: 12");
  EXPECT_EQ((TSubTutorial{5, 3}).ToString(), "ID:[5] m_sub_tutorial_id:[3]");
}

TEST(PlayerRecordsTest, AssociationStatusKeysAndRowIds) {
  EXPECT_EQ(WrittenKeys(AssociationStatus{}), (std::vector<std::string>{"c", "l"}));
  // These checks run at compile time, so a change to a record's Id support breaks the build and
  // not just the test run. TSubTutorial qualifies with a 32-bit id although its row id is a long.
  static_assert(IdPlayeData<TSubTutorial, int32_t>);
  static_assert(!IdPlayeData<TPlayer, int64_t> && !IdPlayeData<TPlayerStatus, int64_t> &&
                !IdPlayeData<PlayerInfo, int64_t> && !IdPlayeData<TTutorial, int64_t> &&
                !IdPlayeData<TakeOverInfo, int64_t> && !IdPlayeData<AssociationStatus, int64_t>);
  // Keyed by the help page, not by the row id.
  EXPECT_EQ((TSubTutorial{900, 4}).Id(), 4);
  EXPECT_EQ((TSubTutorial{901, 4}).Id(), (TSubTutorial{900, 4}).Id());
  static_assert(!MessagePack::HasFieldTable<ExternalServicePlayerDataSet> &&
                !MessagePack::HasFieldTable<FirebaseAssociationStatus>);
  ExternalServicePlayerDataSet external;
  EXPECT_EQ(external.firebase_association_status, nullptr);
}

TEST(PlayerRecordsTest, TutorialSteps) {
  struct Case {
    int32_t step;
    TutorialStep expected;
  };
  // Step 19 appears twice on purpose: BattleEnd4 and NeedAllAssetBundle share that number, so the
  // result of GetStep equals both.
  for (const Case& c :
       {Case{0, TutorialStep::Initialized}, Case{19, TutorialStep::BattleEnd4},
        Case{19, TutorialStep::NeedAllAssetBundle}, Case{89, TutorialStep::Gacha}, Case{99, TutorialStep::End}}) {
    TTutorial t;
    t.step = c.step;
    EXPECT_EQ(t.GetStep(), c.expected) << c.step;
  }
}

// Gives each login span test a freshly reset clock and leaves it reset for whatever runs next,
// since the clock is static and outlives the fixture. The host member is constructed before the
// constructor body and destroyed after the destructor body, so it exists during both resets.
class LoginSpanTest : public ::testing::Test {
 public:
  LoginSpanTest() { TimeData::ResetClock(); }
  ~LoginSpanTest() override { TimeData::ResetClock(); }
  eng::testing::Host host;
};

TEST_F(LoginSpanTest, SpanIsServerNowMinusTheSignExtendedLogin) {
  using std::chrono::seconds;
  struct Case {
    const char* what;
    int64_t now;
    int32_t login;
    int64_t spanSeconds;
  };
  // The subtraction needs 64 bits and a signed login. With login -1 at time 1000 the span is 1000
  // - (-1) = 1001; read as unsigned, -1 would be 4294967295 and the span hugely negative.
  // INT32_MIN at time 0 gives 2147483648, which no longer fits an int. A login in the future gives
  // a negative span, not zero.
  const std::vector<Case> cases = {
      {"login one second before the epoch", 1000, -1, 1001},
      {"login in the past", 1'700'000'100, 1'700'000'000, 100},
      {"login in the future", 1'700'000'000, 1'700'000'600, -600},
      {"login at the epoch", 0, 0, 0},
      {"most negative login", 0, INT32_MIN, 2147483648LL},
      {"clock beyond 32 bits", 4'102'444'800LL, INT32_MAX, 4'102'444'800LL - INT32_MAX},
  };
  for (const Case& c : cases) {
    // Resetting before each new time keeps the previous case's clock from affecting this one.
    TimeData::ResetClock();
    TimeData::SetTimestamp(c.now);
    // Stops the test if the clock does not show the requested time, because the span check below
    // would then prove nothing.
    ASSERT_EQ(TimeData::NowTimestamp(), c.now) << c.what;
    PlayerInfo info;
    info.logined_at_unix = c.login;
    EXPECT_EQ(info.GetLoginSpan(), seconds(c.spanSeconds)) << c.what;
  }
  // logined_at_unix −1 reads back as −1.
  PlayerInfo info;
  info.logined_at_unix = -1;
  EXPECT_EQ(Serializer::Deserialize<PlayerInfo>(Serializer::Serialize(info)).logined_at_unix, -1);
}

}  // namespace
}  // namespace Vantor::Tests
