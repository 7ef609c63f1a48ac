/*
 * Shows the deck recipe browser and, when it closes, moves to the sequence named by the cached
 * request. That target is read before the screen is created and kept in returnSequence for the
 * close listener. The listener sets m_Closed, and the next update ends the state machine.
 */
#include "features/deck/DeckRecipeSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "features/deck/recipe/DeckRecipePresenter.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

DeckRecipeSequence::DeckRecipeSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void DeckRecipeSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  if (state.GetState() != static_cast<int>(State::Top) || !state.IsOnEnter()) return;
  // The request stays in the cache: the browser takes it when its view has loaded.
  returnSequence = SequenceType::Deck;
  // Without a VM, a cache or a request, the return target stays Deck.
  if (VM* owner = vm(); owner && owner->cache)
    if (auto request = owner->cache->Get<DeckRecipeCache>(CacheKey::DeckRecipe)) returnSequence = request->returnSequence;
  IUIPresenter* screen = CreateScreen(vm(), UIType::Deck_Recipe);
  if (!screen) return;
  NodeRef<DeckRecipeSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    DeckRecipeSequence* sequence = self.get();
    // The listener may fire after the sequence is gone or has already closed; both cases are
    // ignored.
    if (!sequence || sequence->IsKilled() || sequence->m_Closed) return;
    if (VM* vm = sequence->vm(); vm && vm->sequence) {
      SequenceManager& manager = *vm->sequence;
      const SequenceType next = sequence->returnSequence;
      manager.ChangeSequence(next, manager.GetSequenceChangeScreenEffectType(next), false);
    }
    // Set even when no sequence manager was found, so the state machine still ends.
    sequence->m_Closed = true;
  });
  if (auto* browser = dynamic_cast<DeckRecipePresenter*>(screen)) browser->Setup();
}

}  // namespace Vantor
