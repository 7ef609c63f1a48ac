#include "battle/direction/BattleCardStepAction.h"

#include <utility>

#include "assets/SoundManager.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardCreateRequest.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "core/app/VM.h"
#include "core/tree/IBehaviourExtension.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

BattleCardStepAction::BattleCardStepAction(IBehaviour* manager, std::shared_ptr<IBattleCardActionData> record)
    : BattleCardActionBase(manager, nullptr),
      m_Manager(dynamic_cast<BattleCardActionManager*>(manager)),
      m_Record(std::move(record)) {}

void BattleCardStepAction::FixSide(int32_t playerId) {
  BattleCardActionManager* owner = manager();
  FixSide(!(owner && owner->dataManager && owner->dataManager->IsPlayer(playerId)));
}

void BattleCardStepAction::FixSide(bool opponent) {
  isOpponent = opponent;
  BattleCardActionManager* owner = manager();
  sleeveId = 0;
  if (owner && owner->dataManager) {
    const auto room = opponent ? owner->dataManager->GetRoomOpponentPlayer() : owner->dataManager->GetRoomPlayer();
    if (room) sleeveId = room->SleeveId;
  }
  playerPresenter = owner ? (opponent ? owner->opponentPresenter : owner->playerPresenter) : nullptr;
}

void BattleCardStepAction::PlayStep(tw::Sequence next) {
  sequence = std::move(next);
  NodeRef<BattleCardStepAction> self(this);
  sequence.OnComplete([self] {
    BattleCardStepAction* action = self.get();
    if (!action || action->IsKilled()) return;
    action->steps().Next();
    action->RunStepsNow();
  });
  sequence.Play();
}

bool BattleCardStepAction::WaitSetupDone(BattleCard* card) {
  if (!card || !card->IsSetupDone()) return false;
  steps().Next(true);
  return true;
}

void BattleCardStepAction::FinishPath() {
  Kill();
  state().Term();
}

void BattleCardStepAction::RunStepsNow() {
  for (int pass = 0; pass < IBehaviourExtension::kMaxStatePasses && !IsKilled(); ++pass) {
    OnUpdateState();
    state().Update(0.0f);
    if (!state().IsLoop()) return;
  }
}

BattleCard* BattleCardStepAction::CreateCard(std::shared_ptr<BattleCardData> card, eng::Transform* parent) {
  BattleCardActionManager* owner = manager();
  BattleCardManager* cards = owner ? owner->cardManager : nullptr;
  if (!cards) return nullptr;
  BattleCardCreateRequest request;
  request.cardViewModel.card = card;
  request.cardViewModel.size = BattleCardSettings::Size::handCard;
  request.cardViewModel.sleeveId = sleeveId;
  request.battleCardData = std::move(card);
  request.sleeveId = sleeveId;
  request.isOpponent = isOpponent;
  return cards->Create(request, parent);
}

tw::Sequence BattleCardStepAction::DoHandMove(BattleCard& card, float seconds) {
  tw::Sequence move = tw::NewSequence();
  BattleCardFacade* view = card.view();
  if (!view) return move;
  const eng::Vector2 lift = card.cardAngle * 200.0f;
  move.Append(tw::Move(eng::Ref<eng::Transform>(&view->transform()), eng::Vector3{lift.x, lift.y, 0}, seconds, true)
                  .SetRelative());
  return move;
}

void BattleCardStepAction::PlaySE(const char* cue) {
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe(cue);
}

void BattleCardStepAction::OnKill() {
  // A movement cut short never completes: its completion would step a path that is gone.
  if (sequence.IsActive()) sequence.Kill(false);
  BattleCardActionBase::OnKill();
}

}  // namespace Vantor
