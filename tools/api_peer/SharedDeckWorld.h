#pragma once
// The shared decks of the collection world: other players' decks (fixtures the test adds) and the caller's own,
// each kept as one entry of "deck/shared_list" in its wire keys ("t_player_id", "player_name", "deck" {"i" id,
// "n" name, "o"/"o2"/"o3" factions}, "deck_cards" [{"i", "t", "m" card, "n" copies}], "likes", "copy_num",
// "arch_type", "key_card_ids", "deck_code", "share_unix_time", "user_deck_recipe_num"), the caller's like and
// favourite flags apart, and last week's likes for the trend order.
//
// "deck/shared_list" keeps the decks that match every criterion given: "org_list" (any of the deck's factions),
// "arch_type_list", "display_deck_types" (1 the caller's, 2 a friend's, 3 anyone else's), "expansion_id_list"
// (a card of one of the packs, by the master cards' "ex"), "is_favorite" (the caller's favourites), "card_id" (a
// row of that card) and "player_id"; an empty list or 0 is no criterion. It answers them newest first
// ("sort_type" 1), by likes (2), by copies (3) or by last week's likes (4, TREND), ties newest first, as
// "deck_list". "deck/my_shared_list" answers the caller's own as "data_list" without the sharer's fields.
// "deck/like" and "deck/cancel_like" {"shared_deck_id"} answer the new "likes"; "deck/favorite" and
// "deck/cancel_favorite" answer the caller's favourite count as "Favorites" / "favorites". Refused with -1: an
// unknown deck, liking one's own deck, a second like or favourite, a cancel of none. "deck/get_by_code"
// {"deck_code"} answers the deck and its rows, or a nil deck and no rows for an unknown code.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace api_peer {

class SharedDeckWorld {
 public:
  // `masterCards` (the master cards' wire rows) must outlive the world.
  explicit SharedDeckWorld(const nlohmann::json& masterCards) : cards_(masterCards) {}

  static bool Handles(const std::string& method);
  // The answer for the caller `callerId`.
  Resolved Answer(const std::string& method, const nlohmann::json& params, int64_t callerId);

  // Adds a shared deck (an entry as above; "deck"."i" is its shared deck id) with the caller's flags and the
  // likes of the last week.
  void Add(nlohmann::json entry, bool likedByCaller = false, bool favoriteOfCaller = false, int64_t lastWeekLikes = 0);
  void SetFriends(std::set<int64_t> playerIds);
  // Other players' likes arriving: the deck's count becomes `likes`.
  void SetLikes(int64_t sharedDeckId, int64_t likes);
  // The stored entry of a shared deck with the caller's flags, null when unknown.
  nlohmann::json Entry(int64_t sharedDeckId) const;

  // For the collection's share, withdraw and crafting methods. The entry of a code, null for none or "".
  nlohmann::json EntryByCode(const std::string& code) const;
  // Whether `owner` shares a deck of exactly these {card id -> copies} already.
  bool SharesCards(int64_t owner, const std::map<int64_t, int64_t>& copies) const;
  // A new shared deck id, above every stored one.
  int64_t NextSharedId() const;
  // Removes `owner`'s shared deck; false (nothing removed) when it is unknown or another player's.
  bool Remove(int64_t sharedDeckId, int64_t owner);

 private:
  struct Stored {
    nlohmann::json entry;
    bool liked = false;
    bool favorite = false;
    int64_t lastWeekLikes = 0;
  };
  Stored* Find(int64_t sharedDeckId);
  nlohmann::json Wire(const Stored& stored) const;
  bool Matches(const Stored& stored, const nlohmann::json& params, int64_t callerId) const;
  Resolved List(const nlohmann::json& params, int64_t callerId) const;
  Resolved MyList(int64_t callerId) const;
  Resolved Like(const nlohmann::json& params, int64_t callerId, bool like);
  Resolved Favorite(const nlohmann::json& params, bool favorite);
  Resolved ByCode(const nlohmann::json& params) const;
  int64_t CardExpansion(int64_t cardId) const;

  const nlohmann::json& cards_;
  mutable std::mutex mutex_;
  std::vector<Stored> decks_;
  std::set<int64_t> friends_;
};

}  // namespace api_peer
