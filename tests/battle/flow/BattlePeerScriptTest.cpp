// The battle peer's script made of a base and an overlay, and the in-process scripted server's openings:
// a run's fault or reconnection is laid over the battle's own script without copying it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "BattlePeer.h"
#include "ScriptedTutorialServer.h"
#include "battle/flow/BattleMessageData.h"
#include "net/Serializer.h"

namespace {

using namespace Vantor;

// The tests below rely on this layout: onOpen sends 21 and then 1, rules[1] is the first of two
// rules for handler 2 and sends 2 and then 9, and the second of them is bound to frame 3.
const char* kBase = R"({
  "onOpen": [{"send": {"HandlerID": 21, "Body": ""}}, {"send": {"HandlerID": 1, "Body": ""}}],
  "rules": [
    {"handlerId": 29, "steps": [{"echo": true}]},
    {"handlerId": 2, "steps": [{"send": {"HandlerID": 2, "Body": ""}}, {"send": {"HandlerID": 9, "Body": ""}}]},
    {"handlerId": 2, "frame": 3, "steps": [{"echo": true}]},
    {"handlerId": 15, "steps": [{"close": 1000}]}]})";

nlohmann::json Over(const std::string& overlay) { return nlohmann::json::parse(BattlePeer::Script::Overlaid(kBase, overlay)); }

TEST(BattlePeerOverlay, InsertsAfterTheFirstSendOfAHandlerReplacesRulesByHandlerAndSetsOpenings) {
  const nlohmann::json base = nlohmann::json::parse(kBase);
  {
    SCOPED_TRACE("insert into onOpen");
    // Handler 1 is sent by the second opening step, so the new step lands at index 2 and the
    // opening grows from 2 steps to 3.
    const nlohmann::json j = Over(R"({"insert": [{"afterSend": 1, "steps": [{"mute": true}]}]})");
    ASSERT_EQ(j["onOpen"].size(), 3u);
    EXPECT_EQ(j["onOpen"][2], nlohmann::json::parse(R"({"mute": true})"));
    EXPECT_EQ(j["rules"], base["rules"]);
  }
  {
    SCOPED_TRACE("insert into the first rule that sends it, between its steps");
    const nlohmann::json j = Over(R"({"insert": [{"afterSend": 2, "steps": [{"delayMs": 5}, {"close": 4001}]}]})");
    EXPECT_EQ(j["onOpen"], base["onOpen"]);
    // Two steps inserted between the send of 2 and the send of 9 make 2 + 2 = 4, with the 9 pushed
    // from index 1 to 3.
    const nlohmann::json& steps = j["rules"][1]["steps"];
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1], nlohmann::json::parse(R"({"delayMs": 5})"));
    EXPECT_EQ(steps[2], nlohmann::json::parse(R"({"close": 4001})"));
    EXPECT_EQ(steps[3]["send"]["HandlerID"], 9);
  }
  {
    SCOPED_TRACE("rules replace every base rule of their handler, the others stay in order");
    // Both base rules for handler 2 go, the one for frame 3 included; 29 and 15 keep their order
    // and the overlay's rules follow in their own. Handler 4 has no base rule and is simply added.
    const nlohmann::json j = Over(R"({"rules": [{"handlerId": 2, "steps": [{"close": 4000}]}, {"handlerId": 4, "steps": []}]})");
    std::vector<int> ids;
    for (const auto& rule : j["rules"]) ids.push_back(rule["handlerId"].get<int>());
    EXPECT_EQ(ids, (std::vector<int>{29, 15, 2, 4}));
    EXPECT_EQ(j["rules"][2]["steps"][0]["close"], 4000);
  }
  {
    SCOPED_TRACE("openings");
    const nlohmann::json j = Over(R"({"openings": {"reconnection": [{"send": {"HandlerID": 1, "Body": ""}}]}})");
    EXPECT_EQ(j["openings"]["reconnection"].size(), 1u);
    const BattlePeer::Script script = BattlePeer::Script::FromJson(j.dump());
    ASSERT_NE(script.OpeningFor("/reconnection/S-1"), nullptr);
    EXPECT_EQ(script.OpeningFor("/reconnection/S-1")->size(), 1u);
    // Comparing the pointers shows that the path with and without a session part leads to the same
    // stored opening, not to two equal ones.
    EXPECT_EQ(script.OpeningFor("/reconnection"), script.OpeningFor("/reconnection/S-1"));
    EXPECT_EQ(script.OpeningFor("/matching/T"), nullptr);
    EXPECT_EQ(script.OpeningFor("/reconnection/a/b"), nullptr) << "not a battle path";
  }
}

TEST(BattlePeerOverlay, RefusesWhatItCannotLayOver) {
  // Each overlay fails for its own reason: no step to insert after, a steps object, a rules
  // object, an openings array, a key that is not allowed, an array at the top, and text that is
  // not JSON. nlohmann's own exceptions do not derive from std::runtime_error, so the last has to
  // be turned into one.
  for (const char* overlay : {
           R"({"insert": [{"afterSend": 8, "steps": []}]})",   // the base never sends a Result
           R"({"insert": [{"afterSend": 1, "steps": {}}]})",
           R"({"rules": {"handlerId": 2}})",
           R"({"openings": [1]})",
           R"({"onOpen": []})",                                // an overlay does not replace the base's opening
           R"([1, 2])",
           "not json",
       }) {
    SCOPED_TRACE(overlay);
    EXPECT_THROW(BattlePeer::Script::Overlaid(kBase, overlay), std::runtime_error);
  }
  // The parser checks the names of openings and the steps inside them, so a bad opening fails at
  // load and not when a peer reconnects.
  EXPECT_THROW(BattlePeer::Script::FromJson(R"({"openings": {"lobby": []}})"), std::runtime_error);
  EXPECT_THROW(BattlePeer::Script::FromJson(R"({"openings": {"reconnection": [{"teleport": 1}]}})"), std::runtime_error);
}

// The script's numbers are whole int32 values: a fraction or a number past the range is refused, never
// converted into some other count, delay or handler.
TEST(BattlePeerScript, RefusesNumbersThatAreNoWholeInt32) {
  // 4294967296 is 2^32 and would become 0 if cut to 32 bits, and -3000000000 lies below the
  // minimum of -2147483648. A bare number in place of the send's object is refused too.
  for (const char* script : {
           R"({"onOpen": [{"delayMs": 2e33}]})",
           R"({"onOpen": [{"delayMs": 1.5}]})",
           R"({"onOpen": [{"close": 4294967296}]})",
           R"({"onOpen": [{"send": {"HandlerID": 2e33}}]})",
           R"({"onOpen": [{"send": 3}]})",
           R"({"rules": [{"handlerId": -3000000000, "steps": []}]})",
           R"({"rules": [{"handlerId": 29, "frame": 0.5, "steps": []}]})",
       }) {
    SCOPED_TRACE(script);
    EXPECT_THROW(BattlePeer::Script::FromJson(script), std::runtime_error);
  }
  EXPECT_NO_THROW(BattlePeer::Script::FromJson(R"({"onOpen": [{"delayMs": 20}, {"close": 1000}]})"));
}

TEST(ScriptedTutorialServerOpenings, ACloseGoesToItsHandlerAndEndsItsStepsThenReopenPlaysThePathsOpening) {
  const std::string script = R"({
    "onOpen": [{"send": {"HandlerID": 1, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}],
    "openings": {"reconnection": [
      {"send": {"HandlerID": 1, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto", "l": {"c": 16, "a": [3]}}}},
      {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}]},
    "rules": [{"handlerId": 4, "steps": [
      {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}},
      {"close": 4000},
      {"send": {"HandlerID": 9, "Record": "BattleMessageData", "Body": {"c": 0, "s": "auto"}}}]}]})";
  EXPECT_THROW(BattlePeer::ScriptedTutorialServer::FromJson(script), std::runtime_error)
      << "without a close handler a close cannot be carried";

  Serializer::RegistResolver();
  std::vector<int> closes;
  auto server = BattlePeer::ScriptedTutorialServer::FromJson(script, [&](int code) { closes.push_back(code); });
  std::vector<std::pair<int32_t, int32_t>> sent;
  const auto respond = [&](ResponseMessage m) {
    sent.emplace_back(m.HandlerID, Serializer::Deserialize<BattleMessageData>(*m.Body).MessageSeq);
  };
  server->Reopen("/reconnection/S");
  EXPECT_TRUE(sent.empty()) << "nothing before the connection opened";
  server->OnOpen(respond);
  RequestMessage turnEnd;
  turnEnd.HandlerID = 4;
  server->OnRequest(turnEnd, respond);
  EXPECT_EQ(closes, std::vector<int>{4000});
  server->Reopen("/reconnection/S");
  using Sent = std::vector<std::pair<int32_t, int32_t>>;
  // The opening takes number 1, the turn end's answer 2, and the reopening 3 and 4, so the "auto"
  // sequence runs on across connections. Reopen takes no responder of its own, so it answers
  // through one handed over earlier.
  EXPECT_EQ(sent, (Sent{{1, 1}, {9, 2}, {1, 3}, {9, 4}})) << "the step after the close never left; the count goes on";
}

}  // namespace
