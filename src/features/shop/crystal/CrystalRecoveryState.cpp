/*
 * Runs the recovery as a small state machine, driven by OnUpdateState. A toast comes first, then
 * CheckCrystal and FetchCrystal alternate, taking one receipt per round until the shared stack is
 * empty, which leads to Succeed. The first refused receipt leads to Failed and leaves the rest on
 * the stack. Both end states do nothing more and are read through IsSucceed and IsFailed.
 */
#include "features/shop/crystal/CrystalRecoveryState.h"

#include <exception>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

CrystalRecoveryState::CrystalRecoveryState(IBehaviour* parent, eng::Transform* transform, RecoveryStack stack,
                                           NodeRef<Purchaser> _purchaser)
    : NUIBehaviour(parent, transform), recoveryPaymentPostData(std::move(stack)), purchaser(std::move(_purchaser)) {}

void CrystalRecoveryState::OnUpdateState() {
  SubState& s = state();
  const bool entered = s.IsOnEnter();
  switch (static_cast<State>(s.GetState())) {
    case State::Popup: {
      if (!entered) {
        if (m_ToastClosed) GoTo(State::CheckCrystal);
        break;
      }
      VM* owner = vm();
      // The listener goes through a NodeRef and tests it, since the toast may close after this
      // node is gone.
      NodeRef<CrystalRecoveryState> self(this);
      bool shown = false;
      try {
        auto toast = ToastData::Build(ToastType::None, UI::T::_("CrystalShop_Restore_Title"),
                                      UI::T::_("CrystalShop_Restore_Main"));
        toast->CloseListener([self](UIAnswerPtr) {
          if (CrystalRecoveryState* r = self.get()) r->m_ToastClosed = true;
        });
        shown = owner && toast->Presenter(*owner);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
      // Without a toast on screen the close listener would never run and Popup would wait forever,
      // so a missing owner, a refusal or an exception moves straight on.
      if (!shown) GoTo(State::CheckCrystal);
      break;
    }
    case State::CheckCrystal:
      // The stack is shared, so a receipt pushed during an earlier round is still found here. A
      // null stack counts as empty.
      if (entered) GoTo(recoveryPaymentPostData && !recoveryPaymentPostData->empty() ? State::FetchCrystal : State::Succeed);
      break;
    case State::FetchCrystal: {
      if (entered) {
        paymentPostData = recoveryPaymentPostData->back();
        // Taken off before posting, so each round shortens the stack: with A then B pushed, B is
        // posted first, then A, then the check finds nothing.
        recoveryPaymentPostData->pop_back();
        auto master = MasterDataManager::MasterDataSet();
        auto record = master ? master->GetPurchaseByProductId(paymentPostData.product_id) : nullptr;
        if (!record) {
          // Nothing to post it as: left unconfirmed for the store client to report again.
          Debug::LogError("CrystalRecoveryState: no purchase record for the product " + paymentPostData.product_id);
          GoTo(State::CheckCrystal);
          break;
        }
        connectionStateBase = MakeNode<FetchShopCrystalPurchase>(*this, record->id, paymentPostData, true);
        break;
      }
      // A refused receipt is not put back.
      if (auto succeeded = FetchShopCrystalPurchase::TakeResult(connectionStateBase, purchaser.get()))
        GoTo(*succeeded ? State::CheckCrystal : State::Failed);
      break;
    }
    case State::Succeed:
    case State::Failed: break;
  }
}

}  // namespace Vantor
