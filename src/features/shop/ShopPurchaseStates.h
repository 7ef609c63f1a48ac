#pragma once
// The in-game purchases (goods paid with crystals or other items) as connection sub-states: each shows the
// loading overlay and a SubmitOK error dialog, routes no failure status of its own (a failure reply takes the
// sequence's defaults and the state keeps waiting), and may end in a completion toast. The store screen adds
// one as its child, polls IsSucceed / IsFailed and kills it.

#include <cstdint>
#include <memory>
#include <string>

#include "api/gacha/GachaRouletteSpin.h"
#include "api/shop/PassportPurchase.h"
#include "api/shop/ShopSupplyPurchase.h"
#include "api/shop/ShopSupplySpin.h"
#include "net/FetchDataState.h"

namespace Vantor {

// The family's common part: the fetch settings, no status of its own, and the success toast.
class FetchShopPurchaseState : public FetchDataState {
 public:
  FetchShopPurchaseState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record);

  // Fills the request; the base's error routes (ERROR_UNHANDLE, the time-out) are left out on purpose.
  void ModifyParameter(ConnectionBase& record) override;

 protected:
  virtual std::shared_ptr<Parameter::RequestData> MakeRequest() = 0;
  // The CommonSuccess toast; done once it has closed.
  bool CompleteToast(SubState& child, const std::string& titleKey, const std::string& textKey,
                     const std::string& name);
};

// "passport/purchase". A reply whose sale is over (or that cannot be read) fails after its dialog; a bought
// passport is told by a toast naming it, and the state succeeds once that toast has closed.
class FetchShopPassportPurchase : public FetchShopPurchaseState {
 public:
  FetchShopPassportPurchase(IBehaviour* parent, int32_t passport_id, int32_t consumption_id);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool CompleteAction(SubState& child) override;
  std::string GetErrorText(ResponseStatus status) override;

  int32_t passport_id = 0;
  int32_t consumption_id = 0;
  std::shared_ptr<PassportPurchase::Result> result;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

// "gacha/roulette_spin": the drawn prize comes back in `result.reward_id`. No toast of its own; only a reply
// that cannot be read fails (there is no prize to show).
class FetchShopRoulettePurchase : public FetchShopPurchaseState {
 public:
  FetchShopRoulettePurchase(IBehaviour* parent, int32_t rouletteId);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !result; }
  std::string GetErrorText(ResponseStatus status) override;

  int32_t rouletteId = 0;
  std::shared_ptr<GachaRouletteSpin::Result> result;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

// "supply/purchase". A reply whose sale is over (or that cannot be read) fails after its dialog; a bought
// supply is told by a toast naming it, and the state succeeds once that toast has closed.
class FetchShopSupplyPurchase : public FetchShopPurchaseState {
 public:
  FetchShopSupplyPurchase(IBehaviour* parent, int32_t supply_id, int32_t consumption_id);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool CompleteAction(SubState& child) override;
  std::string GetErrorText(ResponseStatus status) override;

  int32_t supply_id = 0;
  int32_t consumption_id = 0;
  std::shared_ptr<ShopSupplyPurchase::Result> result;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

// "supply/spin": the drawn entry, the reel's entries and the replacement of a duplicate come back in
// `result`. No toast; only a reply that cannot be read fails (there is no draw to play).
class FetchShopSupplyGachaPurchase : public FetchShopPurchaseState {
 public:
  FetchShopSupplyGachaPurchase(IBehaviour* parent, int32_t expansionId, int32_t consumptionId);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return !result; }
  std::string GetErrorText(ResponseStatus status) override;

  int32_t expansionId = 0;
  int32_t consumptionId = 0;
  std::shared_ptr<ShopSupplySpin::Result> result;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

}  // namespace Vantor
