/*
 * The constructor hides header and footer at once, and the first update in Top creates the
 * rankings screen. When that screen closes, its listener sets m_Closed and may ask the manager for
 * Home; the next update then ends this sequence.
 */
#include "features/home/RankingSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "features/home/ranking/RankingPresenter.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

RankingSequence::RankingSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateFooter(static_cast<FooterFlag>(hidden));
}

void RankingSequence::OnUpdateSequence(SubState& state) {
  // Tested before the state, so a closed sequence terminates and cannot open its screen again.
  if (m_Closed) {
    state.Term();
    return;
  }
  if (!state.IsState(static_cast<int>(State::Top)) || !state.IsOnEnter()) return;
  IUIPresenter* screen = CreateScreen(vm(), UIType::Ranking);
  if (auto* typed = dynamic_cast<RankingPresenter*>(screen)) typed->Setup();
  if (!screen) return;
  NodeRef<RankingSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    RankingSequence* sequence = self.get();
    // m_Closed also makes a second close answer harmless: Home is requested at most once.
    if (!sequence || sequence->IsKilled() || sequence->m_Closed) return;
    sequence->m_Closed = true;
    VM* owner = sequence->vm();
    SequenceManager* manager = owner ? owner->sequence.get() : nullptr;
    // A screen closed by a change the screen itself asked for (the shared decks) keeps that change.
    if (!manager || manager->reserveChangeSequence() || manager->IsChangeSequence()) return;
    manager->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
  });
}

}  // namespace Vantor
