/*
 * Checks the title-screen, maintenance, contact, size, release and player-action records in both
 * directions. For reading, the test builds a MessagePack reply by hand and decodes it to a
 * record's ResponseData; for writing, it fills a record and compares the JSON params that would be
 * sent. Reading depends on the serializer's resolvers, which a namespace-scope constant registers
 * before any test runs. Two pieces of state lie outside the records: the host URL, set and cleared
 * again by the shape test, and the log, which needs a live Host.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/MsgPackBytes.h"
#include "api/ReplyDecode.h"
#include "api/RequestParams.h"
#include "api/PlayerNotifyActionAuth.h"
#include "api/PlayerNotifyActionNoAuth.h"
#include "api/ReleaseGetLast.h"
#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleMaintenance.h"
#include "api/TitleRequestContact.h"
#include "api/TitleScreen.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/testing/Host.h"

namespace Vantor::ApiTests {
namespace {

using WWWKit::HKWWW;

// The comma expression calls RegistResolver while the program's static objects are set up and
// yields true, so the call can sit in a constant and no test has to make it.
inline const bool kSerializerReady = (Serializer::RegistResolver(), true);

TEST(TitleScreenReading, TheLookAsSent) {
  const auto special = Decode<TitleScreen::ResponseData>(
      Reply(Entries({{"title_type", Int(2)}, {"anim_ids", Str("3,1,2")}, {"asset_path", Str("")}})));
  ASSERT_TRUE(special && special->result);
  EXPECT_EQ(special->result->title_type, 2);
  EXPECT_EQ(special->result->anim_ids, std::optional<std::string>("3,1,2"));
  // Present but empty: the standard layout, and not the same as absent.
  EXPECT_EQ(special->result->asset_path, std::optional<std::string>(""));

  // Only title_type is in this map, so both strings must come back without a value; reading them
  // as "" would merge this case with the one above.
  const auto bare = Decode<TitleScreen::ResponseData>(Reply(Entries({{"title_type", Int(1)}})));
  ASSERT_TRUE(bare && bare->result);
  EXPECT_FALSE(bare->result->anim_ids.has_value());
  EXPECT_FALSE(bare->result->asset_path.has_value());
}

// Presence of the result object is the signal, not its content. A reader that folded a map of four
// nil values into a null result would report no maintenance while one is announced.
TEST(TitleMaintenanceReading, ANilResultIsNoMaintenanceAndAnyResultIsSome) {
  const auto none = Decode<TitleMaintenance::ResponseData>(Reply(Nil()));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->result, nullptr);

  const auto allNil = Decode<TitleMaintenance::ResponseData>(Reply(Entries(
      {{"notice_text", Nil()}, {"start_text", Nil()}, {"end_text", Nil()}, {"period_text", Nil()}})));
  ASSERT_TRUE(allNil);
  ASSERT_NE(allNil->result, nullptr);
  EXPECT_FALSE(allNil->result->notice_text.has_value());
  // window_type is not among the four keys sent, so this reads the member's default, which has to
  // equal NORMAL.
  EXPECT_EQ(allNil->result->window_type, static_cast<int32_t>(ConnectionDatas::MaintenanceWindowType::NORMAL));

  const auto obt = Decode<TitleMaintenance::ResponseData>(
      Reply(Entries({{"notice_text", Str("メンテナンス中")}, {"window_type", Int(1)}})));
  ASSERT_TRUE(obt && obt->result);
  EXPECT_EQ(obt->result->notice_text, std::optional<std::string>("メンテナンス中"));
  EXPECT_EQ(obt->result->window_type, static_cast<int32_t>(ConnectionDatas::MaintenanceWindowType::OBT));
}

TEST(TitleSupportReading, SizesAndLimits) {
  // 3000000000 is above the signed 32-bit limit of 2147483647 but fits an unsigned 32-bit wire
  // form. Squeezed into an int32 it would turn into -1294967296, so the field has to be 64 bits
  // wide.
  const auto size = Decode<TitleAssetSize::ResponseData>(Reply(Entries({{"size", Int(3000000000, IntForm::UInt32)}})));
  ASSERT_TRUE(size && size->result);
  EXPECT_EQ(size->result->size, int64_t{3000000000});
  // 1 << 40 is 1099511627776. The int64_t around the 1 is needed, because shifting a plain int
  // that far is undefined.
  const auto huge = Decode<TitleAssetSize::ResponseData>(Reply(Entries({{"size", Int(int64_t{1} << 40, IntForm::Int64)}})));
  ASSERT_TRUE(huge && huge->result);
  EXPECT_EQ(huge->result->size, int64_t{1} << 40);

  // 400 does not fit one byte, so it travels as a 16-bit unsigned integer; the reader has to
  // accept whichever integer form the wire uses.
  const auto inquire = Decode<TitleInquire::ResponseData>(
      Reply(Entries({{"inquire_word_limit", Int(400, IntForm::UInt16)}, {"app_ver", Str("1.2.3")}})));
  ASSERT_TRUE(inquire && inquire->result);
  EXPECT_EQ(inquire->result->app_ver, std::optional<std::string>("1.2.3"));
  EXPECT_EQ(inquire->result->inquire_word_limit, 400);

  const auto release = Decode<ReleaseGetLast::ResponseData>(Reply(Entries({{"last_released_at", Int(1700000000, IntForm::Int32)}})));
  ASSERT_TRUE(release && release->result);
  EXPECT_EQ(release->result->last_released_at, 1700000000);
}

TEST(TitleRecordReading, ANilResultGivesNullOnEveryRecord) {
  // One body serves the five types, since the envelope around the result is the same. Only the
  // result pointer goes null; the decoded envelope is still there.
  const Bytes body = Reply(Nil());
  EXPECT_EQ(Decode<TitleScreen::ResponseData>(body)->result, nullptr);
  EXPECT_EQ(Decode<TitleMaintenance::ResponseData>(body)->result, nullptr);
  EXPECT_EQ(Decode<TitleInquire::ResponseData>(body)->result, nullptr);
  EXPECT_EQ(Decode<TitleAssetSize::ResponseData>(body)->result, nullptr);
  EXPECT_EQ(Decode<ReleaseGetLast::ResponseData>(body)->result, nullptr);
}

TEST(TitleRecordReading, TheContactAndReportRepliesAreThePlainEnvelope) {
  // A "result" the plain envelope does not know is skipped whole.
  const Bytes withResult = Reply(Entries({{"ignored", Entries({{"x", Int(1)}})}}));
  // The first body is an envelope with no result key at all. Its header has to announce exactly
  // the four entries that follow, or the reader would run past them or stop short.
  for (const Bytes& body : {Cat({Map(4), EnvelopeEntries()}), withResult}) {
    TitleRequestContact contact;
    // The bytes are put straight into the reply, and the record's own GetData decodes them. That
    // tests the reply type the record chooses, which Decode with a named type would not.
    HKWWW reply = HKWWW::CreateDebugData(std::string());
    reply.DebugResponseBytes = body;
    const auto decoded = contact.GetData(reply).As<RPCParameter::ResponseData>();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->jsonrpc, std::optional<std::string>("2.0"));
    // Looking the member up by name shows that the decoded type has no result to fill.
    EXPECT_FALSE(decoded->GetMember("result").has_value());
  }
}

// ---- shapes and params

TEST(TitleRecordShape, MethodsEndpointsAndFlags) {
  eng::testing::Host host;  // the report constructors log
  // Holds a factory instead of a finished record, so that each one is constructed inside the loop,
  // under the trace that names its method.
  struct Case {
    std::function<std::shared_ptr<RPCParameter>()> make;
    std::string method;
    bool auth;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_shared<TitleScreen>(); }, "title/screen", false},
      {[] { return std::make_shared<TitleMaintenance>(); }, "title/maintenance", true},
      {[] { return std::make_shared<TitleInquire>(); }, "title/inquire", false},
      {[] { return std::make_shared<TitleAssetSize>(); }, "title/asset_size", false},
      {[] { return std::make_shared<TitleRequestContact>(); }, "title/request_contact", false},
      {[] { return std::make_shared<ReleaseGetLast>(); }, "release/get_last", true},
      {[] { return std::make_shared<PlayerNotifyActionAuth>(PlayerActionType::Prologue, ""); }, "player/notify_action",
       true},
      {[] { return std::make_shared<PlayerNotifyActionNoAuth>(PlayerActionType::SDKLogin, "start"); },
       "player/notify_action_no_auth", false},
  };
  // The host ends in a slash and the endpoint is appended to it, so the expected addresses have
  // one slash between them. The auth flag alone decides between rpc and no_auth_rpc.
  HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const auto record = c.make();
    EXPECT_EQ(record->Method(), c.method);
    EXPECT_EQ(record->AuthenticationRequired(), c.auth);
    EXPECT_EQ(record->Uri(), c.auth ? "http://127.0.0.1:8080/rpc" : "http://127.0.0.1:8080/no_auth_rpc");
    EXPECT_FALSE(record->IsPlayerDataModifie());
    // Only the player-data update waits on SUCCESS, and nothing else is registered.
    EXPECT_EQ(record->GetCallback().size(), 1u);
    EXPECT_EQ(record->GetCallback().at(ResponseStatus::SUCCESS).size(), 1u);
  }
  // The host URL is static and outlives the test; clearing it keeps later tests from inheriting
  // this one.
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(TitleRecordParams, EachRecordWritesItsParamsInOrder) {
  eng::testing::Host host;
  TitleScreen screen;
  // No Request is set on this record, and the params still have to be an object.
  EXPECT_EQ(WWWKit::HttpClient::RequestJson(screen), "{}");

  TitleRequestContact contact;
  auto form = std::make_shared<TitleRequestContact::RequestData>();
  form->display_id = 123456789012;
  form->app_version = "1.0.0";
  form->os = "Android";
  form->os_name = "Pixel 7";
  form->os_version = "Android OS 14 / API-34";
  // The line break and the quotes must be escaped in the JSON, while the ampersand, the braces and
  // the Japanese text go out unchanged.
  form->detail = "改行\n\"引用\" & {括弧}";
  contact.Request = form;
  // Comparing dumped text instead of parsed values pins the key order as well.
  EXPECT_EQ(Params(contact).dump(),
            R"({"display_id":123456789012,"app_version":"1.0.0","os":"Android","os_name":"Pixel 7",)"
            R"("os_version":"Android OS 14 / API-34","detail":"改行\n\"引用\" & {括弧}"})");

  // The report records fill their params from the constructor arguments. The action goes out as
  // its number, 2 for SDKLogin and 7 for SkipPrologue, and an empty extra is still written as "".
  const PlayerNotifyActionNoAuth sdk(PlayerActionType::SDKLogin, "start");
  EXPECT_EQ(Params(sdk).dump(), R"({"action_type":2,"extra":"start"})");
  const PlayerNotifyActionAuth skip(PlayerActionType::SkipPrologue, "");
  EXPECT_EQ(Params(skip).dump(), R"({"action_type":7,"extra":""})");
  // The log has the action's name where the wire has its number.
  EXPECT_TRUE(host.log().Contains("Notify Player Action: SDKLogin"));
  EXPECT_TRUE(host.log().Contains("Notify Player Action: SkipPrologue"));
}

// Only three of the six fields are filled, yet the other three show the same "***", so the dump
// does not tell which were set. The numeric display_id becomes a string too.
TEST(TitleRecordParams, TheContactFormsDumpMasksEveryValue) {
  auto form = std::make_shared<TitleRequestContact::RequestData>();
  form->display_id = 987654321;
  form->os_name = "SecretPhone";
  form->detail = "my secret opinion";
  const MessagePack::RawValue dump = form->ToMessagePack();
  const auto shown = nlohmann::ordered_json::from_msgpack(dump.bytes);
  EXPECT_EQ(shown.dump(), R"({"display_id":"***","app_version":"***","os":"***","os_name":"***",)"
                          R"("os_version":"***","detail":"***"})");
}

}  // namespace
}  // namespace Vantor::ApiTests
