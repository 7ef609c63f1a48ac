/*
 * Runs a purchase flow against a simulated store whose unconfirmed purchases live as JSON in the
 * key-value store. Initialize and InitiatePurchase only queue work on the main thread; the queued
 * step reads the store's scripts and calls the listener. A successful purchase is stored,
 * reported, and removed once confirmed, either by the listener's answer or by a later
 * ConfirmPendingPurchase. Whatever remains is reported again after the next successful
 * initialisation that lists its product.
 */
#include "platform/services/iap/StoreClient.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/prefs/KeyValueStore.h"

namespace plat::iap {

SimulatedStore::SimulatedStore(eng::Engine&) {}

SimulatedStore& SimulatedStore::Current() { return eng::Engine::Current().Service<SimulatedStore>(); }

std::vector<PendingPurchase> SimulatedStore::ParsePending(const std::string& text) {
  std::vector<PendingPurchase> out;
  // With exceptions turned off, broken text parses to a discarded value, which is not an array and
  // so gives an empty list.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) return out;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_array() || entry.size() != 3) continue;
    if (!entry[0].is_string() || !entry[1].is_string() || !entry[2].is_string()) continue;
    out.push_back({entry[0].get<std::string>(), entry[1].get<std::string>(), entry[2].get<std::string>()});
  }
  return out;
}

std::vector<PendingPurchase> SimulatedStore::Pending() const {
  return ParsePending(prefs::KeyValueStore::Default().GetString(kPendingKey, "[]"));
}

void SimulatedStore::SetPending(const std::vector<PendingPurchase>& pending) {
  nlohmann::json list = nlohmann::json::array();
  // The order of the three strings matters, as ParsePending reads them back by position.
  for (const PendingPurchase& p : pending) list.push_back({p.productId, p.transactionId, p.receipt});
  auto& store = prefs::KeyValueStore::Default();
  store.SetString(kPendingKey, list.dump());
  store.Save();
}

void SimulatedStore::AddPending(PendingPurchase purchase) {
  auto pending = Pending();
  pending.push_back(std::move(purchase));
  SetPending(pending);
}

std::string SimulatedStore::NextTransactionId() {
  // Unique across runs as well: the pending list may hold ids of an earlier run.
  const auto pending = Pending();
  std::string id;
  do {
    // issued_ starts at 0 with each store object. With sim.1 and sim.2 still pending from before,
    // the first id given out is sim.3.
    id = "sim." + std::to_string(++issued_);
  } while (std::any_of(pending.begin(), pending.end(), [&](const PendingPurchase& p) { return p.transactionId == id; }));
  return id;
}

StoreClient::StoreClient() : alive_(std::make_shared<StoreClient*>(this)) {
  if (eng::Engine::HasCurrent()) engine_ = &eng::Engine::Current();
}

// Queued actions hold only a weak pointer to this cell, so one that runs after destruction finds
// nothing to call.
StoreClient::~StoreClient() { *alive_ = nullptr; }

void StoreClient::Later(std::function<void(StoreClient&)> action) {
  std::weak_ptr<StoreClient*> alive = alive_;
  eng::MainThreadQueue::Post([alive, action = std::move(action)] {
    if (auto self = alive.lock(); self && *self) action(**self);
  });
}

// The pointer goes into products_, so it holds only until the vector is cleared or grows.
Product* StoreClient::Find(const std::string& id) {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.definition.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

const Product* StoreClient::WithID(const std::string& id) const {
  return const_cast<StoreClient*>(this)->Find(id);
}

void StoreClient::Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) {
  // A call while the first is still queued is ignored too. After a failure both flags are false,
  // so Initialize may be called again.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  listener_ = &listener;
  Later([definitions = std::move(definitions)](StoreClient& self) {
    self.initializing_ = false;
    SimulatedStore& store = SimulatedStore::Current();
    if (store.initializationFailure) {
      self.listener_->OnInitializeFailed(*store.initializationFailure);
      return;
    }
    self.products_.clear();
    for (ProductDefinition d : definitions) {
      if (std::find(store.unknownProducts.begin(), store.unknownProducts.end(), d.id) != store.unknownProducts.end())
        continue;
      // For a repeated id the first definition wins.
      if (self.Find(d.id)) continue;
      if (d.storeSpecificId.empty()) d.storeSpecificId = d.id;
      Product product;
      product.definition = d;
      auto meta = store.metadata.find(d.id);
      if (meta != store.metadata.end()) {
        product.metadata = meta->second;
      } else {
        product.metadata.localizedTitle = d.id;
      }
      self.products_.push_back(std::move(product));
    }
    if (self.products_.empty()) {
      self.listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
      return;
    }
    // Set before the callback, so the listener already sees initialized() as true inside
    // OnInitialized.
    self.initialized_ = true;
    StoreListener* listener = self.listener_;
    listener->OnInitialized(self, self.extensions_);
    // Purchases never confirmed, of this run or an earlier one, are reported again.
    for (const PendingPurchase& p : store.Pending())
      if (self.Find(p.productId)) self.Report(p);
  });
}

void StoreClient::Report(const PendingPurchase& purchase) {
  Product* product = Find(purchase.productId);
  if (!product || !listener_) return;
  product->transactionID = purchase.transactionId;
  product->receipt = purchase.receipt;
  // The listener gets a copy because it may confirm inside ProcessPurchase, which clears these
  // fields on the product itself.
  const Product reported = *product;
  if (listener_->ProcessPurchase(reported) == PurchaseProcessingResult::Complete)
    ConfirmPendingPurchase(purchase.productId, purchase.transactionId);
}

void StoreClient::InitiatePurchase(const std::string& productId) {
  Later([productId](StoreClient& self) {
    Product* product = self.Find(productId);
    if (!self.initialized_ || !product) {
      Product unknown;
      unknown.definition.id = productId;
      unknown.definition.storeSpecificId = productId;
      unknown.availableToPurchase = false;
      if (self.listener_)
        self.listener_->OnPurchaseFailed(unknown, self.initialized_ ? PurchaseFailureReason::ProductUnavailable
                                                                    : PurchaseFailureReason::PurchasingUnavailable);
      return;
    }
    SimulatedStore& store = SimulatedStore::Current();
    auto pending = store.Pending();
    // Comes before the scripted outcomes, so a refused attempt does not use one up.
    if (std::any_of(pending.begin(), pending.end(), [&](const PendingPurchase& p) { return p.productId == productId; })) {
      self.listener_->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
      return;
    }
    // An empty entry scripts a success. With a queue of empty, UserCancelled, the first purchase
    // succeeds, the second fails once the first is confirmed, and the third succeeds because the
    // queue has run out.
    auto& queue = store.outcomes[productId];
    std::optional<PurchaseFailureReason> outcome;
    if (!queue.empty()) {
      outcome = queue.front();
      queue.pop_front();
    }
    if (outcome) {
      self.listener_->OnPurchaseFailed(*product, *outcome);
      return;
    }
    PendingPurchase made;
    made.productId = productId;
    made.transactionId = store.NextTransactionId();
    made.receipt = nlohmann::json{{"Store", "fake"}, {"TransactionID", made.transactionId}, {"Payload", productId}}.dump();
    pending.push_back(made);
    // Must be stored before Report: a Complete answer confirms at once and has to find the entry
    // to remove it. In the other order a delivered purchase would stay pending.
    store.SetPending(pending);
    self.Report(made);
  });
}

void StoreClient::ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId) {
  SimulatedStore& store = SimulatedStore::Current();
  auto pending = store.Pending();
  auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingPurchase& p) {
    return p.productId == productId && p.transactionId == transactionId;
  });
  if (it != pending.end()) {
    pending.erase(it);
    store.SetPending(pending);
  }
  // The product shows only the purchase reported last. Confirming sim.1 while it shows sim.2
  // leaves its fields alone.
  if (Product* product = Find(productId); product && product->transactionID == transactionId) {
    product->transactionID.clear();
    product->receipt.clear();
  }
}

}  // namespace plat::iap
