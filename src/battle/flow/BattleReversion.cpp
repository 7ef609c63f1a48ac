/*
 * Restores the battle in steps driven by OnUpdateState, where each state does its work and then
 * calls Advance. The board and hands are read through Values(), while the buffs come from the
 * player statuses already held in battleDataManager. The unit and hand states also use the child
 * state as an inner step counter, because they wait for summons and card actions that take several
 * updates. The overlay opened in Init stays referenced in reversion until OnKill closes it.
 */
#include "battle/flow/BattleReversion.h"

#include <algorithm>

#include "assets/T.h"
#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/SkillType.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "core/app/VM.h"
#include "core/korvet/ActorAnimeType.h"
#include "core/screen/UIType.h"

namespace Vantor {

// Walks the two nested lists, skills and then their effects, and adds a buff under the effect's
// Sid for NoSelection effects alone. Without a controller, field, avatar or buff owner it returns
// without adding anything.
void BattleReversion::SetPlayerBuffs(const PlayerStatus& status, bool isOpponent) {
  BattleFieldManager* field = battleController ? battleController->battleFieldManager : nullptr;
  auto* avatar = field ? dynamic_cast<FieldAvatar*>(field->GetFieldAvatar(isOpponent)) : nullptr;
  FieldBuffOwner* buffs = avatar ? avatar->buffOwner() : nullptr;
  if (!buffs) return;
  EachRecord(status.AffectedSkills, [&](const AffectedSkill& skill) {
    EachRecord(skill.Effects, [&](const AffectedSkillEffect& effect) {
      if (effect.Type != static_cast<int32_t>(SkillType::NoSelection)) return;
      buffs->AddBuff(effect.Sid, FieldBuffDataUtility::GetData(FieldBuffType::NoSelection));
    });
  });
}

// A missing action manager counts as done, since the hand state would otherwise wait forever for
// actions nobody plays.
bool BattleReversion::CardActionsDone() const {
  BattleCardActionManager* actions = battleController ? battleController->cardActionManager : nullptr;
  return !actions || actions->IsDone();
}

void BattleReversion::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Init:
      UpdateInit();
      break;
    case State::Player:
      UpdatePlayer();
      break;
    case State::FieldObject:
      UpdateFieldObject();
      break;
    case State::HandCard:
      UpdateHandCard();
      break;
    case State::Cemetery:
      Advance();
      break;
    case State::Complete:
      UpdateComplete();
      break;
    default:
      break;
  }
}

void BattleReversion::UpdateInit() {
  // The work belongs to the first update of the state; a second pass would create another overlay
  // and lose the reference to the first.
  if (!state().IsOnEnter()) return;
  if (UIController* screens = vm() ? vm()->uiController.get() : nullptr) {
    IUIPresenter* overlay = screens->Create(UIType::Battle_Reversion);
    if (auto* presenter = dynamic_cast<BattleReversionPresenter*>(overlay)) presenter->Setup(UI::T::_("Battle_Recovery"));
    // The reference is kept even if the cast above fails, so OnKill can close whatever screen was
    // created.
    reversion = overlay;
  }
  BattleDataManager* mirror = battleController ? battleController->battleDataManager : nullptr;
  if (const SyncValues* values = Values(); values && mirror) {
    EachRecord(values->DeckCostDataList, [&](const DeckCostData& d) { mirror->SetDeckCost(d); });
    EachRecord(values->DeckMainOrgCostDataList, [&](const DeckCostData& d) { mirror->SetDeckMainOrgCost(d); });
    EachRecord(values->CardTypeNums, [&](const CardTypeNum& d) { mirror->SetCardTypeNum(d); });
  }
  Advance();
}

void BattleReversion::UpdatePlayer() {
  if (BattleDataManager* mirror = battleController ? battleController->battleDataManager : nullptr) {
    SetPlayerBuffs(mirror->playerBattleData.PlayerStatus(), false);
    SetPlayerBuffs(mirror->opponentBattleData.PlayerStatus(), true);
  }
  Advance();
}

void BattleReversion::UpdateFieldObject() {
  BattleFieldManager* field = battleController ? battleController->battleFieldManager : nullptr;
  FieldObjectManager* registry = field ? field->fieldObjectManager() : nullptr;
  const SyncValues* values = Values();
  // The named empty list gives the reference below something that outlives the expression; both
  // branches are const lvalues, so the record list is not copied.
  const BattleRecordArray<FieldObject> none;
  const BattleRecordArray<FieldObject>& records = values ? values->FieldObjects : none;
  // Linear search by uid; the first match wins and an absent list finds nothing.
  auto find = [&](int32_t uid) -> const FieldObject* {
    if (!records) return nullptr;
    for (const std::optional<FieldObject>& r : *records)
      if (r && r->UID == uid) return &*r;
    return nullptr;
  };

  SubState& step = state().GetChild();
  switch (step.GetState()) {
    // Step 0 compares the board with the records once. With units 7 and 9 on the board and records
    // 5 and 7, unit 7 is updated, unit 9 is killed and record 5 goes into summons.
    case 0: {
      if (!step.IsOnEnter()) return;
      std::vector<FieldPermanent*> gone;
      if (registry)
        for (FieldPermanent* unit : registry->permanents().Values()) {
          if (const FieldObject* record = find(unit->GetUID())) {
            // The unit gets its own copy of the record, so it does not depend on how long the
            // restore data lives.
            unit->UpdateFieldObject(std::make_shared<const FieldObject>(*record), false);
          } else {
            // Collected here and killed after the loop, so that a kill cannot change the registry
            // while its values are being walked.
            gone.push_back(unit);
          }
        }
      for (FieldPermanent* unit : gone) unit->Kill();
      EachRecord(records, [&](const FieldObject& r) {
        if (!registry || !registry->permanents().Contains(r.UID)) summons.push_back(r);
      });
      step.Next(true);
      return;
    }
    // Step 1 starts one summon on entry and then waits until that unit's setup is done. With two
    // summons, count goes 0, 1, 2, and the third entry finds count equal to the size and leaves
    // the state.
    case 1:
      if (step.IsOnEnter()) {
        if (count >= static_cast<int32_t>(summons.size())) {
          Advance();
          return;
        }
        const FieldObject& record = summons[static_cast<size_t>(count)];
        summon = field ? field->SummonFieldObject(record, SummonFrom::Reversion, ActorAnimeType::Idling) : nullptr;
        // Counted when the summon starts, whether or not a unit came back, so a failed record is
        // passed over instead of retried.
        ++count;
      }
      // A unit that could not be made holds nothing up.
      if (!summon || summon->IsSetupDone()) step.Next(true);
      return;
    // Step 2 exists to enter step 1 again, which makes IsOnEnter true there and lets the next
    // record be taken.
    case 2:
      step.SetState(1, true);
      return;
    default:
      return;
  }
}

void BattleReversion::QueueHand(bool isOpponent) {
  BattleCardActionManager* actions = battleController ? battleController->cardActionManager : nullptr;
  BattleDataManager* mirror = battleController ? battleController->battleDataManager : nullptr;
  auto action = std::make_shared<BattleCardReversionData>();
  action->isOpponent = isOpponent;
  if (const SyncValues* values = Values(); values && mirror)
    EachRecord(values->HandCards, [&](const HandCardData& c) {
      // Keeps the cards of the requested side: with isOpponent false a card passes when IsPlayer
      // is true, and with isOpponent true it passes when IsPlayer is false.
      if (mirror->IsPlayer(c.PlayerId) != isOpponent) action->handCards.push_back(c);
    });
  if (actions) actions->Play(std::move(action));
}

void BattleReversion::UpdateHandCard() {
  SubState& step = state().GetChild();
  // Child step 0 is the player's own hand and step 1 the opponent's, so this state depends on the
  // child state starting at 0.
  const bool opponent = step.GetState() == 1;
  if (step.IsOnEnter()) QueueHand(opponent);
  // Waits for the whole action manager, not just the action queued above, so the second hand is
  // queued only once the first has finished.
  if (!CardActionsDone()) return;
  if (opponent) {
    Advance();
  } else {
    step.Next(true);
  }
}

void BattleReversion::UpdateComplete() {
  if (!state().IsOnEnter()) return;
  BattleController* c = battleController;
  if (c && c->subscription) c->subscription->Notify(BattleEventType::OnBeginPhase);
  BattlePlayerPresenter* own = c ? c->playerPresenter : nullptr;
  if (own && own->handPresenter) own->handPresenter->Refresh();
  // A non-null own implies a non-null c, which is why c is dereferenced here without its own test.
  if (own) own->SetTurnEndButton(c->battleDataManager && c->battleDataManager->IsPlayerActive());
  if (const SyncValues* values = Values(); values && c && c->battleFieldManager)
    c->battleFieldManager->MessageSyncValues(*values);
  // Either panel may be null, and the loop then skips it.
  for (BattlePlayerPresenter* panel : {own, c ? c->opponentPresenter : nullptr})
    if (panel) panel->UpdateSpecialGauge();
  // Comes last because the steps above still use this node's controller and data.
  Kill();
  state().Term();
}

void BattleReversion::OnKill() {
  // Closing happens here and not in UpdateComplete, so a restore that is killed midway takes its
  // overlay down too.
  if (IUIPresenter* overlay = reversion.get()) overlay->Close(false);
  reversion.Reset();
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
