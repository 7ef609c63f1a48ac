#pragma once
// One pre-built deck in full (summary, enclosed cards by rarity, set rewards, price) and its purchase: the
// holding check (starter tickets short: the one-time offer that gives them; crystals short: the crystal
// store; else a refusal toast), the confirmation and "deck_build/purchase". After a purchase the screen
// closes with Select01, which tells the store to show what was received.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "core/app/CardEnums.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/deck/card/SmallCardWidgets.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/deckbuild/DeckBuildModel.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

class FetchShopDeckBuildPurchase;

// ---- contents widgets

struct ShopDeckBuildPartsEncloseRareViewItemModel {
  std::vector<DeckBuildModel::DeckBuildCard> cardList;
};

// The cards of one rarity: a row per entry, the count of copies; hidden without any.
class ShopDeckBuildPartsEncloseRareViewItem
    : public eng::ComponentT<ShopDeckBuildPartsEncloseRareViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopDeckBuildPartsEncloseRareViewItemModel& model);

  RareType m_RareType = RareType::UNKNOWN;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<CommonCardNameViewItem> m_CardItem;
  eng::Ref<eng::Transform> m_CardAnchor;
  // The rows made by the last Setup.
  std::vector<eng::Ref<CommonCardNameViewItem>> rows;
};

struct ShopDeckBuildPartsEncloseViewItemModel {
  std::vector<DeckBuildModel::DeckBuildCard> cardList;
};

class ShopDeckBuildPartsEncloseViewItem : public eng::ComponentT<ShopDeckBuildPartsEncloseViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopDeckBuildPartsEncloseViewItemModel& model);

  std::vector<eng::Ref<ShopDeckBuildPartsEncloseRareViewItem>> m_RareItemList;
};

struct ShopDeckBuildPartsSetRewardViewItemListItemModel {
  std::shared_ptr<CommonRewardViewItemModel> reward;
};

// One set reward; sleeves and icons show their extra area.
class ShopDeckBuildPartsSetRewardViewItemListItem
    : public eng::ComponentT<ShopDeckBuildPartsSetRewardViewItemListItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopDeckBuildPartsSetRewardViewItemListItemModel& model);

  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::SceneObject> m_SleeveArea;
  eng::Ref<eng::SceneObject> m_UserIconArea;
};

struct ShopDeckBuildPartsSetRewardViewItemModel {
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> rewards;
};

class ShopDeckBuildPartsSetRewardViewItem
    : public eng::ComponentT<ShopDeckBuildPartsSetRewardViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopDeckBuildPartsSetRewardViewItemModel& model);

  eng::Ref<ShopDeckBuildPartsSetRewardViewItemListItem> m_RewardItem;
  eng::Ref<eng::Transform> m_RewardAnchor;
  std::vector<eng::Ref<ShopDeckBuildPartsSetRewardViewItemListItem>> rows;
};

// The contents of a product as the detail and the acquisition screens show them.
class ShopDeckBuildDetailViewItem : public eng::ComponentT<ShopDeckBuildDetailViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const std::shared_ptr<DeckBuildModel>& deckBuildModel);

  void OnPressCardList() { m_OnPressDetailSelect.Invoke(UIEvent::DeckBuildDetailSelectType::DeckCheck); }
  void OnPressCopyDeckId() { m_OnPressDetailSelect.Invoke(UIEvent::DeckBuildDetailSelectType::CopyDeckId); }

  eng::Ref<ShopDeckBuildPartsDetailViewItem> m_DetailItem;
  eng::Ref<ShopDeckBuildPartsSetRewardViewItem> m_SetRewardItem;
  eng::Ref<ShopDeckBuildPartsEncloseViewItem> m_EncloseItem;
  eng::Ref<eng::ui::Text> m_CardListTitle;
  UIEvent::OnPressDeckBuildDetailSelect m_OnPressDetailSelect;
};

// The acquisition screen's contents: the same widget.
using ShopDeckBuildAcquisitionViewItem = ShopDeckBuildDetailViewItem;

// The contents item's select relayed to the view, and the view's select acted on: DeckCheck sets the
// presenter's flag, CopyDeckId copies the code. P: a presenter with `m_Flag` and `viewModel.deckBuildModel`.
template <class P, class V>
void ListenDeckBuildSelect(P& presenter, V& view) {
  eng::Ref<V> shown(&view);
  if (ShopDeckBuildDetailViewItem* item = view.m_ViewItem.get())
    item->m_OnPressDetailSelect.AddListener([shown](UIEvent::DeckBuildDetailSelectType type) {
      if (shown) shown->OnPressDetailSelect(type);
    });
  NodeRef<P> self(&presenter);
  view.m_OnPressDetailSelect.AddListener([self](UIEvent::DeckBuildDetailSelectType type) {
    P* p = self.get();
    if (!p) return;
    if (type == UIEvent::DeckBuildDetailSelectType::DeckCheck)
      p->m_Flag.AddFlag(P::Flag::OnPressDeckCheck);
    else if (p->viewModel.deckBuildModel)
      CopyDeckBuildCode(*p, *p->viewModel.deckBuildModel);
  });
}

// ---- the detail screen

struct ShopDeckBuildDetailViewModel {
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<DeckBuildModel> deckBuildModel;
  int32_t itemNum = 0;
  int32_t price = 0;
  int32_t consumptionId = 0;
};

class ShopDeckBuildDetailView : public eng::ComponentT<ShopDeckBuildDetailView, AnimatorView> {
 public:
  void Setup(const ShopDeckBuildDetailViewModel& viewModel);

  void OnPressDetailSelect(UIEvent::DeckBuildDetailSelectType type) { m_OnPressDetailSelect.Invoke(type); }
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCopyDeckId() { m_OnPressCopyDeckId.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<ShopDeckBuildDetailViewItem> m_ViewItem;
  ManagedAtlasSprite m_PaymentImage;
  eng::Ref<eng::ui::Text> m_PaymentCost;
  std::vector<eng::Ref<eng::SceneObject>> m_PaymentObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_PurchasedObjects;
  UIEvent::OnPressDeckBuildDetailSelect m_OnPressDetailSelect;
  eng::ui::Event<> m_OnPressDecide, m_OnPressCopyDeckId, m_OnPressCancel;
};

class ShopDeckBuildDetailPresenter : public UIPresenter<ShopDeckBuildDetailView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_DeckBuildDetail_FullScreen";
  static constexpr int32_t kStarterDeckTicket = 5001;
  enum class Flag : int32_t { OnPressDeckCheck = 0, OnPressPurchase = 1 };
  enum class State : int32_t { Wait = 0, DeckCheck = 1, Confirm = 2, Purchase = 3, NotEnoughCrystal = 4 };

  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<DeckBuildModel> deckBuildModel, std::shared_ptr<MasterData::MItem> mItem,
                     const std::shared_ptr<PlayerData::TItem>& tItem, int32_t price, int32_t consumptionId);
  void OnLoaded(ShopDeckBuildDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The first offer visible now that gives starter-deck tickets; 0 without one.
  static int32_t FindTicketOffer();

  Korvet::nsFlag<Flag> m_Flag;
  ShopDeckBuildDetailViewModel viewModel;
  ShopPurchaseRun<FetchShopDeckBuildPurchase> connectionStateBase;

 private:
  void UpdateConfirm(SubState& state);
  void UpdatePurchase(SubState& state);
  void ReadItemNum();

  CloseWatch m_Screen;
  CrystalLackStep m_CrystalLack;
  // The confirm step waits for the one-time offer screen rather than the dialog.
  bool m_WaitingOffer = false;
};

}  // namespace Vantor
