/*
 * Sends social, gift, mission and info records through a loopback peer and checks both ends of the
 * trip: the method, path and params the peer received, and the typed reply the sender got back.
 * Replies come from fixtures picked by method name; a test can switch a method to another named
 * fixture or inject a failure before it sends. Successful replies may also change the shared
 * player data, which the tests watch through the count of a single item. Within a test the calls
 * build on each other, because the player data and the list of received requests carry over from
 * one Send to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/ApiLoopback.h"
#include "api/RecordChecks.h"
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
#include "api/InfoRead.h"
#include "api/LoginBonus.h"
#include "api/MissionCheck.h"
#include "api/MissionListGet.h"
#include "api/MissionNewbieList.h"
#include "api/MissionReceive.h"
#include "api/MissionSkip.h"

namespace Vantor::ApiTests {
namespace {

using ConnectionDatas::ReplyObject;

class SocialLoopbackTest : public ApiLoopbackFixture {
 protected:
  std::shared_ptr<PlayerData::PlayerDataSet> Data() const { return PlayerDataManager::GetPlayerDataSet(); }
  // Returns the count of the first entry with item id 1001. A missing item list and a missing item
  // both give 0, so 0 alone does not prove that a list exists.
  int32_t Coins() const {
    if (!Data()->t_item_list) return 0;
    for (const auto& item : *Data()->t_item_list)
      if (item && item->m_item_id == 1001) return item->num;
    return 0;
  }
  // The params the peer received with the last call.
  nlohmann::ordered_json LastParams() const {
    // Parsing runs with exceptions off. A request without a params field yields JSON null, which
    // dumps as "null" and so cannot be mistaken for the empty object "{}".
    return nlohmann::ordered_json::parse(FormField(Last(), "params").value_or("null"), nullptr, false);
  }
};

TEST_F(SocialLoopbackTest, EachMethodIsAnsweredFromItsFixture) {
  struct Case {
    // A factory rather than a finished record, so each case builds its record only when its turn
    // comes.
    std::function<std::shared_ptr<Parameter>()> make;
    std::string method;
    std::function<bool(const ReplyObject&)> check;
  };
  // The lambda in the table keeps its own shared pointer to this request, and the same object is
  // sent again after the loop with another fixture.
  auto search = std::make_shared<FriendSearch::RequestData>();
  search->id = 200200200;
  const std::vector<Case> cases = {
      {[] { return std::make_shared<GiftListGet>(); }, "gift/index",
       [](const ReplyObject& r) {
         auto d = r.As<GiftListGet::ResponseData>();
         return d && d->result && d->result->_items && d->result->_items->size() == 2;
       }},
      {[] { return std::make_shared<GiftHistoryGet>(); }, "gift/history",
       [](const ReplyObject& r) {
         auto d = r.As<GiftHistoryGet::ResponseData>();
         return d && d->result && d->result->_items && d->result->_items->at(0)->id == 7;
       }},
      {[] { return std::make_shared<GiftCode>(); }, "gift/code",
       [](const ReplyObject& r) { return r.As<GiftCode::ResponseData>()->result->error_code == 1000; }},
      {[] { return std::make_shared<MissionListGet>(); }, "mission/list",
       [](const ReplyObject& r) {
         auto d = r.As<MissionListGet::ResponseData>();
         return d && d->result && d->result->rank_missions && d->result->rank_missions->size() == 3;
       }},
      {[] { return std::make_shared<FriendList>(); }, "friend/list",
       [](const ReplyObject& r) {
         auto d = r.As<FriendList::ResponseData>();
         return d && d->result && d->result->friend_list && d->result->friend_list->at(0)->id == 501;
       }},
      {[search] { return WithRequest<FriendSearch>(search); }, "friend/search",
       [](const ReplyObject& r) {
         auto d = r.As<FriendSearch::ResponseData>();
         return d && d->result && d->result->player_info && d->result->player_info->player_id == 2002;
       }},
      {[] { return std::make_shared<FriendRequest>(); }, "friend/request",
       [](const ReplyObject& r) {
         auto d = r.As<FriendRequest::ResponseData>();
         return d && d->result && d->result->errors && d->result->errors->empty();
       }},
      // The bare envelope: no "result" on the wire.
      {[] { return std::make_shared<MissionCheck>(); }, "mission/check",
       [](const ReplyObject& r) { return r.As<RPCParameter::ResponseData>()->jsonrpc == "2.0"; }},
      {[] { return std::make_shared<FriendRemove>(); }, "friend/remove",
       [](const ReplyObject& r) { return r.As<RPCParameter::ResponseData>()->jsonrpc == "2.0"; }},
      {[] { return std::make_shared<InfoRead>(); }, "info/read",
       [](const ReplyObject& r) { return r.As<RPCParameter::ResponseData>()->jsonrpc == "2.0"; }},
  };
  // The checks on Last() must follow their own Send directly, since the next call replaces what
  // Last() returns.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const auto sent = Send(c.make());
    EXPECT_EQ(Last().method, c.method);
    EXPECT_EQ(Last().path, "/rpc");
    EXPECT_TRUE(c.check(sent->reply));
  }
  // Looks at the final table row, info/read, whose record has no fields to send: its params are an
  // empty object, not null.
  EXPECT_EQ(LastParams().dump(), "{}");

  // A named fixture result replaces the default.
  peer.UseFixture("friend/search", "not_found");
  // Here a null result is a successful answer meaning no player was found. The params still carry
  // the id, so only the reply differs from the table's case.
  EXPECT_EQ(Send(WithRequest<FriendSearch>(search))->reply.As<FriendSearch::ResponseData>()->result, nullptr);
  EXPECT_EQ(LastParams().dump(), R"({"id":200200200})");
}

TEST_F(SocialLoopbackTest, ChangesReachThePlayerDataOnlyWhereTheRecordAsks) {
  // These two calls stay ahead of the first merging reply, so the count must still be 0 after
  // them.
  Send(WithRequest<FriendAccept>(std::make_shared<FriendAccept::RequestData>()));
  Send(std::make_shared<MissionListGet>());
  EXPECT_EQ(Coins(), 0);

  peer.UseFixture("gift/receive", "partly");
  const auto received =
      Send(WithRequest<GiftReceive>(std::make_shared<GiftReceive::RequestData>(std::vector<int64_t>{11, 12})));
  EXPECT_EQ(LastParams().dump(), R"({"ids":[11,12]})");
  EXPECT_EQ(received->reply.As<GiftReceive::ResponseData>()->result->unrecieved_ids,
            (std::optional<std::vector<int64_t>>{{12}}));
  // The counts in a diff are totals, not amounts to add: the discard below takes 800 to 500, then
  // the login bonus sets 600 and the newbie list 900.
  EXPECT_EQ(Coins(), 800);
  Send(WithRequest<GiftDiscard>(std::make_shared<GiftDiscard::RequestData>(std::vector<int64_t>{12})));
  EXPECT_EQ(Coins(), 500);
  peer.UseFixture("player/login_bonus", "granted");
  Send(WithRequest<LoginBonus>(std::make_shared<LoginBonus::RequestData>()));
  EXPECT_EQ(Coins(), 600);
  peer.UseFixture("mission/newbie_list", "sheets");
  Send(std::make_shared<MissionNewbieList>());
  EXPECT_EQ(Coins(), 900);
}

TEST_F(SocialLoopbackTest, InjectedFailuresMergeNothing) {
  api_peer::Injection serverError;
  // The transport works here and the envelope carries the failing status, so the call has to end
  // in SERVER_ERROR and leave the player data alone.
  serverError.status = "90000";
  peer.InjectFor("gift/receive", serverError);
  Send(WithRequest<GiftReceive>(std::make_shared<GiftReceive::RequestData>(std::vector<int64_t>{11})), S::SERVER_ERROR);
  EXPECT_EQ(Coins(), 0);

  api_peer::Injection broken;
  // This failure sits at the HTTP level instead and is expected to surface as ERROR_UNHANDLE.
  broken.httpCode = 500;
  peer.InjectFor("friend/list", broken);
  Send(std::make_shared<FriendList>(), S::ERROR_UNHANDLE);
}

TEST_F(SocialLoopbackTest, TheGiftCodeReachesThePeerButNoLogLine) {
  // The quote inside the code forces escaping on the wire. The searches below use only the part
  // before it, so they would find the code in escaped text as well.
  const std::string code = "secret-gift-code\"9";
  const auto sent = Send(WithRequest<GiftCode>(std::make_shared<GiftCode::RequestData>(code)));
  EXPECT_EQ(LastParams().at("code"), code);
  // The peer holds the real code, as the line above shows, yet its printed description of the
  // requests must leave it out.
  EXPECT_EQ(api_peer::ApiPeer::DescribeRequests(peer.Requests()).find("secret-gift-code"), std::string::npos);
  for (const auto& line : host.log().lines())
    EXPECT_EQ(line.message.find("secret-gift-code"), std::string::npos) << line.message;
  EXPECT_EQ(sent->reply.As<GiftCode::ResponseData>()->result->error_code, 1000);
}

}  // namespace
}  // namespace Vantor::ApiTests
