/*
 * Runs CheckBattleReply on replies built in memory and compares its verdict, its reason and what
 * it logs. The first test walks a table of endpoints and tokens through one result type, setting
 * the plain loopback switch before each check; the second tries other result types and null
 * pointers. The settings override and the captured log are shared by the rows of the table, so
 * both are set afresh before a row is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReversionParameter.h"
#include "battle/flow/BattleReplyCheck.h"
#include "api/battle/BattleResult.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/battle/BattleStartRecords.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::ApiTests {
namespace {

using namespace ConnectionDatas;

class BattleReplyCheckTest : public ::testing::Test {
 protected:
  // Starts from default settings on each call, so a row that passes false undoes the true of an
  // earlier row.
  void PlainLoopback(bool on) {
    BattleConnectionSettings settings;
    settings.AllowPlainLoopback = on;
    BattleConnectionSettings::Override(settings);
  }
  // The override is static and outlives the test object; dropping it here, which also happens
  // after a failed assertion, keeps it out of later tests.
  ~BattleReplyCheckTest() override { BattleConnectionSettings::ResetOverride(); }

  static std::shared_ptr<BattleFreeMatch::Result> Start(std::optional<std::string> endpoint,
                                                        std::optional<std::string> token) {
    auto result = std::make_shared<BattleFreeMatch::Result>();
    result->endpoint = std::move(endpoint);
    result->token = std::move(token);
    return result;
  }

  eng::testing::LogCapture log;
};

TEST_F(BattleReplyCheckTest, WhichEndpointsAndTokensAreUsable) {
  struct Case {
    std::optional<std::string> endpoint;
    std::optional<std::string> token;
    bool plainLoopback;
    bool usable;
  };
  // The switch admits plain ws for a loopback host and nothing more: the same loopback row passes
  // with it on and fails with it off, while ws to another host fails even with it on. The row with
  // a query shows that the closing slash must belong to the path.
  const std::vector<Case> cases = {
      {std::nullopt, "T-secret", false, false},
      {"", "T-secret", false, false},
      {"battle.example.com/", "T-secret", false, false},  // not absolute
      {"wss://battle.example.com", "T-secret", false, false},  // no trailing "/"
      {"wss://battle.example.com/?a=/", "T-secret", false, false},
      {"http://127.0.0.1:9000/", "T-secret", true, false},
      {"ws://battle.example.com/", "T-secret", true, false},
      {"ws://127.0.0.1:9000/", "T-secret", true, true},
      {"ws://127.0.0.1:9000/", "T-secret", false, false},
      {"wss://battle.example.com/", "T-secret", false, true},
      {"wss://battle.example.com/game/", "T-secret", false, true},
      {"wss://battle.example.com/", "", false, false},
      {"wss://battle.example.com/", std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endpoint.value_or("(none)") + " token=" + c.token.value_or("(none)"));
    PlainLoopback(c.plainLoopback);
    // Refusals logged by earlier rows would otherwise break the check below that a usable reply
    // logs nothing.
    log.Clear();
    const BattleReplyCheck check = CheckBattleReply(Start(c.endpoint, c.token));
    EXPECT_EQ(static_cast<bool>(check), c.usable);
    EXPECT_EQ(check.reason.empty(), c.usable);
    // The reason and the log line name the fault, never a value of the reply.
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.message.find("T-secret"), std::string::npos);
      EXPECT_EQ(line.message.find("example.com"), std::string::npos);
      EXPECT_EQ(line.message.find("127.0.0.1"), std::string::npos);
    }
    EXPECT_EQ(check.reason.find("example.com"), std::string::npos);
    EXPECT_EQ(log.lines().empty(), c.usable);
  }
}

TEST_F(BattleReplyCheckTest, RoomRematchAndReversionResultsAndAnAbsentResult) {
  EXPECT_FALSE(CheckBattleReply(std::shared_ptr<BattleCreateRoom::Result>()));
  EXPECT_EQ(CheckBattleReply(std::shared_ptr<BattleCreateRoom::Result>()).reason, "no result");

  auto room = std::make_shared<BattleJoinRoom::Result>();
  room->endpoint = "wss://b.example.com/";
  room->token = "T";
  EXPECT_TRUE(CheckBattleReply(room));

  auto next = std::make_shared<BattleResult::NextBattleData>();
  next->endpoint = "wss://b.example.com/";
  EXPECT_FALSE(CheckBattleReply(next));
  next->token = "NEXT";
  EXPECT_TRUE(CheckBattleReply(next));

  // This type is checked by its session where the others need a token, and the reason names the
  // empty field.
  auto reversion = std::make_shared<ReversionParameter>();
  reversion->endpoint = "wss://b.example.com/";
  const BattleReplyCheck noSession = CheckBattleReply(reversion);
  EXPECT_FALSE(noSession);
  EXPECT_EQ(noSession.reason, "empty session");
  reversion->session = "S-1";
  EXPECT_TRUE(CheckBattleReply(reversion));
  EXPECT_FALSE(CheckBattleReply(std::shared_ptr<ReversionParameter>()));
}

}  // namespace
}  // namespace Vantor::ApiTests
