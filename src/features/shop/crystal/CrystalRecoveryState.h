#pragma once
// Posts the paid receipts that reached the crystal store while no purchase of its own ran, last pushed
// first, after telling the player that an earlier purchase is being restored.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/tree/NUIBehaviour.h"
#include "features/shop/crystal/CrystalPurchaseState.h"
#include "features/shop/crystal/Purchaser.h"

namespace Vantor {

// The store's stack of receipts, shared with the recovery (never copied).
using RecoveryStack = std::shared_ptr<std::vector<PaymentPostData>>;

class CrystalRecoveryState : public NUIBehaviour {
 public:
  enum class State : int32_t { Popup = 0, CheckCrystal = 1, FetchCrystal = 2, Succeed = 3, Failed = 4 };

  CrystalRecoveryState(IBehaviour* parent, eng::Transform* transform, RecoveryStack recoveryPaymentPostData,
                       NodeRef<Purchaser> purchaser);

  bool IsSucceed() { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }

  void OnUpdateState() override;

  RecoveryStack recoveryPaymentPostData;
  NodeRef<Purchaser> purchaser;
  PaymentPostData paymentPostData;
  NodeRef<FetchShopCrystalPurchase> connectionStateBase;

 private:
  void GoTo(State next) { state().SetState(static_cast<int>(next), true); }
  bool m_ToastClosed = false;
};

}  // namespace Vantor
