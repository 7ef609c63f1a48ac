#pragma once
// The demo's players as the API peer sees them: each channel token (the one its bridge script's SDK login
// hands over), and each account id of a plain login or sign-up, owns one account world. The returning
// player's token is linked to its stored player data set; an unknown token or account id gets a fresh account
// made from the new-player template (no `t_player`, tutorial step 0). Every world sits in the peer's account
// table with its take-over pair (the returning world's from the fixtures, a new one's made up) and its links,
// the device login that plays it kept in step with the caller's session; so "player/takeover" binds the
// caller to the pair's world, and "associate_harwick_id" links the world. The returning world's Harwick ID
// account is known to the peer's Harwick ID server.
// The peer's resolver answers the per-account methods from the world of the caller's session; the
// card methods and the pack draw from a collection world of that account (api_peer::CollectionWorld) over its data set
// and the demo's master cards and payment options, whose changes the account's data set keeps; the gift box,
// mission and friend methods and the home badges from the account's social state (api_peer::SocialWorld).

#include <cstddef>
#include <cstdint>
#include <ctime>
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
  // {"returning": {"channelToken": "...", "playerDataSet": {...}, "social": {...}},
  //  "newPlayerTemplate": {"playerDataSet": {...}, "social": {...}}}; "social" (SocialWorld.h) may be left out;
  // std::runtime_error naming what is missing.
  // `fixtures`: {"takeOverId", "takeOverPassword", "harwickEmail", "harwickPassword", "harwickIdToken"}, the
  // returning world's secrets.
  static DemoWorld Load(const std::string& file, const std::string& fixturesFile);
  static DemoWorld FromJson(const nlohmann::json& doc, const nlohmann::json& fixtures);

  // A synthetic resident identity number of a minor: region 11 ("110101"), born 16 years before `now` (UTC),
  // sequence 999 and the check character of the 18-character form.
  static std::string MinorIdNumber(std::time_t now);

  DemoWorld() = default;
  DemoWorld(DemoWorld&& other) noexcept;

  // What the collection worlds judge by: the "m_card_list" and "m_gacha_consumption_list" of the demo's master data
  // file; none when the file has no such list (every card call, or every draw, is then refused).
  void LoadMasterCards(const std::string& masterFile);

  // Installs the resolver on the peer and puts the known worlds into its account table; the world must outlive
  // the peer's serving.
  void Attach(api_peer::ApiPeer& api);

  // The answer to one RPC call: "player/login" and "player/add" (server constants from `serverConst`, the
  // world's data set as "updated"), "player/data_set", "player/get_by_uid" (the world's player, null before
  // it has one) and "player/get_association" (its links and take-over pair from the account table `table`);
  // none for the other methods. `account` is the key of the caller's world (see AccountOf).
  std::optional<nlohmann::json> Answer(const std::string& method, const std::string& account,
                                       const nlohmann::json& serverConst,
                                       const std::vector<api_peer::TakeOverAccount>& table = {});

  // The key of the world a request belongs to: the world whose account-table row holds the request's
  // "x-uuid" and "x-token" (the session plays it, a take-over may have moved it there); else the world its
  // login was moved to by such a take-over; else the key of its login: the "x-token" bound to the last login in
  // `log` before it was first seen, that login's "x-sdk-token", or "uuid:" and the account id of a plain login.
  std::string AccountOf(const api_peer::LoggedRequest& request, const std::vector<api_peer::LoggedRequest>& log,
                        const std::vector<api_peer::TakeOverAccount>& table);

  // A card method's or a draw's answer from the account's collection world, seeded from its data set and written back to it.
  std::optional<api_peer::Resolved> AnswerCard(const api_peer::LoggedRequest& request, const std::string& sdkToken,
                                               const nlohmann::json& serverConst);
  // "story/start" and "story/end" from the account's story progress (api_peer::StoryWorld).
  std::optional<api_peer::Resolved> AnswerStory(const api_peer::LoggedRequest& request, const std::string& account);
  // The gift box, mission and friend methods and the home badges from the account's social state
  // (api_peer::SocialWorld); the badge batch is answered element by element.
  std::optional<api_peer::Resolved> AnswerSocial(const api_peer::LoggedRequest& request, const std::string& account,
                                                 const nlohmann::json& serverConst);
  // Sets the returning world's progress in one story world (areas and stages cleared), for a run that starts later
  // on the map.
  void SetStoryProgress(int32_t worldId, int32_t areas, int32_t stages);
  // Sets the returning world's count of one item (its row added when missing), for a run that starts holding it.
  void SetItemCount(int64_t itemId, int64_t num);
  // The account's data set as it stands now; null for an account not made yet.
  nlohmann::json PlayerDataSet(const std::string& sdkToken) const;

  // Puts every account the demo's players file names back to its data set there (decks, cards, items) and its
  // social state, so a run starts from the demo's collection whatever the runs before it changed.
  void ResetCollections();
  // On: every deck saved ("deck/add", "deck/edit") is answered "has_ngword" true and nothing is stored.
  void RefuseDeckNames(bool refuse);
  // The draw of the "gacha/spin" fixture every spin is answered with ("default" at first).
  void SetSpinDraw(std::string name);
  // The one-time offers "one_time_shop/new" opens for a player who has no row of them yet (none at first), so
  // that Home shows each once on arrival.
  void SetOneTimeOpening(std::vector<int64_t> offers);

  // The tutorial draws of the "player/tutorial" fixture: the first pack step's, and each redraw's.
  void SetTutorialDraws(std::string first, std::string redraw);
  // The first `times` reports of tutorial step `step` are answered with `status` and change nothing.
  void FailTutorialStep(int64_t step, std::string status, int times);
  // Makes the world of `account` (when new) from the template and sets its tutorial row to `step` under `name`:
  // a new player who left the tutorial there.
  void StartTutorialAt(const std::string& account, int64_t step, const std::string& name, api_peer::ApiPeer& api);

  // Accounts made from the template so far.
  size_t AccountsMade() const;

  // Cuts the values of X-TOKEN, X-PASSWORD, X-SDK-TOKEN and X-UUID out of a text.
  static std::string Redact(std::string text);

 private:
  // Makes the world of `account` from the template when it is new, with its row in the table; its player id.
  int64_t Ensure(const std::string& account, api_peer::ApiPeer* api);
  api_peer::TakeOverAccount RowOf(const std::string& account, int64_t playerId) const;

  nlohmann::json fixtures_;
  std::map<std::string, int64_t> playerIds_;  // by account key
  std::map<std::string, std::string> moved_;  // login key -> the world a take-over moved it to
  mutable std::mutex mutex_;
  std::map<std::string, nlohmann::json> accounts_;  // by channel token
  std::map<std::string, nlohmann::json> loaded_;    // the data sets of the players file
  std::map<std::string, nlohmann::json> social_;        // by channel token: gifts, missions, friends
  std::map<std::string, nlohmann::json> socialLoaded_;  // as the players file has them
  nlohmann::json socialTemplate_ = nlohmann::json::object();
  bool refuseDeckNames_ = false;
  std::string spinDraw_ = "default";
  std::vector<int64_t> oneTimeOpening_;
  std::string tutorialDraw_ = "pack", tutorialRedraw_;
  std::map<std::string, nlohmann::json> tutorialDrawn_;  // by account: the card ids its last tutorial draw gave
  std::map<int64_t, std::pair<std::string, int>> failTutorialSteps_;  // step -> status, reports left to fail
  nlohmann::json template_;
  nlohmann::json masterCards_ = nlohmann::json::array();
  nlohmann::json gachaOptions_ = nlohmann::json::array();
  nlohmann::json master_ = nlohmann::json::object();  // the whole master data file, for the story stages
  std::map<std::string, std::pair<std::string, std::string>> sessions_;  // login token -> login key, device account
  size_t made_ = 0;
};

}  // namespace launcher
