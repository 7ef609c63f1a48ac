// The gallery's openers of the shop's purchase confirmations and the deck offer's screens. The pack's and the
// one-time offer's are built from the demo's records the way their stores build them; the demo sells no supply,
// passport, pre-built deck or crystals, so those offers are one record each built here, as their tests build them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/korvet/TimeData.h"
#include "core/app/CardEnums.h"
#include "data/master/DeckBuildRecords.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/PassportRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/SupplyRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "debug/GalleryOpeners.h"
#include "features/shop/ExpansionPack.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "features/shop/crystal/Purchaser.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "features/shop/deckbuild/DeckBuildModel.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "features/shop/passport/PassportModel.h"
#include "features/shop/passport/ShopPassportStore.h"
#include "features/shop/supply/ShopSupplyProduct.h"
#include "features/shop/supply/SupplyModel.h"
#include "core/screen/IUIPresenter.h"

namespace Vantor {

namespace {

// Maps each shop screen type to an opener that casts the presenter it is given to the concrete
// screen and calls that screen's Setup. GalleryShopOpeners is the way in; the Gallery builders
// make one record and its model afresh on each call, and HoldingThePrice turns the player's real
// holding into one that covers the price. An opener whose cast fails does nothing. The pack and
// one-time openers also stop before Setup when their offer can't be built or has no way of paying.
constexpr int32_t kGalleryGold = 2001;
constexpr int32_t kGalleryCraftDust = 3001;
// The item the demo's crystal prices are paid with.
constexpr int32_t kGalleryCrystal = 1001;

// Tests the data set before using it, so an opener run without master data gets null here instead
// of dereferencing a null pointer.
std::shared_ptr<MasterData::MItem> MasterItem(int32_t id) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetItem(id) : nullptr;
}

// What the player holds of the item paid with. A store opens its confirmation only once the player holds the
// price, so the holding is at least that.
std::shared_ptr<PlayerData::TItem> HoldingThePrice(const std::shared_ptr<PlayerData::TItem>& held, int32_t id, int32_t price) {
  // Works on a copy: raising the count on the record passed in would change what the player data
  // itself says is held. With nothing held it starts from a default record.
  auto holding = held ? std::make_shared<PlayerData::TItem>(*held) : std::make_shared<PlayerData::TItem>();
  // The id is set in both cases, because a record made from nothing doesn't yet name its item.
  holding->m_item_id = id;
  // Raises but never lowers: 50 held against a price of 200 becomes 200, while 900 held stays 900.
  holding->num = std::max(holding->num, price);
  return holding;
}
// Looks the holding up by id and falls back to null when there is no player data, which the other
// overload accepts. Neither overload returns null, and the openers depend on that when they read
// num straight from the result.
std::shared_ptr<PlayerData::TItem> HoldingThePrice(int32_t id, int32_t price) {
  const auto players = PlayerDataManager::PlayerDataSet();
  return HoldingThePrice(players ? players->GetItem(id) : nullptr, id, price);
}

// The model's id is taken from the record and each reward points back to it through supply_id, so
// a new id has to be set only once, on the record.
std::shared_ptr<SupplyModel> GallerySupply() {
  auto record = std::make_shared<MasterData::MSupply>();
  record->id = 1;
  record->expansion_id = 1;
  record->name = "Core Set Supply";
  auto supply = std::make_shared<SupplyModel>();
  supply->msupply = record;
  supply->id = record->id;
  // The price of 200 gold is written again in the Shop_BuySupplyConfirm opener, as the holding's
  // floor and as the price given to Setup. Change them together, or the model and the screen's
  // amounts disagree.
  supply->consumptionDict.push_back({1, kGalleryGold, 200});
  // Gives two rewards: id 1 is 100 of item 3001 and id 2 is 1 of item 1001.
  for (auto [id, item, num] : {std::tuple{1, kGalleryCraftDust, 100}, std::tuple{2, kGalleryCrystal, 1}}) {
    // Made inside the loop because the list keeps pointers: one shared object would leave both
    // entries showing the second reward.
    auto reward = std::make_shared<MasterData::MSupplyReward>();
    reward->id = id;
    reward->supply_id = record->id;
    reward->reward_type = 1;
    reward->reward_id = item;
    reward->reward_num = num;
    supply->rewardList.push_back(reward);
  }
  return supply;
}

// Built like the supply: the model and the reward both take the shop record's id. The reward is 10
// of item 3001.
std::shared_ptr<PassportModel> GalleryPassport() {
  auto shop = std::make_shared<MasterData::MPassportShop>();
  shop->id = 1;
  shop->name = "Monthly Pass";
  shop->description = "Craft Dust every day for 30 days";
  // The description above spells out the same 30 days as plain text, so a new period needs a new
  // description too.
  shop->period = 30;
  auto passport = std::make_shared<PassportModel>();
  passport->mpassportShop = shop;
  passport->id = shop->id;
  // The 300 is repeated in the Shop_BuyPassportConfirm opener and has to stay equal to it.
  passport->consumptionDict.push_back({1, kGalleryGold, 300});
  auto reward = std::make_shared<MasterData::MPassportReward>();
  reward->id = 1;
  reward->m_passport_shop_id = shop->id;
  reward->reward_type = 1;
  reward->reward_id = kGalleryCraftDust;
  reward->reward_num = 10;
  passport->rewardList.push_back(reward);
  return passport;
}

// A pre-built deck of the demo's first ten units, spells and relics, three of each.
std::shared_ptr<DeckBuildModel> GalleryDeckBuild() {
  auto record = std::make_shared<MasterData::MDeckBuild>();
  record->id = 1;
  record->expansion_id = 1;
  record->deck_id = "1";
  record->name = "Starter Deck: Embers";
  record->description = "A ready deck of the Core Set to play at once";
  record->org1 = 1;
  auto deck = std::make_shared<DeckBuildModel>();
  deck->mdeckBuild = record;
  deck->id = record->id;
  // Both the detail and the confirmation opener repeat this 500, so a new price has to be changed
  // in three places.
  deck->consumptionDict.push_back({1, kGalleryGold, 500});
  // Without master data or its card list the deck is still returned, only with an empty cardList.
  if (const auto master = MasterDataManager::MasterDataSet(); master && master->m_card_list)
    for (const auto& card : *master->m_card_list) {
      // Counts the entries taken, not the cards looked at, so skipped types don't use up the ten.
      // A full deck is 10 entries of 3, or 30 cards; a shorter master list gives fewer.
      if (deck->cardList.size() >= 10) break;
      // A null entry is read as UNKNOWN, which the type test below drops.
      const CardType type = card ? card->GetCardType() : CardType::UNKNOWN;
      if (type == CardType::MINION || type == CardType::SPELL || type == CardType::RELIC) deck->cardList.push_back({card, 3});
    }
  return deck;
}

// Goes through PurchaseModel::Build, where the supply, passport and deck builders fill their
// models by hand. The price stays inside the record; the opener passes none to Setup.
std::shared_ptr<IPurchaseModel> GalleryCrystals() {
  auto record = std::make_shared<MasterData::MPurchase>();
  record->id = 1;
  record->crystal_num = 100;
  record->name = "100 Crystals";
  record->description = "A small pouch of crystals";
  record->price = 12000;
  return PurchaseModel::Build(record, nullptr, 0);
}

}  // namespace

// The table is built once, on the first call, and the returned reference stays valid afterwards.
// The lambdas run only when a screen is opened, so they read the master and player data as it is
// then.
const std::map<UIType, GalleryOpener>& GalleryShopOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::Shop_BuyPackConfirmAmount,
       [](IUIPresenter& p) {
         // As the pack store checks the purchase: the demo's pack for gold, its first way of paying.
         const auto pack = ExpansionPack::Build(1);
         auto* screen = dynamic_cast<ShopBuyPackConfirmPresenter*>(&p);
         // The emptiness test has to come before the front() below, which is undefined on an empty
         // container.
         if (!screen || !pack || pack->consumptionDict.empty()) return;
         const PackPurchaseCheck check =
             PackPurchaseCheck::Run(pack.get(), pack->consumptionDict.front().first, nullptr, TimeData::NowTimestamp());
         // Without a gacha in the result there is nothing to confirm, so none of the option's
         // values are used.
         if (!check.gacha) return;
         screen->Setup(check.gacha, check.mItem, HoldingThePrice(check.tItem, check.option.itemId, check.option.num), check.option.num, check.option.limitAmount,
                       check.option.packSpinNum, check.option.id);
       }},
      {UIType::Shop_BuyOneTimeConfirm,
       [](IUIPresenter& p) {
         // The demo's one-time offer, read as its store reads it before the confirmation.
         const auto master = MasterDataManager::MasterDataSet();
         auto* screen = dynamic_cast<ShopBuyOneTimeConfirmPresenter*>(&p);
         if (!screen || !master || master->GetOneTimeShopList().empty()) return;
         const auto offer = OneTimeModel::Build(master->GetOneTimeShopList().front(), nullptr);
         // A null offer gives a null way, so the one test below covers both failures.
         const auto* way = offer ? offer->FirstConsumption() : nullptr;
         if (!way) return;
         const OneTimeSaleSteps::Held held = OneTimeSaleSteps::Read(*offer, way->id);
         // The same way->num is the holding's floor and the price, so the count shown is at least
         // the price.
         screen->Setup(offer, held.mItem, HoldingThePrice(held.tItem, way->itemId, way->num)->num, way->num);
       }},
      {UIType::Shop_BuySupplyConfirm,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<ShopBuySupplyConfirmPresenter*>(&p))
           screen->Setup(GallerySupply(), MasterItem(kGalleryGold), HoldingThePrice(kGalleryGold, 200)->num, 200);
       }},
      {UIType::Shop_BuyPassportConfirm,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<ShopBuyPassportConfirmPresenter*>(&p))
           screen->Setup(GalleryPassport(), MasterItem(kGalleryGold), HoldingThePrice(kGalleryGold, 300)->num, 300);
       }},
      {UIType::Shop_DeckBuildDetail,
       [](IUIPresenter& p) {
         // This Setup takes the holding as a whole record, where the deck's confirmation takes
         // only its count.
         if (auto* screen = dynamic_cast<ShopDeckBuildDetailPresenter*>(&p))
           screen->Setup(GalleryDeckBuild(), MasterItem(kGalleryGold), HoldingThePrice(kGalleryGold, 500), 500, 1);
       }},
      {UIType::Shop_BuyDeckBuildConfirm,
       [](IUIPresenter& p) {
         // Builds its own deck instead of sharing the detail screen's; the two match because
         // GalleryDeckBuild picks the same cards from the same master data.
         if (auto* screen = dynamic_cast<ShopBuyDeckBuildConfirmPresenter*>(&p))
           screen->Setup(GalleryDeckBuild(), MasterItem(kGalleryGold), HoldingThePrice(kGalleryGold, 500)->num, 500);
       }},
      {UIType::Shop_DeckBuildAcquisition,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<ShopDeckBuildAcquisitionPresenter*>(&p)) screen->Setup(GalleryDeckBuild());
       }},
      {UIType::Shop_BuyCrystalConfirm,
       [](IUIPresenter& p) {
         // A price of 0 raises no positive count, so the screen gets the crystals the player
         // really holds.
         if (auto* screen = dynamic_cast<ShopBuyCrystalConfirmPresenter*>(&p))
           screen->Setup(GalleryCrystals(), HoldingThePrice(kGalleryCrystal, 0)->num);
       }},
  };
  return rows;
}

}  // namespace Vantor
