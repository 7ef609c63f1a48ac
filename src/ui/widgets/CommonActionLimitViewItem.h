#pragma once
// A button that greys out while the server's action limits close its action.

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

class CommonActionLimitViewItem : public eng::ComponentT<CommonActionLimitViewItem, eng::Behaviour> {
 public:
  // `_type`: an ActionLimitType; the limit in force at the server's current time decides the look.
  void Setup(int _type);
  void SetInteractable(bool _interactable);

  eng::ui::Button* Button() const { return m_Button.get(); }
  UIGrayScaleCanvasGroup* GrayScaleGroup() const { return m_GrayScaleGroup.get(); }
  eng::ui::Text* Text() const { return m_Text.get(); }
  eng::anim::Animator* Animator() const { return m_Animator.get(); }

  eng::Ref<eng::ui::Button> m_Button;
  eng::Ref<UIGrayScaleCanvasGroup> m_GrayScaleGroup;
  eng::Ref<eng::ui::Text> m_Text;
  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
