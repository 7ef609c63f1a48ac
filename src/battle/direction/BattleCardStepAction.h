#pragma once
// What the card actions share: the side they play for, a state machine that starts in Setup and runs one
// path of numbered steps, animation steps that move on when their sequence completes (in the same frame),
// waits for new card objects, card creation, the lift out of the hand and the battle card sounds.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionBase.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class BattleCard;
class BattleCardData;
class BattlePlayerPresenter;
class IBattleCardActionData;

class BattleCardStepAction : public BattleCardActionBase {
 public:
  static constexpr int32_t kSetupState = 0;

  // Built by the manager as MakeNode<Action>(manager, record): the manager is the parent node.
  BattleCardStepAction(IBehaviour* manager, std::shared_ptr<IBattleCardActionData> record);

  // The side of `playerId`: the opponent's unless the battle's local player has that id.
  void FixSide(int32_t playerId);
  void FixSide(bool opponent);

  // Starts `next` once as the step's movement: kept in `sequence`, its completion moves the path to the
  // next step and runs it at once; then played.
  void PlayStep(tw::Sequence next);
  // True, and the path moved on, once the card object has set itself up.
  bool WaitSetupDone(BattleCard* card);
  // The path is done: the node goes and the machine ends.
  void FinishPath();

  // A new hand-sized card object of this side's sleeve under `parent`, registered by uid.
  BattleCard* CreateCard(std::shared_ptr<BattleCardData> card, eng::Transform* parent);
  // Lifts the card out of the fan of the hand: its hand direction times 200, over `seconds`.
  static tw::Sequence DoHandMove(BattleCard& card, float seconds);
  void PlaySE(const char* cue);

  BattleCardActionManager* manager() const { return m_Manager.get(); }
  const std::shared_ptr<IBattleCardActionData>& record() const { return m_Record; }

  bool isOpponent = false;
  int32_t sleeveId = 0;
  BattlePlayerPresenter* playerPresenter = nullptr;
  tw::Sequence sequence;

 protected:
  // The path's step machine (the child of the action's own state).
  SubState& steps() { return state().GetChild(); }
  void OnKill() override;

 private:
  // Runs the node's update now, repeating while a step asks to run again.
  void RunStepsNow();

  NodeRef<BattleCardActionManager> m_Manager;
  std::shared_ptr<IBattleCardActionData> m_Record;
};

}  // namespace Vantor
