#pragma once
// A skill offers cards of a hand (the own or the opponent's): the pick-from-hand dialog shows them, the
// player picks, the cards fly back and the choice goes to the server.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardGroupAction.h"

namespace Vantor {

class BattlePickFromHandPresenter;

class BattleCardPickupFromHand : public BattleCardGroupAction {
 public:
  enum class State : int32_t { Setup = 0, SelectCards = 1, ReturnToDeck = 2 };

  BattleCardPickupFromHand(IBehaviour* manager, std::shared_ptr<BattleCardPickupFromHandData> record);

  void OnUpdateState() override;

  tw::Sequence DoReturnToHand(BattleCard* card);

  BattlePickFromHandPresenter* pickFromHandPresenter() const;

 protected:
  void OnKill() override;

 private:
  std::shared_ptr<BattleCardPickupFromHandData> m_Data;
};

}  // namespace Vantor
