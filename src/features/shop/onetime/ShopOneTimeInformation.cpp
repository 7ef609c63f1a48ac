/*
 * Shows a single offer and runs its sale as a small state machine. Setup takes only the id; the
 * view model is built once the view has loaded, and the view fills its widgets from it. A press on
 * the offer line goes to the view and from there to the presenter, where a listener stores the
 * data and raises a flag. OnUpdateSelect tests those flags in the Wait state and picks the next
 * state, leaving the confirm, purchase, card and deck steps to OneTimeSaleSteps.
 */
#include "features/shop/onetime/ShopOneTimeInformation.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/SequenceJump.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

std::shared_ptr<ShopOneTimeInformationViewModel> ShopOneTimeInformationViewModel::Build(int32_t id) {
  auto model = std::make_shared<ShopOneTimeInformationViewModel>();
  auto master = MasterDataManager::MasterDataSet();
  auto players = PlayerDataManager::PlayerDataSet();
  model->oneTime = OneTimeModel::Build(master ? master->GetOneTimeShop(id) : nullptr,
                                       players ? players->GetOneTimeShop(id) : nullptr);
  // Only the first option counts here, the same one the offer line prices and sells. An offer
  // without options leaves mitem null and hasItem at 0.
  if (const OneTimeModel::Consumption* option = model->oneTime->FirstConsumption()) {
    model->mitem = master ? master->GetItem(option->itemId) : nullptr;
    const auto held = players ? players->GetItem(option->itemId) : nullptr;
    // A player who has no row for the item holds none of it, so a missing row counts as 0.
    model->hasItem = held ? held->num : 0;
  }
  return model;
}

void ShopOneTimeInformationView::Setup(const std::shared_ptr<ShopOneTimeInformationViewModel>& viewModel) {
  model = viewModel;
  if (!model) return;
  // The line is used here outside a scroll list, so the view attaches it to itself and hands it
  // the cell data directly.
  if (ShopOneTimeProductScrollViewItem* line = m_Item.get()) {
    line->Attach(this);
    line->Setup({model->oneTime});
  }
  LoadItemIcon(*this, m_PaymentImageIcon, model->mitem.get());
  const std::string name = model->mitem && model->mitem->name ? *model->mitem->name : std::string();
  if (m_HasItem) m_HasItem->SetText(UI::T::_("Common_HasItemNum", {name}));
  if (m_HasItemNum) m_HasItemNum->SetText(UI::T::_("OneTimeShop_InformationItemAmount", {model->hasItem}));
  if (m_DeckButton) m_DeckButton->SetActive(model->oneTime && model->oneTime->mDeckBuild);
}

void ShopOneTimeInformationPresenter::Setup(int32_t id) {
  oneTimeShopId = id;
  // The check comes before the view is loaded, so an unknown id closes the screen without asking
  // for the prefab.
  auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->GetOneTimeShop(id)) {
    Debug::LogWarning(Korvet::Format("One-time offer {0} has no master record", id));
    Close(nullptr, false);
    return;
  }
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopOneTimeInformationPresenter::OnLoaded(ShopOneTimeInformationView& v) {
  // The model is built here and not in Setup, so it shows the player's data as they are when the
  // view is ready.
  viewModel = CreateViewModel(oneTimeShopId);
  v.Setup(viewModel);
  // The listeners capture references that are tested at call time, so a press that arrives after
  // the view or the presenter has gone does nothing.
  eng::Ref<ShopOneTimeInformationView> view(&v);
  if (ShopOneTimeProductScrollViewItem* line = v.m_Item.get()) {
    line->m_OnPressBuyOneTime.AddListener([view](UIEvent::OneTimePaymentData& data) {
      if (view) view->OnPressBuyOneTime(data);
    });
    line->m_OnPressCard.AddListener([view](CardDetailViewModel& model) {
      if (view) view->OnPressCard(model);
    });
    // The deck id is dropped because this screen has one offer; the DeckContents state takes the
    // deck from the view model.
    line->m_OnPressDeck.AddListener([view](UIEvent::DeckBuildData&) {
      if (view) view->OnPressDeck();
    });
  }
  NodeRef<ShopOneTimeInformationPresenter> self(this);
  v.m_OnPressBuyOneTime.AddListener([self](UIEvent::OneTimePaymentData& data) {
    if (ShopOneTimeInformationPresenter* p = self.get()) {
      // The data is stored before the flag is raised, so whoever sees the flag finds the matching
      // selection.
      p->selectOneTime = data;
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.m_OnPressGoShop.AddListener(
      eng::WeakRelay(self, &ShopOneTimeInformationPresenter::m_ShopFlag, ShopFlag::OnPressGoShop));
  v.m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (ShopOneTimeInformationPresenter* p = self.get()) {
      // The event lends its model by reference only, so a copy is kept for the CardDetail state,
      // which runs in a later update.
      p->cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressCard);
    }
  });
  v.m_OnPressDeck.AddListener(
      eng::WeakRelay(self, &ShopOneTimeInformationPresenter::m_ShopFlag, ShopFlag::OnPressDeck));
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void ShopOneTimeInformationPresenter::OnUpdateSelect(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // At most one branch runs per update. If purchase and card were both pressed, purchase wins
      // and the card flag is not tested in this update.
      if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchase)) {
        state.SetState(static_cast<int>(State::ConfirmAmount), true);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressGoShop)) {
        SequenceJump::Jump(vm(), SequenceType::OneTimeShop, false);
        state.Term();
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressCard)) {
        state.SetState(static_cast<int>(State::CardDetail), true);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressDeck)) {
        state.SetState(static_cast<int>(State::DeckContents), true);
      }
      break;
    case State::ConfirmAmount: UpdateConfirmAmount(state); break;
    case State::Purchase: {
      const OneTimeSaleSteps::Outcome outcome = sale.UpdatePurchase(*this, state, selectOneTime);
      if (outcome == OneTimeSaleSteps::Outcome::Running) break;
      if (outcome == OneTimeSaleSteps::Outcome::Succeeded) {
        // A completed sale ends the screen. An outcome that is neither Running nor Succeeded falls
        // through to Wait, so the player can try again.
        Close(nullptr, false);
        state.Term();
        break;
      }
      state.SetState(wait, true);
      break;
    }
    case State::NotEnoughCrystal:
      if (state.IsOnEnter()) {
        sale.crystalLack.Enter(*this);
        // The entry update only starts the step; polling begins with the next one.
        break;
      }
      if (!sale.crystalLack.Poll(*this)) break;
      // The held amount may be new.
      viewModel = CreateViewModel(oneTimeShopId);
      // Setup can run again on the same view because it only refills widgets. The listeners are
      // added in OnLoaded, so they are not doubled.
      if (ShopOneTimeInformationView* v = view()) v->Setup(viewModel);
      state.SetState(wait, true);
      break;
    case State::CardDetail: sale.UpdateCardDetail(state, *this, cardDetailViewModel, wait); break;
    case State::DeckContents:
      // A missing view model or offer passes a null deck, for which UpdateDeckContents builds no
      // product.
      sale.UpdateDeckContents(state, *this, viewModel && viewModel->oneTime ? viewModel->oneTime->mDeckBuild : nullptr,
                              wait);
      break;
  }
}

void ShopOneTimeInformationPresenter::UpdateConfirmAmount(SubState& state) {
  // No end of sale here: the screen shows only offers on sale.
  static constexpr ItemPaymentCheck::Texts kTexts{"CardShop_BuyCostNotEnoughTitle", "",
                                                  "CardShop_BuyCostNotEnoughDescription"};
  // The offer comes from the view model already on screen, and a null one sends the step back to
  // Wait. The last braces follow the order of Next: consent, crystal lack, then wait.
  sale.UpdateConfirm(
      *this, state, viewModel ? viewModel->oneTime : nullptr, selectOneTime.consumptionId, kTexts, false,
      {static_cast<int>(State::Purchase), static_cast<int>(State::NotEnoughCrystal), static_cast<int>(State::Wait)});
}

}  // namespace Vantor
