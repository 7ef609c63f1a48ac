#pragma once
// What the card actions share: the side they play for, a state machine that starts in Setup and runs one
// path of numbered steps, animation steps that move on when their sequence completes (in the same frame),
// waits for new card objects, card creation, the lift out of the hand and the battle card sounds.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/direction/BattleCardActionBase.h"
#include "battle/rules/ActionCommand.h"
#include "battle/screen/BattleCardCreateRequest.h"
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
  // The draw and bounce paths by where the card goes (into the hand 1, the cemetery 2, the opponent's hand
  // 3, the opponent's cemetery 4), entered at once; a state without a path ends the action after an error
  // line naming `what`.
  void EnterDrawPath(DrawState destination, const std::string& what);

  // A new hand-sized card object of this side's sleeve under `parent`, registered by uid.
  BattleCard* CreateCard(std::shared_ptr<BattleCardData> card, eng::Transform* parent);
  BattleCard* CreateCard(const BattleCardCreateRequest& request, eng::Transform* parent);
  // The request CreateCard makes: the card's hand-sized face of this side's sleeve, other values default.
  BattleCardCreateRequest NewCardRequest(std::shared_ptr<BattleCardData> card) const;
  // The card object registered under `uid`; none, after an error line, when there is none.
  BattleCard* FindRecordCard(int32_t uid) const;
  // A record the action cannot serve: one error line, and the action ends now without moving anything.
  void Fail(const std::string& message);
  // The card joins this side's hand; without a hand to take it the card object goes.
  void HandOver(NodeRef<BattleCard>& card);
  // The last two steps of a path into the cemetery: the card flies into this side's cemetery, then goes;
  // true once it has gone.
  bool FlyToBoneyardAndKill(SubState& step, NodeRef<BattleCard>& card);
  // Kills the card object, if any, and forgets it.
  static void KillCard(NodeRef<BattleCard>& card);
  // Shows the card as the master card `cardId` with the uid: new card data, its face set up turned away.
  void RevealCard(BattleCard& card, int32_t cardId, int32_t uid);
  // Lifts the card out of the fan of the hand: its hand direction times 200, over `seconds`.
  static tw::Sequence DoHandMove(BattleCard& card, float seconds);
  void PlaySE(const char* cue);

  // The view goes under `parent` where it shows now; `first` puts it behind its new siblings.
  static void MoveView(BattleCard& card, eng::Transform* parent, bool first = false);
  // The field HUD's view, where played and destroyed cards fly; none without the battle screen.
  eng::Transform* FieldView() const;
  // The data asset `name` of the given side's folder.
  static std::string AssetPath(const char* name, bool opponent);

  // What the play movements measure: start values of the card's rotations (folded into [-180, 180]) and
  // scale; offsets of its anchored position and local z; start values of its anchored position.
  static void SetFullStartPose(BattleCardActionSequenceModel& model, BattleCard& card);
  static void SetRelativePosition(BattleCardActionSequenceModel& model, BattleCard& card);
  static void SetStartPosition(BattleCardActionSequenceModel& model, BattleCard& card);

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
