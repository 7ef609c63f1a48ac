#pragma once
// One side's hand panel as the field manager and the share controller reach it: the hand records of a
// message, the redraw, the cancel of a card play under way, and the card objects the hand holds.

#include <cstdint>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/rules/BattleCard.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class BattleHandPresenter {
 public:
  virtual ~BattleHandPresenter() = default;

  // Whether the hand's view has loaded (this form has none: at once).
  virtual bool IsLoadingDone() const { return true; }
  // The own hand's records of one message, in order.
  virtual void UpdateHandCard(const std::vector<HandCardData>& cards) { lastHandCards = cards; }
  virtual void Refresh() {}
  // Every card of the hand drops the play it is in.
  virtual void CardPlayCancel() {}

  // Appends a card the hand does not hold yet.
  virtual void Add(BattleCard& card) {
    for (const NodeRef<BattleCard>& held : m_Cards)
      if (held.get() == &card) return;
    m_Cards.emplace_back(&card);
  }
  // The live card of the hand with that uid, or none.
  virtual BattleCard* Find(int32_t uid) const {
    for (const NodeRef<BattleCard>& held : m_Cards)
      if (BattleCard* card = held.get(); card && card->GetUID() == uid) return card;
    return nullptr;
  }

  bool Contains(int32_t uid) const { return Find(uid) != nullptr; }

  std::vector<HandCardData> lastHandCards;

 protected:
  std::vector<NodeRef<BattleCard>> m_Cards;
};

}  // namespace Vantor
