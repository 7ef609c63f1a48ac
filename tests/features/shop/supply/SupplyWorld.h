/*
 * Builds the master and player data for supply shop tests and opens the store screen on them. The
 * small factory functions make linked rows: supplies and spin prices point to a tab, while ways of
 * paying and contents point to a supply. A test fills the public lists, then calls Open, which
 * applies them and creates the screen, and then Idle, which runs frames until the screen accepts
 * input. Rows added to a list after Open stay out of the data set until Apply runs again.
 */
#pragma once
// Supply tabs on sale around the pack world's clock: product tabs with their supplies, ways of paying and
// contents, and supply gacha tabs with their pools and spin prices; the player's bought supplies and owned
// icons, sleeves and avatars; stand-in pictures for icons 1 to 9 and sleeves 1 to 9. Over the pack world (shop
// screens and stand-in templates registered).

#include <memory>
#include <string>
#include <vector>

#include "features/shop/PackWorld.h"
#include "features/shop/supply/ShopSupplyStore.h"
#include "features/shop/supply/SupplyModel.h"
#include "ui/toast/ToastPresenter.h"

namespace supply_test {

using pack_test::kCrystal;
using pack_test::kNow;
using pack_test::kTicket;
// Id of the gold item that the SupplyWorld constructor adds to the items.
constexpr int32_t kGold = 2001;
// kIcon, kSleeve and kAvatar are reward types, not item ids; they go into the type argument of
// Content and Entry.
constexpr int32_t kIcon = 3;
constexpr int32_t kSleeve = 4;
constexpr int32_t kAvatar = 7;

// The sale runs from 100 before kNow to 100 after it, so a tab is on sale at kNow unless the test
// changes the times.
inline std::shared_ptr<MasterData::MSupplyExpansion> Tab(int32_t id, int32_t kind, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MSupplyExpansion>();
  row->id = id;
  row->kind = kind;
  row->sort = sort;
  row->name = "tab" + std::to_string(id);
  row->start_at = kNow - 100;
  row->end_at = kNow + 100;
  return row;
}

// The name comes from the id, so supply 21 shows as "supply21" in texts that insert it.
inline std::shared_ptr<MasterData::MSupply> Supply(int32_t id, int32_t tab, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MSupply>();
  row->id = id;
  row->expansion_id = tab;
  row->sort = sort;
  row->name = "supply" + std::to_string(id);
  return row;
}

// Several ways may carry the same supply id, which gives one supply more than one way of paying.
inline std::shared_ptr<MasterData::MSupplyConsumption> Way(int32_t id, int32_t supply, int32_t item, int32_t num) {
  auto row = std::make_shared<MasterData::MSupplyConsumption>();
  row->id = id;
  row->supply_id = supply;
  row->consumption_id = item;
  row->consumption_num = num;
  return row;
}

// The row id comes from a counter that lives as long as the process. It stays unique across tests
// but depends on what ran before, so no test should expect a certain value.
inline std::shared_ptr<MasterData::MSupplyReward> Content(int32_t supply, int32_t type, int32_t id, int32_t num) {
  static int32_t next = 0;
  auto row = std::make_shared<MasterData::MSupplyReward>();
  row->id = ++next;
  row->supply_id = supply;
  row->reward_type = type;
  row->reward_id = id;
  row->reward_num = num;
  return row;
}

// A spin is priced per tab, so it links to the expansion and not to a supply as Way does.
inline std::shared_ptr<MasterData::MSupplyGachaConsumption> SpinWay(int32_t id, int32_t tab, int32_t item, int32_t num) {
  auto row = std::make_shared<MasterData::MSupplyGachaConsumption>();
  row->id = id;
  row->expansion_id = tab;
  row->consumption_id = item;
  row->consumption_num = num;
  return row;
}

// The amount is fixed at 1; a test that needs more must change the row it gets back.
inline std::shared_ptr<MasterData::MSupplyGachaReward> Entry(int32_t id, int32_t tab, int32_t org, int32_t type,
                                                             int32_t rewardId) {
  auto row = std::make_shared<MasterData::MSupplyGachaReward>();
  row->id = id;
  row->expansion_id = tab;
  row->org = org;
  row->reward_type = type;
  row->reward_id = rewardId;
  row->reward_num = 1;
  return row;
}

struct SupplyWorld : pack_test::PackWorld {
  SupplyWorld() {
    // This assignment replaces whatever texts the base world had set, so a derived world must add
    // its own afterwards.
    texts->texts = {{"SupplyShop_ExpansionDescription", "{0}の説明"},
                    {"SupplyShop_BuyCostNotEnoughTitle", "購入できません"},
                    {"SupplyShop_EndOfSale", "{0}での販売は終了しました"},
                    {"CardShop_BuyCostNotEnoughDescription", "{0}が足りません"},
                    {"SupplyShop_ItemExchangeRate", "{0}{1}で{2}回"},
                    {"SupplyShop_BuyConfirmSupplyBuyTitle", "{0}を購入"},
                    {"SupplyShop_BuyConfirmResultAmountTitle", "{0}の所持数"},
                    {"SupplyShop_BuyConfirmPaymentAmount", "{0}消費"},
                    {"SupplyShop_BuyConfirmPreAmount", "前{0}"},
                    {"SupplyShop_BuyConfirmAfterAmount", "後{0}"},
                    {"SupplyShop_BuyConfirm", "{0}で回す"},
                    {"SupplyShop_BuyConfirmCostItemTitle", "{0}を使います"},
                    {"SupplyShop_BuyConfirmPurchaseButton", "回す"},
                    {"SupplyGacha_Toast", "まだです"},
                    {"SupplyGacha_Toast_Main", "左から止めてください"},
                    {"Common_ItemToast_MainText", "{0}×{1}"},
                    {"Common_ItemToast_SupplyText", "{0}に変わりました"}};
    // The pictures are registered under the paths built from the ids. The icon path uses the plain
    // number, while the sleeve path pads it to four digits: id 3 gives usericon3 and
    // itemsleeve0003.
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (int32_t id = 1; id <= 9; ++id) {
      registry.Add("character/icon/prefab/usericon" + std::to_string(id), [id](eng::PrefabBuilder& b) {
        b.Root("usericon" + std::to_string(id));
      });
      registry.Add(Korvet::Format("interface/prefab/itemsleeve{0:0000}", id), [id](eng::PrefabBuilder& b) {
        b.Root("itemsleeve" + std::to_string(id));
      });
    }
    auto gold = std::make_shared<MasterData::MItem>();
    gold->id = kGold;
    gold->name = "ゴールド";
    items.push_back(gold);
    // The picture ids equal the row ids, so rows 1 to 9 match the pictures registered above.
    for (int32_t id = 1; id <= 9; ++id) {
      auto icon = std::make_shared<MasterData::MIcon>();
      icon->id = id;
      icon->icon_id = id;
      icon->name = "icon" + std::to_string(id);
      icons.push_back(icon);
      auto sleeve = std::make_shared<MasterData::MSleeve>();
      sleeve->id = id;
      sleeve->asset_id = id;
      sleeve->name = "sleeve" + std::to_string(id);
      sleeves.push_back(sleeve);
    }
  }

  // The base runs first because this function copies the master and player sets it leaves behind
  // and then replaces the supply parts. Setup is called after the lists are in place and before
  // the set is handed to its manager. The copied lists share their rows with the fields of this
  // world.
  void Apply() {
    PackWorld::Apply();
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_supply_expansion_list = tabs;
    set->m_supply_list = supplies;
    set->m_supply_consumption_list = ways;
    set->m_supply_reward_list = contents;
    set->m_supply_gacha_consumption_list = spinWays;
    set->m_supply_gacha_reward_list = pool;
    set->m_icon_list = icons;
    set->m_sleeve_list = sleeves;
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    auto player = std::make_shared<PlayerData::PlayerDataSet>(*Vantor::PlayerDataManager::PlayerDataSet());
    std::vector<std::shared_ptr<PlayerData::TSupply>> bought;
    // Row id and supply id are the same number, so a supply listed twice would give two rows with
    // one id.
    for (int32_t id : boughtSupplies)
      bought.push_back(std::make_shared<PlayerData::TSupply>(PlayerData::TSupply{.id = id, .m_supply_id = id}));
    player->t_supply_list = bought;
    std::vector<std::shared_ptr<PlayerData::TIcon>> owned;
    for (int32_t id : ownedIcons) owned.push_back(std::make_shared<PlayerData::TIcon>(PlayerData::TIcon{.id = id, .m_icon_id = id}));
    player->t_icon_list = owned;
    player->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }

  // The data is applied before the screen exists, so that Setup finds it. The type is set before
  // Setup too. The screen may still be loading on return, so call Idle before touching the view.
  Vantor::ShopSupplyStorePresenter& Open() {
    Apply();
    auto made = Vantor::MakeNode<Vantor::ShopSupplyStorePresenter>(*ui, nullptr, Vantor::UISetting{});
    store = Vantor::NodeRef<Vantor::ShopSupplyStorePresenter>(made.get());
    made->SetUiType(Vantor::UIType::Shop_SupplyStore);
    made->Setup();
    return *made;
  }
  // False when state 0 is not reached within the host's limit. The store and its state machine are
  // tested first because either can be absent while frames run.
  bool Idle() {
    return host.RunUntil([&] { return store && store->selectState() && store->selectState()->IsState(0); });
  }
  // Needs a store that is still open and has its view; nothing is checked here.
  Vantor::ShopSupplyStoreView& View() const { return *store->view(); }
  // The live row showing the supply, or none.
  Vantor::ShopSupplyProductScrollViewItem* Row(int32_t supplyId) const {
    // An inactive row is passed over even if it still carries data, and a row without a supply
    // model is skipped before its id is read.
    for (const auto& item : View().m_ShopSupplyProductScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data() && item->data()->supplyModel &&
          item->data()->supplyModel->id == supplyId)
        return item.get();
    return nullptr;
  }
  bool ProductsShown() const { return View().m_ShopSupplyProductScrollObject->activeSelf(); }
  bool GachaShown() const { return View().m_ShopSupplyGachaProductScrollObject->activeSelf(); }
  // Null while no toast has been opened.
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(Vantor::UIType::Toast); }

  // Fill these lists before Open; Apply copies them into the data sets.
  std::vector<std::shared_ptr<MasterData::MSupplyExpansion>> tabs;
  std::vector<std::shared_ptr<MasterData::MSupply>> supplies;
  std::vector<std::shared_ptr<MasterData::MSupplyConsumption>> ways;
  std::vector<std::shared_ptr<MasterData::MSupplyReward>> contents;
  std::vector<std::shared_ptr<MasterData::MSupplyGachaConsumption>> spinWays;
  std::vector<std::shared_ptr<MasterData::MSupplyGachaReward>> pool;
  std::vector<std::shared_ptr<MasterData::MIcon>> icons;
  std::vector<std::shared_ptr<MasterData::MSleeve>> sleeves;
  // Ids only; Apply turns them into player rows.
  std::vector<int32_t> boughtSupplies;
  std::vector<int32_t> ownedIcons;
  // Empty until Open, and empty again once the screen is gone.
  Vantor::NodeRef<Vantor::ShopSupplyStorePresenter> store;
};

}  // namespace supply_test
