/*
 * Runs a paid purchase as a state machine driven by three sources: the Purchaser's events, the
 * result of a child post node, and replies gathered by a polling coroutine. The SDK callback does
 * not touch the state directly; it raises a Purchaser event, and the listeners registered on
 * entering Purchase decide whether that event belongs to this order. Paid orders of the posting
 * road are written to the protected store before the event goes out and are removed once the
 * server reports them credited. Callbacks hold a NodeRef and test it again, because the state may
 * be gone when they run.
 */
#include "features/shop/crystal/CrystalPurchaseState.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "api/purchase/PurchaseCheck.h"
#include "api/purchase/PurchaseGenerateOrder.h"
#include "api/purchase/PurchaseOrder.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "net/ReadReply.h"
#include "features/sdk/SDKManager.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "net/WWWClientResponse.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- kept orders ------------------------------------------------------------------------------------------

std::vector<KeptCrystalOrder> KeptCrystalOrders::Parse(const std::string& text) {
  // Parsing runs with exceptions off: malformed text yields a discarded value, which is not an
  // array, so it ends in an empty list just as a stored object or number would. For duplicate
  // order ids the first entry wins, so [{A,p1},{A,p2},{B,p3}] gives A with p1 and B with p3.
  std::vector<KeptCrystalOrder> out;
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) return out;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) continue;
    auto order = entry.find("order_id");
    auto product = entry.find("product_id");
    if (order == entry.end() || product == entry.end() || !order->is_string() || !product->is_string()) continue;
    KeptCrystalOrder kept{order->get<std::string>(), product->get<std::string>()};
    if (kept.orderId.empty() || kept.productId.empty()) continue;
    if (std::find_if(out.begin(), out.end(), [&](const KeptCrystalOrder& o) { return o.orderId == kept.orderId; }) !=
        out.end())
      continue;
    out.push_back(std::move(kept));
  }
  return out;
}

// A missing key reads as "[]", so a first run and an emptied list look the same to callers.
std::vector<KeptCrystalOrder> KeptCrystalOrders::Load() {
  return Parse(plat::prefs::ProtectedStore::Default().GetString(kKey, "[]"));
}

// Replaces the whole stored list, so callers pass the full set they loaded and changed. A failed
// save is logged and not reported back; Keep and Remove return normally in that case.
void KeptCrystalOrders::Store(const std::vector<KeptCrystalOrder>& orders) {
  nlohmann::json list = nlohmann::json::array();
  for (const KeptCrystalOrder& o : orders) list.push_back({{"order_id", o.orderId}, {"product_id", o.productId}});
  auto& store = plat::prefs::ProtectedStore::Default();
  store.SetString(kKey, list.dump());
  if (!store.Save()) Debug::LogWarning("KeptCrystalOrders: the kept orders could not be saved");
}

// An incomplete order is refused here because Parse would drop it on the next load anyway. An id
// already in the list leaves the store unwritten, and the product first stored for it stays.
void KeptCrystalOrders::Keep(const KeptCrystalOrder& order) {
  if (order.orderId.empty() || order.productId.empty()) return;
  auto orders = Load();
  for (const KeptCrystalOrder& o : orders)
    if (o.orderId == order.orderId) return;
  orders.push_back(order);
  Store(orders);
}

void KeptCrystalOrders::Remove(const std::string& orderId) {
  auto orders = Load();
  const auto before = orders.size();
  std::erase_if(orders, [&](const KeptCrystalOrder& o) { return o.orderId == orderId; });
  // Saves only when something was erased, so removing an id that was never kept, as happens on the
  // polling road, costs a load but no write.
  if (orders.size() != before) Store(orders);
}

// ---- the order post ---------------------------------------------------------------------------------------

FetchShopCrystalPurchase::FetchShopCrystalPurchase(IBehaviour* parent, int32_t _purchaseId, PaymentPostData _paymentPostData,
                                                   bool _dispComplate, std::optional<Headers> _extraHeaders)
    : FetchDataState(parent, std::make_shared<PurchaseOrder>(), true, true, SystemDialogType::SubmitOK),
      purchaseId(_purchaseId),
      paymentPostData(std::move(_paymentPostData)),
      dispComplate(_dispComplate) {
  // Assigned in the body because the member is inherited, and a constructor's initializer list
  // cannot name a base's member.
  extraHeaders = std::move(_extraHeaders);
}

// Builds the request from the stored receipt. The transaction_id sent here is also the key under
// which the order was kept, which is what lets OnSuccess and OnError remove the right entry.
void FetchShopCrystalPurchase::ModifyParameter(PurchaseConnectionBase& record) {
  auto request = std::make_shared<PurchaseOrder::RequestData>();
  request->m_purchase_id = purchaseId;
  request->product_id = paymentPostData.product_id;
  request->product_name = paymentPostData.product_name;
  request->transaction_id = paymentPostData.transaction_id;
  request->receipt = paymentPostData.receipt;
  record.Request = request;
  // Not the base's: every other status is the sequence's to handle.
  SetErrorAction(record, ResponseStatus::PAYMENT_ERROR_CONFLICT);
}

void FetchShopCrystalPurchase::OnError(WWWKit::HKWWW&, ResponseStatus status) {
  // Already credited: nothing is left to keep.
  if (status == ResponseStatus::PAYMENT_ERROR_CONFLICT) KeptCrystalOrders::Remove(paymentPostData.transaction_id);
}

void FetchShopCrystalPurchase::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // A SUCCESS status can still carry a refusal in this header. The early return leaves the kept
  // order in the store, so it can be posted again later; hasError and errorMsg then feed
  // HasErrorOnSuccess and GetErrorText.
  if (reply.Data() && reply.Data()->IsResponseHeader("X-ERR")) {
    hasError = true;
    errorMsg = reply.Data()->GetResponseHeader("X-ERR");
    Debug::LogError("purchase/order refused: " + errorMsg);
    return;
  }
  KeptCrystalOrders::Remove(paymentPostData.transaction_id);
}

// The server's own text is available only after a refusal by header; for other failures hasError
// is still false and the default text is used.
std::string FetchShopCrystalPurchase::GetErrorText(ResponseStatus) {
  return hasError ? errorMsg : UI::T::_("CrystalShop_BuyFailedDescription");
}

std::optional<bool> FetchShopCrystalPurchase::TakeResult(NodeRef<FetchShopCrystalPurchase>& post, Purchaser* purchaser) {
  FetchShopCrystalPurchase* node = post.get();
  if (!node) return false;
  // An empty optional means "still running", which callers must tell apart from a present false.
  if (!node->IsSucceed() && !node->IsFailed()) return std::nullopt;
  const bool succeeded = node->IsSucceed();
  // A conflict confirms the store purchase yet still returns false, since the post itself did not
  // succeed. This has to come before Kill and Reset, as the receipt is read from the node.
  if ((succeeded || node->IsPaymentConflict()) && purchaser) purchaser->CompletePurchase(node->paymentPostData);
  node->Kill();
  post.Reset();
  return succeeded;
}

// Returns true when the completion step is over. Child state 0 shows the toast on entry and then
// waits; closing the toast sets child state 1, which ends the step. With no display wanted, no VM,
// no presenter or an exception, it ends at once, so a credited purchase never hangs on its toast.
bool FetchShopCrystalPurchase::CompleteAction(SubState& child) {
  if (!dispComplate) return true;
  if (child.IsState(1)) return true;
  if (!child.IsState(0) || !child.IsOnEnter()) return false;
  VM* owner = vm();
  if (!owner) return true;
  auto master = MasterDataManager::MasterDataSet();
  auto record = master ? master->GetPurchase(purchaseId) : nullptr;
  const std::string name = record && record->name ? *record->name : std::string();
  NodeRef<FetchShopCrystalPurchase> self(this);
  try {
    auto toast = ToastData::Build(ToastType::CommonSuccess, UI::T::_("CrystalShop_BuyCompleteTitle"),
                                  UI::T::_("CrystalShop_BuyCompleteDescription", {name}));
    toast->CloseListener([self](UIAnswerPtr) {
      if (FetchShopCrystalPurchase* node = self.get()) node->state().GetChild().SetState(1);
    });
    return toast->Presenter(*owner) == nullptr;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return true;
  }
}

// ---- the purchase -----------------------------------------------------------------------------------------

namespace {

// The values serve as keys of m_Tokens, so that Unsubscribe can hand each token back to the event
// that issued it.
enum class PurchaseEvent : int { Continue = 0, Cancel = 1, OutOfTime = 2, Failed = 3 };

// Gives an empty string while the player data or the name is not there, so an order can be
// prepared without them.
std::string CrystalPlayerName() {
  auto players = PlayerDataManager::PlayerDataSet();
  auto player = players ? players->GetPlayer() : nullptr;
  return player && player->name ? *player->name : std::string();
}

}  // namespace

CrystalPurchaseState::CrystalPurchaseState(IBehaviour* parent, eng::Transform* transform, IPurchaseModelPtr _selectPurchase,
                                           NodeRef<Purchaser> _purchaser)
    : NUIBehaviour(parent, transform), selectPurchase(std::move(_selectPurchase)), purchaser(std::move(_purchaser)) {}

// Covers a state destroyed without OnKill. After OnKill the token map is already empty and this
// does nothing.
CrystalPurchaseState::~CrystalPurchaseState() { Unsubscribe(); }

// amount is the price of the whole product, while price is derived from it and the crystal count
// by UnitPrice. The order id and sign are filled in later, from the server's reply.
SDK::PayData CrystalPurchaseState::MakePayData(const IPurchaseModel& purchase, const std::string& playerName) {
  SDK::PayData data = SDK::PayData::GetDefault();
  data.productName = purchase.name();
  data.productId = purchase.productId();
  data.count = purchase.crystalNum();
  data.amount = purchase.masterDataPrice();
  data.price = SDK::PayData::UnitPrice(data.amount, data.count);
  data.playerName = playerName;
  data.callbackUrl = std::string();
  data.extraParam = std::string();
  return data;
}

void CrystalPurchaseState::Unsubscribe() {
  Purchaser* p = purchaser.get();
  for (const auto& [event, token] : m_Tokens) {
    // With the Purchaser gone its events are gone too, so there is nothing to detach from and the
    // tokens are just dropped.
    if (!p) break;
    switch (static_cast<PurchaseEvent>(event)) {
      case PurchaseEvent::Continue: p->onBuyContinue.RemoveListener(token); break;
      case PurchaseEvent::Cancel: p->onBuyCancel.RemoveListener(token); break;
      case PurchaseEvent::OutOfTime: p->onBuyOutOfTime.RemoveListener(token); break;
      case PurchaseEvent::Failed: p->onBuyFailed.RemoveListener(token); break;
    }
  }
  m_Tokens.clear();
}

void CrystalPurchaseState::OnKill() {
  Unsubscribe();
  // m_Poll is meaningful only while m_Polling is set; Poll clears the flag when it finishes, so a
  // finished coroutine is not stopped again.
  if (m_Polling) {
    if (CoroutineObject* runner = CoroutineObject::Instance()) runner->StopCoroutine(m_Poll);
    m_Polling = false;
  }
  CloseSimpleNowloading(loadingPresenter);
}

// The states in which a cancel, timeout or failure may still decide the purchase. FetchCrystal is
// left out: there the payment has been taken and the result of the post decides.
bool CrystalPurchaseState::InOutcomeState() {
  return state().IsState(static_cast<int>(State::Purchase)) || state().IsState(static_cast<int>(State::CheckOrderStatus));
}

// The listeners are attached before the order is requested, because OnGenerated may raise
// onBuyFailed itself and this state must hear it to show the dialog.
void CrystalPurchaseState::EnterPurchase() {
  loadingPresenter = OpenSimpleNowloading(vm(), "CrystalPurchaseState");
  NodeRef<CrystalPurchaseState> self(this);
  if (Purchaser* p = purchaser.get()) {
    m_Tokens[static_cast<int>(PurchaseEvent::Continue)] =
        p->onBuyContinue.AddListener(eng::WeakForward(self, &CrystalPurchaseState::OnPaid));
    m_Tokens[static_cast<int>(PurchaseEvent::Cancel)] = p->onBuyCancel.AddListener([self](std::string productId) {
      if (CrystalPurchaseState* s = self.get())
        s->OnOutcome(productId, UI::T::_("CrystalShop_BuyCancelDescription"), State::Canceled);
    });
    m_Tokens[static_cast<int>(PurchaseEvent::OutOfTime)] = p->onBuyOutOfTime.AddListener([self](std::string productId) {
      if (CrystalPurchaseState* s = self.get())
        s->OnOutcome(productId, UI::T::_("CrystalShop_BuyOutOfTimeDescription"), State::Failed);
    });
    m_Tokens[static_cast<int>(PurchaseEvent::Failed)] =
        p->onBuyFailed.AddListener([self](std::string productId, std::string message) {
          if (CrystalPurchaseState* s = self.get())
            s->OnOutcome(productId, message.empty() ? UI::T::_("CrystalShop_BuyFailedDescription") : message, State::Failed);
        });
  }
  // Ends without a dialog, since nothing has been ordered yet. The test also guards the
  // dereference of selectPurchase below and in the later steps that use it unchecked.
  if (!SDKManager::IsInited() || !selectPurchase) {
    GoTo(State::Failed);
    return;
  }
  payData = MakePayData(*selectPurchase, CrystalPlayerName());
  auto record = std::make_shared<PurchaseGenerateOrder>();
  record->Request = std::make_shared<PurchaseGenerateOrder::RequestData>(
      static_cast<int32_t>(SDKManager::GetCurrentSdkType()), SDKManager::IsOrderLocalNotice(), selectPurchase->purchaseId(),
      selectPurchase->productId(), selectPurchase->crystalNum(), selectPurchase->masterDataPrice());
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self](WWWKit::HKWWW& reply, ResponseStatus) {
    auto response = ReadReply<PurchaseGenerateOrder::ResponseData>(reply, "purchase/generate");
    CrystalPurchaseState* s = self.get();
    if (!s) return;
    const auto& result = response ? response->result : nullptr;
    // The signature must be in payData before OnGenerated runs, because that passes payData on to
    // the SDK.
    if (result) s->payData.sign = result->sign;
    s->OnGenerated(result ? result->order_id : std::nullopt);
  });
  if (NodeRef<HttpManager> http = Core::IsEnable() ? Core::httpManager() : NodeRef<HttpManager>()) {
    http->WWW(record);
  } else {
    Debug::LogError("CrystalPurchaseState: no HttpManager, the order was not opened");
  }
}

void CrystalPurchaseState::OnGenerated(std::optional<std::string> orderId) {
  // The reply may arrive after the state was killed or has moved on; starting a payment then would
  // charge for a purchase nobody is waiting for.
  if (killed() || !state().IsState(static_cast<int>(State::Purchase))) return;
  const std::string productId = selectPurchase->productId();
  if (!orderId || orderId->empty()) {
    // No order to pay for: the purchase ends as a failure with the default text.
    if (Purchaser* p = purchaser.get()) p->onBuyFailed.Invoke(productId, "");
    return;
  }
  // Set before Pay, because OnPaid compares the receipt's transaction id with it and drops the
  // receipt if they differ.
  payData.orderId = orderId;
  // The callback captures copies and the Purchaser reference, not this state. A payment that
  // finishes after the screen is gone is therefore still kept and announced.
  NodeRef<Purchaser> store = purchaser;
  const std::string productName = payData.productName.value_or("");
  const std::string order = *orderId;
  const bool localNotice = SDKManager::IsOrderLocalNotice();
  SDKManager::Pay(payData, [store, productId, productName, order, localNotice](bool success, std::string message) {
    if (success) {
      // Kept before anyone hears of it, so a post that never happens is still made later.
      if (localNotice) KeptCrystalOrders::Keep({order, productId});
      SDKDebug::DebugLog("SDK Pay Success", SDKManager::kColour);
      // The order id travels as the receipt's transaction id, and the receipt text stays empty.
      // OnPaid, the kept list and the order post all match on that id.
      if (Purchaser* p = store.get()) p->onBuyContinue.Invoke(PaymentPostData(productId, productName, order, ""));
    } else {
      SDKDebug::DebugLog("SDK Pay Failed", SDKManager::kColour);
      if (Purchaser* p = store.get()) p->onBuyFailed.Invoke(productId, message);
    }
  });
}

void CrystalPurchaseState::OnPaid(const PaymentPostData& receipt) {
  // Only this order's receipt, only once, and only while the purchase waits for it.
  if (!state().IsState(static_cast<int>(State::Purchase)) || paymentPostData) return;
  if (!selectPurchase || receipt.product_id != selectPurchase->productId()) return;
  if (!payData.orderId || receipt.transaction_id != *payData.orderId) return;
  // Stored before the state change, because FetchCrystal dereferences it on entry. Having a value
  // also makes a second receipt for the same order bounce off the check above.
  paymentPostData = receipt;
  // With the local notice the client posts the order itself; otherwise it polls until the server
  // reports the order paid or canceled.
  GoTo(SDKManager::IsOrderLocalNotice() ? State::FetchCrystal : State::CheckOrderStatus);
}

// Shows the outcome and changes state only when the player closes the dialog. Until then the state
// stays where it was, so a late success can still overtake the outcome.
void CrystalPurchaseState::OnOutcome(const std::string& productId, const std::string& message, State target) {
  if (!selectPurchase || productId != selectPurchase->productId()) return;
  if (!InOutcomeState()) return;
  CloseSimpleNowloading(loadingPresenter);
  // CheckOrderStatus raises its event again on every update while the dialog is open. This keeps
  // it to one dialog, and the first outcome's message and target stand.
  if (purchaseFinishDialogPresenter) return;
  VM* owner = vm();
  if (!owner) return;
  NodeRef<CrystalPurchaseState> self(this);
  auto model = SystemDialogViewModel::Build(UI::T::_("CrystalShop_Title"), message, UI::T::_("Common_Decide"))
                   ->CloseListener([self, target](UIAnswerPtr) {
                     CrystalPurchaseState* s = self.get();
                     if (!s) return;
                     s->purchaseFinishDialogPresenter.Reset();
                     // A purchase that succeeded meanwhile stays succeeded.
                     if (s->InOutcomeState()) s->GoTo(target);
                   });
  if (SystemDialogPresenter* dialog = model->Presenter(*owner)) purchaseFinishDialogPresenter = UIPresenterRef(dialog);
}

void CrystalPurchaseState::SendCheck() {
  auto record = std::make_shared<PurchaseCheck>();
  record->Request = std::make_shared<PurchaseCheck::RequestData>(payData.orderId);
  NodeRef<CrystalPurchaseState> self(this);
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self](WWWKit::HKWWW& reply, ResponseStatus) {
    auto response = ReadReply<PurchaseCheck::ResponseData>(reply, "purchase/check");
    CrystalPurchaseState* s = self.get();
    // Replies count only while the status is Purchasing, so the first decisive one wins and later
    // ones are dropped. A status that is neither canceled nor paid changes nothing, and the next
    // check asks again.
    if (!s || !response || !response->result || s->purchaseStatus != PurchaseStatus::Purchasing) return;
    if (response->result->status == PurchaseCheck::Result::kCanceled) {
      s->purchaseStatus = PurchaseStatus::Canceled;
      Debug::Log("支付取消");
    } else if (response->result->status == PurchaseCheck::Result::kPaid) {
      s->purchaseStatus = PurchaseStatus::Success;
      Debug::Log("支付完成");
    }
  });
  if (NodeRef<HttpManager> http = Core::IsEnable() ? Core::httpManager() : NodeRef<HttpManager>()) http->WWW(record);
}

// Static, with the reference taken by value, so the coroutine frame owns its copy and does not
// rely on this object living on. It waits before each check: with 6 checks at 3 seconds they go
// out at about 3, 6, 9, 12, 15 and 18 seconds.
eng::Task CrystalPurchaseState::Poll(NodeRef<CrystalPurchaseState> self) {
  while (self && self->purchaseStatus == PurchaseStatus::Purchasing && self->checkCount < kMaxChecks) {
    co_await eng::Seconds{kCheckInterval};
    // The state may have been destroyed, killed or decided during the wait, so the pointer is
    // fetched again after every suspension.
    CrystalPurchaseState* s = self.get();
    if (!s || s->killed() || s->purchaseStatus != PurchaseStatus::Purchasing) break;
    ++s->checkCount;
    Debug::Log(Korvet::Format("[SDK Pay] Do Check Order Count:{0}", s->checkCount));
    s->SendCheck();
  }
  if (CrystalPurchaseState* s = self.get()) s->m_Polling = false;
}

void CrystalPurchaseState::OnUpdateState() {
  SubState& s = state();
  // Read once at the top, before a branch can change the state through GoTo.
  const bool entered = s.IsOnEnter();
  switch (static_cast<State>(s.GetState())) {
    case State::Purchase:
      if (entered) EnterPurchase();
      break;
    case State::FetchCrystal: {
      if (entered) {
        ConnectionStateBase::Headers headers{{"X-ORDER-MNY", std::to_string(selectPurchase->masterDataPrice())}};
        connectionStateBase = MakeNode<FetchShopCrystalPurchase>(*this, selectPurchase->purchaseId(), *paymentPostData, true,
                                                                 std::move(headers));
        break;
      }
      // The condition tests whether there is an answer at all, not whether it is true: no value
      // keeps waiting, while a present false leads to Failed.
      if (auto succeeded = FetchShopCrystalPurchase::TakeResult(connectionStateBase, purchaser.get()))
        GoTo(*succeeded ? State::Succeed : State::Failed);
      break;
    }
    case State::CheckOrderStatus:
      if (entered) {
        // Both are reset before the coroutine starts, as its loop runs only while the status is
        // Purchasing and the count is below the limit.
        purchaseStatus = PurchaseStatus::Purchasing;
        checkCount = 0;
        if (CoroutineObject* runner = CoroutineObject::Instance()) {
          // Raised before the start, so that a run which ended inside StartCoroutine would not
          // have its cleared flag overwritten.
          m_Polling = true;
          m_Poll = runner->StartCoroutine(Poll(NodeRef<CrystalPurchaseState>(this)));
        }
      }
      // Tested ahead of the timeout, so a paid reply wins even when the checks are used up or the
      // timeout dialog is already open.
      if (purchaseStatus == PurchaseStatus::Success) {
        purchaseStatus = PurchaseStatus::None;
        GoTo(State::Succeed);
        break;
      }
      if (purchaseStatus == PurchaseStatus::Canceled)
        if (Purchaser* p = purchaser.get()) p->onBuyCancel.Invoke(selectPurchase->productId());
      // The count rises before the sixth check is sent, so the timeout is raised on the next
      // update without waiting for that reply. The status is still Purchasing then, and a paid
      // answer arriving late moves the purchase to Succeed. The state is asked again because
      // listeners called just above may have changed it.
      if (checkCount >= kMaxChecks && state().IsState(static_cast<int>(State::CheckOrderStatus)))
        if (Purchaser* p = purchaser.get()) p->onBuyOutOfTime.Invoke(selectPurchase->productId());
      break;
    case State::Succeed:
      if (!entered) break;
      CloseSimpleNowloading(loadingPresenter);
      if (VM* owner = vm()) {
        // The purchase is already settled here, so a toast that cannot be built is logged and the
        // state stays Succeed.
        try {
          ToastData::Build(ToastType::CommonSuccess, UI::T::_("CrystalShop_BuyCompleteTitle"),
                           UI::T::_("CrystalShop_PurchaseSuccess"))
              ->Presenter(*owner);
        } catch (const std::exception& e) {
          Debug::LogException(e);
        }
      }
      break;
    case State::Failed:
    case State::Canceled:
      // Needed although OnOutcome closes the loading too: a failed order post and the early exit
      // of EnterPurchase come here without passing through it.
      if (entered) CloseSimpleNowloading(loadingPresenter);
      break;
  }
}

}  // namespace Vantor
