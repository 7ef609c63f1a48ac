/*
 * Shows the card list screen and returns to the Deck sequence when it closes. The screen is
 * created on entering state 0; its close listener requests the change and sets m_Closed, and the
 * next update ends the state machine.
 */
#include "features/deck/CardListSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

CardListSequence::CardListSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  // The same bits are cast to FooterFlag below, so both enums must agree on Disable and Immediate.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void CardListSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  if (state.GetState() != 0 || !state.IsOnEnter()) return;
  IUIPresenter* screen = CreateScreen(vm(), UIType::Deck_CardList);
  if (!screen) return;
  NodeRef<CardListSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    CardListSequence* sequence = self.get();
    // Ignores a repeated close, so the sequence change is requested only once.
    if (!sequence || sequence->IsKilled() || sequence->m_Closed) return;
    if (VM* vm = sequence->vm(); vm && vm->sequence) {
      SequenceManager& manager = *vm->sequence;
      manager.ChangeSequence(SequenceType::Deck, manager.GetSequenceChangeScreenEffectType(SequenceType::Deck), false);
    }
    sequence->m_Closed = true;
  });
  if (auto* browser = dynamic_cast<DeckCardListPresenter*>(screen)) browser->Setup(CardListType::LIST);
}

}  // namespace Vantor
