#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "CollectionWorld.h"

namespace {

using api_peer::CollectionWorld;

// Card 1 craftable for 100 and worth 30; 2 not craftable; 3 free; 4 needs card 1; 5 a premium that needs card 9; 6 not
// sellable.
const nlohmann::json kCards = nlohmann::json::parse(R"([
  {"i": 1, "b": 100, "se": 30, "ib": true, "is": true, "sig": 1, "u": 0},
  {"i": 2, "b": 100, "se": 30, "ib": false, "is": true, "sig": 1, "u": 0},
  {"i": 3, "b": 0, "se": 30, "ib": true, "is": true, "sig": 1, "u": 0},
  {"i": 4, "b": 100, "se": 30, "ib": true, "is": true, "sig": 1, "u": 1},
  {"i": 5, "b": 100, "se": 30, "ib": true, "is": true, "sig": 2, "u": 9},
  {"i": 6, "b": 100, "se": 0, "ib": true, "is": false, "sig": 1, "u": 0}
])");

// The player's copies per card and dust.
CollectionWorld World(std::vector<std::pair<int, int>> cards, int64_t dust) {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& [id, n] : cards) rows.push_back(nlohmann::json{{"i", id}, {"n", n}});
  nlohmann::json set = nlohmann::json::object();
  set["t_card_list"] = rows;
  set["t_item_list"] = nlohmann::json::array({nlohmann::json{{"m", 3001}, {"n", dust}}});
  return CollectionWorld(set, kCards, nlohmann::json{{"max_card_possessed", 3}});
}

std::string Id(int id) { return R"({"id":)" + std::to_string(id) + "}"; }

TEST(CollectionWorld, RefusesWithMinusOneWhatTheServerWouldAndChangesNothing) {
  struct Case {
    const char* name;
    const char* method;
    int id;
    std::vector<std::pair<int, int>> cards;
    int64_t dust;
  };
  const std::vector<std::pair<int, int>> none;
  const Case cases[] = {
      {"unknown card", "card/create", 77, none, 500},
      {"not buyable", "card/create", 2, none, 500},
      {"no price", "card/create", 3, none, 500},
      {"at the copy limit", "card/create", 1, {{1, 3}}, 500},
      {"too little dust", "card/create", 1, none, 99},
      {"unlock card not owned", "card/create", 4, none, 500},
      {"premium without a copy needs its unlock card", "card/create", 5, none, 500},
      {"break up unknown", "card/break_up", 77, none, 500},
      {"break up not owned", "card/break_up", 1, none, 500},
      {"break up not sellable", "card/break_up", 6, {{6, 1}}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectionWorld world = World(c.cards, c.dust);
    const nlohmann::json before = world.PlayerDataSet();
    auto answer = world.Answer(c.method, Id(c.id));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }
  CollectionWorld world = World({}, 500);
  EXPECT_FALSE(world.Answer("deck/add", Id(1)));
  EXPECT_EQ(world.Answer("card/create", "not json")->status, std::optional<std::string>("-1"));
}

TEST(CollectionWorld, CraftAndBreakUpAnswerTheChangedRows) {
  CollectionWorld world = World({{1, 1}, {5, 1}}, 250);
  auto made = world.Answer("card/create", Id(1));
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->status);
  EXPECT_EQ(made->result["updated"]["t_card_list"], nlohmann::json::parse(R"([{"i": 1, "n": 2}])"));
  EXPECT_EQ(made->result["updated"]["t_item_list"], nlohmann::json::parse(R"([{"m": 3001, "n": 150}])"));
  EXPECT_TRUE(made->result["deleted"].is_null());
  EXPECT_EQ(made->result["updated_missions"], nlohmann::json::array());
  // A premium of which a copy is owned needs no unlock card; a new card gets its row.
  EXPECT_FALSE(world.Answer("card/create", Id(5))->status);
  EXPECT_EQ(world.CardCount(5), 2);
  EXPECT_EQ(world.Dust(), 50);

  auto broken = world.Answer("card/break_up", Id(1));
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->status);
  EXPECT_EQ(broken->result["sell_point"], 30);
  EXPECT_EQ(broken->result["updated"]["t_card_list"], nlohmann::json::parse(R"([{"i": 1, "n": 1}])"));
  EXPECT_EQ(world.Dust(), 80);

  // The dust stops at its maximum.
  CollectionWorld full = World({{1, 1}}, 999999990);
  EXPECT_EQ(full.Answer("card/break_up", Id(1))->result["updated"]["t_item_list"][0]["n"], 999999999);
  EXPECT_EQ(full.CardCount(1), 0);
}

}  // namespace
