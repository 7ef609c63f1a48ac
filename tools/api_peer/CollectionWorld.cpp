#include "CollectionWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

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

CollectionWorld::CollectionWorld(nlohmann::json playerDataSet, nlohmann::json masterCards, nlohmann::json serverConst,
                                 nlohmann::json gachaOptions)
    : set_(playerDataSet.is_object() ? std::move(playerDataSet) : nlohmann::json::object()),
      cards_(masterCards.is_array() ? std::move(masterCards) : nlohmann::json::array()),
      serverConst_(serverConst.is_object() ? std::move(serverConst) : nlohmann::json::object()),
      gachaOptions_(gachaOptions.is_array() ? std::move(gachaOptions) : nlohmann::json::array()) {}

bool CollectionWorld::Handles(const std::string& method) {
  return method == "card/create" || method == "card/break_up" || method == "gacha/spin";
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
  if (method == "gacha/spin") return Spin(parsed);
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

Resolved CollectionWorld::Spin(const nlohmann::json& params) {
  const int64_t gachaId = IntOf(params, "id");
  const int64_t packs = IntOf(params, "num");
  const int64_t optionId = IntOf(params, "m_gacha_consumption_id");
  const nlohmann::json* option = nullptr;
  for (const auto& row : gachaOptions_)
    if (IntOf(row, "i", -1) == optionId && IntOf(row, "m", -1) == gachaId) option = &row;
  if (!option || packs < 1) return Refusal();
  const int64_t perPurchase = IntOf(*option, "fp") ? IntOf(*option, "fs") : 1;
  if (perPurchase < 1 || packs % perPurchase != 0) return Refusal();
  const int64_t itemId = IntOf(*option, "ci");
  int64_t price = 0;
  if (__builtin_mul_overflow(IntOf(*option, "cn"), packs / perPurchase, &price)) return Refusal();
  const int64_t held = Count("t_item_list", "m", itemId);
  if (price < 0 || held < price) return Refusal();
  auto draw = ApiPeer::Fixture("gacha/spin", spinDraw);
  if (!draw || !draw->is_object()) return Refusal();

  nlohmann::json& paid = Row("t_item_list", "m", itemId);
  paid["n"] = held - price;
  nlohmann::json items = nlohmann::json::array({paid});
  std::vector<int64_t> drawn;
  if ((*draw)["result_list"].is_array()) {
    for (auto& pack : (*draw)["result_list"]) {
      if (!pack.is_array()) continue;
      for (auto& card : pack) {
        if (!card.is_object()) continue;
        const int64_t cardId = IntOf(card, "product_id");
        const int64_t owned = Count("t_card_list", "i", cardId);
        card["is_new"] = owned == 0;
        Row("t_card_list", "i", cardId)["n"] = owned + 1;
        if (std::find(drawn.begin(), drawn.end(), cardId) == drawn.end()) drawn.push_back(cardId);
      }
    }
  }
  nlohmann::json cards = nlohmann::json::array();
  for (int64_t cardId : drawn) cards.push_back(Row("t_card_list", "i", cardId));
  const int64_t bonusId = IntOf(*draw, "bonus_item_id");
  if (bonusId >= 1) {
    nlohmann::json& bonus = Row("t_item_list", "m", bonusId);
    const int64_t total = IntOf(bonus, "n") + IntOf(*draw, "bonus_item_num");
    bonus["n"] = bonusId == kDustItem ? std::min(total, kMaxDust) : total;
    if (bonusId == itemId)
      items[0] = bonus;
    else
      items.push_back(bonus);
  }
  nlohmann::json& answer = *draw;
  answer["updated"] = {{"t_item_list", items}};
  if (!cards.empty()) answer["updated"]["t_card_list"] = cards;
  answer["deleted"] = nullptr;
  answer["updated_missions"] = nlohmann::json::array();
  return Resolved(std::move(answer));
}

int64_t CollectionWorld::ItemCount(int64_t itemId) const {
  std::lock_guard lock(mutex_);
  return Count("t_item_list", "m", itemId);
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
