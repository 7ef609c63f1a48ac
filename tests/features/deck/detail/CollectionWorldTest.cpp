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
  // The constant max_card_possessed is 3, which is the copy limit the crafting cases run into.
  // Dust is stored as the item row with "m" 3001, not as a field of its own.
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
  // Each case is built to hit one obstacle. Card 1 costs 100, so 99 dust is one short; three owned
  // copies equal the limit of 3; card 4 names card 1 in "u" and card 5 names card 9, and neither
  // is owned. Card 3 may be crafted by its "ib", but its price of 0 still refuses it.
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
    // The answer must exist before its status is read: a refusal is an answer with a status, not
    // an empty one.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }
  CollectionWorld world = World({}, 500);
  // A method the world does not handle gives an empty answer, which a caller can tell from a
  // refusal. Parameters that do not parse, as on the next line, are refused and do not throw.
  EXPECT_FALSE(world.Answer("friend/list", Id(1)));
  EXPECT_EQ(world.Answer("card/create", "not json")->status, std::optional<std::string>("-1"));
}

TEST(CollectionWorld, CraftAndBreakUpAnswerTheChangedRows) {
  // The dust is followed through the whole test: 250 - 100 = 150 after the first craft, 50 after
  // the second, and 50 + 30 = 80 after breaking up a copy of card 1.
  CollectionWorld world = World({{1, 1}, {5, 1}}, 250);
  auto made = world.Answer("card/create", Id(1));
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->status);
  // The rows hold the new totals and not the differences, and cards that did not change are left
  // out: card 5 is owned here but does not appear.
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
  // Without the cap the sum would be 999999990 + 30 = 1000000020. The copy is still used up,
  // although only 9 of the 30 dust could be added.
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
  // Card 101 is owned from the start, so a draw that contains it must not be reported as new.
  set["t_card_list"] = nlohmann::json::array({{{"i", 101}, {"n", 1}}});
  // The three item rows are 10 dust, the crystals that option 12 takes and the tickets that option
  // 13 takes.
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
  // With 250 crystals and 3 tickets, 3 packs at 100 would need 300 crystals. Option 13 sells in
  // steps of 2 packs, so 3 packs are no whole purchase, and 4 packs are two purchases for 6
  // tickets. The case with an unknown draw could be paid for, so it shows that nothing is taken
  // before the draw is found.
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
    // Selects by name which draw of the fixture the next spin returns; it stays in force until it
    // is set again.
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
  // Two packs at 100 crystals each: 250 - 200 = 50.
  EXPECT_EQ(world.ItemCount(1001), 50);
  EXPECT_EQ(world.CardCount(100), 1);
  EXPECT_EQ(world.CardCount(101), 2);
  // The bonus of the draw is added to the dust already held: 10 + 5 = 15.
  EXPECT_EQ(world.Dust(), 15);
  const nlohmann::json& result = drawn->result;
  ASSERT_EQ(result["result_list"].size(), 2u);
  EXPECT_EQ(result["result_list"][0][0]["is_new"], true);
  EXPECT_EQ(result["result_list"][0][1]["is_new"], false);  // one was owned before
  // The item paid with comes first, then the dust raised by the bonus. Both rows carry the amount
  // left after the spin.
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
  // Option 13 has "fs" 2, so 2 packs make one purchase and cost 3 tickets in all, not 3 for each
  // pack. The row stays in the answer with a count of 0.
  EXPECT_EQ(world.ItemCount(4001), 0);
  EXPECT_EQ(fixed->result["updated"]["t_item_list"], nlohmann::json::parse(R"([{"m": 4001, "n": 0}])"));
  EXPECT_EQ(world.Dust(), 15);
}

// The fixture's end-of-sale draw names an item row of its own; the sale being over, nothing is paid or given.
TEST(CollectionWorld, ASpinAfterTheSaleIsOverTakesAndGivesNothing) {
  CollectionWorld world = SpinWorld(250, 3);
  world.spinDraw = "out_of_term";
  const nlohmann::json before = world.PlayerDataSet();
  auto answer = world.Answer("gacha/spin", Spin(5, 1, 12));
  ASSERT_TRUE(answer);
  // The end of the sale is a normal answer with a flag, unlike the refusals above, which carry a
  // status.
  EXPECT_FALSE(answer->status);
  EXPECT_EQ(answer->result["out_of_term"], true);
  EXPECT_TRUE(answer->result["result_list"].is_null());
  // An empty object and not null, so a reader can walk through it and find no rows.
  EXPECT_EQ(answer->result["updated"], nlohmann::json::object());
  EXPECT_EQ(world.PlayerDataSet(), before);
}


// ---- decks ----------------------------------------------------------------------------------------------------

// Factions in "o": 11 and 12 ZUZADA (12 a premium of 11), 13 REZA_ZUVAV, 14 RAZEVUR, 15 and 16 NEUTRAL.
const nlohmann::json kDeckCards = nlohmann::json::parse(R"([
  {"i": 11, "o": 1, "ba": 11}, {"i": 12, "o": 1, "ba": 11}, {"i": 13, "o": 2, "ba": 13},
  {"i": 14, "o": 3, "ba": 14}, {"i": 15, "o": 9, "ba": 15}, {"i": 16, "o": 9, "ba": 16}
])");

// The player owns `cards` and the deck 501 {11 x 2}; decks of `deckMax` cards.
CollectionWorld DeckWorld(std::vector<std::pair<int, int>> cards, int deckMax = 40) {
  // The ids matter to the tests: the deck is 501 and its card row is 7, so the first added deck
  // becomes 502 and its first row 8. The constant max_same_card limits the copies of one basic
  // card to 3.
  nlohmann::json set = nlohmann::json::object();
  set["t_card_list"] = nlohmann::json::array();
  for (const auto& [id, n] : cards) set["t_card_list"].push_back(nlohmann::json{{"i", id}, {"n", n}});
  set["t_deck_list"] = nlohmann::json::parse(R"([{"i": 501, "n": "Old", "d": "", "s": 1, "o": 1, "o2": 0, "o3": 0, "a": 0, "l": 0}])");
  set["t_deck_card_list"] = nlohmann::json::parse(R"([{"i": 7, "t": 501, "m": 11, "n": 2}])");
  return CollectionWorld(set, kDeckCards, nlohmann::json{{"max_deck_card", deckMax}, {"max_same_card", 3}});
}

nlohmann::json DeckParams(std::vector<int> ids, std::vector<int> nums, std::string name = "Mine", int64_t deckId = 0) {
  nlohmann::json params = {{"card_ids", ids}, {"nums", nums}, {"name", name}, {"description", "説明文テスト"},
                           {"sort", 4},       {"org1", 1},     {"org2", 9},    {"org3", 0}};
  // An id of 0 leaves deck_id out, which is the form used for deck/add; deck/edit needs the id of
  // an existing deck.
  if (deckId) params["deck_id"] = deckId;
  return params;
}

TEST(CollectionWorldDecks, AddStoresANewDeckAndEditReplacesItsRows) {
  CollectionWorld world = DeckWorld({{11, 3}, {13, 1}, {15, 2}});
  // Five cards are enough although max_deck_card is 40 here, so an incomplete deck can be stored.
  auto added = world.Answer("deck/add", DeckParams({11, 15}, {3, 2}).dump());
  ASSERT_TRUE(added);
  EXPECT_FALSE(added->status);
  EXPECT_EQ(added->result["created_deck_id"], 502);
  EXPECT_EQ(added->result["has_ngword"], false);
  const nlohmann::json deck = added->result["updated"]["t_deck_list"][0];
  // The request's long names turn into the row's short ones: sort 4 becomes "s", and org1 to org3
  // become "o", "o2" and "o3". The looks "a" and "l" start at 0.
  EXPECT_EQ(deck, nlohmann::json::parse(
                      R"({"i": 502, "n": "Mine", "d": "説明文テスト", "s": 4, "o": 1, "o2": 9, "o3": 0, "a": 0, "l": 0})"));
  EXPECT_EQ(added->result["updated"]["t_deck_card_list"],
            nlohmann::json::parse(R"([{"i": 8, "t": 502, "m": 11, "n": 3}, {"i": 9, "t": 502, "m": 15, "n": 2}])"));
  EXPECT_EQ(world.Decks().size(), 2u);
  EXPECT_EQ(world.DeckCards(502), added->result["updated"]["t_deck_card_list"]);

  auto edited = world.Answer("deck/edit", DeckParams({13}, {1}, "Renamed", 502).dump());
  ASSERT_TRUE(edited);
  EXPECT_FALSE(edited->status);
  EXPECT_FALSE(edited->result.contains("created_deck_id"));
  // An edit does not alter rows in place. Both old rows, 8 and 9, are reported as deleted, and the
  // new content gets a fresh row with id 10, so a client must apply both parts.
  EXPECT_EQ(edited->result["deleted"]["t_deck_card_list"], added->result["updated"]["t_deck_card_list"]);
  EXPECT_EQ(edited->result["updated"]["t_deck_card_list"],
            nlohmann::json::parse(R"([{"i": 10, "t": 502, "m": 13, "n": 1}])"));
  EXPECT_EQ(edited->result["updated"]["t_deck_list"][0]["n"], "Renamed");
  EXPECT_EQ(world.DeckCards(502), edited->result["updated"]["t_deck_card_list"]);
  // The other deck keeps its row.
  EXPECT_EQ(world.DeckCards(501).size(), 1u);
}

TEST(CollectionWorldDecks, ANameWithAnNgWordAndWhatThePlayerCannotSaveStoreNothing) {
  struct Case {
    const char* what;
    const char* method;
    nlohmann::json params;
    bool refused;  // else answered has_ngword
  };
  // The player owns 11 x 3 and 13 x 1. Listing card 11 twice with 2 copies each asks for 4, so the
  // counts have to be added up per card before they are compared with the 3 owned; row by row,
  // each 2 would pass.
  const Case cases[] = {
      {"ng word", "deck/add", DeckParams({11}, {1}, "a ngword deck"), false},
      {"ng word on edit", "deck/edit", DeckParams({11}, {1}, "ばか", 501), false},
      {"unknown card", "deck/add", DeckParams({99}, {1}), true},
      {"count 0", "deck/add", DeckParams({11}, {0}), true},
      {"more than owned", "deck/add", DeckParams({11, 11}, {2, 2}), true},
      {"unequal lists", "deck/add", DeckParams({11, 13}, {1}), true},
      {"another player's deck", "deck/edit", DeckParams({11}, {1}, "Mine", 777), true},
      {"no lists", "deck/add", nlohmann::json{{"name", "Mine"}}, true},
  };
  for (const Case& c : cases) {
    CollectionWorld world = DeckWorld({{11, 3}, {13, 1}});
    const nlohmann::json before = world.PlayerDataSet();
    auto answer = world.Answer(c.method, c.params.dump());
    ASSERT_TRUE(answer) << c.what;
    // The two ways of storing nothing differ: a refusal has a status, while a banned name is
    // answered normally with has_ngword set and null for "updated". The player's data must be
    // unchanged in both.
    if (c.refused) {
      EXPECT_EQ(answer->status, std::optional<std::string>("-1")) << c.what;
    } else {
      EXPECT_FALSE(answer->status) << c.what;
      EXPECT_EQ(answer->result["has_ngword"], true) << c.what;
      EXPECT_TRUE(answer->result["updated"].is_null()) << c.what;
    }
    EXPECT_EQ(world.PlayerDataSet(), before) << c.what;
  }
}

TEST(CollectionWorldDecks, RecommendCompletesFromOwnedCopiesOfTheFactionsAndNeutral) {
  // Owned: 11 x 3 and its premium 12 x 3 (one basic card), 13 x 3 (REZA_ZUVAV, not asked), 14 x 2, 15 x 3, 16 x 1.
  CollectionWorld world = DeckWorld({{11, 3}, {12, 3}, {13, 3}, {14, 2}, {15, 3}, {16, 1}}, 9);
  const nlohmann::json before = world.PlayerDataSet();
  // Card 12 counts against the same limit of 3 as its basic card 11, so 1 copy kept leaves room
  // for 2 of card 11. The running total is then 1, 3, 5, 8 and 9, where it meets the deck size, so
  // just one copy of 16 is taken.
  nlohmann::json params = {{"card_ids", {12}}, {"nums", {1}}, {"org1", 1}, {"org2", 3}, {"org3", 0}};
  auto answer = world.Answer("deck/recommend", params.dump());
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->status);
  // 12 x 1 kept; 11 up to the basic card's 3; no 13; 14 x 2; 15 x 3; 16 x 1 reaches 9.
  EXPECT_EQ(answer->result, nlohmann::json::parse(
                                R"({"card_ids": [12, 11, 14, 15, 16], "nums": [1, 2, 2, 3, 1], "org1": 1, "org2": 3, "org3": 0})"));
  // A recommendation is only a proposal: it has no changed rows, and the stored decks stay as they
  // are.
  EXPECT_FALSE(answer->result.contains("updated"));
  EXPECT_EQ(world.PlayerDataSet(), before);

  // A full deck comes back as it was; an empty one is filled from nothing.
  CollectionWorld small = DeckWorld({{15, 3}, {16, 3}}, 4);
  // Four copies of 15 are more than the 3 owned, yet they come back unchanged: a deck that already
  // has its 4 cards is not trimmed or rejected here.
  EXPECT_EQ(small.Answer("deck/recommend", nlohmann::json({{"card_ids", {15}}, {"nums", {4}}, {"org1", 1}}).dump())->result["nums"],
            nlohmann::json::array({4}));
  // No card of faction 2 is owned, so the deck is filled from the neutral ones: 15 x 3 and then 16
  // x 1 make 4.
  EXPECT_EQ(small.Answer("deck/recommend",
                         nlohmann::json({{"card_ids", nlohmann::json::array()}, {"nums", nlohmann::json::array()}, {"org1", 2}})
                             .dump())
                ->result["nums"],
            nlohmann::json::array({3, 1}));
  EXPECT_EQ(small.Answer("deck/recommend", R"({"card_ids": [1]})")->status, std::optional<std::string>("-1"));
}

TEST(CollectionWorldDecks, CopySharedCountsTheCopiesOfEachSharedDeck) {
  // No shared deck is added to this world, so the count does not depend on the deck being stored.
  CollectionWorld world = DeckWorld({});
  // The id 3000000000 is above 2147483647, the largest signed 32-bit value, so it has to be kept
  // as a wider integer.
  EXPECT_EQ(world.Answer("deck/copy_shared", R"({"shared_deck_id": 3000000000})")->result["copy_num"], 1);
  EXPECT_EQ(world.Answer("deck/copy_shared", R"({"shared_deck_id": 3000000000})")->result["copy_num"], 2);
  // Another id starts again at 1, which shows that each shared deck has its own counter. The same
  // id as a string is refused on the next line.
  EXPECT_EQ(world.Answer("deck/copy_shared", R"({"shared_deck_id": 5})")->result["copy_num"], 1);
  EXPECT_EQ(world.Answer("deck/copy_shared", R"({"shared_deck_id": "5"})")->status, std::optional<std::string>("-1"));
}

}  // namespace

TEST(CollectionWorldDecks, DeleteRemovesOnlyThePlayersOwnDecksWithTheirRows) {
  CollectionWorld world = DeckWorld({{11, 3}, {13, 3}});
  // Card rows are numbered across decks: 501 has row 7, this deck gets 8 and the third one 9,
  // which the check of the deleted rows relies on.
  ASSERT_FALSE(world.Answer("deck/add", DeckParams({13}, {2}).dump())->status);  // 502
  ASSERT_FALSE(world.Answer("deck/add", DeckParams({11}, {1}, "Third").dump())->status);  // 503
  const nlohmann::json before = world.PlayerDataSet();

  // One id that is not the player's refuses the whole list, so deck 502 survives the first case.
  // An empty list, ids given as strings and a wrong key are refused as well.
  for (const char* refused : {R"({"deck_ids": [502, 777]})", R"({"deck_ids": []})", R"({"deck_ids": ["502"]})",
                              R"({"deck_id": 502})"}) {
    SCOPED_TRACE(refused);
    auto answer = world.Answer("deck/delete", refused);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }

  // The ids are sent in reverse, but the deleted card rows below come back in stored order, row 7
  // before row 9.
  auto deleted = world.Answer("deck/delete", R"({"deck_ids": [503, 501]})");
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(deleted->status);
  EXPECT_TRUE(deleted->result["updated"].is_null());
  EXPECT_EQ(deleted->result["deleted"]["t_deck_list"].size(), 2u);
  EXPECT_EQ(deleted->result["deleted"]["t_deck_card_list"],
            nlohmann::json::parse(R"([{"i": 7, "t": 501, "m": 11, "n": 2}, {"i": 9, "t": 503, "m": 11, "n": 1}])"));
  ASSERT_EQ(world.Decks().size(), 1u);
  EXPECT_EQ(world.Decks()[0]["i"], 502);
  EXPECT_TRUE(world.DeckCards(501).empty());
  // The deck between the two deleted ones must keep its row; rows are removed by the deck they
  // belong to and not by position.
  EXPECT_EQ(world.DeckCards(502).size(), 1u);
  // A deck already deleted is no longer the player's.
  EXPECT_EQ(world.Answer("deck/delete", R"({"deck_ids": [501]})")->status, std::optional<std::string>("-1"));
}

namespace {

// The deck 501 of DeckWorld and a second deck 502, the sleeve 31 and the skin 41 owned.
CollectionWorld LookWorld() {
  // The second deck is made through deck/add, so it has the id 502 and the sort value 4 from
  // DeckParams. The sleeves and skins are then put into a copy of the data, from which a new world
  // is built, because DeckWorld takes no such rows.
  CollectionWorld world = DeckWorld({{11, 3}});
  EXPECT_FALSE(world.Answer("deck/add", DeckParams({11}, {1}, "Second").dump())->status);
  nlohmann::json set = world.PlayerDataSet();
  set["t_sleeve_list"] = nlohmann::json::parse(R"([{"i": 1, "s": 31}])");
  set["t_avatar_list"] = nlohmann::json::parse(R"([{"i": 2, "a": 41}])");
  return CollectionWorld(set, kDeckCards, nlohmann::json::object());
}

TEST(CollectionWorldDecks, SleeveSkinAndOrderChangeOnlyTheCallersDecksToWhatItOwns) {
  CollectionWorld world = LookWorld();
  const nlohmann::json before = world.PlayerDataSet();
  // Sleeves and skins are owned separately: 31 is a sleeve and is refused as a skin. A sort must
  // name each of the player's decks exactly once; [501, 501] and [502, 777] have the right length
  // but leave one deck out, so comparing the length would not be enough.
  const std::pair<const char*, const char*> refused[] = {
      {"deck/set_sleeve", R"({"deck_id": 777, "sleeve_id": 31})"},
      {"deck/set_sleeve", R"({"deck_id": 501, "sleeve_id": 32})"},
      {"deck/set_sleeve", R"({"deck_id": 501, "sleeve_id": 0})"},
      {"deck/set_sleeve", R"({"deck_id": 501})"},
      {"deck/set_avatar", R"({"deck_id": 501, "avatar_id": 31})"},
      {"deck/set_avatar", R"({"deck_id": "501", "avatar_id": 41})"},
      {"deck/sort", R"({"deck_ids": [501]})"},
      {"deck/sort", R"({"deck_ids": [501, 501]})"},
      {"deck/sort", R"({"deck_ids": [501, 502, 777]})"},
      {"deck/sort", R"({"deck_ids": [502, 777]})"},
      {"deck/sort", R"({"deck_ids": "502,501"})"},
  };
  for (const auto& [method, params] : refused) {
    SCOPED_TRACE(params);
    auto answer = world.Answer(method, params);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, std::optional<std::string>("-1"));
    EXPECT_EQ(world.PlayerDataSet(), before);
  }

  auto sleeve = world.Answer("deck/set_sleeve", R"({"deck_id": 502, "sleeve_id": 31})");
  ASSERT_TRUE(sleeve);
  EXPECT_FALSE(sleeve->status);
  // Just the deck that changed is sent back, not the whole deck list.
  ASSERT_EQ(sleeve->result["updated"]["t_deck_list"].size(), 1u);
  EXPECT_EQ(sleeve->result["updated"]["t_deck_list"][0]["i"], 502);
  EXPECT_EQ(sleeve->result["updated"]["t_deck_list"][0]["l"], 31);
  auto skin = world.Answer("deck/set_avatar", R"({"deck_id": 501, "avatar_id": 41})");
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->result["updated"]["t_deck_list"][0]["a"], 41);
  EXPECT_EQ(world.Decks()[0]["a"], 41);
  // Deck 501 got the skin and deck 502 the sleeve, so each call must leave the other field and the
  // other deck alone.
  EXPECT_EQ(world.Decks()[0]["l"], 0);
  EXPECT_EQ(world.Decks()[1]["l"], 31);

  auto sorted = world.Answer("deck/sort", R"({"deck_ids": [502, 501]})");
  ASSERT_TRUE(sorted);
  EXPECT_FALSE(sorted->status);
  EXPECT_EQ(sorted->result["updated"]["t_deck_list"].size(), 2u);
  // Sorting renumbers "s" from 1 in the order sent and leaves the stored order alone: 502 was sent
  // first and gets 1, while 501 stays at index 0 and gets 2.
  EXPECT_EQ(world.Decks()[0]["i"], 501);
  EXPECT_EQ(world.Decks()[0]["s"], 2);
  EXPECT_EQ(world.Decks()[1]["s"], 1);
}

}  // namespace

namespace collection_tutorial_test {

using api_peer::CollectionWorld;

TEST(CollectionWorldTutorial, KeepsEachReportedStepAndAnswersTheRowUnlessTheStepIsMadeToFail) {
  nlohmann::json set = nlohmann::json::object();
  // The data starts without a t_tutorial row; the first report creates it, with "t" taken from the
  // player's id 77.
  set["t_player"] = {{"id", 77}};
  CollectionWorld world(set, nlohmann::json::array(), nlohmann::json::object());
  // Set up before any report: step 15 will be answered with this status, while other steps go
  // through as usual.
  world.FailTutorialStep(15, "98002");
  const auto begun = world.Answer("player/tutorial", R"({"step":13})");
  ASSERT_TRUE(begun);
  EXPECT_FALSE(begun->status);
  EXPECT_EQ(begun->result["updated"]["t_tutorial"], (nlohmann::json{{"t", 77}, {"s", 13}}));
  const auto failed = world.Answer("player/tutorial", R"({"step":15})");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, "98002");
  EXPECT_EQ(world.PlayerDataSet()["t_tutorial"]["s"], 13) << "a failed report changes nothing";
  // The failed step is in the list as well, because it records what was reported and not what was
  // stored; the row still holds 13.
  EXPECT_EQ(world.TutorialSteps(), (std::vector<int64_t>{13, 15}));
  EXPECT_FALSE(world.Answer("player/tutorial", R"({"step":3,"name":"Ann"})")) << "names are the peer's";
  const auto bad = world.Answer("player/tutorial", R"({"step":"x"})");
  ASSERT_TRUE(bad);
  // A step that is not a number is refused with an answer, unlike the call with a name above,
  // which gets no answer at all.
  EXPECT_EQ(bad->status, CollectionWorld::kRefused);
}

}  // namespace collection_tutorial_test
