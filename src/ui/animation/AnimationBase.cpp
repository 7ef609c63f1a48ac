/*
 * Plays queued animations one after another for the phases of a component. A phase such as In
 * first lets its Setup method queue entries, then StartPhase sets the state to PLAY and fires the
 * phase's event. From there OnFrameUpdate takes one entry at a time from execDataList into
 * currentExecData, starts it and waits until it no longer counts as playing. Queuing an entry does
 * not change the state, so a resting component stays at rest until a phase begins.
 */
#include "ui/animation/AnimationBase.h"

#include <utility>

#include "platform/engine/core/World.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Manager.h"

namespace Vantor {

void AnimationBase::ExecData::Clear() {
  if (sequence) sequence->Kill(false);
  if (tweener) tweener->Kill(false);
  // Playback is stopped while the references are still held; once they are dropped below, this
  // entry can no longer reach what it started.
  if (playableDirector && playableDirector->isPlaying()) playableDirector->Stop();
  if (particleSystem && particleSystem->isPlaying()) particleSystem->Stop();
  sequence.reset();
  tweener.reset();
  playableDirector = {};
  particleSystem = {};
  waitMode = WaitMode::WAIT;
}

void AnimationBase::ExecData::Start() {
  if (sequence) sequence->Play();
  if (tweener) tweener->Play();
  if (playableDirector) playableDirector->Play();
  if (particleSystem) particleSystem->Play();
}

bool AnimationBase::ExecData::IsPlaying() const {
  // A NO_WAIT entry never counts as playing, so the queue moves past it while its animation may
  // still run.
  if (waitMode == WaitMode::NO_WAIT) return false;
  if (sequence && sequence->IsPlaying()) return true;
  if (tweener && tweener->IsPlaying()) return true;
  if (playableDirector && playableDirector->isPlaying()) return true;
  return particleSystem && particleSystem->isPlaying();
}

// Only the events are taken over. The queue, the current entry and the state are left out, so a
// copy does not take on animations that belong to the original.
AnimationBase::AnimationBase(const AnimationBase& other)
    : eng::ComponentT<AnimationBase, Korvet::BaseBehaviour>(other),
      m_OnEnter(other.m_OnEnter),
      m_OnPlay(other.m_OnPlay),
      m_OnPlay2(other.m_OnPlay2),
      m_OnLeave(other.m_OnLeave),
      m_OnHide(other.m_OnHide),
      m_OnShow(other.m_OnShow) {}

void AnimationBase::Enqueue(tw::Sequence sequence, WaitMode waitMode) {
  EnqueueAll(std::move(sequence), std::nullopt, nullptr, nullptr, waitMode);
}

void AnimationBase::Enqueue(tw::Tween tweener, WaitMode waitMode) {
  EnqueueAll(std::nullopt, std::move(tweener), nullptr, nullptr, waitMode);
}

void AnimationBase::Enqueue(eng::anim::TimelinePlayer* playableDirector, WaitMode waitMode) {
  EnqueueAll(std::nullopt, std::nullopt, playableDirector, nullptr, waitMode);
}

void AnimationBase::Enqueue(eng::anim::ParticleSystem* particleSystem, WaitMode waitMode) {
  EnqueueAll(std::nullopt, std::nullopt, nullptr, particleSystem, waitMode);
}

// Each Enqueue overload fills one of the four sources and leaves the others empty; Start,
// IsPlaying and Clear test each source before using it.
void AnimationBase::EnqueueAll(std::optional<tw::Sequence> sequence, std::optional<tw::Tween> tweener,
                               eng::anim::TimelinePlayer* playableDirector,
                               eng::anim::ParticleSystem* particleSystem, WaitMode waitMode) {
  ExecData data;
  data.sequence = std::move(sequence);
  data.tweener = std::move(tweener);
  data.playableDirector = playableDirector;
  data.particleSystem = particleSystem;
  data.waitMode = waitMode;
  execDataList->push_back(std::move(data));
}

// Called after the Setup method, so the listeners find the phase's entries already queued. The
// first of them starts in a later OnFrameUpdate, not here.
void AnimationBase::StartPhase(eng::ui::Event<>& event) {
  m_State = State::PLAY;
  event.Invoke();
}

void AnimationBase::In(Callback onComplete) {
  SetupInAnimation(std::move(onComplete));
  StartPhase(m_OnEnter);
}

void AnimationBase::Out(Callback onComplete) {
  SetupOutAnimation(std::move(onComplete));
  StartPhase(m_OnLeave);
}

void AnimationBase::Hide(Callback onComplete) {
  SetupHideAnimation(std::move(onComplete));
  StartPhase(m_OnHide);
}

void AnimationBase::Show(Callback onComplete) {
  SetupShowAnimation(std::move(onComplete));
  StartPhase(m_OnShow);
}

void AnimationBase::Play(Callback onComplete) {
  SetupPlayAnimation(std::move(onComplete));
  StartPhase(m_OnPlay);
}

void AnimationBase::Play2(Callback onComplete) {
  SetupPlay2Animation(std::move(onComplete));
  StartPhase(m_OnPlay2);
}

void AnimationBase::Play(bool force) {
  // The typed empty Callback selects the overload that starts the phase. Without force the call is
  // ignored while the current entry is playing.
  if (force || !currentExecData->IsPlaying()) Play(Callback{});
}

void AnimationBase::Play2(bool force) {
  if (force || !currentExecData->IsPlaying()) Play2(Callback{});
}

// Waiting entries count as well, so this stays true in the gap between the end of one entry and
// the start of the next.
bool AnimationBase::IsPlaying() const { return !execDataList->empty() || currentExecData->IsPlaying(); }

void AnimationBase::Stop() {
  // Cleared entries may run kill callbacks that queue again, so the queue is taken first.
  std::deque<ExecData> waiting = std::exchange(*execDataList, {});
  for (ExecData& data : waiting) data.Clear();
}

void AnimationBase::Destroy() { eng::Destroy(sceneObject()); }

void AnimationBase::SetActive(bool active) { sceneObject().SetActive(active); }

// Stands for a phase without motion. The callback still runs through the queue, after the entries
// ahead of it, and an entry is queued even when there is no callback.
void AnimationBase::EnqueueEmpty(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  if (onComplete)
    sequence.OnComplete([callback = std::move(onComplete)] {
      if (callback) callback();
    });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// In these versions a phase moves nothing and only reports its completion.
void AnimationBase::SetupPlayAnimation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }
void AnimationBase::SetupPlay2Animation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }
void AnimationBase::SetupInAnimation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }
void AnimationBase::SetupOutAnimation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }
void AnimationBase::SetupHideAnimation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }
void AnimationBase::SetupShowAnimation(Callback onComplete) { EnqueueEmpty(std::move(onComplete)); }

void AnimationBase::OnFrameUpdate() {
  switch (m_State) {
    case State::PAUSE:
      m_State = State::IDLE;
      break;
    case State::PLAY:
      // After a Stop the queue may be empty: there is nothing to take, so the component rests.
      if (execDataList->empty()) {
        m_State = State::IDLE;
        break;
      }
      *currentExecData = std::move(execDataList->front());
      // One entry is taken per pass, and the check for its end comes on the next. Two NO_WAIT
      // entries thus start on frames 1 and 3, and the state is IDLE after frame 4.
      execDataList->pop_front();
      currentExecData->Start();
      m_State = State::PLAY_WAIT;
      break;
    case State::PLAY_WAIT:
      if (currentExecData->IsPlaying()) break;
      // Returning to PLAY takes up the next entry on the following frame; with an empty queue the
      // component rests until another phase starts.
      m_State = execDataList->empty() ? State::IDLE : State::PLAY;
      break;
    case State::IDLE:
      break;
  }
}

void AnimationBase::OnDestroyed() { Stop(); }

}  // namespace Vantor
