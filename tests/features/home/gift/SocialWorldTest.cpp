/*
 * Sends gift, mission and friend requests to a SocialWorld as a method name with JSON parameters,
 * then checks both the answers and the state left behind. Each fixture hands its player set and
 * social data to the world, so a fulfilled request shows in the fixture's own JSON as well as in
 * later answers. A fulfilled request carries no status, a refused one the status "-1", and a
 * method that is not a social one gets no answer. The amounts are chosen so that a single request
 * reaches the card and friend limits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SocialWorld.h"

namespace social_world_test {

using api_peer::SocialWorld;
using nlohmann::json;

// Card 1 sells for 10; the daily mission 201 gives 100 of item 2001, the achievement 101 500 of it.
const json kMaster = json::parse(R"({
  "m_card_list": [{"i": 1, "se": 10}, {"i": 2, "se": 20}],
  "m_daily_mission_list": [{"i": 201, "r1t": 1, "r1i": 2001, "r1n": 100}, {"i": 202, "r1t": 1, "r1i": 1001, "r1n": 1}],
  "m_mission_list": [{"i": 101, "r1t": 1, "r1i": 2001, "r1n": 500}]
})");
// The limits are low so that the fixture starts next to them: card 1 already has its three copies,
// and one friend leaves a single place out of two.
const json kConst = {{"max_card_possessed", 3}, {"friend_limt", 2}};

// In this data type 1 names an item by its id and type 2 a card. Status 0 is a gift still in the
// box; in the history it reads 1 after a receipt and 2 after a discard.
json Gift(int id, int type, int giftId, int num) {
  return {{"id", id}, {"gift_type", type}, {"gift_id", giftId}, {"gift_num", num}, {"status", 0}};
}

json Player(int id) { return {{"player_id", id}, {"name", "p" + std::to_string(id)}}; }

struct Fixture {
  // Owns three copies of card 1 and one of card 2, and 500 dust.
  json set = {{"t_card_list", json::array({{{"i", 1}, {"n", 3}}, {{"i", 2}, {"n", 1}}})},
              {"t_item_list", json::array({{{"m", 3001}, {"n", 500}}})}};
  json social = {
      {"gifts", json::array({Gift(1, 1, 1001, 100), Gift(2, 1, 3001, 50), Gift(3, 2, 1, 1), Gift(4, 2, 2, 2)})},
      {"history", json::array()},
      {"missions",
       {{"daily_missions", json::array({{{"id", 201}, {"can_receive", true}, {"is_new", true}},
                                        {{"id", 202}, {"can_receive", true}, {"is_new", true}}})},
        {"total_missions", json::array({{{"id", 101}, {"can_receive", false}, {"num", 3}}})}}},
      {"friends", json::array({{{"id", 501}, {"player_info", Player(2002)}}})},
      {"received", json::array({{{"id", 601}, {"player_info", Player(2010)}}, {{"id", 602}, {"player_info", Player(2011)}}})},
      {"sent", json::array()}};
  // Declared last because members are initialised in declaration order and the world takes the two
  // objects above. Later edits to them still reach it: the discard test raises a gift's number
  // after construction.
  SocialWorld world{set, social, kMaster, kConst};

  // Records a failure when the answer is missing or carries a status. A missing answer returns
  // null early, since reading through an empty optional would be undefined.
  json Ok(const std::string& method, const json& params = json::object()) {
    auto answer = world.Answer(method, params.dump());
    EXPECT_TRUE(answer.has_value()) << method;
    if (!answer) return nullptr;
    EXPECT_FALSE(answer->status.has_value()) << method << " " << params.dump();
    return answer->result;
  }
};

// An absent row and a row without "n" both give 0, so callers can't tell the two apart.
int64_t Count(const json& list, const char* key, int64_t id) {
  for (const json& row : list)
    if (row.value(key, -1) == id) return row.value("n", 0);
  return 0;
}

TEST(SocialWorldTest, ReceivingGrantsWhatFitsAndLeavesTheRestInTheBox) {
  Fixture f;
  EXPECT_EQ(f.world.Badge("gift/new"), 4);
  const json answer = f.Ok("gift/receive", {{"ids", {1, 2, 3, 4, 99}}});
  // Card 1 would be a fourth copy; 99 is no gift of the box.
  EXPECT_EQ(answer["unrecieved_ids"], (json{3, 99}));
  EXPECT_EQ(Count(answer["updated"]["t_item_list"], "m", 1001), 100);
  // Item 3001 was owned already, so the answer carries the new total, 500 + 50, and not the amount
  // granted.
  EXPECT_EQ(Count(answer["updated"]["t_item_list"], "m", 3001), 550);
  // One owned plus two gifted lands exactly on the limit of three, which still fits.
  EXPECT_EQ(Count(answer["updated"]["t_card_list"], "i", 2), 3);
  EXPECT_EQ(Count(answer["updated"]["t_card_list"], "i", 1), 0);
  EXPECT_EQ(Count(f.set["t_card_list"], "i", 1), 3) << "the card over the limit was not added";
  EXPECT_EQ(f.world.Badge("gift/new"), 1);
  EXPECT_EQ(f.Ok("gift/index")["_items"], json::array({Gift(3, 2, 1, 1)}));
  const json history = f.Ok("gift/history")["_items"];
  // Only the granted gifts 1, 2 and 4 move to the history; gift 3 stays in the box.
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[0]["status"], 1);
  EXPECT_EQ(history[0]["id"], 1);
}

TEST(SocialWorldTest, DiscardingPaysTheCopiesOverTheLimitInDust) {
  Fixture f;
  // Card 1 (three owned, one gifted): nothing fits, one copy is paid at 10. Card 2 (one owned, four gifted): two
  // fit, two are paid at 20.
  f.social["gifts"][3]["gift_num"] = 4;
  const json answer = f.Ok("gift/discard", {{"ids", {3, 4}}});
  EXPECT_EQ(Count(answer["updated"]["t_card_list"], "i", 2), 3);
  EXPECT_EQ(Count(answer["updated"]["t_item_list"], "m", 3001), 500 + 10 + 2 * 20);
  EXPECT_EQ(Count(f.set["t_card_list"], "i", 1), 3);
  // Both discarded gifts leave the box whole, so only the two item gifts are left to count.
  EXPECT_EQ(f.world.Badge("gift/new"), 2);
  EXPECT_EQ(f.Ok("gift/history")["_items"][0]["status"], 2);
}

TEST(SocialWorldTest, MissionsAreReceivedOnceAndCountedForTheBadge) {
  Fixture f;
  // The two receivable daily missions count; achievement 101 can't be received yet and is left
  // out.
  EXPECT_EQ(f.world.Badge("mission/new"), 2);
  EXPECT_TRUE(f.Ok("mission/check", {{"mission_type", 2}, {"ids", {201}}}).is_null());
  EXPECT_EQ(f.social["missions"]["daily_missions"][0]["is_new"], false);
  EXPECT_EQ(f.social["missions"]["daily_missions"][1]["is_new"], true);

  const json answer = f.Ok("mission/receive", {{"mission_type", 2}, {"ids", {201}}});
  EXPECT_EQ(answer["unrecieved_ids"], json::array());
  EXPECT_EQ(Count(answer["updated"]["t_item_list"], "m", 2001), 100);
  EXPECT_EQ(f.world.Badge("mission/new"), 1);
  const json list = f.Ok("mission/list");
  EXPECT_EQ(list["daily_missions"][0]["can_receive"], false);
  EXPECT_EQ(list["daily_missions"][0]["is_cleared"], true);
  // The fixture has no event missions at all, yet the list still gives an empty array for them.
  EXPECT_EQ(list["event_missions"], json::array());
  // Received once: a second receipt is refused and grants nothing.
  auto again = f.world.Answer("mission/receive", json{{"mission_type", 2}, {"ids", {201}}}.dump());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, "-1");
  EXPECT_EQ(Count(f.set["t_item_list"], "m", 2001), 100);
}

TEST(SocialWorldTest, AcceptingMakesFriendsUpToTheLimit) {
  Fixture f;
  EXPECT_EQ(f.world.Badge("friend/new"), 2);
  EXPECT_EQ(f.Ok("friend/list", {{"list_type", 2}})["friend_list"].size(), 2u);
  // The limit is two friends: 601 becomes the second, 602 is refused for the limit, 77 was never received.
  const json answer = f.Ok("friend/accept", {{"request_ids", {601, 602, 77}}});
  // Errors follow the order of the request: reason 1 for the full friend list, reason 0 for an
  // unknown id.
  EXPECT_EQ(answer["errors"], (json{{{"id", 602}, {"reason", 1}}, {{"id", 77}, {"reason", 0}}}));
  const json friends = f.Ok("friend/list", {{"list_type", 1}})["friend_list"];
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[1]["player_info"]["player_id"], 2010);
  // The refused 602 is not dropped: it still waits among the received requests.
  EXPECT_EQ(f.world.Badge("friend/new"), 1);
  EXPECT_EQ(f.Ok("friend/list", {{"list_type", 4}})["friend_list"], json::array());
}

// Requests the client never sends in these shapes: each is refused and changes nothing.
TEST(SocialWorldTest, MalformedOrUnfitRequestsAreRefusedWithoutChange) {
  const struct {
    const char* method;
    std::string params;
  } cases[] = {
      {"gift/receive", "not json"},
      {"gift/receive", R"({"ids": "1"})"},
      {"gift/receive", R"({"ids": [1, "2"]})"},
      {"gift/discard", R"({"ids": [3, 99]})"},  // all or nothing
      {"mission/receive", R"({"mission_type": 9, "ids": [201]})"},
      {"mission/receive", R"({"mission_type": 2, "ids": []})"},
      {"mission/receive", R"({"mission_type": 1, "ids": [101]})"},  // not cleared yet
      {"mission/receive", R"({"mission_type": 2, "ids": [201, 101]})"},  // 101 is no daily mission
      {"mission/check", R"({"mission_type": 2})"},
      {"friend/list", R"({"list_type": 9})"},
      {"friend/accept", R"({"request_ids": 601})"},
  };
  for (const auto& c : cases) {
    Fixture f;
    // Deep copies to compare with afterwards. In [1, "2"] the first id is a real gift, so equality
    // also shows that nothing is granted before the whole list is checked.
    const json setBefore = f.set, socialBefore = f.social;
    auto answer = f.world.Answer(c.method, c.params);
    ASSERT_TRUE(answer) << c.method;
    EXPECT_EQ(answer->status, "-1") << c.method << " " << c.params;
    EXPECT_EQ(f.set, setBefore) << c.method << " " << c.params;
    EXPECT_EQ(f.social, socialBefore) << c.method << " " << c.params;
  }
  Fixture f;
  EXPECT_FALSE(f.world.Answer("card/create", "{}")) << "not a social method";
}

}  // namespace social_world_test
