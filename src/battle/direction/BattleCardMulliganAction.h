#pragma once
// The local player's opening hand: the cards are dealt from the deck pile into a row, the mulligan dialog
// lets the player choose the cards to change, the kept ones go into the hand, the others fly back to the
// deck and the choice goes to the battle server.

#include <cstdint>
#include <memory>

#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardGroupAction.h"

namespace Vantor {

class BattleMulliganPresenter;

class BattleCardMulliganAction : public BattleCardGroupAction {
 public:
  enum class State : int32_t { Setup = 0, DrawCards = 1, SelectMulliganCards = 2, ReturnToDeck = 3 };
  static constexpr float cardOffset = 390.0f;
  static constexpr float kDealInterval = 0.2f;

  BattleCardMulliganAction(IBehaviour* manager, std::shared_ptr<BattleCardMulliganActionData> record);

  void OnUpdateState() override;

  // Stops a mulligan the battle has moved past: the dialog closes at once, the sequences stop, the card
  // objects stay for the battle flow to put into the hand. False, doing nothing, once the cards are on
  // their way back to the deck.
  virtual bool Cancel();

  tw::Sequence DoDrawSequence(BattleCard* card, float offsetX, float interval);
  tw::Sequence DoReturnToDeck(BattleCard* card, float interval);

  BattleMulliganPresenter* mulliganPresenter() const;

 private:
  void EnterSetup();
  void EnterDrawCards();
  void EnterReturnToDeck();
  void SendMulligan() const;

  std::shared_ptr<BattleCardMulliganActionData> m_Data;
};

}  // namespace Vantor
