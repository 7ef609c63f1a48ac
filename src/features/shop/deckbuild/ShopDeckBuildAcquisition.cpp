/*
 * Supplies the steps around the purchase call: the consent view shows a product with its payment,
 * the request state turns two ids into request data, and the acquisition presenter shows the
 * received product. In that presenter the button listeners only set flags; OnUpdateSelect consumes
 * them in Wait and either jumps to another sequence or enters a state that opens a child screen.
 * DeckCheck and Profile share m_Screen, which works because one state is current at a time and
 * each goes back to Wait once its screen has closed.
 */
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/home/SequenceJump.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- consent

void ShopBuyDeckBuildConfirmView::Setup(const ShopBuyDeckBuildConfirmViewModel& model) {
  // Without goods the name is empty and the detail part is not set up, yet the payment amounts are
  // still passed on.
  const MasterData::MDeckBuild* record = model.goods ? model.goods->mdeckBuild.get() : nullptr;
  if (m_DetailItem && model.goods) m_DetailItem->Setup(this, {model.goods});
  static constexpr Texts kTexts{"DeckBuildShop_BuyConfirm", "DeckBuildShop_BuyConfirmDeckBuildBuyTitle"};
  ShowPayment(kTexts, record && record->name ? *record->name : std::string(), model.mItem.get(), model.itemNum,
              model.price);
}

// ---- request

FetchShopDeckBuildPurchase::FetchShopDeckBuildPurchase(IBehaviour* parent, int32_t _deck_build_id,
                                                       int32_t _consumption_id)
    : FetchShopPurchaseState(parent, std::make_shared<ShopDeckBuildPurchase>()),
      deck_build_id(_deck_build_id),
      consumption_id(_consumption_id) {}

std::shared_ptr<Parameter::RequestData> FetchShopDeckBuildPurchase::MakeRequest() {
  auto request = std::make_shared<ShopDeckBuildPurchase::RequestData>();
  request->deck_build_id = deck_build_id;
  request->consumption_id = consumption_id;
  return request;
}

// The status is ignored, so each kind of failure gets the same text.
std::string FetchShopDeckBuildPurchase::GetErrorText(ResponseStatus) {
  return UI::T::_("Download_DeckBuildPurchaseFailed");
}

// ---- acquisition

void ShopDeckBuildAcquisitionView::Setup(const ShopDeckBuildAcquisitionViewModel& model) {
  if (m_ViewItem) m_ViewItem->Setup(this, model.deckBuildModel);
}

void ShopDeckBuildAcquisitionPresenter::Setup(std::shared_ptr<DeckBuildModel> deckBuildModel) {
  // The view model has to be in place before the load is requested, because OnLoaded reads it.
  viewModel = {std::move(deckBuildModel)};
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopDeckBuildAcquisitionPresenter::OnLoaded(ShopDeckBuildAcquisitionView& v) {
  v.Setup(viewModel);
  ListenDeckBuildSelect(*this, v);
  // The listeners capture this reference and not the raw pointer, so a press after the presenter
  // is gone finds null and does nothing.
  NodeRef<ShopDeckBuildAcquisitionPresenter> self(this);
  v.m_OnPressViewEvent.AddListener([self](ShopDeckBuildAcquisitionView::ViewEvent event) {
    ShopDeckBuildAcquisitionPresenter* p = self.get();
    if (!p) return;
    switch (event) {
      case ShopDeckBuildAcquisitionView::ViewEvent::CardList: p->m_Flag.AddFlag(Flag::OnPressCardList); break;
      case ShopDeckBuildAcquisitionView::ViewEvent::DeckList: p->m_Flag.AddFlag(Flag::OnPressDeckList); break;
      case ShopDeckBuildAcquisitionView::ViewEvent::Profile: p->m_Flag.AddFlag(Flag::OnPressProfile); break;
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void ShopDeckBuildAcquisitionPresenter::OnUpdateSelect(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // One branch runs per update. If the deck check and the profile were both pressed, the deck
      // check goes first and the profile flag stays set until Wait runs again.
      if (m_Flag.OneTimeFlag(Flag::OnPressDeckCheck)) {
        state.SetState(static_cast<int>(State::DeckCheck), true);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressCardList)) {
        // The jumps leave the state in Wait; only the deck check and the profile change it.
        SequenceJump::Jump(vm(), SequenceType::CardList, false);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressDeckList)) {
        SequenceJump::Jump(vm(), SequenceType::DeckEdit, false);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressProfile)) {
        state.SetState(static_cast<int>(State::Profile), true);
      }
      break;
    case State::DeckCheck:
      if (PollDeckBuildPreview(m_Screen, *this, state.IsOnEnter(), viewModel.deckBuildModel.get()))
        state.SetState(wait, true);
      break;
    case State::Profile:
      if (state.IsOnEnter()) {
        auto players = PlayerDataManager::PlayerDataSet();
        IUIPresenter* profile = m_Screen.Open(*this, UIType::Menu_Profile);
        // Without player data the profile screen is still opened and its Setup is given null.
        if (auto* typed = dynamic_cast<MenuProfilePresenter*>(profile)) typed->Setup(players ? players->GetPlayer() : nullptr);
      }
      if (m_Screen.TakeClosed()) state.SetState(wait, true);
      break;
  }
}

}  // namespace Vantor
