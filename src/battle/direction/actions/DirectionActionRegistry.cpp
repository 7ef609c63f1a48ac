/*
 * Fills the factory's slots with functions that turn a request into a ready action. A typical slot
 * casts the request's effect to the record class it expects, creates the action under the run's
 * node and calls Setup with managers taken from the interpreter. Setup has to run before the
 * action is handed back, because the actions read their stored record without checking it. A wrong
 * record or a missing node gives no action instead of a half-built one.
 */
#include "battle/direction/actions/DirectionActionRegistry.h"

#include "battle/direction/DirectionActionFactory.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/Interpreter.h"
#include "battle/direction/actions/DirectionCardActions.h"
#include "battle/direction/actions/DirectionDrawActions.h"
#include "battle/direction/actions/DirectionInstantActions.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldPermanent.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Vantor {

namespace direction_action_registry {

using ActionSlot = DirectionActionFactory::Slot;
using ActionRequest = DirectionActionFactory::Request;

// The action as a child of the run's node, with its transform; none without a node.
template <class Action>
Action* MakeUnder(const ActionRequest& request) {
  IBehaviour* node = request.interpreter.node.get();
  if (!node) return nullptr;
  return MakeNode<Action>(*node, node->refTransform()).get();
}

// The effect as the slot's record class; none, after an error line, for another class.
template <class Command>
const Command* EffectOf(const ActionRequest& request, ActionSlot slot) {
  // The cast also gives null for a null effect, so an absent record logs the same error as one of
  // another class.
  const auto* command = dynamic_cast<const Command*>(request.effect);
  if (!command) Debug::LogError(Korvet::Format("{0}: the effect record is not the action's", DirectionActionFactory::Name(slot)));
  return command;
}

// A slot whose action takes (managers, record).
template <class Action, class Command>
void SetRecordSlot(DirectionActionFactory& factory, ActionSlot slot) {
  // The slot is captured by value because the factory keeps the function after this call has
  // returned. The record is checked before MakeUnder, so a wrong one leaves no stray child under
  // the run's node.
  factory.Set(slot, [slot](const ActionRequest& request) -> InterfaceRef<IDirectionAction> {
    const Command* command = EffectOf<Command>(request, slot);
    if (!command) return {};
    Action* action = MakeUnder<Action>(request);
    if (action) action->Setup(DirectionActionManagers::Of(request.interpreter), *command);
    return action;
  });
}

// A slot whose action takes (managers, side's player id, record).
template <class Action, class Command>
void SetMarkerSlot(DirectionActionFactory& factory, ActionSlot slot, int32_t Command::*playerId) {
  // `playerId` is a pointer to the record's member that holds the side's player, and null means
  // the record offers none. ExtraTurn passes &ExtraTurnSkillCommand::playerId, so its Setup gets
  // that field's value; FixedDamage passes nullptr, so its Setup gets 0.
  factory.Set(slot, [slot, playerId](const ActionRequest& request) -> InterfaceRef<IDirectionAction> {
    const Command* command = EffectOf<Command>(request, slot);
    if (!command) return {};
    Action* action = MakeUnder<Action>(request);
    if (action)
      action->Setup(DirectionActionManagers::Of(request.interpreter), playerId ? command->*playerId : 0, *command);
    return action;
  });
}

// A slot whose action takes (managers, invoker, draw record). The invoker comes from the run's
// player data, not from the record, and may be null: the draw then simply has no start position.
template <class Action>
void SetDrawSlot(DirectionActionFactory& factory, ActionSlot slot) {
  factory.Set(slot, [slot](const ActionRequest& request) -> InterfaceRef<IDirectionAction> {
    const auto* command = EffectOf<DrawSkillCommand>(request, slot);
    if (!command) return {};
    Action* action = MakeUnder<Action>(request);
    DirectionPlayerData* data = request.interpreter.playerData.get();
    if (action)
      action->Setup(DirectionActionManagers::Of(request.interpreter), data ? data->invoker.get() : nullptr, *command);
    return action;
  });
}

}  // namespace direction_action_registry

using namespace direction_action_registry;

void RegisterDirectionActions(DirectionActionFactory& factory) {
  // Bounce is written out because its side comes from the unit on the field and not from the
  // record. A record of the wrong class logs an error in EffectOf, while a missing field manager
  // or a unit that has already left yields no action without a message. The action looks the unit
  // up again when it plays, since it may leave between creation and the first update.
  factory.Set(ActionSlot::Bounce, [](const ActionRequest& request) -> InterfaceRef<IDirectionAction> {
    const auto* command = EffectOf<BounceSkillCommand>(request, ActionSlot::Bounce);
    BattleFieldManager* field = request.interpreter.fieldManager;
    // Only a unit still on the field is bounced.
    FieldPermanent* unit = command && field ? field->FindFieldByUID(command->uid) : nullptr;
    if (!unit) return {};
    auto* action = MakeUnder<DirectionBounce>(request);
    if (action) action->Setup(DirectionActionManagers::Of(request.interpreter), unit->GetPlayerID(), *command);
    return action;
  });
  SetRecordSlot<DirectionCantrip, CantripSkillCommand>(factory, ActionSlot::Cantrip);
  // Both cantrip slots share one record class, and both draw slots share another. The opponent's
  // forms differ only in an override: DrawnCard answers null for the cantrip, and IsOwnDraw
  // answers false for the draw.
  SetRecordSlot<DirectionCantripOpponent, CantripSkillCommand>(factory, ActionSlot::CantripOpponent);
  SetDrawSlot<DirectionDraw>(factory, ActionSlot::Draw);
  SetDrawSlot<DirectionDrawOpponent>(factory, ActionSlot::DrawOpponent);
  SetRecordSlot<DirectionDuplicateHand, DuplicateHandSkillCommand>(factory, ActionSlot::DuplicateHand);
  SetRecordSlot<DirectionHandDestroy, HandDestroySkillCommand>(factory, ActionSlot::HandDestroy);
  SetRecordSlot<DirectionInvalidation, InvalidationSkillCommand>(factory, ActionSlot::Invalidation);
  SetRecordSlot<DirectionRevealHand, RevealHandSkillCommand>(factory, ActionSlot::RevealHand);
  SetRecordSlot<DirectionReturnToDeck, ReturnToDeckSkillCommand>(factory, ActionSlot::ReturnToDeck);
  SetRecordSlot<DirectionNockBack, KnockBackSkillCommand>(factory, ActionSlot::NockBack);
  SetMarkerSlot<DirectionExtraTurn, ExtraTurnSkillCommand>(factory, ActionSlot::ExtraTurn, &ExtraTurnSkillCommand::playerId);
  SetMarkerSlot<DirectionGameLoss, GameLossSkillCommand>(factory, ActionSlot::GameLoss, &GameLossSkillCommand::playerId);
  SetMarkerSlot<DirectionFixedDamage, FixedDamageSkillCommand>(factory, ActionSlot::FixedDamage, nullptr);
  // DeckOut has no effect record to cast, so it skips EffectOf and takes the player id and side
  // straight from the request. Calling EffectOf here would log an error whenever the request
  // carries no effect.
  factory.Set(ActionSlot::DeckOut, [](const ActionRequest& request) -> InterfaceRef<IDirectionAction> {
    auto* action = MakeUnder<DirectionDeckOut>(request);
    if (action)
      action->Setup(request.interpreter.cardActionManager, request.interpreter.uiPresenter, request.playerId,
                    request.isOpponent);
    return action;
  });
}

}  // namespace Vantor
