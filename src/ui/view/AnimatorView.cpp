#include "ui/view/AnimatorView.h"

namespace Vantor {

const int32_t AnimatorView::closeAnimationKey = eng::anim::Animator::StringToHash("Close");
const int32_t AnimatorView::typeAnimationKey = eng::anim::Animator::StringToHash("Type");
const int32_t AnimatorView::hideAnimationKey = eng::anim::Animator::StringToHash("Hide");
const int32_t AnimatorView::showAnimationKey = eng::anim::Animator::StringToHash("Show");

AnimatorView::AnimatorView() { RegisterClipEvents(); }

AnimatorView::AnimatorView(const AnimatorView& other)
    : eng::ComponentT<AnimatorView, ViewBase>(other),
      m_OnCloseAnimationEnd(other.m_OnCloseAnimationEnd),
      m_Animator(other.m_Animator),
      m_CloseAnimeType(other.m_CloseAnimeType) {
  RegisterClipEvents();
}

void AnimatorView::RegisterClipEvents() {
  // Clip events reach the object's components by name; the handlers are not copied with a clone.
  RegisterMessage("Term", [this](const eng::MessageArg&) { Term(); });
  RegisterMessage("OnCloseAnimationEnd", [this](const eng::MessageArg&) { OnCloseAnimationEnd(); });
}

eng::anim::Animator* AnimatorView::animator() {
  if (!m_Animator) m_Animator = GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

eng::Task AnimatorView::OneFrame() { co_await eng::NextFrame{}; }

eng::Task AnimatorView::WaitTerm(eng::Ref<AnimatorView> self) {
  while (self && self->GetTerm()) co_await eng::NextFrame{};
}

eng::Task AnimatorView::Open() { return OneFrame(); }

eng::Task AnimatorView::Close() {
  auto* a = animator();
  // Without a controller no close clip plays, so nothing would ever call Term: the screen would never leave
  // and a sequence change waiting for it would stall.
  if (!a || !a->hasController()) return OneFrame();
  a->SetTrigger(closeAnimationKey);
  a->SetInteger(typeAnimationKey, m_CloseAnimeType);
  return WaitTerm(eng::Ref<AnimatorView>(this));
}

eng::Task AnimatorView::Hide() {
  if (auto* a = animator()) a->SetTrigger(hideAnimationKey);
  return OneFrame();
}

eng::Task AnimatorView::Show() {
  if (auto* a = animator()) a->SetTrigger(showAnimationKey);
  return OneFrame();
}

bool AnimatorView::CurrentStateIs(const char* name) {
  auto* a = animator();
  return a && a->hasController() && a->GetCurrentStateInfo(0).IsName(name);
}

bool AnimatorView::IsOpen() { return CurrentStateIs("Open"); }
bool AnimatorView::IsIdle() { return CurrentStateIs("Idle"); }

}  // namespace Vantor
