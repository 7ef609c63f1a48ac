/*
 * Runs the shop menu as a small state machine. A button press passes its action gate and raises a
 * bit, which UpdateSelectState takes to enter Left, Center or Right. Left hands over to the supply
 * shop sequence and ends the select phase; Center and Right open a child and return to Select once
 * it is done. When the menu is opened with a tab, OnLoaded raises the bit itself.
 */
#include "features/shop/ShopPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "features/shop/ShopSelectProductTypePresenter.h"
#include "ui/animation/HomeSelectAnimation.h"
#include "ui/screens/ChildMenu.h"
#include "ui/widgets/ActionLimitGate.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using Button = HomeSelectAnimation::SelectButton;

// A type without a gate gives NONE, on which OnPressShopSelectButton drops the press.
ActionLimitType GateOfShopType(ShopType type) {
  switch (type) {
    case ShopType::Left: return ActionLimitType::SHOP_SPECIAL;
    case ShopType::Center: return ActionLimitType::SHOP_CARD;
    case ShopType::Right: return ActionLimitType::SHOP_CRYSTAL;
    default: return ActionLimitType::NONE;
  }
}

}  // namespace

void ShopPresenter::Setup(ShopType _shopType) {
  // Stored before the load starts, because OnLoaded reads it to decide whether to enter a tab at
  // once.
  shopType = _shopType;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPresenter::OnLoaded(ShopView& view) {
  view.Setup();
  NodeRef<ShopPresenter> self(this);
  view.m_OnPressShopSelectButton.AddListener(eng::WeakForward(self, &ShopPresenter::OnPressShopSelectButton));
  // A return with a tab opens straight into it.
  if (shopType == ShopType::Center || shopType == ShopType::Left) {
    // Raised directly, without the gate test of a real press; UpdateSelectState then serves it
    // like one. fastAnim stays set until UpdateCenter has used it.
    AddShopFlag(shopType == ShopType::Center ? ShopFlag::OnPressCenter : ShopFlag::OnPressLeft);
    fastAnim = true;
    HomeSelectAnimation::Select(view.m_Animator.get(), shopType == ShopType::Center ? Button::Center : Button::Left,
                                true);
  }
}

void ShopPresenter::OnPressShopSelectButton(ShopType type) {
  if (!selectState()) return;
  shopType = type;
  const ActionLimitType gate = GateOfShopType(type);
  if (gate == ActionLimitType::NONE) return;
  if (ActionLimitGate::ToastIfLimited(*this, gate, ShopActionLimitTitleKey(gate))) return;
  switch (type) {
    case ShopType::Left: AddShopFlag(ShopFlag::OnPressLeft); break;
    case ShopType::Center: AddShopFlag(ShopFlag::OnPressCenter); break;
    case ShopType::Right: AddShopFlag(ShopFlag::OnPressRight); break;
    default: break;
  }
}

void ShopPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Select: UpdateSelectState(state); break;
    case State::Left:
      if (state.IsOnEnter()) {
        ShopSequenceCache::ChangeToStore(vm(), SequenceType::SupplyShop);
        // Ends the select phase instead of going back to Select, since the sequence change already
        // leads to the other screen.
        state.Term();
      }
      break;
    case State::Center: UpdateCenter(state); break;
    case State::Right: UpdateRight(state); break;
  }
}

void ShopPresenter::UpdateSelectState(SubState& state) {
  if (state.IsOnEnter()) {
    if (ShopView* v = view()) {
      // Runs on each entry to Select, so it also undoes the disabling of the side buttons done by
      // UpdateCenter.
      for (CommonActionLimitViewItem* button : {v->m_LeftButton.get(), v->m_CenterButton.get(), v->m_RightButton.get()})
        if (button) button->SetInteractable(true);
    }
  }
  // One bit per visit; a lower one raised in the same frame waits for the next.
  if (OneTimeShopFlag(ShopFlag::OnPressLeft)) {
    state.SetState(static_cast<int>(State::Left), true);
  } else if (OneTimeShopFlag(ShopFlag::OnPressCenter)) {
    state.SetState(static_cast<int>(State::Center), true);
  } else if (OneTimeShopFlag(ShopFlag::OnPressRight)) {
    state.SetState(static_cast<int>(State::Right), true);
  }
}

void ShopPresenter::SetSideButtonsInteractable(bool on) {
  ShopView* v = view();
  if (!v) return;
  if (v->m_LeftButton) v->m_LeftButton->SetInteractable(on);
  if (v->m_RightButton) v->m_RightButton->SetInteractable(on);
}

// OnPressCenter has two meanings. UpdateSelectState clears it on the way in, so when it is up
// again here it asks to close: either the child menu's listener raised it or the centre button was
// pressed once more.
void ShopPresenter::UpdateCenter(SubState& state) {
  ShopView* v = view();
  eng::anim::Animator* animator = v ? v->m_Animator.get() : nullptr;
  if (state.IsOnEnter()) {
    HomeSelectAnimation::Select(animator, Button::Center, fastAnim);
    NodeRef<ShopPresenter> self(this);
    IUIPresenter* menu = OpenChildMenu(*this, UIType::Shop_SelectCardProductType, shopSelectCardProductTypePresenter,
                                       eng::WeakListener(self, &ShopPresenter::AddShopFlag, ShopFlag::OnPressCenter));
    // The cast gives null for a missing menu or one of another type, and the setup is then
    // skipped.
    if (auto* typed = dynamic_cast<ShopSelectCardProductTypePresenter*>(menu)) typed->Setup(fastAnim);
    SetSideButtonsInteractable(false);
    // Cleared after both the button animation and the menu have read it, so a later visit in the
    // same menu plays at normal speed.
    fastAnim = false;
    return;
  }
  if (!OneTimeShopFlag(ShopFlag::OnPressCenter)) return;
  HomeSelectAnimation::Back(animator, Button::Center);
  CloseChildMenu(shopSelectCardProductTypePresenter);
  state.SetState(static_cast<int>(State::Select), true);
}

void ShopPresenter::UpdateRight(SubState& state) {
  if (state.IsOnEnter()) {
    // Must be reset before the new node exists: a true left from the last visit would end this
    // crystal store on its first update.
    m_CrystalShopEnded = false;
    crystalShopState = MakeNode<CrystalShopState>(*this, refTransform());
    NodeRef<ShopPresenter> self(this);
    crystalShopState->m_OnEnd.AddListener([self] {
      // Just notes the end; the node is killed by a later update, not from inside its own
      // callback.
      if (ShopPresenter* shop = self.get()) shop->m_CrystalShopEnded = true;
    });
    return;
  }
  // A crystal store gone without its end notice ends too.
  if (!m_CrystalShopEnded && crystalShopState && !crystalShopState.killed()) return;
  // The member is emptied before Kill, so code that runs during the kill finds no current crystal
  // store. A node that is already killed isn't killed again.
  NodeRef<CrystalShopState> done = std::move(crystalShopState);
  crystalShopState.Reset();
  if (CrystalShopState* node = done.get(); node && !node->killed()) node->Kill();
  state.SetState(static_cast<int>(State::Select), true);
}

}  // namespace Vantor
