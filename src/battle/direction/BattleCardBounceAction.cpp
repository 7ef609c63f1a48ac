/*
 * Plays a field unit's return to card form. Setup finds the unit by uid, fixes the side and enters
 * one of four paths according to the record's draw state. All paths share Leave for steps 0 and 1:
 * a card is created at the unit's tile, then the unit leaves the field while the card plays the
 * bounce movement. From step 2 the hand paths hand the card over and the cemetery paths fly it to
 * the boneyard. A path method returns true when it is through, and OnUpdateState then finishes the
 * action.
 */
#include "battle/direction/BattleCardBounceAction.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Vantor {

// The base is initialised first and gets a copy of the pointer, so moving `record` into m_Data
// afterwards is fine.
BattleCardBounceAction::BattleCardBounceAction(IBehaviour* manager, std::shared_ptr<BattleCardBounceActionData> record)
    : BattleCardStepAction(manager, record), m_Data(std::move(record)) {}

void BattleCardBounceAction::OnUpdateState() {
  SubState& s = state();
  bool done = false;
  switch (static_cast<State>(s.GetState())) {
    case State::Setup: {
      if (s.IsOnEnter()) {
        BattleCardActionManager* owner = manager();
        // Looked up once and kept as a reference, because later steps run on later updates and
        // must check again whether the unit still exists.
        fieldPermanent = owner && owner->fieldManager ? owner->fieldManager->FindFieldByUID(data().uid) : nullptr;
        if (!fieldPermanent) {
          Debug::LogError(Korvet::Format("バウンス対象がフィールドにいません {0}", data().uid));
          // With no unit there is nothing to turn into a card, so the action finishes before a
          // side or path is chosen instead of holding up the queue.
          FinishPath();
          return;
        }
        FixSide(data().isOpponent);
      }
      EnterDrawPath(data().state, Korvet::Format("Bounce of unit {0}", data().uid));
      return;
    }
    case State::ToHand: done = ToHand(steps()); break;
    case State::ToCemetery: done = ToCemetery(steps()); break;
    case State::ToOpponentHand: done = ToOpponentHand(steps()); break;
    case State::ToOpponentCemetery: done = ToOpponentCemetery(steps()); break;
  }
  if (done) FinishPath();
}

void BattleCardBounceAction::Leave(SubState& step, bool ownHand) {
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter()) {
        FieldPermanent* unit = fieldPermanent.get();
        BattleCardActionManager* owner = manager();
        if (!unit || !owner) {
          Fail(Korvet::Format("Card action Bounce: unit {0} left before its card appeared", data().uid));
          return;
        }
        battleCardData = unit->GetBattleCardData();
        // Only the own hand path replaces the unit's card data with data built from the hand
        // record. The opponent's hand and both cemetery paths keep the unit's own card, as does a
        // missing record, after a warning.
        if (ownHand && battleCardData && owner->dataManager) {
          if (const auto record = owner->dataManager->FindHandCardDataByUID(battleCardData->uid()))
            battleCardData = owner->dataManager->CreateBattleCardDataByHandCard(*record);
          else
            Debug::LogWarning(Korvet::Format("Card action Bounce: no hand record of card {0}; the unit's card flies",
                                             battleCardData->uid()));
        }
        if (!battleCardData) {
          Fail(Korvet::Format("Card action Bounce: unit {0} has no card", data().uid));
          return;
        }
        BattleCardCreateRequest request = NewCardRequest(battleCardData);
        request.initLocalPos = BattleCardSettings::GetCardPositionFromFieldPos(unit->param().x, unit->param().y);
        request.initAlpha = 0;  // the bounce asset fades it in
        battleCard = CreateCard(request, owner->uiPresenter ? owner->uiPresenter->uiAnchor : nullptr);
        if (!battleCard) {
          Fail(Korvet::Format("Card action Bounce: no card object made for unit {0}", data().uid));
          return;
        }
      }
      // Runs on every update of step 0, not just the entry, so the flight waits for the new card's
      // setup.
      WaitSetupDone(battleCard.get());
      return;
    case 1:
      if (step.IsOnEnter()) {
        // A unit that has vanished since step 0 is skipped, and the card still flies.
        if (FieldPermanent* unit = fieldPermanent.get()) {
          unit->ChangeState(FieldPermanentState::Bounce);
          BattleCardActionManager* owner = manager();
          FieldObjectManager* registry =
              owner && owner->fieldManager ? owner->fieldManager->fieldObjectManager() : nullptr;
          // The unit is killed only while the registry still lists its uid, so one already taken
          // off the field is not killed again.
          if (registry && registry->permanents().Find(data().uid)) unit->KillInGame();
        }
        PlayStep(DoBounceSequence(battleCard.get(), isOpponent));
      }
      return;
    default: return;
  }
}

bool BattleCardBounceAction::ToHandPath(SubState& step, bool opponentHand) {
  if (step.GetState() < 2) {
    Leave(step, !opponentHand);
    return false;
  }
  // The handover happens once, on entering step 2, and its true result ends the path.
  if (!step.IsOnEnter()) return false;
  // The Hide flag is cleared before the handover, and only for the opponent's hand.
  if (BattleCard* card = battleCard.get(); card && opponentHand) card->flags.DelFlag(BattleCard::Flag::Hide);
  HandOver(battleCard);
  return true;
}

// Serves both sides, since ToOpponentCemetery forwards here. Passing false keeps the unit's own
// card data, as the card does not enter a hand.
bool BattleCardBounceAction::ToCemetery(SubState& step) {
  switch (step.GetState()) {
    case 0:
    case 1: Leave(step, false); return false;
    default: return FlyToBoneyardAndKill(step, battleCard);
  }
}

tw::Sequence BattleCardBounceAction::DoBounceSequence(BattleCard* card, bool opponent) {
  BattleCardActionSequenceModel model;
  // The card's present position becomes an offset for the curves marked relative: at x = 120, a
  // key of 30 plays at 150. Without a view no offset is set, and the model reports 0 for it.
  if (BattleCardFacade* view = card ? card->view() : nullptr) {
    const eng::Vector2 anchored = AnchoredPosition(*view);
    model.SetRelativeValue(BattleCardActionParamType::PositionX, anchored.x);
    model.SetRelativeValue(BattleCardActionParamType::PositionY, anchored.y);
  }
  return DoCardSequence(card, AssetPath("BattleCardBounceActionDataAsset", opponent), &model);
}

}  // namespace Vantor
