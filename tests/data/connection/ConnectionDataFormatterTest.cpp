/*
 * Pins the MessagePack bytes of request records, reply envelopes and player data diffs, and what
 * reading such bytes restores. Expected bytes are spelled out as hex text built with Key, or
 * assembled with Concat around a serialized record from Match. The later tests wrap a record in
 * its union cases, read it back through a base pointer and then run a reply through it, so
 * decoding and callback binding are covered together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/connection/ConnectionDataFormatterRows.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/ReplyFixture.h"

namespace Vantor::ReplyTests {
namespace {

using ConnectionDatas::BattleFreeMatch;
using ConnectionDatas::NoAuthConnectionBase;
using Tests::HexBytes;

// "key" as a fixstr.
std::string Key(const std::string& key) {
  // A fixstr holds its length in the low five bits, so this works for keys of up to 31 bytes. "id"
  // becomes a2 69 64, and the 16 bytes of "updated_missions" start with b0.
  std::vector<uint8_t> bytes{static_cast<uint8_t>(0xa0 | key.size())};
  bytes.insert(bytes.end(), key.begin(), key.end());
  return HexBytes(bytes);
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::shared_ptr<BattleFreeMatch> Match(int64_t deck) {
  auto match = std::make_shared<BattleFreeMatch>();
  auto data = std::make_shared<BattleFreeMatch::RequestData>();
  data->deck_id = deck;
  match->Request = data;
  return match;
}

class ConnectionDataFormatterTest : public ReplyFixture {};

TEST_F(ConnectionDataFormatterTest, EnvelopesWriteEveryKeyWithNilForNull) {
  // 84 opens a map of four entries and c0 is nil, so a null member keeps its key rather than being
  // dropped.
  EXPECT_EQ(HexBytes(Serializer::Serialize(RPCParameter::ResponseData{})),
            "84 " + Key("jsonrpc") + " c0 " + Key("id") + " c0 " + Key("error") + " c0 " + Key("app_error") + " c0");
  EXPECT_EQ(HexBytes(Serializer::Serialize(RPCParameter::ModifiablePlayerResult{})),
            "83 " + Key("updated") + " c0 " + Key("deleted") + " c0 " + Key("updated_missions") + " c0");
  // A method's own keys first, then the diff's.
  DeckAddResult result;
  result.created_deck_id = 3;
  // The count covers both parts: one key of the result plus three of the diff gives 84, and the
  // number 3 fits in the single byte 03.
  EXPECT_EQ(HexBytes(Serializer::Serialize(result)), "84 " + Key("created_deck_id") + " 03 " + Key("updated") + " c0 " +
                                                         Key("deleted") + " c0 " + Key("updated_missions") + " c0");
  // A reply: "result" first, then the envelope's four.
  EXPECT_EQ(HexBytes(Serializer::Serialize(BattleFreeMatch::ResponseData{})),
            "85 " + Key("result") + " c0 " + Key("jsonrpc") + " c0 " + Key("id") + " c0 " + Key("error") + " c0 " +
                Key("app_error") + " c0");
}

TEST_F(ConnectionDataFormatterTest, ADiffReadsItsPlayerDataSetsAndMissions) {
  auto updated = Items({Item(1001, 20)});
  auto missions = std::vector<std::shared_ptr<UpdatedMission>>{std::make_shared<UpdatedMission>()};
  missions[0]->dest = 4;
  const auto read = Serializer::Deserialize<DeckAddReply>(DiffBody(updated, Items({}), missions));
  // The ASSERT forms end the test here, before the lines below would follow a null pointer or an
  // empty optional.
  ASSERT_NE(read.result, nullptr);
  EXPECT_EQ(ItemsOf(read.result->updated), (std::vector<std::pair<int32_t, int32_t>>{{1001, 20}}));
  ASSERT_NE(read.result->deleted, nullptr);
  EXPECT_TRUE(read.result->deleted->t_item_list.has_value());
  // A new set holds every list, empty.
  ASSERT_TRUE(read.result->deleted->t_deck_list.has_value());
  EXPECT_TRUE(read.result->deleted->t_deck_list->empty());
  ASSERT_TRUE(read.result->updated_missions.has_value());
  EXPECT_EQ(read.result->updated_missions->at(0)->dest, 4);
}

TEST_F(ConnectionDataFormatterTest, AChangeSetReadsTheServersFullTableNames) {
  // The text is parsed into bytes with just four keys, one of them null, so the checks below can
  // tell a list that was sent from one that was left out.
  const auto body = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(
      R"({"t_item_list":[{"m":1001,"n":20}],"t_deck_list":[{"i":42}],"t_card_list":[{"m":1}],"t_story_status":null})"));
  const auto set = Serializer::Deserialize<std::shared_ptr<PlayerDataSet>>(body);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(ItemsOf(set), (std::vector<std::pair<int32_t, int32_t>>{{1001, 20}}));
  ASSERT_TRUE(set->t_deck_list.has_value());
  EXPECT_EQ(set->t_deck_list->at(0)->id, 42);
  // A key missing from the map leaves its optional without a value, unlike the empty lists of a
  // new set, which do have one.
  EXPECT_FALSE(set->t_deck_card_list.has_value());
  EXPECT_EQ(set->t_player, nullptr);
}

TEST_F(ConnectionDataFormatterTest, ARequestRecordWritesNineKeysAndRestoresThree) {
  auto match = Match(5);
  match->RequestList = std::vector<std::optional<std::string>>{"{}"};
  const std::vector<uint8_t> bytes = Serializer::Serialize(*match);
  const auto json = nlohmann::ordered_json::from_msgpack(bytes);
  // The key order is part of the check, since ordered_json keeps the order in which the keys stood
  // in the bytes.
  EXPECT_EQ(json.dump(), R"({"Request":{"deck_id":5},"RequestList":["{}"],"EncryptFlg":true,"HttpMethod":5,)"
                         R"("Uri":"http://127.0.0.1:8080/rpc","Jsonrpc":"2.0","Id":"1","Method":"battle/free_match",)"
                         R"("BatchType":false})");

  const BattleFreeMatch read = Serializer::Deserialize<BattleFreeMatch>(bytes);
  ASSERT_NE(read.Request, nullptr);
  EXPECT_EQ(read.Request->ToJson().dump(), R"({"deck_id":5})");
  EXPECT_EQ(read.RequestList, match->RequestList);
  EXPECT_TRUE(read.EncryptFlg);

  // Keys that are left out read as zero: no request, no list, and the flag false.
  const BattleFreeMatch bare = Serializer::Deserialize<BattleFreeMatch>(std::vector<uint8_t>{0x80});
  EXPECT_EQ(bare.Request, nullptr);
  EXPECT_FALSE(bare.RequestList.has_value());
  EXPECT_FALSE(bare.EncryptFlg);
}

TEST_F(ConnectionDataFormatterTest, UnionsWriteOnlyTheirExactCase) {
  auto match = Match(9);
  const std::vector<uint8_t> record = Serializer::Serialize(*match);
  // 92 opens an array of two: the case number, then the record. The number 0 is written as d2 and
  // four bytes, although one byte could hold it.
  EXPECT_EQ(HexBytes(Serializer::Serialize(std::shared_ptr<ConnectionBase>(match))),
            HexBytes(Concat({0x92, 0xd2, 0x00, 0x00, 0x00, 0x00}, record)));
  // ConnectionBase is abstract, so no record is its exact case.
  class Open : public NoAuthConnectionBase {
    ReplyObject GetData(WWWKit::HKWWW&) const override { return {}; }
  };
  // The same object gives nil through a Parameter pointer, because the writer goes by the object's
  // exact type and does not step through the inner union to find it.
  EXPECT_EQ(HexBytes(Serializer::Serialize(std::shared_ptr<Parameter>(match))), "c0");
  EXPECT_EQ(HexBytes(Serializer::Serialize(std::shared_ptr<Parameter>(std::make_shared<Open>()))), "c0");
  EXPECT_EQ(HexBytes(Serializer::Serialize(std::shared_ptr<Parameter>())), "c0");
}

TEST_F(ConnectionDataFormatterTest, AParameterReadsABattleFreeMatchNestedInBothUnions) {
  const std::vector<uint8_t> record = Serializer::Serialize(*Match(12));
  // The two prefixes are the outer and the inner union, each with case 0 in its one-byte form. The
  // reader therefore takes the short form as well as the d2 form used when writing.
  const auto bytes = Concat({0x92, 0x00, 0x92, 0x00}, record);
  const auto value = Serializer::Deserialize<std::shared_ptr<Parameter>>(bytes);
  auto* match = dynamic_cast<BattleFreeMatch*>(value.get());
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->Request->ToJson().dump(), R"({"deck_id":12})");
  // Case 1 around the same record reads as null, while an array of one element, which has no room
  // for a record, throws.
  EXPECT_EQ(Serializer::Deserialize<std::shared_ptr<Parameter>>(Concat({0x92, 0x01}, record)), nullptr);
  EXPECT_THROW(Serializer::Deserialize<std::shared_ptr<ConnectionBase>>(std::vector<uint8_t>{0x91, 0x00}),
               MessagePack::SerializationError);

  // The record read back is bound to itself: its SUCCESS entry applies a diff without touching the
  // temporary it was read into.
  PlayerDataManager::SetPlayerDataSet(Items({Item(1, 1)}));
  // The single entry is there before the reply runs, so it was bound while reading and not by the
  // run.
  ASSERT_EQ(match->GetCallback().size(), 1u);
  // The envelope has a nil result, so the handler has no diff to apply and logs that instead.
  WWWKit::HKWWW reply(Response(Serializer::Serialize(BattleFreeMatch::ResponseData{})), nullptr, value);
  Run(value, reply);
  EXPECT_TRUE(host.log().Contains("result is null"));
}

}  // namespace
}  // namespace Vantor::ReplyTests
