/*
 * Checks how StoryWorld answers the story calls and what it writes to the player's data. A world
 * is built over a JSON data set and a fixed master, and it changes that same data set in place, so
 * the tests compare both the returned result and the set afterwards. In a progress row, a counts
 * the cleared areas and s the cleared stages of the area now open. Within a test the calls build
 * on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "StoryWorld.h"

namespace story_world_test {

using api_peer::StoryWorld;
using nlohmann::json;

// World 1's area 1 has stages 1 (an item reward: two of item 1001) and 2; area 2 of world 1 has stage 3.
const json kMaster = json::parse(R"({
  "m_area_list": [{"i": 1, "m": 1, "a": 1}, {"i": 2, "m": 1, "a": 2}],
  "m_stage_list": [
    {"i": 1, "m": 1, "s": 1, "rt": 1, "ri": 1001, "rn": 2},
    {"i": 2, "m": 1, "s": 2, "rt": 0, "ri": 0, "rn": 0},
    {"i": 3, "m": 2, "s": 1, "rt": 0, "ri": 0, "rn": 0}
  ]
})");

// A const json does not insert missing keys, so the set must already hold the progress list with
// at least one row.
json Progress(const json& set) { return set["t_story_progress_list"][0]; }

std::string Params(int stage) { return json{{"stage_id", stage}, {"m_event_id", 0}}.dump(); }

TEST(StoryWorldTest, TheNextStageAdvancesTheProgressAndAnItemRewardIsAdded) {
  json set = {{"t_story_progress_list", json::array({{{"i", 7}, {"w", 1}, {"a", 0}, {"s", 0}}})},
              {"t_item_list", json::array({{{"m", 1001}, {"n", 1}}})}};
  StoryWorld world(set, kMaster);

  auto start = world.Answer("story/start", Params(1));
  ASSERT_TRUE(start);
  EXPECT_FALSE(start->status.has_value());
  EXPECT_EQ(start->result["out_of_term"], false);
  EXPECT_EQ(Progress(set)["s"], 0) << "a start changes nothing";

  auto end = world.Answer("story/end", Params(1));
  ASSERT_TRUE(end);
  EXPECT_EQ(end->result["reward_type"], 1);
  EXPECT_EQ(end->result["reward_id"], 1001);
  EXPECT_EQ(end->result["reward_num"], 2);
  // Only s moves here, from 0 to 1; the row keeps its id 7. The reward is added to the item row
  // already there: 1 + 2 = 3.
  EXPECT_EQ(end->result["updated"]["t_story_progress_list"][0], (json{{"i", 7}, {"w", 1}, {"a", 0}, {"s", 1}}));
  EXPECT_EQ(end->result["updated"]["t_item_list"][0], (json{{"m", 1001}, {"n", 3}}));
  EXPECT_EQ(set["t_item_list"][0]["n"], 3) << "the data set keeps the change";

  // The area's last stage clears the area: the next area opens at its first stage.
  ASSERT_TRUE(world.Answer("story/end", Params(2)));
  // Area 1 has two stages, so the second clear turns a 0, s 1 into a 1, s 0 and not into s 2.
  EXPECT_EQ(Progress(set)["a"], 1);
  EXPECT_EQ(Progress(set)["s"], 0);
  EXPECT_FALSE(world.Answer("story/start", Params(3))->status.has_value()) << "area 2 is open now";

  // A stage played again gives its reward again and changes no progress.
  auto again = world.Answer("story/end", Params(1));
  ASSERT_TRUE(again);
  // Stage 1 lies behind the progress by now, so the answer leaves the progress list out, while the
  // item count still grows from 3 to 5.
  EXPECT_FALSE(again->result["updated"].contains("t_story_progress_list"));
  EXPECT_EQ(set["t_item_list"][0]["n"], 5);
  EXPECT_EQ(Progress(set)["a"], 1);
}

TEST(StoryWorldTest, AWorldWithoutARowStartsOneAtItsFirstClear) {
  json set = json::object();
  StoryWorld world(set, kMaster);
  ASSERT_TRUE(world.Answer("story/end", Params(1)));
  // With neither list present, both are created: the new progress row gets id 1 and already counts
  // this clear.
  EXPECT_EQ(set["t_story_progress_list"], (json::array({{{"i", 1}, {"w", 1}, {"a", 0}, {"s", 1}}})));
  EXPECT_EQ(set["t_item_list"], (json::array({{{"m", 1001}, {"n", 2}}})));
}

TEST(StoryWorldTest, RefusesStagesItCannotPlayAndChangesNothing) {
  const json before = {{"t_story_progress_list", json::array({{{"i", 1}, {"w", 1}, {"a", 0}, {"s", 0}}})}};
  const struct {
    const char* method;
    std::string params;
  } cases[] = {
      {"story/end", Params(2)},   // beyond the next stage
      {"story/start", Params(3)}, // an area not open
      {"story/end", Params(99)},  // unknown
      {"story/start", "{}"},
      {"story/end", "not json"},
  };
  for (const auto& c : cases) {
    // A fresh copy for every case, so that a change made by one refusal cannot hide in the next
    // comparison.
    json set = before;
    StoryWorld world(set, kMaster);
    auto answer = world.Answer(c.method, c.params);
    ASSERT_TRUE(answer) << c.params;
    // A refusal is still an answer, with status -1; an empty optional is kept for methods the
    // world does not handle.
    EXPECT_EQ(answer->status, "-1") << c.method << " " << c.params;
    EXPECT_EQ(set, before) << c.params;
  }
  json set = before;
  EXPECT_FALSE(StoryWorld(set, kMaster).Answer("story/list", "{}")) << "other methods are left to the peer";
}

}  // namespace story_world_test
