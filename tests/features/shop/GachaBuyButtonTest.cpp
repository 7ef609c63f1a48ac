/*
 * Tests how a purchase option turns into button texts, how the view item puts them into a layout,
 * and which refusal text counts as a purchase limit. BuyWorld swaps in its own text table and
 * master data, with a distinct mark in each text, so an expected string shows which key was picked
 * as well as what was filled in. The option, the master record and the id raised on a press are
 * tied together by the id 12. A BuyWorld has to exist before a model is built, because its
 * constructor hands the master data to the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "features/home/HomeWorld.h"
#include "features/shop/CommonGachaBuyViewItem.h"
#include "features/shop/GachaFetchStates.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"

namespace {

using Vantor::CommonGachaBuyViewItemModel;
using Vantor::ExpansionPack;

struct BuyWorld : home_test::HomeWorld {
  BuyWorld() {
    texts->texts = {
        {"CardShop_TicketNum", "T所持{0}"},       {"CardShop_TicketExchangeRate", "T{0}枚で{1}パック"},
        {"CardShop_TicketExchangeButton", "T交換"}, {"CardShop_GoldNum", "G所持{0}"},
        {"CardShop_GoldExchangeRate", "G{0}/{1}"}, {"CardShop_GoldExchangeButton", "G交換"},
        {"CardShop_CrystalNum", "C所持{0}"},       {"CardShop_CrystalExchangeRate", "C{0}/{1}"},
        {"CardShop_CrystalExchangeButton", "C交換"}, {"CardShop_ItemNum", "I所持{0}"},
        {"CardShop_ItemExchangeRate", "I{0}個の{1}で{2}"}, {"CardShop_ItemExchangeButton", "{0}で交換"},
        {"SupplyShop_TicketNum", "ST所持{0}"},    {"SupplyShop_TicketExchangeRate", "ST{0}/{1}"},
        {"SupplyShop_TicketExchangeButton", "ST交換"}, {"SupplyShop_ItemExchangeRate", "SI{0}{1}{2}"},
        {"SupplyShop_ItemExchangeButton", "SI{0}"}, {"SupplyShop_ItemNum", "SI所持{0}"},
        {"Limit", "あと{0}回"}};
    // The lists are replaced on a copy of the home world's set. Setup runs once both lists are
    // filled, and the same set then goes to the world and to the manager, so the two agree.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    // Starts from an empty list, so only the four items below exist and an id such as 9999 finds
    // none.
    set->m_item_list.emplace();
    for (auto [id, type, name] : std::vector<std::tuple<int, Vantor::ItemType, const char*>>{
             {4001, Vantor::ItemType::TICKET, "チケット"},
             {2001, Vantor::ItemType::CURRENCY, "ゴールド"},
             {1001, Vantor::ItemType::PAID, "クリスタル"},
             {3001, Vantor::ItemType::MATERIAL, "素材"}}) {
      auto item = std::make_shared<MasterData::MItem>();
      item->id = id;
      item->item_type = static_cast<int32_t>(type);
      item->name = name;
      set->m_item_list->push_back(item);
    }
    // Shares its id with Option() below; the limit of 4 is what the view item test reads back as
    // "あと4回".
    auto option = std::make_shared<MasterData::MGachaConsumption>();
    option->id = 12;
    option->limit_type = static_cast<int32_t>(MasterData::LimitType::AMOUNT);
    option->limit_amount = 4;
    set->m_gacha_consumption_list = std::vector<std::shared_ptr<MasterData::MGachaConsumption>>{option};
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }
};

// The id stays 12 whatever the item, so every option matches the one consumption record in
// BuyWorld.
ExpansionPack::Consumption Option(int32_t itemId, int32_t have, int32_t num, int32_t packs) {
  ExpansionPack::Consumption option;
  option.id = 12;
  option.itemId = itemId;
  option.haveAmount = have;
  option.num = num;
  option.packSpinNum = packs;
  return option;
}

TEST(CommonGachaBuyViewItemModel, KeysByTheItemType) {
  BuyWorld w;
  struct Case {
    const char* what;
    bool supply;
    int32_t itemId;
    const char* num;
    const char* rate;
    const char* button;
  };
  // Each case has 3 owned, a price of 1 and 1 pack. "I{0}個の{1}で{2}" takes the price, the item's
  // name and the packs, giving "I1個の素材で1"; the unknown item has an empty name, which leaves
  // "I1個ので1".
  const std::vector<Case> cases = {
      {"ticket 3 / 1 / 1", false, 4001, "T所持3", "T1枚で1パック", "T交換"},
      {"gold", false, 2001, "G所持3", "G1/1", "G交換"},
      {"crystal", false, 1001, "C所持3", "C1/1", "C交換"},
      {"a material is any other item", false, 3001, "I所持3", "I1個の素材で1", "素材で交換"},
      {"an unknown item is any other too", false, 9999, "I所持3", "I1個ので1", "で交換"},
      {"supply ticket", true, 4001, "ST所持3", "ST1/1", "ST交換"},
      {"supply material", true, 3001, "SI所持3", "SI1素材1", "SI素材"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto option = Option(c.itemId, 3, 1, 1);
    auto model = c.supply ? CommonGachaBuyViewItemModel::BuildForSupply(option) : CommonGachaBuyViewItemModel::Build(option);
    EXPECT_EQ(model->itemNum, c.num);
    EXPECT_EQ(model->exchangeRate, c.rate);
    EXPECT_EQ(model->exchangeButton, c.button);
    EXPECT_EQ(model->consumption.id, 12);
  }
}

TEST(CommonGachaBuyViewItem, FillsOnlyThePartsTheLayoutHasAndRaisesTheOption) {
  BuyWorld w;
  // The clock is set through a static call and outlives this test, hence the reset at the end. The
  // checks are EXPECTs, which go on after a failure, so the reset is still reached.
  Vantor::TimeData::SetTimestamp(1700000000);
  auto& object = eng::CreateObject("BuyButton");
  auto& item = object.AddComponent<Vantor::CommonGachaBuyViewItem>();
  auto& num = eng::CreateObject("Num").AddComponent<eng::ui::Text>();
  auto& limit = eng::CreateObject("Limit").AddComponent<eng::ui::Text>();
  item.m_ItemNum = &num;
  item.m_LimitAmountText = &limit;
  // A marker text: if it is still there after Setup, the limit text was not written at all, not
  // even with an empty string.
  limit.SetText("unchanged");
  auto model = CommonGachaBuyViewItemModel::Build(Option(4001, 3, 1, 1));

  // No label key: no limit text; no rate text, button or image in the layout: nothing breaks.
  item.Setup(*w.vm, model);
  EXPECT_EQ(num.text(), "T所持3");
  EXPECT_EQ(limit.text(), "unchanged");

  // With the label key: the purchases left of the master option.
  item.m_LimitAmountTextLabel = "Limit";
  item.Setup(*w.vm, model);
  EXPECT_EQ(limit.text(), "あと4回");

  std::vector<int32_t> raised;
  // The listener gets the consumption option's id, 12, and not the id of the ticket that pays for
  // it, 4001.
  item.m_OnPressPurchase.AddListener([&](int32_t id) { raised.push_back(id); });
  item.OnPressBuyPack();
  EXPECT_EQ(raised, std::vector<int32_t>{12});
  Vantor::TimeData::ResetClock();
}

TEST(FetchGachaSpinData, TheLimitWordsMustBothBeThere) {
  // The "m_gacha" here is only the start of a longer word, which is enough; the next line shows
  // that the order of the two parts does not matter.
  EXPECT_TRUE(Vantor::FetchGachaSpinData::IsLimitOverText("m_gacha_consumption_id:3 limit over"));
  EXPECT_TRUE(Vantor::FetchGachaSpinData::IsLimitOverText("limit over (m_gacha)"));
  EXPECT_FALSE(Vantor::FetchGachaSpinData::IsLimitOverText("limit over"));
  EXPECT_FALSE(Vantor::FetchGachaSpinData::IsLimitOverText("m_gacha limit"));
  EXPECT_FALSE(Vantor::FetchGachaSpinData::IsLimitOverText(""));
}

}  // namespace
