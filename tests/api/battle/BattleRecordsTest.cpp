/*
 * Checks the battle, replay and challenge records without a network: their methods and flags, the
 * params they send, how their replies decode and the key order in which they are written. Replies
 * are assembled byte by byte with MapOf and the value helpers and read by DecodeBattleReply, while
 * KeysOf goes the other way and serializes a record to list its keys. Both directions need the
 * resolvers registered by the constant at the top. The last fixture runs whole SUCCESS callbacks
 * and checks that the sender's action comes before the merge into the shared player data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/BattleFreeMatch.h"
#include "api/BattleInviteList.h"
#include "api/MsgPackBytes.h"
#include "api/RequestParams.h"
#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/ReplayListRecords.h"
#include "api/battle/WeekEndChallengeRecords.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/ReplyFixture.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::ApiTests {
namespace {

using namespace ConnectionDatas;
using WWWKit::HKWWW;

// Runs during static initialization, before any test body, because both DecodeBattleReply and
// KeysOf go through the serializer.
inline const bool kBattleSerializerReady = (Serializer::RegistResolver(), true);

// Puts the bytes straight into a debug reply and decodes them as T. No record and no callback take
// part, so nothing is merged into the player data. Malformed input leaves as a SerializationError,
// which some tests expect.
template <class T>
std::shared_ptr<T> DecodeBattleReply(const Bytes& body) {
  HKWWW reply = HKWWW::CreateDebugData(std::string());
  reply.DebugResponseBytes = body;
  return reply.GetData<T>();
}

// Writes a map header with the number of entries, then each key followed by its already encoded
// value: MapOf({{"a", Int(1)}}) gives Map(1), Str("a"), Int(1). The list keeps the given order and
// allows a key twice, which a std::map would not; the tests on key order and on repeated keys need
// both.
Bytes MapOf(std::initializer_list<std::pair<std::string_view, Bytes>> entries) {
  Bytes out = Map(entries.size());
  for (const auto& [key, value] : entries) out = Cat({out, Str(key), value});
  return out;
}

// The keys of a record as the client writes them, in wire order.
template <class T>
std::vector<std::string> KeysOf(const T& record) {
  // ordered_json keeps the keys as they were written; plain json would sort them and hide a wrong
  // order.
  const nlohmann::ordered_json written = nlohmann::ordered_json::from_msgpack(Serializer::Serialize(record));
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  return keys;
}

// One table for the 21 records, since apart from the method and the modifies flag they must all
// answer alike.
TEST(BattleRecordShape, MethodsFlagsAndTheInheritedCall) {
  struct Row {
    std::shared_ptr<RPCParameter> record;
    const char* method;
    // True for battle/rank_match, battle/result, wec/init and wec/reset, the records whose success
    // also updates the player data. A wrong flag would change what happens to the diff in their
    // replies.
    bool modifies;
  };
  const std::vector<Row> rows = {
      {std::make_shared<BattleFreeMatch>(), "battle/free_match", false},
      {std::make_shared<BattleRankMatch>(), "battle/rank_match", true},
      {std::make_shared<BattlePractice>(), "battle/practice", false},
      {std::make_shared<BattlePuzzle>(), "battle/puzzle", false},
      {std::make_shared<BattleStory>(), "battle/story", false},
      {std::make_shared<BattleWec>(), "battle/wec", false},
      {std::make_shared<BattleTutorial>(), "battle/tutorial", false},
      {std::make_shared<BattleCreateRoom>(), "battle/create_room", false},
      {std::make_shared<BattleJoinRoom>(), "battle/join_room", false},
      {std::make_shared<BattleJoinInvitedRoom>(), "battle/join_invited_room", false},
      {std::make_shared<BattleInviteFriend>(), "battle/invite_friend", false},
      {std::make_shared<BattleCancelInvite>(), "battle/cancel_invite", false},
      {std::make_shared<BattleInviteList>(), "battle/invite_list", false},
      {std::make_shared<BattleResult>(), "battle/result", true},
      {std::make_shared<ReplayMyList>(), "replay/my_list", false},
      {std::make_shared<ReplayOtherList>(), "replay/other_list", false},
      {std::make_shared<ReplaySearch>(), "replay/search", false},
      {std::make_shared<BattleRecord>(), "battle/record", false},
      {std::make_shared<WecInit>(), "wec/init", true},
      {std::make_shared<WecReset>(), "wec/reset", true},
      {std::make_shared<PlayerFirstMatchInfo>(), "player/first_match_info", false},
  };
  // The records in the table exist already, so Uri has to read the host when it is asked and not
  // when the record is made.
  HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    // The rows hold RPCParameter pointers, so the cast checks at run time that each record also
    // derives from ConnectionBase.
    EXPECT_NE(std::dynamic_pointer_cast<ConnectionBase>(row.record), nullptr);
    EXPECT_EQ(row.record->Method(), row.method);
    EXPECT_EQ(row.record->IsPlayerDataModifie(), row.modifies);
    EXPECT_TRUE(row.record->AuthenticationRequired());
    EXPECT_FALSE(row.record->BatchType());
    EXPECT_EQ(row.record->Uri(), "http://127.0.0.1:8080/rpc");
    EXPECT_EQ(row.record->Jsonrpc(), "2.0");
    // The id is the text "1", not a number.
    EXPECT_EQ(row.record->Id(), "1");
  }
  // Static state again: the next test must find no host set.
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(BattleRecordParams, TheJsonEachCallSends) {
  auto free = std::make_shared<BattleFreeMatch>();
  auto freeParams = std::make_shared<BattleFreeMatch::RequestData>();
  freeParams->deck_id = 12;
  free->Request = freeParams;
  // This compares the raw text, which the client indents by four spaces. The checks below go
  // through Params and compare parsed values, where only keys, values and their order count.
  EXPECT_EQ(WWWKit::HttpClient::RequestJson(*free), nlohmann::json({{"deck_id", 12}}).dump(4));

  // The tutorial sender never sets the deck.
  BattleTutorial tutorial;
  // The request object is left at its defaults, and deck_id still has to appear, as 0, instead of
  // being dropped.
  tutorial.Request = std::make_shared<BattleTutorial::RequestData>();
  EXPECT_EQ(Params(tutorial), nlohmann::ordered_json({{"deck_id", 0}}));

  BattlePractice practice;
  auto practiceParams = std::make_shared<BattlePractice::RequestData>();
  practiceParams->deck_id = 3;
  practiceParams->m_practice_id = 40;
  practice.Request = practiceParams;
  // ordered_json compares entries in sequence, so swapping the two members in the record would
  // fail here although the values are right.
  EXPECT_EQ(Params(practice), nlohmann::ordered_json({{"deck_id", 3}, {"m_practice_id", 40}}));

  BattleStory story;
  auto storyParams = std::make_shared<BattleStory::RequestData>();
  storyParams->deck_id = 5;
  storyParams->stage_battle_id = 101;
  storyParams->m_event_id = 9;
  story.Request = storyParams;
  EXPECT_EQ(Params(story), nlohmann::ordered_json({{"deck_id", 5}, {"stage_battle_id", 101}, {"m_event_id", 9}}));

  BattleWec wec;
  auto wecParams = std::make_shared<BattleWec::RequestData>();
  wecParams->deck_id = 6;
  wecParams->m_wec_id = 7;
  wec.Request = wecParams;
  EXPECT_EQ(Params(wec), nlohmann::ordered_json({{"deck_id", 6}, {"m_wec_id", 7}}));

  // The challenge calls' id is 64 bits wide; the room number goes out as typed.
  WecInit init;
  auto initParams = std::make_shared<WecInit::RequestData>();
  // 1 << 40 is 1099511627776, so an id cut to 32 bits would arrive as 0.
  initParams->m_wec_id = int64_t{1} << 40;
  init.Request = initParams;
  EXPECT_EQ(Params(init), nlohmann::ordered_json({{"m_wec_id", int64_t{1} << 40}}));
  BattleJoinRoom join;
  auto joinParams = std::make_shared<BattleJoinRoom::RequestData>();
  // The largest signed 32-bit value; it must go out as a number, unchanged.
  joinParams->room_id = 2147483647;
  join.Request = joinParams;
  EXPECT_EQ(Params(join), nlohmann::ordered_json({{"room_id", 2147483647}}));

  // An empty params object and no params object both send "{}"; the replay lists store theirs at once.
  BattleCreateRoom create;
  create.Request = std::make_shared<BattleCreateRoom::RequestData>();
  ReplayMyList mine;
  ReplayOtherList others;
  // The records have different types, so the list names the common base pointer; the compiler
  // could not deduce one type from the three addresses.
  for (const Parameter* record : std::initializer_list<const Parameter*>{&create, &mine, &others}) {
    EXPECT_NE(record->Request, nullptr);
    EXPECT_EQ(WWWKit::HttpClient::RequestJson(*record), "{}");
  }
  BattleCancelInvite cancel;
  BattleInviteList invites;
  BattleRecord battleRecord;
  for (const Parameter* record : std::initializer_list<const Parameter*>{&cancel, &invites, &battleRecord}) {
    // With Request null there is nothing to serialize, so the client itself has to supply the
    // empty object.
    EXPECT_EQ(record->Request, nullptr);
    EXPECT_EQ(WWWKit::HttpClient::RequestJson(*record), "{}");
  }
  ReplaySearch search;
  // The search record also makes its own request, but that one has a member, so its untouched form
  // sends an id of 0 and not "{}".
  EXPECT_EQ(Params(search), nlohmann::ordered_json({{"id", 0}}));
}

// Each block pins one rule of the reader on a different battle reply: unknown keys, repeated keys,
// missing flags, a nil result and input that must be refused.
TEST(BattleRecordReading, TheDecodingRulesOnTheBattleReplies) {
  const Bytes endpoint = Str("wss://battle.example.com/");
  {
    // Keys the record does not know are skipped whole, nested containers and all; "Token" is not "token".
    const auto got = DecodeBattleReply<BattlePractice::ResponseData>(Reply(MapOf(
        {{"extra", MapOf({{"a", Cat({Array(2), Int(1), MapOf({{"b", Array(0)}})})}})},
         {"endpoint", endpoint},
         {"Token", Str("T-1")},
         {"later", Array(0)}})));
    // The unknown map stands before endpoint, so a skip that stopped inside its nested array, or
    // went one value too far, would lose the endpoint that follows.
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->endpoint, std::optional<std::string>("wss://battle.example.com/"));
    EXPECT_FALSE(got->result->token.has_value());
  }
  {
    // A key twice keeps the last value.
    const auto got = DecodeBattleReply<BattleTutorial::ResponseData>(
        Reply(MapOf({{"token", Str("first")}, {"endpoint", endpoint}, {"token", Str("second")}})));
    // The map header counts three entries although only two keys differ. The repeat comes after
    // another key, so the reader must overwrite a value it has already stored.
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->token, std::optional<std::string>("second"));
  }
  {
    // Missing flags read false.
    const Bytes bare = Reply(MapOf({{"endpoint", endpoint}, {"token", Str("T")}}));
    // The same body is read as four types. Each starts from its own defaults, and a flag that
    // never arrives must not bar a battle or report a missing room.
    EXPECT_FALSE(DecodeBattleReply<BattleRankMatch::ResponseData>(bare)->result->penalty_locked);
    EXPECT_FALSE(DecodeBattleReply<BattleStory::ResponseData>(bare)->result->out_of_term);
    EXPECT_FALSE(DecodeBattleReply<BattleWec::ResponseData>(bare)->result->out_of_term);
    EXPECT_FALSE(DecodeBattleReply<BattleJoinRoom::ResponseData>(bare)->result->not_found);
    // An empty map still gives a result object with its defaults, unlike the nil result in the
    // next block.
    EXPECT_FALSE(DecodeBattleReply<WecInit::ResponseData>(Reply(Map(0)))->result->out_of_term);
  }
  {
    // "result" nil: a reply without a result.
    const Bytes nil = Reply(Nil());
    // The envelope decodes and only its result is null, so a sender has to test result before
    // reading from it.
    EXPECT_EQ(DecodeBattleReply<BattleRankMatch::ResponseData>(nil)->result, nullptr);
    EXPECT_EQ(DecodeBattleReply<BattleCreateRoom::ResponseData>(nil)->result, nullptr);
    EXPECT_EQ(DecodeBattleReply<BattleResult::ResponseData>(nil)->result, nullptr);
    EXPECT_EQ(DecodeBattleReply<ReplaySearch::ResponseData>(nil)->result, nullptr);
    EXPECT_EQ(DecodeBattleReply<PlayerFirstMatchInfo::ResponseData>(nil)->result, nullptr);
  }
  // A string where an int belongs, and a result nested past the reader's bound, are decoding errors.
  EXPECT_THROW(DecodeBattleReply<BattleCreateRoom::ResponseData>(Reply(MapOf({{"room_id", Str("12")}}))),
               MessagePack::SerializationError);
  // Built from the inside out: it starts as nil, and each pass wraps it in another map of one
  // entry, giving 200 levels. The key "x" is not a field of the result, so the depth limit has to
  // hold while unknown values are being skipped as well.
  Bytes deep = Nil();
  for (int i = 0; i < 200; ++i) deep = Cat({Map(1), Str("x"), deep});
  EXPECT_THROW(DecodeBattleReply<BattleFreeMatch::ResponseData>(Reply(deep)), MessagePack::SerializationError);
}

TEST(BattleRecordReading, RoomAndInvitationReplies) {
  // The reply has every field filled although not_found is true, so the flag must not stop the
  // rest from being read. 4321 fits 16 bits, while 900000000123 needs 64.
  const auto invited = DecodeBattleReply<BattleJoinInvitedRoom::ResponseData>(Reply(MapOf(
      {{"endpoint", Str("wss://b/")}, {"token", Str("T")}, {"not_found", True()},
       {"display_room_id", Int(4321, IntForm::UInt16)}, {"room_id", Int(900000000123, IntForm::Int64)}})));
  ASSERT_TRUE(invited && invited->result);
  EXPECT_TRUE(invited->result->not_found);
  EXPECT_EQ(invited->result->display_room_id, 4321);
  EXPECT_EQ(invited->result->room_id, 900000000123);

  // The invite reply is the envelope: a "result" it carries anyway is skipped.
  BattleInviteFriend inviteFriend;
  // The first body ends with the envelope's four entries and the second adds a result. Both are
  // decoded by the record's own GetData, so the type it picks is tested as well.
  for (const Bytes& body : {Cat({Map(4), EnvelopeEntries()}), Reply(MapOf({{"x", Int(1)}}))}) {
    HKWWW reply = HKWWW::CreateDebugData(std::string());
    reply.DebugResponseBytes = body;
    const auto decoded = inviteFriend.GetData(reply).As<BattleInviteFriend::ResponseData>();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->jsonrpc, std::optional<std::string>("2.0"));
    // The decoded type has no member of that name, so the extra result was passed over and not
    // kept.
    EXPECT_FALSE(decoded->GetMember("result").has_value());
  }

  // An empty array must become an empty list, which the sender can loop over, and not a missing
  // one.
  const auto none = DecodeBattleReply<BattleInviteList::ResponseData>(Reply(MapOf({{"invite_list", Array(0)}})));
  ASSERT_TRUE(none && none->result && none->result->invite_list);
  EXPECT_TRUE(none->result->invite_list->empty());

  // The two rows differ on purpose. The first has nil for player_info; the second writes
  // player_info before invite_id, so the nested map has to be read to its exact end for 502 to
  // land in the right field.
  const auto listed = DecodeBattleReply<BattleInviteList::ResponseData>(Reply(MapOf({{"invite_list",
      Cat({Array(2), MapOf({{"invite_id", Int(501, IntForm::UInt16)}, {"player_info", Nil()}}),
           MapOf({{"player_info", MapOf({{"player_id", Int(1002, IntForm::UInt16)}, {"name", Str("Mika")}})}, {"invite_id", Int(502, IntForm::UInt16)}})})}})));
  ASSERT_TRUE(listed && listed->result && listed->result->invite_list);
  ASSERT_EQ(listed->result->invite_list->size(), 2u);
  EXPECT_EQ((*listed->result->invite_list)[0]->invite_id, 501);
  // A nil nested record becomes a null pointer, and the row itself stays in the list.
  EXPECT_EQ((*listed->result->invite_list)[0]->player_info, nullptr);
  ASSERT_NE((*listed->result->invite_list)[1]->player_info, nullptr);
  EXPECT_EQ((*listed->result->invite_list)[1]->player_info->name, std::optional<std::string>("Mika"));
}

TEST(BattleRecordReading, ResultForms) {
  // Keys are looked up by name: a rematch written endpoint first reads the same.
  const auto room = DecodeBattleReply<BattleResult::ResponseData>(Reply(MapOf(
      {{"battle_mode", Int(2)},
       {"next_battle", MapOf({{"endpoint", Str("wss://b/")}, {"next_room_id", Int(4322, IntForm::UInt16)},
                              {"token", Str("NEXT")}, {"deck_id", Int(12)}})},
       {"reward_item", MapOf({{"reward_type", Int(3)}, {"reward_id", Int(77)}, {"reward_num", Int(1)}})}})));
  ASSERT_TRUE(room && room->result && room->result->next_battle);
  EXPECT_EQ(room->result->next_battle->token, std::optional<std::string>("NEXT"));
  EXPECT_EQ(room->result->next_battle->endpoint, std::optional<std::string>("wss://b/"));
  EXPECT_EQ(room->result->next_battle->next_room_id, 4322);
  EXPECT_EQ(room->result->next_battle->deck_id, 12);
  ASSERT_TRUE(room->result->reward_item);
  EXPECT_EQ(room->result->reward_item->reward_id, 77);
  // The story part was not sent, so it stays null. Which parts are present depends on the kind of
  // battle, and a reader has to check each before using it.
  EXPECT_EQ(room->result->story_battle_result, nullptr);

  // A room form without a rematch decodes; the room battle just cannot offer one.
  const auto noRematch = DecodeBattleReply<BattleResult::ResponseData>(Reply(MapOf({{"battle_mode", Int(2)}})));
  ASSERT_TRUE(noRematch && noRematch->result);
  EXPECT_EQ(noRematch->result->next_battle, nullptr);
  // A missing list has no value, which is not the same as a list with nothing in it.
  EXPECT_FALSE(noRematch->result->reward_colors.has_value());

  // The challenge form: battle_mode 8 with wec_result in place of next_battle.
  const auto wec = DecodeBattleReply<BattleResult::ResponseData>(Reply(MapOf(
      {{"battle_mode", Int(8)},
       {"reward_colors", Cat({Array(2), Int(2), Int(0)})},
       {"wec_result", MapOf({{"win_count", Int(2)}, {"is_new_record", True()},
                             {"match_results", Cat({Array(3), Int(1), Int(2), Int(3)})}})}})));
  ASSERT_TRUE(wec && wec->result && wec->result->wec_result);
  // The elements keep their wire order, 2 before 0, and the 0 is a value like any other. The outer
  // parentheses are for the macro, which would otherwise split at the comma in the braces.
  EXPECT_EQ(wec->result->reward_colors, (std::optional<std::vector<int32_t>>{{2, 0}}));
  EXPECT_EQ(wec->result->wec_result->win_count, 2);
  EXPECT_TRUE(wec->result->wec_result->is_new_record);
  EXPECT_EQ(wec->result->wec_result->match_results, (std::optional<std::vector<int32_t>>{{1, 2, 3}}));
  // This reward_item belongs to wec_result and is separate from the one directly in the result, so
  // a reader has to look at the right level.
  EXPECT_EQ(wec->result->wec_result->reward_item, nullptr);
}

TEST(BattleRecordReading, ReplayListsAndFirstMatch) {
  // One player's side of a replay. The player id, 1 << 33 or 8589934592, does not fit 32 bits. The
  // array under "t" holds 24, 12 and 4, and the check on spellNum below expects the middle one.
  const Bytes side = MapOf({{"name", Str("Ren")}, {"player_id", Int(int64_t{1} << 33, IntForm::Int64)},
                            {"card_type_num", MapOf({{"p", Int(1)}, {"t", Cat({Array(3), Int(24), Int(12), Int(4)})}})},
                            {"orgs", Cat({Array(2), Int(1), Int(3)})}});
  // Builds one replay entry. Only the id and match number vary; each entry shares the same player
  // side and has nil for the opponent. The turn and date keys are left out, which the reader has
  // to accept.
  auto entry = [&](int64_t id, int32_t match) {
    return MapOf({{"id", Int(id, IntForm::Int64)}, {"match_id", Int(match)}, {"win", True()},
                  {"url", Str("https://records.example.com/r.brd")}, {"version", Int(1)},
                  {"player_battle_data", side}, {"opponent_battle_data", Nil()}});
  };
  // Three entries, one match with a single side: the pairing is the browser's concern.
  const auto others = DecodeBattleReply<ReplayOtherList::ResponseData>(
      Reply(MapOf({{"records", Cat({Array(3), entry(7100000001, 21), entry(7100000002, 21), entry(7100000003, 22)})}})));
  ASSERT_TRUE(others && others->result && others->result->records);
  // The reader keeps all three entries, including the two that share match 21; it neither joins
  // nor drops any.
  ASSERT_EQ(others->result->records->size(), 3u);
  // The members have names of their own, so these checks also prove the mapping from wire keys,
  // such as match_id to m_MatchId.
  const ReplayBattleData& first = *(*others->result->records)[0];
  EXPECT_EQ(first.m_Id, 7100000001);
  EXPECT_EQ(first.m_MatchId, 21);
  EXPECT_TRUE(first.m_Win);
  ASSERT_TRUE(first.m_PlayerData);
  EXPECT_EQ(first.m_PlayerData->m_PlayerId, int64_t{1} << 33);
  ASSERT_TRUE(first.m_PlayerData->m_CardTypeNum);
  // spellNum is worked out from the array under "t": of 24, 12 and 4 it gives 12, the second.
  EXPECT_EQ(first.m_PlayerData->m_CardTypeNum->spellNum(), 12);
  EXPECT_EQ(first.m_PlayerData->m_Orgs, (std::optional<std::vector<int32_t>>{{1, 3}}));
  // The opponent was sent as nil, so code that shows a replay must allow for a side that is not
  // there.
  EXPECT_EQ(first.m_OpponentData, nullptr);
  EXPECT_EQ((*others->result->records)[2]->m_MatchId, 22);

  const auto empty = DecodeBattleReply<ReplaySearch::ResponseData>(Reply(MapOf({{"records", Array(0)}})));
  // A search that finds nothing still has a result and a records list, so the length alone tells
  // the outcome.
  ASSERT_TRUE(empty && empty->result && empty->result->records);
  EXPECT_TRUE(empty->result->records->empty());

  const auto record = DecodeBattleReply<BattleRecord::ResponseData>(Reply(MapOf({{"url", Str("https://r/1.brd")}, {"version", Int(3)}})));
  ASSERT_TRUE(record && record->result);
  EXPECT_EQ(record->result->version, 3);

  // is_first_match looks like a flag but is a number: 2 has to survive, where a bool would turn it
  // into 1.
  const auto firstMatch = DecodeBattleReply<PlayerFirstMatchInfo::ResponseData>(
      Reply(MapOf({{"is_first_match", Int(2)}, {"count", Int(5)}})));
  ASSERT_TRUE(firstMatch && firstMatch->result);
  EXPECT_EQ(firstMatch->result->is_first_match, 2);
  EXPECT_EQ(firstMatch->result->count, 5);
}

// The records are written with their defaults, so a key listed here appears even when its value is
// null or zero. Moving, renaming or adding a member changes these lists.
TEST(BattleRecordWriting, KeysInWireOrderOwnThenBase) {
  using V = std::vector<std::string>;
  // The three keys at the end, updated, deleted and updated_missions, are the player data diff.
  // They come after the members of the result itself, here and in the other results that have
  // them.
  EXPECT_EQ(KeysOf(BattleRankMatch::Result{}),
            (V{"endpoint", "token", "penalty_locked", "updated", "deleted", "updated_missions"}));
  // The same rule for the envelope: result is the record's own member and comes first, then the
  // four shared ones.
  EXPECT_EQ(KeysOf(BattleRankMatch::ResponseData{}), (V{"result", "jsonrpc", "id", "error", "app_error"}));
  EXPECT_EQ(KeysOf(BattleResult::Result{}),
            (V{"battle_mode", "result", "before_player_point", "player_point", "before_rating_point", "rating_point",
               "battle_count", "win_streak_count", "before_m_rank_id", "after_m_rank_id", "reward_colors",
               "reward_grade", "before_reward_grade", "total_reward_num_today", "reward_item", "next_battle",
               "story_battle_result", "wec_result", "updated", "deleted", "updated_missions"}));
  // The rematch writes token before endpoint, the reverse of the start results. Reading is not
  // affected, since keys are matched by name.
  EXPECT_EQ(KeysOf(BattleResult::NextBattleData{}), (V{"token", "endpoint", "deck_id", "next_room_id"}));
  EXPECT_EQ(KeysOf(BattleResult::WecResult{}),
            (V{"battle_count", "win_count", "max_win_count", "is_new_record", "reward_item", "match_results"}));
  EXPECT_EQ(KeysOf(BattleResult::StoryBattleResult{}), (V{"m_stage_battle_id", "is_first_cleared", "m_event_id"}));
  EXPECT_EQ(KeysOf(BattleJoinInvitedRoom::Result{}),
            (V{"endpoint", "token", "not_found", "display_room_id", "room_id"}));
  EXPECT_EQ(KeysOf(WecInit::Result{}), (V{"out_of_term", "updated", "deleted", "updated_missions"}));
  // These are the wire names, not the m_ names of the C++ members, so a renamed member must keep
  // its key.
  EXPECT_EQ(KeysOf(ReplayBattleData{}), (V{"id", "win", "turn", "match_id", "date", "url", "version",
                                           "player_battle_data", "opponent_battle_data"}));
  EXPECT_EQ(KeysOf(ReplayPlayerData{}),
            (V{"name", "player_id", "icon_id", "rank_id", "rating_point", "title_id", "deck_cost_data",
               "deck_main_cost_data", "card_type_num", "orgs"}));
  // Only the four envelope keys and no result, which is why a result sent in an invite reply has
  // nowhere to go.
  EXPECT_EQ(KeysOf(BattleInviteFriend::ResponseData{}), (V{"jsonrpc", "id", "error", "app_error"}));
}

// The diff of a rank match or a challenge reply is applied after the sender's action, whatever its flag.
class BattleDiffOrderTest : public ReplyTests::ReplyFixture {
 protected:
  // Runs one successful reply through the record's callbacks and returns the items the player data
  // held when the sender's action ran. flag receives penalty_locked or out_of_term from the reply
  // as that action decodes it.
  template <class Record>
  std::vector<std::pair<int32_t, int32_t>> RunSuccess(const std::shared_ptr<Record>& record, const Bytes& body,
                                                      bool& flag) {
    std::vector<std::pair<int32_t, int32_t>> seenByAction;
    // The action captures locals by reference, so it may run only while this function is active;
    // Run has to finish the callbacks before it returns.
    record->SetCallbackResult(ResponseStatus::SUCCESS, [&](HKWWW& reply, ResponseStatus) {
      seenByAction = ReplyTests::ItemsOf(PlayerDataManager::GetPlayerDataSet());
      const auto decoded = reply.GetData<typename Record::ResponseData>();
      if (decoded && decoded->result) {
        // if constexpr drops the branch that does not fit, so a record needs only the flag its own
        // result has; an ordinary if would have to compile both members for each type.
        if constexpr (std::is_same_v<Record, BattleRankMatch>) {
          flag = decoded->result->penalty_locked;
        } else {
          flag = decoded->result->out_of_term;
        }
      }
    });
    HKWWW reply(Response(body), nullptr, record);
    Run(record, reply);
    return seenByAction;
  }
};

// The player data starts with item 1 at a count of 1, and the diff sets it to 9. The action must
// still see 1, and after the run the set must hold 9: the new row replaces the old one, it is not
// added to make 10.
TEST_F(BattleDiffOrderTest, ARankMatchBarredByPenaltyAndAnOutOfTermChallengeStillMerge) {
  using Items = std::vector<std::pair<int32_t, int32_t>>;
  PlayerData::PlayerDataSet updated;
  updated.t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{ReplyTests::Item(1, 9)};
  // The diff goes through the client's own serializer, so its layout is the one a PlayerDataSet is
  // read back from. Only the item list is filled.
  const Bytes diff = Serializer::Serialize(updated);
  // The rank reply has a nil deleted and an empty updated_missions, while the challenge reply
  // leaves both keys out. The merge has to work with either form.
  const Bytes rank = Reply(MapOf({{"endpoint", Str("wss://b/")}, {"token", Str("T")}, {"penalty_locked", True()},
                                  {"updated", diff}, {"deleted", Nil()}, {"updated_missions", Array(0)}}));
  const Bytes wec = Reply(MapOf({{"out_of_term", True()}, {"updated", diff}}));

  // The sender's action sees the data as it was; the flag bars the battle, not the merge.
  const auto expectMergedAfterTheAction = [&](auto record, const Bytes& body) {
    // Set again for each record, because the run before it left the count at 9.
    PlayerDataManager::SetPlayerDataSet(ReplyTests::Items({ReplyTests::Item(1, 1)}));
    bool flagged = false;
    // This call also fills flagged, so it has to come before the check on the next line. That
    // check proves the barred case was really the one tested.
    EXPECT_EQ(RunSuccess(record, body, flagged), (Items{{1, 1}})) << record->Method();
    EXPECT_TRUE(flagged) << record->Method();
    EXPECT_EQ(ReplyTests::ItemsOf(PlayerDataManager::GetPlayerDataSet()), (Items{{1, 9}})) << record->Method();
  };
  // The lambda's record parameter is auto, so RunSuccess is built once for each record type.
  // WecInit and WecReset read the same body, as both have out_of_term and a diff.
  expectMergedAfterTheAction(std::make_shared<BattleRankMatch>(), rank);
  expectMergedAfterTheAction(std::make_shared<WecInit>(), wec);
  expectMergedAfterTheAction(std::make_shared<WecReset>(), wec);
}

}  // namespace
}  // namespace Vantor::ApiTests
