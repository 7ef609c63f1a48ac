/*
 * Answers the two gacha methods from a GachaApiState that it only reads. Refusals come from two
 * places: GachaApiAnswer handles the ended sale itself, while the limit and the time-out show only
 * in GachaApiFaultOf, so a caller has to ask both.
 */
#include "GachaApiState.h"

#include "ApiPeer.h"

namespace api_peer {

namespace {

// Malformed JSON, a missing key or a non-integer reads as 0, so a state entry under id 0 also
// answers such calls.
int32_t GachaParam(const std::string& params, const char* key) {
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object() || !parsed.contains(key) || !parsed[key].is_number_integer()) return 0;
  return parsed[key].get<int32_t>();
}

}  // namespace

bool IsGachaApiMethod(const std::string& method) { return method == "gacha/spin" || method == "gacha/product"; }

std::optional<nlohmann::json> GachaApiAnswer(const GachaApiState& state, const std::string& method,
                                             const std::string& params) {
  if (method == "gacha/spin") {
    if (state.outOfTerm) return ApiPeer::Fixture(method, "out_of_term");
    const auto it = state.draws.find(GachaParam(params, "id"));
    return ApiPeer::Fixture(method, it != state.draws.end() ? it->second : "default");
  }
  if (method == "gacha/product") {
    const auto it = state.cardLists.find(GachaParam(params, "gacha_id"));
    if (it == state.cardLists.end()) return ApiPeer::Fixture(method, "default");
    return nlohmann::json{{"card_ids", it->second}};
  }
  return std::nullopt;
}

std::optional<GachaApiFault> GachaApiFaultOf(const GachaApiState& state, const std::string& method) {
  if (!IsGachaApiMethod(method)) return std::nullopt;
  // Tested first, so a time-out covers both methods and wins over the limit, which concerns the
  // spin alone.
  if (state.timeout) return GachaApiFault{"98002", std::nullopt};
  if (method == "gacha/spin" && state.limitOver) return GachaApiFault{"-1", std::string(kGachaLimitOverText)};
  return std::nullopt;
}

}  // namespace api_peer
