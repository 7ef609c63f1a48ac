/*
 * Runs the deck pick as a state machine that moves on as OnUpdateState is called. Setup makes a
 * control for each offered card at the deck, DrawCards spreads them into a centred row,
 * SelectCards opens the dialog once and then idles, and ReturnToDeck plays the parting movements,
 * sends the picks and ends the action. The controlls list runs through all four states and is also
 * handed to the dialog.
 */
#include "battle/direction/BattleCardPickupFromDeck.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattlePickFromDeckPresenter.h"

namespace Vantor {

BattleCardPickupFromDeck::BattleCardPickupFromDeck(IBehaviour* manager,
                                                   std::shared_ptr<BattleCardPickupFromDeckData> record)
    : BattleCardGroupAction(manager, record), m_Data(std::move(record)) {
  // The own side is fixed here, before Setup, because playerPresenter comes from this call and
  // supplies the deck anchor.
  FixSide(false);
}

BattlePickFromDeckPresenter* BattleCardPickupFromDeck::pickFromDeckPresenter() const {
  return dynamic_cast<BattlePickFromDeckPresenter*>(dialog());
}

void BattleCardPickupFromDeck::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      // Only the entering pass makes cards; later passes just poll AllSetupDone, so the list is
      // not filled twice.
      if (s.IsOnEnter() && m_Data && m_Data->selectCard) {
        eng::Transform* deck = playerPresenter ? playerPresenter->GetDeckViewAnchor() : nullptr;
        for (auto& data : OfferedCardData(*m_Data->selectCard)) controlls.push_back(MakeUnregistered(std::move(data), deck));
      }
      if (AllSetupDone(controlls)) s.SetState(static_cast<int32_t>(State::DrawCards), true);
      return;
    case State::DrawCards:
      if (s.IsOnEnter()) {
        const size_t n = controlls.size();
        // Half the row's width, which centres the row on offset 0: three cards give 390 * 2 * 0.5
        // = 390, so offsets of -390, 0 and 390 with start waits of 0, 0.1 and 0.2. The test for
        // zero is needed because n is unsigned and n - 1 would wrap round to a huge number.
        const float centre = n ? cardOffset * static_cast<float>(n - 1) * 0.5f : 0.0f;
        for (size_t i = 0; i < n; ++i) {
          const float index = static_cast<float>(i);
          PlayControl(controlls[i], DoDrawSequence(controlls[i]->card.get(), cardOffset * index - centre, kDrawInterval * index));
        }
      }
      if (AllSequencesDone(controlls)) s.SetState(static_cast<int32_t>(State::SelectCards), true);
      return;
    case State::SelectCards: {
      if (!s.IsOnEnter()) return;
      BattleUIPresenter* ui = uiPresenter();
      // The cast gives null when no dialog of this kind came back, and Setup is then skipped.
      auto* opened = dynamic_cast<BattlePickFromDeckPresenter*>(OpenDialog(
          UIType::Battle_PickFromDeck, ui ? ui->selectCardViewAnchor : nullptr, static_cast<int32_t>(State::ReturnToDeck)));
      BattleCardActionManager* owner = manager();
      if (opened)
        opened->Setup(owner, uiAnchor(), m_Data && m_Data->selectCard ? m_Data->selectCard->triggerCardId() : 0, controlls,
                      owner && owner->dataManager && owner->dataManager->IsPlayerActive());
      return;
    }
    case State::ReturnToDeck:
      // The cards staying in the deck are not waited for.
      if (s.IsOnEnter())
        for (const auto& control : controlls) {
          BattleCard* card = control->card.get();
          PlayControl(control, DoReturnToDeck(card, 0.0f, card && card->flags.HasFlag(BattleCard::Flag::Keep)));
        }
      // Because only changeCards is polled, KillCards below may remove a kept card while it is
      // still moving.
      if (!AllSequencesDone(changeCards)) return;
      SendPickedCards();
      KillCards(controlls);
      Finish();
      return;
  }
}

tw::Sequence BattleCardPickupFromDeck::DoDrawSequence(BattleCard* card, float offsetX, float interval) {
  if (card) MoveView(*card, uiAnchor());
  BattleCardActionSequenceModel model;
  model.startWait = interval;
  model.SetRelativeValue(BattleCardActionParamType::PositionX, offsetX);
  model.SetRelativeValue(BattleCardActionParamType::PositionY, 0.0f);
  return DoCardSequence(card, AssetPath("BattleCardPickupDeckDrawActionDataAsset", false), &model);
}

tw::Sequence BattleCardPickupFromDeck::DoReturnToDeck(BattleCard* card, float interval, bool toBottom) {
  BattleCardActionSequenceModel model;
  // Only a card going under the deck honours the interval; a taken one starts at once.
  model.startWait = toBottom ? interval : 0.0f;
  if (card) {
    SetRelativePosition(model, *card);
    // SetRelativePosition has just filled in X, Y and Z, so Z can only be taken out after it; the
    // model then carries no depth offset.
    model.relativeValueDic.erase(BattleCardActionParamType::PositionZ);
    SetStartScale(model, *card);
  }
  return DoCardSequence(
      card,
      AssetPath(toBottom ? "BattleCardPickupDeckReturnActionDataAsset" : "BattleCardPickupDeckSelectActionDataAsset", false),
      &model);
}

void BattleCardPickupFromDeck::OnKill() {
  // The offered cards belong to no hand or registry: killed early, nobody else would ever remove them.
  KillCards(controlls);
  KillDialog();
  BattleCardGroupAction::OnKill();
}

}  // namespace Vantor
