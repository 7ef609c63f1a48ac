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

// Gacha 5 paid with 100 crystals a pack (option 12) or a fixed purchase of 2 packs for 3 tickets (option 13).
const nlohmann::json kGachaOptions = nlohmann::json::parse(R"([
  {"i": 12, "m": 5, "ci": 1001, "cn": 100, "fp": false, "fs": 0},
  {"i": 13, "m": 5, "ci": 4001, "cn": 3, "fp": true, "fs": 2}
])");

CollectionWorld SpinWorld(int64_t crystals, int64_t tickets) {
  nlohmann::json set = nlohmann::json::object();
  set["t_card_list"] = nlohmann::json::array({{{"i", 101}, {"n", 1}}});
  set["t_item_list"] = nlohmann::json::array(
      {{{"m", 3001}, {"n", 10}}, {{"m", 1001}, {"n", crystals}}, {{"m", 4001}, {"n", tickets}}});
  return CollectionWorld(set, kCards, nlohmann::json{{"max_card_possessed", 3}}, kGachaOptions);
}

std::string Spin(int gacha, int num, int option) {
  return nlohmann::json{{"id", gacha}, {"num", num}, {"m_gacha_consumption_id", option}}.dump();
}

TEST(CollectionWorld, ASpinIsRefusedWithoutAPaymentItCanTake) {
  struct Case {
    const char* name;
    std::string params;
    const char* draw;
  };
  const Case cases[] = {
      {"unknown option", Spin(5, 1, 99), "default"},
      {"option of another gacha", Spin(6, 1, 12), "default"},
      {"no packs", Spin(5, 0, 12), "default"},
      {"too few crystals", Spin(5, 3, 12), "default"},
      {"not a whole fixed purchase", Spin(5, 3, 13), "default"},
      {"tickets for one fixed purchase only", Spin(5, 4, 13), "default"},
      {"a draw the fixture lacks", Spin(5, 1, 12), "no such draw"},
      {"params without an id", R"({"num": 1})", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectionWorld world = SpinWorld(250, 3);
    world.spinDraw = c.draw;
    const nlohmann::json before = world.PlayerDataSet();
    auto answer = world.Answer("gacha/spin", c.params);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }
}

TEST(CollectionWorld, ASpinSpendsTheOptionsItemAndAnswersTheDrawWithTheRowsItChanged) {
  CollectionWorld world = SpinWorld(250, 3);
  // The fixture's default draw: cards 100 and 101, then 205, with 5 dust as its bonus.
  auto drawn = world.Answer("gacha/spin", Spin(5, 2, 12));
  ASSERT_TRUE(drawn);
  EXPECT_FALSE(drawn->status);
  EXPECT_EQ(world.ItemCount(1001), 50);
  EXPECT_EQ(world.CardCount(100), 1);
  EXPECT_EQ(world.CardCount(101), 2);
  EXPECT_EQ(world.Dust(), 15);
  const nlohmann::json& result = drawn->result;
  ASSERT_EQ(result["result_list"].size(), 2u);
  EXPECT_EQ(result["result_list"][0][0]["is_new"], true);
  EXPECT_EQ(result["result_list"][0][1]["is_new"], false);  // one was owned before
  EXPECT_EQ(result["updated"]["t_item_list"],
            nlohmann::json::parse(R"([{"m": 1001, "n": 50}, {"m": 3001, "n": 15}])"));
  EXPECT_EQ(result["updated"]["t_card_list"],
            nlohmann::json::parse(R"([{"i": 100, "n": 1}, {"i": 101, "n": 2}, {"i": 205, "n": 1}])"));
  EXPECT_TRUE(result["deleted"].is_null());
  EXPECT_EQ(result["bonus_item_num"], 5);

  // A fixed purchase of two packs costs its price once; a draw without a bonus changes only the paid item.
  world.spinDraw = "without_bonus";
  auto fixed = world.Answer("gacha/spin", Spin(5, 2, 13));
  ASSERT_TRUE(fixed);
  EXPECT_FALSE(fixed->status);
  EXPECT_EQ(world.ItemCount(4001), 0);
  EXPECT_EQ(fixed->result["updated"]["t_item_list"], nlohmann::json::parse(R"([{"m": 4001, "n": 0}])"));
  EXPECT_EQ(world.Dust(), 15);
}

}  // namespace
