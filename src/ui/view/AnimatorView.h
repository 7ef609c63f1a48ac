#pragma once
// A view whose windows are animated by the engine's animator: states "Open" and "Idle" on layer 0, the
// triggers "Close", "Hide" and "Show", the integer "Type", and a close clip that calls Term at its end.

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class AnimatorView : public eng::ComponentT<AnimatorView, ViewBase> {
 public:
  using OnCloseAnimationEndEvent = eng::ui::Event<>;

  static const int32_t closeAnimationKey;
  static const int32_t typeAnimationKey;
  static const int32_t hideAnimationKey;
  static const int32_t showAnimationKey;

  AnimatorView();
  AnimatorView(const AnimatorView& other);

  OnCloseAnimationEndEvent& onCloseAnimationEnd() { return m_OnCloseAnimationEnd; }
  eng::anim::Animator* animator();
  int32_t closeAnimeType() const { return m_CloseAnimeType; }
  void SetCloseAnimeType(int32_t value) { m_CloseAnimeType = value; }

  // One frame.
  eng::Task Open() override;
  // Fires "Close" with "Type", then waits until the close clip has called Term.
  eng::Task Close() override;
  eng::Task Hide() override;
  eng::Task Show() override;
  // The current state on layer 0 is not "Open".
  bool IsOpened() override { return !IsOpen(); }
  bool IsOpen();
  bool IsIdle();

  // Called by the close clip's events.
  void Term() { term = true; }
  void OnCloseAnimationEnd() { m_OnCloseAnimationEnd.Invoke(); }
  // True while the close clip has not ended.
  bool GetTerm() const { return !term; }

 private:
  void RegisterClipEvents();
  bool CurrentStateIs(const char* name);
  static eng::Task OneFrame();
  static eng::Task WaitTerm(eng::Ref<AnimatorView> self);

  OnCloseAnimationEndEvent m_OnCloseAnimationEnd;
  eng::Ref<eng::anim::Animator> m_Animator;
  int32_t m_CloseAnimeType = 0;
  bool term = false;
};

}  // namespace Vantor
