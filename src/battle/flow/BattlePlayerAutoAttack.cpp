/*
 * Runs as a two-state machine stepped by OnUpdateState. Attack collects the attackers' uids once
 * on entry, then alternates between launching one attack and waiting for it to start playing. When
 * the queue is empty it moves to TurnEnd, which sends the request on entry. The hub's end phase
 * event just raises a flag; UpdateTurnEnd polls it and ends the node.
 */
#include "battle/flow/BattlePlayerAutoAttack.h"

#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/IFieldObject.h"
#include "core/app/VM.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

const std::vector<uint8_t> kAutoAttackTurnEndBody;

}  // namespace

BattlePlayerAutoAttack::BattlePlayerAutoAttack(IBehaviour* parent, BattleController* battleController)
    : NUIBehaviour(parent, nullptr), controller(battleController) {
  BattleEventSubscription* hub = controller ? controller->subscription : nullptr;
  // Without a hub nothing here raises the flag, and the TurnEnd state ends by kTurnEndWait alone.
  if (!hub) return;
  NodeRef<BattlePlayerAutoAttack> self(this);
  Using("TurnEnd",
        hub->OnEndPhaseAsObservable().Subscribe(eng::WeakRelay(self, &BattlePlayerAutoAttack::flags, Flag::TurnEnd)));
}

void BattlePlayerAutoAttack::End() {
  Kill();
  state().Term();
}

void BattlePlayerAutoAttack::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Attack:
      UpdateAttack();
      break;
    case State::TurnEnd:
      UpdateTurnEnd();
      break;
    default:
      break;
  }
}

void BattlePlayerAutoAttack::UpdateAttack() {
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  BattleMapManager* map = controller ? controller->mapManager : nullptr;
  if (state().IsOnEnter()) {
    opponent = field ? field->GetFieldAvatar(true) : nullptr;
    BattleTile* tile = map && opponent ? map->GetTile(opponent) : nullptr;
    // A tile implies that field, map and opponent are all non-null, which the loop below relies on
    // when it dereferences them.
    if (!tile) {
      End();
      return;
    }
    for (BattleTile* next : map->GetNeighbors(*tile, true, 1))
      if (IFieldObject* unit = next ? next->fieldObject() : nullptr; unit && field->CanNormalAttack(*unit, *opponent, false))
        targets.push_back(unit->GetUID());
  }
  BattleStateController* flow = controller ? controller->stateController : nullptr;
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case 0: {
      // Checked before the empty test, so after the last attack the state still waits for the flow
      // to return to main wait before it moves to TurnEnd.
      if (!flow || !flow->IsMainWait()) return;
      if (targets.empty()) {
        state().SetState(static_cast<int32_t>(State::TurnEnd), true);
        return;
      }
      const int32_t uid = targets.front();
      // Removed before the lookup, so a unit that has left the board is passed over and not tried
      // again.
      targets.pop_front();
      // The avatar and a unit may have left the board while the previous answer played.
      opponent = field ? field->GetFieldAvatar(true) : nullptr;
      BattleTile* tile = map && opponent ? map->GetTile(opponent) : nullptr;
      if (IFieldObject* unit = field ? field->FindFieldByUID(uid) : nullptr; unit && tile)
        field->OnMinionPlayExec(*unit, *opponent,
                                eng::Vector3(static_cast<float>(tile->x()), static_cast<float>(tile->y()), 0.0f));
      step.SetState(1);
      return;
    }
    case 1:
      // This step ends when play starts, not when it finishes; step 0 then waits for the finish
      // through IsMainWait.
      if ((flow && flow->IsMainPlay()) || step.WaitTime(kAnswerWait)) step.SetState(0);
      return;
    default:
      return;
  }
}

void BattlePlayerAutoAttack::UpdateTurnEnd() {
  // The entry check keeps later frames in this state from queueing the request again.
  if (state().IsOnEnter()) {
    VM* v = vm();
    if (BattleMessageManager* manager = v ? v->battleMessageManager().get() : nullptr)
      manager->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), kAutoAttackTurnEndBody);
  }
  if (flags.HasFlag(Flag::TurnEnd) || state().WaitTime(kTurnEndWait)) End();
}

}  // namespace Vantor
