/*
 * Plays a secret card in two states. Setup finds the card, puts a face on it that carries only its
 * cost, and waits until that face is ready; ToPlaySecret then lifts the card, flies it and kills
 * it. The steps move on when each movement completes.
 */
#include "battle/direction/BattleCardSecretAction.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleUIPresenter.h"

namespace Vantor {

// The record must not be null, as its player id is read for the base class; the move into m_Data
// comes after that.
BattleCardSecretAction::BattleCardSecretAction(IBehaviour* manager, std::shared_ptr<BattleCardSecretActionData> record)
    : BattleCardPlayAction(manager, record, record->playerId), m_Data(std::move(record)) {}

void BattleCardSecretAction::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (s.IsOnEnter()) {
        if (!FindPlayedCard(data().cardUId)) return;
        FixSide(isOpponent);  // the side's sleeve as the room record has it now
        // Only the cost is filled in from the record, so neither side's card id reaches the face.
        HandCardData hidden;
        hidden.Cost = data().cost;
        CardViewModel face;
        face.card = std::make_shared<BattleCardData>(hidden);
        face.size = BattleCardSettings::Size::handCard;
        face.sleeveId = sleeveId;
        battleCard->SetupSecret(std::move(face), true);
        battleCard->ChangeState(BattleCard::State::RemoteByGame);
      }
      if (!battleCard) {
        FinishPath();  // the card went while its face was set up
        return;
      }
      if (battleCard->IsSetupDone()) s.SetState(static_cast<int32_t>(State::ToPlaySecret), true);
      return;
    case State::ToPlaySecret:
      if (ToPlaySecret(steps())) FinishPath();
      return;
  }
}

bool BattleCardSecretAction::ToPlaySecret(SubState& step) {
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        BattleCard* card = battleCard.get();
        // The constant here is this class's own 0.2, which hides the 0.3 of the base class.
        PlayStep(card ? DoHandMove(*card, kHandMoveSeconds) : tw::NewSequence());
      }
      return false;
    case 1:
      if (step.IsOnEnter()) {
        BattleCardActionManager* owner = manager();
        PlaySE(BattleCardSettings::SE::play);
        // Both sides' secrets fly with the opponent's movement.
        FlyToField("BattleCardSecretActionDataAsset", true, false, owner && owner->uiPresenter ? owner->uiPresenter->uiAnchor : nullptr);
      }
      return false;
    // Entered when the flight completes; the true it returns makes OnUpdateState end the action.
    default: return KillPlayedCard(step);
  }
}

}  // namespace Vantor
