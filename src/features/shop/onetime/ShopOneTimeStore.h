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
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPurchaseStates.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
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

struct ShopBuyOneTimeConfirmViewModel {
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<OneTimeModel> oneTime;
  int32_t itemNum = 0;
  int32_t price = 0;
};

class ShopBuyOneTimeConfirmView : public eng::ComponentT<ShopBuyOneTimeConfirmView, ViewBase> {
 public:
  void Setup(const ShopBuyOneTimeConfirmViewModel& model);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::Transform> m_BannerAnchor;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_ResultAmountTitle;
  std::vector<ManagedAtlasSprite> m_PaymentImageIcons;
  eng::Ref<eng::ui::Text> m_PaymentAmount;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::SceneObject> m_PaymentObject;
  eng::Ref<eng::SceneObject> m_FreeObject;
  eng::ui::Event<> m_OnPressDecide, m_OnPressCancel;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Banner;
};

// Answers UIAnswer::BuyOneTime on decide, nothing on cancel.
class ShopBuyOneTimeConfirmPresenter : public UIPresenter<ShopBuyOneTimeConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_OneTimeStoreConfirm_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<OneTimeModel> oneTime, std::shared_ptr<MasterData::MItem> mItem,
             const std::shared_ptr<PlayerData::TItem>& tItem, int32_t price);
  void OnLoaded(ShopBuyOneTimeConfirmView& view) override;

  ShopBuyOneTimeConfirmViewModel viewModel;
};

// ---- the sale steps the store and the information screen share

class OneTimeSaleSteps {
 public:
  enum class Outcome { Running, Succeeded, Failed };
  struct Held {
    const OneTimeModel::Consumption* option = nullptr;
    std::shared_ptr<MasterData::MItem> mItem;
    std::shared_ptr<PlayerData::TItem> tItem;  // an empty row when the player holds none
    int32_t num() const { return tItem ? tItem->num : 0; }
    std::string itemName() const { return mItem && mItem->name ? *mItem->name : std::string(); }
  };
  static Held Read(const OneTimeModel& offer, int32_t consumptionId);

  // The consent dialog; UpdateConsent, after the state's entry: its answer leads to `purchase` (consent) or
  // `wait`.
  void OpenConfirm(const IBehaviour& owner, const std::shared_ptr<OneTimeModel>& offer, const Held& held);
  void UpdateConsent(SubState& state, int purchase, int wait);
  // The card detail (place GIFT) or the deck preview, opened on the state's entry; back to `wait` once closed.
  void UpdateCardDetail(SubState& state, const IBehaviour& owner, const std::shared_ptr<CardDetailViewModel>& card,
                        int wait);
  void UpdateDeckContents(SubState& state, const IBehaviour& owner,
                          const std::shared_ptr<MasterData::MDeckBuild>& deck, int wait);
  // The request as a child of `owner`, killed once it has an outcome.
  void StartPurchase(IBehaviour& owner, int32_t oneTimeId, int32_t consumptionId);
  Outcome PollPurchase();

  NodeRef<FetchShopOneTimePurchase> connectionStateBase;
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
  static constexpr int32_t kCrystal = 1001;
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
