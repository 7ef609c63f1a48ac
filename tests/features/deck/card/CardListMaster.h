#pragma once
// The card list tests' master data: cards of every faction, type and rarity with tribes, skills (one hidden),
// an illustrator and a voice actor, a card locked behind an unlock card, one not for display, two expansions
// listed in reverse id order, and a sleeve; every card of the list is displayable unless said.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/master/CardCatalogue.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "features/deck/model/DeckEditCardViewItemData.h"

namespace Vantor::CardListTests {

enum : int32_t {
  kDrake = 101,    // "Fire Drake": ZUZADA minion, cost 3, common, pack 1, sort 10, tribe "Dragon", skill "Burn"
  kDrakeSp = 102,  // its premium (signed 2), sort 10
  kWall = 103,     // "Ice Wall": REZA_ZUVAV spell, cost 7, uncommon, pack 2, sort 5, a hidden skill
  kGiant = 104,    // "Giant": NEUTRAL relic, cost 12, legendary, pack 2, sort 20
  kHidden = 105,   // not for display, sort 1
  kLocked = 106,   // needs kKey, sort 30
  kKey = 107,      // sort 31
  kImp = 108,      // "Fire Imp": RAZEVUR minion, cost 2, rare, pack 1, sort 10 (after the drakes in the table)
};

inline MasterData::MCard ListCard(int32_t id, std::string name, int32_t org, int32_t type, int32_t cost, int32_t rare,
                                  int32_t expansion, int32_t sort) {
  MasterData::MCard c;
  c.id = id;
  c.name = std::move(name);
  c.org = org;
  c.card_type = type;
  c.cost = cost;
  c.rare = rare;
  c.expansion = expansion;
  c.sort = sort;
  c.signed_id = 1;
  c.basic_m_card_id = id;
  c.image_id = id;
  c.is_display = 1;
  c.buy_point = 100;
  c.sell_point = 10;
  c.is_buy = true;
  c.is_sell = true;
  return c;
}

template <class R>
std::shared_ptr<R> Row(R r) {
  return std::make_shared<R>(std::move(r));
}

inline std::shared_ptr<MasterData::MasterDataSet> BuildListMaster() {
  auto set = std::make_shared<MasterData::MasterDataSet>();
  MasterData::MCard drake = ListCard(kDrake, "Fire Drake", 1, 1, 3, 1, 1, 10);
  drake.tribe = std::vector<int32_t>{1};
  drake.skill_1 = 201;
  drake.illustrator_id = 1;
  drake.m_voice_actor_id = 1;
  MasterData::MCard premium = drake;
  premium.id = kDrakeSp;
  premium.signed_id = 2;
  MasterData::MCard wall = ListCard(kWall, "Ice Wall", 2, 2, 7, 2, 2, 5);
  wall.skill_1 = 202;
  MasterData::MCard giant = ListCard(kGiant, "Giant", 9, 3, 12, 4, 2, 20);
  MasterData::MCard hidden = ListCard(kHidden, "Fire Ghost", 1, 1, 1, 1, 1, 1);
  hidden.is_display = 0;
  MasterData::MCard locked = ListCard(kLocked, "Fire Lock", 1, 1, 1, 1, 1, 30);
  locked.unlock_card_id = kKey;
  MasterData::MCard key = ListCard(kKey, "Key", 1, 2, 1, 1, 1, 31);
  MasterData::MCard imp = ListCard(kImp, "Fire Imp", 3, 1, 2, 3, 1, 10);
  set->m_card_list = {{Row(drake), Row(premium), Row(wall), Row(giant), Row(hidden), Row(locked), Row(key), Row(imp)}};
  MasterData::MCardSkill burn;
  burn.id = 201;
  burn.name = "Burn";
  burn.description = "deals scorch damage";
  MasterData::MCardSkill secret;
  secret.id = 202;
  secret.name = "Secret";
  secret.description = "a frozen secret";
  secret.hidden = true;
  set->m_card_skill_list = {{Row(burn), Row(secret)}};
  MasterData::MTribe dragon;
  dragon.id = 1;
  dragon.name = "Dragon";
  set->m_tribe_list = {{Row(dragon)}};
  MasterData::MIllustrator artist;
  artist.id = 1;
  artist.name = "Aki";
  artist.name_en = "Aki Sato";
  set->m_illustrator_list = {{Row(artist)}};
  MasterData::MVoiceActor actor;
  actor.id = 1;
  actor.name = "Mori";
  set->m_voice_actor_list = {{Row(actor)}};
  MasterData::MExpansion first;
  first.id = 1;
  first.sort = 2;
  MasterData::MExpansion second;
  second.id = 2;
  second.sort = 1;
  set->m_expansion_list = {{Row(first), Row(second)}};
  MasterData::MSleeve sleeve;
  sleeve.id = 1;
  sleeve.asset_id = 7;
  MasterData::MSleeve blue = sleeve;
  blue.id = 5;
  blue.asset_id = 42;
  set->m_sleeve_list = {{Row(sleeve), Row(blue)}};
  set->Setup();
  return set;
}

// One entry per master card, with the given owned counts and faction surcharge.
inline std::vector<std::shared_ptr<DeckEditCardViewItemData>> Entries(const MasterData::MasterDataSet& master,
                                                                      int32_t addManaCost = 0) {
  std::vector<std::shared_ptr<DeckEditCardViewItemData>> out;
  for (const auto& card : master.GetCardList())
    out.push_back(std::make_shared<DeckEditCardViewItemData>(0, DeckCardViewModel::Build(card, addManaCost, false)));
  return out;
}

inline std::vector<int32_t> Ids(const std::vector<std::shared_ptr<DeckEditCardViewItemData>>& items) {
  std::vector<int32_t> ids;
  for (const auto& item : items) ids.push_back(item->card->GetId());
  return ids;
}

}  // namespace Vantor::CardListTests
