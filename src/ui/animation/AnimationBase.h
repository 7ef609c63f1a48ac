#pragma once
// The base of every phased UI animation. Starting a phase asks the subclass to queue what moves; the
// component's own per-frame step plays the queued entries one at a time, one frame apart.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class AnimationBase : public eng::ComponentT<AnimationBase, Korvet::BaseBehaviour> {
 public:
  enum class State : int32_t { IDLE = 0, PLAY = 1, PLAY_WAIT = 2, PAUSE = 3 };
  enum class WaitMode : int32_t { WAIT = 0, NO_WAIT = 1 };
  using Callback = std::function<void()>;

  // One queue entry: any of the four things, played together.
  struct ExecData {
    std::optional<tw::Sequence> sequence;
    std::optional<tw::Tween> tweener;
    eng::Ref<eng::anim::TimelinePlayer> playableDirector;
    eng::Ref<eng::anim::ParticleSystem> particleSystem;
    WaitMode waitMode = WaitMode::WAIT;

    // Kills the tweens without their completions, stops what plays, drops everything.
    void Clear();
    void Start();
    // False for NO_WAIT; otherwise whether any of the four is playing.
    bool IsPlaying() const;
  };

  AnimationBase() = default;
  AnimationBase(const AnimationBase& other);

  eng::ui::Event<>& onEnter() { return m_OnEnter; }
  eng::ui::Event<>& onPlay() { return m_OnPlay; }
  eng::ui::Event<>& onPlay2() { return m_OnPlay2; }
  eng::ui::Event<>& onLeave() { return m_OnLeave; }
  eng::ui::Event<>& onHide() { return m_OnHide; }
  eng::ui::Event<>& onShow() { return m_OnShow; }

  void Enqueue(tw::Sequence sequence, WaitMode waitMode);
  void Enqueue(tw::Tween tweener, WaitMode waitMode);
  void Enqueue(eng::anim::TimelinePlayer* playableDirector, WaitMode waitMode);
  void Enqueue(eng::anim::ParticleSystem* particleSystem, WaitMode waitMode);
  void EnqueueAll(std::optional<tw::Sequence> sequence, std::optional<tw::Tween> tweener,
                  eng::anim::TimelinePlayer* playableDirector, eng::anim::ParticleSystem* particleSystem,
                  WaitMode waitMode);

  void In(Callback onComplete = {});
  void Out(Callback onComplete = {});
  void Hide(Callback onComplete = {});
  void Show(Callback onComplete = {});
  void Play(Callback onComplete = {});
  void Play2(Callback onComplete = {});
  // Starts the phase when `force` is set or the current entry is not playing.
  void Play(bool force);
  void Play2(bool force);

  // An entry waits in the queue, or the current one is playing.
  bool IsPlaying() const;
  rx::Observable<bool> IsAnimation() const { return isAnimation->AsObservable(); }
  bool isAnimationValue() const { return isAnimation->Value(); }
  // Drops the waiting entries (their completions never run); the current one goes on.
  void Stop();
  State state() const { return m_State; }
  int queuedCount() const { return static_cast<int>(execDataList->size()); }

  virtual void Destroy();
  virtual void Initialize() {}
  virtual void Reset() {}
  virtual void SetActive(bool active);
  virtual void SetupPlayAnimation(Callback onComplete);
  virtual void SetupPlay2Animation(Callback onComplete);
  virtual void SetupInAnimation(Callback onComplete);
  virtual void SetupOutAnimation(Callback onComplete);
  virtual void SetupHideAnimation(Callback onComplete);
  virtual void SetupShowAnimation(Callback onComplete);
  virtual void Pause() {}

 protected:
  void OnWake() override { Initialize(); }
  void OnFrameUpdate() override;
  void OnDestroyed() override;
  // The base set-up of every phase: an empty sequence that calls `onComplete` when it completes.
  void EnqueueEmpty(Callback onComplete);
  // For subclasses that report their own animating flag.
  void SetIsAnimation(bool value) { isAnimation->SetValue(value); }

 private:
  void StartPhase(eng::ui::Event<>& event);

  eng::ui::Event<> m_OnEnter;
  eng::ui::Event<> m_OnPlay;
  eng::ui::Event<> m_OnPlay2;
  eng::ui::Event<> m_OnLeave;
  eng::ui::Event<> m_OnHide;
  eng::ui::Event<> m_OnShow;
  State m_State = State::IDLE;
  eng::Transient<rx::ReactiveProperty<bool>> isAnimation;
  eng::Transient<std::deque<ExecData>> execDataList;
  eng::Transient<ExecData> currentExecData;
};

// A component with nothing of its own beyond its creation.
class AnimationBasePlayer : public eng::ComponentT<AnimationBasePlayer, Korvet::BaseBehaviour> {};

}  // namespace Vantor
