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
#include "data/connection/FetchDataState.h"
#include "net/HKWWW.h"
#include "net/ReadReply.h"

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
  bool CompleteToast(SubState& child, const std::string& titleKey, const std::string& textKey, const std::string& name);
  // The end-of-sale text when `endOfSale`, `failedKey`'s otherwise.
  static std::string PurchaseErrorText(bool endOfSale, const char* failedKey);
};

// What a purchase says: the call (named in the line of a reply that cannot be read), its failure text and,
// for goods told by a toast, the toast's title and text (the text naming the goods).
struct ShopPurchaseTexts {
  const char* method;
  const char* failedKey;
  const char* toastTitleKey = nullptr;
  const char* toastTextKey = nullptr;
};

// A purchase whose reply's result is kept in `result`: a reply that cannot be read fails after its dialog,
// and so does one whose sale is over (a result with `out_of_term`, with the end-of-sale text). With toast
// texts, the bought goods are told by a toast naming them (GoodsName) and the state succeeds once it has
// closed.
template <class Record, const ShopPurchaseTexts& Texts>
class ShopPurchaseState : public FetchShopPurchaseState {
 public:
  using Result = typename Record::Result;
  static constexpr bool kHasTerm = requires(Result r) { r.out_of_term; };

  explicit ShopPurchaseState(IBehaviour* parent) : FetchShopPurchaseState(parent, std::make_shared<Record>()) {}

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) override {
    const auto response = ReadReply<typename Record::ResponseData>(reply, Texts.method);
    result = response ? response->result : nullptr;
  }
  bool HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) override { return !result || EndOfSale(); }
  bool CompleteAction(SubState& child) override {
    if (!Texts.toastTitleKey) return true;
    return CompleteToast(child, Texts.toastTitleKey, Texts.toastTextKey, GoodsName());
  }
  std::string GetErrorText(ResponseStatus) override { return PurchaseErrorText(EndOfSale(), Texts.failedKey); }

  std::shared_ptr<Result> result;

 protected:
  // The goods' name in the toast.
  virtual std::string GoodsName() const { return {}; }

 private:
  bool EndOfSale() const {
    if constexpr (kHasTerm) return result && result->out_of_term;
    return false;
  }
};

inline constexpr ShopPurchaseTexts kPassportPurchaseTexts{"passport/purchase", "Download_PassportPurchaseFailed",
                                                          "PassportShop_BuyCompleteTitle",
                                                          "PassportShop_BuyCompleteDescription"};
inline constexpr ShopPurchaseTexts kRoulettePurchaseTexts{"gacha/roulette_spin",
                                                          "Common_Connection_Error_DefaultMessage"};
inline constexpr ShopPurchaseTexts kSupplyPurchaseTexts{"supply/purchase", "Download_SupplyPurchaseFailed",
                                                        "SupplyShop_BuyCompleteTitle",
                                                        "SupplyShop_BuyCompleteDescription"};
inline constexpr ShopPurchaseTexts kSupplySpinTexts{"supply/spin", "Download_SupplyPurchaseFailed"};

// "passport/purchase", the toast naming the passport.
class FetchShopPassportPurchase : public ShopPurchaseState<PassportPurchase, kPassportPurchaseTexts> {
 public:
  FetchShopPassportPurchase(IBehaviour* parent, int32_t passport_id, int32_t consumption_id);

  int32_t passport_id = 0;
  int32_t consumption_id = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
  std::string GoodsName() const override;
};

// "gacha/roulette_spin": the drawn prize comes back in `result.reward_id`. No toast of its own; only a reply
// that cannot be read fails (there is no prize to show).
class FetchShopRoulettePurchase : public ShopPurchaseState<GachaRouletteSpin, kRoulettePurchaseTexts> {
 public:
  FetchShopRoulettePurchase(IBehaviour* parent, int32_t rouletteId);

  int32_t rouletteId = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

// "supply/purchase", the toast naming the supply.
class FetchShopSupplyPurchase : public ShopPurchaseState<ShopSupplyPurchase, kSupplyPurchaseTexts> {
 public:
  FetchShopSupplyPurchase(IBehaviour* parent, int32_t supply_id, int32_t consumption_id);

  int32_t supply_id = 0;
  int32_t consumption_id = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
  std::string GoodsName() const override;
};

// "supply/spin": the drawn entry, the reel's entries and the replacement of a duplicate come back in
// `result`. No toast; only a reply that cannot be read fails (there is no draw to play).
class FetchShopSupplyGachaPurchase : public ShopPurchaseState<ShopSupplySpin, kSupplySpinTexts> {
 public:
  FetchShopSupplyGachaPurchase(IBehaviour* parent, int32_t expansionId, int32_t consumptionId);

  int32_t expansionId = 0;
  int32_t consumptionId = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
};

}  // namespace Vantor
