/*
 * Builds the shared factory on first use and gives each slot a name for log lines. Default fills
 * one local static through RegisterDirectionActions, and later calls return that same object, so a
 * creator set on it, or a miss noted in it, is seen by all who use it.
 */
#include "battle/direction/DirectionActionFactory.h"

#include "battle/direction/actions/DirectionActionRegistry.h"

namespace Vantor {

DirectionActionFactory& DirectionActionFactory::Default() {
  static DirectionActionFactory factory = [] {
    DirectionActionFactory made;
    RegisterDirectionActions(made);
    return made;
  }();
  return factory;
}

std::string_view DirectionActionFactory::Name(Slot slot) {
  switch (slot) {
    case Slot::Bounce: return "DirectionBounce";
    case Slot::Cantrip: return "DirectionCantrip";
    case Slot::CantripOpponent: return "DirectionCantripOpponent";
    case Slot::Draw: return "DirectionDraw";
    case Slot::DrawOpponent: return "DirectionDrawOpponent";
    case Slot::DuplicateHand: return "DirectionDuplicateHand";
    case Slot::HandDestroy: return "DirectionHandDestroy";
    case Slot::Invalidation: return "DirectionInvalidation";
    case Slot::RevealHand: return "DirectionRevealHand";
    case Slot::ReturnToDeck: return "DirectionReturnToDeck";
    case Slot::NockBack: return "DirectionNockBack";
    case Slot::ExtraTurn: return "DirectionExtraTurn";
    case Slot::GameLoss: return "DirectionGameLoss";
    case Slot::FixedDamage: return "DirectionFixedDamage";
    case Slot::DeckOut: return "DirectionDeckOut";
    // Count only sizes the arrays, so it shares the empty name with values outside the enum.
    case Slot::Count: break;
  }
  return "";
}

}  // namespace Vantor
