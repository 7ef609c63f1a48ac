#pragma once
// What a pack holds: the pack store's contents panel (card list, draw rates, pickup cards), the card list
// with the player's owned count, the pickup cards one at a time, and the legend counter's help page. None
// of them answers anything.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedImage.h"
#include "cards/CardDetailViewModel.h"
#include "data/master/MCard.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/shop/GachaFetchStates.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

struct PickupCard {
  std::shared_ptr<MasterData::MCard> card;
  std::string description;
};

enum class PackSelectType : int32_t { Display = 0, Rate = 1, Pickup = 2 };

struct ShopExpansionPackageViewModel {
  int32_t expansionId = 0;  // the gacha id
  // Null when the gacha's pickup group has no rows.
  std::optional<std::vector<PickupCard>> pickupCards;
};

class ShopExpansionPackageView : public eng::ComponentT<ShopExpansionPackageView, ViewBase> {
 public:
  void OnPressDisplayCards() { onPressPackSelect.Invoke(PackSelectType::Display); }
  void OnPressDisplayRate() { onPressPackSelect.Invoke(PackSelectType::Rate); }
  void OnPressRecommend() { onPressPackSelect.Invoke(PackSelectType::Pickup); }

  eng::Ref<CommonButtonViewItem> m_CardListButton;
  eng::Ref<CommonButtonViewItem> m_RateButton;
  eng::Ref<CommonButtonViewItem> m_RecommendButton;
  eng::ui::Event<PackSelectType> onPressPackSelect;
  // Set by the panel once it has hidden the pickup button: whether the pack has pickups to show, for a layout
  // that brings the button back.
  bool hasPickupCards = false;
};

// Part of a panel layout: brings the pickup button back a frame after the panel hid it, when the pack has
// pickups.
class ShopExpansionPickupReveal : public eng::ComponentT<ShopExpansionPickupReveal, eng::Behaviour> {
 public:
  eng::Ref<ShopExpansionPackageView> m_View;

 protected:
  void OnFrameUpdate() override;

 private:
  bool m_Done = false;
};

// The panel of one pack, a child screen of the store; its layout is the pack's own.
class ShopExpansionPackagePresenter : public UIPresenter<ShopExpansionPackageView> {
 public:
  enum class Flag : uint32_t { OnPressDisplay = 0, OnPressRate = 1, OnPressPickup = 2 };
  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t expansionId);
  void OnLoaded(ShopExpansionPackageView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The gacha of `expansionId` and its pickup cards in row order (null without rows or without the gacha).
  static ShopExpansionPackageViewModel BuildViewModel(int32_t expansionId);

  void AddFlag(Flag f) { flag |= 1u << static_cast<uint32_t>(f); }
  bool OneTimeFlag(Flag f);

  int32_t expansionId = 0;
  // Null when the gacha's pickup group has no rows.
  std::optional<std::vector<PickupCard>> pickupCards;
  uint32_t flag = 0;

 private:
  CloseWatch m_Child;
};

struct ShopPackCardListViewCardModel {
  std::shared_ptr<MasterData::MCard> mCard;
  int32_t num = 0;  // the player's cards of the same image
  bool hasCard = false;
};

struct ShopPackCardListViewModel {
  int32_t gachaId = 0;
  std::vector<ShopPackCardListViewCardModel> cards;  // in the server's order
  int32_t sleeveId = 0;
  int32_t currentCardNum = 0;
};

class ShopPackCardListView : public eng::ComponentT<ShopPackCardListView, AnimatorView> {
 public:
  // Title, pack icon and close label; the owned count hidden until the list is set up.
  void SetupHeader(int32_t gachaId);
  // The displayed cards in order in the card list, the owned count over every card (hidden ones too).
  void Setup(const ShopPackCardListViewModel& model);
  void OnPressCard(const CardDetailViewModel& card) { onPressCard.Invoke(card); }
  void OnPressClose() { onPressClose.Invoke(); }

  // The cards the list shows.
  const std::vector<ShopPackCardListViewCardModel>& shown() const { return m_Shown; }

  eng::Ref<eng::ui::Text> m_Title;
  ManagedImage m_PackIcon;
  eng::Ref<CardListScrollView> m_CardListScrollView;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::SceneObject> m_OwnedCount;
  eng::Ref<eng::ui::Text> m_CurrentText;
  eng::Ref<eng::ui::Text> m_MaxText;
  eng::ui::Event<const CardDetailViewModel&> onPressCard;
  eng::ui::Event<> onPressClose;

 private:
  std::vector<ShopPackCardListViewCardModel> m_Shown;
  bool m_ListBound = false;
};

class ShopPackCardListPresenter : public UIPresenter<ShopPackCardListView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PackDetail_FullScreen";
  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t gachaId);
  void OnLoaded(ShopPackCardListView& view) override;
  void OnUpdateSelect(SubState& state) override;
  static ShopPackCardListViewModel BuildModel(int32_t gachaId, const std::vector<int32_t>& cardIds);

  int32_t gachaId = 0;
  std::vector<std::shared_ptr<MasterData::MCard>> cards;
  std::shared_ptr<CardDetailViewModel> selectCard;
  NodeRef<FetchGachaProductData> fetchGachaProductData;
  bool onSelectCard = false;

 private:
  CloseWatch m_Child;
};

struct ShopPickupCardViewModel {
  int32_t selectIndex = 0;
  PickupCard pickupCard;  // the shown one
  std::vector<PickupCard> pickupCards;
};

struct ShopPickupScrollViewItemData {
  PickupCard pickupCard;
  bool isSelected = false;
};
// Shared, so that a press marks the entry the list holds.
using ShopPickupScrollViewEntry = std::shared_ptr<ShopPickupScrollViewItemData>;

// One pickup of the list: its small card and, when it is the shown one, the selected marker.
class ShopPickupScrollViewItem
    : public eng::ComponentT<ShopPickupScrollViewItem, ScrollItemBase<ShopPickupScrollViewEntry>> {
 public:
  ShopPickupScrollViewItem() = default;
  ShopPickupScrollViewItem(const ShopPickupScrollViewItem& other);

  void OnSetup(const ShopPickupScrollViewEntry& entry) override;
  // A tap on the small card is the item's press.
  void OnPressSmallCard() { OnPressItem(); }
  // Made on first use, owned by the item.
  ManagedCard& cardPrefab();

  eng::Ref<eng::SceneObject> m_SelectedMarker;
  eng::Ref<eng::Transform> m_CardAnchor;

 private:
  std::unique_ptr<ManagedCard> m_CardPrefab;
};

class ShopPickupScrollView
    : public eng::ComponentT<ShopPickupScrollView, ScrollViewBase<ShopPickupScrollViewItem, ShopPickupScrollViewEntry>> {
 public:
  // Every item shows its entry again (the selected marks moved).
  void RefreshItems();
};

// A skill's title, name and description; the pickup screen leaves it as its layout has it.
class ShopPickupCardSkillView : public eng::ComponentT<ShopPickupCardSkillView, ViewBase> {
 public:
  void Setup(const std::string& title, const std::string& skillName, const std::string& description);

  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_SkillNameText;
  eng::Ref<eng::ui::Text> m_DescriptionText;
};

class ShopPickupCardView : public eng::ComponentT<ShopPickupCardView, AnimatorView> {
 public:
  ShopPickupCardView() = default;
  ShopPickupCardView(const ShopPickupCardView& other);

  // Shows the model's pickup, the list with it marked, and labels the buttons.
  void Setup(std::shared_ptr<ShopPickupCardViewModel> model);
  // A list item pressed: its pickup becomes the shown and marked one.
  void OnPressItem(const ShopPickupScrollViewEntry& entry);
  void OnPressCardDetail();
  void OnPressClose() { onPressClose.Invoke(); }

  const std::shared_ptr<ShopPickupCardViewModel>& model() const { return m_Model; }
  const ShopPickupScrollViewEntry& selectItemData() const { return m_SelectItemData; }
  // The big card, made on first use.
  ManagedCard& cardPrefab();

  eng::Ref<eng::ui::Text> m_CardName;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<CommonButtonViewItem> m_DetailButton;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<ShopPickupScrollView> m_ScrollView;
  eng::Ref<ShopPickupCardSkillView> m_SkillView;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<std::shared_ptr<MasterData::MCard>> onPressCardDetail;
  eng::ui::Event<> onPressClose;

 private:
  void ShowPickup(const PickupCard& pickup);

  std::shared_ptr<ShopPickupCardViewModel> m_Model;
  ShopPickupScrollViewEntry m_SelectItemData;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  bool m_ListBound = false;
};

class ShopPickupCardPresenter : public UIPresenter<ShopPickupCardView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PickUp_FullScreen";
  using UIPresenter::UIPresenter;

  virtual void Setup(std::vector<PickupCard> pickupCards);
  void OnLoaded(ShopPickupCardView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::vector<PickupCard> pickupCards;
  std::shared_ptr<ShopPickupCardViewModel> viewModel;
  // The detail press, taken once by the select state.
  std::shared_ptr<MasterData::MCard> detailCard;

 private:
  CloseWatch m_Child;
};

class ShopPackHelpLegendCountView : public eng::ComponentT<ShopPackHelpLegendCountView, ViewBase> {
 public:
  void OnPressClose() { onPressClose.Invoke(); }
  eng::ui::Event<> onPressClose;
};

class ShopPackHelpLegendCountPresenter : public UIPresenter<ShopPackHelpLegendCountView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_LegendCountHelp_ScreenModal";
  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(ShopPackHelpLegendCountView& view) override;
};

}  // namespace Vantor
