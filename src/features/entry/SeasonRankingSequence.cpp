#include "features/entry/SeasonRankingSequence.h"

#include "core/app/VM.h"
#include "core/sequence/SequenceManager.h"
#include "features/entry/SeasonRankingPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor {

SeasonRankingSequence::SeasonRankingSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
}

void SeasonRankingSequence::OnUpdateSequence(SubState& state) {
  if (m_Closed) {
    state.Term();
    return;
  }
  if (state.GetState() != static_cast<int32_t>(State::Top) || !state.IsOnEnter()) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(UIType::SeasonRanking, false) : nullptr;
  if (auto* ranking = dynamic_cast<SeasonRankingPresenter*>(screen)) ranking->Setup();
  if (!screen) return;
  NodeRef<SeasonRankingSequence> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    SeasonRankingSequence* sequence = self.get();
    if (!sequence || sequence->IsKilled()) return;
    if (VM* vm = sequence->vm(); vm && vm->sequence)
      vm->sequence->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
    sequence->m_Closed = true;
  });
}

}  // namespace Vantor
