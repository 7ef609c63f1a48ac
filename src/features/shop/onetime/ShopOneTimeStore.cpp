/*
 * Runs the one-time store and supplies the offer line, consent dialog and sale steps that a
 * single-offer screen can use as well. The presenter builds its view model when the view loads,
 * and the list makes one line per offer. Buy and deck presses climb from line to list to view to
 * presenter as ids, which are looked up again when needed. The presenter's Wait state turns the
 * raised flags into states, and OneTimeSaleSteps carries those out: confirm first, then purchase.
 * The steps share one screen watch, so only one of their screens may be open at a time.
 */
#include "features/shop/onetime/ShopOneTimeStore.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "features/shop/deckbuild/DeckBuildModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// Gives an empty string for a missing row or name, so callers can pass a failed lookup straight
// in.
std::string OneTimeNameOf(const MasterData::MOneTimeShop* shop) {
  return shop && shop->name ? *shop->name : std::string();
}

}  // namespace

// ---- request

FetchShopOneTimePurchase::FetchShopOneTimePurchase(IBehaviour* parent, int32_t _one_time_id, int32_t _consumption_id)
    : ShopPurchaseState(parent),
      one_time_id(_one_time_id),
      consumption_id(_consumption_id) {}

// Sends only the two ids; neither the price nor the held amount shown to the player is part of
// what is set here.
std::shared_ptr<Parameter::RequestData> FetchShopOneTimePurchase::MakeRequest() {
  auto request = std::make_shared<OneTimeShopPurchase::RequestData>();
  request->m_one_time_shop_id = one_time_id;
  request->m_one_time_consumption_id = consumption_id;
  return request;
}

// The name is looked up by id on each call, so the request needs no pointer to the offer it was
// started from.
std::string FetchShopOneTimePurchase::GoodsName() const {
  auto master = MasterDataManager::MasterDataSet();
  const auto shop = master ? master->GetOneTimeShop(one_time_id) : nullptr;
  return OneTimeNameOf(shop.get());
}

// ---- reward slot

void ShopOneTimeRewardViewItem::Setup(IBehaviour* parent, const ShopOneTimeRewardCellData& cell) {
  // Both texts are written even without a reward, so a slot that is filled again does not keep the
  // old name or amount.
  Attach(parent);
  data = cell;
  if (m_RewardItem && cell.reward) m_RewardItem->Setup(this, cell.reward);
  if (m_RewardName) m_RewardName->SetText(cell.reward ? cell.reward->GetRewardName() : std::string());
  if (m_RewardNum)
    m_RewardNum->SetText(cell.reward ? UI::T::_("OneTimeShop_RewardAmount", {cell.reward->num}) : std::string());
}

// ---- offer line

void LoadOneTimeBanner(IManagedResourceUser& user, IBehaviour* owner,
                       eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>>& handle, eng::Transform* anchor,
                       const OneTimeModel* offer) {
  // Without an anchor or a master row the function returns before it touches the handle.
  const MasterData::MOneTimeShop* shop = offer ? offer->moneTimeShop.get() : nullptr;
  if (!anchor || !shop) return;
  // The handle is made once and keeps the owner and anchor of that first call. Later calls reuse
  // it whatever anchor they pass, so keep one handle per anchor.
  if (!*handle) *handle = std::make_unique<ManagedPrefab<eng::SceneObject>>(owner, false, anchor);
  (*handle)->Release();
  // An offer without a banner asset shows none rather than asking for a nameless one.
  if (!shop->asset_path || shop->asset_path->empty()) return;
  (*handle)->LoadAsync(user, *shop->asset_path, nullptr);
}

// Fills every part of the line from the cell, including the parts an offer lacks, because the same
// line may have shown another offer before. The cell is kept, since the countdown and the button
// handlers read the offer from it later.
void ShopOneTimeProductScrollViewItem::Setup(const ShopOneTimeProductScrollCellData& cell) {
  shopOneTimeProductData = cell;
  const OneTimeModel* offer = cell.oneTimeModel.get();
  // The price shown comes from the same first option that OnPressBuyOneTime sends, so what the
  // player reads is what is asked for.
  const OneTimeModel::Consumption* option = offer ? offer->FirstConsumption() : nullptr;
  LoadOneTimeBanner(*this, this, m_Banner, m_BannerAnchor.get(), offer);
  if (option) {
    auto master = MasterDataManager::MasterDataSet();
    LoadItemIcon(*this, m_PaymentImageIcon, master ? master->GetItem(option->itemId).get() : nullptr);
    if (m_PaymentAmount) m_PaymentAmount->SetText(UI::T::_("OneTimeShop_PaymentAmount", {option->num}));
  } else {
    // A reused line would otherwise keep the price of the offer it showed before.
    m_PaymentImageIcon.Release();
    if (m_PaymentAmount) m_PaymentAmount->SetText("");
  }
  if (m_RewardsName)
    m_RewardsName->SetText(offer && offer->moneTimeShop && offer->moneTimeShop->description
                               ? *offer->moneTimeShop->description
                               : std::string());
  // Slots and rewards are matched by index. With 5 slots and 3 rewards, slots 0 to 2 are filled
  // and 3 and 4 are hidden; with 7 rewards, the last two are not shown. An unset slot also skips
  // the reward of its index.
  for (size_t i = 0; i < m_RewardItemList.size(); ++i) {
    ShopOneTimeRewardViewItem* slot = m_RewardItemList[i].get();
    if (!slot) continue;
    const bool filled = offer && i < offer->rewardList.size();
    slot->sceneObject().SetActive(filled);
    if (!filled) continue;
    const auto& reward = offer->rewardList[i];
    slot->Setup(this, {CommonRewardViewItemModel::Build(reward->reward_type, reward->reward_id, reward->reward_num, "",
                                                        ConstDefines::CardDisplayType::Type_05,
                                                        ConstDefines::CardDetailPlace::HOME)});
  }
  // The countdown text is set at once here, so a refilled line does not show the previous offer's
  // time until the next update.
  const bool limited = offer && offer->isTimeLimit();
  if (m_TimeLimitArea) m_TimeLimitArea->SetActive(limited);
  if (limited && m_TimeLimit) m_TimeLimit->SetText(GetTimeLimit(offer->end_at_unix()));
  if (m_DeckButton) m_DeckButton->SetActive(offer && offer->mDeckBuild);
}

// The text is worked out from the end time on each call instead of counting down a stored value,
// so skipped frames add no drift. Only the text changes here; whether the sale has ended is tested
// in UpdateConfirm.
void ShopOneTimeProductScrollViewItem::OnUpdateState() {
  const OneTimeModel* offer = shopOneTimeProductData.oneTimeModel.get();
  if (offer && offer->isTimeLimit() && m_TimeLimit) m_TimeLimit->SetText(GetTimeLimit(offer->end_at_unix()));
}

// Only ids leave the line. The confirm step finds the option again by its id, so no pointer into
// the offer travels with the event.
void ShopOneTimeProductScrollViewItem::OnPressBuyOneTime() {
  const OneTimeModel* offer = shopOneTimeProductData.oneTimeModel.get();
  const OneTimeModel::Consumption* option = offer ? offer->FirstConsumption() : nullptr;
  if (!option) return;
  UIEvent::OneTimePaymentData payment;
  payment.oneTimeId = offer->id;
  payment.consumptionId = option->id;
  m_OnPressBuyOneTime.Invoke(payment);
}

// An offer without a deck raises nothing, even if the button is pressed.
void ShopOneTimeProductScrollViewItem::OnPressDeck() {
  const OneTimeModel* offer = shopOneTimeProductData.oneTimeModel.get();
  if (!offer || !offer->mDeckBuild) return;
  UIEvent::DeckBuildData deck;
  deck.deckBuildId = offer->mDeckBuild->id;
  m_OnPressDeck.Invoke(deck);
}

// Passes the item's events on to the list's own. The buy and deck handlers read the item's current
// cell when pressed, so these listeners stay right after the item is given another offer.
void ShopOneTimeProductScrollView::OnCreateUIItem(ShopOneTimeProductScrollViewItem* item) {
  eng::Ref<ShopOneTimeProductScrollView> self(this);
  item->m_OnPressBuyOneTime.AddListener([self](UIEvent::OneTimePaymentData& data) {
    if (self) self->m_OnPressBuyOneTime.Invoke(data);
  });
  item->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
  item->m_OnPressDeck.AddListener([self](UIEvent::DeckBuildData& data) {
    if (self) self->m_OnPressDeck.Invoke(data);
  });
}

// ---- consent

void ShopBuyOneTimeConfirmView::Setup(const ShopBuyOneTimeConfirmViewModel& model) {
  // The banner goes through the dialog's own handle and anchor, separate from those of the offer
  // line behind it.
  LoadOneTimeBanner(*this, this, m_Banner, m_BannerAnchor.get(), model.goods.get());
  static constexpr Texts kTexts{"OneTimeShop_BuyConfirm", "OneTimeShop_BuyConfirmOneTimeBuyTitle"};
  ShowPayment(kTexts, OneTimeNameOf(model.goods ? model.goods->moneTimeShop.get() : nullptr), model.mItem.get(),
              model.itemNum, model.price);
}

// ---- sale steps

OneTimeSaleSteps::Held OneTimeSaleSteps::Read(const OneTimeModel& offer, int32_t consumptionId) {
  // An unknown option id leaves option null and the holding at its defaults, so callers must test
  // option first. The option is a raw pointer, used only while the caller still has the offer.
  Held held;
  held.option = offer.FindConsumption(consumptionId);
  // The cast assigns just the ItemHolding part of held, which leaves the option set above in
  // place.
  if (held.option) static_cast<ItemHolding&>(held) = ItemHolding::Read(held.option->itemId);
  return held;
}

void OneTimeSaleSteps::OpenConfirm(const IBehaviour& owner, const std::shared_ptr<OneTimeModel>& offer, const Held& held) {
  IUIPresenter* confirm = m_Screen.Open(owner, UIType::Shop_BuyOneTimeConfirm);
  // Open returns the general presenter type, so the dialog gets its data only if it really is the
  // consent presenter.
  if (auto* typed = dynamic_cast<ShopBuyOneTimeConfirmPresenter*>(confirm))
    typed->Setup(offer, held.mItem, held.num(), held.option ? held.option->num : 0);
}

void OneTimeSaleSteps::UpdateConfirm(UIPresenterBase& owner, SubState& state,
                                     const std::shared_ptr<OneTimeModel>& offer, int32_t consumptionId,
                                     const ItemPaymentCheck::Texts& texts, bool checkEnd, Next next) {
  // The checks run once, in the update that enters the state. Later updates only wait for the
  // dialog's answer, so the dialog is not opened twice.
  if (!state.IsOnEnter()) {
    UpdateConsent<UIAnswer::BuyOneTime>(m_Screen, state, next.purchase, next.wait);
    return;
  }
  const Held held = offer ? Read(*offer, consumptionId) : Held{};
  // A null offer and an option id the offer does not have both end here, back in the wait state
  // with no dialog. Past this point the offer is known to be non-null, which the next line relies
  // on.
  if (!held.option) {
    state.SetState(next.wait, true);
    return;
  }
  // The end second itself still counts as on sale: with an end of 1000, a time of 1000 passes and
  // 1001 is ended. Offers without a time limit are never ended.
  const bool ended = checkEnd && offer->isTimeLimit() && offer->end_at_unix() < TimeData::NowTimestamp();
  switch (
      ItemPaymentCheck::Run(owner, texts, ended, held.mItem.get(), held.num(), held.option->itemId, held.option->num)) {
    // Pass is the one outcome that stays in this state, since the dialog now has to be answered.
    // The other two leave at once.
    case ItemPaymentCheck::Outcome::Pass: OpenConfirm(owner, offer, held); break;
    case ItemPaymentCheck::Outcome::CrystalLack: state.SetState(next.crystalLack, true); break;
    case ItemPaymentCheck::Outcome::Refused: state.SetState(next.wait, true); break;
  }
}

OneTimeSaleSteps::Outcome OneTimeSaleSteps::UpdatePurchase(IBehaviour& owner, SubState& state,
                                                           const UIEvent::OneTimePaymentData& payment) {
  // Starting only on entry gives one request per visit to the state. Poll runs in the same update
  // and in each later one until the caller leaves the state.
  if (state.IsOnEnter()) connectionStateBase.Start(owner, payment.oneTimeId, payment.consumptionId);
  return connectionStateBase.Poll();
}

void OneTimeSaleSteps::UpdateCardDetail(SubState& state, const IBehaviour& owner,
                                        const std::shared_ptr<CardDetailViewModel>& card, int wait) {
  // The screen is opened on entry only, while its closing is looked for in every update, the first
  // included.
  if (state.IsOnEnter()) {
    IUIPresenter* screen = m_Screen.Open(owner, UIType::Card_Detail);
    if (auto* typed = dynamic_cast<CardDetailPresenter*>(screen)) typed->Setup(ConstDefines::CardDetailPlace::GIFT, card);
  }
  if (m_Screen.TakeClosed()) state.SetState(wait, true);
}

void OneTimeSaleSteps::UpdateDeckContents(SubState& state, const IBehaviour& owner,
                                          const std::shared_ptr<MasterData::MDeckBuild>& deck, int wait) {
  const bool entered = state.IsOnEnter();
  // The product is built only in the entry update; later polls get null along with entered as
  // false. A null deck also gives a null product.
  const auto product = entered && deck ? DeckBuildModel::Build(deck) : nullptr;
  if (PollDeckBuildPreview(m_Screen, owner, entered, product.get())) state.SetState(wait, true);
}

// ---- store

void ShopOneTimeStoreView::Setup(IBehaviour* parent, const std::shared_ptr<ShopOneTimeStoreViewModel>& viewModel) {
  model = viewModel;
  ShopOneTimeProductScrollView* list = m_ShopOneTimeProductScrollView.get();
  if (!list) return;
  std::vector<ShopOneTimeProductScrollCellData> cells;
  // A null model still hands the list an empty set of cells, so no lines of an earlier model are
  // passed on.
  if (model)
    for (const auto& offer : model->oneTimes) cells.push_back({offer});
  list->Setup(parent, cells);
  // A normalized position of 1 is the top. This also runs on a rebuild, so the list jumps back up
  // after a purchase.
  if (list->m_ScrollRect) list->m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void ShopOneTimeStorePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Replaces the whole view model, so offers must be looked up again by id afterwards. The model is
// renewed even when there is no view to fill.
void ShopOneTimeStorePresenter::Rebuild() {
  viewModel = CreateViewModel();
  if (ShopOneTimeStoreView* v = view()) v->Setup(this, viewModel);
}

// Joins the list to the view and the view to the presenter. This is done here and not in Rebuild,
// which runs again after a sale and would otherwise add each listener twice.
void ShopOneTimeStorePresenter::OnLoaded(ShopOneTimeStoreView& v) {
  eng::Ref<ShopOneTimeStoreView> view(&v);
  if (ShopOneTimeProductScrollView* list = v.m_ShopOneTimeProductScrollView.get()) {
    list->m_OnPressBuyOneTime.AddListener([view](UIEvent::OneTimePaymentData& data) {
      if (view) view->OnPressBuyOneTime(data);
    });
    list->m_OnPressCard.AddListener([view](CardDetailViewModel& model) {
      if (view) view->OnPressCard(model);
    });
    list->m_OnPressDeck.AddListener([view](UIEvent::DeckBuildData& data) {
      if (view) view->OnPressDeck(data);
    });
  }
  NodeRef<ShopOneTimeStorePresenter> self(this);
  v.m_OnPressBuyOneTime.AddListener([self](UIEvent::OneTimePaymentData& data) {
    if (ShopOneTimeStorePresenter* p = self.get()) {
      p->selectOneTime = data;
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (ShopOneTimeStorePresenter* p = self.get()) {
      p->cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressCard);
    }
  });
  v.m_OnPressDeck.AddListener([self](UIEvent::DeckBuildData& data) {
    if (ShopOneTimeStorePresenter* p = self.get()) {
      auto master = MasterDataManager::MasterDataSet();
      // The deck is resolved at the press, because the event has only its id and the list may hold
      // several offers with decks.
      p->mDeckBuild = master ? master->GetDeckBuild(data.deckBuildId) : nullptr;
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressDeck);
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
  // Comes last so that the listeners are in place before the list gets its first lines.
  Rebuild();
}

void ShopOneTimeStorePresenter::OnUpdateSelect(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // The flags are tested in a fixed order, purchase first, and only one can change the state
      // in an update.
      if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchase))
        state.SetState(static_cast<int>(State::ConfirmAmount), true);
      else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressCard))
        state.SetState(static_cast<int>(State::CardDetail), true);
      else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressDeck))
        state.SetState(static_cast<int>(State::DeckContents), true);
      break;
    case State::ConfirmAmount: UpdateConfirmAmount(state); break;
    case State::Purchase: {
      const OneTimeSaleSteps::Outcome outcome = sale.UpdatePurchase(*this, state, selectOneTime);
      if (outcome == OneTimeSaleSteps::Outcome::Running) break;
      // Only a success changes what the list should show, so a failed purchase keeps the lines and
      // the scroll position. Both then go back to Wait.
      if (outcome == OneTimeSaleSteps::Outcome::Succeeded) Rebuild();
      state.SetState(wait, true);
      break;
    }
    case State::NotEnoughCrystal:
      if (state.IsOnEnter()) {
        sale.crystalLack.Enter(*this);
        break;
      }
      // Nothing is rebuilt here because the offer lines show prices, not holdings. The held amount
      // is read again when the confirm state is next entered.
      if (sale.crystalLack.Poll(*this)) state.SetState(wait, true);
      break;
    case State::CardDetail: sale.UpdateCardDetail(state, *this, cardDetailViewModel, wait); break;
    case State::DeckContents: sale.UpdateDeckContents(state, *this, mDeckBuild, wait); break;
  }
}

void ShopOneTimeStorePresenter::UpdateConfirmAmount(SubState& state) {
  static constexpr ItemPaymentCheck::Texts kTexts{"OneTimeShop_BuyCostNotEnoughTitle", "OneTimeShop_EndOfSale",
                                                  "OneTimeShop_BuyCostNotEnoughDescription"};
  // The store lists several offers, so the chosen one is found by its id in the current view
  // model. The end check is on because the list is not rebuilt as time passes, and an offer can
  // run out while its line is still shown.
  sale.UpdateConfirm(
      *this, state, viewModel ? viewModel->Find(selectOneTime.oneTimeId) : nullptr, selectOneTime.consumptionId, kTexts,
      true,
      {static_cast<int>(State::Purchase), static_cast<int>(State::NotEnoughCrystal), static_cast<int>(State::Wait)});
}

}  // namespace Vantor
