// The gallery's openers of the screens a draw or a battle ends on, and of the spin confirmations: a pack's
// draw (the shop's and the tutorial's), a free battle won, a supply spin paid in gold and a roulette spin
// paid with a ticket. Each model is built as its flow builds it from a server's answer, with the demo's cards
// and items in place of the answer; the demo sells no supply spin or roulette, so those are one record each.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "api/PlayerTutorialGacha.h"
#include "api/gacha/GachaSpin.h"
#include "battle/rules/BattleTypeSettingUtility.h"
#include "core/app/CardEnums.h"
#include "data/master/GachaRecords.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/SupplyRecords.h"
#include "debug/GalleryOpeners.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleResultViewModel.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/shop/supply/ShopSupplyGacha.h"
#include "features/tutorial/TutorialGachaPresenter.h"
#include "core/screen/IUIPresenter.h"

namespace Vantor {

namespace {

// The demo's expansion (the Core Set), its gold and its Old Map (the roulette's ticket here).
constexpr int32_t kResultExpansion = 1;
constexpr int32_t kResultGold = 2001;
constexpr int32_t kResultTicket = 1001;

// One pack of the demo's first eight playable cards, the first two new, as "gacha/spin" answers a draw.
std::vector<GachaSpin::GachaSpinResult> DrawnPack() {
  std::vector<GachaSpin::GachaSpinResult> pack;
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->m_card_list) return pack;
  for (const auto& card : *master->m_card_list) {
    if (pack.size() >= 8) break;
    const CardType type = card ? card->GetCardType() : CardType::UNKNOWN;
    if (type != CardType::MINION && type != CardType::SPELL && type != CardType::RELIC) continue;
    GachaSpin::GachaSpinResult drawn;
    drawn.product_id = card->id;
    drawn.is_new = pack.size() < 2;
    pack.push_back(drawn);
  }
  return pack;
}

}  // namespace

const std::map<UIType, GalleryOpener>& GalleryResultOpeners() {
  static const std::map<UIType, GalleryOpener> rows = {
      {UIType::Shop_GachaResult,
       [](IUIPresenter& p) {
         if (auto* screen = dynamic_cast<GachaResultPresenter*>(&p))
           screen->Setup(kResultExpansion, DrawnPack(), std::nullopt);
       }},
      {UIType::Tutorial_GachaResult, SetupWithModel<TutorialGachaResultPresenter>([] {
         auto result = std::make_shared<PlayerTutorialGacha::Result>();
         std::vector<std::shared_ptr<GachaSpin::GachaSpinResult>> pack;
         for (const GachaSpin::GachaSpinResult& drawn : DrawnPack())
           pack.push_back(std::make_shared<GachaSpin::GachaSpinResult>(drawn));
         result->result_list.emplace();
         result->result_list->push_back(std::move(pack));
         return result;
       })},
      // A free battle won, as the result's reply fills it: its points, its reward of 300 gold, its buttons' words.
      {UIType::Battle_Result, SetupWithModel<BattleResultPresenter>([] {
         auto model = std::make_shared<BattleResultViewModel>();
         model->m_BattleType = BattleResultViewModel::BattleType::Free;
         model->m_IsWin = true;
         model->m_PlayerPoint = 350;
         model->m_PlayerPointDelta = 10;
         model->m_RewardType = 1;
         model->m_RewardId = kResultGold;
         model->m_RewardNum = 300;
         model->m_BattleCount = 1;
         // As the result's flow words them: the free battle's own texts.
         const BattleTypeSetting& setting = BattleTypeSettingUtility::GetSetting(model->m_BattleType);
         model->m_NextStr = setting.homeBackText;
         model->m_ContinueStr = setting.nextText;
         return model;
       })},
      {UIType::SupplyGachaConfirm, SetupWithModel<ShopSupplyGachaConfirmPresenter>([] {
         MasterData::MSupplyGachaConsumption way;
         way.id = 1;
         way.expansion_id = kResultExpansion;
         way.consumption_id = kResultGold;
         way.consumption_num = 200;
         ShopSupplyGachaConfirmViewModel model = ShopSupplyGachaConfirmViewModel::Build(way, kResultExpansion);
         // The store opens the confirmation only once the player holds the price.
         model.itemNum = std::max(model.itemNum, model.price);
         return model;
       })},
      {UIType::RouletteConfirm, SetupWithModel<ShopPackStoreRouletteConfirmPresenter>([] {
         auto roulette = std::make_shared<MasterData::MRoulette>();
         roulette->id = 1;
         roulette->gacha_id = 1;
         roulette->name = "Core Set Wheel";
         roulette->consumption_id = kResultTicket;
         roulette->consumption_num = 1;
         const auto master = MasterDataManager::MasterDataSet();
         const auto ticket = master ? master->GetItem(kResultTicket) : nullptr;
         return ShopPackStoreRouletteConfirmModel{
             roulette, ticket, 2, roulette->consumption_num,
             ShopPackStoreRouletteDetailModel::ExchangeRate(*roulette, ticket.get())};
       })},
  };
  return rows;
}

}  // namespace Vantor
