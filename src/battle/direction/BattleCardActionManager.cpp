/*
 * Runs queued card records one at a time through a two-state loop. Play appends a record, Wait
 * notices it and switches to Play, and entering Play takes the front record, builds its action and
 * keeps it in `playing`. Later updates only poll that action until it ends, then go back to Wait,
 * so two queued records have a Wait between them. Build can also be called directly, which leaves
 * the queue and `playing` untouched.
 */
#include "battle/direction/BattleCardActionManager.h"

#include <exception>
#include <stdexcept>

#include "battle/direction/BattleCardBounceAction.h"
#include "battle/direction/BattleCardDestroyAction.h"
#include "battle/direction/BattleCardDrawAction.h"
#include "battle/direction/BattleCardMulliganAction.h"
#include "battle/direction/BattleCardPickupFromDeck.h"
#include "battle/direction/BattleCardPickupFromHand.h"
#include "battle/direction/BattleCardReversion.h"
#include "battle/direction/BattleCardSecretAction.h"
#include "battle/direction/BattleCardSpellAction.h"
#include "battle/direction/BattleCardSummonAction.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor {

namespace {

// The action of a record of its own record type; an argument error for a record of another class.
template <class Action, class Record>
NodeRef<BattleCardActionBase> BuildCardAction(BattleCardActionManager& manager,
                                              const std::shared_ptr<IBattleCardActionData>& data) {
  // The type tag chose this Record, but the object's class is checked too: a record that reports
  // Draw without being a BattleCardDrawActionData gives null here and throws. `data` itself is not
  // null, as Build sends null to its default branch.
  auto record = std::dynamic_pointer_cast<Record>(data);
  if (!record)
    throw std::invalid_argument(Korvet::Format("Card action record of type {0} carries no {0} data", data->actionType()));
  return MakeNode<Action>(manager, std::move(record));
}

}  // namespace

// Both conditions count. In Play the running record has already left the queue, so an empty queue
// alone proves nothing; in Wait a record may be queued but not yet started.
bool BattleCardActionManager::IsDone() const {
  return const_cast<BattleCardActionManager*>(this)->state().IsState(static_cast<int32_t>(State::Wait)) &&
         actions.empty();
}

void BattleCardActionManager::Play(std::shared_ptr<IBattleCardActionData> data) {
  if (data) actions.push_back(std::move(data));
}

NodeRef<BattleCardActionBase> BattleCardActionManager::Build(std::shared_ptr<IBattleCardActionData> data) {
  // A null record is treated as Remove, which has no case below, so it ends in the
  // NotImplementedError instead of a null access.
  const BattleCardActionType type = data ? data->actionType() : BattleCardActionType::Remove;
  NodeRef<BattleCardActionBase> made;
  switch (type) {
    case BattleCardActionType::Draw:
      made = BuildCardAction<BattleCardDrawAction, BattleCardDrawActionData>(*this, data);
      break;
    case BattleCardActionType::Destroy:
      made = BuildCardAction<BattleCardDestroyAction, BattleCardDestroyActionData>(*this, data);
      break;
    case BattleCardActionType::Bounce:
      made = BuildCardAction<BattleCardBounceAction, BattleCardBounceActionData>(*this, data);
      break;
    case BattleCardActionType::Summon:
      made = BuildCardAction<BattleCardSummonAction, BattleCardSummonActionData>(*this, data);
      break;
    case BattleCardActionType::Spell:
      made = BuildCardAction<BattleCardSpellAction, BattleCardSpellActionData>(*this, data);
      break;
    case BattleCardActionType::Secret:
      made = BuildCardAction<BattleCardSecretAction, BattleCardSecretActionData>(*this, data);
      break;
    case BattleCardActionType::Mulligan:
      made = BuildCardAction<BattleCardMulliganAction, BattleCardMulliganActionData>(*this, data);
      break;
    case BattleCardActionType::PickupFromHand:
      made = BuildCardAction<BattleCardPickupFromHand, BattleCardPickupFromHandData>(*this, data);
      break;
    case BattleCardActionType::PickupFromDeck:
      made = BuildCardAction<BattleCardPickupFromDeck, BattleCardPickupFromDeckData>(*this, data);
      break;
    case BattleCardActionType::Reversion:
      made = BuildCardAction<BattleCardReversion, BattleCardReversionData>(*this, data);
      break;
    default:
      throw NotImplementedError(Korvet::Format("未実装{0}", type));
  }
  // Reached only after a successful build, so a throw leaves the previous record in place. The
  // builders took `data` by const reference, so it is still whole here and can be moved.
  lastBuilt = std::move(data);
  return made;
}

void BattleCardActionManager::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (!actions.empty()) s.SetState(static_cast<int32_t>(State::Play), true);
      break;
    case State::Play:
      // The entry check makes the build happen once per stay in Play; without it each later update
      // would take another record while the first action is still running.
      if (s.IsOnEnter() && !actions.empty()) {
        // Off the queue before it is built, so a record that cannot be built never holds the queue.
        std::shared_ptr<IBattleCardActionData> record = std::move(actions.front());
        actions.pop_front();
        try {
          playing = Build(std::move(record));
        } catch (const std::exception& error) {
          // A failed build is logged and leaves `playing` null, so the test below returns to Wait
          // in this same update and the next record gets its turn.
          Debug::LogException(error);
          playing = nullptr;
        }
      }
      // IsEnd can be true while the action's own steps still run, since End only sets a flag; the
      // next action may then overlap the tail of this one.
      if (!playing || playing->IsEnd()) {
        playing = nullptr;
        s.SetState(static_cast<int32_t>(State::Wait), true);
      }
      break;
  }
}

}  // namespace Vantor
