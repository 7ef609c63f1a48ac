#pragma once
// A supply gacha tab: its pool list with the owned count and one buy button per way of paying, the pool entry
// widget (also on the slot machine's item reel and the result screen), the spin confirmation, and the spin
// with its hand-over to the slot machine sequence.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MItem.h"
#include "features/shop/CommonGachaBuyViewItem.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/SlotSequenceCache.h"
#include "features/shop/supply/SupplyModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

using SupplyGachaConsumptionPtr = std::shared_ptr<MasterData::MSupplyGachaConsumption>;
using SupplyGachaBuyEvent = eng::ui::Event<SupplyGachaConsumptionPtr>;

// One pool entry: the picture of its reward kind (icon, sleeve or avatar) and the owned marker.
class ShopSupplyGachaItem : public eng::ComponentT<ShopSupplyGachaItem, UIBaseBehaviour> {
 public:
  // The picture shown before is destroyed first; `onLoad` runs once the new one is in place.
  void Setup(IBehaviour* parent, const std::shared_ptr<SupplyGachaModel>& data, std::function<void()> onLoad);

  eng::Ref<eng::SceneObject> m_AvatarObject;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::SceneObject> m_SleeveObject;
  eng::Ref<eng::Transform> m_SleeveAnchor;
  eng::Ref<eng::SceneObject> m_IconObject;
  eng::Ref<eng::Transform> m_IconAnchor;
  eng::Ref<eng::SceneObject> m_HasItem;

  ManagedPrefab<eng::SceneObject>* prefab() const { return m_Prefab->get(); }

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Prefab;
  eng::Transient<std::vector<eng::Ref<eng::SceneObject>>> m_Objects;
};

// The buy buttons of a tab's ways of paying, made from `prefab` under `anchor` in list order; a press reports
// the way's position.
void MakeSupplyGachaBuyButtons(IManagedResourceUser& user, const CommonGachaBuyViewItem* prefab, eng::Transform* anchor,
                               const std::vector<SupplyGachaConsumptionPtr>& consumptions,
                               std::function<void(int32_t)> onPress);

// ---- the pool list

struct ShopSupplyGachaProductScrollCellData {
  std::shared_ptr<SupplyGachaModel> model;
  bool operator==(const ShopSupplyGachaProductScrollCellData&) const = default;
};

struct ShopSupplyGachaProductScrollViewModel {
  std::vector<ShopSupplyGachaProductScrollCellData> cells;
  std::vector<SupplyGachaConsumptionPtr> consumptions;
  int32_t num = 0;
  int32_t max = 0;
};

class ShopSupplyGachaProductScrollViewItem
    : public eng::ComponentT<ShopSupplyGachaProductScrollViewItem, ScrollItemBase<ShopSupplyGachaProductScrollCellData>> {
 public:
  void OnSetup(const ShopSupplyGachaProductScrollCellData& data) override;

  eng::Ref<ShopSupplyGachaItem> m_SupplyGachaItem;
};

class ShopSupplyGachaProductScrollView
    : public eng::ComponentT<ShopSupplyGachaProductScrollView,
                             ScrollViewBase<ShopSupplyGachaProductScrollViewItem, ShopSupplyGachaProductScrollCellData>> {
 public:
  // The pool, the counts and one set of buy buttons (those of an earlier set-up removed).
  void Setup(IBehaviour* parent, const ShopSupplyGachaProductScrollViewModel& model);

  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  eng::Ref<CommonGachaBuyViewItem> m_BuyButtonPrefab;
  eng::Ref<eng::Transform> m_BuyButtonAnchor;
  eng::Ref<eng::ui::Text> m_NumText;
  eng::Ref<eng::ui::Text> m_MaxNumText;
  SupplyGachaBuyEvent m_OnPressBuySupplyGacha;
};

// ---- the spin confirmation

struct ShopSupplyGachaConfirmViewModel {
  std::shared_ptr<MasterData::MItem> item;
  int32_t itemNum = 0;
  int32_t price = 0;
  std::string exchangeRate;
  std::string imagePath;

  // The model a buying screen opens the confirmation with.
  static ShopSupplyGachaConfirmViewModel Build(const MasterData::MSupplyGachaConsumption& consumption, int32_t expansionId);
};

class ShopSupplyGachaConfirmView : public eng::ComponentT<ShopSupplyGachaConfirmView, ViewBase> {
 public:
  void Setup(const ShopSupplyGachaConfirmViewModel& model);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_AmountDescription;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::ui::Text> m_ExchangeRate;
  ManagedImage m_ExpansionImage;
  ManagedAtlasSprite m_ItemImage;
  eng::Ref<CommonButtonViewItem> m_PurchaseButton;
  eng::ui::Event<> m_OnPressDecide, m_OnPressCancel;
};

// Answers UIAnswer::BuySupply (supply id 0) on decide, nothing on cancel.
class ShopSupplyGachaConfirmPresenter : public UIPresenter<ShopSupplyGachaConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_BuySupplySlotConfirm_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup(ShopSupplyGachaConfirmViewModel model);
  void OnLoaded(ShopSupplyGachaConfirmView& view) override;

  ShopSupplyGachaConfirmViewModel model;
};

// A buying screen's spin confirmation state: on entry the purchase check of `way` (`validate`, which gives the
// state to fall back to) and the confirmation; once that has closed, `bought` on a purchase answer, else `wait`.
void UpdateSupplyGachaConfirm(UIPresenterBase& owner, SubState& state, CloseWatch& watch,
                              const SupplyGachaConsumptionPtr& way, int32_t expansionId,
                              const std::function<bool(const SupplyModel::Consumption&, int&)>& validate, int bought,
                              int wait);
// The same for a screen `P` with a `State` whose Wait is the way back and a ValidatePurchase(way, State&).
template <class P>
void UpdateSupplyGachaConfirm(P& screen, SubState& state, CloseWatch& watch, const SupplyGachaConsumptionPtr& way,
                              int32_t expansionId, typename P::State bought) {
  using State = typename P::State;
  UpdateSupplyGachaConfirm(
      screen, state, watch, way, expansionId,
      [&screen](const SupplyModel::Consumption& consumption, int& fallback) {
        State next = State::Wait;
        const bool ok = screen.ValidatePurchase(consumption, next);
        fallback = static_cast<int>(next);
        return ok;
      },
      static_cast<int>(bought), static_cast<int>(State::Wait));
}

// ---- the spin and the hand-over

class SupplyGachaSpin {
 public:
  enum class Outcome { Running, HandedOver, Failed };

  // Starts "supply/spin" as a child of `owner`.
  void Enter(UIPresenterBase& owner, std::shared_ptr<ExpansionSupplyGacha> expansion, int32_t consumptionId);
  // On success stores the slot machine's hand-over and changes to SupplyGacha (forced from the slot machine's
  // own result screen); the call is killed once it has ended either way.
  Outcome Poll(UIPresenterBase& owner, bool force);

  // The hand-over of a read reply: entries outside the pool are dropped with a log.
  static std::shared_ptr<SlotSequenceCache> HandOver(const std::shared_ptr<ExpansionSupplyGacha>& expansion,
                                                     const ShopSupplySpin::Result& result);

  NodeRef<FetchShopSupplyGachaPurchase> call;

 private:
  std::shared_ptr<ExpansionSupplyGacha> m_Expansion;
};

}  // namespace Vantor
