/*
 * Runs the hand pick in three states: cards are made at the UI anchor, the dialog is opened over
 * them, and the return movements play before the picks are sent and the action ends. Unlike the
 * deck pick it has no draw state, and its side can be either player's.
 */
#include "battle/direction/BattleCardPickupFromHand.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"

namespace Vantor {

// The side is read through m_Data because record has already been moved from when the body runs.
// Without data or a choice the test is false, which means the own side.
BattleCardPickupFromHand::BattleCardPickupFromHand(IBehaviour* manager,
                                                   std::shared_ptr<BattleCardPickupFromHandData> record)
    : BattleCardGroupAction(manager, record), m_Data(std::move(record)) {
  // The side the choice names, whoever asks.
  FixSide(m_Data && m_Data->selectCard && m_Data->selectCard->isOpponent());
}

BattlePickFromHandPresenter* BattleCardPickupFromHand::pickFromHandPresenter() const {
  return dynamic_cast<BattlePickFromHandPresenter*>(dialog());
}

void BattleCardPickupFromHand::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (s.IsOnEnter() && m_Data && m_Data->selectCard)
        for (auto& data : OfferedCardData(*m_Data->selectCard)) controlls.push_back(MakeUnregistered(std::move(data), uiAnchor()));
      if (AllSetupDone(controlls)) s.SetState(static_cast<int32_t>(State::SelectCards), true);
      return;
    case State::SelectCards: {
      // The dialog is opened on the entering pass alone; later passes leave it undisturbed.
      if (!s.IsOnEnter()) return;
      BattleUIPresenter* ui = uiPresenter();
      auto* opened = dynamic_cast<BattlePickFromHandPresenter*>(OpenDialog(
          UIType::Battle_PickFromHand, ui ? ui->selectCardViewAnchor : nullptr, static_cast<int32_t>(State::ReturnToDeck)));
      if (opened) opened->Setup(manager(), uiAnchor(), controlls, m_Data ? m_Data->selectCard : nullptr);
      return;
    }
    case State::ReturnToDeck:
      if (s.IsOnEnter())
        for (const auto& control : controlls) PlayControl(control, DoReturnToHand(control->card.get()));
      // All the cards were set moving, but only those in changeCards hold up the sending of the
      // picks.
      if (!AllSequencesDone(changeCards)) return;
      SendPickedCards();
      KillCards(controlls);
      Finish();
      return;
  }
}

// Only the Y offset is passed on, taken from where the view stands now; X and Z are left to the
// asset. A card without a view gets an empty model.
tw::Sequence BattleCardPickupFromHand::DoReturnToHand(BattleCard* card) {
  BattleCardActionSequenceModel model;
  if (BattleCardFacade* view = card ? card->view() : nullptr)
    model.SetRelativeValue(BattleCardActionParamType::PositionY, AnchoredPosition(*view).y);
  // One movement for both sides: the player folder.
  return DoCardSequence(card, AssetPath("BattleCardPickupHandReturnActionDataAsset", false), &model);
}

void BattleCardPickupFromHand::OnKill() {
  // An early kill can come in any state, so both the cards and the dialog are cleared before the
  // base class ends.
  KillCards(controlls);
  KillDialog();
  BattleCardGroupAction::OnKill();
}

}  // namespace Vantor
