/*
 * Runs the removal of one hand card as two nested state machines. Setup finds the card by uid and
 * picks the own or the opponent's path; that path then counts through its steps, playing one
 * sequence in each. The step functions only start a sequence on entry and return false, leaving
 * the advance to the base class helpers. When a path returns true, OnUpdateState kills the card
 * and finishes the action.
 */
#include "battle/direction/BattleCardDestroyAction.h"

#include <utility>

#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "core/korvet/ext/nsUtility.h"

namespace Vantor {

namespace {
constexpr float kHandMoveSeconds = 0.2f;
}

BattleCardDestroyAction::BattleCardDestroyAction(IBehaviour* manager, std::shared_ptr<BattleCardDestroyActionData> record)
    : BattleCardStepAction(manager, record), m_Data(std::move(record)) {
  // Reads m_Data, since record has already been moved from here. The record must not be null.
  FixSide(m_Data->playerId);
}

void BattleCardDestroyAction::OnUpdateState() {
  SubState& s = state();
  bool done = false;
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      battleCard = FindRecordCard(data().uid);
      // With no card for the uid there is nothing to show, so the action ends at once without
      // playing a step or killing anything.
      if (!battleCard) {
        FinishPath();
        return;
      }
      s.SetState(static_cast<int32_t>(isOpponent ? State::ToCemeteryOpponent : State::ToCemetery), true);
      return;
    case State::ToCemetery: done = ToCemetery(steps()); break;
    case State::ToCemeteryOpponent: done = ToCemeteryOpponent(steps()); break;
  }
  if (!done) return;
  // Reached only after a path has run out of steps. The card object has to live until then, as
  // each step's sequence works on it.
  KillCard(battleCard);
  FinishPath();
}

bool BattleCardDestroyAction::ToCemetery(SubState& step) {
  BattleCard* card = battleCard.get();
  switch (step.GetState()) {
    case 0:
      if (card) card->ChangeState(BattleCard::State::RemoteByGame);
      step.Next(true);
      return false;
    case 1:
      if (step.IsOnEnter()) {
        PlaySE(BattleCardSettings::SE::play);
        PlayStep(DoHandMoveSequence(card, false));
      }
      return false;
    case 2:
      if (step.IsOnEnter()) PlayStep(DoDestroySequence(card, false));
      return false;
    case 3:
      // The own card's last step depends on isCounter, while the opponent's path has a single
      // ending.
      if (step.IsOnEnter())
        PlayStep(data().isCounter ? DoCounterBoneyardSequence(card, false) : DoGoBoneyardSequence(card, false));
      return false;
    default: return true;
  }
}

bool BattleCardDestroyAction::ToCemeteryOpponent(SubState& step) {
  BattleCard* card = battleCard.get();
  switch (step.GetState()) {
    case 0:
      step.Next(true);
      return false;
    case 1:
      if (step.IsOnEnter() && card) {
        card->ChangeState(BattleCard::State::RemoteByGame);
        RevealCard(*card, data().cardId, data().uid);
      }
      // Called on each update of this step, not just on entry, because the revealed card may need
      // several updates to set itself up before it can move.
      WaitSetupDone(card);
      return false;
    case 2:
      if (step.IsOnEnter()) {
        PlaySE(BattleCardSettings::SE::play);
        PlayStep(DoHandMoveSequence(card, true));
      }
      return false;
    case 3:
      if (step.IsOnEnter()) PlayStep(DoDestroySequence(card, true));
      return false;
    case 4:
      // A counter plays no part for the opponent's card.
      if (step.IsOnEnter()) PlayStep(DoGoBoneyardSequence(card, true));
      return false;
    default: return true;
  }
}

tw::Sequence BattleCardDestroyAction::DoHandMoveSequence(BattleCard* card, bool) {
  // A missing card still yields an empty sequence, so the step has something to play. Both sides
  // take the same 0.2 seconds.
  return card ? DoHandMove(*card, kHandMoveSeconds) : tw::NewSequence();
}

tw::Sequence BattleCardDestroyAction::DoDestroySequence(BattleCard* card, bool opponent) {
  return DoFieldSequence(card, "BattleCardDestroyActionDataAsset", opponent);
}

tw::Sequence BattleCardDestroyAction::DoCounterBoneyardSequence(BattleCard* card, bool opponent) {
  return DoFieldSequence(card, "BattleCardCounterBoneyardActionDataAsset", opponent);
}

tw::Sequence BattleCardDestroyAction::DoFieldSequence(BattleCard* card, const char* asset, bool opponent) {
  BattleCardActionSequenceModel model;
  if (card) {
    // The move to the field comes first: the local angles below are relative to the parent, so
    // reading them earlier would give the asset start values from the hand's frame.
    MoveView(*card, FieldView());
    SetStartPosition(model, *card);
    if (BattleCardFacade* view = card->view()) {
      const eng::Vector3 euler = view->transform().localEulerAngles();
      model.SetStartValue(BattleCardActionParamType::RotationY, euler.y);
      model.SetStartValue(BattleCardActionParamType::RotationZ, Korvet::nsUtility::ClampEulerAngle(euler.z));
    }
  }
  return DoCardSequence(card, AssetPath(asset, opponent), &model);
}

}  // namespace Vantor
