#pragma once
// A drawn card flies from the deck pile, from outside the deck or from the cemetery into its side's hand,
// or is drawn and discarded into the cemetery. The mirror already holds the card where it ends up.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardStepAction.h"

namespace Vantor {

class BattleCardDrawAction : public BattleCardStepAction {
 public:
  enum class State : int32_t { Setup = 0, ToHand = 1, ToCemetery = 2, ToOpponentHand = 3, ToOpponentCemetery = 4 };

  BattleCardDrawAction(IBehaviour* manager, std::shared_ptr<BattleCardDrawActionData> record);

  void OnUpdateState() override;

  // The paths; each answers true when it is done.
  bool ToHand(SubState& step);
  bool ToCemetery(SubState& step);
  bool ToOpponentHand(SubState& step) { return ToHand(step); }
  bool ToOpponentCemetery(SubState& step) { return ToCemetery(step); }

  tw::Sequence DoDrawSequence(BattleCard* card, bool isOpponent);
  // Offsets from the point (x, y) of the battle screen's root rectangle.
  tw::Sequence DoFieldDrawSequence(BattleCard* card, bool isOpponent, float x, float y);
  // Offsets from the side's cemetery as it shows on the battle screen.
  tw::Sequence DoCemeteryDrawSequence(BattleCard* card, bool isOpponent);
  tw::Sequence DoDestroySequence(BattleCard* card, bool isOpponent);
  // Takes the drawn card's record out of the side's cemetery; nothing when it is not there.
  void RemoveCemeteryCard();

  const BattleCardDrawActionData& data() const { return *m_Data; }

  std::shared_ptr<BattleCardData> battleCardData;
  NodeRef<BattleCard> battleCard;

 private:
  // The drawn card's data and its card object under the deck pile; false when there is nothing to draw.
  bool CreateDrawnCard(bool toHand);
  // Step 1 of every path: the source's movement (`Deck` plays `deckAsset`).
  void PlaySourceSequence(bool toHand);
  // The card's view under the battle screen's field anchor, behind the cards already there.
  void ToFieldAnchor(BattleCard* card) const;

  std::shared_ptr<BattleCardDrawActionData> m_Data;
};

}  // namespace Vantor
