/*
 * Wraps the store client and turns its callbacks into events for the screens. Init creates the
 * client and registers this object as its listener; the products can be read and purchases
 * confirmed only after OnInitialized has stored both pointers. A paid purchase is reported as
 * pending and stays so until CompletePurchase is called with its data. The file also builds the
 * product model and writes its price as text.
 */
#include "features/shop/crystal/Purchaser.h"

#include <utility>

#include "assets/T.h"
#include "core/korvet/Debug.h"

namespace Vantor {

using plat::iap::InitializationFailureReason;
using plat::iap::PurchaseFailureReason;

PaymentPostData::PaymentPostData(const plat::iap::Product& purchased)
    : product_id(purchased.definition.storeSpecificId),
      product_name(purchased.definition.id),
      transaction_id(purchased.transactionID),
      receipt(purchased.receipt) {}

Purchaser::Purchaser(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

Purchaser::~Purchaser() = default;

void Purchaser::Init(const std::vector<plat::iap::ProductDefinition>& productDefinitions) {
  // The client exists from the first call on, before the store has answered, so it also blocks a
  // second Init during that wait.
  if (IsInitialized() || client_) return;
  client_ = std::make_unique<plat::iap::StoreClient>();
  std::vector<plat::iap::ProductDefinition> definitions;
  for (plat::iap::ProductDefinition d : productDefinitions) {
    // Whatever type the caller gave is replaced, so every product is registered as one that can be
    // bought repeatedly.
    d.type = plat::iap::ProductType::Consumable;
    definitions.push_back(std::move(d));
  }
  client_->Initialize(*this, std::move(definitions));
}

const std::vector<plat::iap::Product>* Purchaser::GetProductCollection() const {
  if (!IsInitialized()) {
    Debug::LogError("Purchaser: the store is not initialised");
    return nullptr;
  }
  // Points at the store client's own list, not a copy, so it must not be kept longer than the
  // client.
  return &storeController->products();
}

void Purchaser::CompletePurchase(const PaymentPostData& paid) {
  if (!IsInitialized()) {
    Debug::LogError("Purchaser: the store is not initialised, nothing to confirm");
    return;
  }
  Debug::Log("Purchaser: confirm pending purchase " + paid.product_id);
  storeController->ConfirmPendingPurchase(paid.product_id, paid.transaction_id);
}

std::string Purchaser::InitFailedMessage(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::AppNotKnown: return "The application is not registered with the store";
    case InitializationFailureReason::NoProductsAvailable: return "No products are available";
    case InitializationFailureReason::PurchasingUnavailable: return "Buying is unavailable on this device";
  }
  // Reached only by a value outside the enumerators above.
  return "The store could not be initialised";
}

std::string Purchaser::BuyFailedMessage(PurchaseFailureReason reason) {
  const char* text = nullptr;
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: text = "現在、システムの購入機能が利用できません"; break;
    case PurchaseFailureReason::ExistingPurchasePending: text = "新たに購入をリクエストしましたが、すでに購入処理中でした"; break;
    case PurchaseFailureReason::ProductUnavailable: text = "ストアで購入できる商品ではありません"; break;
    case PurchaseFailureReason::SignatureInvalid: text = "課金レシートのシグネチャ検証に失敗しました"; break;
    case PurchaseFailureReason::UserCancelled: text = "キャンセルしました"; break;
    case PurchaseFailureReason::PaymentDeclined: text = "支払いが拒否されました"; break;
    case PurchaseFailureReason::DuplicateTransaction: text = "重複しています"; break;
    case PurchaseFailureReason::Unknown: text = "未定義のエラー"; break;
  }
  // A reason outside the list leaves text null, and the message is then the prefix alone.
  return std::string(kBuyFailedPrefix) + (text ? text : "");
}

void Purchaser::OnInitialized(plat::iap::StoreClient& controller, plat::iap::ExtensionProvider& extensions) {
  // Both pointers are set before the event, because IsInitialized needs both and a listener may
  // ask for the products right away.
  storeController = &controller;
  storeExtensionProvider = &extensions;
  onInitDone.Invoke();
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  const std::string message = InitFailedMessage(reason);
  Debug::Log("Purchaser: initialisation failed: " + message);
  // Dropped before the event is raised, so that Init gets past its guard again, even when called
  // from a listener of onInitFailed.
  client_.reset();
  onInitFailed.Invoke(message);
}

plat::iap::PurchaseProcessingResult Purchaser::ProcessPurchase(const plat::iap::Product& purchased) {
  onBuyContinue.Invoke(PaymentPostData(purchased));
  // Pending keeps the purchase open at the store while its receipt is posted. Reporting it
  // complete here would close it before it has been credited.
  return plat::iap::PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const plat::iap::Product& product, PurchaseFailureReason reason) {
  const std::string message = BuyFailedMessage(reason);
  // The log line drops the prefix. BuyFailedMessage always starts with it, so the cut never lies
  // past the end.
  Debug::Log("Purchaser: purchase failed: " + message.substr(std::string(kBuyFailedPrefix).size()) + " product:" +
             product.definition.id + " store id:" + product.definition.storeSpecificId + " type:" +
             std::to_string(static_cast<int>(product.definition.type)));
  // Both events are raised for every reason, this one first. It carries the store's own id, while
  // onBuyFailed carries the definition's id.
  onBuyCancel.Invoke(product.definition.storeSpecificId);
  onBuyFailed.Invoke(product.definition.id, message);
}

std::shared_ptr<PurchaseModel> PurchaseModel::Build(std::shared_ptr<MasterData::MPurchase> mpurchase,
                                                    const plat::iap::Product* product, int32_t limitAmount) {
  // The getters use the record without testing it, so no model is built without one.
  if (!mpurchase) return nullptr;
  auto model = std::make_shared<PurchaseModel>();
  model->mpurchase = std::move(mpurchase);
  // Stays empty for a product that the store does not list.
  if (product) model->data = product->metadata;
  model->m_LimitAmount = limitAmount;
  return model;
}

std::string PurchaseModel::PriceText(int32_t hundredths) {
  // Widened first, because the lowest int32_t has no positive counterpart in 32 bits.
  const int64_t value = hundredths;
  const bool negative = value < 0;
  const int64_t magnitude = negative ? -value : value;
  std::string text = std::to_string(magnitude / 100);
  const int64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    // The tens digit is written even when it is 0, the last digit only when it is not: 1205 gives
    // 12.05, 1250 gives 12.5 and -50 gives -0.5.
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return negative ? "-" + text : text;
}

std::string PurchaseModel::priceString() const {
  // Uses the master record's price, not the store's metadata, so it also works when data is empty.
  return UI::T::_("CrystalShop_CrystalPrice", {PriceText(mpurchase->price)});
}

}  // namespace Vantor
