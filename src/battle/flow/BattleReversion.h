#pragma once
// Rebuilds the board from a complete state the battle server sent, behind the recovering overlay: the
// deck summaries, the players' special protections, the units on the field (kept ones updated, gone ones
// killed, new ones summoned one at a time), then both hands; at the end the battle goes back to its main
// phase and the node kills itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/flow/BattleReversionData.h"
#include "battle/rules/FieldObject.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class BattleController;
class BattleReversionPresenter;
class FieldPermanent;
struct PlayerStatus;

class BattleReversion : public NUIBehaviour {
 public:
  enum class State : int32_t { Init = 0, Player = 1, FieldObject = 2, HandCard = 3, Cemetery = 4, Complete = 5 };

  BattleReversion(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  void Setup(BattleController* controller, std::shared_ptr<const BattleReversionData> reversionData) {
    battleController = controller;
    data = std::move(reversionData);
  }
  // One NoSelection buff on that side's avatar per NoSelection effect of the status.
  void SetPlayerBuffs(const PlayerStatus& status, bool isOpponent);

  void OnUpdateState() override;
  void OnKill() override;

  BattleController* battleController = nullptr;
  std::shared_ptr<const BattleReversionData> data;
  UIPresenterRef reversion;
  std::vector<FieldObject> summons;
  NodeRef<FieldPermanent> summon;
  int32_t count = 0;

 private:
  // The restored values; none without data or values, and every list then reads empty.
  const SyncValues* Values() const { return data && data->syncValue ? &*data->syncValue : nullptr; }
  void Advance() { state().Next(true); }
  void UpdateInit();
  void UpdatePlayer();
  void UpdateFieldObject();
  void UpdateHandCard();
  void UpdateComplete();
  void QueueHand(bool isOpponent);
  bool CardActionsDone() const;
};

}  // namespace Vantor
