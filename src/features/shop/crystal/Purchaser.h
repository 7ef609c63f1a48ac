#pragma once
// The crystal store's side of the phone store client: the products it lists, the events through which every
// purchase outcome reaches the screens, and the confirmation that ends a pending purchase once the game
// server has credited it. The crystal product as the screens see it and the receipt posted to the server.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tree/NUIBehaviour.h"
#include "data/master/PurchaseRecords.h"
#include "platform/engine/ui/Event.h"
#include "platform/services/iap/StoreClient.h"

namespace Vantor {

// A paid purchase waiting to be credited, as posted to "purchase/order".
struct PaymentPostData {
  std::string product_id;
  std::string product_name;
  std::string transaction_id;
  std::string receipt;

  PaymentPostData() = default;
  PaymentPostData(std::string productId, std::string productName, std::string transactionId, std::string receiptText)
      : product_id(std::move(productId)),
        product_name(std::move(productName)),
        transaction_id(std::move(transactionId)),
        receipt(std::move(receiptText)) {}
  // From a store-client purchase: its store id, its id, its transaction and receipt.
  explicit PaymentPostData(const plat::iap::Product& purchased);
};

class Purchaser : public NUIBehaviour, private plat::iap::StoreListener {
 public:
  Purchaser(IBehaviour* parent, eng::Transform* transform);
  ~Purchaser() override;

  // Once: later calls on a purchaser that is initialised or initialising do nothing.
  void Init(const std::vector<plat::iap::ProductDefinition>& productDefinitions);
  bool IsInitialized() const { return storeController != nullptr && storeExtensionProvider != nullptr; }
  // None (after an error line) before initialisation.
  const std::vector<plat::iap::Product>* GetProductCollection() const;
  // Tells the store client that this purchase, by its own transaction, is delivered; another pending purchase
  // of the same product is left pending.
  void CompletePurchase(const PaymentPostData& paid);

  // The message of an initialisation failure and of a purchase failure's reason.
  static std::string InitFailedMessage(plat::iap::InitializationFailureReason reason);
  static std::string BuyFailedMessage(plat::iap::PurchaseFailureReason reason);
  static constexpr const char* kBuyFailedPrefix = "購入に失敗しました: ";

  eng::ui::Event<> onInitDone;
  eng::ui::Event<std::string> onInitFailed;
  eng::ui::Event<std::string, std::string> onBuyFailed;  // product id, message
  eng::ui::Event<PaymentPostData> onBuyContinue;
  eng::ui::Event<std::string> onBuyCancel;     // product id
  eng::ui::Event<std::string> onBuyOutOfTime;  // product id

  plat::iap::StoreClient* storeController = nullptr;
  plat::iap::ExtensionProvider* storeExtensionProvider = nullptr;

 private:
  void OnInitialized(plat::iap::StoreClient& controller, plat::iap::ExtensionProvider& extensions) override;
  void OnInitializeFailed(plat::iap::InitializationFailureReason reason) override;
  plat::iap::PurchaseProcessingResult ProcessPurchase(const plat::iap::Product& purchased) override;
  void OnPurchaseFailed(const plat::iap::Product& product, plat::iap::PurchaseFailureReason reason) override;

  std::unique_ptr<plat::iap::StoreClient> client_;
};

class IPurchaseModel {
 public:
  virtual ~IPurchaseModel() = default;
  virtual std::string name() const = 0;
  virtual std::string description() const = 0;
  virtual int32_t crystalNum() const = 0;
  virtual int64_t endAt() const = 0;
  virtual MasterData::LimitType limitType() const = 0;
  virtual std::string atlasPath() const = 0;
  virtual std::string imagePath() const = 0;
  virtual std::string productId() const = 0;
  virtual int32_t purchaseId() const = 0;
  virtual int32_t masterDataPrice() const = 0;
  virtual std::string priceString() const = 0;
  virtual int32_t limitAmount() const = 0;
};

class PurchaseModel : public IPurchaseModel {
 public:
  // `product`: the store product of that id, when there is one.
  static std::shared_ptr<PurchaseModel> Build(std::shared_ptr<MasterData::MPurchase> mpurchase,
                                              const plat::iap::Product* product, int32_t limitAmount);

  std::string name() const override { return mpurchase->name.value_or(""); }
  std::string description() const override { return mpurchase->description.value_or(""); }
  int32_t crystalNum() const override { return mpurchase->crystal_num; }
  int64_t endAt() const override { return mpurchase->end_at; }
  MasterData::LimitType limitType() const override { return mpurchase->GetLimitType(); }
  std::string atlasPath() const override { return mpurchase->atlas_path.value_or(""); }
  std::string imagePath() const override { return mpurchase->image_path.value_or(""); }
  std::string productId() const override { return mpurchase->product_id.value_or(""); }
  int32_t purchaseId() const override { return mpurchase->id; }
  int32_t masterDataPrice() const override { return mpurchase->price; }
  // "CrystalShop_CrystalPrice" with the price in whole units, shortest form (12000: 120, 99: 0.99).
  std::string priceString() const override;
  int32_t limitAmount() const override { return m_LimitAmount; }

  // The master price (hundredths) in whole units as text.
  static std::string PriceText(int32_t hundredths);

  std::shared_ptr<MasterData::MPurchase> mpurchase;
  std::optional<plat::iap::ProductMetadata> data;

 private:
  int32_t m_LimitAmount = 0;
};

using IPurchaseModelPtr = std::shared_ptr<IPurchaseModel>;

}  // namespace Vantor
