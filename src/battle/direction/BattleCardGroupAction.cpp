/*
 * Gives multi-card actions their common machinery: one sequence per card with a flag to poll, card
 * data for offered cards, a child dialog and the answer to the server. A derived action fills
 * controlls, plays them with PlayControl and polls AllSequencesDone. OpenDialog then ties the
 * dialog to the action: its answer fills changeCards and its death moves the state. m_IgnoreDialog
 * cuts that tie when the action closes the dialog itself.
 */
#include "battle/direction/BattleCardGroupAction.h"

#include <exception>
#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// An empty list counts as done, so an action that dealt nothing moves on instead of waiting
// forever.
bool BattleCardGroupAction::AllSetupDone(const ControlList& cards) {
  for (const auto& control : cards)
    if (BattleCard* card = control ? control->card.get() : nullptr; card && !card->IsSetupDone()) return false;
  return true;
}

bool BattleCardGroupAction::AllSequencesDone(const ControlList& cards) {
  for (const auto& control : cards)
    if (control && !control->isSequenceDone) return false;
  return true;
}

void BattleCardGroupAction::PlayControl(const std::shared_ptr<BattleCardControll>& control, tw::Sequence movement) {
  // Cleared before Play, so that a sequence completing at once does not have its flag wiped
  // afterwards.
  control->isSequenceDone = false;
  control->sequence = std::move(movement);
  // The control owns the sequence and the sequence owns this callback. A shared pointer in the
  // callback would close the circle and keep all of them alive; with a weak one, a completion
  // after the control is gone does nothing.
  std::weak_ptr<BattleCardControll> target = control;
  control->sequence.OnComplete([target] {
    if (auto held = target.lock()) held->isSequenceDone = true;
  });
  control->sequence.Play();
}

void BattleCardGroupAction::SetStartScale(BattleCardActionSequenceModel& model, BattleCard& card) {
  BattleCardFacade* view = card.view();
  if (!view) return;
  const eng::Vector3 scale = view->transform().localScale();
  model.SetStartValue(BattleCardActionParamType::ScaleX, scale.x);
  model.SetStartValue(BattleCardActionParamType::ScaleY, scale.y);
}

void BattleCardGroupAction::KillCards(const ControlList& cards) {
  for (const auto& control : cards)
    if (control) KillCard(control->card);
}

std::vector<std::shared_ptr<BattleCardData>> BattleCardGroupAction::OfferedCardData(const ISelectCard& selectCard) const {
  std::vector<std::shared_ptr<BattleCardData>> out;
  BattleCardActionManager* owner = manager();
  BattleDataManager* mirror = owner ? owner->dataManager : nullptr;
  if (!mirror || !selectCard.cardIds()) return out;
  const std::vector<int32_t>& ids = *selectCard.cardIds();
  const std::optional<std::vector<int32_t>>& costs = selectCard.costs();
  for (size_t i = 0; i < ids.size(); ++i) {
    std::shared_ptr<BattleCardData> data;
    // With ids {11, 12, 13} and costs {2, -1}, card 11 gets a hand record of cost 2, card 12 is
    // refused by the -1 and card 13 has no entry, so both take the printed cost. A cost of 0 is a
    // real cost.
    if (costs && i < costs->size() && (*costs)[i] >= 0) {
      HandCardData record;
      record.CardId = ids[i];
      record.Cost = (*costs)[i];
      record.IsOpened = true;
      data = mirror->CreateBattleCardDataByHandCard(record);
    } else {
      data = mirror->CreateTempBattleCardData(ids[i]);
    }
    // A card that cannot be made is logged and left out, so the result can be shorter than ids and
    // its indexes need not match them.
    if (data)
      out.push_back(std::move(data));
    else
      Debug::LogError(Korvet::Format("Card action {0}: no card {1} to offer", record()->actionType(), ids[i]));
  }
  return out;
}

std::shared_ptr<BattleCardControll> BattleCardGroupAction::MakeUnregistered(std::shared_ptr<BattleCardData> data,
                                                                            eng::Transform* parent) {
  auto control = std::make_shared<BattleCardControll>();
  control->data = data;
  BattleCardActionManager* owner = manager();
  BattleCardManager* cards = owner ? owner->cardManager : nullptr;
  // Without a card manager the pair comes back with data but no card, so callers must check card.
  if (!cards) return control;
  BattleCardCreateRequest request = NewCardRequest(std::move(data));
  request.isReverse = true;
  // A child of the card manager, which the card object reads the battle through, but not in its registry.
  NodeRef<BattleCard> card = MakeNode<BattleCard>(*cards, parent);
  card->Setup(request);
  control->card = card;
  return control;
}

BattleUIPresenter* BattleCardGroupAction::uiPresenter() const {
  BattleCardActionManager* owner = manager();
  return owner ? owner->uiPresenter : nullptr;
}

eng::Transform* BattleCardGroupAction::uiAnchor() const {
  BattleUIPresenter* ui = uiPresenter();
  return ui ? ui->uiAnchor : nullptr;
}

IUIPresenter* BattleCardGroupAction::OpenDialog(UIType type, eng::Transform* anchor, int32_t nextState) {
  BattleUIPresenter* ui = uiPresenter();
  VM* owner = vm() ? vm() : (Core::IsEnable() ? Core::vm() : nullptr);
  UIController* screens = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* made = nullptr;
  if (ui && screens) {
    // An exception from the screen code is logged and then handled like a dialog that was not
    // made, so the action cannot get stuck in its choosing state.
    try {
      made = screens->CreateChild(static_cast<IUIPresenter&>(*ui), type, anchor);
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
  }
  if (!made) {
    Debug::LogError(Korvet::Format("Card action {0}: the dialog {1} could not be opened", record()->actionType(), type));
    state().SetState(nextState, true);
    return nullptr;
  }
  m_Dialog = &made->node();
  // The listeners hold a node reference and check it on each call, since the dialog may outlive
  // the action.
  NodeRef<BattleCardGroupAction> self(this);
  made->onClose().AddListener([self](const UIAnswerPtr& answer) {
    BattleCardGroupAction* action = self.get();
    if (!action || action->IsKilled() || action->m_IgnoreDialog) return;
    if (auto chosen = std::dynamic_pointer_cast<UIAnswer::SelectMulliganCards>(answer)) action->changeCards = chosen->selected;
  });
  // The state moves on the dialog's death, not on its answer. The answer has to arrive first,
  // because the next state reads changeCards.
  made->onKill().AddListener([self, nextState](const UIAnswerPtr&) {
    BattleCardGroupAction* action = self.get();
    if (!action || action->IsKilled() || action->m_IgnoreDialog) return;
    action->m_Dialog.Reset();
    action->state().SetState(nextState, true);
  });
  return made;
}

IUIPresenter* BattleCardGroupAction::dialog() const {
  IBehaviour* node = m_Dialog.get();
  return node && !node->killed() ? dynamic_cast<IUIPresenter*>(node) : nullptr;
}

void BattleCardGroupAction::KillDialog() {
  // Set before Kill: the kill listener may run inside that call and would otherwise move the
  // action to its next state. The flag is not cleared again, so a dialog opened later by the same
  // action would not be heard.
  m_IgnoreDialog = true;
  if (IBehaviour* node = m_Dialog.get(); node && !node->killed()) node->Kill();
  m_Dialog.Reset();
}

void BattleCardGroupAction::CloseDialogNow() {
  m_IgnoreDialog = true;
  // The flag set above also drops an answer sent while closing, so changeCards stays as it was.
  if (IUIPresenter* open = dialog()) open->Close(true);
  m_Dialog.Reset();
}

BattleMessageManager* BattleCardGroupAction::Connection() const {
  VM* owner = vm() ? vm() : (Core::IsEnable() ? Core::vm() : nullptr);
  return owner ? owner->battleMessageManager().get() : nullptr;
}

void BattleCardGroupAction::SendPickedCards() {
  BattleMessageManager* connection = Connection();
  if (!connection) return;
  SkillTargetRequest request;
  // Creates the list even when it stays empty, so picking nothing is sent as an empty list and not
  // as a missing one.
  request.Uids.emplace();
  for (const auto& control : controlls) {
    BattleCard* card = control ? control->card.get() : nullptr;
    // Uids carries GetId values here, whereas the mulligan fills its own list with GetUID. The two
    // are not interchangeable.
    if (card && !card->flags.HasFlag(BattleCard::Flag::Keep)) request.Uids->push_back(card->GetId());
  }
  connection->Send(RequestMessage::Create(MessageHandlerID::SkillTarget), request);
}

}  // namespace Vantor
