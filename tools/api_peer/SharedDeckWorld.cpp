/*
 * Keeps shared decks in one vector and serves both the deck methods, through Answer, and direct
 * calls that set up or query the same decks. Public members that touch the decks or the friends
 * hold mutex_ for their whole run. The private helpers expect it to be held already, and as the
 * mutex is not recursive they must not call a locking member. JSON handed out is a copy, so it
 * stays valid after the lock is released.
 */
#include "SharedDeckWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace api_peer {

namespace {

int64_t SharedInt(const nlohmann::json& object, const char* key, int64_t otherwise = 0) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) return otherwise;
  return object[key].get<int64_t>();
}

// The integers of a criterion list; none when the list is absent, empty or holds anything else.
std::vector<int64_t> Criterion(const nlohmann::json& params, const char* key) {
  // Non-integers are skipped one by one: [5, "x"] gives {5}, and a list of nothing but strings
  // gives an empty vector, which Matches treats as no criterion.
  std::vector<int64_t> values;
  if (!params.contains(key) || !params[key].is_array()) return values;
  for (const auto& v : params[key])
    if (v.is_number_integer()) values.push_back(v.get<int64_t>());
  return values;
}

bool Listed(const std::vector<int64_t>& list, int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

Resolved SharedRefusal() { return Resolved::Status("-1"); }

}  // namespace

bool SharedDeckWorld::Handles(const std::string& method) {
  return method == "deck/shared_list" || method == "deck/my_shared_list" || method == "deck/like" ||
         method == "deck/cancel_like" || method == "deck/favorite" || method == "deck/cancel_favorite" ||
         method == "deck/get_by_code";
}

void SharedDeckWorld::Add(nlohmann::json entry, bool likedByCaller, bool favoriteOfCaller, int64_t lastWeekLikes) {
  std::lock_guard lock(mutex_);
  // Nothing checks for a duplicate id; lookups by id take the first deck stored under it. The push
  // may also move the vector's elements, so no Stored pointer may be kept across it.
  decks_.push_back({std::move(entry), likedByCaller, favoriteOfCaller, lastWeekLikes});
}

void SharedDeckWorld::SetFriends(std::set<int64_t> playerIds) {
  std::lock_guard lock(mutex_);
  friends_ = std::move(playerIds);
}

void SharedDeckWorld::SetLikes(int64_t sharedDeckId, int64_t likes) {
  std::lock_guard lock(mutex_);
  // An unknown id is ignored, and the caller's own like flag stays as it was.
  if (Stored* stored = Find(sharedDeckId)) stored->entry["likes"] = likes;
}

nlohmann::json SharedDeckWorld::Entry(int64_t sharedDeckId) const {
  std::lock_guard lock(mutex_);
  for (const Stored& stored : decks_)
    if (SharedInt(stored.entry["deck"], "i", -1) == sharedDeckId) return Wire(stored);
  return nullptr;
}

nlohmann::json SharedDeckWorld::EntryByCode(const std::string& code) const {
  std::lock_guard lock(mutex_);
  // An entry without a code reads as "", so the test for an empty code keeps "" from matching it.
  // Unlike Entry, this returns the entry as stored, without the caller's flags.
  for (const Stored& stored : decks_)
    if (!code.empty() && stored.entry.value("deck_code", "") == code) return stored.entry;
  return nullptr;
}

bool SharedDeckWorld::SharesCards(int64_t owner, const std::map<int64_t, int64_t>& copies) const {
  std::lock_guard lock(mutex_);
  for (const Stored& stored : decks_) {
    if (SharedInt(stored.entry, "t_player_id") != owner) continue;
    // Copies are summed per card, so rows of 2 and 1 copies of card 5 equal {5: 3}. The maps must
    // then match exactly: a further card on either side, even with 0 copies, makes them differ.
    std::map<int64_t, int64_t> shared;
    if (stored.entry.contains("deck_cards") && stored.entry["deck_cards"].is_array())
      for (const auto& row : stored.entry["deck_cards"]) shared[SharedInt(row, "m", -1)] += SharedInt(row, "n");
    if (shared == copies) return true;
  }
  return false;
}

int64_t SharedDeckWorld::NextSharedId() const {
  std::lock_guard lock(mutex_);
  // Gives 1 when no deck is stored. The id is not reserved: a second call before the deck is added
  // returns the same one, and removing the deck with the highest id frees that id for reuse.
  int64_t top = 0;
  for (const Stored& stored : decks_) top = std::max(top, SharedInt(stored.entry["deck"], "i"));
  return top + 1;
}

bool SharedDeckWorld::Remove(int64_t sharedDeckId, int64_t owner) {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(decks_.begin(), decks_.end(), [&](const Stored& s) {
    return SharedInt(s.entry["deck"], "i", -1) == sharedDeckId;
  });
  if (it == decks_.end() || SharedInt(it->entry, "t_player_id") != owner) return false;
  decks_.erase(it);
  return true;
}

// The pointer leads into decks_, so it is good only while the lock is held and no deck is added or
// removed.
SharedDeckWorld::Stored* SharedDeckWorld::Find(int64_t sharedDeckId) {
  for (Stored& stored : decks_)
    if (SharedInt(stored.entry["deck"], "i", -1) == sharedDeckId) return &stored;
  return nullptr;
}

nlohmann::json SharedDeckWorld::Wire(const Stored& stored) const {
  // Works on a copy, so the flags never enter the stored entry, and any "is_liked" or
  // "is_favorite" given to Add is overridden by the separate flags.
  nlohmann::json wire = stored.entry;
  wire["is_liked"] = stored.liked;
  wire["is_favorite"] = stored.favorite;
  return wire;
}

int64_t SharedDeckWorld::CardExpansion(int64_t cardId) const {
  for (const auto& card : cards_)
    if (SharedInt(card, "i", -1) == cardId) return SharedInt(card, "ex", -1);
  return -1;
}

bool SharedDeckWorld::Matches(const Stored& stored, const nlohmann::json& params, int64_t callerId) const {
  const nlohmann::json& e = stored.entry;
  // The conditional yields a temporary, which the const reference keeps alive to the end of the
  // function; the same holds for the rows below.
  const nlohmann::json& deck = e.contains("deck") ? e["deck"] : nlohmann::json::object();
  const nlohmann::json& rows = e.contains("deck_cards") && e["deck_cards"].is_array() ? e["deck_cards"] : nlohmann::json::array();
  const int64_t owner = SharedInt(e, "t_player_id");

  if (const auto orgs = Criterion(params, "org_list"); !orgs.empty()) {
    // An absent faction reads as -1, so a deck with a single faction is not matched through its
    // empty slots by a search for faction 0.
    const bool any = Listed(orgs, SharedInt(deck, "o", -1)) || Listed(orgs, SharedInt(deck, "o2", -1)) ||
                     Listed(orgs, SharedInt(deck, "o3", -1));
    if (!any) return false;
  }
  if (const auto arch = Criterion(params, "arch_type_list"); !arch.empty() && !Listed(arch, SharedInt(e, "arch_type")))
    return false;
  if (const auto kinds = Criterion(params, "display_deck_types"); !kinds.empty()) {
    // Ownership is tested before friendship, so the caller's own deck is kind 1 even if the
    // friends set holds the caller's id.
    const int64_t kind = owner == callerId ? 1 : friends_.count(owner) ? 2 : 3;
    if (!Listed(kinds, kind)) return false;
  }
  if (const auto packs = Criterion(params, "expansion_id_list"); !packs.empty()) {
    const bool any = std::any_of(rows.begin(), rows.end(),
                                 [&](const auto& row) { return Listed(packs, CardExpansion(SharedInt(row, "m", -1))); });
    if (!any) return false;
  }
  // Only an explicit true filters; false does not ask for the decks that are not favourites.
  if (params.contains("is_favorite") && params["is_favorite"].is_boolean() && params["is_favorite"].get<bool>() &&
      !stored.favorite)
    return false;
  if (const int64_t card = SharedInt(params, "card_id"); card > 0) {
    const bool has = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return SharedInt(row, "m", -1) == card; });
    if (!has) return false;
  }
  if (const int64_t player = SharedInt(params, "player_id"); player > 0 && owner != player) return false;
  return true;
}

Resolved SharedDeckWorld::List(const nlohmann::json& params, int64_t callerId) const {
  std::vector<const Stored*> found;
  for (const Stored& stored : decks_)
    if (Matches(stored, params, callerId)) found.push_back(&stored);
  // A missing sort type and an unknown one both end up ordering by share time.
  const int64_t sort = SharedInt(params, "sort_type", 1);
  const auto key = [sort](const Stored& s) -> int64_t {
    switch (sort) {
      case 2: return SharedInt(s.entry, "likes");
      case 3: return SharedInt(s.entry, "copy_num");
      case 4: return s.lastWeekLikes;
      default: return SharedInt(s.entry, "share_unix_time");
    }
  };
  // With sort type 2, likes of 5, 9 and 5 shared at 100, 50 and 200 come out as 9, then the 5 from
  // 200, then the 5 from 100. Decks equal in both values keep the order they were added in.
  std::stable_sort(found.begin(), found.end(), [&](const Stored* a, const Stored* b) {
    if (key(*a) != key(*b)) return key(*a) > key(*b);
    return SharedInt(a->entry, "share_unix_time") > SharedInt(b->entry, "share_unix_time");
  });
  nlohmann::json list = nlohmann::json::array();
  for (const Stored* stored : found) list.push_back(Wire(*stored));
  return Resolved(nlohmann::json{{"deck_list", list}});
}

Resolved SharedDeckWorld::MyList(int64_t callerId) const {
  nlohmann::json list = nlohmann::json::array();
  for (const Stored& stored : decks_) {
    if (SharedInt(stored.entry, "t_player_id") != callerId) continue;
    nlohmann::json wire = Wire(stored);
    // Erases from the wire copy, so the stored entry keeps "t_player_id", which the owner tests
    // depend on.
    for (const char* sharer : {"t_player_id", "player_name", "user_deck_recipe_num"}) wire.erase(sharer);
    list.push_back(std::move(wire));
  }
  return Resolved(nlohmann::json{{"data_list", list}});
}

Resolved SharedDeckWorld::Like(const nlohmann::json& params, int64_t callerId, bool like) {
  Stored* stored = Find(SharedInt(params, "shared_deck_id", -1));
  // The flag must change: this one comparison refuses both a second like and a cancel without a
  // like.
  if (!stored || stored->liked == like) return SharedRefusal();
  if (like && SharedInt(stored->entry, "t_player_id") == callerId) return SharedRefusal();
  stored->liked = like;
  // The count stops at 0. A deck added as liked but with 0 likes answers 0 after a cancel, not -1.
  const int64_t likes = std::max<int64_t>(0, SharedInt(stored->entry, "likes") + (like ? 1 : -1));
  stored->entry["likes"] = likes;
  return Resolved(nlohmann::json{{"likes", likes}});
}

Resolved SharedDeckWorld::Favorite(const nlohmann::json& params, bool favorite) {
  Stored* stored = Find(SharedInt(params, "shared_deck_id", -1));
  if (!stored || stored->favorite == favorite) return SharedRefusal();
  stored->favorite = favorite;
  // Counted afresh over all stored decks after the change, so flags preset through Add are
  // included.
  const auto count = std::count_if(decks_.begin(), decks_.end(), [](const Stored& s) { return s.favorite; });
  return Resolved(nlohmann::json{{favorite ? "Favorites" : "favorites", count}});
}

Resolved SharedDeckWorld::ByCode(const nlohmann::json& params) const {
  const std::string code =
      params.contains("deck_code") && params["deck_code"].is_string() ? params["deck_code"].get<std::string>() : "";
  // The search is written out because EntryByCode would lock mutex_ again while Answer holds it.
  for (const Stored& stored : decks_)
    if (!code.empty() && stored.entry.value("deck_code", "") == code)
      return Resolved(nlohmann::json{{"deck", stored.entry["deck"]}, {"deck_cards", stored.entry["deck_cards"]}});
  return Resolved(nlohmann::json{{"deck", nullptr}, {"deck_cards", nlohmann::json::array()}});
}

Resolved SharedDeckWorld::Answer(const std::string& method, const nlohmann::json& params, int64_t callerId) {
  // Held until the answer is built, so a like's test, flag and count change as one step, and the
  // pointers List collects stay valid while it sorts.
  std::lock_guard lock(mutex_);
  if (method == "deck/shared_list") return List(params, callerId);
  if (method == "deck/my_shared_list") return MyList(callerId);
  if (method == "deck/like" || method == "deck/cancel_like") return Like(params, callerId, method == "deck/like");
  if (method == "deck/favorite" || method == "deck/cancel_favorite") return Favorite(params, method == "deck/favorite");
  if (method == "deck/get_by_code") return ByCode(params);
  return SharedRefusal();
}

}  // namespace api_peer
