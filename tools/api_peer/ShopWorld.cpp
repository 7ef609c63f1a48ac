/*
 * Plays the shop methods against the player's data in `set`, which is changed in place. A purchase
 * first finds its price option and checks that it belongs to the product asked for, then pays
 * through ShopPay, then grants, and answers with the rows it changed. Payment is the first change
 * made, so every refusal has to come before it or from it, and then leaves the set as it was.
 * Draws come from named fixtures, not from chance. Nothing here locks the set.
 */
#include "ShopWorld.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace api_peer {

namespace {

int64_t ShopIntOf(const nlohmann::json& object, const char* key, int64_t otherwise = 0) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) return otherwise;
  return object[key].get<int64_t>();
}

// Returns the first match as a pointer into `rows`, which is valid only until that array grows or
// is replaced.
const nlohmann::json* ShopRowOf(const nlohmann::json& rows, const char* key, int64_t id) {
  if (!rows.is_array()) return nullptr;
  for (const auto& row : rows)
    if (ShopIntOf(row, key, -1) == id) return &row;
  return nullptr;
}

// The player's row of `list` whose `key` is `id`, appended with `fresh` when missing.
nlohmann::json& ShopPlayerRow(nlohmann::json& set, const char* list, const char* key, int64_t id,
                              nlohmann::json fresh) {
  // Indexing creates a missing list as null, which the next line turns into an array. The
  // reference returned is lost once another row is appended to the same list.
  nlohmann::json& rows = set[list];
  if (!rows.is_array()) rows = nlohmann::json::array();
  for (auto& row : rows)
    if (ShopIntOf(row, key, -1) == id) return row;
  rows.push_back(std::move(fresh));
  return rows.back();
}

nlohmann::json ShopArray(nlohmann::json rows) { return rows.is_array() ? std::move(rows) : nlohmann::json::array(); }

// Takes `price` of `itemId`; none (and nothing changed) when the player holds too little.
const nlohmann::json* ShopPay(nlohmann::json& set, int64_t itemId, int64_t price) {
  // A negative price would raise the count, so it is refused.
  if (price < 0) return nullptr;
  const nlohmann::json* held = set.contains("t_item_list") ? ShopRowOf(set["t_item_list"], "m", itemId) : nullptr;
  const int64_t count = held ? ShopIntOf(*held, "n") : 0;
  if (count < price) return nullptr;
  // With 500 held and a price of 300 the row becomes 200. The fresh row is needed only for a price
  // of 0 on an item the player has no row for; it is then added with a count of 0.
  nlohmann::json& row = ShopPlayerRow(set, "t_item_list", "m", itemId, {{"m", itemId}, {"n", 0}});
  row["n"] = count - price;
  return &row;
}

// One above the highest "i": rows 3 and 7 give 8, and a missing or empty list gives 1.
int64_t ShopNextRowId(const nlohmann::json& set, const char* list) {
  int64_t next = 1;
  if (set.contains(list) && set[list].is_array())
    for (const auto& row : set[list]) next = std::max(next, ShopIntOf(row, "i") + 1);
  return next;
}

// The part the answers share. Callers pass null as `updated` when nothing changed, and add their
// own keys afterwards.
nlohmann::json ShopChanges(nlohmann::json updated) {
  return {{"updated", std::move(updated)}, {"deleted", nullptr}, {"updated_missions", nlohmann::json::array()}};
}

}  // namespace

// Anything that is not an array becomes an empty one, so the lookups then find no row.
ShopWorld::ShopWorld(nlohmann::json roulettes, nlohmann::json passportOptions, nlohmann::json passportShops)
    : roulettes_(ShopArray(std::move(roulettes))),
      passportOptions_(ShopArray(std::move(passportOptions))),
      passportShops_(ShopArray(std::move(passportShops))) {}

bool ShopWorld::Handles(const std::string& method) {
  return method == "gacha/roulette_spin" || method == "passport/purchase" || method == "supply/purchase" ||
         method == "supply/spin" || method == "deck_build/purchase" || method == "one_time_shop/purchase" ||
         method == "one_time_shop/new";
}

Resolved ShopWorld::Answer(const std::string& method, const nlohmann::json& params, nlohmann::json& set) const {
  if (method == "supply/purchase") return BuySupply(params, set);
  if (method == "supply/spin") return SpinSupply(params, set);
  if (method == "deck_build/purchase") return BuyDeckBuild(params, set);
  if (method == "one_time_shop/purchase") return BuyOneTime(params, set);
  if (method == "one_time_shop/new") return OpenOneTimes(set);
  // Any method not named above ends as a passport purchase, so Handles should be asked first.
  return method == "gacha/roulette_spin" ? Spin(params, set) : BuyPassport(params, set);
}

Resolved ShopWorld::Spin(const nlohmann::json& params, nlohmann::json& set) const {
  const nlohmann::json* roulette = ShopRowOf(roulettes_, "i", ShopIntOf(params, "roulette", -1));
  // The draw is loaded before the payment, so a missing fixture refuses the spin without charging
  // for it. The set changes only by the price.
  auto prize = ApiPeer::Fixture("gacha/roulette_spin", rouletteDraw);
  if (!roulette || !prize || !prize->is_object()) return Resolved::Status("-1");
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*roulette, "ci"), ShopIntOf(*roulette, "cn"));
  if (!paid) return Resolved::Status("-1");
  nlohmann::json answer = {{"reward_id", ShopIntOf(*prize, "reward_id")},
                           {"updated", {{"t_item_list", nlohmann::json::array({*paid})}}},
                           {"deleted", nullptr},
                           {"updated_missions", nlohmann::json::array()}};
  return Resolved(std::move(answer));
}

Resolved ShopWorld::BuyPassport(const nlohmann::json& params, nlohmann::json& set) const {
  const int64_t passportId = ShopIntOf(params, "m_passport_shop_id", -1);
  const nlohmann::json* option = ShopRowOf(passportOptions_, "i", ShopIntOf(params, "m_passport_consumption_id", -1));
  // An option is valid only for its own product: one with "p" 2 is refused for passport 1, so a
  // price cannot be borrowed from another passport.
  if (!option || ShopIntOf(*option, "p", -1) != passportId) return Resolved::Status("-1");
  // Answered before ShopPay, so a sale that is over costs nothing.
  if (passportOutOfTerm)
    return Resolved(nlohmann::json{
        {"out_of_term", true}, {"updated", nullptr}, {"deleted", nullptr}, {"updated_missions", nlohmann::json::array()}});
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*option, "ci"), ShopIntOf(*option, "cn"));
  if (!paid) return Resolved::Status("-1");
  const nlohmann::json* shop = ShopRowOf(passportShops_, "i", passportId);
  // A shop row that is missing, or whose period is not above 0, falls back to the default.
  const int64_t period = shop && ShopIntOf(*shop, "p") > 0 ? ShopIntOf(*shop, "p") : kDefaultPassportPeriod;
  int64_t nextId = 1;
  if (set.contains("t_passport_list") && set["t_passport_list"].is_array())
    for (const auto& row : set["t_passport_list"]) nextId = std::max(nextId, ShopIntOf(row, "i") + 1);
  // A passport already held keeps its row and its "i"; the fresh row with nextId is used only for
  // the first purchase.
  nlohmann::json& passport =
      ShopPlayerRow(set, "t_passport_list", "m", passportId, {{"i", nextId}, {"m", passportId}, {"p", 0}});
  // The period is set, not added: a row with 5 left and a period of 30 ends at 30.
  passport["p"] = period;
  nlohmann::json answer = {
      {"out_of_term", false},
      {"updated", {{"t_item_list", nlohmann::json::array({*paid})}, {"t_passport_list", nlohmann::json::array({passport})}}},
      {"deleted", nullptr},
      {"updated_missions", nlohmann::json::array()}};
  return Resolved(std::move(answer));
}

Resolved ShopWorld::BuySupply(const nlohmann::json& params, nlohmann::json& set) const {
  const int64_t supplyId = ShopIntOf(params, "supply_id", -1);
  const nlohmann::json* option = ShopRowOf(supplyOptions, "i", ShopIntOf(params, "consumption_id", -1));
  if (!option || ShopIntOf(*option, "s", -1) != supplyId) return Resolved::Status("-1");
  // Comes after the option check, so a wrong option is refused even when the sale is over, and
  // before the payment, so nothing is taken.
  if (supplyOutOfTerm) {
    nlohmann::json answer = ShopChanges(nullptr);
    answer["out_of_term"] = true;
    return Resolved(std::move(answer));
  }
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*option, "ci"), ShopIntOf(*option, "cn"));
  if (!paid) return Resolved::Status("-1");
  // Copied so that the answer no longer depends on a pointer into the set while ShopPlayerRow
  // changes it.
  const nlohmann::json paidRow = *paid;
  // A supply that already has a row gets that row back unchanged, so the list holds no duplicates.
  nlohmann::json& bought = ShopPlayerRow(set, "t_supply_list", "s", supplyId,
                                         {{"i", ShopNextRowId(set, "t_supply_list")}, {"s", supplyId}});
  nlohmann::json answer = ShopChanges(
      {{"t_item_list", nlohmann::json::array({paidRow})}, {"t_supply_list", nlohmann::json::array({bought})}});
  answer["out_of_term"] = false;
  return Resolved(std::move(answer));
}

Resolved ShopWorld::SpinSupply(const nlohmann::json& params, nlohmann::json& set) const {
  const nlohmann::json* option = ShopRowOf(supplyGachaOptions, "i", ShopIntOf(params, "consumption_id", -1));
  auto draw = ApiPeer::Fixture("supply/spin", supplyDraw);
  // The option's expansion must be the one asked for, and the draw must be usable, before anything
  // is paid.
  if (!option || ShopIntOf(*option, "e", -1) != ShopIntOf(params, "expansion_id", -1) || !draw || !draw->is_object())
    return Resolved::Status("-1");
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*option, "ci"), ShopIntOf(*option, "cn"));
  if (!paid) return Resolved::Status("-1");
  nlohmann::json answer = ShopChanges({{"t_item_list", nlohmann::json::array({*paid})}});
  answer["reward_id"] = ShopIntOf(*draw, "reward_id");
  // A fixture without these keys still gives a complete answer: an empty array here, 0 for
  // "duplicated" and null for "replace_reward".
  answer["slot_items"] = draw->value("slot_items", nlohmann::json::array());
  answer["duplicated"] = ShopIntOf(*draw, "duplicated");
  answer["replace_reward"] = draw->value("replace_reward", nlohmann::json());
  return Resolved(std::move(answer));
}

Resolved ShopWorld::BuyDeckBuild(const nlohmann::json& params, nlohmann::json& set) const {
  const int64_t deckBuildId = ShopIntOf(params, "deck_build_id", -1);
  const nlohmann::json* option = ShopRowOf(deckBuildOptions, "i", ShopIntOf(params, "consumption_id", -1));
  if (!option || ShopIntOf(*option, "di", -1) != deckBuildId) return Resolved::Status("-1");
  // Each deck can be bought once. The test has to stay ahead of the payment, or a repeated
  // purchase would be charged before it is refused.
  if (set.contains("t_deck_build_list") && ShopRowOf(set["t_deck_build_list"], "s", deckBuildId))
    return Resolved::Status("-1");
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*option, "ci"), ShopIntOf(*option, "cn"));
  if (!paid) return Resolved::Status("-1");
  const nlohmann::json paidRow = *paid;
  nlohmann::json& deck = ShopPlayerRow(set, "t_deck_build_list", "s", deckBuildId,
                                       {{"i", ShopNextRowId(set, "t_deck_build_list")}, {"s", deckBuildId}});
  return Resolved(ShopChanges(
      {{"t_item_list", nlohmann::json::array({paidRow})}, {"t_deck_build_list", nlohmann::json::array({deck})}}));
}

Resolved ShopWorld::BuyOneTime(const nlohmann::json& params, nlohmann::json& set) const {
  const int64_t offerId = ShopIntOf(params, "m_one_time_shop_id", -1);
  const nlohmann::json* option = ShopRowOf(oneTimeOptions, "i", ShopIntOf(params, "m_one_time_consumption_id", -1));
  if (!option || ShopIntOf(*option, "o", -1) != offerId) return Resolved::Status("-1");
  if (oneTimeOutOfTerm) {
    nlohmann::json answer = ShopChanges(nullptr);
    answer["out_of_term"] = true;
    return Resolved(std::move(answer));
  }
  // The offer must already be in the player's list, where OpenOneTimes puts it, and must not be
  // marked as bought.
  const nlohmann::json* row = set.contains("t_one_time_shop_list") ? ShopRowOf(set["t_one_time_shop_list"], "m", offerId)
                                                                    : nullptr;
  if (!row || (*row).value("p", false)) return Resolved::Status("-1");
  const nlohmann::json* paid = ShopPay(set, ShopIntOf(*option, "ci"), ShopIntOf(*option, "cn"));
  if (!paid) return Resolved::Status("-1");
  // Holds copies, because a reward for a new item appends to "t_item_list" and can leave `paid`
  // dangling.
  nlohmann::json items = nlohmann::json::array({*paid});
  for (const auto& reward : oneTimeRewards) {
    // Only this offer's rewards with "rt" 1 are credited to the item list; others are passed over.
    if (ShopIntOf(reward, "o", -1) != offerId || ShopIntOf(reward, "rt") != 1) continue;
    const int64_t itemId = ShopIntOf(reward, "ri");
    nlohmann::json& held = ShopPlayerRow(set, "t_item_list", "m", itemId, {{"m", itemId}, {"n", 0}});
    held["n"] = ShopIntOf(held, "n") + ShopIntOf(reward, "rn");
    // A row is copied after each credit, so an item can appear twice. With 500 held, a price of
    // 300 and a reward of 50 of the same item, the answer lists 200 and then 250; the last one is
    // the final count.
    items.push_back(held);
  }
  // The row was found above and nothing removes it in between, so the null given as a fresh row is
  // not used.
  nlohmann::json& offer = ShopPlayerRow(set, "t_one_time_shop_list", "m", offerId, nullptr);
  offer["p"] = true;
  nlohmann::json answer = ShopChanges({{"t_item_list", std::move(items)}, {"t_one_time_shop_list", nlohmann::json::array({offer})}});
  answer["out_of_term"] = false;
  return Resolved(std::move(answer));
}

Resolved ShopWorld::OpenOneTimes(nlohmann::json& set) const {
  if (oneTimeNewWithoutResult) return Resolved(nullptr);
  // A start above 0 is used as it is, which makes answers repeatable; otherwise it is the current
  // time in Unix seconds.
  const int64_t start = oneTimeStartAt > 0 ? oneTimeStartAt
                                           : std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count();
  nlohmann::json opened = nlohmann::json::array();
  nlohmann::json rows = nlohmann::json::array();
  for (int64_t offerId : oneTimeOpening) {
    // An offer already listed is skipped, bought or not, so a second call opens nothing. An id
    // repeated in oneTimeOpening is skipped too, as its first turn has already added the row.
    if (set.contains("t_one_time_shop_list") && ShopRowOf(set["t_one_time_shop_list"], "m", offerId)) continue;
    // Worked out anew on each turn, after the previous row is in the set: opening offers 4 and 9
    // on an empty list gives them the row ids 1 and 2.
    const int64_t id = ShopNextRowId(set, "t_one_time_shop_list");
    rows.push_back(ShopPlayerRow(set, "t_one_time_shop_list", "m", offerId,
                                 {{"i", id}, {"m", offerId}, {"s", start}, {"p", false}}));
    opened.push_back(offerId);
  }
  // When no offer was opened "updated" is null, not an object with an empty list, while the list
  // of new ids stays an empty array.
  nlohmann::json answer = ShopChanges(rows.empty() ? nlohmann::json(nullptr) : nlohmann::json{{"t_one_time_shop_list", rows}});
  answer["display_review"] = false;
  answer["android_url"] = "";
  answer["new_m_one_time_shop_ids"] = std::move(opened);
  return Resolved(std::move(answer));
}

}  // namespace api_peer
