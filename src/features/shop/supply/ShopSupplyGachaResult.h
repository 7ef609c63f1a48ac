#pragma once
// The supply gacha result: the drawn entry (its owned marker shown only for a first-time reward), the item
// given in place of a duplicate, and the tab's buy buttons to spin again at once. Closing it returns to the
// supply store through the slot sequence; a spin bought here starts a fresh slot machine.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/nsFlag.h"
#include "features/home/ItemToastModel.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/supply/ShopSupplyGacha.h"
#include "features/shop/supply/SupplyModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

struct ShopSupplyGachaResultViewModel {
  std::shared_ptr<SupplyGachaModel> gachaModel;
  std::vector<SupplyGachaConsumptionPtr> consumptions;
  std::shared_ptr<ItemToastModel> itemModel;  // none when the draw was not replaced
};

class ShopSupplyGachaResultView : public eng::ComponentT<ShopSupplyGachaResultView, AnimatorView> {
 public:
  // Once: the buy buttons are added to the anchor as they are.
  void Setup(IBehaviour* parent, const ShopSupplyGachaResultViewModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<ShopSupplyGachaItem> m_SupplyGachaItem;
  eng::Ref<CommonGachaBuyViewItem> m_BuyButtonPrefab;
  eng::Ref<eng::Transform> m_BuyButtonAnchor;
  eng::Ref<eng::SceneObject> m_ItemAnchor;
  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_SubText;
  SupplyGachaBuyEvent m_OnPressBuySupplyGacha;
  eng::ui::Event<> m_OnPressClose;
};

class ShopSupplyGachaResultPresenter : public UIPresenter<ShopSupplyGachaResultView> {
 public:
  static constexpr const char* kViewAsset = "UIShopSupplySlotResult";
  enum class ShopFlag : int32_t { OnPressPurchaseGacha = 0 };
  enum class State : int32_t { Wait = 0, Confirm = 1, Purchase = 2, NotEnoughCrystal = 3 };

  using UIPresenter::UIPresenter;

  // `hasItem`: the draw was a duplicate; `rewardItem`: the first replacement, or none.
  virtual void Setup(std::shared_ptr<ExpansionSupplyGacha> expansion, std::shared_ptr<MasterData::MSupplyGachaReward> reward,
                     std::vector<SupplyGachaConsumptionPtr> consumptions, bool hasItem,
                     std::shared_ptr<ShopSupplySpin::RewardItem> rewardItem);
  void OnLoaded(ShopSupplyGachaResultView& view) override;
  void OnUpdateSelect(SubState& state) override;

  bool ValidatePurchase(const SupplyModel::Consumption& consumption, State& fallbackState);

  SupplyGachaConsumptionPtr selectSupplyGacha;
  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  std::shared_ptr<ExpansionSupplyGacha> expansion;
  SupplyGachaSpin spin;
  ShopSupplyGachaResultViewModel model;

 private:
  void UpdateConfirm(SubState& state);

  CloseWatch m_Child;
  CrystalLackStep m_CrystalLack;
};

}  // namespace Vantor
