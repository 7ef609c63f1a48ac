#pragma once
// A skill offers cards of the local player's deck: they are drawn into a row, the pick-from-deck dialog
// lets the player take them, the kept ones go back under the deck and the choice goes to the server.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardGroupAction.h"

namespace Vantor {

class BattlePickFromDeckPresenter;

class BattleCardPickupFromDeck : public BattleCardGroupAction {
 public:
  enum class State : int32_t { Setup = 0, DrawCards = 1, SelectCards = 2, ReturnToDeck = 3 };
  static constexpr float cardOffset = 390.0f;
  static constexpr float kDrawInterval = 0.1f;

  BattleCardPickupFromDeck(IBehaviour* manager, std::shared_ptr<BattleCardPickupFromDeckData> record);

  void OnUpdateState() override;

  tw::Sequence DoDrawSequence(BattleCard* card, float offsetX, float interval);
  // A card left in the deck (`toBottom`) goes back under it; a taken one flies off as selected.
  tw::Sequence DoReturnToDeck(BattleCard* card, float interval, bool toBottom);

  BattlePickFromDeckPresenter* pickFromDeckPresenter() const;

 protected:
  void OnKill() override;

 private:
  std::shared_ptr<BattleCardPickupFromDeckData> m_Data;
};

}  // namespace Vantor
