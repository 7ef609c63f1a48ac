#pragma once
// The shop's in-game purchases as the game server keeps them, over the collection world's player data set
// (the player records' wire keys: "t_item_list" rows {"m" item, "n" count}, "t_passport_list" rows {"i" id,
// "m" passport, "p" period}). The master rows it is given are in the master records' wire keys.
//
// "gacha/roulette_spin" {"roulette"} pays one spin of the roulette ("m_roulette_list" rows: "i" id, "ci" ticket
// item, "cn" tickets per spin) and answers the prize named `rouletteDraw` of its fixture, with the spent item in
// "updated". "passport/purchase" {"m_passport_shop_id", "m_passport_consumption_id"} pays the option
// ("m_passport_consumption_list" rows: "i" id, "p" passport, "ci" item, "cn" price) and stores the passport
// with the period of its master row ("m_passport_shop_list" rows: "i" id, "p" period; 30 without one),
// answering "out_of_term" false and the changed rows. With `passportOutOfTerm` set the sale is over: it
// answers "out_of_term" true and changes nothing. Refused with -1 (changing nothing): an unknown roulette or
// option, an option of another passport, too little of the paying item, a prize the fixture lacks.
//
// "supply/purchase" {"supply_id", "consumption_id"} pays the way of paying of `supplyOptions` ("i" id, "s"
// supply, "ci" item, "cn" price) and stores the bought supply in "t_supply_list" ({"i" id, "s" supply}),
// answering "out_of_term" false and the changed rows; with `supplyOutOfTerm` set it answers "out_of_term" true
// and changes nothing. "supply/spin" {"expansion_id", "consumption_id"} pays the way of paying of
// `supplyGachaOptions` ("i" id, "e" expansion, "ci" item, "cn" price) and answers the draw named `supplyDraw`
// of the "supply/spin" fixture ("reward_id", "slot_items", "duplicated", "replace_reward") with the spent item
// in "updated". Refused with -1 (changing nothing): an unknown way of paying or one of another supply or
// expansion, too little of the paying item, a draw the fixture lacks.
//
// "deck_build/purchase" {"deck_build_id", "consumption_id"} pays the option of `deckBuildOptions`
// ("m_deck_build_consumption_list" rows: "i" id, "di" deck, "ci" item, "cn" price) and stores the deck in
// "t_deck_build_list" ({"i" id, "s" deck}); a deck already bought is refused. "one_time_shop/purchase"
// {"m_one_time_shop_id", "m_one_time_consumption_id"} pays the option of `oneTimeOptions` (rows "i", "o"
// offer, "ci", "cn") and marks the player's row of "t_one_time_shop_list" ({"i", "m" offer, "s" start,
// "p" purchased}) bought, the offer's item rewards of `oneTimeRewards` (rows "o" offer, "rt" type, "ri" item,
// "rn" count; type 1 only) added to the player's items; with `oneTimeOutOfTerm` it answers "out_of_term" true
// and changes nothing. An offer the player has no open row for is refused. "one_time_shop/new" opens the
// offers of `oneTimeOpening` that the player has no row for, started at `oneTimeStartAt` (the peer's clock
// when 0), and answers their ids; with `oneTimeNewWithoutResult` the reply has no result at all.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"

namespace api_peer {

class ShopWorld {
 public:
  static constexpr int64_t kDefaultPassportPeriod = 30;

  explicit ShopWorld(nlohmann::json roulettes = nlohmann::json::array(),
                     nlohmann::json passportOptions = nlohmann::json::array(),
                     nlohmann::json passportShops = nlohmann::json::array());

  static bool Handles(const std::string& method);
  // The caller holds the lock over `set`.
  Resolved Answer(const std::string& method, const nlohmann::json& params, nlohmann::json& set) const;

  std::string rouletteDraw = "default";
  bool passportOutOfTerm = false;
  nlohmann::json supplyOptions = nlohmann::json::array();
  nlohmann::json supplyGachaOptions = nlohmann::json::array();
  bool supplyOutOfTerm = false;
  std::string supplyDraw = "default";

  nlohmann::json deckBuildOptions = nlohmann::json::array();
  nlohmann::json oneTimeOptions = nlohmann::json::array();
  nlohmann::json oneTimeRewards = nlohmann::json::array();
  std::vector<int64_t> oneTimeOpening;
  int64_t oneTimeStartAt = 0;
  bool oneTimeOutOfTerm = false;
  bool oneTimeNewWithoutResult = false;

 private:
  Resolved Spin(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved BuyPassport(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved BuySupply(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved SpinSupply(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved BuyDeckBuild(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved BuyOneTime(const nlohmann::json& params, nlohmann::json& set) const;
  Resolved OpenOneTimes(nlohmann::json& set) const;

  nlohmann::json roulettes_;
  nlohmann::json passportOptions_;
  nlohmann::json passportShops_;
};

}  // namespace api_peer
