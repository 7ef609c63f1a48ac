#pragma once
// The demo's players as the API peer sees them: each channel token (the one its bridge script's SDK login
// hands over) owns one account world. The returning player's token is linked to its stored player data set;
// an unknown token gets a fresh account made from the new-player template (no `t_player`, tutorial step 0).
// The peer's resolver answers the per-account methods from the world of the token of the caller's session; the
// card methods and the pack draw from a collection world of that account (api_peer::CollectionWorld) over its data set
// and the demo's master cards and payment options, whose changes the account's data set keeps.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace launcher {

class DemoWorld {
 public:
  // {"returning": {"channelToken": "...", "playerDataSet": {...}}, "newPlayerTemplate": {"playerDataSet": {...}}};
  // std::runtime_error naming what is missing.
  static DemoWorld Load(const std::string& file);
  static DemoWorld FromJson(const nlohmann::json& doc);

  DemoWorld() = default;
  DemoWorld(DemoWorld&& other) noexcept;

  // What the collection worlds judge by: the "m_card_list" and "m_gacha_consumption_list" of the demo's master data
  // file; none when the file has no such list (every card call, or every draw, is then refused).
  void LoadMasterCards(const std::string& masterFile);

  // Installs the resolver on the peer; the world must outlive the peer's serving.
  void Attach(api_peer::ApiPeer& api);

  // The answer to one RPC call: "player/login" and "player/add" (server constants from `serverConst`, the
  // world's data set as "updated") and "player/data_set"; none for the other methods. `sdkToken` is the
  // channel token of the caller's session, empty when none is known.
  std::optional<nlohmann::json> Answer(const std::string& method, const std::string& sdkToken,
                                       const nlohmann::json& serverConst);

  // The channel token of the session a request belongs to: its "x-token" bound to the "x-sdk-token" of the
  // last SDK login in `log` before it was first seen.
  std::string SessionToken(const api_peer::LoggedRequest& request, const std::vector<api_peer::LoggedRequest>& log);

  // A card method's or a draw's answer from the account's collection world, seeded from its data set and written back to it.
  std::optional<api_peer::Resolved> AnswerCard(const api_peer::LoggedRequest& request, const std::string& sdkToken,
                                               const nlohmann::json& serverConst);
  // The account's data set as it stands now; null for an account not made yet.
  nlohmann::json PlayerDataSet(const std::string& sdkToken) const;

  // Accounts made from the template so far.
  size_t AccountsMade() const;

  // Cuts the values of X-TOKEN, X-PASSWORD, X-SDK-TOKEN and X-UUID out of a text.
  static std::string Redact(std::string text);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, nlohmann::json> accounts_;  // by channel token
  nlohmann::json template_;
  nlohmann::json masterCards_ = nlohmann::json::array();
  nlohmann::json gachaOptions_ = nlohmann::json::array();
  std::map<std::string, std::string> sessions_;  // login token -> channel token
  size_t made_ = 0;
};

}  // namespace launcher
