/*
 * Collects master rows and the player's holdings in plain vectors, then turns them into the data
 * sets the shop reads. Rows come from the small builder functions and are pushed into the vectors
 * by the test; Apply() copies them into one master set and one player set and makes both current
 * through their managers. A row pushed afterwards is not seen until Apply() runs again. Apply()
 * and AddSleeves() both start from a copy of `master` and store the result back there, so each
 * keeps what the other put in place.
 */
#pragma once
// Master gachas with their payment options, items and cards, and a player holding items and cards, over
// the home world's VM (shop screens and layouts registered, the clock fixed).

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/AccountRecords.h"
#include "features/home/HomeWorld.h"
#include "features/shop/ShopScreens.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"

namespace pack_test {

constexpr int64_t kNow = 1700000000;
// The constructor makes an item row for each of these two ids, so an option or a holding can name
// them without further set-up.
constexpr int32_t kCrystal = 1001;
constexpr int32_t kTicket = 4001;

// The three sleeve ids differ, so a test can tell which one was picked. No sleeve rows are made
// here: AddSleeves(1, 3) supplies them, with asset ids 101 to 103.
inline std::shared_ptr<MasterData::MGacha> PackGacha(int32_t id, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MGacha>();
  row->id = id;
  row->sort = sort;
  row->normal_sleeve_id = 1;
  row->rare_sleeve_id = 2;
  row->legend_sleeve_id = 3;
  return row;
}

// The option is tied to its gacha by gachaId alone and costs `num` of itemId. The limit and
// fixed-pack fields keep their defaults; a test that needs them sets them on the returned row.
inline std::shared_ptr<MasterData::MGachaConsumption> PackOption(int32_t id, int32_t gachaId, int32_t itemId, int32_t num,
                                                             int32_t consumptionSort = 0, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MGachaConsumption>();
  row->id = id;
  row->m_gacha_id = gachaId;
  row->consumption_id = itemId;
  row->consumption_num = num;
  row->consumption_sort = consumptionSort;
  row->sort = sort;
  row->asset_path = "GachaBuyButton";
  return row;
}

// An imageId of 0 means "same as the id": PackCard(12, rare) gets image 12 and the name "card12",
// PackCard(12, rare, 5) gets image 5.
inline std::shared_ptr<MasterData::MCard> PackCard(int32_t id, Vantor::RareType rare, int32_t imageId = 0) {
  auto row = std::make_shared<MasterData::MCard>();
  row->id = id;
  row->name = "card" + std::to_string(id);
  row->rare = static_cast<int32_t>(rare);
  row->image_id = imageId ? imageId : id;
  row->is_display = 1;
  return row;
}

// Holds the card by id only; the card's own row has to be put into `cards` separately.
inline std::shared_ptr<MasterData::MGachaPickup> PackPickup(int32_t id, int32_t group, int32_t cardId,
                                                           std::string description) {
  auto row = std::make_shared<MasterData::MGachaPickup>();
  row->id = id;
  row->pickup_group_id = group;
  row->m_card_id = cardId;
  row->description = std::move(description);
  return row;
}

struct PackWorld : home_test::HomeWorld {
  PackWorld() {
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::RegisterShopScreens();
    Vantor::RegisterShopLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // These rows go into `items` only and reach the master data with the first Apply().
    for (auto [id, name] : {std::pair{kCrystal, "水晶"}, std::pair{kTicket, "チケット"}}) {
      auto item = std::make_shared<MasterData::MItem>();
      item->id = id;
      item->name = name;
      items.push_back(item);
    }
  }
  // The clock is static state, so a fixed time left in place would carry over into later tests of
  // the same process.
  ~PackWorld() { Vantor::TimeData::ResetClock(); }

  // The master rows and the player's holdings take effect.
  void Apply() {
    // Lists not assigned below, such as the sleeves, survive from the set in effect. The assigned
    // ones are replaced whole, so an empty vector here empties its list.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_gacha_list = gachas;
    set->m_gacha_consumption_list = options;
    set->m_item_list = items;
    set->m_card_list = cards;
    set->m_gacha_reward_list = rewards;
    set->m_gacha_pickup_list = pickups;
    set->m_roulette_list = roulettes;
    set->m_roulette_item_list = rouletteItems;
    set->m_passport_shop_list = passports;
    set->m_passport_consumption_list = passportOptions;
    set->m_passport_reward_list = passportRewards;
    // Runs after the last list is assigned and before the set is published, so that it works on
    // the final rows.
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    // Unlike the master set, this one starts from nothing: player data put in place earlier is
    // dropped, and only the four lists below are filled.
    auto player = std::make_shared<PlayerData::PlayerDataSet>();
    std::vector<std::shared_ptr<PlayerData::TItem>> held;
    // Pairs are not merged: {1001, 5} and {1001, 3} become two rows, not one row of 8.
    for (auto [id, num] : holdings) {
      auto row = std::make_shared<PlayerData::TItem>();
      row->m_item_id = id;
      row->num = num;
      held.push_back(row);
    }
    player->t_item_list = held;
    std::vector<std::shared_ptr<PlayerData::TCard>> owned;
    for (auto [id, num] : ownedCards) {
      auto row = std::make_shared<PlayerData::TCard>();
      row->m_card_id = id;
      row->num = num;
      owned.push_back(row);
    }
    player->t_card_list = owned;
    std::vector<std::shared_ptr<PlayerData::TSubTutorial>> read;
    for (int32_t id : readHelp) {
      auto row = std::make_shared<PlayerData::TSubTutorial>();
      row->m_sub_tutorial_id = id;
      read.push_back(row);
    }
    player->t_sub_tutorial_list = read;
    std::vector<std::shared_ptr<PlayerData::TPassport>> bought;
    // One number serves as both the row's id and its shop id: {3, 30} gives id 3, shop id 3 and
    // period 30.
    for (auto [id, period] : ownedPassports)
      bought.push_back(std::make_shared<PlayerData::TPassport>(
          PlayerData::TPassport{.id = id, .m_passport_shop_id = id, .period = period}));
    player->t_passport_list = bought;
    player->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }

  // Master sleeves `first` to `last`, each with the asset id 100 + its id, added to the master data in effect.
  void AddSleeves(int32_t first, int32_t last) {
    // Both ends are included, and the sleeve list is replaced whole: AddSleeves(1, 3) followed by
    // AddSleeves(4, 5) leaves sleeves 4 and 5.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    std::vector<std::shared_ptr<MasterData::MSleeve>> sleeves;
    for (int32_t id = first; id <= last; ++id) {
      auto sleeve = std::make_shared<MasterData::MSleeve>();
      sleeve->id = id;
      sleeve->asset_id = 100 + id;
      sleeves.push_back(sleeve);
    }
    set->m_sleeve_list = sleeves;
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  std::vector<std::shared_ptr<MasterData::MGacha>> gachas;
  std::vector<std::shared_ptr<MasterData::MGachaConsumption>> options;
  std::vector<std::shared_ptr<MasterData::MItem>> items;
  std::vector<std::shared_ptr<MasterData::MCard>> cards;
  std::vector<std::shared_ptr<MasterData::MGachaReward>> rewards;
  std::vector<std::shared_ptr<MasterData::MGachaPickup>> pickups;
  std::vector<std::shared_ptr<MasterData::MRoulette>> roulettes;
  std::vector<std::shared_ptr<MasterData::MRouletteItem>> rouletteItems;
  std::vector<std::shared_ptr<MasterData::MPassportShop>> passports;
  std::vector<std::shared_ptr<MasterData::MPassportConsumption>> passportOptions;
  std::vector<std::shared_ptr<MasterData::MPassportReward>> passportRewards;
  std::vector<std::pair<int32_t, int32_t>> ownedPassports;  // passport id -> period
  // Item id -> number held.
  std::vector<std::pair<int32_t, int32_t>> holdings;
  // Card id -> number owned.
  std::vector<std::pair<int32_t, int32_t>> ownedCards;
  // Filled by default, so a test that wants the page unread clears this before Apply().
  std::vector<int32_t> readHelp = {8};  // the pack help page read
};

}  // namespace pack_test
