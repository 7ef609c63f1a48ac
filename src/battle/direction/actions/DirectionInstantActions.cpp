/*
 * Carries out three direction actions from what Setup stored in them, so Setup has to run before
 * the first update. The return to deck only edits the battle data, the knock-back just steps
 * through its states, and the deck-out opens a screen and holds the action until that screen
 * reports its end.
 */
#include "battle/direction/actions/DirectionInstantActions.h"

#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleUIPresenter.h"

namespace Vantor {

void DirectionReturnToDeck::Setup(const DirectionActionManagers& m, const ReturnToDeckSkillCommand& command) {
  SetupManagers(m, command.playerId);
  record = command;
}

void DirectionReturnToDeck::OnPlay() {
  if (!dataManager) return;
  // The record is read unchecked, which relies on Setup. A uid that the cemetery does not hold
  // changes nothing.
  if (std::optional<CemeteryCardData> card = dataManager->FindCemeteryCardDataByUID(record->uid))
    dataManager->RemoveCemetery(*card);
}

void DirectionNockBack::Setup(const DirectionActionManagers& m, const KnockBackSkillCommand& command) {
  SetupManagers(m, 0);
  record = command;
}

void DirectionNockBack::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    // Completion takes two updates: the first only moves the state on, the second ends the action.
    case State::WaitPlay:
      s.SetState(static_cast<int32_t>(State::NockBack));
      return;
    case State::NockBack:
      Complete();
      return;
  }
}

void DirectionDeckOut::Setup(BattleCardActionManager* cardActions, BattleUIPresenter* ui, int32_t /*playerId*/,
                             bool opponent) {
  cardActionManager = cardActions;
  uiPresenter = ui;
  isOpponent = opponent;
}

void DirectionDeckOut::OnPlay() {
  if (uiPresenter) uiPresenter->OpenDeckOut(isOpponent);
}

bool DirectionDeckOut::IsPlayDone() const {
  // Without a presenter there is no screen to wait for, so the base condition alone decides.
  return DirectionAction::IsPlayDone() && (!uiPresenter || uiPresenter->IsDeckOutEnd());
}

}  // namespace Vantor
