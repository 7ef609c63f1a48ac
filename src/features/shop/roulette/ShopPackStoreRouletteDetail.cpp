/*
 * Drives the roulette detail from a gacha id to a paid spin. Setup looks up the master rows and
 * loads the view, whose buttons only raise flags; OnUpdateSelect reads those flags while in Wait
 * and moves on to Confirm or Rate. Confirm checks the sale period and the tickets, opens the
 * confirmation as a child and waits for its answer. A DoRoulette answer leads to Purchase, which
 * sends the request, stores the drawn reward in the VM's cache and then changes to the roulette
 * sequence. A refusal, a cancel or a failed request leads back to Wait.
 */
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/shop/RouletteCache.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/TextMisc.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

std::string RouletteTextOf(const std::optional<std::string>& name) { return name ? *name : std::string(); }

// Missing player data or a missing item row counts as holding none. The count is read afresh on
// each call, so UpdateConfirm tests the tickets held at that moment and not the number shown when
// the detail was loaded.
int32_t RouletteHeldCount(int32_t itemId) {
  auto players = PlayerDataManager::PlayerDataSet();
  const auto row = players ? players->GetItem(itemId) : nullptr;
  return row ? row->num : 0;
}

std::shared_ptr<MasterData::MItem> RouletteItemOf(int32_t itemId) {
  auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetItem(itemId) : nullptr;
}

}  // namespace

// ---- detail

std::string ShopPackStoreRouletteDetailModel::ExchangeRate(const MasterData::MRoulette& roulette,
                                                           const MasterData::MItem* ticket) {
  // The arguments are price, ticket name and number of spins: a consumption_num of 3 gives {3,
  // name, 1}. A missing ticket row leaves the name empty.
  return UI::T::_("SupplyShop_ItemExchangeRate",
                  {roulette.consumption_num, ticket ? RouletteTextOf(ticket->name) : std::string(), 1});
}

// The two rows are independent: the reward row fills only the open period, the roulette row
// everything else. Without a roulette the model comes back with price and num at 0 and no ticket
// item.
ShopPackStoreRouletteDetailModel ShopPackStoreRouletteDetailModel::Build(
    const std::shared_ptr<MasterData::MRoulette>& roulette, const std::shared_ptr<MasterData::MGachaReward>& gachaBonus) {
  ShopPackStoreRouletteDetailModel model;
  if (gachaBonus)
    model.openLimit = UI::T::_("Shop_OpenLimit", {TextMisc::OpenCloseLimit(gachaBonus->start_at, gachaBonus->end_at)});
  if (!roulette) return model;
  model.consumeItem = RouletteItemOf(roulette->consumption_id);
  model.exchangeLimit = UI::T::_("Shop_ExchangeLimit", {TextMisc::OpenCloseLimit(roulette->start_at, roulette->end_at)});
  model.price = roulette->consumption_num;
  model.num = RouletteHeldCount(roulette->consumption_id);
  model.exchangeRate = ExchangeRate(*roulette, model.consumeItem.get());
  return model;
}

void ShopPackStoreRouletteDetailView::Setup(const ShopPackStoreRouletteDetailModel& model) {
  if (m_OpenLimitText) m_OpenLimitText->SetText(model.openLimit);
  if (m_ExchangeLimitText) m_ExchangeLimitText->SetText(model.exchangeLimit);
  if (m_ItemNum) m_ItemNum->SetText(std::to_string(model.num));
  if (m_ExchangeRate) m_ExchangeRate->SetText(model.exchangeRate);
  LoadItemIcon(*this, m_ItemImage, model.consumeItem.get());
}

// Both rows have to be stored before the load starts, because OnLoaded builds the model from them.
// Either may be null for an unknown gacha id, so later uses of roulette are guarded.
void ShopPackStoreRouletteDetailPresenter::Setup(int32_t gachaId) {
  auto master = MasterDataManager::MasterDataSet();
  roulette = master ? master->GetRouletteByGachaId(gachaId) : nullptr;
  gachaBonus = master ? master->GetGachaReward(gachaId) : nullptr;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  UIPresenter::Open(false);
}

void ShopPackStoreRouletteDetailPresenter::OnLoaded(ShopPackStoreRouletteDetailView& v) {
  v.Setup(ShopPackStoreRouletteDetailModel::Build(roulette, gachaBonus));
  // The listeners go through a NodeRef to the presenter, not a plain pointer. The spin and rate
  // presses only raise a flag for OnUpdateSelect, while close goes straight to the presenter.
  NodeRef<ShopPackStoreRouletteDetailPresenter> self(this);
  v.m_OnPressDoRoulette.AddListener(
      eng::WeakRelay(self, &ShopPackStoreRouletteDetailPresenter::flag, Flag::OnDoRoulette));
  v.m_OnPressRate.AddListener(eng::WeakRelay(self, &ShopPackStoreRouletteDetailPresenter::flag, Flag::OnPressRate));
  v.m_OnPressClose.AddListener(WeakClose(self));
}

// Reads roulette without a test, so callers must have checked it first, as UpdateConfirm does.
void ShopPackStoreRouletteDetailPresenter::Refuse(const std::string& text) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, RouletteTextOf(roulette->name), text)->SubState(*this));
}

void ShopPackStoreRouletteDetailPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // If both buttons were pressed before this update the spin wins, and the rate flag is not
      // looked at until the state is Wait again.
      if (flag.OneTimeFlag(Flag::OnDoRoulette))
        state.SetState(static_cast<int>(State::Confirm), true);
      else if (flag.OneTimeFlag(Flag::OnPressRate))
        state.SetState(static_cast<int>(State::Rate), true);
      break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Purchase: UpdatePurchase(state); break;
    case State::Rate:
      if (state.IsOnEnter() && roulette) {
        IUIPresenter* page = m_Child.Open(*this, UIType::WebView);
        if (auto* typed = dynamic_cast<WebViewPresenter*>(page))
          typed->Setup(WebViewUtility::GetRouletteURL(roulette->id), WebViewUtility::GetUIPath(WebViewUIType::Roulette));
      }
      // Without a roulette no page was opened, so the state leaves at once instead of waiting for
      // a close that can't come.
      if (!roulette || m_Child.TakeClosed()) state.SetState(static_cast<int>(State::Wait), true);
      break;
  }
}

// The first update of the state makes the checks and opens the child; the later ones only poll it
// for its close.
void ShopPackStoreRouletteDetailPresenter::UpdateConfirm(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  if (state.IsOnEnter()) {
    if (!roulette) {
      state.SetState(wait, true);
      return;
    }
    const auto ticket = RouletteItemOf(roulette->consumption_id);
    const int32_t held = RouletteHeldCount(roulette->consumption_id);
    // An end_at of 0 means no end, and a sale whose end equals the current time still passes. The
    // period is tested before the tickets, so an ended sale gives its own message even when
    // tickets are short. With a price of 3, holding 3 passes and holding 2 is refused.
    if (roulette->end_at != 0 && roulette->end_at < TimeData::NowTimestamp()) {
      Refuse(UI::T::_("ShopRoulette_EndOfSale", {RouletteTextOf(roulette->name)}));
      state.SetState(wait, true);
    } else if (held >= roulette->consumption_num) {
      IUIPresenter* confirm = m_Child.Open(*this, UIType::RouletteConfirm);
      if (auto* typed = dynamic_cast<ShopPackStoreRouletteConfirmPresenter*>(confirm))
        typed->Setup({roulette, ticket, held, roulette->consumption_num,
                      ShopPackStoreRouletteDetailModel::ExchangeRate(*roulette, ticket.get())});
    } else {
      Refuse(UI::T::_("CardShop_BuyCostNotEnoughDescription", {ticket ? RouletteTextOf(ticket->name) : std::string()}));
      state.SetState(wait, true);
    }
    return;
  }
  if (!m_Child.TakeClosed()) return;
  // A cancel leaves no DoRoulette answer, so the cast gives null and the state returns to Wait.
  const bool decided = dynamic_cast<const DoRoulette*>(m_Child.answer().get()) != nullptr;
  state.SetState(static_cast<int>(decided ? State::Purchase : State::Wait), true);
}

// Entered only from Confirm, which has already tested roulette. The request is made once on entry;
// while it has neither succeeded nor failed, each update leaves the state as it is.
void ShopPackStoreRouletteDetailPresenter::UpdatePurchase(SubState& state) {
  if (state.IsOnEnter()) connection = MakeNode<FetchShopRoulettePurchase>(*this, roulette->id);
  FetchShopRoulettePurchase* request = connection.get();
  if (!request) {
    state.SetState(static_cast<int>(State::Wait), true);
    return;
  }
  if (request->IsSucceed()) {
    VM* owner = vm();
    SequenceManager* manager = owner ? owner->sequence.get() : nullptr;
    if (owner && owner->cache) {
      // The cache entry is set before ChangeSequence so that the roulette sequence can find the
      // result when it starts. The current sequence is recorded in `from` here because it is still
      // the one being left. A success without a result body stores reward id 0.
      auto spin = std::make_shared<RouletteCache>();
      spin->gachaId = roulette->gacha_id;
      spin->rewardId = request->result ? request->result->reward_id : 0;
      if (manager && manager->currentSequence()) spin->from = manager->currentSequence()->sequenceType;
      owner->cache->Set(CacheKey::Roulette, spin);
    }
    if (manager)
      manager->ChangeSequence(SequenceType::Roulette, manager->GetSequenceChangeScreenEffectType(SequenceType::Roulette),
                              false);
    request->Kill();
    connection.Reset();
    state.Term();
  } else if (request->IsFailed()) {
    request->Kill();
    connection.Reset();
    state.SetState(static_cast<int>(State::Wait), true);
  }
}

// ---- confirmation

void ShopPackStoreRouletteConfirmView::Setup(const ShopPackStoreRouletteConfirmModel& model) {
  const std::string rouletteName = model.roulette ? RouletteTextOf(model.roulette->name) : std::string();
  const std::string ticketName = model.item ? RouletteTextOf(model.item->name) : std::string();
  if (m_Title) m_Title->SetText(UI::T::_("ShopRoulette_Confirm_Title", {rouletteName}));
  if (m_Description) m_Description->SetText(UI::T::_("ShopRoulette_Confirm_Description", {ticketName, rouletteName}));
  LoadItemIcon(*this, m_ItemImage, model.item.get());
  if (m_AmountDescription) m_AmountDescription->SetText(UI::T::_("SupplyShop_BuyConfirmResultAmountTitle", {ticketName}));
  if (m_PreAmount) m_PreAmount->SetText(std::to_string(model.itemNum));
  // Widened to 64 bits before subtracting, so the difference can't overflow: 5 held at a price of
  // 2 shows 3.
  if (m_AfterAmount) m_AfterAmount->SetText(std::to_string(static_cast<int64_t>(model.itemNum) - model.price));
  if (m_ExchangeRate) m_ExchangeRate->SetText(model.exchangeRate);
  if (m_PurchaseButton) m_PurchaseButton->Setup(UI::T::_("ShopRoulette_Confirm_Do", {rouletteName}));
}

void ShopPackStoreRouletteConfirmPresenter::Setup(ShopPackStoreRouletteConfirmModel _model) {
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPackStoreRouletteConfirmPresenter::OnLoaded(ShopPackStoreRouletteConfirmView& v) {
  v.Setup(model);
  CloseOnDecideOrCancel<ShopPackStoreRouletteConfirmPresenter>(
      *this, v.m_OnPressDecide, v.m_OnPressCancel,
      [](ShopPackStoreRouletteConfirmPresenter&) -> UIAnswerPtr { return std::make_shared<DoRoulette>(); });
}

}  // namespace Vantor
