/*
 * Hides header and footer, opens the puzzle select on entering state 0 and polls it until it
 * answers, then returns to the Single sequence and ends.
 */
#include "features/story/single/PuzzleSequence.h"

#include "core/app/VM.h"
#include "features/story/single/PuzzleSelectPresenter.h"
#include "features/story/single/SingleSequenceCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

PuzzleSequence::PuzzleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(FooterFlag::Disable) | static_cast<uint32_t>(FooterFlag::Immediate);
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateFooter(static_cast<FooterFlag>(hidden));
}

void PuzzleSequence::OnUpdateSequence(SubState& state) {
  if (state.IsTerm() || !state.IsState(0)) return;
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Puzzle_Select);
    m_Select.Await(screen);
    if (auto* select = dynamic_cast<UI::PuzzleSelectPresenter*>(screen)) select->Setup();
  }
  // The answer's content is ignored. Starting a puzzle does not pass through here, as the select
  // screen changes the sequence itself.
  if (!m_Select.Take()) return;
  BackToSingle(vm());
  state.Term();
}

}  // namespace Vantor
