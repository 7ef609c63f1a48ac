#pragma once
// The supply store: a carousel of the supply tabs on sale and, under it, the panel of the centred tab, its
// products (with the buy confirmation and "supply/purchase") or its supply gacha pool (with the spin
// confirmation, "supply/spin" and the hand-over to the slot machine). Both buy paths run the purchase check
// first; the lists are built again after a product purchase, the selected tab kept.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/supply/ShopSupplyGacha.h"
#include "features/shop/supply/ShopSupplyProduct.h"
#include "features/shop/supply/SupplyModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"

namespace Vantor {

// ---- carousel

struct ShopSupplyExpansionScrollItemData {
  std::shared_ptr<IExpansionSupply> supply;

  int32_t id() const { return supply ? supply->id : 0; }
  bool operator==(const ShopSupplyExpansionScrollItemData& other) const { return supply == other.supply; }
};

using ShopSupplyExpansionScrollItemContext = CommonFooterScrollItemContext<ShopSupplyExpansionScrollItemData>;

class ShopSupplyExpansionScrollItem
    : public eng::ComponentT<ShopSupplyExpansionScrollItem, CommonFooterScrollItem<ShopSupplyExpansionScrollItemData,
                                                                                   ShopSupplyExpansionScrollItemContext>> {
 public:
  // The tab's picture, unless the cell has no image.
  void OnSetup() override;
  std::string GetPrefabPath() override;

  ManagedImage m_ExpansionImage;
};

class ShopSupplyExpansionScrollView
    : public eng::ComponentT<ShopSupplyExpansionScrollView, CommonFooterScrollView<ShopSupplyExpansionScrollItemData,
                                                                                   ShopSupplyExpansionScrollItemContext>> {
 public:
  // Tab ids of tapped cells.
  eng::ui::Event<int32_t> onPressExpansionIcon;

 protected:
  void OnWake() override;
};

// ---- the store

class ShopSupplyStoreView : public eng::ComponentT<ShopSupplyStoreView, ViewBase> {
 public:
  // The carousel's cells and the lists join `parent`; a selected tab past the first is jumped to silently.
  void Setup(IBehaviour* parent, std::shared_ptr<ShopSupplyStoreViewModel> model);
  // The panel of that tab by its kind; an unknown tab or kind shows neither panel.
  void SetupExpansion(int32_t expansionId);
  void SelectNextExpansion(bool next);

  void OnSelectExpansion(int32_t id) { m_OnPressExpansionIcon.Invoke(id); }
  void OnActiveExpansion(int32_t id) { m_OnActiveExpansionIcon.Invoke(id); }
  void OnPrevExpansion() { m_OnPagerActionExpansion.Invoke(UIEvent::PageAction::Prev); }
  void OnNextExpansion() { m_OnPagerActionExpansion.Invoke(UIEvent::PageAction::Next); }
  void OnPressBuySupply(SupplyPaymentData data) { m_OnPressBuySupply.Invoke(data); }
  void OnPressBuySupplyGacha(SupplyGachaConsumptionPtr consumption) { m_OnPressBuySupplyGacha.Invoke(consumption); }
  void OnPressRate() { m_OnPressRate.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  std::shared_ptr<ShopSupplyStoreViewModel> model;
  eng::Ref<eng::ui::Text> m_ExpansionText;
  ManagedImage m_ExpansionImage;
  eng::Ref<ShopSupplyExpansionScrollView> m_ShopSupplySelectScrollView;
  eng::Ref<eng::SceneObject> m_ShopSupplyProductScrollObject;
  eng::Ref<ShopSupplyProductScrollView> m_ShopSupplyProductScrollView;
  eng::Ref<eng::SceneObject> m_ShopSupplyGachaProductScrollObject;
  eng::Ref<ShopSupplyGachaProductScrollView> m_ShopSupplyGachaProductScrollView;

  eng::ui::Event<int32_t> m_OnPressExpansionIcon;
  eng::ui::Event<int32_t> m_OnActiveExpansionIcon;
  eng::ui::Event<UIEvent::PageAction> m_OnPagerActionExpansion;
  SupplyPaymentEvent m_OnPressBuySupply;
  SupplyGachaBuyEvent m_OnPressBuySupplyGacha;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<> m_OnPressRate;

 private:
  IBehaviour* m_Parent = nullptr;
  int m_GachaPressToken = 0;
};

class ShopSupplyStorePresenter : public UIPresenter<ShopSupplyStoreView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_SupplyStore";
  enum class ShopFlag : int32_t { OnPressPurchase = 0, OnPressPurchaseGacha = 1, OnPressRate = 2 };
  enum class State : int32_t {
    Wait = 0, Confirm = 1, Purchase = 2, ConfirmGacha = 3, PurchaseGacha = 4, NotEnoughCrystal = 5, Rate = 6
  };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(ShopSupplyStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<ShopSupplyStoreViewModel> CreateViewModel(int32_t selectExpansion);
  // The purchase check on the selected tab; on refusal `fallbackState` is where to go.
  bool ValidatePurchase(const SupplyModel::Consumption& consumption, State& fallbackState);

  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  SupplyPaymentData selectSupply;
  SupplyGachaConsumptionPtr selectSupplyGacha;
  std::shared_ptr<ShopSupplyStoreViewModel> viewModel;
  ShopPurchaseRun<FetchShopSupplyPurchase> connectionStateBase;
  SupplyGachaSpin spin;

 private:
  int32_t selectExpansion() const { return viewModel ? viewModel->selectExpansion : 0; }
  void Rebuild();
  void UpdateConfirm(SubState& state);
  void UpdatePurchase(SubState& state);
  void UpdateConfirmGacha(SubState& state);
  void UpdatePurchaseGacha(SubState& state);

  CloseWatch m_Child;
  CrystalLackStep m_CrystalLack;
};

}  // namespace Vantor
