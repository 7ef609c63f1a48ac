/*
 * Builds the default answers of the battle, replay and weekend challenge methods from the switches
 * of a BattleApiState, the fixture set in battle_api.json and a callback that hands out tokens.
 * BattleApiAnswer checks the name against one list, then goes through branches by method and
 * returns a fresh JSON value. Nothing is stored between calls. An empty optional means the method
 * is not a battle one, while a null JSON value is a real answer without a result.
 */
#include "BattleApiState.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace api_peer {

namespace {

// This list is the gate of BattleApiAnswer, whose last return takes whatever no branch has
// claimed, so a name added here without its own branch is answered as "player/first_match_info".
// The array size must match the entries: a larger one leaves null pointers that the string
// comparison cannot take.
constexpr std::array<const char*, 21> kBattleMethods = {
    "battle/free_match",  "battle/rank_match",   "battle/practice",         "battle/puzzle",
    "battle/story",       "battle/wec",          "battle/tutorial",         "battle/create_room",
    "battle/join_room",   "battle/join_invited_room", "battle/invite_friend", "battle/cancel_invite",
    "battle/invite_list", "battle/result",       "battle/record",           "replay/my_list",
    "replay/other_list",  "replay/search",       "wec/init",                "wec/reset",
    "player/first_match_info"};

// Returns a copy, so callers can edit it without touching the shared fixtures. The contains check
// is needed because operator[] on a const object requires the key to be present.
nlohmann::json FixtureOf(const nlohmann::json& fixtures, const char* key) {
  return fixtures.is_object() && fixtures.contains(key) ? fixtures[key] : nlohmann::json::object();
}

// A diff result: the fixture's lists under the flag.
nlohmann::json WithDiff(nlohmann::json result, const nlohmann::json& fixture) {
  // The three keys are set in any case, null when the fixture lacks them. The rank match passes
  // just an empty "updated_missions", so its "updated" and "deleted" go out as null.
  for (const char* key : {"updated", "deleted", "updated_missions"})
    result[key] = fixture.is_object() && fixture.contains(key) ? fixture[key] : nlohmann::json();
  return result;
}

}  // namespace

nlohmann::json ReadFixture(const std::string& file) {
  const std::filesystem::path path = std::filesystem::path(API_PEER_FIXTURES_DIR) / file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value, which the return turns
  // into null, the same as a file that does not open.
  nlohmann::json set = nlohmann::json::parse(text.str(), nullptr, false);
  return set.is_discarded() ? nlohmann::json() : set;
}

nlohmann::json BattleApiFixtures() { return ReadFixture("battle_api.json"); }

bool IsBattleApiMethod(const std::string& method) {
  for (const char* m : kBattleMethods)
    if (method == m) return true;
  return false;
}

std::optional<nlohmann::json> BattleApiAnswer(const BattleApiState& state, const nlohmann::json& fixtures,
                                              const std::string& method, const std::function<std::string()>& nextToken) {
  if (!IsBattleApiMethod(method)) return std::nullopt;
  const auto matching = [&] {
    return nlohmann::json{{"endpoint", state.battleBaseUrl}, {"token", nextToken()}};
  };
  if (method == "battle/free_match" || method == "battle/practice" || method == "battle/puzzle" ||
      method == "battle/tutorial")
    return matching();
  if (method == "battle/rank_match") {
    nlohmann::json result = matching();
    result["penalty_locked"] = state.penaltyLocked;
    return WithDiff(std::move(result), nlohmann::json{{"updated_missions", nlohmann::json::array()}});
  }
  if (method == "battle/story" || method == "battle/wec") {
    nlohmann::json result = matching();
    result["out_of_term"] = state.outOfTerm;
    return result;
  }
  if (method == "battle/create_room") {
    nlohmann::json result = matching();
    result["room_id"] = FixtureOf(fixtures, "battle/create_room").value("room_id", 0);
    return result;
  }
  if (method == "battle/join_room" || method == "battle/join_invited_room") {
    nlohmann::json result = matching();
    result["not_found"] = state.notFound;
    if (method == "battle/join_invited_room") {
      const nlohmann::json fixture = FixtureOf(fixtures, "battle/join_invited_room");
      result["display_room_id"] = fixture.value("display_room_id", 0);
      // The type of the default decides the type read: int64_t{0} keeps an id wider than an int.
      result["room_id"] = fixture.value("room_id", int64_t{0});
    }
    return result;
  }
  // The plain envelope: no result.
  if (method == "battle/invite_friend" || method == "battle/cancel_invite") return nlohmann::json();
  if (method == "battle/invite_list") {
    if (!state.invitations) return nlohmann::json{{"invite_list", nlohmann::json::array()}};
    return FixtureOf(fixtures, "battle/invite_list");
  }
  if (method == "battle/result") {
    if (state.result.is_object()) return state.result;
    const char* form = state.resultForm == BattleApiState::ResultForm::Room               ? "room"
                       : state.resultForm == BattleApiState::ResultForm::WeekEndChallenge ? "wec"
                                                                                          : "general";
    nlohmann::json result = FixtureOf(FixtureOf(fixtures, "battle/result"), form);
    if (state.resultForm == BattleApiState::ResultForm::Room && result.contains("next_battle") &&
        result["next_battle"].is_object()) {
      // The rematch gets its own token and endpoint in place of the fixture's. No token is drawn
      // when the form has no "next_battle" object.
      result["next_battle"]["token"] = nextToken();
      result["next_battle"]["endpoint"] = state.battleBaseUrl;
    }
    return result;
  }
  if (method == "battle/record") return FixtureOf(fixtures, "battle/record");
  if (method == "replay/my_list" || method == "replay/other_list" || method == "replay/search") {
    if (!state.replays) return nlohmann::json{{"records", nlohmann::json::array()}};
    // The url is built by plain joining, so the base has to end in a slash: id 7 gives the base
    // followed by "records/7.brd". Entries without an integer id keep the fixture's url.
    nlohmann::json result = FixtureOf(fixtures, method.c_str());
    // The record files then come from the local download peer.
    if (!state.recordBaseUrl.empty() && result.contains("records") && result["records"].is_array())
      for (nlohmann::json& record : result["records"])
        if (record.is_object() && record.contains("id") && record["id"].is_number_integer())
          record["url"] = state.recordBaseUrl + "records/" + std::to_string(record["id"].get<int64_t>()) + ".brd";
    return result;
  }
  if (method == "wec/init" || method == "wec/reset")
    return WithDiff(nlohmann::json{{"out_of_term", state.outOfTerm}}, FixtureOf(fixtures, method.c_str()));
  // "player/first_match_info"
  return nlohmann::json{{"count", FixtureOf(fixtures, "player/first_match_info").value("count", 0)},
                        {"is_first_match", state.firstMatch}};
}

}  // namespace api_peer
