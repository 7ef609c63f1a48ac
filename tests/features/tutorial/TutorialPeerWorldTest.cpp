/*
 * Checks how CollectionWorld answers tutorial and help page calls and how those calls change the
 * player data it keeps. Each test builds a world from a JSON data set, passes a method and its
 * JSON params to Answer, then compares the returned result with the stored set. An empty answer
 * means the world leaves the call to something else, while a refusal is an answer with a status.
 * Calls on one world build on each other, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CollectionWorld.h"

namespace tutorialpeer_test {

using api_peer::CollectionWorld;

// The player owns one copy of card 100.
CollectionWorld World() {
  nlohmann::json set = nlohmann::json::object();
  set["t_player"] = {{"id", 7}};
  set["t_card_list"] = nlohmann::json::array({{{"i", 100}, {"n", 1}}});
  // The help page test counts on this row: the next one added gets 5 in the field that holds 4
  // here.
  set["t_sub_tutorial_list"] = nlohmann::json::array({{{"i", 4}, {"m", 8}}});
  return CollectionWorld(set, nlohmann::json::array(), nlohmann::json::object());
}

// Gives 0 both for a card with no row and for a row whose count is 0. The set must contain
// t_card_list, because operator[] on a const json cannot add a missing key.
int64_t Copies(const nlohmann::json& set, int64_t card) {
  for (const auto& row : set["t_card_list"])
    if (row["i"] == card) return row["n"].get<int64_t>();
  return 0;
}

TEST(TutorialPeerWorld, ThePackStepDrawsWithTheSleevesAndTheEndStepIsKept) {
  CollectionWorld world = World();
  auto draw = world.Answer("player/tutorial", R"({"step":89})");
  ASSERT_TRUE(draw);
  EXPECT_FALSE(draw->status);
  const nlohmann::json& r = draw->result;
  EXPECT_EQ(r["normal_sleeve_id"], 3001);
  EXPECT_EQ(r["rare_sleeve_id"], 3002);
  EXPECT_EQ(r["legend_sleeve_id"], 3003);
  ASSERT_TRUE(r["result_list"].is_array());
  // Asserted before the rows are indexed below.
  ASSERT_EQ(r["result_list"].size(), 2u);
  // Card 100 was owned: not new; the others are.
  EXPECT_EQ(r["result_list"][0][0]["is_new"], false);
  EXPECT_EQ(r["result_list"][0][1]["is_new"], true);
  EXPECT_EQ(r["updated"]["t_tutorial"]["s"], 89);
  const nlohmann::json set = world.PlayerDataSet();
  // One copy owned plus one drawn makes 2; card 205 had no row and starts at 1.
  EXPECT_EQ(Copies(set, 100), 2);
  EXPECT_EQ(Copies(set, 205), 1);

  auto end = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(end);
  EXPECT_FALSE(end->result.contains("result_list")) << "only the pack step draws";
  EXPECT_EQ(world.PlayerDataSet()["t_tutorial"]["s"], 99);
  EXPECT_EQ(world.TutorialSteps(), (std::vector<int64_t>{89, 99}));
}

// Follows the counts through two draws. Card 331 starts at 2 and the first draw makes it 3, with
// 340 at 1. The second draw undoes that, back to 2 and 0, and then gives 341 and 350 one copy
// each.
TEST(TutorialPeerWorld, ARedrawReplacesTheDrawAndTheEndMakesThePlayerOnce) {
  nlohmann::json set = nlohmann::json::object();
  set["t_tutorial"] = {{"t", 0}, {"s", 14}, {"n", "Mira"}, {"c", 1700000123}};
  set["t_card_list"] = nlohmann::json::array({{{"i", 331}, {"n", 2}}});
  CollectionWorld world(set, nlohmann::json::array(), nlohmann::json::object());
  world.tutorialDraw = "demo_tutorial";
  world.tutorialRedraw = "demo_tutorial_redraw";
  world.playerId = 4242;

  auto first = world.Answer("player/tutorial", R"({"step":89})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->result["result_list"][0][0]["is_new"], false) << "card 331 was held before the draw";
  EXPECT_EQ(Copies(world.PlayerDataSet(), 331), 3);
  EXPECT_EQ(Copies(world.PlayerDataSet(), 340), 1);

  // The redraw gives its own cards and takes back what the first draw gave, and says so.
  auto again = world.Answer("player/tutorial", R"({"step":89})");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->result["result_list"][0][0]["product_id"], 341);
  EXPECT_EQ(again->result["result_list"][0][0]["is_new"], true);
  const nlohmann::json drawn = world.PlayerDataSet();
  EXPECT_EQ(Copies(drawn, 331), 2);
  EXPECT_EQ(Copies(drawn, 340), 0);
  EXPECT_EQ(Copies(drawn, 341), 1);
  EXPECT_EQ(Copies(drawn, 350), 1);
  // The row may stand anywhere in the list, so the loop looks through all of them. A card taken
  // back must be listed with a count of 0, not just left out.
  bool takenBackListed = false;
  for (const auto& row : again->result["updated"]["t_card_list"]) takenBackListed |= row["i"] == 340 && row["n"] == 0;
  EXPECT_TRUE(takenBackListed) << again->result["updated"].dump();
  EXPECT_FALSE(drawn.contains("t_player")) << "drawing is not the end";

  auto end = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(end);
  const nlohmann::json& made = end->result["updated"]["t_player"];
  EXPECT_EQ(made["id"], 4242);
  EXPECT_EQ(made["name"], "Mira");
  // The display id is a fixed base plus the player id, here 4242. The name and creation time come
  // from the tutorial row set up at the top.
  EXPECT_EQ(made["display_id"], CollectionWorld::kMadeDisplayIds + 4242);
  EXPECT_EQ(made["created_at_unix"], 1700000123);
  EXPECT_EQ(end->result["updated"]["t_tutorial"]["t"], 4242);
  EXPECT_EQ(world.PlayerDataSet()["t_player"], made);
  // The player record stands from then on: a second end report makes no other.
  auto twice = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(twice);
  EXPECT_FALSE(twice->result["updated"].contains("t_player"));
  EXPECT_EQ(Copies(world.PlayerDataSet(), 341), 1) << "keeping changes no card";
}

TEST(TutorialPeerWorld, TheNameReportedIsThePlayerRecordsName) {
  CollectionWorld world(nlohmann::json::object(), nlohmann::json::array(), nlohmann::json::object());
  world.playerId = 51;
  // The name report is answered elsewhere; the world only keeps its name, quote and all.
  EXPECT_FALSE(world.Answer("player/tutorial", R"({"step":3,"name":"Ro\"wan"})"));
  // The set began empty, so the name can only have come from the earlier report, even though that
  // report got no answer.
  auto end = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->result["updated"]["t_player"]["name"], "Ro\"wan");
  // A name that is no text leaves the row as it was.
  CollectionWorld odd(nlohmann::json::object(), nlohmann::json::array(), nlohmann::json::object());
  EXPECT_FALSE(odd.Answer("player/tutorial", R"({"step":3,"name":7})"));
  EXPECT_FALSE(odd.PlayerDataSet().contains("t_tutorial"));
}

TEST(TutorialPeerWorld, ARefusedEndMakesNoPlayer) {
  nlohmann::json set = nlohmann::json::object();
  set["t_tutorial"] = {{"t", 9}, {"s", 89}, {"n", "Mira"}, {"c", 1}};
  CollectionWorld world(set, nlohmann::json::array(), nlohmann::json::object());
  // Makes the world refuse step 99 with this status. The refusal has to leave the data untouched:
  // the step stays at 89 and no player record appears.
  world.FailTutorialStep(99, "-1");
  auto end = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, "-1");
  EXPECT_FALSE(world.PlayerDataSet().contains("t_player"));
  EXPECT_EQ(world.PlayerDataSet()["t_tutorial"]["s"], 89);
}

TEST(TutorialPeerWorld, ReadingAHelpPageAddsItOnce) {
  CollectionWorld world = World();
  // The second read of page 6 gets the same reply as the first, yet the list read afterwards holds
  // 6 only once, after the 8 that World() put there.
  for (int time = 0; time < 2; ++time) {
    auto read = world.Answer("sub_tutorial/read", R"({"m_sub_tutorial_id":6})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->result["updated"]["t_sub_tutorial_list"].size(), 1u);
    EXPECT_EQ(read->result["updated"]["t_sub_tutorial_list"][0]["m"], 6);
    EXPECT_EQ(read->result["updated"]["t_sub_tutorial_list"][0]["i"], 5);
  }
  EXPECT_EQ(world.ReadSubTutorials(), (std::vector<int64_t>{8, 6}));
  // An id that is not a number is refused through the status, unlike the odd name above, which
  // gets no answer at all.
  auto bad = world.Answer("sub_tutorial/read", R"({"m_sub_tutorial_id":"x"})");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, CollectionWorld::kRefused);
}

}  // namespace tutorialpeer_test
