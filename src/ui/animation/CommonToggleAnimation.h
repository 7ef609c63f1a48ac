#pragma once
// Fires an animator trigger each time the toggle of a common toggle item turns on or off.

#include <string>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace Vantor {

class CommonToggleAnimation : public eng::ComponentT<CommonToggleAnimation, Korvet::BaseBehaviour> {
 public:
  // The one on its object when unset.
  CommonToggleViewItem* toggleViewItem() {
    if (!m_ToggleViewItem) m_ToggleViewItem = GetComponent<CommonToggleViewItem>();
    return m_ToggleViewItem.get();
  }
  eng::anim::Animator* animator() {
    if (!m_Animator) m_Animator = GetComponent<eng::anim::Animator>();
    return m_Animator.get();
  }
  const std::string& on() const { return m_On; }
  const std::string& off() const { return m_Off; }

  // The per-frame check does the work.
  void OnValueChanged(bool) {}

  eng::Ref<CommonToggleViewItem> m_ToggleViewItem;
  bool isOn = false;  // the state last acted on
  eng::Ref<eng::anim::Animator> m_Animator;
  std::string m_On = "On";
  std::string m_Off = "Off";

 protected:
  void OnFrameUpdate() override;
};

}  // namespace Vantor
