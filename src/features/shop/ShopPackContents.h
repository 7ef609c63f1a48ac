#pragma once
// What a pack holds: the pack store's contents panel (card list, draw rates, pickup cards), the card list
// with the player's owned count, the pickup cards one at a time, and the legend counter's help page. None
// of them answers anything.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedImage.h"
#include "data/master/MCard.h"
#include "features/deck/CardDetailViewModel.h"
#include "features/shop/GachaFetchStates.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

struct PickupCard {
  std::shared_ptr<MasterData::MCard> card;
  std::string description;
};

enum class PackSelectType : int32_t { Display = 0, Rate = 1, Pickup = 2 };

class ShopExpansionPackageView : public eng::ComponentT<ShopExpansionPackageView, ViewBase> {
 public:
  void OnPressDisplayCards() { onPressPackSelect.Invoke(PackSelectType::Display); }
  void OnPressDisplayRate() { onPressPackSelect.Invoke(PackSelectType::Rate); }
  void OnPressRecommend() { onPressPackSelect.Invoke(PackSelectType::Pickup); }

  eng::Ref<CommonButtonViewItem> m_CardListButton;
  eng::Ref<CommonButtonViewItem> m_RateButton;
  eng::Ref<CommonButtonViewItem> m_RecommendButton;
  eng::ui::Event<PackSelectType> onPressPackSelect;
};

// The panel of one pack, a child screen of the store; its layout is the pack's own.
class ShopExpansionPackagePresenter : public UIPresenter<ShopExpansionPackageView> {
 public:
  enum class Flag : uint32_t { OnPressDisplay = 0, OnPressRate = 1, OnPressPickup = 2 };
  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t expansionId);
  void OnLoaded(ShopExpansionPackageView& view) override;
  void OnUpdateSelect(SubState& state) override;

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
  // The displayed cards in order, the owned count over every card (hidden ones too).
  void Setup(const ShopPackCardListViewModel& model);
  void OnPressCard(const CardDetailViewModel& card) { onPressCard.Invoke(card); }
  void OnPressClose() { onPressClose.Invoke(); }

  // The cards the list shows.
  const std::vector<ShopPackCardListViewCardModel>& shown() const { return m_Shown; }

  eng::Ref<eng::ui::Text> m_Title;
  ManagedImage m_PackIcon;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::SceneObject> m_OwnedCount;
  eng::Ref<eng::ui::Text> m_CurrentText;
  eng::Ref<eng::ui::Text> m_MaxText;
  eng::ui::Event<const CardDetailViewModel&> onPressCard;
  eng::ui::Event<> onPressClose;

 private:
  std::vector<ShopPackCardListViewCardModel> m_Shown;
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

class ShopPickupCardView : public eng::ComponentT<ShopPickupCardView, AnimatorView> {
 public:
  void Setup(const std::vector<PickupCard>& pickups, int32_t selectIndex);
  // Shows the pickup at `index` and marks it selected.
  void Select(int32_t index);
  void OnPressCardDetail();
  void OnPressClose() { onPressClose.Invoke(); }

  int32_t selectedIndex() const { return m_Selected; }

  eng::Ref<eng::ui::Text> m_CardName;
  eng::Ref<CommonButtonViewItem> m_DetailButton;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<std::shared_ptr<MasterData::MCard>> onPressCardDetail;
  eng::ui::Event<> onPressClose;

 private:
  std::vector<PickupCard> m_Pickups;
  int32_t m_Selected = -1;
};

class ShopPickupCardPresenter : public UIPresenter<ShopPickupCardView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PickUp_FullScreen";
  using UIPresenter::UIPresenter;

  virtual void Setup(std::vector<PickupCard> pickupCards);
  void OnLoaded(ShopPickupCardView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::vector<PickupCard> pickupCards;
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
