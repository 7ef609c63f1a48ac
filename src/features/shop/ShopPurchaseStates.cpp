#include "features/shop/ShopPurchaseStates.h"

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "net/ReadReply.h"
#include "net/ConnectionHookSteps.h"
#include "ui/T.h"

namespace Vantor {

FetchShopPurchaseState::FetchShopPurchaseState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record)
    : FetchDataState(parent, std::move(record), true, true, SystemDialogType::SubmitOK) {}

void FetchShopPurchaseState::ModifyParameter(ConnectionBase& record) { record.Request = MakeRequest(); }

bool FetchShopPurchaseState::CompleteToast(SubState& child, const std::string& titleKey, const std::string& textKey,
                                           const std::string& name) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_(titleKey),
                                    UI::T::_(textKey, {name}));
}

// ---- passport

FetchShopPassportPurchase::FetchShopPassportPurchase(IBehaviour* parent, int32_t _passport_id, int32_t _consumption_id)
    : FetchShopPurchaseState(parent, std::make_shared<PassportPurchase>()),
      passport_id(_passport_id),
      consumption_id(_consumption_id) {}

std::shared_ptr<Parameter::RequestData> FetchShopPassportPurchase::MakeRequest() {
  auto request = std::make_shared<PassportPurchase::RequestData>();
  request->m_passport_shop_id = passport_id;
  request->m_passport_consumption_id = consumption_id;
  return request;
}

void FetchShopPassportPurchase::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<PassportPurchase::ResponseData>(reply, "passport/purchase");
  result = response ? response->result : nullptr;
}

bool FetchShopPassportPurchase::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !result || result->out_of_term;
}

bool FetchShopPassportPurchase::CompleteAction(SubState& child) {
  auto master = MasterDataManager::MasterDataSet();
  const auto passport = master ? master->GetPassportShop(passport_id) : nullptr;
  const std::string name = passport && passport->name ? *passport->name : std::string();
  return CompleteToast(child, "PassportShop_BuyCompleteTitle", "PassportShop_BuyCompleteDescription", name);
}

std::string FetchShopPassportPurchase::GetErrorText(ResponseStatus) {
  if (result && result->out_of_term) return UI::T::_("Shop_EndOfSale_Description");
  return UI::T::_("Download_PassportPurchaseFailed");
}

// ---- roulette

FetchShopRoulettePurchase::FetchShopRoulettePurchase(IBehaviour* parent, int32_t _rouletteId)
    : FetchShopPurchaseState(parent, std::make_shared<GachaRouletteSpin>()), rouletteId(_rouletteId) {}

std::shared_ptr<Parameter::RequestData> FetchShopRoulettePurchase::MakeRequest() {
  auto request = std::make_shared<GachaRouletteSpin::RequestData>();
  request->roulette = rouletteId;
  Debug::Log(Korvet::Format("GachaRouletteSpin:roulette:{0}", rouletteId));
  return request;
}

void FetchShopRoulettePurchase::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<GachaRouletteSpin::ResponseData>(reply, "gacha/roulette_spin");
  result = response ? response->result : nullptr;
}

std::string FetchShopRoulettePurchase::GetErrorText(ResponseStatus) {
  return UI::T::_("Common_Connection_Error_DefaultMessage");
}

// ---- supply

FetchShopSupplyPurchase::FetchShopSupplyPurchase(IBehaviour* parent, int32_t _supply_id, int32_t _consumption_id)
    : FetchShopPurchaseState(parent, std::make_shared<ShopSupplyPurchase>()),
      supply_id(_supply_id),
      consumption_id(_consumption_id) {}

std::shared_ptr<Parameter::RequestData> FetchShopSupplyPurchase::MakeRequest() {
  auto request = std::make_shared<ShopSupplyPurchase::RequestData>();
  request->supply_id = supply_id;
  request->consumption_id = consumption_id;
  return request;
}

void FetchShopSupplyPurchase::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<ShopSupplyPurchase::ResponseData>(reply, "supply/purchase");
  result = response ? response->result : nullptr;
}

bool FetchShopSupplyPurchase::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) { return !result || result->out_of_term; }

bool FetchShopSupplyPurchase::CompleteAction(SubState& child) {
  auto master = MasterDataManager::MasterDataSet();
  const auto supply = master ? master->GetSupply(supply_id) : nullptr;
  const std::string name = supply && supply->name ? *supply->name : std::string();
  return CompleteToast(child, "SupplyShop_BuyCompleteTitle", "SupplyShop_BuyCompleteDescription", name);
}

std::string FetchShopSupplyPurchase::GetErrorText(ResponseStatus) {
  if (result && result->out_of_term) return UI::T::_("Shop_EndOfSale_Description");
  return UI::T::_("Download_SupplyPurchaseFailed");
}

FetchShopSupplyGachaPurchase::FetchShopSupplyGachaPurchase(IBehaviour* parent, int32_t _expansionId,
                                                           int32_t _consumptionId)
    : FetchShopPurchaseState(parent, std::make_shared<ShopSupplySpin>()),
      expansionId(_expansionId),
      consumptionId(_consumptionId) {}

std::shared_ptr<Parameter::RequestData> FetchShopSupplyGachaPurchase::MakeRequest() {
  auto request = std::make_shared<ShopSupplySpin::RequestData>();
  request->expansion_id = expansionId;
  request->consumption_id = consumptionId;
  Debug::Log(Korvet::Format("SupplyGacha:ExpansionId:{0} ConsumptionId:{1}", expansionId, consumptionId));
  return request;
}

void FetchShopSupplyGachaPurchase::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  const auto response = ReadReply<ShopSupplySpin::ResponseData>(reply, "supply/spin");
  result = response ? response->result : nullptr;
}

std::string FetchShopSupplyGachaPurchase::GetErrorText(ResponseStatus) {
  return UI::T::_("Download_SupplyPurchaseFailed");
}

}  // namespace Vantor
