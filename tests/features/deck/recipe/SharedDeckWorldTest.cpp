/*
 * Asks a CollectionWorld about shared decks by method name and JSON parameter text, and checks the
 * answers of its lists, likes, favourites and code lookup. A StoreWorld is built anew in each test
 * with the same three decks, so the likes and favourites changed by one test do not reach the
 * next. Names turns a list answer into deck names for comparing order, and Call sends the requests
 * that need nothing but a deck id. Refusals are read from the answer's status, while an unknown
 * code is an ordinary answer without a deck.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CollectionWorld.h"
#include "features/deck/recipe/RecipeWorld.h"

namespace {

using api_peer::CollectionWorld;
using namespace Vantor::RecipeTests;

// Cards 101 (pack 1) and 103 (pack 2).
const nlohmann::json kSharedCards = nlohmann::json::parse(R"([{"i": 101, "ex": 1}, {"i": 103, "ex": 2}])");

// The three decks differ in share time, likes, copies and the last number given to Add, so the
// four sort orders rest on distinct values and have no ties. Changing one of these numbers can
// reorder the expected lists below.
struct StoreWorld {
  StoreWorld() : world(nlohmann::json{{"t_player", {{"id", kMe}, {"name", "Me"}}}}, kSharedCards, nlohmann::json::object()) {
    auto& store = world.SharedDecks();
    store.SetFriends({kFriend});
    // Deck 1 alone is added with the second flag true, which makes it the one the favourites
    // filter finds and the first of the favourites counted later.
    store.Add(WireEntry({.id = 1, .owner = kOther, .name = "Old", .org1 = 1, .likes = 9, .copies = 1, .shareTime = 100}), false,
              true, 0);
    // Deck 2 is the only one that holds card 103 of pack 2, so the pack filter must find it alone.
    store.Add(WireEntry({.id = 2, .owner = kFriend, .name = "Ice", .org1 = 2, .cards = {{103, 2}}, .likes = 1, .copies = 7,
                         .shareTime = 300, .archType = 3}),
              false, false, 5);
    store.Add(WireEntry({.id = 3, .owner = kMe, .name = "Mine", .org1 = 3, .likes = 4, .copies = 2, .shareTime = 200,
                         .archType = 2, .code = "MINE3"}),
              false, false, 9);
  }
  // The names of the decks "deck/shared_list" answers for `params`.
  std::vector<std::string> Names(const nlohmann::json& params) {
    auto answer = world.Answer("deck/shared_list", params.dump());
    std::vector<std::string> names;
    EXPECT_TRUE(answer && !answer->status);
    // The expectation above does not stop the test, so a missing answer returns an empty list here
    // instead of being dereferenced.
    if (!answer) return names;
    for (const auto& entry : answer->result["deck_list"]) names.push_back(entry["deck"]["n"].get<std::string>());
    return names;
  }
  std::optional<api_peer::Resolved> Call(const std::string& method, int64_t deck) {
    return world.Answer(method, nlohmann::json{{"shared_deck_id", deck}}.dump());
  }
  CollectionWorld world;
};

TEST(SharedDeckStore, FiltersByEveryCriterionAndSortsByTheOrderAsked) {
  StoreWorld w;
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    nlohmann::json params;
    V names;
  };
  // The filter cases all sort by newest, so their order follows the share time: factions 1 and 3
  // leave Mine (200) before Old (100). Sort 4 follows the last number given to Add: Mine 9, Ice 5,
  // Old 0.
  const Case cases[] = {
      {"newest", {{"sort_type", 1}}, V{"Ice", "Mine", "Old"}},
      {"most liked", {{"sort_type", 2}}, V{"Old", "Mine", "Ice"}},
      {"most copied", {{"sort_type", 3}}, V{"Ice", "Mine", "Old"}},
      {"last week's likes", {{"sort_type", 4}}, V{"Mine", "Ice", "Old"}},
      {"factions", {{"sort_type", 1}, {"org_list", {1, 3}}}, V{"Mine", "Old"}},
      {"arch types", {{"sort_type", 1}, {"arch_type_list", {3}}}, V{"Ice"}},
      {"builders: mine and friends", {{"sort_type", 1}, {"display_deck_types", {1, 2}}}, V{"Ice", "Mine"}},
      {"builders: others", {{"sort_type", 1}, {"display_deck_types", {3}}}, V{"Old"}},
      {"packs", {{"sort_type", 1}, {"expansion_id_list", {2}}}, V{"Ice"}},
      {"favourites", {{"sort_type", 1}, {"is_favorite", true}}, V{"Old"}},
      {"a card", {{"sort_type", 1}, {"card_id", 101}}, V{"Mine", "Old"}},
      {"a player", {{"sort_type", 1}, {"player_id", kFriend}}, V{"Ice"}},
      {"empty lists are no criterion", {{"sort_type", 1}, {"org_list", nlohmann::json::array()}, {"card_id", 0}}, V{"Ice", "Mine", "Old"}},
  };
  for (const Case& c : cases) EXPECT_EQ(w.Names(c.params), c.names) << c.name;

  auto mine = w.world.Answer("deck/my_shared_list", "{}");
  ASSERT_TRUE(mine);
  ASSERT_EQ(mine->result["data_list"].size(), 1u);
  EXPECT_EQ(mine->result["data_list"][0]["deck_code"], "MINE3");
  // The player's own list leaves out the owner id that the shared list entries carry.
  EXPECT_FALSE(mine->result["data_list"][0].contains("t_player_id"));
}

TEST(SharedDeckStore, LikesAndFavouritesCountAndRefuseWhatTheClientOnlyHides) {
  StoreWorld w;
  struct Step {
    const char* name;
    const char* method;
    int64_t deck;
    std::optional<std::string> refused;
    const char* key;
    int64_t value;
  };
  // The steps share one world and depend on their order. Deck 2 starts with 1 like, goes to 2 and
  // returns to 1. The favourite count spans decks: deck 1 is a favourite from the start, so adding
  // deck 2 gives 2 and cancelling deck 1 leaves 1.
  const Step steps[] = {
      {"like", "deck/like", 2, std::nullopt, "likes", 2},
      {"a second like", "deck/like", 2, "-1", nullptr, 0},
      {"one's own deck", "deck/like", 3, "-1", nullptr, 0},
      {"an unknown deck", "deck/like", 99, "-1", nullptr, 0},
      {"cancel", "deck/cancel_like", 2, std::nullopt, "likes", 1},
      {"cancel of none", "deck/cancel_like", 2, "-1", nullptr, 0},
      {"favourite", "deck/favorite", 2, std::nullopt, "Favorites", 2},
      {"a second favourite", "deck/favorite", 2, "-1", nullptr, 0},
      {"favourite cancelled", "deck/cancel_favorite", 1, std::nullopt, "favorites", 1},
      {"cancel of no favourite", "deck/cancel_favorite", 1, "-1", nullptr, 0},
  };
  for (const Step& s : steps) {
    auto answer = w.Call(s.method, s.deck);
    ASSERT_TRUE(answer) << s.name;
    EXPECT_EQ(answer->status, s.refused) << s.name;
    // Refused steps have no key, so only their status is compared.
    if (s.key) EXPECT_EQ(answer->result[s.key], s.value) << s.name;
  }
  // After all steps deck 2 is still a favourite, but its like was taken back.
  EXPECT_EQ(w.world.SharedDecks().Entry(2)["is_favorite"], true);
  EXPECT_EQ(w.world.SharedDecks().Entry(2)["is_liked"], false);
}

TEST(SharedDeckStore, AnswersACodeWithItsDeckAndAnUnknownOneWithNone) {
  StoreWorld w;
  auto found = w.world.Answer("deck/get_by_code", R"({"deck_code": "MINE3"})");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->result["deck"]["i"], 3);
  EXPECT_EQ(found->result["deck_cards"].size(), 1u);
  auto none = w.world.Answer("deck/get_by_code", R"({"deck_code": "NOPE"})");
  ASSERT_TRUE(none);
  // An unknown code still gets an answer, with a null deck and no card rows, so a caller has to
  // look at the deck itself.
  EXPECT_TRUE(none->result["deck"].is_null());
  EXPECT_TRUE(none->result["deck_cards"].empty());
}

}  // namespace
