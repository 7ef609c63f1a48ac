/*
 * Supplies the step sequences that actions for a played card are built from. A path works through
 * the steps counter: a step starts a movement through PlayStep, whose completion moves the counter
 * on, and the last step kills the card and returns true so that the caller can end the action.
 * FindPlayedCard has to come first, as the other helpers work on battleCard.
 */
#include "battle/direction/BattleCardPlayAction.h"

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattlePlayerModel.h"
#include "battle/screen/BattlePlayerPresenter.h"

namespace Vantor {

BattleCardPlayAction::BattleCardPlayAction(IBehaviour* manager, std::shared_ptr<IBattleCardActionData> record,
                                           int32_t playerId)
    : BattleCardStepAction(manager, std::move(record)) {
  FixSide(playerId);
}

// On false the action has already been killed, so the caller must return at once.
bool BattleCardPlayAction::FindPlayedCard(int32_t cardUId) {
  battleCard = FindRecordCard(cardUId);
  if (battleCard) return true;
  FinishPath();
  return false;
}

bool BattleCardPlayAction::Settled() const {
  BattleCard* card = battleCard.get();
  return !card || card->InHand() || !card->hand();
}

bool BattleCardPlayAction::PlayOpponentPath(SubState& step, const char* asset, int32_t cardId, int32_t cost) {
  BattleCard* card = battleCard.get();
  switch (step.GetState()) {
    case 0:
      // A card still arriving in the hand delays the play.
      if (Settled()) step.Next(true);
      return false;
    case 1:
      if (step.IsOnEnter() && card) {
        card->ChangeState(BattleCard::State::RemoteByGame);
        RevealCard(*card, cardId, card->GetUID());
        // The cost goes on after the reveal, because RevealCard replaces the card's data.
        card->UpdateHandCardCost(cost);
      }
      // Polled on each pass, not just on entering, until the revealed face is ready.
      WaitSetupDone(card);
      return false;
    case 2:
      // A missing card gets an empty sequence, so the step still goes through PlayStep, which is
      // what moves it on.
      if (step.IsOnEnter()) PlayStep(card ? DoHandMove(*card, kHandMoveSeconds) : tw::NewSequence());
      return false;
    case 3:
      if (step.IsOnEnter()) {
        PlaySE(BattleCardSettings::SE::play);
        FlyToField(asset, true, false, FieldView());
      }
      return false;
    default: return KillPlayedCard(step);
  }
}

// The flag picks one of two moments for the same sound, so it plays once: in step 0 with the lift,
// or in step 1 with the flight.
bool BattleCardPlayAction::PlayReplayPath(SubState& step, const char* asset, bool soundWithLift) {
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        BattleCard* card = battleCard.get();
        if (card) card->ChangeState(BattleCard::State::RemoteByGame);
        if (soundWithLift) PlaySE(BattleCardSettings::SE::play);
        PlayStep(card ? DoHandMove(*card, kHandMoveSeconds) : tw::NewSequence());
      }
      return false;
    case 1:
      if (step.IsOnEnter()) {
        if (!soundWithLift) PlaySE(BattleCardSettings::SE::play);
        FlyToField(asset, false, false, FieldView());
      }
      return false;
    default: return KillPlayedCard(step);
  }
}

// Changes only the shown model: mana 5 with a cost of 3 shows 2.
void BattleCardPlayAction::LowerShownMana(int32_t cost) {
  BattlePlayerModel* model = playerPresenter ? playerPresenter->playerModel.get() : nullptr;
  if (model) model->SetMana(model->mana.Value() - cost);
}

void BattleCardPlayAction::FlyToField(const char* asset, bool opponentFolder, bool relative, eng::Transform* parent) {
  BattleCard* card = battleCard.get();
  BattleCardActionSequenceModel model;
  if (card) {
    // The view changes parent before its position is read, because an anchored position counts
    // from the parent; read earlier, it would belong to the hand.
    MoveView(*card, parent);
    if (relative)
      SetRelativePosition(model, *card);
    else
      SetStartPosition(model, *card);
    SetFullStartPose(model, *card);
  }
  PlayStep(DoCardSequence(card, AssetPath(asset, opponentFolder), &model));
}

// Acts only on the entering pass, before a live step has run. On true the path has already
// changed, so the caller must return without running the live steps.
bool BattleCardPlayAction::EnterReplayPath(SubState& path, int32_t replayState) {
  BattleCardActionManager* owner = manager();
  if (!path.IsOnEnter() || !owner || !owner->dataManager || !owner->dataManager->isReplayMode()) return false;
  path.SetState(replayState, true);
  return true;
}

bool BattleCardPlayAction::KillPlayedCard(SubState& step) {
  if (!step.IsOnEnter()) return false;
  KillCard(battleCard);
  return true;
}

}  // namespace Vantor
