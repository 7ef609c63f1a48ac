/*
 * Takes a unit card out of a hand and onto the field along one of four paths. Setup finds the card
 * and picks the path; later updates hand the child step machine to that path's method until it
 * returns true, which ends the action. The live and skill paths start the flight on entering step
 * 0 and leave later steps to KillPlayedCard.
 */
#include "battle/direction/BattleCardSummonAction.h"

#include <utility>

#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardSettings.h"

namespace Vantor {

// The base is initialised before m_Data, so the record is still whole when its playerId is read,
// and it is moved from last.
BattleCardSummonAction::BattleCardSummonAction(IBehaviour* manager, std::shared_ptr<BattleCardSummonActionData> record)
    : BattleCardPlayAction(manager, record, record->playerId), m_Data(std::move(record)) {}

void BattleCardSummonAction::OnUpdateState() {
  SubState& s = state();
  bool done = false;
  switch (static_cast<State>(s.GetState())) {
    case State::Setup: {
      if (!FindPlayedCard(data().cardUId)) return;
      // A skill summon wins over the side: an opponent's card with isSkillSummon set takes
      // ToFieldOnSkill, where isOpponent only goes on to the flight.
      const State path = data().isSkillSummon ? State::ToFieldOnSkill
                         : isOpponent         ? State::ToFieldOpponent
                                              : State::ToField;
      s.SetState(static_cast<int32_t>(path), true);
      return;
    }
    case State::ToField:
      // On true the update ends here, before ToField can start the live flight.
      if (EnterReplayPath(s, static_cast<int32_t>(State::ToFieldOnReplay))) return;
      done = ToField(steps());
      break;
    case State::ToFieldOpponent: done = ToFieldOpponent(steps()); break;
    case State::ToFieldOnReplay: done = ToFieldOnReplay(steps()); break;
    case State::ToFieldOnSkill: done = ToFieldOnSkill(steps()); break;
  }
  if (done) FinishPath();
}

bool BattleCardSummonAction::ToField(SubState& step) {
  if (!step.IsState(0)) return KillPlayedCard(step);
  if (!step.IsOnEnter()) return false;
  if (BattleCard* card = battleCard.get()) card->ChangeState(BattleCard::State::RemoteByGame);
  LowerShownMana(data().cardCost);
  PlaySE(BattleCardSettings::SE::play);
  FlyToField("BattleCardMinionActionDataAsset", false, true, FieldView());
  return false;
}

bool BattleCardSummonAction::ToFieldOpponent(SubState& step) {
  return PlayOpponentPath(step, "BattleCardMinionActionDataAsset", data().cardId, data().cardCost);
}

bool BattleCardSummonAction::ToFieldOnReplay(SubState& step) {
  return PlayReplayPath(step, "BattleCardReplayMinionActionDataAsset", true);
}

bool BattleCardSummonAction::ToFieldOnSkill(SubState& step) {
  if (!step.IsState(0)) return KillPlayedCard(step);
  if (!step.IsOnEnter()) return false;
  if (BattleCard* card = battleCard.get()) card->ChangeState(BattleCard::State::RemoteByGame);
  PlaySE(BattleCardSettings::SE::play);
  FlyToField("BattleCardSkillMinionActionDataAsset", isOpponent, true, FieldView());
  return false;
}

}  // namespace Vantor
