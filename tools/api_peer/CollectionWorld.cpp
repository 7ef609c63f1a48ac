#include "CollectionWorld.h"

#include <algorithm>
#include <utility>

namespace api_peer {

namespace {

int64_t IntOf(const nlohmann::json& object, const char* key, int64_t otherwise = 0) {
  if (!object.is_object() || !object.contains(key)) return otherwise;
  const nlohmann::json& v = object[key];
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return otherwise;
}

Resolved Refusal() { return Resolved::Status(CollectionWorld::kRefused); }

}  // namespace

CollectionWorld::CollectionWorld(nlohmann::json playerDataSet, nlohmann::json masterCards, nlohmann::json serverConst)
    : set_(playerDataSet.is_object() ? std::move(playerDataSet) : nlohmann::json::object()),
      cards_(masterCards.is_array() ? std::move(masterCards) : nlohmann::json::array()),
      serverConst_(serverConst.is_object() ? std::move(serverConst) : nlohmann::json::object()) {}

bool CollectionWorld::Handles(const std::string& method) {
  return method == "card/create" || method == "card/break_up";
}

void CollectionWorld::Attach(ApiPeer& api) {
  api.SetResolver([this](const LoggedRequest& request) -> std::optional<Resolved> {
    std::string params;
    for (const auto& [name, value] : request.form)
      if (name == "params") params = value;
    return Answer(request.method, params);
  });
}

std::optional<Resolved> CollectionWorld::Answer(const std::string& method, const std::string& params) {
  if (!Handles(method)) return std::nullopt;
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("id") || !parsed["id"].is_number_integer()) return Refusal();
  const int64_t id = parsed["id"].get<int64_t>();
  std::lock_guard lock(mutex_);
  return method == "card/create" ? Create(id) : BreakUp(id);
}

const nlohmann::json* CollectionWorld::MasterCard(int64_t cardId) const {
  for (const auto& card : cards_)
    if (IntOf(card, "i", -1) == cardId) return &card;
  return nullptr;
}

nlohmann::json& CollectionWorld::Row(const char* list, const char* key, int64_t id) {
  nlohmann::json& rows = set_[list];
  if (!rows.is_array()) rows = nlohmann::json::array();
  for (auto& row : rows)
    if (IntOf(row, key, -1) == id) return row;
  rows.push_back({{key, id}, {"n", 0}});
  return rows.back();
}

int64_t CollectionWorld::Count(const char* list, const char* key, int64_t id) const {
  if (!set_.contains(list) || !set_[list].is_array()) return 0;
  for (const auto& row : set_[list])
    if (IntOf(row, key, -1) == id) return IntOf(row, "n");
  return 0;
}

Resolved CollectionWorld::Create(int64_t cardId) {
  const nlohmann::json* card = MasterCard(cardId);
  if (!card) return Refusal();
  const int64_t price = IntOf(*card, "b");
  const int64_t owned = Count("t_card_list", "i", cardId);
  const int64_t dust = Count("t_item_list", "m", kDustItem);
  if (!IntOf(*card, "ib") || price <= 0) return Refusal();
  if (owned >= IntOf(serverConst_, "max_card_possessed")) return Refusal();
  if (dust < price) return Refusal();
  const int64_t unlock = IntOf(*card, "u");
  const bool premiumOwned = IntOf(*card, "sig", 1) != 1 && owned > 0;
  if (unlock != 0 && !premiumOwned && Count("t_card_list", "i", unlock) < 1) return Refusal();
  nlohmann::json& cardRow = Row("t_card_list", "i", cardId);
  cardRow["n"] = owned + 1;
  nlohmann::json& dustRow = Row("t_item_list", "m", kDustItem);
  dustRow["n"] = dust - price;
  return Resolved(
      {{"updated",
        {{"t_card_list", nlohmann::json::array({cardRow})}, {"t_item_list", nlohmann::json::array({dustRow})}}},
       {"deleted", nullptr},
       {"updated_missions", nlohmann::json::array()}});
}

Resolved CollectionWorld::BreakUp(int64_t cardId) {
  const nlohmann::json* card = MasterCard(cardId);
  if (!card) return Refusal();
  const int64_t price = IntOf(*card, "se");
  const int64_t owned = Count("t_card_list", "i", cardId);
  if (!IntOf(*card, "is") || price <= 0 || owned < 1) return Refusal();
  const int64_t dust = Count("t_item_list", "m", kDustItem);
  nlohmann::json& cardRow = Row("t_card_list", "i", cardId);
  cardRow["n"] = owned - 1;
  nlohmann::json& dustRow = Row("t_item_list", "m", kDustItem);
  dustRow["n"] = std::min(dust + price, kMaxDust);
  return Resolved(
      {{"sell_point", price},
       {"updated",
        {{"t_card_list", nlohmann::json::array({cardRow})}, {"t_item_list", nlohmann::json::array({dustRow})}}},
       {"deleted", nullptr},
       {"updated_missions", nlohmann::json::array()}});
}

nlohmann::json CollectionWorld::PlayerDataSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

int64_t CollectionWorld::CardCount(int64_t cardId) const {
  std::lock_guard lock(mutex_);
  return Count("t_card_list", "i", cardId);
}

int64_t CollectionWorld::Dust() const {
  std::lock_guard lock(mutex_);
  return Count("t_item_list", "m", kDustItem);
}

}  // namespace api_peer
