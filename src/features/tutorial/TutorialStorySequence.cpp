#include "features/tutorial/TutorialStorySequence.h"

#include "assets/PathUtility.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/StoreScreenStep.h"
#include "features/story/orn/OrnInterpreter.h"

namespace Vantor {

TutorialStorySequence::TutorialStorySequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

TutorialStorySequence::~TutorialStorySequence() = default;

void TutorialStorySequence::OnCreate() { DelSequenceFlag(SequenceFlag::Ready); }

void TutorialStorySequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Preload: UpdatePreload(state); break;
    case State::Setup: UpdateSetup(state); break;
    case State::Run: UpdateRun(state); break;
    case State::WaitConnection: UpdateWaitConnection(state); break;
    case State::Complete: UpdateComplete(state); break;
  }
}

void TutorialStorySequence::UpdatePreload(SubState& state) {
  if (state.IsOnEnter()) {
    // Held here, the story screen's view opens without delay.
    m_StoryView = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
    m_StoryView->LoadAsync(*this, PathUtility::GetUIPrefabPath(kStoryView), {});
    return;
  }
  // A view the assets lack has finished too: the story shows what it can.
  if (IsLoadingDoneAll() || m_StoryView->IsLoadFailed()) GoTo(state, State::Setup);
}

void TutorialStorySequence::UpdateSetup(SubState& state) {
  if (state.IsOnEnter()) {
    interpreter = MakeNode<Orn::OrnInterpreter>(*this, refTransform(), true);
    interpreter->Setup(kScript);
  }
  // A script that cannot be played ends at once; the tutorial goes on without it.
  Orn::OrnInterpreter* player = interpreter.get();
  if (!player || player->IsSetupDone() || player->IsComplete()) GoTo(state, State::Run);
}

void TutorialStorySequence::UpdateRun(SubState& state) {
  Orn::OrnInterpreter* player = interpreter.get();
  if (state.IsOnEnter()) {
    AddSequenceFlag(SequenceFlag::Ready);
    if (player) player->Run();
  }
  if (!player || player->IsComplete()) GoTo(state, State::WaitConnection);
}

void TutorialStorySequence::UpdateWaitConnection(SubState& state) {
  if (state.IsOnEnter()) {
    connectionStateBase = MakeNode<TutorialUpdateStepState>(*this, TutorialStep::Prologue);
    return;
  }
  TutorialUpdateStepState* report = connectionStateBase.get();
  if (!report) return;
  if (report->IsSucceed()) {
    report->Kill();
    connectionStateBase.Reset();
    GoTo(state, State::Complete);
  } else if (report->IsFailed() || report->IsCanceled()) {
    report->Kill();
    connectionStateBase.Reset();
    StoreScreenStep::ChangeTo(*this, SequenceType::Title);
    state.Term();
  }
}

void TutorialStorySequence::UpdateComplete(SubState& state) {
  if (VM* owner = vm(); owner && owner->cache) {
    auto battle = std::make_shared<TutorialBattleCache>();
    battle->battleIndex = 1;
    owner->cache->Set(CacheKey::TutorialBattle, battle);
  }
  StoreScreenStep::ChangeTo(*this, SequenceType::TutorialBattle);
  state.Term();
}

}  // namespace Vantor
