#pragma once
// An avatar's tint: every image under the component takes the colour when it changes. The display-type
// fades drive it.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

class FieldAvatarColor : public eng::ComponentT<FieldAvatarColor, eng::Behaviour> {
 public:
  eng::Color avatarColor() const { return m_AvatarColor; }
  void SetAvatarColor(eng::Color color);
  eng::ui::CanvasGroup* targetCanvasGroup() const { return m_TargetCanvasGroup.get(); }

  eng::Color m_AvatarColor = eng::Color::white;
  eng::Ref<eng::ui::CanvasGroup> m_TargetCanvasGroup;
};

}  // namespace Vantor
