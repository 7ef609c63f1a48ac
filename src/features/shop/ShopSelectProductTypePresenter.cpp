/*
 * Turns a press in a product-type menu into a change to the matching store's sequence. The view's
 * event reaches OnPressShopProduct, which looks up the press in the menu's kGates and raises a
 * flag if its limit is open. OnUpdateSelect later reads the flags in WaitSelect and moves to a
 * store state, whose entry requests the sequence change and ends the state machine. The flag set
 * is thus the only link between the press and the update.
 */
#include "features/shop/ShopSelectProductTypePresenter.h"

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "features/shop/ShopSequenceCache.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// A store state's entry: the change to its sequence, then the menu's state machine ends.
void EnterShopStore(UIPresenterBase& presenter, SubState& state, SequenceType type) {
  // Limits the request to the state's entry, so that further updates in the same state do not ask
  // for the sequence change again.
  if (!state.IsOnEnter()) return;
  ShopSequenceCache::ChangeToStore(presenter.vm(), type);
  state.Term();
}

}  // namespace

// ---- what both menus share

template <class P, class V, class F>
void ShopProductTypeMenuPresenter<P, V, F>::Setup(bool fast) {
  // Stored before loading starts, because OnLoaded reads it to choose the fast opening.
  fastAnim = fast;
  this->LoadViewAsync(PathUtility::GetUIPrefabPath(P::kViewAsset));
  this->Open(false);
}

template <class P, class V, class F>
void ShopProductTypeMenuPresenter<P, V, F>::OnLoaded(V& view) {
  view.Setup();
  NodeRef<ShopProductTypeMenuPresenter> self(this);
  view.m_OnPressShopProduct.AddListener(eng::WeakForward(self, &ShopProductTypeMenuPresenter::OnPressShopProduct));
  if (fastAnim) HomeSelectSecondAnimation::FastOpen(view.m_Animator.get());
}

template <class P, class V, class F>
void ShopProductTypeMenuPresenter<P, V, F>::OnPressShopProduct(ShopProductType type) {
  if (type == ShopProductType::Cancel) {
    flag.AddFlag(F::OnPressCancel);
    return;
  }
  // Example: Pack in the card menu matches the SHOP_PACK row. With the limit open, OnPressCardShop
  // is raised and the menu goes on to SequenceType::CardShop; with it in force no flag is raised
  // and the menu keeps waiting.
  for (const Gate& gate : P::kGates) {
    if (gate.type != type) continue;
    // A closed gate has started its toast.
    if (!ActionLimitGate::ToastIfLimited(*this, gate.limit, ShopActionLimitTitleKey(gate.limit))) flag.AddFlag(gate.flag);
    return;
  }
  // no row in this menu
}

// The template's members are defined in this source file, so a further menu needs its own
// instantiation here in order to link.
template class ShopProductTypeMenuPresenter<ShopSelectCardProductTypePresenter, ShopSelectCardProductTypeView,
                                            ShopCardProductFlag>;
template class ShopProductTypeMenuPresenter<ShopSelectSpecialProductTypePresenter, ShopSelectSpecialProductTypeView,
                                            ShopSpecialProductFlag>;

// ---- the card-goods menu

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
        // Cancel closes the menu without any sequence change.
        Close(nullptr, false);
      }
      break;
    case State::CardShop: EnterShopStore(*this, state, SequenceType::CardShop); break;
    case State::DeckShop: EnterShopStore(*this, state, SequenceType::DeckBuildShop); break;
    case State::OneTimeShop: EnterShopStore(*this, state, SequenceType::OneTimeShop); break;
  }
}

// ---- the special-goods menu

void ShopSelectSpecialProductTypePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // A single chain, so with several flags raised the order decides: supply, passport,
      // one-time, cancel. Supply and one-time together lead to the supply store, whereas in the
      // card menu one-time wins over packs and decks.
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
