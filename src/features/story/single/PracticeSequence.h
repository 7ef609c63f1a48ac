#pragma once
// The practice sequence (SequenceType Practice): the deck list in its practice role, then the opponent
// select with the chosen deck; closing the opponent select brings the deck list back, leaving the deck list
// without a deck goes back to the Single sequence. Header and footer are hidden at once.

#include <memory>

#include "sequence/SequenceBase.h"
#include "data/player/TDeck.h"
#include "ui/presenter/ScreenAnswer.h"

namespace Vantor {

class PracticeSequence : public SequenceBase {
 public:
  enum class State : int32_t { DeckList = 0, OpponentSelect = 1 };

  PracticeSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<PlayerData::TDeck> useDeck;

 private:
  void UpdateDeckList(SubState& state);
  void UpdateOpponentSelect(SubState& state);

  ScreenAnswer m_Screen;
};

}  // namespace Vantor
