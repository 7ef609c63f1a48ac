/*
 * Sends the title, player and release records through the loopback fixture to a local peer and
 * checks both ends: the typed reply the client decodes and the request the peer logged. The peer's
 * state must be set before the first Send, because the expected values come from it. After each
 * Send the last logged request is inspected, so a road check belongs to the Send just before it.
 * Login also changes PlayerDataManager, which is shared state and is read back directly. The
 * reports and the client log are examined at the end, once everything has been sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "api/ApiLoopback.h"
#include "api/PlayerAdd.h"
#include "api/PlayerGet.h"
#include "api/PlayerLogin.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "api/ReleaseGetLast.h"
#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleMaintenance.h"
#include "api/TitleRequestContact.h"
#include "api/TitleScreen.h"
#include "data/player/PlayerDataManager.h"
#include "net/Serializer.h"

namespace Vantor::ApiTests {
namespace {

// The player's data as the peer keeps it: written by the client's own encoder, so the keys match.
nlohmann::json StoreWithItem(int32_t id, int32_t num) {
  // Serializing a real data set and reading the bytes back as JSON spares the test from spelling
  // the wire keys by hand. StoreWithItem(7, 2) yields a store whose item list has one entry, with
  // id 7 and count 2.
  PlayerData::PlayerDataSet set;
  auto item = std::make_shared<PlayerData::TItem>();
  item->m_item_id = id;
  item->num = num;
  set.t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{item};
  return nlohmann::json::from_msgpack(Serializer::Serialize(set));
}

class PlayerTitleLoopbackTest : public ApiLoopbackFixture {};

TEST_F(PlayerTitleLoopbackTest, EachRecordTravelsTheRealTransportAndReadsThePeersState) {
  api_peer::TitleLoginState state;
  state.screen = {{"title_type", 2}, {"anim_ids", "4,5"}, {"asset_path", "title/special"}};
  state.maintenance = {{"notice_text", "定期メンテナンス"}, {"window_type", 1}};
  // 3000000000 is above 2147483647, the largest signed 32-bit value, so the size check further
  // down fails if the member or its reader is narrowed to int32_t.
  state.assetSize = 3000000000;
  state.serverConst["battle_version"] = 5;
  state.reversion = {{"session", "sess-9"}, {"endpoint", "wss://127.0.0.1/battle/"}};
  state.playerStore = StoreWithItem(7, 2);
  peer.SetTitleLoginState(state);
  peer.SetResult("release/get_last", {{"last_released_at", 1700000000}});
  peer.SetResult("player/get", {{"player_info", {{"player_id", 42}, {"name", "Aoi"}}}});

  // Which endpoint each went to: "/rpc" with the token, "/no_auth_rpc" without it.
  auto expectRoad = [&](bool withToken) {
    // The last request is looked up when the lambda runs, so it has to be called before another
    // record is sent. The method name is streamed into both checks to show which record failed.
    const auto last = Last();
    EXPECT_EQ(last.path, withToken ? "/rpc" : "/no_auth_rpc") << last.method;
    // The count is turned into a bool so that one line covers both cases: a token that must be
    // there and a token that must be absent.
    EXPECT_EQ(last.headers.count("x-token") != 0, withToken) << last.method;
  };

  {
    const auto got = Send(std::make_shared<TitleScreen>())->reply.As<TitleScreen::ResponseData>();
    expectRoad(false);
    // Both the reply and its result are pointers, so a null in either ends the test here instead
    // of being dereferenced below.
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->title_type, 2);
    EXPECT_EQ(got->result->anim_ids, std::optional<std::string>("4,5"));
    EXPECT_EQ(got->result->asset_path, std::optional<std::string>("title/special"));
  }
  {
    const auto got = Send(std::make_shared<TitleMaintenance>())->reply.As<TitleMaintenance::ResponseData>();
    expectRoad(true);
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->notice_text, std::optional<std::string>("定期メンテナンス"));
    // The maintenance state holds no end text, so the member has to stay an empty optional and not
    // become an empty string.
    EXPECT_FALSE(got->result->end_text.has_value());
    // The reply member is a plain integer, hence the cast. The state sent 1, so this also pins the
    // enumerator to 1.
    EXPECT_EQ(got->result->window_type, static_cast<int32_t>(ConnectionDatas::MaintenanceWindowType::OBT));
  }
  {
    const auto got = Send(std::make_shared<TitleInquire>())->reply.As<TitleInquire::ResponseData>();
    expectRoad(false);
    ASSERT_TRUE(got && got->result);
    // The state above sets neither the version nor the word limit, so both values come from the
    // peer's defaults.
    EXPECT_EQ(got->result->app_ver, std::optional<std::string>("1.0.0"));
    EXPECT_EQ(got->result->inquire_word_limit, 400);
  }
  {
    const auto got = Send(std::make_shared<TitleAssetSize>())->reply.As<TitleAssetSize::ResponseData>();
    expectRoad(false);
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->size, int64_t{3000000000});
  }
  {
    const auto got = Send(std::make_shared<ReleaseGetLast>())->reply.As<ReleaseGetLast::ResponseData>();
    expectRoad(true);
    ASSERT_TRUE(got && got->result);
    EXPECT_EQ(got->result->last_released_at, 1700000000);
  }
  {
    auto record = std::make_shared<PlayerGet>();
    auto request = std::make_shared<PlayerGet::RequestData>();
    request->id = 42;
    record->Request = request;
    const auto got = Send(record)->reply.As<PlayerGet::ResponseData>();
    expectRoad(true);
    ASSERT_TRUE(got && got->result && got->result->player_info);
    EXPECT_EQ(got->result->player_info->player_id, 42);
    EXPECT_EQ(got->result->player_info->name, std::optional<std::string>("Aoi"));
  }
  {
    auto record = std::make_shared<PlayerLogin>();
    auto request = std::make_shared<PlayerLogin::RequestData>();
    request->genuine = true;
    record->Request = request;
    const auto got = Send(record)->reply.As<PlayerLogin::ResponseData>();
    expectRoad(true);
    ASSERT_TRUE(got && got->result && got->result->server_const && got->result->reversion);
    EXPECT_EQ(got->result->server_const->battle_version, 5);
    // Only battle_version was changed in the state, so 40 shows that the other constants still
    // travel beside it.
    EXPECT_EQ(got->result->server_const->max_deck_card, 40);
    EXPECT_EQ(got->result->reversion->session, std::optional<std::string>("sess-9"));
    EXPECT_EQ(got->result->reversion->endpoint, std::optional<std::string>("wss://127.0.0.1/battle/"));
    // The chained update merged the peer's store.
    const auto set = PlayerDataManager::GetPlayerDataSet();
    // The size is checked before index 0 is used. The count 2 goes back to StoreWithItem(7, 2) and
    // is read from the client's data, not from the reply.
    ASSERT_TRUE(set && set->t_item_list && set->t_item_list->size() == 1);
    EXPECT_EQ((*set->t_item_list)[0]->num, 2);
  }
  {
    auto record = std::make_shared<PlayerAdd>();
    // These two strings are searched for in the log at the end. Changing one here without changing
    // that list would leave the search with nothing to find.
    record->SetAuthData(AuthData("uuid-secret-77", "pw-secret-88"));
    const auto got = Send(record)->reply.As<PlayerAdd::ResponseData>();
    expectRoad(true);
    ASSERT_TRUE(got && got->result && got->result->server_const);
    EXPECT_EQ(got->result->server_const->battle_version, 5);
  }
  {
    auto record = std::make_shared<TitleRequestContact>();
    auto form = std::make_shared<TitleRequestContact::RequestData>();
    form->display_id = 5551234;
    form->app_version = "1.0.0";
    form->os = "Android";
    form->os_name = "device-secret-model";
    form->os_version = "Android OS 14";
    form->detail = "opinion-secret-text";
    record->Request = form;
    // Only the envelope matters for this record, so the reply is read as the base response type.
    const auto got = Send(record)->reply.As<RPCParameter::ResponseData>();
    expectRoad(false);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->jsonrpc, std::optional<std::string>("2.0"));
    const auto contacts = peer.Contacts();
    ASSERT_EQ(contacts.size(), 1u);
    std::vector<std::string> keys;
    for (auto it = contacts[0].begin(); it != contacts[0].end(); ++it) keys.push_back(it.key());
    // The keys are compared in iteration order, and the expected order is not alphabetical, so the
    // contacts must be kept in a form that preserves the order in which they were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"display_id", "app_version", "os", "os_name", "os_version", "detail"}));
    EXPECT_EQ(contacts[0]["display_id"], 5551234);
    EXPECT_EQ(contacts[0]["detail"], "opinion-secret-text");
  }
  Send(std::make_shared<PlayerNotifyActionNoAuth>(PlayerActionType::SDKLogin, "failed"));
  expectRoad(false);
  Send(std::make_shared<PlayerNotifyActionAuth>(PlayerActionType::Prologue, ""));
  expectRoad(true);
  const auto reports = peer.Reports();
  // Reports are listed in sending order: the one without a token first, then the one with it. The
  // count is asserted before either index is used.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].method, "player/notify_action_no_auth");
  EXPECT_EQ(reports[0].action_type, 2);
  EXPECT_EQ(reports[0].extra, "failed");
  EXPECT_EQ(reports[1].method, "player/notify_action");
  EXPECT_EQ(reports[1].path, "/rpc");
  EXPECT_EQ(reports[1].action_type, 6);
  // An empty extra still arrives as an empty string, and the report is not dropped because of it.
  EXPECT_EQ(reports[1].extra, "");

  // The credentials and the contact form's personal data reach no log line.
  for (const auto& line : host.log().lines())
    for (const char* secret : {"uuid-secret-77", "pw-secret-88", "device-secret-model", "opinion-secret-text"})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(PlayerTitleLoopbackTest, NoMaintenanceAndNoPendingBattleComeAsNil) {
  peer.SetTitleLoginState({});
  const auto maintenance = Send(std::make_shared<TitleMaintenance>())->reply.As<TitleMaintenance::ResponseData>();
  ASSERT_TRUE(maintenance);
  // The envelope decodes while its result is null, so having no maintenance is distinct from
  // having no reply.
  EXPECT_EQ(maintenance->result, nullptr);
  const auto login = Send(std::make_shared<PlayerLogin>())->reply.As<PlayerLogin::ResponseData>();
  ASSERT_TRUE(login && login->result);
  // Login keeps a result in this case, and only the pending battle inside it is null.
  EXPECT_EQ(login->result->reversion, nullptr);
  // Sent without Request: the params are the empty object.
  const auto last = Last();
  // Starts empty, so a request without a params field fails the comparison with the two-character
  // object text.
  std::string params;
  for (const auto& [name, value] : last.form)
    if (name == "params") params = value;
  EXPECT_EQ(params, "{}");
}

}  // namespace
}  // namespace Vantor::ApiTests
