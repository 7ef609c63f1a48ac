#pragma once
// The rank and free battle sequences: the player picks a deck from the deck list, which starts the battle
// match of the mode with it; leaving the list without a deck returns to the multiplayer menu. Header and
// footer are hidden.

#include <memory>

#include "battle/rules/BattleConstDefines.h"
#include "core/app/ConstDefines.h"
#include "sequence/SequenceBase.h"
#include "data/player/TDeck.h"
#include "ui/presenter/ScreenAnswer.h"

namespace Vantor {

class ModeBattleSequence : public SequenceBase {
 public:
  ModeBattleSequence(IBehaviour* parent, eng::Transform* transform, ConstDefines::DeckSelectPlace place,
                     BattleConstDefines::BattleType battleType);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<PlayerData::TDeck> useDeck;

 private:
  ConstDefines::DeckSelectPlace m_Place;
  BattleConstDefines::BattleType m_BattleType;
  ScreenAnswer m_DeckList;
};

}  // namespace Vantor
