#pragma once
// The product panel of a supply tab: one row per supply with its name, a horizontal strip of its contents and
// one apply button per way of paying, in a buy layout or, once bought, a bought layout; and the buy
// confirmation that lists the same contents. Row views, layouts and reward cells are reused; each row keeps
// the position of its strip.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/BaseBehaviour.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/supply/SupplyModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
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

using SupplyPaymentData = UIEvent::SupplyPaymentData;
using SupplyPaymentEvent = eng::ui::Event<SupplyPaymentData>;

// One content line.
struct ShopSupplyRewardViewItemModel {
  std::shared_ptr<CommonRewardViewItemModel> reward;  // none for a kind the common model does not build
};

class ShopSupplyRewardViewItem : public eng::ComponentT<ShopSupplyRewardViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopSupplyRewardViewItemModel& model);

  ShopSupplyRewardViewItemModel model;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::SceneObject> m_SleeveArea;
  eng::Ref<eng::SceneObject> m_UserIconArea;
  eng::Ref<eng::SceneObject> m_AvatarArea;
};

// The reward cells of a content list: made from `prefab` under `anchor` on first need, reused after; the
// cells beyond the lines stay hidden.
void SetupSupplyRewardCells(IBehaviour* parent, const ShopSupplyRewardViewItem* prefab, eng::Transform* anchor,
                            std::vector<eng::Ref<ShopSupplyRewardViewItem>>& cells,
                            const std::vector<std::shared_ptr<MasterData::MSupplyReward>>& rewards);

// ---- one row of the list

struct ShopSupplyProductScrollCellData {
  std::shared_ptr<SupplyModel> supplyModel;
  float scroll = 0;  // the content strip's horizontal position, kept while the view shows other rows
};
using ShopSupplyProductScrollCellDataPtr = std::shared_ptr<ShopSupplyProductScrollCellData>;

struct ShopSupplyProductScrollViewApplyButtonViewItemModel {
  int32_t supplyId = 0;
  SupplyModel::Consumption consumption;
};

class ShopSupplyProductScrollViewApplyButtonViewItem
    : public eng::ComponentT<ShopSupplyProductScrollViewApplyButtonViewItem, Korvet::BaseBehaviour> {
 public:
  // `parent` owns the icon load.
  void Setup(IManagedResourceUser& parent, const std::optional<ShopSupplyProductScrollViewApplyButtonViewItemModel>& data);
  // Bound to the button.
  void OnPressBuySupply();

  std::optional<ShopSupplyProductScrollViewApplyButtonViewItemModel> data;
  ManagedAtlasSprite m_PaymentImageIcon;
  eng::Ref<eng::ui::Text> m_PaymentAmount;
  std::vector<eng::Ref<eng::SceneObject>> m_PaymentObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_FreeObjects;
  SupplyPaymentEvent m_OnPressBuySupply;
};

class ShopSupplyProductScrollViewItemDispData
    : public eng::ComponentT<ShopSupplyProductScrollViewItemDispData, Korvet::BaseBehaviour> {
 public:
  // `parent`: the row, which owns the reward cells and the icon loads.
  void Setup(UIBaseBehaviour* parent, const ShopSupplyProductScrollCellDataPtr& data);
  void OnPressBuySupply(SupplyPaymentData payment) { m_OnPressBuySupply.Invoke(payment); }

  ShopSupplyProductScrollCellDataPtr data;
  eng::Ref<eng::ui::Text> m_ItemName;
  std::vector<eng::Ref<ShopSupplyProductScrollViewApplyButtonViewItem>> m_ApplyButtons;
  eng::Ref<ShopSupplyRewardViewItem> m_RewardItem;
  eng::Ref<eng::Transform> m_RewardAnchor;
  eng::Ref<eng::ui::ScrollRect> m_RewardScrollRect;
  SupplyPaymentEvent m_OnPressBuySupply;

  const std::vector<eng::Ref<ShopSupplyRewardViewItem>>& rewardItems() const { return *rewardItemList; }

 private:
  eng::Transient<std::vector<eng::Ref<ShopSupplyRewardViewItem>>> rewardItemList;
};

class ShopSupplyProductScrollViewItem
    : public eng::ComponentT<ShopSupplyProductScrollViewItem, ScrollItemBase<ShopSupplyProductScrollCellDataPtr>> {
 public:
  // Only the layout shown is set up.
  void OnSetup(const ShopSupplyProductScrollCellDataPtr& data) override;
  void OnPressBuySupply(SupplyPaymentData payment) { m_OnPressBuySupply.Invoke(payment); }

  eng::Ref<ShopSupplyProductScrollViewItemDispData> m_BaseData;
  eng::Ref<ShopSupplyProductScrollViewItemDispData> m_PurchasedData;
  SupplyPaymentEvent m_OnPressBuySupply;
};

class ShopSupplyProductScrollView
    : public eng::ComponentT<ShopSupplyProductScrollView,
                             ScrollViewBase<ShopSupplyProductScrollViewItem, ShopSupplyProductScrollCellDataPtr>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  SupplyPaymentEvent m_OnPressBuySupply;

 protected:
  void OnCreateUIItem(ShopSupplyProductScrollViewItem* item) override;
};

// ---- the buy confirmation

using ShopBuySupplyConfirmViewModel = ItemPaymentConfirmModel<SupplyModel>;

class ShopBuySupplyConfirmView : public eng::ComponentT<ShopBuySupplyConfirmView, ItemPaymentConfirmView> {
 public:
  void Setup(const ShopBuySupplyConfirmViewModel& viewModel);

  eng::Ref<ShopSupplyRewardViewItem> m_RewardItem;
  eng::Ref<eng::Transform> m_RewardAnchor;

  const std::vector<eng::Ref<ShopSupplyRewardViewItem>>& rewardItems() const { return *rewardItemList; }

 private:
  eng::Transient<std::vector<eng::Ref<ShopSupplyRewardViewItem>>> rewardItemList;
};

// Answers UIAnswer::BuySupply on decide, nothing on cancel.
class ShopBuySupplyConfirmPresenter
    : public ItemPaymentConfirmPresenter<ShopBuySupplyConfirmPresenter, ShopBuySupplyConfirmView, SupplyModel,
                                         UIAnswer::BuySupply, &UIAnswer::BuySupply::supplyId> {
 public:
  static constexpr const char* kViewAsset = "UIShop_BuySupplyConfirm_ScreenModal";

  using ItemPaymentConfirmPresenter::ItemPaymentConfirmPresenter;
};

}  // namespace Vantor
