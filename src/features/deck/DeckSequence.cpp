/*
 * Opens the deck top menu on the step that enters the Top state and does nothing on later steps,
 * so the menu is created once per entry.
 */
#include "features/deck/DeckSequence.h"

#include "core/app/VM.h"
#include "features/deck/decks/DeckPresenter.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

DeckSequence::DeckSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

void DeckSequence::OnUpdateSequence(SubState& state) {
  if (state.GetState() != static_cast<int>(State::Top) || !state.IsOnEnter()) return;
  // The cast gives null for a missing screen as well as for one of another class, and Setup is
  // then skipped.
  if (auto* menu = dynamic_cast<DeckPresenter*>(CreateScreen(vm(), UIType::Deck))) menu->Setup();
}

}  // namespace Vantor
