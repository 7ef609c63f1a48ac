/*
 * Shows or hides the panel and sets its text.
 */
#include "ui/widgets/ScrollViewNoItem.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

const int32_t ScrollViewNoItem::openAnimationKey = eng::anim::Animator::StringToHash("Open");

eng::anim::Animator* ScrollViewNoItem::animator() {
  // The flag stops a panel without an animator from searching again on every activation.
  if (!m_Animator && !*animatorLookedUp_) {
    *animatorLookedUp_ = true;
    m_Animator = GetComponent<eng::anim::Animator>();
  }
  return m_Animator.get();
}

void ScrollViewNoItem::Setup(const std::string& _text) {
  if (m_NoItemText && !_text.empty()) m_NoItemText->SetText(_text);
}

void ScrollViewNoItem::SetActive(bool _active) {
  sceneObject().SetActive(_active);
  if (_active) {
    // Played after activation, and again on each call with true, even if the panel was already
    // showing.
    if (eng::anim::Animator* a = animator()) a->Play(openAnimationKey);
  }
}

}  // namespace Vantor
