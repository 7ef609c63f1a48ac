#pragma once
// One purchase of a crystal product with real money: the server opens an order, the channel SDK takes the
// payment, then the client posts the paid order ("purchase/order") itself or polls "purchase/check" until the
// SDK's own server notice has reached the game server. Also the order post used by the recovery, and the
// paid orders of the posting road kept in the protected store until the server has credited them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/sdk/SDKRecords.h"
#include "features/shop/crystal/Purchaser.h"
#include "data/connection/FetchDataState.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

// A paid order not yet credited: kept so that a crash or a failed post does not lose it.
struct KeptCrystalOrder {
  std::string orderId;
  std::string productId;
  bool operator==(const KeptCrystalOrder&) const = default;
};

class KeptCrystalOrders {
 public:
  static constexpr const char* kKey = "CRYSTAL_KEPT_ORDERS";
  static std::vector<KeptCrystalOrder> Load();
  // Once per order id.
  static void Keep(const KeptCrystalOrder& order);
  static void Remove(const std::string& orderId);
  // A stored list; entries that are not two non-empty strings are dropped, anything else gives none.
  static std::vector<KeptCrystalOrder> Parse(const std::string& text);

 private:
  static void Store(const std::vector<KeptCrystalOrder>& orders);
};

// "purchase/order" for one paid receipt. Only 409 (already credited) goes to the error step; a SUCCESS with
// "X-ERR" fails with the header's text and its player-data changes are not merged.
class FetchShopCrystalPurchase : public FetchDataState {
 public:
  FetchShopCrystalPurchase(IBehaviour* parent, int32_t purchaseId, PaymentPostData paymentPostData, bool dispComplate,
                           std::optional<Headers> extraHeaders = std::nullopt);

  void ModifyParameter(PurchaseConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override { return hasError; }
  void OnError(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool CompleteAction(SubState& child) override;
  std::string GetErrorText(ResponseStatus status) override;
  bool IsPaymentConflict() const { return responseStatus == ResponseStatus::PAYMENT_ERROR_CONFLICT; }
  // For the owner's poll: none while the post runs. Once it has ended (or is gone: a failure) the store
  // purchase is confirmed when the server has the order, credited now or before, the post is killed and
  // forgotten, and the answer is whether it succeeded.
  static std::optional<bool> TakeResult(NodeRef<FetchShopCrystalPurchase>& post, Purchaser* purchaser);

  int32_t purchaseId = 0;
  PaymentPostData paymentPostData;
  bool dispComplate = false;
  bool hasError = false;
  std::string errorMsg;
};

class CrystalPurchaseState : public NUIBehaviour {
 public:
  enum class State : int32_t { Purchase = 0, FetchCrystal = 1, CheckOrderStatus = 2, Succeed = 3, Failed = 4, Canceled = 5 };
  enum class PurchaseStatus : int32_t { None = 0, Purchasing = 1, Success = 2, Canceled = 3 };
  static constexpr int32_t kMaxChecks = 6;
  static constexpr float kCheckInterval = 3.0f;

  CrystalPurchaseState(IBehaviour* parent, eng::Transform* transform, IPurchaseModelPtr selectPurchase,
                       NodeRef<Purchaser> purchaser);
  ~CrystalPurchaseState() override;

  bool IsSucceed() { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() { return state().IsState(static_cast<int>(State::Canceled)); }
  // The order the server opened for this purchase; none before "purchase/generate" answers.
  const std::optional<std::string>& orderId() const { return payData.orderId; }
  // Whether the flow took its paid receipt already.
  bool tookReceipt() const { return paymentPostData.has_value(); }

  void OnUpdateState() override;
  void OnKill() override;

  // The payment request of a product (the order id left empty).
  static SDK::PayData MakePayData(const IPurchaseModel& purchase, const std::string& playerName);

  IPurchaseModelPtr selectPurchase;
  NodeRef<Purchaser> purchaser;
  std::optional<PaymentPostData> paymentPostData;
  NodeRef<FetchShopCrystalPurchase> connectionStateBase;
  UIPresenterRef loadingPresenter;
  UIPresenterRef purchaseFinishDialogPresenter;
  SDK::PayData payData = SDK::PayData::GetDefault();
  PurchaseStatus purchaseStatus = PurchaseStatus::None;
  int32_t checkCount = 0;

 private:
  void EnterPurchase();
  void OnGenerated(std::optional<std::string> orderId);
  void OnPaid(const PaymentPostData& receipt);
  void OnOutcome(const std::string& productId, const std::string& message, State target);
  void SendCheck();
  void Unsubscribe();
  bool InOutcomeState();
  void GoTo(State next) { state().SetState(static_cast<int>(next), true); }
  static eng::Task Poll(NodeRef<CrystalPurchaseState> self);

  std::map<int, int> m_Tokens;  // which event -> its listener token
  eng::CoroutineHandle m_Poll{};
  bool m_Polling = false;
};

}  // namespace Vantor
