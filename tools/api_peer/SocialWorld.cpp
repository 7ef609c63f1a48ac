/*
 * Answers gift, mission and friend requests by reading and editing one player's JSON state in
 * place. Answer serves badge counts and plain lists at once; for the rest it parses the params and
 * passes them to the method for the request. Gifts and missions pay out through Grant, which edits
 * the player data set and collects the changed rows in an `updated` object that Changes wraps into
 * the reply. Rows are reached by pointers and iterators into JSON arrays, so these must be found
 * again once an array grows or loses an element.
 */
#include "SocialWorld.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "WorldFields.h"

namespace api_peer {

namespace {

constexpr int64_t kItemReward = 1;
constexpr int64_t kCardReward = 2;
constexpr int64_t kIconReward = 3;
constexpr int64_t kDust = 3001;
constexpr int64_t kFriendsList = 1;
constexpr int64_t kReceivedList = 2;
constexpr int64_t kSentList = 3;
constexpr int64_t kBattleHistoryList = 4;
constexpr int64_t kOwnFriendLimit = 1;
constexpr int64_t kNoSuchRequest = 0;

Resolved Refused() { return Resolved::Status("-1"); }

// The integer list `key` of the params, none when it is missing or holds anything else.
std::optional<std::vector<int64_t>> IdsOf(const nlohmann::json& params, const char* key) {
  // An empty array passes as an empty list, while a single element that is not an integer rejects
  // the whole list.
  if (!params.contains(key) || !params[key].is_array()) return std::nullopt;
  std::vector<int64_t> ids;
  for (const nlohmann::json& id : params[key]) {
    if (!id.is_number_integer()) return std::nullopt;
    ids.push_back(id.get<int64_t>());
  }
  return ids;
}

// The mission list of a mission type and the master table its ids name.
struct MissionKind {
  int64_t type;
  const char* list;
  const char* table;
};
// Types 1 and 4 keep separate player lists but look their ids up in the same master table.
constexpr MissionKind kMissionKinds[] = {{1, "total_missions", "m_mission_list"},
                                         {2, "daily_missions", "m_daily_mission_list"},
                                         {3, "event_missions", "m_event_mission_list"},
                                         {4, "rank_missions", "m_mission_list"}};

const MissionKind* KindOf(int64_t type) {
  for (const MissionKind& kind : kMissionKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

const nlohmann::json* RowWith(const nlohmann::json& list, const char* key, int64_t id) {
  if (!list.is_array()) return nullptr;
  for (const nlohmann::json& row : list)
    if (IntOf(row, key, -1) == id) return &row;
  return nullptr;
}

// A master table; an empty one when the master data has none.
const nlohmann::json& TableOf(const nlohmann::json& master, const char* name) {
  static const nlohmann::json kNone = nlohmann::json::array();
  return master.is_object() && master.contains(name) && master[name].is_array() ? master[name] : kNone;
}

// Puts `row` into `updated[list]`, over an earlier copy of the same row.
void PutUpdated(nlohmann::json& updated, const char* list, const char* key, const nlohmann::json& row) {
  // Keeps one row per key with its latest state: with 3 of an item owned, gifts of 2 and then 4
  // first put it here with 5, then overwrite it with 9.
  nlohmann::json& rows = updated[list];
  if (!rows.is_array()) rows = nlohmann::json::array();
  for (nlohmann::json& r : rows)
    if (IntOf(r, key, -1) == IntOf(row, key, -1)) {
      r = row;
      return;
    }
  rows.push_back(row);
}

nlohmann::json Changes(nlohmann::json updated) {
  return {{"updated", std::move(updated)}, {"deleted", nullptr}, {"updated_missions", nlohmann::json::array()}};
}

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool SocialWorld::Handles(const std::string& method) {
  // Has to match the branches in Answer, whose last line sends whatever is left to AcceptFriends:
  // a name added here alone would be run as a friend request.
  return method == "gift/index" || method == "gift/history" || method == "gift/receive" || method == "gift/discard" ||
         method == "mission/list" || method == "mission/check" || method == "mission/receive" ||
         method == "friend/list" || method == "friend/accept" || IsBadge(method);
}

bool SocialWorld::IsBadge(const std::string& method) {
  return method == "gift/new" || method == "mission/new" || method == "friend/new";
}

nlohmann::json& SocialWorld::List(nlohmann::json& owner, const char* key) {
  // A value of the wrong kind is replaced by an empty one, so even a request that only reads can
  // write an empty list into the state. Adding a key leaves references to other lists valid, since
  // a JSON object is a std::map by default; callers rely on this to hold two lists at once.
  if (!owner.is_object()) owner = nlohmann::json::object();
  nlohmann::json& list = owner[key];
  if (!list.is_array()) list = nlohmann::json::array();
  return list;
}

int64_t SocialWorld::Constant(const char* key, int64_t otherwise) const {
  return IntOf(serverConst_, key, otherwise);
}

int64_t SocialWorld::Badge(const std::string& method) const {
  if (!social_.is_object()) return 0;
  const auto size = [this](const char* key) {
    return social_.contains(key) && social_[key].is_array() ? static_cast<int64_t>(social_[key].size()) : 0;
  };
  if (method == "gift/new") return size("gifts");
  if (method == "friend/new") return size("received");
  int64_t receivable = 0;
  if (method == "mission/new" && social_.contains("missions") && social_["missions"].is_object())
    for (const MissionKind& kind : kMissionKinds)
      if (social_["missions"].contains(kind.list) && social_["missions"][kind.list].is_array())
        for (const nlohmann::json& row : social_["missions"][kind.list])
          if (IntOf(row, "can_receive")) ++receivable;
  return receivable;
}

std::optional<Resolved> SocialWorld::Answer(const std::string& method, const std::string& params) {
  if (!Handles(method)) return std::nullopt;
  if (IsBadge(method)) return Resolved(nlohmann::json(Badge(method)));
  if (method == "gift/index") return Resolved(nlohmann::json{{"_items", List(social_, "gifts")}});
  if (method == "gift/history") return Resolved(nlohmann::json{{"_items", List(social_, "history")}});
  if (method == "mission/list") {
    nlohmann::json& missions = social_["missions"];
    nlohmann::json answer = nlohmann::json::object();
    for (const MissionKind& kind : kMissionKinds) answer[kind.list] = List(missions, kind.list);
    return Resolved(std::move(answer));
  }
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // is refused instead of throwing.
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object()) return Refused();
  if (method == "gift/receive") return ReceiveGifts(parsed);
  if (method == "gift/discard") return DiscardGifts(parsed);
  if (method == "mission/check") return CheckMissions(parsed);
  if (method == "mission/receive") return ReceiveMissions(parsed);
  if (method == "friend/list") return FriendList(parsed);
  return AcceptFriends(parsed);
}

bool SocialWorld::Grant(int64_t type, int64_t id, int64_t num, nlohmann::json& updated) {
  if (num < 1 || id < 1) return false;
  const auto add = [&](const char* list, const char* key) {
    nlohmann::json& rows = List(set_, list);
    nlohmann::json* row = nullptr;
    for (nlohmann::json& r : rows)
      if (IntOf(r, key, -1) == id) row = &r;
    if (!row) {
      rows.push_back({{key, id}, {"n", 0}});
      // Taken only after the append, which may move the rows; the pointer holds until the list
      // next grows.
      row = &rows.back();
    }
    return row;
  };
  if (type == kItemReward) {
    nlohmann::json* row = add("t_item_list", "m");
    (*row)["n"] = IntOf(*row, "n") + num;
    PutUpdated(updated, "t_item_list", "m", *row);
    return true;
  }
  if (type == kCardReward) {
    const nlohmann::json* card = RowWith(TableOf(master_, "m_card_list"), "i", id);
    const nlohmann::json* owned = RowWith(List(set_, "t_card_list"), "i", id);
    // Tested before `add`, so a refused card leaves no row with count 0 behind. The copies go in
    // together or not at all: with a limit of 10 and 8 owned, 2 are granted and 3 are refused.
    // Without the constant the limit is 0 and no card can be granted.
    if (!card || (owned ? IntOf(*owned, "n") : 0) + num > Constant("max_card_possessed", 0)) return false;
    nlohmann::json* row = add("t_card_list", "i");
    (*row)["n"] = IntOf(*row, "n") + num;
    PutUpdated(updated, "t_card_list", "i", *row);
    return true;
  }
  if (type == kIconReward) {
    // An icon is owned or not, so `num` adds no further rows; one already owned still counts as
    // granted, which lets its gift leave the box.
    nlohmann::json& icons = List(set_, "t_icon_list");
    if (RowWith(icons, "m", id)) return true;  // owned already: nothing to add
    // The new row id is one above the highest in use: rows 1, 2 and 5 give 6, and an empty list
    // gives 1.
    int64_t next = 1;
    for (const nlohmann::json& r : icons) next = std::max(next, IntOf(r, "i") + 1);
    icons.push_back({{"i", next}, {"m", id}});
    PutUpdated(updated, "t_icon_list", "i", icons.back());
    return true;
  }
  return false;
}

Resolved SocialWorld::ReceiveGifts(const nlohmann::json& params) {
  const auto ids = IdsOf(params, "ids");
  if (!ids) return Refused();
  nlohmann::json updated = nlohmann::json::object();
  nlohmann::json unreceived = nlohmann::json::array();
  nlohmann::json& gifts = List(social_, "gifts");
  nlohmann::json& history = List(social_, "history");
  // Each id stands alone, so one failure does not hold back the others. The gift is looked up
  // afresh each time because the erase below invalidates iterators. An id named twice is received
  // once, then listed as unreceived.
  for (int64_t id : *ids) {
    auto it = std::find_if(gifts.begin(), gifts.end(), [&](const nlohmann::json& g) { return IntOf(g, "id", -1) == id; });
    if (it == gifts.end() ||
        !Grant(IntOf(*it, "gift_type"), IntOf(*it, "gift_id"), IntOf(*it, "gift_num"), updated)) {
      unreceived.push_back(id);
      continue;
    }
    // Copied out first, since the erase destroys the row `it` points to.
    nlohmann::json gift = *it;
    gifts.erase(it);
    gift["status"] = 1;
    gift["updated_at_unix"] = Now();
    history.push_back(std::move(gift));
  }
  nlohmann::json answer = Changes(std::move(updated));
  answer["unrecieved_ids"] = std::move(unreceived);
  return Resolved(std::move(answer));
}

Resolved SocialWorld::DiscardGifts(const nlohmann::json& params) {
  const auto ids = IdsOf(params, "ids");
  if (!ids) return Refused();
  nlohmann::json& gifts = List(social_, "gifts");
  // All or nothing: an id not in the box refuses the whole request.
  for (int64_t id : *ids)
    if (!RowWith(gifts, "id", id)) return Refused();
  nlohmann::json updated = nlohmann::json::object();
  nlohmann::json& history = List(social_, "history");
  for (int64_t id : *ids) {
    auto it = std::find_if(gifts.begin(), gifts.end(), [&](const nlohmann::json& g) { return IntOf(g, "id", -1) == id; });
    if (it == gifts.end()) continue;  // named twice
    if (IntOf(*it, "gift_type") == kCardReward) {
      const int64_t cardId = IntOf(*it, "gift_id");
      // std::clamp needs an upper bound no lower than its lower one, so a negative count is raised
      // to 0.
      const int64_t num = std::max<int64_t>(0, IntOf(*it, "gift_num"));
      const nlohmann::json* owned = RowWith(List(set_, "t_card_list"), "i", cardId);
      // Splits the copies between cards and dust: a limit of 10, 8 owned and a gift of 5 give fits
      // = 2, and the other 3 at a sell point of 20 pay 60 dust. A player already over the limit
      // gets no copies, only dust.
      const int64_t fits =
          std::clamp<int64_t>(Constant("max_card_possessed", 0) - (owned ? IntOf(*owned, "n") : 0), 0, num);
      // `owned` must not be used from here on, as Grant may append to the card list and move its
      // rows.
      if (fits > 0) Grant(kCardReward, cardId, fits, updated);
      const nlohmann::json* card = RowWith(TableOf(master_, "m_card_list"), "i", cardId);
      const int64_t dust = (card ? IntOf(*card, "se") : 0) * (num - fits);
      if (dust > 0) Grant(kItemReward, kDust, dust, updated);
    }
    nlohmann::json gift = *it;
    gifts.erase(it);
    gift["status"] = 2;
    gift["updated_at_unix"] = Now();
    history.push_back(std::move(gift));
  }
  return Resolved(Changes(std::move(updated)));
}

Resolved SocialWorld::CheckMissions(const nlohmann::json& params) {
  const MissionKind* kind = KindOf(IntOf(params, "mission_type", -1));
  const auto ids = IdsOf(params, "ids");
  if (!kind || !ids) return Refused();
  for (nlohmann::json& row : List(social_["missions"], kind->list))
    if (std::find(ids->begin(), ids->end(), IntOf(row, "id", -1)) != ids->end()) row["is_new"] = false;
  return Resolved(nullptr);
}

Resolved SocialWorld::ReceiveMissions(const nlohmann::json& params) {
  const MissionKind* kind = KindOf(IntOf(params, "mission_type", -1));
  const auto ids = IdsOf(params, "ids");
  if (!kind || !ids || ids->empty()) return Refused();
  nlohmann::json& list = List(social_["missions"], kind->list);
  const nlohmann::json& table = TableOf(master_, kind->table);
  // Every id a receivable mission of its kind with a reward the world can grant, or nothing is received.
  std::vector<nlohmann::json*> rows;
  // This first pass only checks and collects, so a refusal comes before any mission is paid. The
  // collected pointers stay good because this method adds nothing to the mission list and removes
  // nothing from it.
  for (int64_t id : *ids) {
    nlohmann::json* row = nullptr;
    for (nlohmann::json& r : list)
      if (IntOf(r, "id", -1) == id) row = &r;
    if (!row || !IntOf(*row, "can_receive") || !RowWith(table, "i", id)) return Refused();
    // An id named twice is collected once and so pays once.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  }
  nlohmann::json updated = nlohmann::json::object();
  nlohmann::json unreceived = nlohmann::json::array();
  for (nlohmann::json* row : rows) {
    const nlohmann::json& master = *RowWith(table, "i", IntOf(*row, "id"));
    // A grant can still fail, for instance on a card past the limit. That mission stays receivable
    // and its id is reported, while the others are paid.
    if (!Grant(IntOf(master, "r1t"), IntOf(master, "r1i"), IntOf(master, "r1n"), updated)) {
      unreceived.push_back(IntOf(*row, "id"));
      continue;
    }
    (*row)["can_receive"] = false;
    (*row)["is_cleared"] = true;
    (*row)["is_new"] = false;
  }
  nlohmann::json answer = Changes(std::move(updated));
  answer["unrecieved_ids"] = std::move(unreceived);
  return Resolved(std::move(answer));
}

Resolved SocialWorld::FriendList(const nlohmann::json& params) {
  switch (IntOf(params, "list_type", -1)) {
    case kFriendsList: return Resolved(nlohmann::json{{"friend_list", List(social_, "friends")}});
    case kReceivedList: return Resolved(nlohmann::json{{"friend_list", List(social_, "received")}});
    case kSentList: return Resolved(nlohmann::json{{"friend_list", List(social_, "sent")}});
    case kBattleHistoryList: return Resolved(nlohmann::json{{"friend_list", nlohmann::json::array()}});
    default: return Refused();
  }
}

Resolved SocialWorld::AcceptFriends(const nlohmann::json& params) {
  const auto ids = IdsOf(params, "request_ids");
  if (!ids) return Refused();
  nlohmann::json& received = List(social_, "received");
  nlohmann::json& friends = List(social_, "friends");
  nlohmann::json errors = nlohmann::json::array();
  // Friendships are numbered on their own, not by request id: friends 1 and 4 make the next one 5.
  int64_t next = 1;
  for (const nlohmann::json& f : friends) next = std::max(next, IntOf(f, "id") + 1);
  for (int64_t id : *ids) {
    auto it = std::find_if(received.begin(), received.end(),
                           [&](const nlohmann::json& r) { return IntOf(r, "id", -1) == id; });
    if (it == received.end()) {
      errors.push_back({{"id", id}, {"reason", kNoSuchRequest}});
      continue;
    }
    // Tested for each request against the current size: with 99 friends and a limit of 100, the
    // first of two is accepted, while the second gets an error and stays among the received.
    if (static_cast<int64_t>(friends.size()) >= Constant("friend_limt", 100)) {
      errors.push_back({{"id", id}, {"reason", kOwnFriendLimit}});
      continue;
    }
    // Built before the erase, which destroys the request it reads. A request without player info
    // gives a friendship with null there.
    nlohmann::json friendship = {{"id", next++}, {"player_info", it->value("player_info", nlohmann::json())}};
    received.erase(it);
    friends.push_back(std::move(friendship));
  }
  nlohmann::json answer = Changes(nlohmann::json::object());
  answer["errors"] = std::move(errors);
  return Resolved(std::move(answer));
}

}  // namespace api_peer
