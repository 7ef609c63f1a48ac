/*
 * Plays a spell card along one of three paths. Setup finds the card and chooses by side; the own
 * path switches to the replay path when the battle is a replay. Each path runs on the steps
 * counter and reports true once the card is killed, and OnUpdateState then ends the action.
 */
#include "battle/direction/BattleCardSpellAction.h"

#include <utility>

#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardSettings.h"

namespace Vantor {

BattleCardSpellAction::BattleCardSpellAction(IBehaviour* manager, std::shared_ptr<BattleCardSpellActionData> record)
    : BattleCardPlayAction(manager, record, record->playerId), m_Data(std::move(record)) {}

void BattleCardSpellAction::OnUpdateState() {
  SubState& s = state();
  bool done = false;
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      // No entering test is needed, since Setup is left in this same call: the action ends or a
      // path is chosen.
      if (!FindPlayedCard(data().cardUId)) return;
      s.SetState(static_cast<int32_t>(isOpponent ? State::ToFieldOpponent : State::ToField), true);
      return;
    case State::ToField:
      // Must come before ToField, which would otherwise lower the mana in a replay as well.
      if (EnterReplayPath(s, static_cast<int32_t>(State::ToFieldOnReplay))) return;
      done = ToField(steps());
      break;
    case State::ToFieldOpponent: done = ToFieldOpponent(steps()); break;
    case State::ToFieldOnReplay: done = ToFieldOnReplay(steps()); break;
  }
  if (done) FinishPath();
}

bool BattleCardSpellAction::ToField(SubState& step) {
  switch (step.GetState()) {
    case 0:
      step.Next(true);
      return false;
    case 1:
      if (step.IsOnEnter()) {
        if (BattleCard* card = battleCard.get()) card->ChangeState(BattleCard::State::RemoteByGame);
        PlaySE(BattleCardSettings::SE::play);
        // Only this live path touches the shown mana: 7 with a cost of 3 shows 4 as the card takes
        // off.
        LowerShownMana(data().cardCost);
        FlyToField("BattleCardSpellActionDataAsset", false, true, FieldView());
      }
      return false;
    default: return KillPlayedCard(step);
  }
}

// The cost is passed along because the revealed card has to show what was paid.
bool BattleCardSpellAction::ToFieldOpponent(SubState& step) {
  return PlayOpponentPath(step, "BattleCardSpellActionDataAsset", data().cardId, data().cardCost);
}

bool BattleCardSpellAction::ToFieldOnReplay(SubState& step) {
  // The sound waits for the flight.
  return PlayReplayPath(step, "BattleCardReplaySpellActionDataAsset", false);
}

}  // namespace Vantor
