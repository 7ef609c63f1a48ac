#pragma once
// The crystal store screen: the product list of the phone store client, the buy confirmation, the
// purchase and its recovery of earlier paid receipts, the thanks screen of a device's first purchase and
// the law and trade pages. Beside it the crystal-lack dialog that leads into it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/crystal/CrystalPurchaseState.h"
#include "features/shop/crystal/CrystalRecoveryState.h"
#include "features/shop/crystal/Purchaser.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace plat::iap {
struct Product;
}

namespace Vantor {

struct ShopCrystalProductScrollCellData {
  IPurchaseModelPtr purchaseModel;
  bool isSale = false;  // a limited product
  bool operator==(const ShopCrystalProductScrollCellData&) const = default;

  static ShopCrystalProductScrollCellData Of(IPurchaseModelPtr model);
};

class ShopCrystalStoreViewModel {
 public:
  // The crystals only: no products yet, no empty-list indicator.
  void Build();
  // Every purchase record valid now with purchases left, in sort order, over the store's products.
  void Build(const std::vector<plat::iap::Product>& products);

  int32_t crystal = 0;
  std::vector<IPurchaseModelPtr> purchases;
  bool noItem = false;
};

// One of a product cell's two looks.
class ShopCrystalProductScrollViewItemDispData
    : public eng::ComponentT<ShopCrystalProductScrollViewItemDispData, eng::Behaviour> {
 public:
  void Setup(const IPurchaseModel& model, IManagedResourceUser& user);

  eng::Ref<eng::ui::Text> m_CrystalName;
  eng::Ref<eng::ui::Text> m_CrystalAmount;
  eng::Ref<eng::ui::Text> m_Price;
  ManagedAtlasSprite m_Image;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::SceneObject> m_TimeLimitObject;
  eng::Ref<eng::ui::Text> m_TimeLimitText;
  eng::Ref<eng::ui::Text> m_LimitNumText;
};

class ShopCrystalProductScrollViewItem
    : public eng::ComponentT<ShopCrystalProductScrollViewItem, ScrollItemBase<ShopCrystalProductScrollCellData>> {
 public:
  void OnSetup(const ShopCrystalProductScrollCellData& data) override;
  // Both looks' buy buttons.
  void OnPressBuy() { OnPressItem(); }

  eng::Ref<ShopCrystalProductScrollViewItemDispData> m_BaseData;
  eng::Ref<ShopCrystalProductScrollViewItemDispData> m_SaleData;
};

class ShopCrystalProductScrollView
    : public eng::ComponentT<ShopCrystalProductScrollView,
                             ScrollViewBase<ShopCrystalProductScrollViewItem, ShopCrystalProductScrollCellData>> {};

class ShopCrystalStoreView : public eng::ComponentT<ShopCrystalStoreView, ViewBase> {
 public:
  enum class ViewEvent : int32_t { Law = 0, Trade = 1 };

  void Setup(IBehaviour* parent, const ShopCrystalStoreViewModel& model);
  void OnPressLaw() { m_OnPressViewEvent.Invoke(ViewEvent::Law); }
  void OnPressTrade() { m_OnPressViewEvent.Invoke(ViewEvent::Trade); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_CrystalAmount;
  eng::Ref<ShopCrystalProductScrollView> m_ShopCrystalProductScrollView;
  eng::ui::Event<const ShopCrystalProductScrollCellData&> m_OnPressBuyCrystal;
  eng::ui::Event<ViewEvent> m_OnPressViewEvent;
  eng::ui::Event<> m_OnPressClose;

 private:
  bool m_Bound = false;
};

class ShopCrystalStorePresenter : public UIPresenter<ShopCrystalStoreView> {
 public:
  enum class State : int32_t { Init = 0, Setup = 1, Wait = 2, Confirm = 3, Purchase = 4, Thanks = 5, Law = 6, Trade = 7, Recovery = 8 };
  enum class ShopFlag : int32_t { OnPressPurchase = 0, OnPressLaw = 1, OnPressTrade = 2, OnPressClose = 3 };
  static constexpr const char* kViewAsset = "UIShop_CrystalBuy_FullScreen";

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(ShopCrystalStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  void OnPressBuyCrystal(const ShopCrystalProductScrollCellData& cell);
  // A paid receipt that the running purchase does not own goes on the recovery stack.
  void OnBuyContinue(const PaymentPostData& receipt);

  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  IPurchaseModelPtr selectPurchase;
  ShopCrystalStoreViewModel viewModel;
  NodeRef<Purchaser> purchaser;
  RecoveryStack recoveryPaymentPostData = std::make_shared<std::vector<PaymentPostData>>();
  NodeRef<CrystalRecoveryState> crystalRecoveryState;
  NodeRef<CrystalPurchaseState> crystalPurchaseState;
  UIPresenterRef loadingPresenter;

 private:
  void EnterInit(SubState& state);
  void PushReceipt(const PaymentPostData& receipt);
  void OpenWebPage(bool law);
  void PlayVoice(int which);
  void GoTo(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }

  CloseWatch m_Screen;
  bool m_Ready = false;
};

class ShopBuyCrystalConfirmView : public eng::ComponentT<ShopBuyCrystalConfirmView, ViewBase> {
 public:
  void Setup(IBehaviour* parent, const IPurchaseModelPtr& purchase, int32_t crystalNum);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<ShopCrystalProductScrollViewItem> m_ProductItem;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};

class ShopBuyCrystalConfirmPresenter : public UIPresenter<ShopBuyCrystalConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_CrystalConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  // Answers UIAnswer::BuyCrystal with the product id on decide, nothing on cancel.
  virtual void Setup(IPurchaseModelPtr purchase, int32_t crystalNum);
  void OnLoaded(ShopBuyCrystalConfirmView& view) override;

  IPurchaseModelPtr purchase;
  int32_t crystalNum = 0;
};

// A decide and a close button: the lack dialog and the thanks screen.
class ShopCrystalButtonsView : public eng::ComponentT<ShopCrystalButtonsView, ViewBase> {
 public:
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;
};

class ShopCrystalLackPresenter : public UIPresenter<ShopCrystalButtonsView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_Crystallack_ScreenModal";
  using UIPresenter::UIPresenter;
  // Answers UIAnswer::SystemDialog Select01 on decide, nothing on close.
  virtual void Setup();
  void OnLoaded(ShopCrystalButtonsView& view) override;
  // Openers that do not set it up get it set up in its first frame.
  void OnUpdateState() override;

 private:
  bool m_SetupCalled = false;
};

class ShopCrystalThanksPresenter : public UIPresenter<ShopCrystalButtonsView> {
 public:
  static constexpr const char* kViewAsset = "uithanks";
  using UIPresenter::UIPresenter;
  virtual void Setup();
  // The device's first purchase has been thanked for.
  void OnKill() override;
  void OnLoaded(ShopCrystalButtonsView& view) override;
};

}  // namespace Vantor
