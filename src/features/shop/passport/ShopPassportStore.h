#pragma once
// The passport store: a list of the passports on sale, each with its banner, texts, price, rewards and
// period, and payment or purchased marks. A buy press goes through the purchase check (end of sale, then the
// holding of the paying item, then the crystal shortage or a refusal toast), the confirmation and
// "passport/purchase"; the list is built again after a purchase. Card rewards raise a press event that the
// store does not act on.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "core/korvet/nsFlag.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/passport/PassportModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

// ---- rewards of one passport

struct ShopPassportRewardScrollCellData {
  // None for a reward kind without a model: the row stays empty.
  std::shared_ptr<CommonRewardViewItemModel> reward;
  bool operator==(const ShopPassportRewardScrollCellData&) const = default;
};

class ShopPassportRewardScrollViewItem
    : public eng::ComponentT<ShopPassportRewardScrollViewItem, ScrollItemBase<ShopPassportRewardScrollCellData>> {
 public:
  void OnSetup(const ShopPassportRewardScrollCellData& data) override;
  // Bound to the reward view's card press.
  void OnPressCard(CardDetailViewModel& model) { onPressCard.Invoke(model); }

  eng::Ref<CommonRewardViewItem> m_RewardViewItem;
  eng::Ref<eng::ui::Text> m_Name;
  eng::Ref<eng::ui::Text> m_Num;
  UIEvent::OnPressCard onPressCard;
};

class ShopPassportRewardScrollView
    : public eng::ComponentT<ShopPassportRewardScrollView,
                             ScrollViewBase<ShopPassportRewardScrollViewItem, ShopPassportRewardScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  UIEvent::OnPressCard onPressCard;

 protected:
  void OnCreateUIItem(ShopPassportRewardScrollViewItem* item) override;
};

// ---- one passport row

struct ShopPassportProductScrollCellData {
  std::shared_ptr<PassportModel> passportModel;
  bool operator==(const ShopPassportProductScrollCellData&) const = default;
};

class ShopPassportProductScrollViewItem
    : public eng::ComponentT<ShopPassportProductScrollViewItem, ScrollItemBase<ShopPassportProductScrollCellData>> {
 public:
  void OnSetup(const ShopPassportProductScrollCellData& data) override;
  // Raises onPressBuyPassport with the passport and its first option; a passport without one raises nothing.
  void OnPressBuyPassport();
  void OnPressCard(CardDetailViewModel& model) { onPressCard.Invoke(model); }

  ManagedImage m_BannerImage;
  eng::Ref<eng::ui::Text> m_Name;
  eng::Ref<eng::ui::Text> m_Description;
  ManagedAtlasSprite m_PaymentIcon;
  eng::Ref<eng::ui::Text> m_PaymentAmount;
  eng::Ref<ShopPassportRewardScrollView> m_RewardScrollView;
  eng::Ref<eng::ui::Text> m_Period;
  std::vector<eng::Ref<eng::SceneObject>> m_PaymentObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_PurchasedObjects;
  eng::ui::Event<PassportPaymentData> onPressBuyPassport;
  UIEvent::OnPressCard onPressCard;
};

class ShopPassportProductScrollView
    : public eng::ComponentT<ShopPassportProductScrollView,
                             ScrollViewBase<ShopPassportProductScrollViewItem, ShopPassportProductScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  eng::ui::Event<PassportPaymentData> onPressBuyPassport;

 protected:
  void OnCreateUIItem(ShopPassportProductScrollViewItem* item) override;
};

// ---- the store

class ShopPassportStoreView : public eng::ComponentT<ShopPassportStoreView, ViewBase> {
 public:
  // One row per passport in model order, the list at its top.
  void Setup(IBehaviour* parent, const std::shared_ptr<ShopPassportStoreViewModel>& model);

  void OnPressBuyPassport(PassportPaymentData data) { onPressBuyPassport.Invoke(data); }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::Ref<ShopPassportProductScrollView> m_ProductScrollView;
  eng::ui::Event<PassportPaymentData> onPressBuyPassport;
  eng::ui::Event<> onPressClose;
};

class ShopPassportStorePresenter : public UIPresenter<ShopPassportStoreView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PassportStore";
  enum class ShopFlag : int32_t { OnPressPurchase = 0 };
  enum class State : int32_t { Idle = 0, Check = 1, Purchase = 2, CrystalLack = 3 };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(ShopPassportStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<ShopFlag> flag;
  // The press the purchase uses (the confirmation's answer is only tested by type).
  PassportPaymentData selectPassport;
  std::shared_ptr<ShopPassportStoreViewModel> viewModel;
  ShopPurchaseRun<FetchShopPassportPurchase> purchase;

 private:
  void UpdateCheck(SubState& state);
  void UpdatePurchase(SubState& state);
  void Rebuild();

  CloseWatch m_Confirm;
  CrystalLackStep m_CrystalLack;
};

// ---- the confirmation

using ShopBuyPassportConfirmViewModel = ItemPaymentConfirmModel<PassportModel>;

class ShopBuyPassportConfirmView : public eng::ComponentT<ShopBuyPassportConfirmView, ItemPaymentConfirmView> {
 public:
  void Setup(const ShopBuyPassportConfirmViewModel& model);

  ManagedImage m_BannerImage;
};

// Answers UIAnswer::BuyPassport on decide, nothing on cancel.
class ShopBuyPassportConfirmPresenter
    : public ItemPaymentConfirmPresenter<ShopBuyPassportConfirmPresenter, ShopBuyPassportConfirmView, PassportModel,
                                         UIAnswer::BuyPassport, &UIAnswer::BuyPassport::passportId> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PassportStoreConfirm_ScreenModal";

  using ItemPaymentConfirmPresenter::ItemPaymentConfirmPresenter;
};

}  // namespace Vantor
