// A battle the peer played, as a replay: the record file of its envelopes reads back through the client's own
// record reader without the connection's heartbeats and relayed pointer moves, and its list entry names both sides of the battle's room.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReplayRecord.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/ReplayBattleData.h"
#include "battle/flow/Room.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/Serializer.h"

namespace BattlePeerReplayRecordTest_cases {

using namespace Vantor;

// Leaving out the body keeps Body absent, which is not the same as a body of zero bytes;
// heartbeats and turn starts are sent that way here.
ResponseMessage Envelope(MessageHandlerID id, std::optional<std::vector<uint8_t>> body = std::nullopt) {
  ResponseMessage m;
  m.HandlerID = static_cast<int32_t>(id);
  m.Body = std::move(body);
  return m;
}

// Builds a room envelope whose players keep the given order, so a test can put the viewer first or
// second. The room id is fixed at 81, which the tests look for after decoding.
ResponseMessage RoomMessage(MessageHandlerID id, std::vector<std::pair<int32_t, std::string>> players) {
  Room room;
  room.RoomId = 81;
  room.Players.emplace();
  for (auto& [id_, name] : players) {
    Player p;
    p.PlayerId = id_;
    p.Name = name;
    p.IconId = id_ / 1000;
    p.RankId = 2;
    // The common prefix lets a test search a whole record file for a leftover session id.
    p.SessionId = "session-of-" + name;
    room.Players->push_back(p);
  }
  return Envelope(id, Serializer::Serialize(room));
}

class BattlePeerReplayRecordTest : public ::testing::Test {
 protected:
  // gtest constructs the fixture anew for each test, so the resolver is registered before a test
  // body serializes anything.
  BattlePeerReplayRecordTest() { Serializer::RegistResolver(); }
};

TEST_F(BattlePeerReplayRecordTest, TheRecordHoldsTheBattlesEnvelopesInOrderWithoutHeartbeatsOrRelays) {
  BattleMessageData start;
  start.MessageSeq = 1;
  // Seven envelopes go in; two heartbeats and one relay are to be dropped, which leaves Ready,
  // BattleStart, TurnStart and Result: 7 - 3 = 4.
  const std::vector<ResponseMessage> sent = {
      RoomMessage(MessageHandlerID::Ready, {{5001, "self"}, {9001, "rival"}}),
      Envelope(MessageHandlerID::HeartBeat),
      Envelope(MessageHandlerID::BattleStart, Serializer::Serialize(start)),
      Envelope(MessageHandlerID::TurnStart),
      Envelope(MessageHandlerID::MessageRelay),
      Envelope(MessageHandlerID::HeartBeat),
      Envelope(MessageHandlerID::Result),
  };
  size_t count = 0;
  const std::string file = BattlePeer::RecordFileOf(sent, &count);
  EXPECT_EQ(count, 4u);
  const auto read = ReplayBattleStream::Decode(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
  std::vector<int32_t> handlers;
  for (const ResponseMessage& m : read) handlers.push_back(m.HandlerID);
  // Ready is 21, BattleStart 1, TurnStart 9 and Result 8, so this is the order of sending and not
  // of the numbers.
  EXPECT_EQ(handlers, (std::vector<int32_t>{21, 1, 9, 8}));
  // Index 1 is the BattleStart, since the heartbeat sent before it is no longer in the list.
  EXPECT_EQ(Serializer::Deserialize<BattleMessageData>(*read[1].Body).MessageSeq, 1) << "the body as it was sent";
  // The room keeps its members but not their session ids.
  const Room room = Serializer::Deserialize<Room>(*read[0].Body);
  EXPECT_EQ(room.RoomId, 81);
  ASSERT_TRUE(room.Players && room.Players->size() == 2);
  for (const auto& player : *room.Players) {
    ASSERT_TRUE(player.has_value());
    EXPECT_FALSE(player->SessionId.has_value()) << player->PlayerId;
  }
  // The raw file is searched as well, since the loop above sees just the field that the decoder
  // fills.
  EXPECT_EQ(file.find("session-of-"), std::string::npos);
  EXPECT_EQ((*room.Players)[1]->Name, "rival");

  // A room body that does not read is no room to keep.
  size_t one = 0;
  (void)BattlePeer::RecordFileOf({Envelope(MessageHandlerID::Ready, std::vector<uint8_t>{0xC1}),
                                  Envelope(MessageHandlerID::Result)},
                                 &one);
  // 0xC1 is the one byte MessagePack never uses, so the Ready body cannot be decoded and its
  // envelope is dropped, while the Result after it is still counted.
  EXPECT_EQ(one, 1u);

  // Starts at a value other than 0, so the check proves that the count is written even when
  // nothing is kept.
  size_t none = 7;
  const std::string empty = BattlePeer::RecordFileOf({Envelope(MessageHandlerID::HeartBeat)}, &none);
  EXPECT_EQ(none, 0u);
  EXPECT_TRUE(ReplayBattleStream::Decode(std::span(reinterpret_cast<const uint8_t*>(empty.data()), empty.size())).empty());
}

TEST_F(BattlePeerReplayRecordTest, TheListEntryNamesTheViewerAndTheOpponentFromTheLastRoomWithTheFixturesSummaries) {
  // The sides are keyed by player id as text and carry different summaries, 5001 without a deck
  // cost and 9001 without orgs, so the checks below can tell an absent summary from one taken from
  // the wrong side.
  const nlohmann::json fixture = nlohmann::json::parse(R"({
      "viewer": 5001, "win": true, "turn": 3,
      "sides": {"5001": {"rating_point": 1500, "card_type_num": {"p": 5001, "t": [30, 8, 2]}, "orgs": [1, 3]},
                "9001": {"deck_cost_data": {"p": 9001, "c": [{"c": 2, "n": 16}]}}}})");
  // The matching room names an opponent who left; the room the battle started with is the one that counts.
  const std::vector<ResponseMessage> sent = {
      RoomMessage(MessageHandlerID::Matching, {{4001, "gone"}, {5001, "self"}}),
      RoomMessage(MessageHandlerID::Ready, {{9001, "rival"}, {5001, "self"}}),
      Envelope(MessageHandlerID::BattleStart),
  };
  const nlohmann::json entry =
      BattlePeer::ReplayEntryOf(fixture, sent, 810000001, "http://127.0.0.1:1/records/810000001.brd", 2, 1700000000);
  // Read as the client reads the list.
  const auto record = Serializer::Deserialize<ReplayBattleData>(nlohmann::json::to_msgpack(entry));
  EXPECT_EQ(record.m_Id, 810000001);
  EXPECT_TRUE(record.m_Win);
  EXPECT_EQ(record.m_Turn, 3);
  EXPECT_EQ(record.m_MatchId, 81);
  EXPECT_EQ(record.m_Version, 2);
  EXPECT_EQ(record.m_Date, 1700000000);
  EXPECT_EQ(record.m_Url, "http://127.0.0.1:1/records/810000001.brd");
  ASSERT_TRUE(record.m_PlayerData && record.m_OpponentData);
  // The viewer is second in the Ready room, so the side is chosen by matching the fixture's viewer
  // id and not by position.
  EXPECT_EQ(record.m_PlayerData->m_PlayerId, 5001);
  EXPECT_EQ(record.m_PlayerData->m_Name, "self");
  EXPECT_EQ(record.m_PlayerData->m_IconId, 5);
  EXPECT_EQ(record.m_PlayerData->m_RatingPoint, 1500);
  ASSERT_TRUE(record.m_PlayerData->m_CardTypeNum.has_value());
  EXPECT_EQ(record.m_PlayerData->m_Orgs, (std::vector<int32_t>{1, 3}));
  EXPECT_FALSE(record.m_PlayerData->m_DeckCostData.has_value());
  EXPECT_EQ(record.m_OpponentData->m_PlayerId, 9001);
  EXPECT_EQ(record.m_OpponentData->m_Name, "rival");
  ASSERT_TRUE(record.m_OpponentData->m_DeckCostData.has_value());
  EXPECT_FALSE(record.m_OpponentData->m_Orgs.has_value());
}

TEST_F(BattlePeerReplayRecordTest, ABattleWithoutARoomOfTheViewerAndAnOpponentHasNoEntry) {
  const nlohmann::json fixture = {{"viewer", 5001}};
  // The cases in turn: no messages, a room that cannot be decoded, the viewer alone, and two
  // players of whom neither is the viewer.
  const std::vector<std::vector<ResponseMessage>> cases = {
      {},
      {Envelope(MessageHandlerID::Ready, std::vector<uint8_t>{0xC1})},
      {RoomMessage(MessageHandlerID::Ready, {{5001, "self"}})},
      {RoomMessage(MessageHandlerID::Ready, {{9001, "rival"}, {9002, "other"}})},
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(BattlePeer::ReplayEntryOf(fixture, cases[i], 1, "u", 1, 0), std::runtime_error) << i;
}

}  // namespace BattlePeerReplayRecordTest_cases
