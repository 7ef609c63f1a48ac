#pragma once
// A card object paired with its running tween, for the animations and dialogs that move several cards.

#include <memory>

#include "battle/rules/BattleCardData.h"
#include "core/tree/IBehaviour.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleCard;

struct BattleCardControll {
  std::shared_ptr<BattleCardData> data;
  NodeRef<BattleCard> card;
  tw::Sequence sequence;
  // Set by the sequence's completion.
  bool isSequenceDone = false;
  // The card shows its face.
  bool isOpen = false;
};

}  // namespace Vantor
