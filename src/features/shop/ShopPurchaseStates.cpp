/*
 * Builds the requests for the shop's purchases. Each purchase class keeps the ids from its
 * constructor and writes them into its own request type in MakeRequest; the shared base puts the
 * result into the connection record. The base also provides the success toast and the error text,
 * and the passport and supply classes look up their goods' names in master data.
 */
#include "features/shop/ShopPurchaseStates.h"

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

FetchShopPurchaseState::FetchShopPurchaseState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record)
    : FetchDataState(parent, std::move(record), true, true, SystemDialogType::SubmitOK) {}

// Joins the shared fetch to the concrete purchase: whatever Request held before is replaced by the
// body from the subclass's MakeRequest, so a new purchase type needs no change here.
void FetchShopPurchaseState::ModifyParameter(ConnectionBase& record) { record.Request = MakeRequest(); }

// The name goes into the text as its one argument, while the title takes none. The result of the
// toast step is passed straight back to the caller.
bool FetchShopPurchaseState::CompleteToast(SubState& child, const std::string& titleKey, const std::string& textKey,
                                           const std::string& name) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_(titleKey),
                                    UI::T::_(textKey, {name}));
}

// The end of sale wins: failedKey is used just when endOfSale is false, so a caller can always
// pass its ordinary failure key.
std::string FetchShopPurchaseState::PurchaseErrorText(bool endOfSale, const char* failedKey) {
  return UI::T::_(endOfSale ? "Shop_EndOfSale_Description" : failedKey);
}

// ---- passport

FetchShopPassportPurchase::FetchShopPassportPurchase(IBehaviour* parent, int32_t _passport_id, int32_t _consumption_id)
    : ShopPurchaseState(parent),
      passport_id(_passport_id),
      consumption_id(_consumption_id) {}

std::shared_ptr<Parameter::RequestData> FetchShopPassportPurchase::MakeRequest() {
  auto request = std::make_shared<PassportPurchase::RequestData>();
  request->m_passport_shop_id = passport_id;
  request->m_passport_consumption_id = consumption_id;
  return request;
}

// Falls back to an empty string when master data, the passport's row or its name is missing, so
// callers get a usable string without null checks.
std::string FetchShopPassportPurchase::GoodsName() const {
  auto master = MasterDataManager::MasterDataSet();
  const auto passport = master ? master->GetPassportShop(passport_id) : nullptr;
  return passport && passport->name ? *passport->name : std::string();
}

// ---- roulette

FetchShopRoulettePurchase::FetchShopRoulettePurchase(IBehaviour* parent, int32_t _rouletteId)
    : ShopPurchaseState(parent), rouletteId(_rouletteId) {}

// A spin is described by the roulette id alone; unlike the other purchases here it sends no
// consumption id.
std::shared_ptr<Parameter::RequestData> FetchShopRoulettePurchase::MakeRequest() {
  auto request = std::make_shared<GachaRouletteSpin::RequestData>();
  request->roulette = rouletteId;
  Debug::Log(Korvet::Format("GachaRouletteSpin:roulette:{0}", rouletteId));
  return request;
}

// ---- supply

FetchShopSupplyPurchase::FetchShopSupplyPurchase(IBehaviour* parent, int32_t _supply_id, int32_t _consumption_id)
    : ShopPurchaseState(parent),
      supply_id(_supply_id),
      consumption_id(_consumption_id) {}

std::shared_ptr<Parameter::RequestData> FetchShopSupplyPurchase::MakeRequest() {
  auto request = std::make_shared<ShopSupplyPurchase::RequestData>();
  request->supply_id = supply_id;
  request->consumption_id = consumption_id;
  return request;
}

// Same fallback as the passport's name, but read from the supply table: any missing link gives an
// empty string.
std::string FetchShopSupplyPurchase::GoodsName() const {
  auto master = MasterDataManager::MasterDataSet();
  const auto supply = master ? master->GetSupply(supply_id) : nullptr;
  return supply && supply->name ? *supply->name : std::string();
}

FetchShopSupplyGachaPurchase::FetchShopSupplyGachaPurchase(IBehaviour* parent, int32_t _expansionId,
                                                           int32_t _consumptionId)
    : ShopPurchaseState(parent),
      expansionId(_expansionId),
      consumptionId(_consumptionId) {}

// Sends both constructor ids unchanged and logs them as the body is built: ids 12 and 3 log
// "SupplyGacha:ExpansionId:12 ConsumptionId:3".
std::shared_ptr<Parameter::RequestData> FetchShopSupplyGachaPurchase::MakeRequest() {
  auto request = std::make_shared<ShopSupplySpin::RequestData>();
  request->expansion_id = expansionId;
  request->consumption_id = consumptionId;
  Debug::Log(Korvet::Format("SupplyGacha:ExpansionId:{0} ConsumptionId:{1}", expansionId, consumptionId));
  return request;
}

}  // namespace Vantor
