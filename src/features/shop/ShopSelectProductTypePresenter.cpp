#include "features/shop/ShopSelectProductTypePresenter.h"

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "features/shop/ShopSequenceCache.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/widgets/ActionLimitGate.h"

namespace Vantor {

namespace {

// True when the type's gate is open now; a closed one has started its toast.
bool ShopProductGateOpen(UIPresenterBase& presenter, ActionLimitType gate) {
  return !ActionLimitGate::ToastIfLimited(presenter, gate, ShopActionLimitTitleKey(gate));
}

template <class P>
void LoadShopProductMenu(P& presenter, bool fast) {
  presenter.fastAnim = fast;
  presenter.LoadViewAsync(PathUtility::GetUIPrefabPath(P::kViewAsset));
  presenter.Open(false);
}

template <class P, class V>
void BindShopProductMenu(P& presenter, V& view) {
  view.Setup();
  NodeRef<P> self(&presenter);
  view.m_OnPressShopProduct.AddListener([self](ShopProductType type) {
    if (P* menu = self.get()) menu->OnPressShopProduct(type);
  });
  if (presenter.fastAnim) HomeSelectSecondAnimation::FastOpen(view.m_Animator.get());
}

// A store state's entry: the change to its sequence, then the menu's state machine ends.
void EnterShopStore(UIPresenterBase& presenter, SubState& state, SequenceType type) {
  if (!state.IsOnEnter()) return;
  ShopSequenceCache::ChangeToStore(presenter.vm(), type);
  state.Term();
}

}  // namespace

// ---- the card-goods menu

void ShopSelectCardProductTypePresenter::Setup(bool fast) {
  LoadShopProductMenu(*this, fast);
}

void ShopSelectCardProductTypePresenter::OnLoaded(ShopSelectCardProductTypeView& view) { BindShopProductMenu(*this, view); }

void ShopSelectCardProductTypePresenter::OnPressShopProduct(ShopProductType type) {
  switch (type) {
    case ShopProductType::Pack:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_PACK)) flag.AddFlag(Flag::OnPressCardShop);
      break;
    case ShopProductType::PreConstructedDeck:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_DECK)) flag.AddFlag(Flag::OnPressDeckShop);
      break;
    case ShopProductType::OneTime:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_ONETIME)) flag.AddFlag(Flag::OnPressOneTimeShop);
      break;
    case ShopProductType::Cancel: flag.AddFlag(Flag::OnPressCancel); break;
    default: break;  // no row in this menu
  }
}

void ShopSelectCardProductTypePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(Flag::OnPressCardShop)) {
        state.SetState(static_cast<int>(State::CardShop), true);
      } else if (flag.OneTimeFlag(Flag::OnPressDeckShop)) {
        state.SetState(static_cast<int>(State::DeckShop), true);
      }
      // Tested apart from the two before, so a one-time press of the same frame wins.
      if (flag.OneTimeFlag(Flag::OnPressOneTimeShop)) {
        state.SetState(static_cast<int>(State::OneTimeShop), true);
      } else if (state.IsState(static_cast<int>(State::WaitSelect)) && flag.OneTimeFlag(Flag::OnPressCancel)) {
        Close(nullptr, false);
      }
      break;
    case State::CardShop: EnterShopStore(*this, state, SequenceType::CardShop); break;
    case State::DeckShop: EnterShopStore(*this, state, SequenceType::DeckBuildShop); break;
    case State::OneTimeShop: EnterShopStore(*this, state, SequenceType::OneTimeShop); break;
  }
}

// ---- the special-goods menu

void ShopSelectSpecialProductTypePresenter::Setup(bool fast) {
  LoadShopProductMenu(*this, fast);
}

void ShopSelectSpecialProductTypePresenter::OnLoaded(ShopSelectSpecialProductTypeView& view) {
  BindShopProductMenu(*this, view);
}

void ShopSelectSpecialProductTypePresenter::OnPressShopProduct(ShopProductType type) {
  switch (type) {
    case ShopProductType::Supply:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_SUPPLY)) flag.AddFlag(Flag::OnPressSupplyShop);
      break;
    case ShopProductType::Passport:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_PASSPORT)) flag.AddFlag(Flag::OnPressPassportShop);
      break;
    case ShopProductType::OneTime:
      if (ShopProductGateOpen(*this, ActionLimitType::SHOP_ONETIME)) flag.AddFlag(Flag::OnPressOneTimeShop);
      break;
    case ShopProductType::Cancel: flag.AddFlag(Flag::OnPressCancel); break;
    default: break;
  }
}

void ShopSelectSpecialProductTypePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(Flag::OnPressSupplyShop)) {
        state.SetState(static_cast<int>(State::SupplyShop), true);
      } else if (flag.OneTimeFlag(Flag::OnPressPassportShop)) {
        state.SetState(static_cast<int>(State::PassportShop), true);
      } else if (flag.OneTimeFlag(Flag::OnPressOneTimeShop)) {
        state.SetState(static_cast<int>(State::OneTimeShop), true);
      } else if (flag.OneTimeFlag(Flag::OnPressCancel)) {
        Close(nullptr, false);
      }
      break;
    case State::SupplyShop: EnterShopStore(*this, state, SequenceType::SupplyShop); break;
    case State::PassportShop: EnterShopStore(*this, state, SequenceType::PassportShop); break;
    case State::OneTimeShop: EnterShopStore(*this, state, SequenceType::OneTimeShop); break;
  }
}

}  // namespace Vantor
