#pragma once
// The phone store's in-app purchase client, always in its simulated-store mode. It lists consumable
// products, reports every purchase to its listener and keeps a purchase the listener answers "pending"
// until it is confirmed; pending purchases are kept in the key-value store, so the next initialisation,
// after a restart too, reports them again. The simulated store's outcomes are scripted per engine
// (`SimulatedStore`). Callbacks run on the main thread, from the frame after the call.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace plat::iap {

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason : int32_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

// What the listener answers for a purchase: consumed at once, or kept until ConfirmPendingPurchase.
enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;  // the id itself when empty
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
  // Set while the product has a purchase being reported or pending.
  std::string transactionID;
  std::string receipt;
  bool hasReceipt() const { return !receipt.empty(); }
};

class StoreClient;

// Extensions of the store client; the simulated store has none beyond being present.
class ExtensionProvider {};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreClient& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// One purchase as the simulated store keeps it until it is confirmed.
struct PendingPurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
  bool operator==(const PendingPurchase&) const = default;
};

// Per engine: the simulated store's scripts and its pending purchases. Tests set the scripts.
class SimulatedStore {
 public:
  explicit SimulatedStore(eng::Engine& engine);

  static SimulatedStore& Current();

  // Set: every initialisation fails with it.
  std::optional<InitializationFailureReason> initializationFailure;
  // Products the store does not sell: initialisation leaves them out (none left: NoProductsAvailable).
  std::vector<std::string> unknownProducts;
  // By product id; a product without an entry gets "<id>" as its title and an empty price.
  std::map<std::string, ProductMetadata> metadata;
  // The next outcomes of InitiatePurchase per product, taken in order; none left: the purchase succeeds.
  std::map<std::string, std::deque<std::optional<PurchaseFailureReason>>> outcomes;

  // The unconfirmed purchases, oldest first, as kept in the key-value store.
  std::vector<PendingPurchase> Pending() const;
  // A paid purchase that was never confirmed, as the phone store would keep one from an earlier run.
  void AddPending(PendingPurchase purchase);

  static constexpr const char* kPendingKey = "plat.iap.pending";
  // Reads a stored list; entries that are not three strings are dropped, text that is not a list gives none.
  static std::vector<PendingPurchase> ParsePending(const std::string& text);

 private:
  friend class StoreClient;
  void SetPending(const std::vector<PendingPurchase>& pending);
  std::string NextTransactionId();
  uint64_t issued_ = 0;
};

class StoreClient {
 public:
  StoreClient();
  ~StoreClient();
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  // Always true: this client knows no other mode.
  static bool useFakeStoreAlways() { return true; }

  // Starts the initialisation; the listener must outlive the client (or the client be destroyed first).
  // A second call on an initialised client does nothing.
  void Initialize(StoreListener& listener, std::vector<ProductDefinition> products);
  bool initialized() const { return initialized_; }
  const std::vector<Product>& products() const { return products_; }
  const Product* WithID(const std::string& id) const;

  void InitiatePurchase(const std::string& productId);
  // That one pending purchase (the product's, with that transaction) is delivered: it is not reported again.
  // Another pending purchase of the same product stays pending. Nothing when none matches.
  void ConfirmPendingPurchase(const std::string& productId, const std::string& transactionId);

 private:
  void Later(std::function<void(StoreClient&)> action);
  void Report(const PendingPurchase& purchase);
  Product* Find(const std::string& id);

  StoreListener* listener_ = nullptr;
  std::vector<Product> products_;
  ExtensionProvider extensions_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::shared_ptr<StoreClient*> alive_;
  eng::Engine* engine_ = nullptr;
};

}  // namespace plat::iap
