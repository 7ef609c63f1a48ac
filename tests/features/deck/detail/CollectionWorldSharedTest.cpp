/*
 * Checks the calls of CollectionWorld that deal with shared decks: crafting the cards of one,
 * sharing a deck and withdrawing it. Each test builds a world from player JSON and card rows,
 * sends a method name with JSON parameters through Answer, and compares both the answer and the
 * stored data. A refused call carries the status "-1", an accepted one carries no status, and a
 * banned name or an already shared deck is accepted but reported by flags in the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "CollectionWorld.h"

namespace {

using api_peer::CollectionWorld;

// Card 21 craftable for 50, 22 its premium variant, 23 craftable for 100, 24 not craftable.
const nlohmann::json kSharedCallCards = nlohmann::json::parse(R"([
  {"i": 21, "b": 50, "ib": true, "ba": 21},
  {"i": 22, "b": 50, "ib": true, "ba": 21},
  {"i": 23, "b": 100, "ib": true, "ba": 23},
  {"i": 24, "b": 100, "ib": false, "ba": 24}
])");

// Player 7 with `cards`, `dust`, his deck 1 of {21 x 2, 23 x 1} and `shared` of `max` shared decks.
nlohmann::json SharedCallPlayer(std::vector<std::pair<int, int>> cards, int64_t dust, int shared = 0, int max = 3) {
  // Dust is the item row whose "m" is 3001. The deck's card rows point to their deck by "t", so it
  // must equal the "i" of the row in t_deck_list.
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& [id, n] : cards) rows.push_back({{"i", id}, {"n", n}});
  return {{"t_player", {{"id", 7}, {"name", "Seven"}}},
          {"t_player_status", {{"shared_deck_num", shared}, {"shared_deck_max", max}}},
          {"t_card_list", rows},
          {"t_item_list", nlohmann::json::array({{{"m", 3001}, {"n", dust}}})},
          {"t_deck_list", nlohmann::json::array({{{"i", 1}, {"n", "Mine"}, {"o", 1}}})},
          {"t_deck_card_list", nlohmann::json::parse(R"([{"i": 1, "t": 1, "m": 21, "n": 2}, {"i": 2, "t": 1, "m": 23, "n": 1}])")}};
}

// Another player's shared deck "OTHER" of `rows`.
void AddOthersDeck(CollectionWorld& world, int64_t id, const std::string& code, nlohmann::json rows, int64_t owner = 8) {
  // Writes straight into the store of shared decks, so neither the player's shared_deck_num nor
  // the limit is touched. The default owner 8 differs from the player's id 7, which makes the deck
  // somebody else's.
  world.SharedDecks().Add({{"t_player_id", owner}, {"player_name", "Eight"}, {"deck", {{"i", id}, {"n", "Theirs"}}},
                           {"deck_cards", std::move(rows)}, {"deck_code", code}});
}

// The answer is dereferenced unchecked, so the method must be one the world handles. An empty
// optional means the call was accepted.
std::optional<std::string> StatusOf(CollectionWorld& world, const char* method, const nlohmann::json& params) {
  return world.Answer(method, params.dump())->status;
}

TEST(CollectionWorldShared, CraftingTheMissingCardsIsAllOrNone) {
  const nlohmann::json rows = nlohmann::json::parse(R"([{"m": 22, "n": 3}, {"m": 23, "n": 1}])");
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cards;
    int64_t dust;
    nlohmann::json rows;
    const char* code;
  };
  // Each case leaves one obstacle. The rows cost at most 3 x 50 + 100 = 250, so 1000 dust rules
  // out the price as the reason; with one copy of 21 owned the cost is 200, and 199 falls one
  // short.
  const Case refused[] = {
      {"unknown code", {}, 1000, rows, "NOPE"},
      {"empty code", {}, 1000, rows, ""},
      {"dust short by one", {{21, 1}}, 199, rows, "C1"},
      {"an uncraftable card missing", {}, 1000, nlohmann::json::parse(R"([{"m": 24, "n": 1}])"), "C1"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    CollectionWorld world(SharedCallPlayer(c.cards, c.dust), kSharedCallCards, nlohmann::json::object());
    AddOthersDeck(world, 900, "C1", c.rows);
    // The whole data set is compared afterwards, so a partial craft or a partial payment would
    // show.
    const nlohmann::json before = world.PlayerDataSet();
    EXPECT_EQ(StatusOf(world, "deck/generate_shared", {{"deck_code", c.code}}), std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }

  // One copy of the basic card counts for the variant's row: 2 x 50 + 1 x 100 from 200.
  CollectionWorld world(SharedCallPlayer({{21, 1}}, 200), kSharedCallCards, nlohmann::json::object());
  AddOthersDeck(world, 900, "C1", rows);
  auto made = world.Answer("deck/generate_shared", R"({"deck_code": "C1"})");
  ASSERT_FALSE(made->status);
  EXPECT_EQ(world.Dust(), 0);
  // Two copies and not three: the owned basic copy fills one place of the row, and the rest is
  // crafted as the variant the row names.
  EXPECT_EQ(world.CardCount(22), 2);
  EXPECT_EQ(world.CardCount(23), 1);
  EXPECT_EQ(made->result["updated"]["t_card_list"].size(), 2u);
  EXPECT_EQ(made->result["updated"]["t_item_list"][0]["n"], 0);
}

TEST(CollectionWorldShared, ShareAndWithdrawOnlyTheCallersDecksWithinTheLimit) {
  // The limit of 1 makes the first successful share use up the only place, which the later refusal
  // depends on.
  CollectionWorld world(SharedCallPlayer({{21, 2}, {23, 1}}, 0, 0, 1), kSharedCallCards, nlohmann::json::object());
  AddOthersDeck(world, 900, "C1", nlohmann::json::parse(R"([{"m": 21, "n": 2}, {"m": 23, "n": 1}])"));
  const nlohmann::json share = {{"deck_id", 1}, {"arch_type", 2}, {"key_card_ids", {21, 23}}, {"deck_name", "Go"}};
  EXPECT_EQ(StatusOf(world, "deck/share", {{"deck_id", 99}, {"deck_name", "Go"}}), std::optional<std::string>("-1"));

  // Another player's deck of the same cards is no obstacle; a banned word stores nothing.
  nlohmann::json ng = share;
  // The banned word stands inside a longer name, so the match is not on the whole name. The call
  // is still answered without a status.
  ng["deck_name"] = "an ngword deck";
  auto refused = world.Answer("deck/share", ng.dump());
  ASSERT_FALSE(refused->status);
  EXPECT_EQ(refused->result["has_ngword"], true);
  EXPECT_EQ(refused->result["already_exists"], false);
  EXPECT_EQ(world.PlayerDataSet()["t_player_status"]["shared_deck_num"], 0);

  auto shared = world.Answer("deck/share", share.dump());
  ASSERT_FALSE(shared->status);
  EXPECT_EQ(shared->result["already_exists"], false);
  EXPECT_EQ(shared->result["updated"]["t_player_status"]["shared_deck_num"], 1);
  // Ids continue from the highest one stored: 900 was added above, so this deck becomes 901 and
  // its code carries the same number.
  const nlohmann::json mine = world.SharedDecks().Entry(901);
  ASSERT_TRUE(mine.is_object());
  EXPECT_EQ(mine["deck_code"], "CODE901");
  EXPECT_EQ(mine["t_player_id"], 7);
  EXPECT_EQ(mine["key_card_ids"], nlohmann::json({21, 23}));
  // The shared deck bears the name sent with the call, not "Mine" from the player's own deck.
  EXPECT_EQ(world.SharedDecks().EntryByCode("CODE901")["deck"]["n"], "Go");

  // At the limit nothing more is shared; only the owner withdraws.
  EXPECT_EQ(StatusOf(world, "deck/share", share), std::optional<std::string>("-1"));
  world.Answer("deck/unshare", R"({"shared_deck_id": 900})");
  EXPECT_FALSE(world.SharedDecks().Entry(900).is_null()) << "another player's deck is not withdrawn";
  EXPECT_EQ(StatusOf(world, "deck/unshare", {{"shared_deck_id", 900}}), std::optional<std::string>("-1"));
  EXPECT_EQ(StatusOf(world, "deck/unshare", {{"shared_deck_id", 555}}), std::optional<std::string>("-1"));
  auto withdrawn = world.Answer("deck/unshare", R"({"shared_deck_id": 901})");
  ASSERT_FALSE(withdrawn->status);
  EXPECT_EQ(withdrawn->result["updated"]["t_player_status"]["shared_deck_num"], 0);
  EXPECT_TRUE(world.SharedDecks().Entry(901).is_null());

  // Withdrawn, it may be shared again.
  EXPECT_FALSE(StatusOf(world, "deck/share", share));
  // Withdrawing gave the place back: the count went from 1 to 0, so the same share fits under the
  // limit of 1 again.
  EXPECT_EQ(world.PlayerDataSet()["t_player_status"]["shared_deck_num"], 1);
}

TEST(CollectionWorldShared, ASecondShareOfTheSameCardsAlreadyExistsAndABannedNameSaysSoToo) {
  // With room for 3 shared decks, the limit cannot be what stops the second share.
  CollectionWorld world(SharedCallPlayer({{21, 2}, {23, 1}}, 0, 0, 3), kSharedCallCards, nlohmann::json::object());
  const nlohmann::json share = {{"deck_id", 1}, {"arch_type", 1}, {"key_card_ids", {21}}, {"deck_name", "Go"}};
  ASSERT_FALSE(world.Answer("deck/share", share.dump())->status);
  auto twice = world.Answer("deck/share", share.dump());
  EXPECT_EQ(twice->result["already_exists"], true);
  EXPECT_EQ(twice->result["has_ngword"], false);
  // Both conditions hold at once here, so neither check may end the call before the other flag is
  // set.
  nlohmann::json both = share;
  both["deck_name"] = "ngword";
  auto flags = world.Answer("deck/share", both.dump());
  EXPECT_EQ(flags->result["already_exists"], true);
  EXPECT_EQ(flags->result["has_ngword"], true);
  EXPECT_EQ(world.PlayerDataSet()["t_player_status"]["shared_deck_num"], 1);
}

}  // namespace
