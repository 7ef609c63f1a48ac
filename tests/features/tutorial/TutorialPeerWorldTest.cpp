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
  set["t_sub_tutorial_list"] = nlohmann::json::array({{{"i", 4}, {"m", 8}}});
  return CollectionWorld(set, nlohmann::json::array(), nlohmann::json::object());
}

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
  ASSERT_EQ(r["result_list"].size(), 2u);
  // Card 100 was owned: not new; the others are.
  EXPECT_EQ(r["result_list"][0][0]["is_new"], false);
  EXPECT_EQ(r["result_list"][0][1]["is_new"], true);
  EXPECT_EQ(r["updated"]["t_tutorial"]["s"], 89);
  const nlohmann::json set = world.PlayerDataSet();
  EXPECT_EQ(Copies(set, 100), 2);
  EXPECT_EQ(Copies(set, 205), 1);

  auto end = world.Answer("player/tutorial", R"({"step":99})");
  ASSERT_TRUE(end);
  EXPECT_FALSE(end->result.contains("result_list")) << "only the pack step draws";
  EXPECT_EQ(world.PlayerDataSet()["t_tutorial"]["s"], 99);
  EXPECT_EQ(world.TutorialSteps(), (std::vector<int64_t>{89, 99}));
}

TEST(TutorialPeerWorld, ReadingAHelpPageAddsItOnce) {
  CollectionWorld world = World();
  for (int time = 0; time < 2; ++time) {
    auto read = world.Answer("sub_tutorial/read", R"({"m_sub_tutorial_id":6})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->result["updated"]["t_sub_tutorial_list"].size(), 1u);
    EXPECT_EQ(read->result["updated"]["t_sub_tutorial_list"][0]["m"], 6);
    EXPECT_EQ(read->result["updated"]["t_sub_tutorial_list"][0]["i"], 5);
  }
  EXPECT_EQ(world.ReadSubTutorials(), (std::vector<int64_t>{8, 6}));
  auto bad = world.Answer("sub_tutorial/read", R"({"m_sub_tutorial_id":"x"})");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, CollectionWorld::kRefused);
}

}  // namespace tutorialpeer_test
