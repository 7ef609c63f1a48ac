#pragma once
// A unit on the field turns back into a card at its tile, which flies into a hand or into the cemetery.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardStepAction.h"

namespace Vantor {

class FieldPermanent;

class BattleCardBounceAction : public BattleCardStepAction {
 public:
  enum class State : int32_t { Setup = 0, ToHand = 1, ToCemetery = 2, ToOpponentHand = 3, ToOpponentCemetery = 4 };

  BattleCardBounceAction(IBehaviour* manager, std::shared_ptr<BattleCardBounceActionData> record);

  void OnUpdateState() override;

  bool ToHand(SubState& step) { return ToHandPath(step, false); }
  bool ToOpponentHand(SubState& step) { return ToHandPath(step, true); }
  bool ToCemetery(SubState& step);
  bool ToOpponentCemetery(SubState& step) { return ToCemetery(step); }

  // Offsets from where the card shows at the unit's tile.
  tw::Sequence DoBounceSequence(BattleCard* card, bool isOpponent);

  const BattleCardBounceActionData& data() const { return *m_Data; }

  std::shared_ptr<BattleCardData> battleCardData;
  NodeRef<BattleCard> battleCard;
  NodeRef<FieldPermanent> fieldPermanent;

 private:
  bool ToHandPath(SubState& step, bool opponentHand);
  // Steps 0 and 1 of every path: the card appears at the tile, the unit leaves the field and the card
  // flies; its completion moves the path to step 2.
  void Leave(SubState& step, bool ownHand);

  std::shared_ptr<BattleCardBounceActionData> m_Data;
};

}  // namespace Vantor
