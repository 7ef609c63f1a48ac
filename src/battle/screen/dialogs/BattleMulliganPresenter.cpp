/*
 * Lays out a row of cards for a keep-or-change choice and moves each card between two anchors as
 * it is dropped. Setup stores the inputs and starts the load; OnLoaded fills the view, announces
 * readiness, sends the cards to their slots and binds the buttons. One index ties everything
 * together: card i in `targets` uses keep anchor i, change anchor i and change icon i. Movement
 * ends in completion callbacks, which set `isSequenceDone` and attach the card to its anchor.
 */
#include "battle/screen/dialogs/BattleMulliganPresenter.h"

#include "assets/PathUtility.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/flow/BattleController.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

namespace {

// Gives null both for an index outside the list and for an empty reference inside it: with three
// anchors, index 3 and index -1 both give null. HasSlot builds on this.
eng::Transform* MulliganSlot(const std::vector<eng::Ref<eng::Transform>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

}  // namespace

// ---- view

void BattleMulliganView::Setup(BattleCardActionManager* manager, bool isFirst) {
  if (m_OrderImage.image())
    m_OrderImage.LoadAsync(*this, PathUtility::UIAtlasBattlePath, isFirst ? kFirstSprite : kSecondSprite, true);
  // Without a manager the order image is still set; only the opponent's details are left unfilled.
  BattleDataManager* data = manager ? manager->dataManager : nullptr;
  if (BattleMenuPlayerDetail* detail = m_BattleMenuPlayerDetail.get(); detail && data)
    detail->Setup(this, data->opponentBattleData, *data);
}

eng::Transform* BattleMulliganView::GetKeepAnchor(int32_t index) const { return MulliganSlot(keepAnchorList, index); }

eng::Transform* BattleMulliganView::GetChangeAnchor(int32_t index) const { return MulliganSlot(changeAnchorList, index); }

void BattleMulliganView::SetActiveChangeIcon(int32_t index, bool active) {
  if (index < 0 || static_cast<size_t>(index) >= changeIconList.size()) return;
  eng::SceneObject* icon = changeIconList[static_cast<size_t>(index)].get();
  if (!icon) return;
  // The reordering below runs when hiding as well as when showing.
  icon->SetActive(active);
  icon->transform().SetAsLastSibling();
}

void BattleMulliganView::OnPressMulliganDecide() {
  Debug::Log("OnPressMulliganDecide");
  m_OnPressMulliganDecide.Invoke();
}

void BattleMulliganView::OnPressScreen() {
  Debug::Log("OnPressScreen");
  m_OnPressScreen.Invoke();
}

// ---- presenter

void BattleMulliganPresenter::Setup(BattleCardActionManager* actionManager, eng::Transform* anchor,
                                    std::vector<BattleCardControllPtr> cards, bool isFirst) {
  // OnLoaded reads the manager, the cards and the First flag, so they are stored before the load
  // starts.
  Hold(actionManager, anchor, std::move(cards));
  flags.SetFlag(Flag::First, isFirst);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleMulliganView::kViewAsset));
  Open(false);
}

void BattleMulliganPresenter::OnLoaded(BattleMulliganView& view) {
  view.Setup(manager.get(), flags.HasFlag(Flag::First));
  BattleCardActionManager* actions = manager.get();
  // A null at any link, from the manager to the subscription, only skips the notification; the
  // cards are set up regardless. It goes out before any card is marked as kept or moved.
  BattleController* controller = actions && actions->uiPresenter ? actions->uiPresenter->controller : nullptr;
  if (BattleEventSubscription* hub = controller ? controller->subscription : nullptr)
    hub->Notify(BattleEventType::OnMulliganSetupReady);
  SetupCards(view);
  BindViewEvents(view);
}

void BattleMulliganPresenter::BindViewEvents(BattleMulliganView& view) {
  // The listeners capture a node reference instead of `this`, so a press that comes after the
  // presenter has gone does nothing.
  NodeRef<BattleMulliganPresenter> self(this);
  view.onPressMulliganDecide().AddListener([self] {
    BattleMulliganPresenter* dialog = self.get();
    if (!dialog) return;
    // The button is disabled before answering, so a second press cannot answer again.
    if (BattleMulliganView* v = dialog->view(); v && v->buttonOK) v->buttonOK->SetInteractable(false);
    dialog->CloseWithAnswer();
  });
  view.onPressScreen().AddListener([self] {
    if (self) BattleCardChoice::CloseDetail(self->hud());
  });
}

// Both anchors are required because a card may end in either row. OnDrop reads the chosen anchor's
// position without a null check and relies on this being true for its index.
bool BattleMulliganPresenter::HasSlot(size_t index) const {
  const BattleMulliganView* v = view();
  const auto i = static_cast<int32_t>(index);
  return v && v->GetKeepAnchor(i) && v->GetChangeAnchor(i);
}

void BattleMulliganPresenter::SetupCards(BattleMulliganView& view) {
  m_GestureEvents.clear();
  NodeRef<BattleMulliganPresenter> self(this);
  for (size_t i = 0; i < targets.size(); ++i) {
    BattleCardControllPtr control = targets[i];
    BattleCard* card = control ? control->card.get() : nullptr;
    // Empty entries are skipped without closing the gap: if card 1 is missing, card 2 still goes
    // to slot 2.
    if (!card) continue;
    card->flags.AddFlag(BattleCard::Flag::Keep);
    if (HasSlot(i)) {
      // For the flight the card hangs under the view's root; it joins an anchor only on arrival.
      BattleCardChoice::Reparent(*control, &view.transform());
      std::weak_ptr<BattleCardControll> weak = control;
      BattleCardChoice::Fly(*control, view.GetKeepAnchor(static_cast<int32_t>(i))->position(), kMoveSeconds)
          .OnComplete([self, weak, i] {
            // The row is chosen from the card's state on arrival, not at launch. The weak pointer
            // keeps the callback from prolonging the card's life.
            BattleMulliganPresenter* dialog = self.get();
            BattleCardControllPtr arrived = weak.lock();
            BattleMulliganView* v = dialog ? dialog->view() : nullptr;
            if (!arrived || !v) return;
            arrived->isSequenceDone = true;
            const auto slot = static_cast<int32_t>(i);
            BattleCardChoice::Reparent(*arrived, BattleCardChoice::IsKept(*arrived) ? v->GetKeepAnchor(slot)
                                                                                    : v->GetChangeAnchor(slot));
          })
          .Play();
    } else {
      // The asset has fewer slots than cards: this one stays where it was dealt, and is kept.
      Debug::LogErrorFormat("BattleMulliganPresenter: no slot for card {0}", static_cast<int32_t>(i));
      // With no flight there is no completion callback to mark the card as done, so it is marked
      // here.
      control->isSequenceDone = true;
    }
    TakeOverCard(i);
  }
}

// `index` must be below `targets.size()`; it is not checked here.
void BattleMulliganPresenter::OnDrop(size_t index) {
  BattleMulliganView* v = view();
  BattleCardControllPtr control = targets[index];
  if (!v || !control || !control->card) return;
  // The drop has to be applied first, since the new state decides which anchor the card flies to.
  BattleCardChoice::ApplyDrop(*control->card);
  const auto slot = static_cast<int32_t>(index);
  eng::Transform* anchor = BattleCardChoice::IsKept(*control) ? v->GetKeepAnchor(slot) : v->GetChangeAnchor(slot);
  BattleCardChoice::Reparent(*control, &v->transform());
  NodeRef<BattleMulliganPresenter> self(this);
  std::weak_ptr<BattleCardControll> weak = control;
  eng::Ref<eng::Transform> target(anchor);
  BattleCardChoice::Fly(*control, anchor->position(), kMoveSeconds).OnComplete([self, weak, target, slot] {
    BattleMulliganPresenter* dialog = self.get();
    BattleCardControllPtr arrived = weak.lock();
    BattleMulliganView* view = dialog ? dialog->view() : nullptr;
    if (!arrived || !view) return;
    arrived->isSequenceDone = true;
    BattleCardChoice::Reparent(*arrived, target.get());
    view->SetActiveChangeIcon(slot, true);
    if (!dialog->flags.HasFlag(Flag::Immediate)) return;
    // The scan looks at states, not arrivals: a card landing in the keep row also closes the
    // dialog if another card is already marked as changed. If all are kept, the dialog stays open.
    for (const BattleCardControllPtr& card : dialog->targets)
      if (card && card->card && !BattleCardChoice::IsKept(*card)) return dialog->CloseWithAnswer();
  }).Play();
}

}  // namespace Vantor
