#pragma once
// The one-time store: the player's open offers, each with its banner, contents, price and running countdown,
// and their sale: the end-of-sale check, the holding check (the crystal store for crystals, else a refusal
// toast), the consent dialog and "one_time_shop/purchase". The list is built when the screen loads and again
// after a purchase. The offer line, the dialog and the sale steps serve the offer information screen too.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/shop/OneTimeShopPurchase.h"
#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "features/shop/ItemPayment.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

class CardDetailViewModel;

// ---- the request

// "one_time_shop/purchase". A reply whose sale is over (or that cannot be read) fails after its dialog; a
// bought offer is told by a toast naming it, and the state succeeds once that toast has closed.
inline constexpr ShopPurchaseTexts kOneTimePurchaseTexts{"one_time_shop/purchase", "Download_OneTimePurchaseFailed",
                                                         "OneTimeShop_BuyCompleteTitle",
                                                         "OneTimeShop_BuyCompleteDescription"};

class FetchShopOneTimePurchase : public ShopPurchaseState<OneTimeShopPurchase, kOneTimePurchaseTexts> {
 public:
  FetchShopOneTimePurchase(IBehaviour* parent, int32_t one_time_id, int32_t consumption_id);

  int32_t one_time_id = 0;
  int32_t consumption_id = 0;

 protected:
  std::shared_ptr<Parameter::RequestData> MakeRequest() override;
  std::string GoodsName() const override;
};

// ---- one reward slot

struct ShopOneTimeRewardCellData {
  std::shared_ptr<CommonRewardViewItemModel> reward;
};

class ShopOneTimeRewardViewItem : public eng::ComponentT<ShopOneTimeRewardViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const ShopOneTimeRewardCellData& data);
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }

  ShopOneTimeRewardCellData data;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::ui::Text> m_RewardName;
  eng::Ref<eng::ui::Text> m_RewardNum;
  UIEvent::OnPressCard m_OnPressCard;
};

// ---- one offer line

struct ShopOneTimeProductScrollCellData {
  std::shared_ptr<OneTimeModel> oneTimeModel;
  bool operator==(const ShopOneTimeProductScrollCellData&) const = default;
};

class ShopOneTimeProductScrollViewItem
    : public eng::ComponentT<ShopOneTimeProductScrollViewItem, ScrollItemBase<ShopOneTimeProductScrollCellData>> {
 public:
  using ScrollItemBase::Setup;
  void OnSetup(const ShopOneTimeProductScrollCellData& cell) override { Setup(cell); }
  void Setup(const ShopOneTimeProductScrollCellData& cell);
  // The countdown, every frame.
  void OnUpdateState() override;

  // The buy button: the offer and its first option; an offer without one raises nothing.
  void OnPressBuyOneTime();
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressDeck();
  static std::string GetTimeLimit(int64_t end_at_unix) { return GetOneTimeLimitText(end_at_unix); }

  ManagedPrefab<eng::SceneObject>* banner() const { return m_Banner->get(); }

  eng::Ref<eng::Transform> m_BannerAnchor;
  ManagedAtlasSprite m_PaymentImageIcon;
  eng::Ref<eng::ui::Text> m_PaymentAmount;
  eng::Ref<eng::ui::Text> m_RewardsName;
  std::vector<eng::Ref<ShopOneTimeRewardViewItem>> m_RewardItemList;
  eng::Ref<eng::SceneObject> m_TimeLimitArea;
  eng::Ref<eng::ui::Text> m_TimeLimit;
  eng::Ref<eng::SceneObject> m_DeckButton;
  UIEvent::OnPressBuyOneTime m_OnPressBuyOneTime;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressDeckBuild m_OnPressDeck;
  ShopOneTimeProductScrollCellData shopOneTimeProductData;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Banner;
};

class ShopOneTimeProductScrollView
    : public eng::ComponentT<ShopOneTimeProductScrollView,
                             ScrollViewBase<ShopOneTimeProductScrollViewItem, ShopOneTimeProductScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  UIEvent::OnPressBuyOneTime m_OnPressBuyOneTime;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressDeckBuild m_OnPressDeck;

 protected:
  void OnCreateUIItem(ShopOneTimeProductScrollViewItem* item) override;
};

// Loads an offer's banner into a handle made on first use under `anchor`, releasing what it held.
void LoadOneTimeBanner(IManagedResourceUser& user, IBehaviour* owner,
                       eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>>& handle, eng::Transform* anchor,
                       const OneTimeModel* offer);

// ---- the consent dialog

using ShopBuyOneTimeConfirmViewModel = ItemPaymentConfirmModel<OneTimeModel>;

class ShopBuyOneTimeConfirmView : public eng::ComponentT<ShopBuyOneTimeConfirmView, ItemPaymentConfirmView> {
 public:
  void Setup(const ShopBuyOneTimeConfirmViewModel& model);

  eng::Ref<eng::Transform> m_BannerAnchor;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Banner;
};

// Answers UIAnswer::BuyOneTime on decide, nothing on cancel.
class ShopBuyOneTimeConfirmPresenter
    : public ItemPaymentConfirmPresenter<ShopBuyOneTimeConfirmPresenter, ShopBuyOneTimeConfirmView, OneTimeModel,
                                         UIAnswer::BuyOneTime, &UIAnswer::BuyOneTime::oneTimeId> {
 public:
  static constexpr const char* kViewAsset = "UIShop_OneTimeStoreConfirm_ScreenModal";

  using ItemPaymentConfirmPresenter::ItemPaymentConfirmPresenter;
};

// ---- the sale steps the store and the information screen share

class OneTimeSaleSteps {
 public:
  using Purchase = ShopPurchaseRun<FetchShopOneTimePurchase>;
  using Outcome = Purchase::Outcome;
  struct Held : ItemHolding {
    const OneTimeModel::Consumption* option = nullptr;
  };
  static Held Read(const OneTimeModel& offer, int32_t consumptionId);

  // The confirm state: on its entry the check of `offer`'s option `consumptionId` (the end of sale only with
  // `checkEnd`) and the consent dialog, then the dialog's answer. It leads to `purchase` (consent),
  // `crystalLack` or `wait`.
  struct Next {
    int purchase, crystalLack, wait;
  };
  void UpdateConfirm(UIPresenterBase& owner, SubState& state, const std::shared_ptr<OneTimeModel>& offer,
                     int32_t consumptionId, const ItemPaymentCheck::Texts& texts, bool checkEnd, Next next);
  void OpenConfirm(const IBehaviour& owner, const std::shared_ptr<OneTimeModel>& offer, const Held& held);
  // The purchase state: the request on its entry, then its outcome.
  Outcome UpdatePurchase(IBehaviour& owner, SubState& state, const UIEvent::OneTimePaymentData& payment);
  // The card detail (place GIFT) or the deck preview, opened on the state's entry; back to `wait` once closed.
  void UpdateCardDetail(SubState& state, const IBehaviour& owner, const std::shared_ptr<CardDetailViewModel>& card,
                        int wait);
  void UpdateDeckContents(SubState& state, const IBehaviour& owner,
                          const std::shared_ptr<MasterData::MDeckBuild>& deck, int wait);
  // The request as a child of the screen, killed once it has an outcome.
  Purchase connectionStateBase;
  CrystalLackStep crystalLack;

 private:
  CloseWatch m_Screen;
};

// ---- the store

class ShopOneTimeStoreView : public eng::ComponentT<ShopOneTimeStoreView, AnimatorView> {
 public:
  // One line per offer in order, the list at its top.
  void Setup(IBehaviour* parent, const std::shared_ptr<ShopOneTimeStoreViewModel>& model);

  void OnPressBuyOneTime(UIEvent::OneTimePaymentData& data) { m_OnPressBuyOneTime.Invoke(data); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressDeck(UIEvent::DeckBuildData& data) { m_OnPressDeck.Invoke(data); }

  std::shared_ptr<ShopOneTimeStoreViewModel> model;
  eng::Ref<ShopOneTimeProductScrollView> m_ShopOneTimeProductScrollView;
  UIEvent::OnPressBuyOneTime m_OnPressBuyOneTime;
  eng::ui::Event<> m_OnPressClose;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressDeckBuild m_OnPressDeck;
};

class ShopOneTimeStorePresenter : public UIPresenter<ShopOneTimeStoreView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_OneTimeStore";
  enum class ShopFlag : int32_t { OnPressPurchase = 0, OnPressCard = 1, OnPressDeck = 2 };
  enum class State : int32_t {
    Wait = 0, ConfirmAmount = 1, Purchase = 2, NotEnoughCrystal = 3, CardDetail = 4, DeckContents = 5
  };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  std::shared_ptr<ShopOneTimeStoreViewModel> CreateViewModel() const { return ShopOneTimeStoreViewModel::Build(); }
  void OnLoaded(ShopOneTimeStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<ShopFlag> m_ShopFlag;
  UIEvent::OneTimePaymentData selectOneTime;
  std::shared_ptr<ShopOneTimeStoreViewModel> viewModel;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  std::shared_ptr<MasterData::MDeckBuild> mDeckBuild;
  OneTimeSaleSteps sale;

 private:
  void UpdateConfirmAmount(SubState& state);
  void Rebuild();
};

}  // namespace Vantor
