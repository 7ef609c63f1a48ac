/*
 * Polls the toggle each frame and fires the on or off trigger only when its state differs from
 * isOn.
 */
#include "ui/animation/CommonToggleAnimation.h"

namespace Vantor {

void CommonToggleAnimation::OnFrameUpdate() {
  CommonToggleViewItem* item = toggleViewItem();
  if (!item || !item->Toggle()) return;
  const bool state = item->Toggle()->isOn();
  if (state == isOn) return;
  isOn = state;
  if (eng::anim::Animator* a = animator()) a->SetTrigger(isOn ? m_On : m_Off);
}

}  // namespace Vantor
