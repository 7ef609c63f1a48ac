/*
 * Checks the social records one by one without sending them: the method, flags and params each
 * produces, how MessagePack replies decode, how replies are written back as text, and which types
 * the serializer registry knows. Reply bodies come from the named fixtures or are assembled by
 * hand where a special shape is needed. The last group plays a successful reply through a record's
 * callbacks and compares a trace of what happened to the player data. Host URL and player data are
 * process-wide state, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/FriendAccept.h"
#include "api/FriendList.h"
#include "api/FriendReject.h"
#include "api/FriendRequest.h"
#include "api/FriendSearch.h"
#include "api/GiftCode.h"
#include "api/GiftDiscard.h"
#include "api/GiftHistoryGet.h"
#include "api/GiftListGet.h"
#include "api/GiftReceive.h"
#include "api/HomeGet.h"
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionCheck.h"
#include "api/MissionListGet.h"
#include "api/MissionNewbieList.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"
#include "api/MsgPackBytes.h"
#include "api/MergeTrace.h"
#include "api/RecordChecks.h"
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "net/ReplyFixture.h"

namespace Vantor::ApiTests {
namespace {

using S = ResponseStatus;
using WWWKit::HKWWW;

// ---- methods, flags, params

TEST(SocialRecordShape, EachRecordsMethodFlagAndFirstParams) {
  struct Case {
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method;
    // Expected answer of IsPlayerDataModifie(). friend/accept has false here although its reply
    // can carry an "updated" diff.
    bool modifies;
    const char* firstParams;  // "{}" also for a record sent without Request
    // Tells a record that creates its own Request from one whose Request stays null until the
    // sender supplies it. Both can print "{}" as params, so the text alone would not show the
    // difference.
    bool hasRequest;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<HomeGet>(); }, "", false, "{}", false},
      {[] { return std::make_shared<InfoRead>(); }, "info/read", false, "{}", true},
      {[] { return std::make_shared<LoginBonus>(); }, "player/login_bonus", true, "{}", false},
      {[] { return std::make_shared<GiftListGet>(); }, "gift/index", false, "{}", true},
      {[] { return std::make_shared<GiftHistoryGet>(); }, "gift/history", false, "{}", true},
      {[] { return std::make_shared<GiftReceive>(); }, "gift/receive", true, "{}", false},
      {[] { return std::make_shared<GiftDiscard>(); }, "gift/discard", true, "{}", false},
      {[] { return std::make_shared<GiftCode>(); }, "gift/code", false, "{}", false},
      {[] { return std::make_shared<MissionListGet>(); }, "mission/list", false, "{}", true},
      {[] { return std::make_shared<MissionCheck>(); }, "mission/check", false, "{}", false},
      {[] { return std::make_shared<MissionReceive>(); }, "mission/receive", true, "{}", false},
      {[] { return std::make_shared<MissionSkip>(); }, "mission/skip", true, "{}", false},
      {[] { return std::make_shared<MissionNewbieList>(); }, "mission/newbie_list", true, "{}", false},
      {[] { return std::make_shared<FriendList>(); }, "friend/list", false, R"({"list_type":0})", true},
      {[] { return std::make_shared<FriendRequest>(); }, "friend/request", false, "{}", false},
      {[] { return std::make_shared<FriendAccept>(); }, "friend/accept", false, "{}", false},
      {[] { return std::make_shared<FriendReject>(); }, "friend/reject", false, "{}", false},
      {[] { return std::make_shared<FriendCancel>(); }, "friend/cancel", false, "{}", false},
      {[] { return std::make_shared<FriendRemove>(); }, "friend/remove", false, "{}", false},
      {[] { return std::make_shared<FriendSearch>(); }, "friend/search", false, "{}", false},
  };
  // The host is static and ends in a slash; the expected address has a single slash before "rpc".
  // It is cleared again after the loop so that later tests do not inherit it.
  HttpManager::SetHostUrl("https://api.example.jp/");
  for (const Case& c : cases) {
    const auto record = c.make();
    // The type name is part of the trace because HomeGet has an empty method and would otherwise
    // leave a failure without a label.
    SCOPED_TRACE(c.method + " " + typeid(*record).name());
    EXPECT_EQ(record->Method(), c.method);
    EXPECT_TRUE(record->AuthenticationRequired());
    EXPECT_EQ(record->Uri(), "https://api.example.jp/rpc");
    // An empty method name is what goes with the batch type, so in this table the flag is true for
    // HomeGet alone.
    EXPECT_EQ(record->BatchType(), c.method.empty());
    EXPECT_EQ(record->IsPlayerDataModifie(), c.modifies);
    EXPECT_EQ(record->Request != nullptr, c.hasRequest);
    // A null Request must still give an object, not null. friend/list shows the other case: its
    // own default Request already writes list_type 0.
    EXPECT_EQ(Params(*record).dump(), c.firstParams);
    // Only the player-data update waits on SUCCESS: no record registers a callback of its own.
    EXPECT_EQ(record->GetCallback().size(), 1u);
    // The single SUCCESS handler is there even for records that never modify the player data, so
    // the number of handlers says nothing about whether a reply gets merged.
    EXPECT_EQ(record->GetCallback().at(S::SUCCESS).size(), 1u);
  }
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(SocialRecordParams, EachRecordWritesItsParamsInDeclarationOrder) {
  struct Case {
    const char* name;
    // Typed as the base class Parameter, so records with and without a request can share one
    // table.
    std::function<std::shared_ptr<Parameter>()> make;
    const char* params;
  };
  const std::vector<Case> cases = {
      {"gift box", [] { return std::make_shared<GiftListGet>(); }, "{}"},
      {"gift history", [] { return std::make_shared<GiftHistoryGet>(); }, "{}"},
      {"receive two gifts",
       [] { return WithRequest<GiftReceive>(std::make_shared<GiftReceive::RequestData>(std::vector<int64_t>{11, 12})); },
       R"({"ids":[11,12]})"},
      {"discard: 64-bit ids",
       [] {
         // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1, so the expected text
         // proves that the id keeps its full width.
         return WithRequest<GiftDiscard>(std::make_shared<GiftDiscard::RequestData>(std::vector<int64_t>{4294967297}));
       },
       R"({"ids":[4294967297]})"},
      {"discard nothing", [] { return WithRequest<GiftDiscard>(std::make_shared<GiftDiscard::RequestData>()); },
       R"({"ids":[]})"},
      // The code is written by the JSON writer: quotes and backslashes cannot end the string.
      {"gift code", [] { return WithRequest<GiftCode>(std::make_shared<GiftCode::RequestData>(R"(AB"C\D)")); },
       R"({"code":"AB\"C\\D"})"},
      {"mission list", [] { return std::make_shared<MissionListGet>(); }, "{}"},
      {"check achievements 5 and 9",
       [] {
         // Made fills a default request through the lambda. The order of the assignments has no
         // effect on the output, which follows the order of declaration.
         return WithRequest<MissionCheck>(Made<MissionCheck::RequestData>([](auto& r) {
           r.mission_type = 1;
           r.ids = {5, 9};
         }));
       },
       R"({"mission_type":1,"ids":[5,9]})"},
      {"receive one rank mission",
       [] {
         return WithRequest<MissionReceive>(Made<MissionReceive::RequestData>([](auto& r) {
           r.mission_type = 4;
           r.ids = {401};
         }));
       },
       R"({"mission_type":4,"ids":[401]})"},
      {"skip", [] { return WithRequest<MissionSkip>(Made<MissionSkip::RequestData>([](auto& r) { r.id = 201; })); },
       R"({"id":201})"},
      {"beginner missions", [] { return std::make_shared<MissionNewbieList>(); }, "{}"},
      {"sent requests list",
       [] { return WithRequest<FriendList>(Made<FriendList::RequestData>([](auto& r) { r.list_type = 3; })); },
       R"({"list_type":3})"},
      {"request",
       [] {
         return WithRequest<FriendRequest>(Made<FriendRequest::RequestData>([](auto& r) { r.player_ids = {2002, 2003}; }));
       },
       R"({"player_ids":[2002,2003]})"},
      {"accept 7 and 8",
       [] {
         return WithRequest<FriendAccept>(Made<FriendAccept::RequestData>([](auto& r) { r.request_ids = {7, 8}; }));
       },
       R"({"request_ids":[7,8]})"},
      {"reject",
       [] { return WithRequest<FriendReject>(Made<FriendReject::RequestData>([](auto& r) { r.request_ids = {9}; })); },
       R"({"request_ids":[9]})"},
      {"cancel",
       [] { return WithRequest<FriendCancel>(Made<FriendCancel::RequestData>([](auto& r) { r.request_ids = {10}; })); },
       R"({"request_ids":[10]})"},
      {"remove: friendships under their own key",
       [] { return WithRequest<FriendRemove>(Made<FriendRemove::RequestData>([](auto& r) { r.friend_ids = {501}; })); },
       R"({"friend_ids":[501]})"},
      {"search by display id",
       [] { return WithRequest<FriendSearch>(Made<FriendSearch::RequestData>([](auto& r) { r.id = 200200200; })); },
       R"({"id":200200200})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsed with key order: the text compares members, their order and their JSON types.
    EXPECT_EQ(Params(*c.make()).dump(), nlohmann::ordered_json::parse(c.params).dump());
  }
}

TEST(SocialRecordParams, TheGiftCodeDumpShowsTheKeyOnly) {
  // One request has two written forms with different duties: ToJson carries the real code to the
  // server, while ToMessagePack keeps the key and replaces the value with "***". Swapping them
  // would send the mask or show the code.
  const GiftCode::RequestData request("SECRET-CODE-77");
  const MessagePack::RawValue dump = request.ToMessagePack();
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(dump.bytes).dump(), R"({"code":"***"})");
  EXPECT_EQ(request.ToJson().dump(), R"({"code":"SECRET-CODE-77"})");
}

TEST(SocialRecordParams, TheRefusalsMessagePackFormHoldsItsOneKey) {
  // This goes through the general Serializer rather than a method of the request, so it depends on
  // FriendReject::RequestData being registered, as the registry test below also expects.
  FriendReject::RequestData request;
  request.request_ids = {3, 4};
  EXPECT_EQ(nlohmann::ordered_json::from_msgpack(Serializer::Serialize(request)).dump(), R"({"request_ids":[3,4]})");
}

// ---- decoding

TEST(SocialRecordReading, GiftReplies) {
  const auto box = Decode<GiftListGet::ResponseData>(FixtureBody("gift/index"));
  // ASSERT rather than EXPECT, because the lines below dereference these pointers and a failed
  // check has to end the test before that.
  ASSERT_TRUE(box && box->result && box->result->_items);
  ASSERT_EQ(box->result->_items->size(), 2u);
  const PlayerData::TGift& first = *box->result->_items->at(0);
  EXPECT_EQ(first.id, 11);
  EXPECT_EQ(first.gift_id, 1001);
  EXPECT_EQ(first.gift_num, 300);
  EXPECT_EQ(first.message_text, std::optional<std::string>("ログインボーナス"));
  // A gift without a text leaves the optional empty, which stays distinct from a text of zero
  // length.
  EXPECT_FALSE(box->result->_items->at(1)->message_text.has_value());
  // A nil result still decodes to a reply object; only its result pointer is null.
  EXPECT_EQ(Decode<GiftListGet::ResponseData>(FixtureBody("gift/index", "nil"))->result, nullptr);
  // "items" is not the list's key.
  const auto misspelt = Decode<GiftListGet::ResponseData>(Reply(Entries({{"items", Cat({Array(0)})}})));
  ASSERT_TRUE(misspelt && misspelt->result);
  EXPECT_FALSE(misspelt->result->_items.has_value());

  const auto history = Decode<GiftHistoryGet::ResponseData>(FixtureBody("gift/history"));
  ASSERT_TRUE(history && history->result && history->result->_items);
  EXPECT_EQ(history->result->_items->at(0)->status, 1);

  const auto partly = Decode<GiftReceive::ResponseData>(FixtureBody("gift/receive", "partly"));
  ASSERT_TRUE(partly && partly->result);
  // The outer braces build the optional and the inner ones the vector, so this expects a present
  // list holding just 12. The member keeps the spelling of the wire key.
  EXPECT_EQ(partly->result->unrecieved_ids, (std::optional<std::vector<int64_t>>{{12}}));
  ASSERT_TRUE(partly->result->updated);
  const auto all = Decode<GiftReceive::ResponseData>(FixtureBody("gift/receive", "without_ids"));
  ASSERT_TRUE(all && all->result);
  // An absent key leaves the optional unset instead of giving an empty list, so callers have to
  // test it before reading.
  EXPECT_FALSE(all->result->unrecieved_ids.has_value());

  const auto discarded = Decode<GiftDiscard::ResponseData>(FixtureBody("gift/discard", "only_updated"));
  ASSERT_TRUE(discarded && discarded->result);
  EXPECT_NE(discarded->result->updated, nullptr);
  // The parts of the diff are independent: a reply with only "updated" leaves the deleted set null
  // and the mission list unset.
  EXPECT_EQ(discarded->result->deleted, nullptr);
  EXPECT_FALSE(discarded->result->updated_missions.has_value());

  struct Code {
    const char* fixture;
    int32_t code;
  };
  // A reply without error_code reads as 0, the member's default, which differs from the 1000 of
  // the default fixture. Code that compares with 1000 therefore does not take a missing code for
  // that answer.
  for (const Code& c : std::vector<Code>{{"default", 1000}, {"invalid", 1001}, {"used", 1002}, {"without_code", 0}}) {
    SCOPED_TRACE(c.fixture);
    const auto read = Decode<GiftCode::ResponseData>(FixtureBody("gift/code", c.fixture));
    ASSERT_TRUE(read && read->result);
    EXPECT_EQ(read->result->error_code, c.code);
  }
}

TEST(SocialRecordReading, MissionReplies) {
  const auto list = Decode<MissionListGet::ResponseData>(FixtureBody("mission/list"));
  ASSERT_TRUE(list && list->result && list->result->rank_missions && list->result->total_missions);
  EXPECT_EQ(list->result->rank_missions->size(), 3u);
  // Binding a reference is fine because list owns the decoded tree and lives to the end of the
  // test.
  const auto& achievement = *list->result->total_missions->at(0);
  EXPECT_EQ(achievement.id, 101);
  EXPECT_TRUE(achievement.can_receive);
  EXPECT_TRUE(achievement.is_cleared);
  EXPECT_EQ(achievement.num, 10);
  EXPECT_TRUE(achievement.is_new);
  EXPECT_EQ(achievement.created_at_unix, 1766700000);
  const auto& received = *list->result->rank_missions->at(0);
  // Cleared and receivable are separate flags. This row is cleared but has nothing left to
  // receive, whereas the achievement above has both set.
  EXPECT_FALSE(received.can_receive);
  EXPECT_TRUE(received.is_cleared);

  const auto daily = Decode<MissionListGet::ResponseData>(FixtureBody("mission/list", "only_daily"));
  ASSERT_TRUE(daily && daily->result && daily->result->daily_missions);
  EXPECT_EQ(daily->result->daily_missions->at(0)->num, 2);
  EXPECT_FALSE(daily->result->daily_missions->at(0)->is_cleared);
  // The categories are filled independently, so a reply with daily missions alone leaves the other
  // three unset rather than empty.
  EXPECT_FALSE(daily->result->total_missions.has_value());
  EXPECT_FALSE(daily->result->event_missions.has_value());
  EXPECT_FALSE(daily->result->rank_missions.has_value());

  // The check's reply is the envelope alone; a stray result is skipped.
  const auto checked = Decode<MissionCheck::ResponseData>(Cat({Map(3), Str("result"), Entries({{"x", Int(1)}}),
                                                               Str("jsonrpc"), Str("2.0"), Str("id"), Str("4")}));
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->id, std::optional<std::string>("4"));

  const auto gifted = Decode<MissionReceive::ResponseData>(FixtureBody("mission/receive", "to_gift_box"));
  ASSERT_TRUE(gifted && gifted->result);
  // Mission ids are 32-bit here, while the gift reply's list of the same name holds 64-bit ids.
  EXPECT_EQ(gifted->result->unrecieved_ids, (std::optional<std::vector<int32_t>>{{9}}));

  const auto skipped = Decode<MissionSkip::ResponseData>(FixtureBody("mission/skip"));
  ASSERT_TRUE(skipped && skipped->result);
  EXPECT_EQ(skipped->result->next_mission_id, 205);

  const auto sheets = Decode<MissionNewbieList::ResponseData>(FixtureBody("mission/newbie_list", "sheets"));
  ASSERT_TRUE(sheets && sheets->result);
  EXPECT_EQ(sheets->result->recieved_ids, (std::optional<std::vector<int32_t>>{{3}}));
  // The three lists overlap in meaning but are read separately: mission 3 appears both as received
  // and as cleared, and neither list is reduced by the other.
  EXPECT_EQ(sheets->result->cleared_ids, (std::optional<std::vector<int32_t>>{{1, 2, 3}}));
  EXPECT_EQ(sheets->result->completed_sheet_no, 2);
  EXPECT_EQ(sheets->result->complete_sheet_no_list, (std::optional<std::vector<int32_t>>{{1, 2}}));
  const auto none = Decode<MissionNewbieList::ResponseData>(FixtureBody("mission/newbie_list", "without_sheets"));
  ASSERT_TRUE(none && none->result);
  // A missing sheet number falls back to 0, while the missing sheet list stays unset, so only the
  // list tells absence apart from a sent value.
  EXPECT_EQ(none->result->completed_sheet_no, 0);
  EXPECT_FALSE(none->result->complete_sheet_no_list.has_value());
}

TEST(SocialRecordReading, FriendReplies) {
  const auto list = Decode<FriendList::ResponseData>(FixtureBody("friend/list"));
  ASSERT_TRUE(list && list->result && list->result->friend_list);
  ASSERT_EQ(list->result->friend_list->size(), 2u);
  const auto& friendRow = *list->result->friend_list->at(0);
  EXPECT_EQ(friendRow.id, 501);
  // player_info is a pointer of its own inside each row, so a row can exist without it and needs
  // this check before the name is read.
  ASSERT_TRUE(friendRow.player_info);
  EXPECT_EQ(friendRow.player_info->player_id, 2002);
  EXPECT_EQ(friendRow.player_info->name, std::optional<std::string>("リオ"));
  EXPECT_EQ(list->result->friend_list->at(1)->player_info->rating_point, 0);

  const auto refused = Decode<FriendRequest::ResponseData>(FixtureBody("friend/request", "already_friends"));
  ASSERT_TRUE(refused && refused->result && refused->result->errors);
  ASSERT_EQ(refused->result->errors->size(), 1u);
  // Each error pairs the id it concerns with a numeric reason. A refused request is thus a normal
  // decoded reply with a filled list, not a failed call.
  EXPECT_EQ(refused->result->errors->at(0)->id, 42);
  EXPECT_EQ(refused->result->errors->at(0)->reason, 4);
  const auto made = Decode<FriendRequest::ResponseData>(FixtureBody("friend/request", "nil_errors"));
  ASSERT_TRUE(made && made->result);
  // Nil clears the optional, so success can arrive either as no list or as an empty one. Code that
  // looks for errors has to allow for both.
  EXPECT_FALSE(made->result->errors.has_value());

  const auto limited = Decode<FriendAccept::ResponseData>(FixtureBody("friend/accept", "friend_limit"));
  ASSERT_TRUE(limited && limited->result && limited->result->errors);
  std::vector<std::pair<int64_t, int32_t>> errors;
  // Flattened into pairs so that one comparison covers the number of errors, their order and both
  // fields: 7 with reason 1, then 8 with reason 2.
  for (const auto& e : *limited->result->errors) errors.emplace_back(e->id, e->reason);
  EXPECT_EQ(errors, (std::vector<std::pair<int64_t, int32_t>>{{7, 1}, {8, 2}}));
  EXPECT_EQ(limited->result->updated, nullptr);
  const auto accepted = Decode<FriendAccept::ResponseData>(FixtureBody("friend/accept"));
  ASSERT_TRUE(accepted && accepted->result);
  EXPECT_NE(accepted->result->updated, nullptr);  // read, though never merged

  const auto found = Decode<FriendSearch::ResponseData>(FixtureBody("friend/search"));
  ASSERT_TRUE(found && found->result && found->result->player_info);
  EXPECT_EQ(found->result->player_info->display_id, 200200200);
  EXPECT_EQ(Decode<FriendSearch::ResponseData>(FixtureBody("friend/search", "not_found"))->result, nullptr);
  // Without "result" at all: no player.
  const auto bare = Decode<FriendSearch::ResponseData>(Cat({Map(4), EnvelopeEntries()}));
  ASSERT_TRUE(bare);
  // A missing result and a nil result end in the same null pointer, so a caller needs just one
  // check for "no player".
  EXPECT_EQ(bare->result, nullptr);
}

TEST(SocialRecordReading, HomeReplies) {
  const auto granted = Decode<LoginBonus::ResponseData>(FixtureBody("player/login_bonus", "granted"));
  ASSERT_TRUE(granted && granted->result && granted->result->received_bonus_list &&
              granted->result->urgent_information_list);
  // The flag is a member of its own next to the bonus list, so it is checked separately from the
  // list having entries.
  EXPECT_TRUE(granted->result->exist_login_bonus);
  EXPECT_EQ(granted->result->received_bonus_list->at(0)->m_login_bonus_id, 3);
  EXPECT_EQ(granted->result->received_bonus_list->at(0)->day, 2);
  // An urgent notice without a path decodes like any other; its sender skips it.
  EXPECT_EQ(granted->result->urgent_information_list->at(1)->id, 10);
  // The path was sent as an empty string and stays one; it is not turned into an unset optional.
  // Testing has_value() alone would let this notice through.
  EXPECT_EQ(granted->result->urgent_information_list->at(1)->path, std::optional<std::string>(""));
  EXPECT_EQ(Decode<LoginBonus::ResponseData>(FixtureBody("player/login_bonus", "nil"))->result, nullptr);

  // The home reply has no "result" level: the badges sit at the top beside the envelope keys. This
  // body carries two of them and no envelope at all, and it still decodes.
  const auto badges = Decode<HomeGet::ResponseData>(Entries({{"gift_new", Int(2)}, {"info_new", True()}}));
  ASSERT_TRUE(badges);
  EXPECT_EQ(badges->gift_new, 2);
  EXPECT_TRUE(badges->info_new);
  // None of these three was sent, so each keeps its default of 0 and the sum is 0.
  EXPECT_EQ(badges->mission_new + badges->friend_new + badges->newbie_mission_new, 0);
  // info/read answers with the envelope alone, so a decoded object is all there is to expect.
  EXPECT_NE(Decode<InfoRead::ResponseData>(Cat({Map(4), EnvelopeEntries()})), nullptr);
}

// ---- writing and the registry

TEST(SocialRecordWriting, RepliesWriteTheirKeysInOrder) {
  // Unset members are written as null instead of being left out, and the reply's own members come
  // before the four envelope keys. Reordering or renaming a member changes this text.
  EXPECT_EQ(Written(GiftListGet::ResponseData{}),
            R"({"result":null,"jsonrpc":null,"id":null,"error":null,"app_error":null})");
  EXPECT_EQ(Written(GiftHistoryGet::Result{}), R"({"_items":null})");
  EXPECT_EQ(Written(GiftReceive::Result{}),
            R"({"unrecieved_ids":null,"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(GiftDiscard::Result{}), R"({"updated":null,"deleted":null,"updated_missions":null})");
  // Plain numbers and flags have no unset state: they are written as 0 or false where pointers and
  // optionals give null.
  EXPECT_EQ(Written(GiftCode::Result{}), R"({"error_code":0})");
  EXPECT_EQ(Written(MissionListGet::Result{}),
            R"({"total_missions":null,"daily_missions":null,"event_missions":null,"rank_missions":null})");
  // Every field of a mission row has a plain default, so an untouched row contains no null.
  EXPECT_EQ(Written(MissionListGet::MissionData{}),
            R"({"id":0,"can_receive":false,"is_cleared":false,"num":0,"is_new":false,"created_at_unix":0})");
  EXPECT_EQ(Written(MissionCheck::ResponseData{}), R"({"jsonrpc":null,"id":null,"error":null,"app_error":null})");
  EXPECT_EQ(Written(MissionReceive::Result{}),
            R"({"unrecieved_ids":null,"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(MissionSkip::Result{}),
            R"({"next_mission_id":0,"updated":null,"deleted":null,"updated_missions":null})");
  // The expected text is split over two raw strings that the compiler joins. The comma at the end
  // of the first piece belongs to the JSON. The record's own keys precede the shared diff keys.
  EXPECT_EQ(Written(MissionNewbieList::Result{}),
            R"({"recieved_ids":null,"cleared_ids":null,"completed_sheet_no":0,"complete_sheet_no_list":null,)"
            R"("updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(FriendList::Friend{}), R"({"id":0,"player_info":null})");
  EXPECT_EQ(Written(FriendRequest::Result{}), R"({"errors":null})");
  // Built from a braced list, so the order of declaration, id and then reason, decides which
  // number lands where. Two different values make a swap visible.
  EXPECT_EQ(Written(FriendRequest::Error{42, 4}), R"({"id":42,"reason":4})");
  EXPECT_EQ(Written(FriendAccept::Result{}), R"({"errors":null,"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(FriendSearch::Result{}), R"({"player_info":null})");
  EXPECT_EQ(Written(LoginBonus::Result{}),
            R"({"received_bonus_list":null,"exist_login_bonus":false,"urgent_information_list":null,)"
            R"("updated":null,"deleted":null,"updated_missions":null})");
  // With no result level, the badge fields are followed directly by the envelope keys.
  EXPECT_EQ(Written(HomeGet::ResponseData{}),
            R"({"gift_new":0,"info_new":false,"mission_new":0,"friend_new":0,"newbie_mission_new":0,)"
            R"("jsonrpc":null,"id":null,"error":null,"app_error":null})");
}

TEST(SocialRecordWriting, TheRegistryHoldsEveryReplyResultAndEntry) {
  // Registration is checked per type: a nested result or list entry needs its own, not just the
  // reply around it. A new record's types have to be added to these lists by hand to be covered.
  ExpectRegistered<GiftListGet::ResponseData, GiftListGet::Result, GiftHistoryGet::ResponseData,
                   GiftHistoryGet::Result, GiftReceive::ResponseData, GiftReceive::Result, GiftDiscard::ResponseData,
                   GiftDiscard::Result, GiftCode::ResponseData, GiftCode::Result>();
  ExpectRegistered<MissionListGet::ResponseData, MissionListGet::Result, MissionListGet::MissionData,
                   MissionCheck::ResponseData, MissionReceive::ResponseData, MissionReceive::Result,
                   MissionSkip::ResponseData, MissionSkip::Result, MissionNewbieList::ResponseData,
                   MissionNewbieList::Result>();
  // One request type stands among the replies, FriendReject::RequestData, the one serialized
  // directly in the params test above. Cancel and remove are listed with their reply types alone.
  ExpectRegistered<FriendList::ResponseData, FriendList::Result, FriendList::Friend, FriendRequest::ResponseData,
                   FriendRequest::Result, FriendRequest::Error, FriendAccept::ResponseData, FriendAccept::Result,
                   FriendAccept::Error, FriendReject::RequestData, FriendReject::ResponseData,
                   FriendCancel::ResponseData, FriendRemove::ResponseData, FriendSearch::ResponseData,
                   FriendSearch::Result>();
}

// ---- the SUCCESS entry: which replies reach the player data

class SocialRecordCallbacks : public MergeTraceFixture {};

// Plays one successful reply per record and compares the complete trace, so the order of the steps
// counts as well as their content. The sender must still see the old items, 1001x1, and a
// notification may only follow after that.
TEST_F(SocialRecordCallbacks, TheDiffIsMergedAfterTheSenderOnlyWhereTheRecordSaysSo) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method, fixture;
    // One entry for the sender, plus a second one where the diff is merged. The notify entry lists
    // the items after the merge: mission/receive ends with 1001x1 beside 2001x12100, while
    // gift/receive turns 1 into 800, not 801, because counts replace the old value.
    std::vector<std::string> trace;
  };
  const std::vector<Case> cases = {
      {"gift/receive: 12 not received, the diff merged", [] { return std::make_shared<GiftReceive>(); },
       "gift/receive", "partly", {"sender 1001x1; read", "notify 1001x800;"}},
      {"gift/discard", [] { return std::make_shared<GiftDiscard>(); }, "gift/discard", "only_updated",
       {"sender 1001x1; read", "notify 1001x500;"}},
      {"mission/receive", [] { return std::make_shared<MissionReceive>(); }, "mission/receive", "default",
       {"sender 1001x1; read", "notify 1001x1;2001x12100;"}},
      {"mission/newbie_list", [] { return std::make_shared<MissionNewbieList>(); }, "mission/newbie_list", "sheets",
       {"sender 1001x1; read", "notify 1001x900;"}},
      {"player/login_bonus", [] { return std::make_shared<LoginBonus>(); }, "player/login_bonus", "granted",
       {"sender 1001x1; read", "notify 1001x600;"}},
      {"friend/accept: the diff is read, never merged", [] { return std::make_shared<FriendAccept>(); },
       "friend/accept", "default", {"sender 1001x1; read"}},
      {"gift/index never changes the player data", [] { return std::make_shared<GiftListGet>(); }, "gift/index",
       "default", {"sender 1001x1; read"}},
      {"mission/list", [] { return std::make_shared<MissionListGet>(); }, "mission/list", "default",
       {"sender 1001x1; read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from a single item 1001 with count 1. Without this reset the sender
    // entry of the second case would show the 800 left by the first merge.
    PlayerDataManager::SetPlayerDataSet(ReplyTests::Items({ReplyTests::Item(1001, 1)}));
    // Has to come after the reset and before the reply, so the trace holds nothing but this case's
    // steps.
    trace.clear();
    Succeed(c.make(), c.method, c.fixture);
    // Comparing whole vectors also catches an unwanted extra entry: friend/accept would fail here
    // if its diff were merged and a notify line appeared.
    EXPECT_EQ(trace, c.trace);
  }
}

}  // namespace
}  // namespace Vantor::ApiTests
