#pragma once
// The pre-built deck store: a carousel of the open expansions (the centred one is shown), the products of
// the shown expansion with their price or purchased mark, and the product summary that every deck-build
// screen shows. A buy press opens the detail screen, which runs the purchase; after a purchase the store
// shows what was received and then builds itself again.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/deckbuild/DeckBuildModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

// ---- the product summary

struct ShopDeckBuildPartsDetailViewItemModel {
  std::shared_ptr<DeckBuildModel> deckBuildModel;
};

class ShopDeckBuildPartsDetailViewItem : public eng::ComponentT<ShopDeckBuildPartsDetailViewItem, UIBaseBehaviour> {
 public:
  // Name, description, factions, card counts by kind (copies), box artwork and deck code.
  void Setup(IBehaviour* parent, const ShopDeckBuildPartsDetailViewItemModel& model);

  ManagedPrefab<eng::SceneObject>* boxIcon() const { return m_BoxIcon->get(); }

  eng::Ref<eng::ui::Text> m_ItemName;
  eng::Ref<eng::ui::Text> m_ItemDescription;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RelicNum;
  eng::Ref<eng::Transform> m_BoxIconAnchor;
  eng::Ref<eng::ui::Text> m_DeckId;

 private:
  // Made on first use, owned by the parent given to Setup.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_BoxIcon;
};

// ---- the expansion carousel

struct ShopDeckBuildExpansionScrollItemData {
  std::shared_ptr<ExpansionDeckBuild> expantion;

  int32_t id() const { return expantion ? expantion->id : 0; }
  bool operator==(const ShopDeckBuildExpansionScrollItemData& other) const { return expantion == other.expantion; }
};

using ShopDeckBuildExpansionScrollItemContext = CommonFooterScrollItemContext<ShopDeckBuildExpansionScrollItemData>;

class ShopDeckBuildExpansionScrollItem
    : public eng::ComponentT<ShopDeckBuildExpansionScrollItem,
                             CommonFooterScrollItem<ShopDeckBuildExpansionScrollItemData,
                                                    ShopDeckBuildExpansionScrollItemContext>> {
 public:
  // The expansion's select icon.
  void OnSetup() override;
  std::string GetPrefabPath() override;

  ManagedImage m_ExpansionImage;
};

class ShopDeckBuildExpansionScrollView
    : public eng::ComponentT<ShopDeckBuildExpansionScrollView,
                             CommonFooterScrollView<ShopDeckBuildExpansionScrollItemData,
                                                    ShopDeckBuildExpansionScrollItemContext>> {
 public:
  // Expansion ids.
  eng::ui::Event<int32_t> m_OnPressExpansionIcon;
  eng::ui::Event<int32_t> m_OnActiveExpansionIcon;

 protected:
  void OnWake() override;
};

// ---- the product list

struct ShopDeckBuildProductScrollCellData {
  std::shared_ptr<DeckBuildModel> deckBuildModel;
  bool operator==(const ShopDeckBuildProductScrollCellData&) const = default;
};

class ShopDeckBuildProductScrollViewItem
    : public eng::ComponentT<ShopDeckBuildProductScrollViewItem, ScrollItemBase<ShopDeckBuildProductScrollCellData>> {
 public:
  using ScrollItemBase::Setup;
  void OnSetup(const ShopDeckBuildProductScrollCellData& cell) override { Setup(cell); }
  void Setup(const ShopDeckBuildProductScrollCellData& cell);
  // The buy button: the product and its first option; a product without one raises nothing.
  void OnPressBuyPassport();

  eng::Ref<ShopDeckBuildPartsDetailViewItem> m_DetailItem;
  ManagedAtlasSprite m_PaymentImage;
  eng::Ref<eng::ui::Text> m_PaymentCost;
  std::vector<eng::Ref<eng::SceneObject>> m_PaymentObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_PurchasedObjects;
  UIEvent::OnPressBuyDeckBuild m_OnPressBuyDeckBuild;
};

class ShopDeckBuildProductScrollView
    : public eng::ComponentT<ShopDeckBuildProductScrollView,
                             ScrollViewBase<ShopDeckBuildProductScrollViewItem, ShopDeckBuildProductScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  UIEvent::OnPressBuyDeckBuild m_OnPressBuyDeckBuild;

 protected:
  void OnCreateUIItem(ShopDeckBuildProductScrollViewItem* item) override;
};

// ---- the store

class ShopDeckBuildStoreView : public eng::ComponentT<ShopDeckBuildStoreView, AnimatorView> {
 public:
  enum class PageAction : int32_t { Prev = 0, Next = 1 };

  // Keeps the model and fills the carousel in its order.
  void Setup(IBehaviour* parent, const std::shared_ptr<ShopDeckBuildStoreViewModel>& model);
  // The expansion's text, image and products; an unknown id empties them and shows the no-item panel.
  void SetupExpansion(int32_t expansionId);
  void SelectNextExpansion(bool next);

  void OnSelectExpansion(int32_t id) { m_OnPressExpansionIcon.Invoke(id); }
  void OnActiveExpansion(int32_t id) { m_OnActiveExpansionIcon.Invoke(id); }
  void OnPrevExpansion() { m_OnPagerActionExpansion.Invoke(PageAction::Prev); }
  void OnNextExpansion() { m_OnPagerActionExpansion.Invoke(PageAction::Next); }
  void OnPressBuyDeckBuild(UIEvent::DeckBuildPaymentData& data) { m_OnPressBuyDeckBuild.Invoke(data); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  std::shared_ptr<ShopDeckBuildStoreViewModel> model;
  eng::Ref<eng::ui::Text> m_ExpansionText;
  ManagedImage m_ExpansionImage;
  eng::Ref<ShopDeckBuildExpansionScrollView> m_ShopDeckBuildSelectScrollView;
  eng::Ref<ShopDeckBuildProductScrollView> m_ShopDeckBuildProductScrollView;
  eng::ui::Event<int32_t> m_OnPressExpansionIcon;
  eng::ui::Event<int32_t> m_OnActiveExpansionIcon;
  eng::ui::Event<PageAction> m_OnPagerActionExpansion;
  UIEvent::OnPressBuyDeckBuild m_OnPressBuyDeckBuild;
  eng::ui::Event<> m_OnPressClose;

 private:
  IBehaviour* parent_ = nullptr;
};

class ShopDeckBuildStorePresenter : public UIPresenter<ShopDeckBuildStoreView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_DeckBuildStore";
  enum class ShopFlag : int32_t { OnPressPurchase = 0 };
  enum class State : int32_t { Wait = 0, Detail = 1, Acquisition = 2 };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  std::shared_ptr<ShopDeckBuildStoreViewModel> CreateViewModel() const { return ShopDeckBuildStoreViewModel::Build(); }
  void OnLoaded(ShopDeckBuildStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The product of the selected expansion, or none.
  std::shared_ptr<DeckBuildModel> SelectedProduct() const;

  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  int32_t selectExpansion = -1;
  UIEvent::DeckBuildPaymentData selectDeckBuild;
  std::shared_ptr<ShopDeckBuildStoreViewModel> viewModel;

 private:
  void UpdateDetail(SubState& state);
  void UpdateAcquisition(SubState& state);

  CloseWatch m_Screen;
};

}  // namespace Vantor
