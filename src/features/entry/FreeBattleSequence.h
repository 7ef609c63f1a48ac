#pragma once

#include "features/entry/ModeBattleSequence.h"

namespace Vantor {

// The sequence of type FreeBattle: the deck choice of a free battle.
class FreeBattleSequence : public ModeBattleSequence {
 public:
  FreeBattleSequence(IBehaviour* parent, eng::Transform* transform)
      : ModeBattleSequence(parent, transform, ConstDefines::DeckSelectPlace::FREE, BattleConstDefines::BattleType::Free) {}
};

}  // namespace Vantor
