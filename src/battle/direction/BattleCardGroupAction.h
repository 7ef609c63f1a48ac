#pragma once
// What the card actions over several cards at once share (the mulligan, the two pick-ups and the
// reversion): the dealt cards with their sequences, the cards the player's dialog answered, the dialog
// itself and the battle request that closes the choice.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/direction/BattleCardStepAction.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/screen/BattleCardControll.h"
#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"

namespace Vantor {

class BattleMessageManager;
class BattleUIPresenter;
class ISelectCard;

class BattleCardGroupAction : public BattleCardStepAction {
 public:
  using ControlList = std::vector<std::shared_ptr<BattleCardControll>>;

  using BattleCardStepAction::BattleCardStepAction;

  // Every dealt card.
  ControlList controlls;
  // The cards the dialog answered (the ones not kept); empty until it answers.
  ControlList changeCards;

 protected:
  // Every card object of the list has set itself up (a pair without a card object counts as set up).
  static bool AllSetupDone(const ControlList& cards);
  // Every sequence of the list has completed.
  static bool AllSequencesDone(const ControlList& cards);
  // Keeps `movement` as the card's sequence, clears isSequenceDone, sets it on completion and plays it.
  static void PlayControl(const std::shared_ptr<BattleCardControll>& control, tw::Sequence movement);
  // Start values of the card view's local scale.
  static void SetStartScale(BattleCardActionSequenceModel& model, BattleCard& card);
  // Kills every card object of the list.
  static void KillCards(const ControlList& cards);

  // The card data of each card a skill offers: with a cost for it, a new opened hand record of that id and
  // cost; else (no costs, costs shorter than the ids, or -1) the master card with its printed cost.
  std::vector<std::shared_ptr<BattleCardData>> OfferedCardData(const ISelectCard& selectCard) const;
  // A pair of the data and a card object made straight from the request, not registered by uid.
  std::shared_ptr<BattleCardControll> MakeUnregistered(std::shared_ptr<BattleCardData> data, eng::Transform* parent);

  BattleUIPresenter* uiPresenter() const;
  // The battle screen's anchor, where the dealt cards show.
  eng::Transform* uiAnchor() const;
  // The dialog as a child screen of the battle screen at `anchor`, listened to: an answer of the chosen
  // cards fills `changeCards`, its death moves the action to `nextState` (run again at once). None, after
  // an error line, when it cannot be opened: the action then moves on as if the dialog had died.
  IUIPresenter* OpenDialog(UIType type, eng::Transform* anchor, int32_t nextState);
  // The dialog, while it lives.
  IUIPresenter* dialog() const;
  // Kills the dialog when it lives, without its death moving the action, and forgets it.
  void KillDialog();
  void CloseDialogNow();

  // The VM's battle connection; none outside a battle.
  BattleMessageManager* Connection() const;
  // The skill target answer of a pick-up: the master card ids of the dealt cards not kept, in order.
  void SendPickedCards();
  // The action goes and its machine ends.
  void Finish() { FinishPath(); }

 private:
  NodeRef<IBehaviour> m_Dialog;
  bool m_IgnoreDialog = false;
};

}  // namespace Vantor
