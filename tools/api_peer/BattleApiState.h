#pragma once
// What the battle start, room, result, replay list, weekend challenge and first-match methods answer when
// no result is set for them. The answers come from tests/data/fixtures/battle_api.json; the start and room
// calls (and the room form's rematch) name `battleBaseUrl` and a fresh token each. The switches turn a
// call into its SUCCESS-with-a-flag form; failures come from the peer's injections.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace api_peer {

struct BattleApiState {
  enum class ResultForm { General, Room, WeekEndChallenge };

  std::string battleBaseUrl = "ws://127.0.0.1:0/";  // the battle peer's endpoint base, as the launcher passes it
  bool penaltyLocked = false;  // "battle/rank_match"
  bool outOfTerm = false;      // "battle/story", "battle/wec", "wec/init", "wec/reset"
  bool notFound = false;       // "battle/join_room", "battle/join_invited_room"
  bool invitations = false;    // "battle/invite_list": the fixture's invitations, else an empty list
  bool replays = true;         // the replay lists and the search: the fixture's entries, else empty lists
  std::string recordBaseUrl;   // set: each replay entry's url becomes "<recordBaseUrl>records/<id>.brd"
  ResultForm resultForm = ResultForm::General;  // which "battle/result" the fixture gives
  nlohmann::json result;       // an object: what "battle/result" answers in place of the fixture's form
  int32_t firstMatch = 1;      // "player/first_match_info" is_first_match
};

// One call of a battle method as received.
struct BattleCall {
  std::string method;
  std::string params;  // the form field "params" as sent
};

// A file of tests/data/fixtures as JSON; null when it cannot be read.
nlohmann::json ReadFixture(const std::string& file);

// The battle fixture set ("battle_api.json").
nlohmann::json BattleApiFixtures();

// Whether the method is one the battle state answers.
bool IsBattleApiMethod(const std::string& method);

// The answer of a battle method, with `nextToken` called for each token it hands out; none for the
// other methods.
std::optional<nlohmann::json> BattleApiAnswer(const BattleApiState& state, const nlohmann::json& fixtures,
                                              const std::string& method, const std::function<std::string()>& nextToken);

}  // namespace api_peer
