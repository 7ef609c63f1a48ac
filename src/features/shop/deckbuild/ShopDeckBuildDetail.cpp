/*
 * Shows one pre-built deck in full and carries its purchase from the button press to the answer.
 * The product is handed down through the widgets: cards to one widget per rarity, other rewards to
 * a list of rows. The presenter is a state machine: listeners set flags, Wait turns them into
 * DeckCheck or Confirm, and Confirm leads to Purchase, to NotEnoughCrystal or back to Wait. A
 * successful purchase closes the screen with an answer. DeckCheck and Confirm share m_Screen, so
 * each opens its screen on entry and leaves only after it has closed.
 */
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"

#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "data/master/RewardType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/onetime/OneTimeModel.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// Destroys the scene objects and not just the references; a row whose object is already gone
// yields null and is skipped. It has to run before new rows are made, or a second Setup would add
// its rows to the old ones.
template <class T>
void DeckBuildClearRows(std::vector<eng::Ref<T>>& rows) {
  for (const auto& row : rows)
    if (T* item = row.get()) eng::Destroy(item->sceneObject());
  rows.clear();
}

void DeckBuildDetailShowEach(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

}  // namespace

// ---- contents widgets

void ShopDeckBuildPartsEncloseRareViewItem::Setup(IBehaviour* parent, const ShopDeckBuildPartsEncloseRareViewItemModel& model) {
  Attach(parent);
  DeckBuildClearRows(rows);
  // Holds pointers into model.cardList, which therefore must not change until the rows are built.
  std::vector<const DeckBuildModel::DeckBuildCard*> own;
  int32_t copies = 0;
  for (const DeckBuildModel::DeckBuildCard& card : model.cardList)
    if (card.mcard && card.mcard->rare == static_cast<int32_t>(m_RareType)) {
      // Two cards of this rarity with 3 and 1 copies give two rows and a shown number of 4. Cards
      // without a record match no rarity and are left out here.
      own.push_back(&card);
      copies += card.num;
    }
  // Set in both directions, so a section hidden for one product comes back when the next one has
  // cards of this rarity.
  sceneObject().SetActive(!own.empty());
  if (m_CardNum) m_CardNum->SetText(UI::T::_("DeckBuildShop_PartsEncloseRareCardNum", {copies}));
  if (!m_CardItem) return;
  for (const DeckBuildModel::DeckBuildCard* card : own) {
    auto& row = eng::Instantiate(*m_CardItem, m_CardAnchor.get());
    // Activated explicitly, so the row shows even if the template itself is kept inactive.
    row.sceneObject().SetActive(true);
    row.Setup(this, CommonCardNameViewItemModel::Build(card->mcard, card->num));
    rows.emplace_back(&row);
  }
}

void ShopDeckBuildPartsEncloseViewItem::Setup(IBehaviour* parent, const ShopDeckBuildPartsEncloseViewItemModel& model) {
  Attach(parent);
  // Each rarity widget gets the full card list and picks out its own cards by m_RareType.
  for (const auto& rarity : m_RareItemList)
    if (rarity) rarity->Setup(this, {model.cardList});
}

void ShopDeckBuildPartsSetRewardViewItemListItem::Setup(IBehaviour* parent,
                                                         const ShopDeckBuildPartsSetRewardViewItemListItemModel& model) {
  Attach(parent);
  if (m_RewardItem && model.reward) m_RewardItem->Setup(this, model.reward);
  const RewardType type = model.reward ? model.reward->rewardType : RewardType{};
  // At most one of the two areas shows, as the reward has a single type; for other types both are
  // hidden.
  if (m_SleeveArea) m_SleeveArea->SetActive(type == RewardType::SLEEVE);
  if (m_UserIconArea) m_UserIconArea->SetActive(type == RewardType::ICON);
}

void ShopDeckBuildPartsSetRewardViewItem::Setup(IBehaviour* parent, const ShopDeckBuildPartsSetRewardViewItemModel& model) {
  Attach(parent);
  // Cleared before the template check, so no rows of an earlier product remain even when there is
  // no template.
  DeckBuildClearRows(rows);
  if (!m_RewardItem) return;
  for (const auto& reward : model.rewards) {
    auto& row = eng::Instantiate(*m_RewardItem, m_RewardAnchor.get());
    row.sceneObject().SetActive(true);
    row.Setup(this, {reward});
    rows.emplace_back(&row);
  }
}

void ShopDeckBuildDetailViewItem::Setup(IBehaviour* parent, const std::shared_ptr<DeckBuildModel>& product) {
  Attach(parent);
  if (!product) return;
  if (m_DetailItem) m_DetailItem->Setup(this, {product});
  if (ShopDeckBuildPartsSetRewardViewItem* rewards = m_SetRewardItem.get()) {
    // rewardList holds no cards, so a product that gives only cards hides this part and skips its
    // Setup.
    rewards->sceneObject().SetActive(!product->rewardList.empty());
    if (!product->rewardList.empty()) {
      ShopDeckBuildPartsSetRewardViewItemModel model;
      for (const auto& reward : product->rewardList)
        model.rewards.push_back(CommonRewardViewItemModel::Build(reward->reward_type, reward->reward_id,
                                                                 reward->reward_num, "",
                                                                 ConstDefines::CardDisplayType::Type_05,
                                                                 ConstDefines::CardDetailPlace::HOME));
      rewards->Setup(this, model);
    }
  }
  if (m_EncloseItem) m_EncloseItem->Setup(this, {product->cardList});
  // The title counts copies, not distinct cards.
  if (m_CardListTitle) m_CardListTitle->SetText(UI::T::_("DeckBuildShop_EncloseListTitle", {product->GetCardCount()}));
}

// ---- view

void ShopDeckBuildDetailView::Setup(const ShopDeckBuildDetailViewModel& viewModel) {
  if (m_ViewItem) m_ViewItem->Setup(this, viewModel.deckBuildModel);
  LoadItemIcon(*this, m_PaymentImage, viewModel.mItem.get());
  if (m_PaymentCost) m_PaymentCost->SetText(std::to_string(viewModel.price));
  // The two object groups are exact opposites. Without a product bought is false, so the payment
  // side shows.
  const bool bought = viewModel.deckBuildModel && viewModel.deckBuildModel->isPurchased;
  DeckBuildDetailShowEach(m_PaymentObjects, !bought);
  DeckBuildDetailShowEach(m_PurchasedObjects, bought);
}

// ---- presenter

void ShopDeckBuildDetailPresenter::Setup(std::shared_ptr<DeckBuildModel> deckBuildModel,
                                         std::shared_ptr<MasterData::MItem> mItem,
                                         const std::shared_ptr<PlayerData::TItem>& tItem, int32_t price,
                                         int32_t consumptionId) {
  // The values go in by position, with the item before the product, unlike the parameter order. A
  // missing tItem counts as 0 held. This must precede the load, because OnLoaded reads viewModel.
  viewModel = {std::move(mItem), std::move(deckBuildModel), tItem ? tItem->num : 0, price, consumptionId};
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopDeckBuildDetailPresenter::OnLoaded(ShopDeckBuildDetailView& v) {
  v.Setup(viewModel);
  ListenDeckBuildSelect(*this, v);
  NodeRef<ShopDeckBuildDetailPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakRelay(self, &ShopDeckBuildDetailPresenter::m_Flag, Flag::OnPressPurchase));
  v.m_OnPressCopyDeckId.AddListener([self] {
    // The copy runs directly in the listener and not through a flag, so it does not wait for the
    // Wait state.
    if (ShopDeckBuildDetailPresenter* p = self.get(); p && p->viewModel.deckBuildModel)
      CopyDeckBuildCode(*p, *p->viewModel.deckBuildModel);
  });
  v.m_OnPressCancel.AddListener(WeakClose(self));
}

// Returns the id of the first offer in store order that has the ticket among its rewards, or 0
// when there is none. The store model is built anew on each call, so the search does not rely on
// an older list.
int32_t ShopDeckBuildDetailPresenter::FindTicketOffer() {
  const auto visible = ShopOneTimeStoreViewModel::Build();
  for (const auto& offer : visible->oneTimes)
    for (const auto& reward : offer->rewardList)
      if (reward->GetRewardType() == RewardType::ITEM && reward->reward_id == kStarterDeckTicket) return offer->id;
  return 0;
}

// Renews the amount stored at Setup, which goes stale once another screen has given the player
// items. Missing player data, item or holding gives 0.
void ShopDeckBuildDetailPresenter::ReadItemNum() {
  auto players = PlayerDataManager::PlayerDataSet();
  auto held = players && viewModel.mItem ? players->GetItem(viewModel.mItem->id) : nullptr;
  viewModel.itemNum = held ? held->num : 0;
}

void ShopDeckBuildDetailPresenter::OnUpdateSelect(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // If both flags are set, the deck check goes first and the purchase flag stays set until
      // Wait runs again.
      if (m_Flag.OneTimeFlag(Flag::OnPressDeckCheck))
        state.SetState(static_cast<int>(State::DeckCheck), true);
      else if (m_Flag.OneTimeFlag(Flag::OnPressPurchase))
        state.SetState(static_cast<int>(State::Confirm), true);
      break;
    case State::DeckCheck:
      if (PollDeckBuildPreview(m_Screen, *this, state.IsOnEnter(), viewModel.deckBuildModel.get()))
        state.SetState(wait, true);
      break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Purchase: UpdatePurchase(state); break;
    case State::NotEnoughCrystal:
      // Entry only starts the crystal dialog; polling begins with a later update. When it is done
      // the held amount is read again, and the player has to press purchase once more.
      if (state.IsOnEnter()) {
        m_CrystalLack.Enter(*this);
        break;
      }
      if (!m_CrystalLack.Poll(*this)) break;
      ReadItemNum();
      state.SetState(wait, true);
      break;
  }
}

// The entering update checks the payment and opens a screen or changes the state; later updates
// only wait for m_Screen to close. Since m_Screen serves both the offer and the consent dialog,
// m_WaitingOffer remembers which of them was opened.
void ShopDeckBuildDetailPresenter::UpdateConfirm(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  if (!state.IsOnEnter()) {
    if (!m_Screen.TakeClosed()) return;
    // The offer screen's answer is not looked at. Only the amount is read again, and buying the
    // deck needs a new press.
    if (m_WaitingOffer) {
      ReadItemNum();
      state.SetState(wait, true);
      return;
    }
    // A cancelled dialog leaves no BuyDeckBuild answer, so the cast gives null and the state
    // returns to Wait.
    const bool consent = dynamic_cast<const UIAnswer::BuyDeckBuild*>(m_Screen.answer().get()) != nullptr;
    state.SetState(consent ? static_cast<int>(State::Purchase) : wait, true);
    return;
  }
  // Reset on each entry; a value left from an earlier offer would make the close of the consent
  // dialog look like the close of an offer, and Purchase would not be reached.
  m_WaitingOffer = false;
  const int32_t itemId = viewModel.mItem ? viewModel.mItem->id : 0;
  // Short of starter-deck tickets: the one-time offer that gives them, when there is one.
  if (viewModel.itemNum < viewModel.price && itemId == kStarterDeckTicket) {
    // With 1 ticket held and a price of 2 the search runs. An id of 0 means no offer, and control
    // falls through to the common check below.
    if (const int32_t offer = FindTicketOffer()) {
      m_WaitingOffer = true;
      IUIPresenter* screen = m_Screen.Open(*this, UIType::Shop_OneTimeInformation);
      if (auto* typed = dynamic_cast<ShopOneTimeInformationPresenter*>(screen)) typed->Setup(offer);
      return;
    }
  }
  static constexpr ItemPaymentCheck::Texts kTexts{"DeckBuildShop_BuyCostNotEnoughTitle", "",
                                                  "DeckBuildShop_BuyCostNotEnoughDescription"};
  // Pass opens the consent dialog and stays in Confirm, where the branch at the top waits for the
  // answer. The other two outcomes leave Confirm at once.
  switch (
      ItemPaymentCheck::Run(*this, kTexts, false, viewModel.mItem.get(), viewModel.itemNum, itemId, viewModel.price)) {
    case ItemPaymentCheck::Outcome::Pass: {
      IUIPresenter* confirm = m_Screen.Open(*this, UIType::Shop_BuyDeckBuildConfirm);
      if (auto* typed = dynamic_cast<ShopBuyDeckBuildConfirmPresenter*>(confirm))
        typed->Setup(viewModel.deckBuildModel, viewModel.mItem, viewModel.itemNum, viewModel.price);
      break;
    }
    case ItemPaymentCheck::Outcome::CrystalLack: state.SetState(static_cast<int>(State::NotEnoughCrystal), true); break;
    case ItemPaymentCheck::Outcome::Refused: state.SetState(wait, true); break;
  }
}

// The request is started once, on entry, and polled from that same update on; the state stays in
// Purchase while it is running.
void ShopDeckBuildDetailPresenter::UpdatePurchase(SubState& state) {
  if (state.IsOnEnter())
    connectionStateBase.Start(*this, viewModel.deckBuildModel ? viewModel.deckBuildModel->id : 0,
                              viewModel.consumptionId);
  const auto outcome = connectionStateBase.Poll();
  if (outcome == decltype(connectionStateBase)::Outcome::Running) return;
  if (outcome == decltype(connectionStateBase)::Outcome::Succeeded) {
    // Success is passed to the opener as a dialog answer with Select01, and the state machine does
    // not go back to Wait.
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
    Close(answer, false);
    return;
  }
  // An outcome other than running or success keeps the screen open and viewModel unchanged, so the
  // purchase can be pressed again.
  state.SetState(static_cast<int>(State::Wait), true);
}

}  // namespace Vantor
