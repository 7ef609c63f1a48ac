/*
 * Runs the supply store screen: a carousel of expansions, the product or gacha panel of the
 * selected one, and the purchase flows started from them. View events reach the presenter, which
 * updates the selection in the view model or stores the pressed purchase and raises a flag.
 * OnUpdateSelect reads those flags only in Wait, then leads through confirmation and purchase and
 * normally back to Wait. A successful direct purchase rebuilds the view model and redraws the
 * view, while a gacha spin that is handed over ends the sub state.
 */
#include "features/shop/supply/ShopSupplyStore.h"

#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- carousel

std::string ShopSupplyExpansionScrollItem::GetPrefabPath() { return PathUtility::GetSupplyExpansionSelectIcon(data().id()); }

void ShopSupplyExpansionScrollItem::OnSetup() {
  // The load is skipped when no image is bound. The path comes from the expansion id, through the
  // same helper as the large image in SetupExpansion.
  if (m_ExpansionImage.image()) m_ExpansionImage.LoadAsync(*this, GetPrefabPath(), false);
}

void ShopSupplyExpansionScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  eng::Ref<ShopSupplyExpansionScrollView> self(this);
  // Passes on only the id, so listeners outside the carousel need not know its cell type.
  m_OnPressItem.AddListener([self](const ShopSupplyExpansionScrollItemData& item) {
    if (self) self->onPressExpansionIcon.Invoke(item.id());
  });
}

// ---- view

void ShopSupplyStoreView::Setup(IBehaviour* parent, std::shared_ptr<ShopSupplyStoreViewModel> _model) {
  model = std::move(_model);
  m_Parent = parent;
  ShopSupplyExpansionScrollView* scroll = m_ShopSupplySelectScrollView.get();
  if (!scroll || !model) return;
  // Setup runs again on every Rebuild, so the old listener is removed first; otherwise each
  // rebuild would add one more call of OnActiveExpansion per change. This clears all listeners of
  // the event, so others added to it elsewhere do not survive a Setup.
  scroll->m_OnActiveItem.RemoveAllListeners();
  eng::Ref<ShopSupplyStoreView> self(this);
  scroll->m_OnActiveItem.AddListener([self](const ShopSupplyExpansionScrollItemData& item) {
    if (self) self->OnActiveExpansion(item.id());
  });
  std::vector<ShopSupplyExpansionScrollItemData> cells;
  for (const auto& expansion : model->expansions) cells.push_back({expansion});
  scroll->Setup(parent, std::move(cells));
  const int32_t index = model->IndexOf(model->selectExpansion);
  // Only an index above 0 moves the carousel; for 0 or a negative result the call is skipped. The
  // listener is already attached here, so a selection change reported by this call reaches
  // OnActiveExpansion.
  if (index > 0) scroll->UpdateSelection(index, true);
}

void ShopSupplyStoreView::SetupExpansion(int32_t expansionId) {
  const auto expansion = model ? model->Find(expansionId) : nullptr;
  if (expansion && m_ExpansionText) {
    const auto& record = expansion->msupplyExpansion;
    m_ExpansionText->SetText(
        UI::T::_("SupplyShop_ExpansionDescription", {record && record->name ? *record->name : std::string()}));
  }
  if (expansion && m_ExpansionImage.image())
    m_ExpansionImage.LoadAsync(*this, PathUtility::GetSupplyExpansionSelectIcon(expansionId), false);
  // Both panels are hidden before the kind is known, then at most one is shown. An unknown
  // expansion or a kind not handled below therefore leaves neither visible, rather than the panel
  // of the previous expansion.
  if (m_ShopSupplyProductScrollObject) m_ShopSupplyProductScrollObject->SetActive(false);
  if (m_ShopSupplyGachaProductScrollObject) m_ShopSupplyGachaProductScrollObject->SetActive(false);
  if (!expansion) return;
  const MasterData::SupplyShopType kind = IExpansionSupplyExtension::GetShopType(*expansion);
  if (kind == MasterData::SupplyShopType::Default) {
    // The shop type chooses the panel, and the cast then checks that the object matches. On a
    // mismatch products is null and the list is set up with no rows, which replaces those of the
    // previous expansion.
    const auto* products = dynamic_cast<const ExpansionSupply*>(expansion.get());
    if (m_ShopSupplyProductScrollObject) m_ShopSupplyProductScrollObject->SetActive(true);
    if (ShopSupplyProductScrollView* list = m_ShopSupplyProductScrollView.get()) {
      std::vector<ShopSupplyProductScrollCellDataPtr> cells;
      if (products)
        for (const auto& supply : products->supplys)
          cells.push_back(std::make_shared<ShopSupplyProductScrollCellData>(ShopSupplyProductScrollCellData{supply, 0}));
      list->Setup(m_Parent, cells);
    }
    return;
  }
  if (kind != MasterData::SupplyShopType::Gacha && kind != MasterData::SupplyShopType::GachaGold) return;
  const auto* gacha = dynamic_cast<const ExpansionSupplyGacha*>(expansion.get());
  if (m_ShopSupplyGachaProductScrollObject) m_ShopSupplyGachaProductScrollObject->SetActive(true);
  ShopSupplyGachaProductScrollView* list = m_ShopSupplyGachaProductScrollView.get();
  if (!list || !gacha) return;
  ShopSupplyGachaProductScrollViewModel panel;
  for (const auto& entry : gacha->supplies) panel.cells.push_back({entry});
  panel.consumptions = gacha->consumptionList;
  // Progress through the pool: with 12 entries and an OwnedCount of 5, max is 12 and num is 5.
  panel.max = static_cast<int32_t>(gacha->supplies.size());
  panel.num = gacha->OwnedCount();
  list->Setup(m_Parent, panel);
  // This method runs each time an expansion becomes active, on the same list object. Only the
  // listener added by the previous run is removed, by its token; without that, one press after
  // three runs would be reported three times. Listeners added by others stay.
  if (m_GachaPressToken) list->m_OnPressBuySupplyGacha.RemoveListener(m_GachaPressToken);
  eng::Ref<ShopSupplyStoreView> self(this);
  m_GachaPressToken = list->m_OnPressBuySupplyGacha.AddListener([self](SupplyGachaConsumptionPtr consumption) {
    if (self) self->OnPressBuySupplyGacha(consumption);
  });
}

void ShopSupplyStoreView::SelectNextExpansion(bool next) {
  ShopSupplyExpansionScrollView* scroll = m_ShopSupplySelectScrollView.get();
  if (!scroll) return;
  if (next)
    scroll->SelectNextCell();
  else
    scroll->SelectPrevCell();
}

// ---- presenter

void ShopSupplyStorePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

std::shared_ptr<ShopSupplyStoreViewModel> ShopSupplyStorePresenter::CreateViewModel(int32_t expansionId) {
  VM* owner = vm();
  // Without a VM the model is built with a null cache.
  return ShopSupplyStoreViewModel::Build(expansionId, owner ? owner->cache.get() : nullptr);
}

void ShopSupplyStorePresenter::Rebuild() {
  // The current selection is passed in while the old view model is still in place, so the rebuilt
  // model is made for the expansion the player was looking at. The view is then refreshed if it
  // exists; without one only the model changes.
  viewModel = CreateViewModel(selectExpansion());
  if (ShopSupplyStoreView* v = view()) {
    v->Setup(this, viewModel);
    v->SetupExpansion(selectExpansion());
  }
}

void ShopSupplyStorePresenter::OnLoaded(ShopSupplyStoreView& v) {
  viewModel = CreateViewModel(0);
  v.Setup(this, viewModel);
  // Called directly because the presenter's own listener for active expansions is only added
  // further down, so a change reported during Setup would not reach it. The listeners below are
  // attached here and not in Rebuild, which would add them again after every purchase.
  v.SetupExpansion(selectExpansion());
  NodeRef<ShopSupplyStorePresenter> self(this);
  eng::Ref<ShopSupplyStoreView> store(&v);
  if (ShopSupplyExpansionScrollView* scroll = v.m_ShopSupplySelectScrollView.get())
    scroll->onPressExpansionIcon.AddListener([store](int32_t id) {
      if (store) store->OnSelectExpansion(id);
    });
  if (ShopSupplyProductScrollView* list = v.m_ShopSupplyProductScrollView.get())
    list->m_OnPressBuySupply.AddListener([store](SupplyPaymentData data) {
      if (store) store->OnPressBuySupply(data);
    });
  v.m_OnPressExpansionIcon.AddListener([self](int32_t id) {
    // A press on an icon only records the selection; the panel is redrawn by the listener for the
    // active expansion below.
    if (ShopSupplyStorePresenter* p = self.get(); p && p->viewModel) p->viewModel->selectExpansion = id;
  });
  v.m_OnActiveExpansionIcon.AddListener([self](int32_t id) {
    ShopSupplyStorePresenter* p = self.get();
    if (!p || !p->viewModel) return;
    // The selection is stored before the panel is redrawn, so later purchase checks look up the
    // same expansion that is on screen.
    p->viewModel->selectExpansion = id;
    if (ShopSupplyStoreView* view = p->view()) view->SetupExpansion(id);
  });
  v.m_OnPagerActionExpansion.AddListener([self](UIEvent::PageAction action) {
    if (ShopSupplyStoreView* view = self ? self->view() : nullptr) view->SelectNextExpansion(action == UIEvent::PageAction::Next);
  });
  v.m_OnPressBuySupply.AddListener([self](SupplyPaymentData data) {
    if (ShopSupplyStorePresenter* p = self.get()) {
      // The payment is stored before the flag is raised, because UpdateConfirm reads selectSupply
      // after Wait has seen the flag.
      p->selectSupply = data;
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.m_OnPressBuySupplyGacha.AddListener([self](SupplyGachaConsumptionPtr consumption) {
    if (ShopSupplyStorePresenter* p = self.get()) {
      p->selectSupplyGacha = std::move(consumption);
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchaseGacha);
    }
  });
  v.m_OnPressRate.AddListener(eng::WeakRelay(self, &ShopSupplyStorePresenter::m_ShopFlag, ShopFlag::OnPressRate));
  v.m_OnPressClose.AddListener(WeakClose(self));
}

bool ShopSupplyStorePresenter::ValidatePurchase(const SupplyModel::Consumption& consumption, State& fallbackState) {
  // The expansion is looked up again for each check, since Rebuild replaces the view model; a null
  // one is passed on when there is no model or no match.
  const auto expansion = viewModel ? viewModel->Find(selectExpansion()) : nullptr;
  return SupplyPurchaseCheck::Validate(*this, expansion.get(), consumption, fallbackState, State::Wait,
                                       State::NotEnoughCrystal);
}

void ShopSupplyStorePresenter::OnUpdateSelect(SubState& state) {
  const auto to = [&state](State next) { state.SetState(static_cast<int>(next), true); };
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // One branch is taken per update, in this order. If a purchase and the rate page were both
      // requested, the purchase goes first and the rate flag is not even tested in that pass.
      if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchase))
        to(State::Confirm);
      else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchaseGacha))
        to(State::ConfirmGacha);
      else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressRate))
        to(State::Rate);
      break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Purchase: UpdatePurchase(state); break;
    case State::ConfirmGacha: UpdateConfirmGacha(state); break;
    case State::PurchaseGacha: UpdatePurchaseGacha(state); break;
    case State::NotEnoughCrystal:
      if (m_CrystalLack.Update(*this, state)) to(State::Wait);
      break;
    case State::Rate:
      // The page is opened on entry only, while the closing check below runs on every update;
      // opening it outside this block would start a new page each time.
      if (state.IsOnEnter()) {
        IUIPresenter* page = m_Child.Open(*this, UIType::WebView);
        if (auto* web = dynamic_cast<WebViewPresenter*>(page))
          web->Setup(WebViewUtility::GetSupplyGachaURL(selectExpansion()),
                     WebViewUtility::GetUIPath(WebViewUIType::SupplyGacha));
      }
      if (m_Child.TakeClosed()) to(State::Wait);
      break;
  }
}

void ShopSupplyStorePresenter::UpdateConfirm(SubState& state) {
  // After the entry pass this state only waits for the dialog's answer: Purchase is passed as the
  // state for consent and Wait as the other one.
  if (!state.IsOnEnter()) {
    UpdateConsent<UIAnswer::BuySupply>(m_Child, state, static_cast<int>(State::Purchase),
                                       static_cast<int>(State::Wait));
    return;
  }
  const auto expansion = std::dynamic_pointer_cast<ExpansionSupply>(viewModel ? viewModel->Find(selectExpansion()) : nullptr);
  const auto supply = expansion ? expansion->Find(selectSupply.supplyId) : nullptr;
  const SupplyModel::Consumption* way = supply ? supply->FindConsumption(selectSupply.consumptionId) : nullptr;
  // The default covers a supply or consumption that can't be found: ValidatePurchase is then not
  // called and the flow returns to Wait. When the check runs and refuses, the state it left in
  // fallback is entered instead, and no dialog is opened.
  State fallback = State::Wait;
  if (!way || !ValidatePurchase(*way, fallback)) {
    state.SetState(static_cast<int>(fallback), true);
    return;
  }
  // The holding is read after validation, just before the dialog opens, so the dialog shows the
  // amount held at that time next to the price.
  const ItemHolding held = ItemHolding::Read(way->itemId);
  IUIPresenter* confirm = m_Child.Open(*this, UIType::Shop_BuySupplyConfirm);
  if (auto* typed = dynamic_cast<ShopBuySupplyConfirmPresenter*>(confirm))
    typed->Setup(supply, held.mItem, held.num(), way->num);
}

void ShopSupplyStorePresenter::UpdatePurchase(SubState& state) {
  // The request starts once on entry, from the ids kept in selectSupply, and is polled from the
  // same update onwards.
  if (state.IsOnEnter()) connectionStateBase.Start(*this, selectSupply.supplyId, selectSupply.consumptionId);
  const auto outcome = connectionStateBase.Poll();
  if (outcome == decltype(connectionStateBase)::Outcome::Running) return;
  // Rebuilt before returning to Wait, so the next press acts on the new model. A failed request
  // leaves model and view as they are, and both outcomes end in Wait.
  if (outcome == decltype(connectionStateBase)::Outcome::Succeeded) Rebuild();
  state.SetState(static_cast<int>(State::Wait), true);
}

void ShopSupplyStorePresenter::UpdateConfirmGacha(SubState& state) {
  UpdateSupplyGachaConfirm(*this, state, m_Child, selectSupplyGacha, selectExpansion(), State::PurchaseGacha);
}

void ShopSupplyStorePresenter::UpdatePurchaseGacha(SubState& state) {
  if (state.IsOnEnter()) {
    // The cast gives null if the selected expansion is not a gacha one, and the id falls back to 0
    // when no consumption is stored.
    auto expansion =
        std::dynamic_pointer_cast<ExpansionSupplyGacha>(viewModel ? viewModel->Find(selectExpansion()) : nullptr);
    spin.Enter(*this, std::move(expansion), selectSupplyGacha ? selectSupplyGacha->id : 0);
  }
  switch (spin.Poll(*this, false)) {
    case SupplyGachaSpin::Outcome::Running: return;
    // Ending the sub state leaves this loop altogether, unlike a failure, which goes back to Wait
    // so that the player can try again.
    case SupplyGachaSpin::Outcome::HandedOver: state.Term(); return;
    case SupplyGachaSpin::Outcome::Failed: state.SetState(static_cast<int>(State::Wait), true); return;
  }
}

}  // namespace Vantor
