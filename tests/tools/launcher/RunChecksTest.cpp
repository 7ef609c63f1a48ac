// The launcher's runs and faults table and the checks it drives: a row that names what does not exist, or a
// check that lets a fault through, would let a run pass that did not do what its row says.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunChecks.h"
#include "Runs.h"

namespace launcher {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A start that met its goal and showed every line its row wants.
StartSeen MetAsItsRowSays(const RunRow& run, const FaultRow* fault = nullptr) {
  StartSeen seen;
  seen.exitCode = 0;
  seen.summary =
      "goal: " + run.goal + ": met\n" + Joined(SummaryShows(run, fault)) + "\nrequests (1):\n" + run.requestsInOrder;
  if (!run.sendsOnce.empty()) seen.requests.push_back({"/rpc", run.sendsOnce, {}, {}});
  return seen;
}

api_peer::LoggedRequest Rpc(const std::string& method, const std::string& params = "") {
  api_peer::LoggedRequest r{"/rpc", method, {}, {}};
  if (!params.empty()) r.form.push_back({"params", params});
  return r;
}

TEST(RunsTable, EveryNameARowGivesIsARowAndEveryLineAFaultReplacesIsOneItsRunsShow) {
  std::set<std::string> runs, faults;
  for (const RunRow& run : Runs()) EXPECT_TRUE(runs.insert(run.name).second) << "two runs named " << run.name;
  for (const FaultRow& fault : Faults()) EXPECT_TRUE(faults.insert(fault.name).second) << "two faults " << fault.name;
  for (const RunRow& run : Runs()) {
    if (!run.before.empty()) EXPECT_TRUE(runs.count(run.before)) << run.name << " repeats " << run.before;
    for (const std::string& r : run.replays) EXPECT_TRUE(runs.count(r)) << run.name << " replays " << r;
  }
  for (const std::string& run : DefaultRuns()) {
    ASSERT_TRUE(RunOf(run)) << run;
    EXPECT_TRUE(RunOf(run)->listed) << run;
  }
  for (const FaultRow& fault : Faults()) {
    ASSERT_FALSE(fault.runs.empty()) << fault.name;
    for (const std::string& run : fault.runs) EXPECT_TRUE(runs.count(run)) << fault.name << " starts " << run;
    if (!fault.laterOnDataOf.empty()) EXPECT_TRUE(runs.count(fault.laterOnDataOf)) << fault.name;
    // A replacement of a line no run of the fault shows would replace nothing, and check nothing.
    for (const auto& [from, to] : fault.summaryInstead) {
      bool shown = false;
      for (const std::string& run : fault.runs)
        for (const std::string& line : RunOf(run)->summaryShows) shown = shown || line == from;
      EXPECT_TRUE(shown) << fault.name << " replaces a line none of its runs shows: " << from;
    }
  }
}

TEST(RunChecks, ARunShowingWhatItsRowWantsIsMetAndEachMissingOrHiddenLineIsNamed) {
  for (const RunRow& run : Runs()) {
    if (run.summaryShows.empty() || !run.requests.empty() || !run.endsTutorialAs.empty()) continue;
    StartSeen seen = MetAsItsRowSays(run);
    seen.summary += "\nstory actions: 3 collected, 3 started\n";
    EXPECT_EQ(CheckStart(run, nullptr, seen), "") << run.name;
    for (const std::string& line : run.summaryShows) {
      StartSeen without = seen;
      without.summary.erase(without.summary.find(line), line.size());
      EXPECT_EQ(CheckStart(run, nullptr, without), "the summary does not show \"" + line + "\"") << run.name;
    }
  }
  const RunRow& tutorial = *RunOf("tutorial");
  StartSeen seen = MetAsItsRowSays(tutorial);
  seen.world = {{"t_tutorial", {{"s", 99}}}, {"t_player", {{"name", tutorial.endsTutorialAs}}}};
  EXPECT_EQ(CheckStart(tutorial, nullptr, seen), "");
  StartSeen firstDrawKept = seen;
  firstDrawKept.summary += "card 331: copies 0 -> 1\n";
  EXPECT_EQ(CheckStart(tutorial, nullptr, firstDrawKept), "the summary still shows \"card 331:\"");
  StartSeen renamed = seen;
  renamed.world["t_player"]["name"] = "Someone";
  EXPECT_EQ(CheckStart(tutorial, nullptr, renamed),
            "the player's world has no player record under the tutorial's name");
  StartSeen notEnded = seen;
  notEnded.world["t_tutorial"]["s"] = 89;
  EXPECT_EQ(CheckStart(tutorial, nullptr, notEnded), "the player's world does not stand at the tutorial's end step");
}

TEST(RunChecks, AFaultsLinesStandInPlaceOfItsRunsOwn) {
  const RunRow& packDraw = *RunOf("pack-draw");
  const FaultRow* over = FaultOf("spin-out-of-term");
  ASSERT_TRUE(over);
  const StartSeen spent = MetAsItsRowSays(packDraw);
  const StartSeen nothingSpent = MetAsItsRowSays(packDraw, over);
  EXPECT_EQ(CheckStart(packDraw, nullptr, spent), "");
  EXPECT_EQ(CheckStart(packDraw, over, nothingSpent), "");
  // The sale that is over spends nothing: the gold spent and the cards drawn do not meet its goal, nor the reverse.
  EXPECT_NE(CheckStart(packDraw, over, spent), "");
  EXPECT_NE(CheckStart(packDraw, nullptr, nothingSpent), "");
  const RunRow& story = *RunOf("story");
  const FaultRow* scriptError = FaultOf("story-script-error");
  StartSeen ended = MetAsItsRowSays(story, scriptError);
  ended.summary += "\nstory actions: 3 collected, 1 started\n";
  EXPECT_EQ(CheckStart(story, scriptError, ended), "");
  EXPECT_EQ(CheckStart(story, nullptr, ended), "the scene started 1 of its 3 actions");
}

TEST(RunChecks, WhatAStartSentIsCheckedMetOrNot) {
  const RunRow& deckRoad = *RunOf("deck-road");
  StartSeen seen = MetAsItsRowSays(deckRoad);
  EXPECT_EQ(CheckStart(deckRoad, nullptr, seen), "");
  StartSeen twice = seen;
  twice.requests.push_back(Rpc("deck/add"));
  twice.exitCode = 1;
  EXPECT_EQ(CheckStart(deckRoad, nullptr, twice), "\"deck/add\" reached the peer 2 times");
  StartSeen never = seen;
  never.requests.clear();
  EXPECT_EQ(CheckStart(deckRoad, nullptr, never), "\"deck/add\" reached the peer 0 times");
  never.exitCode = 1;
  EXPECT_EQ(CheckStart(deckRoad, nullptr, never), "");
  // A sign-up fails the road even when the road failed first; the requests before the start's are not its own.
  StartSeen signedUp = seen;
  signedUp.exitCode = 1;
  signedUp.requests.insert(signedUp.requests.begin(), {"/signup", "", {}, {}});
  signedUp.from = 1;
  EXPECT_EQ(CheckStart(deckRoad, nullptr, signedUp), "");
  signedUp.requests.push_back({"/reg_user", "", {}, {}});
  EXPECT_EQ(CheckStart(deckRoad, nullptr, signedUp), "an account was signed up during deck-road");
  StartSeen made = seen;
  made.accountMade = true;
  EXPECT_EQ(CheckStart(*RunOf("again"), nullptr, made), "a new account was signed up on the stored credentials");
  // The social road's requests stand in a row, none between them.
  const RunRow& social = *RunOf("social");
  StartSeen between = MetAsItsRowSays(social);
  EXPECT_EQ(CheckStart(social, nullptr, between), "");
  between.summary.insert(between.summary.find("  gift/discard "), "  gift/index 200 10000\n");
  EXPECT_NE(CheckStart(social, nullptr, between).find("do not hold the road's requests in order"), std::string::npos);
}

TEST(RunChecks, TheRequestsARowWantsMustHaveReachedThePeerAsItSays) {
  const RunRow& quillon = *RunOf("title-quillon");
  StartSeen seen = MetAsItsRowSays(quillon);
  api_peer::LoggedRequest login{"/login", "", {{"x-sdk-type", "harwick"}}, {}};
  seen.requests.push_back(login);
  EXPECT_EQ(CheckStart(quillon, nullptr, seen), "no SDK login with X-SDK-TYPE quillon reached the peer");
  seen.requests.back().headers["x-sdk-type"] = "quillon";
  EXPECT_EQ(CheckStart(quillon, nullptr, seen), "");

  const RunRow& rank = *RunOf("whole-battle");
  StartSeen battle = MetAsItsRowSays(rank);
  EXPECT_EQ(CheckStart(rank, nullptr, battle), "no battle/rank_match reached the peer");
  battle.requests.push_back(Rpc("battle/rank_match"));  // no params: not the one that decides
  battle.requests.push_back(Rpc("battle/rank_match", R"({"deck_id":602})"));
  battle.requests.push_back(Rpc("battle/rank_match", R"({"deck_id":601})"));
  EXPECT_EQ(CheckStart(rank, nullptr, battle), "battle/rank_match was sent without deck_id 601");
  battle.requests.erase(battle.requests.end() - 2);
  EXPECT_EQ(CheckStart(rank, nullptr, battle), "");

  const RunRow& takeover = *RunOf("title-takeover");
  StartSeen took = MetAsItsRowSays(takeover);
  took.requests = {{"/rpc", "player/get_by_target_uid", {}, {}}, {"/signup", "", {}, {}}, Rpc("player/takeover")};
  EXPECT_EQ(CheckStart(takeover, nullptr, took), "no take-over ID look-up reached the account server");
  took.requests.push_back({"/profile/take_over_id", "", {}, {}});
  EXPECT_EQ(CheckStart(takeover, nullptr, took), "");
  took.requests.push_back({"/reg_user", "", {}, {}});
  EXPECT_EQ(CheckStart(takeover, nullptr, took), "an account was signed up after player/takeover");
}

TEST(RunChecks, ABattlesPeerSawWhatItsRowAndFaultSay) {
  const RunRow& battle = *RunOf("battle");
  StartSeen seen;
  seen.exitCode = 0;
  seen.summary =
      "goal: battle: met\nbattle requests (2):\n  BattleStart 1 {}\n  TurnEnd 4 {}\n"
      "battle actions taken (1): Draw (own)\n";
  EXPECT_EQ(CheckBattle(battle, nullptr, seen, {{"BattleStart 1 {}", "TurnEnd 4 {}"}, {"matching"}}), "");
  EXPECT_EQ(CheckBattle(battle, nullptr, seen, {{"BattleStart 1 {}"}, {"matching"}}),
            "the battle peer received [BattleStart 1 {}] but the summary lists [BattleStart 1 {}; TurnEnd 4 {}]");
  // A muted peer reads nothing after the first message: what it received is not the client's list.
  EXPECT_EQ(CheckBattle(battle, FaultOf("battle-mute"), seen, {{"BattleStart 1 {}"}, {"matching"}}), "");
  const launcher::BattleSeen sent{{"BattleStart 1 {}", "TurnEnd 4 {}"}, {"matching"}};
  EXPECT_EQ(CheckBattle(battle, FaultOf("battle-endpoint"), seen, sent),
            "the battle peer was connected although battle/free_match named no endpoint");
  EXPECT_EQ(CheckBattle(*RunOf("battle-reconnect"), nullptr, seen, sent),
            "the battle peer's sessions were [ matching ], not [ matching reconnection ]");
  const RunRow& spell = *RunOf("battle-spell-relic");
  ASSERT_EQ(spell.battleSends.size(), 2u);
  launcher::BattleSeen played{{"BattleStart 1 {}", spell.battleSends[0], spell.battleSends[1]}, {"matching"}};
  StartSeen taken = seen;
  taken.summary = "goal: battle: met\nbattle requests (3):\n  BattleStart 1 {}\n  " + spell.battleSends[0] + "\n  " +
                  spell.battleSends[1] + "\nbattle actions taken (2): Draw (own), Spell (opponent)\n";
  EXPECT_EQ(CheckBattle(spell, nullptr, taken, played),
            "the battle did not take Spell (own): battle actions taken (2): Draw (own), Spell (opponent)");
  taken.summary.replace(taken.summary.find("Spell (opponent)"), 16, "Spell (own)");
  EXPECT_EQ(CheckBattle(spell, nullptr, taken, played), "");
  played.received.pop_back();
  taken.summary.erase(taken.summary.find("  " + spell.battleSends[1]), spell.battleSends[1].size() + 3);
  EXPECT_EQ(CheckBattle(spell, nullptr, taken, played), "the battle peer received no " + spell.battleSends[1]);
}

}  // namespace
}  // namespace launcher
