#pragma once
// What "gacha/spin" and "gacha/product" answer when no result is set for them: a draw of the spin
// fixture per gacha id, and a card list per gacha id. The switches turn a call into the server's
// refusals: the sale over (SUCCESS with "out_of_term"), the purchase limit (status -1 with the server's
// limit text as the body) and a time-out (98002).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace api_peer {

struct GachaApiState {
  std::map<int32_t, std::string> draws;                 // gacha id -> a named result of gacha/spin.json
  std::map<int32_t, std::vector<int32_t>> cardLists;    // gacha id -> its "card_ids"
  bool outOfTerm = false;
  bool limitOver = false;
  bool timeout = false;
};

// A refusal the switches make of a call: its "X-APP-STATUS" and, when set, the whole body.
struct GachaApiFault {
  std::string status;
  std::optional<std::string> body;
};

inline constexpr const char* kGachaLimitOverText = "m_gacha_consumption_id:12 limit over";

bool IsGachaApiMethod(const std::string& method);
// The answer of a gacha method from its params text; none for other methods. A gacha without a draw or a
// card list answers the fixture's "default".
std::optional<nlohmann::json> GachaApiAnswer(const GachaApiState& state, const std::string& method,
                                             const std::string& params);
std::optional<GachaApiFault> GachaApiFaultOf(const GachaApiState& state, const std::string& method);

}  // namespace api_peer
