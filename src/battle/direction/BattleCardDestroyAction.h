#pragma once
// A hand card destroyed: lifted out of the hand, broken on the field and sent to the cemetery (the own
// card by a counter into the counter's boneyard). An opponent's card is revealed first.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardStepAction.h"

namespace Vantor {

class BattleCardDestroyAction : public BattleCardStepAction {
 public:
  enum class State : int32_t { Setup = 0, ToCemetery = 1, ToCemeteryOpponent = 2 };

  BattleCardDestroyAction(IBehaviour* manager, std::shared_ptr<BattleCardDestroyActionData> record);

  void OnUpdateState() override;

  bool ToCemetery(SubState& step);
  bool ToCemeteryOpponent(SubState& step);

  tw::Sequence DoHandMoveSequence(BattleCard* card, bool isOpponent);
  tw::Sequence DoDestroySequence(BattleCard* card, bool isOpponent);
  tw::Sequence DoCounterBoneyardSequence(BattleCard* card, bool isOpponent);

  const BattleCardDestroyActionData& data() const { return *m_Data; }

  NodeRef<BattleCard> battleCard;

 private:
  // On the field HUD from where the card shows, the asset's rotations starting from the card's.
  tw::Sequence DoFieldSequence(BattleCard* card, const char* asset, bool isOpponent);

  std::shared_ptr<BattleCardDestroyActionData> m_Data;
};

}  // namespace Vantor
