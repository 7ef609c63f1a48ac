#pragma once
// The own hand panel as the field manager reaches it: the hand records of a message, the redraw and the
// cancel of a card play under way.

#include <vector>

#include "battle/flow/HandCardData.h"

namespace Vantor {

class BattleHandPresenter {
 public:
  virtual ~BattleHandPresenter() = default;

  // The own hand's records of one message, in order.
  virtual void UpdateHandCard(const std::vector<HandCardData>& cards) { lastHandCards = cards; }
  virtual void Refresh() {}
  // Every card of the hand drops the play it is in.
  virtual void CardPlayCancel() {}

  std::vector<HandCardData> lastHandCards;
};

}  // namespace Vantor
