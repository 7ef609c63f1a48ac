/*
 * Checks the debug requests at two levels: the exact JSON that the records write, and what happens
 * when the calls are sent through a test host. The writing tests put the host URL and the
 * logged-in player in place before a record is built, because both end up in the output. The merge
 * test compares a trace that its fixture collects while replies are handled. The last two tests
 * run whole calls in a TitleWorld: the reply is set first, the world is stepped until the call
 * ends, and then the recorded web request is read back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/MergeTrace.h"
#include "api/RecordChecks.h"
#include "api/ReplyDecode.h"
#include "core/app/ConstDefines.h"
#include "data/master/MasterDataManager.h"
#include "debug/DebugMasterDataSetDownloader.h"
#include "debug/DebugPlayerRecords.h"
#include "debug/tools/DebugTutorialStep.h"
#include "api/PlayerTutorial.h"
#include "data/player/PlayerDataSet.h"
#include "features/title/TitleWorld.h"
#include "platform/testing/Host.h"

namespace debug_requests_test {

using Vantor::ResponseStatus;
using namespace Vantor::ConnectionDatas;
using Vantor::ApiTests::Written;

// The tools and their tests are built with the switch on, whatever the game library's setting.
static_assert(Vantor::ConstDefines::IS_DEBUG, "the debug tools are built with VANTOR_DEBUG_TOOLS on");

TEST(DebugRecordWriting, EachRecordIsTheNineKeyMapOnTheDebugPath) {
  eng::testing::Host host;
  Vantor::PlayerDataManager::Create();
  Vantor::HttpManager::SetHostUrl("http://127.0.0.1:8080/");
  auto players = std::make_shared<PlayerData::PlayerDataSet>();
  players->t_player = std::make_shared<PlayerData::TPlayer>();
  players->t_player->id = 77;
  Vantor::PlayerDataManager::SetPlayerDataSet(players);
  struct Case {
    const char* name;
    // Builds the record when called, so construction happens inside the loop, under that case's
    // trace and after the URL and player are set.
    std::function<std::string()> written_by;
    std::string written;
  };
  // Between the cases only Request and Method differ. The heal record is built without arguments,
  // so stamina_point 3 is its default, while t_player_id 77 comes from the player set above.
  const std::vector<Case> cases = {
      {"master data set", [] { return Written(DebugMasterDataSetDownloader{}); },
       R"({"Request":{"updated_at":"2017-11-15 00:00:00"},"RequestList":null,"EncryptFlg":true,"HttpMethod":5,)"
       R"("Uri":"http://127.0.0.1:8080/debug_rpc","Jsonrpc":"2.0","Id":"1","Method":"master/data_set",)"
       R"("BatchType":false})"},
      {"heal stamina: the logged-in player", [] { return Written(DebugPlayerHealStamina{}); },
       R"({"Request":{"t_player_id":77,"stamina_point":3},"RequestList":null,"EncryptFlg":true,"HttpMethod":5,)"
       R"("Uri":"http://127.0.0.1:8080/debug_rpc","Jsonrpc":"2.0","Id":"1","Method":"player/heal_stamina",)"
       R"("BatchType":false})"},
      {"tutorial reset", [] { return Written(DebugPlayerTutorialReset{}); },
       R"({"Request":{},"RequestList":null,"EncryptFlg":true,"HttpMethod":5,)"
       R"("Uri":"http://127.0.0.1:8080/debug_rpc","Jsonrpc":"2.0","Id":"1","Method":"player/tutorial_reset",)"
       R"("BatchType":false})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.written_by(), c.written);
  }
  // No player loaded: the id stays 0, never one a caller names.
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  // The argument is the stamina amount: 9 lands in stamina_point and has no effect on t_player_id.
  DebugPlayerHealStamina none(9);
  // static_cast makes no run-time check, so this relies on the record having filled Request with
  // its own RequestData.
  const auto& request = static_cast<const DebugPlayerHealStamina::RequestData&>(*none.Request);
  EXPECT_EQ(request.t_player_id, 0);
  EXPECT_EQ(request.stamina_point, 9);
  // The host URL is static state that outlives the test, so it is cleared for the tests that
  // follow.
  Vantor::HttpManager::SetHostUrl(std::nullopt);
}

TEST(DebugRecordWriting, RepliesWriteTheEnvelopeAndTheirResults) {
  // A default-built reply writes null for a member without a value instead of dropping the key, so
  // these strings fix both the key names and their order.
  EXPECT_EQ(Written(DebugMasterDataSetDownloader::ResponseData{}),
            R"({"result":null,"jsonrpc":null,"id":null,"error":null,"app_error":null})");
  EXPECT_EQ(Written(DebugMasterDataSetDownloader::Result{}), R"({"version":null,"master_data_set":null})");
  EXPECT_EQ(Written(DebugPlayerHealStamina::ResponseData{}),
            R"({"result":null,"jsonrpc":null,"id":null,"error":null,"app_error":null})");
  EXPECT_EQ(Written(DebugPlayerHealStamina::Result{}), R"({"updated":null,"deleted":null,"updated_missions":null})");
  EXPECT_EQ(Written(DebugPlayerTutorialReset::Result{}), R"({"updated":null,"deleted":null,"updated_missions":null})");
  // The list is kept by hand: a new debug record needs its own type, its ResponseData and its
  // Result added here to be covered.
  Vantor::ApiTests::ExpectRegistered<DebugMasterDataSetDownloader, DebugPlayerHealStamina, DebugPlayerTutorialReset,
                                     DebugMasterDataSetDownloader::ResponseData, DebugMasterDataSetDownloader::Result,
                                     DebugPlayerHealStamina::ResponseData, DebugPlayerHealStamina::Result,
                                     DebugPlayerTutorialReset::ResponseData, DebugPlayerTutorialReset::Result>();
}

// Adds nothing to the shared fixture, which supplies Succeed and trace; the subclass gives these
// tests a suite name of their own.
class DebugRecordMerge : public Vantor::ApiTests::MergeTraceFixture {};

TEST_F(DebugRecordMerge, ThePlayerRecordsMergeTheirChangesAfterTheSender) {
  // One successful call leaves two trace entries, the sender's before the notify. Comparing the
  // whole vector fixes that order as well as the contents.
  Succeed(std::make_shared<DebugPlayerHealStamina>(), "player/heal_stamina", "default");
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1001x1; read", "notify 1001x5;"}));
  // The trace keeps growing across calls, so it is emptied here to leave just the reset's entries
  // for the second comparison.
  trace.clear();
  Succeed(std::make_shared<DebugPlayerTutorialReset>(), "player/tutorial_reset", "default");
  // The sender entry shows the same 1001x5 that the heal call's notify ended on, so the order of
  // the two calls matters to this expectation.
  EXPECT_EQ(trace, (std::vector<std::string>{"sender 1001x5; read", "notify 1001x2;"}));
}

TEST(DebugMasterDataDownload, GoesThroughTheAuthenticatedDebugPathAndInstallsTheSet) {
  title_test::TitleWorld w;
  Vantor::MasterDataManager::Create();
  const auto fixture = api_peer::ApiPeer::Fixture("master/data_set", "default");
  // The fixture is dereferenced just below, so a missing one has to end the test here.
  ASSERT_TRUE(fixture);
  const std::string body = api_peer::ApiPeer::Envelope("1", *fixture);
  // The reply is keyed by URL path, not by method name: the debug records all post to debug_rpc
  // and carry the method in their body.
  w.pathReplies["debug_rpc"] = title_test::Reply{ResponseStatus::SUCCESS, std::vector<uint8_t>(body.begin(), body.end())};
  bool called = false;
  // The callback just raises a flag; RunTo steps the world until the flag is seen, and the
  // assertion fails if that does not happen.
  Vantor::MasterDataManager::DownloadDebugMasterData([&] { called = true; });
  ASSERT_TRUE(w.RunTo([&] { return called; }));
  EXPECT_EQ(Vantor::MasterDataManager::GetVersion(), "debug-20171115");
  ASSERT_NE(Vantor::MasterDataManager::MasterDataSet(), nullptr);
  EXPECT_EQ(w.calls.back(), "master/data_set");
  const auto& sent = w.host.web().requests().back();
  EXPECT_EQ(sent.url, std::string(title_test::kBase) + "debug_rpc");
  EXPECT_TRUE(sent.headers.Has("X-TOKEN")) << "the debug path is authenticated";
}

TEST(DebugTutorialStepTest, SendsStepAndNameAndNamesItsErrors) {
  title_test::TitleWorld w;
  PlayerTutorial::ResponseData reply;
  reply.result = std::make_shared<PlayerTutorial::Result>();
  // The answer is registered before the node is made, because the node sends its request without
  // being told to start. A Result with no fields set is enough for success.
  w.Answer("player/tutorial", title_test::Body(reply));
  Vantor::NodeRef<Vantor::DebugTutorialStep> step =
      Vantor::MakeNode<Vantor::DebugTutorialStep>(*w.vm, Vantor::TutorialStep::Battle2, "テスター", false);
  // Waiting for either outcome lets a failed step show up in the next check instead of as a wait
  // that runs out.
  ASSERT_TRUE(w.RunTo([&] { return step->IsSucceed() || step->IsFailed(); }));
  EXPECT_TRUE(step->IsSucceed());
  std::string params;
  // The request is a form whose params field holds JSON. If that field were absent, params would
  // stay empty and the parse below would throw, failing the test.
  for (const auto& [name, value] : w.host.web().requests().back().FormFields())
    if (name == "params") params = value;
  const auto sent = nlohmann::json::parse(params);
  EXPECT_EQ(sent.at("step"), static_cast<int>(Vantor::TutorialStep::Battle2));
  EXPECT_EQ(sent.at("name"), "テスター");

  // The texts are filled in after the step has finished, so GetErrorText has to look them up when
  // it is called. A timeout has a text of its own; ERROR_UNHANDLE gets the general one.
  w.texts->texts["Download_PlayerCreateFailed"] = "作成失敗";
  w.texts->texts["Download_PlayerCreateFailedTimeout"] = "作成タイムアウト";
  EXPECT_EQ(step->GetErrorText(ResponseStatus::ERROR_TIMEOUT), "作成タイムアウト");
  EXPECT_EQ(step->GetErrorText(ResponseStatus::ERROR_UNHANDLE), "作成失敗");
}

}  // namespace debug_requests_test
