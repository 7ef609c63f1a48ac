#pragma once
// One player's gift box, missions and friends as the game server keeps them. The state is one JSON object:
//   {"gifts": [gift rows as "gift/index" lists them], "history": [the same, received or discarded],
//    "missions": {"daily_missions": [...], "total_missions": [...], "event_missions": [...], "rank_missions": [...]},
//    "friends": [{"id", "player_info"}], "received": [{"id", "player_info"}], "sent": [{"id", "player_info"}]}
// over the player data set in the player records' wire keys ("t_item_list" "m"/"n", "t_card_list" "i"/"n",
// "t_icon_list" "i"/"m"), the demo's master data (the mission tables' "r1t"/"r1i"/"r1n" rewards, the cards'
// "se" sell point) and the server constants ("max_card_possessed", "friend_limt").
//
// "gift/index" and "gift/history" answer the lists under "_items". "gift/receive" {"ids"} grants each gift of
// the box (an item, a card up to "max_card_possessed", an icon), moves it to the history and answers the granted
// rows as "updated"; a gift it cannot grant (a card over the limit, another reward type, an id not in the box)
// stays where it is and is named in "unrecieved_ids". "gift/discard" {"ids"} takes the gifts out of the box: a
// card's copies that fit are added, the others are paid in dust (item 3001) at the card's sell point.
// "mission/list" answers the four lists; "mission/check" {"mission_type", "ids"} marks them seen (a nil result);
// "mission/receive" {"mission_type", "ids"} grants each receivable mission's reward, marks it received and
// answers the granted rows as "updated". "friend/list" {"list_type"} answers the friends (1), the requests
// received (2), the requests sent (3) or none met in battle (4); "friend/accept" {"request_ids"} makes each
// received request a friendship ("errors" reason 1 at the own friend limit, an id not received reason 0).
// The badge methods count what waits: "gift/new" the gifts, "mission/new" the receivable missions,
// "friend/new" the requests received. A request that is not an object of those shapes is refused with -1 and
// changes nothing.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace api_peer {

class SocialWorld {
 public:
  static bool Handles(const std::string& method);
  // The methods of the home badge batch this world counts for.
  static bool IsBadge(const std::string& method);

  // `set` and `social` are changed in place.
  SocialWorld(nlohmann::json& set, nlohmann::json& social, const nlohmann::json& master,
              const nlohmann::json& serverConst)
      : set_(set), social_(social), master_(master), serverConst_(serverConst) {}

  std::optional<Resolved> Answer(const std::string& method, const std::string& params);
  // A badge method's count.
  int64_t Badge(const std::string& method) const;

 private:
  Resolved ReceiveGifts(const nlohmann::json& params);
  Resolved DiscardGifts(const nlohmann::json& params);
  Resolved CheckMissions(const nlohmann::json& params);
  Resolved ReceiveMissions(const nlohmann::json& params);
  Resolved FriendList(const nlohmann::json& params);
  Resolved AcceptFriends(const nlohmann::json& params);
  // Adds `num` of a reward to the data set, the changed row put under its list in `updated`; false, changing
  // nothing, for a reward it cannot grant (a card past the possession limit among them).
  bool Grant(int64_t type, int64_t id, int64_t num, nlohmann::json& updated);
  nlohmann::json& List(nlohmann::json& owner, const char* key);
  int64_t Constant(const char* key, int64_t otherwise) const;

  nlohmann::json& set_;
  nlohmann::json& social_;
  const nlohmann::json& master_;
  const nlohmann::json& serverConst_;
};

}  // namespace api_peer
