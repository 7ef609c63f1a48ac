#pragma once

#include "features/entry/ModeBattleSequence.h"

namespace Vantor {

// The sequence of type RankBattle: the deck choice of a rank battle.
class RankBattleSequence : public ModeBattleSequence {
 public:
  RankBattleSequence(IBehaviour* parent, eng::Transform* transform)
      : ModeBattleSequence(parent, transform, ConstDefines::DeckSelectPlace::RANK, BattleConstDefines::BattleType::Rank) {}
};

}  // namespace Vantor
