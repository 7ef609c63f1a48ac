/*
 * Shows the passport store and drives a purchase from the press to the refreshed list. Models flow
 * down from the presenter through the view and the product list to the rows, while presses climb
 * back up the same chain as events. The presenter only records a press; the work happens in
 * OnUpdateSelect, a state machine that leaves Idle for Check, goes on to Purchase or CrystalLack,
 * and comes back to Idle. Rebuild is the one place where the view model is replaced, on loading
 * and after a successful purchase.
 */
#include "features/shop/passport/ShopPassportStore.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

std::string PassportTextOf(const std::optional<std::string>& text) { return text ? *text : std::string(); }

void PassportShowEach(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

// A passport without an asset id has no picture to load.
void LoadPassportBanner(IManagedResourceUser& user, ManagedImage& image, const MasterData::MPassportShop& shop,
                        std::string (*pathOf)(const std::string&)) {
  const std::string asset = PassportTextOf(shop.asset_path);
  if (asset.empty()) return;
  const std::string path = pathOf(asset);
  // Setup runs again for the same passport after a rebuild, so a picture that is already loaded
  // under this path is not requested a second time.
  if (image.image() && !image.IsLoaded(path)) image.LoadAsync(user, path, false);
}

}  // namespace

// ---- rewards

void ShopPassportRewardScrollViewItem::OnSetup(const ShopPassportRewardScrollCellData& data) {
  if (m_RewardViewItem && data.reward) m_RewardViewItem->Setup(this, data.reward);
  if (m_Name) m_Name->SetText(data.reward ? data.reward->GetRewardName() : std::string());
  if (m_Num) m_Num->SetText(data.reward ? UI::T::_("LoginBonus_ItemAmount", {data.reward->num}) : std::string());
}

void ShopPassportRewardScrollView::OnCreateUIItem(ShopPassportRewardScrollViewItem* item) {
  // The listener holds a reference that it tests at each press, not a bare this pointer, so it
  // does nothing once the list is gone.
  eng::Ref<ShopPassportRewardScrollView> self(this);
  item->onPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->onPressCard.Invoke(model);
  });
}

// ---- rows

void ShopPassportProductScrollViewItem::OnSetup(const ShopPassportProductScrollCellData& data) {
  // Passport, shop and option may each be missing. Each later step tests the one it needs, and the
  // texts then fall back to empty strings, or to 0 for the period.
  const PassportModel* passport = data.passportModel.get();
  const MasterData::MPassportShop* shop = passport ? passport->mpassportShop.get() : nullptr;
  const PassportModel::Consumption* option = passport ? passport->FirstConsumption() : nullptr;
  if (shop) LoadPassportBanner(*this, m_BannerImage, *shop, &PathUtility::GetPassportBanner);
  if (m_Name) m_Name->SetText(shop ? PassportTextOf(shop->name) : std::string());
  if (m_Description) m_Description->SetText(shop ? PassportTextOf(shop->description) : std::string());
  if (option) {
    auto master = MasterDataManager::MasterDataSet();
    LoadItemIcon(*this, m_PaymentIcon, master ? master->GetItem(option->itemId).get() : nullptr);
  }
  if (m_PaymentAmount) m_PaymentAmount->SetText(option ? UI::T::_("PassportShop_PaymentAmount", {option->num}) : std::string());
  if (ShopPassportRewardScrollView* rewards = m_RewardScrollView.get()) {
    std::vector<ShopPassportRewardScrollCellData> cells;
    if (passport)
      for (const auto& reward : passport->rewardList)
        cells.push_back({CommonRewardViewItemModel::Build(reward->reward_type, reward->reward_id, reward->reward_num, "",
                                                          ConstDefines::CardDisplayType::Type_05,
                                                          ConstDefines::CardDetailPlace::HOME)});
    rewards->Setup(this, cells);
    // Position 1 is the top of the content, so a row that receives new data does not keep an
    // earlier scroll offset.
    if (rewards->m_ScrollRect) rewards->m_ScrollRect->SetVerticalNormalizedPosition(1);
  }
  if (m_Period) m_Period->SetText(UI::T::_("PassportShop_Period", {passport ? passport->period : 0}));
  // The period already includes the sharing between types. A type-2 passport the player has no row
  // for counts as bought when the base has period 12: it shows 12 and loses its buy button.
  const bool bought = passport && passport->isPurchased();
  PassportShowEach(m_PaymentObjects, !bought);
  PassportShowEach(m_PurchasedObjects, bought);
}

void ShopPassportProductScrollViewItem::OnPressBuyPassport() {
  const PassportModel* passport = data().passportModel.get();
  const PassportModel::Consumption* option = passport ? passport->FirstConsumption() : nullptr;
  // Only the two ids travel upwards; UpdateCheck looks up the passport and its price again in the
  // presenter's current view model.
  if (option) onPressBuyPassport.Invoke({passport->id, option->id});
}

void ShopPassportProductScrollView::OnCreateUIItem(ShopPassportProductScrollViewItem* item) {
  eng::Ref<ShopPassportProductScrollView> self(this);
  item->onPressBuyPassport.AddListener([self](PassportPaymentData data) {
    if (self) self->onPressBuyPassport.Invoke(data);
  });
}

// ---- store

void ShopPassportStoreView::Setup(IBehaviour* parent, const std::shared_ptr<ShopPassportStoreViewModel>& model) {
  ShopPassportProductScrollView* list = m_ProductScrollView.get();
  if (!list) return;
  std::vector<ShopPassportProductScrollCellData> rows;
  // A missing model still reaches the list as zero rows, which empties it.
  if (model)
    for (const auto& passport : model->passports) rows.push_back({passport});
  list->Setup(parent, rows);
  if (list->m_ScrollRect) list->m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void ShopPassportStorePresenter::Setup() {
  // The view arrives later through OnLoaded, which connects the events and fills the list for the
  // first time.
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPassportStorePresenter::Rebuild() {
  viewModel = ShopPassportStoreViewModel::Build();
  // The model is replaced even while there is no view; OnLoaded calls Rebuild again once there is
  // one.
  if (ShopPassportStoreView* v = view()) v->Setup(this, viewModel);
}

void ShopPassportStorePresenter::OnLoaded(ShopPassportStoreView& v) {
  NodeRef<ShopPassportStorePresenter> self(this);
  if (ShopPassportProductScrollView* list = v.m_ProductScrollView.get()) {
    eng::Ref<ShopPassportStoreView> store(&v);
    list->onPressBuyPassport.AddListener([store](PassportPaymentData data) {
      if (store) store->OnPressBuyPassport(data);
    });
  }
  // The press does not start the purchase. It stores the choice and raises a flag, which the Idle
  // state picks up on an update.
  v.onPressBuyPassport.AddListener([self](PassportPaymentData data) {
    if (ShopPassportStorePresenter* p = self.get()) {
      p->selectPassport = data;
      p->flag.AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.onPressClose.AddListener(WeakClose(self));
  Rebuild();
}

void ShopPassportStorePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Idle:
      if (flag.OneTimeFlag(ShopFlag::OnPressPurchase)) state.SetState(static_cast<int>(State::Check), true);
      break;
    case State::Check: UpdateCheck(state); break;
    case State::Purchase: UpdatePurchase(state); break;
    case State::CrystalLack:
      // The entering update only starts the step, and polling begins with the next one.
      // UpdatePurchase differs: it starts and polls within the same update.
      if (state.IsOnEnter()) {
        m_CrystalLack.Enter(*this);
        break;
      }
      if (m_CrystalLack.Poll(*this)) state.SetState(static_cast<int>(State::Idle), true);
      break;
  }
}

void ShopPassportStorePresenter::UpdateCheck(SubState& state) {
  const auto idle = static_cast<int>(State::Idle);
  // The check runs once, on entering the state. Later updates only wait for the answer of the
  // confirmation, which leads to Purchase or back to Idle.
  if (!state.IsOnEnter()) {
    UpdateConsent<UIAnswer::BuyPassport>(m_Confirm, state, static_cast<int>(State::Purchase), idle);
    return;
  }
  const auto passport = viewModel ? viewModel->Find(selectPassport.passportId) : nullptr;
  const PassportModel::Consumption* option = passport ? passport->FindConsumption(selectPassport.consumptionId) : nullptr;
  // An option is found only when the passport was, so testing it first makes the access to
  // passport valid. Ids that match nothing in the current model end the attempt quietly.
  if (!option || !passport->mpassportShop) {
    state.SetState(idle, true);
    return;
  }
  const ItemHolding held = ItemHolding::Read(option->itemId);
  const int64_t end = passport->mpassportShop->end_at;
  static constexpr ItemPaymentCheck::Texts kTexts{"PassportShop_BuyCostNotEnoughTitle", "PassportShop_EndOfSale",
                                                  "PassportShop_BuyCostNotEnoughDescription"};
  // The list may have been built before the sale ended, so the end is tested again here. An end of
  // 0 never counts as over; with an end of 1000 the sale still runs at 1000 and is over at 1001.
  switch (ItemPaymentCheck::Run(*this, kTexts, end != 0 && end < TimeData::NowTimestamp(), held.mItem.get(), held.num(),
                                option->itemId, option->num)) {
    // This case sets no new state on purpose of the flow: staying in Check is what lets the next
    // updates reach UpdateConsent.
    case ItemPaymentCheck::Outcome::Pass: {
      IUIPresenter* confirm = m_Confirm.Open(*this, UIType::Shop_BuyPassportConfirm);
      // Open returns the general presenter interface, so the confirmation is filled only if it
      // really is of this type.
      if (auto* typed = dynamic_cast<ShopBuyPassportConfirmPresenter*>(confirm))
        typed->Setup(passport, held.mItem, held.num(), option->num);
      break;
    }
    case ItemPaymentCheck::Outcome::CrystalLack: state.SetState(static_cast<int>(State::CrystalLack), true); break;
    case ItemPaymentCheck::Outcome::Refused: state.SetState(idle, true); break;
  }
}

void ShopPassportStorePresenter::UpdatePurchase(SubState& state) {
  if (state.IsOnEnter()) purchase.Start(*this, selectPassport.passportId, selectPassport.consumptionId);
  const auto outcome = purchase.Poll();
  if (outcome == decltype(purchase)::Outcome::Running) return;
  // Rebuilding before the return to Idle reads the player data again, which brings in the new
  // period and the purchased mark. Any other finished outcome leaves the list as it was.
  if (outcome == decltype(purchase)::Outcome::Succeeded) Rebuild();
  state.SetState(static_cast<int>(State::Idle), true);
}

// ---- confirmation

void ShopBuyPassportConfirmView::Setup(const ShopBuyPassportConfirmViewModel& model) {
  const MasterData::MPassportShop* shop = model.goods ? model.goods->mpassportShop.get() : nullptr;
  // Uses the same asset id as the store row but a different path function, so the confirmation
  // loads the icon and not the banner.
  if (shop) LoadPassportBanner(*this, m_BannerImage, *shop, &PathUtility::GetPassportIcon);
  static constexpr Texts kTexts{"PassportShop_BuyConfirm", "PassportShop_BuyConfirmPassportBuyTitle"};
  ShowPayment(kTexts, shop ? PassportTextOf(shop->name) : std::string(), model.mItem.get(), model.itemNum, model.price);
}

}  // namespace Vantor
