/*
 * Copies the target's current width and height to its own rect whenever it is enabled or called
 * directly, and does nothing without a target or a rect.
 */
#include "ui/animation/UITargetFitter.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Layout.h"

namespace Vantor {

void UITargetFitter::UpdateRectTransformSize() {
  if (!m_TargetRectTransform) return;
  eng::RectTransform* own = sceneObject().rectTransform();
  if (!own) return;
  const eng::Rect target = m_TargetRectTransform->rect();
  const eng::Vector2 size{target.width, target.height};
  own->SetSizeDelta(size);
  if (eng::ui::LayoutElement* layout = GetComponent<eng::ui::LayoutElement>()) {
    // Minimum equals preferred, so a layout group does not plan for less than the target's size;
    // the flexible 1 lets it hand out spare space.
    layout->preferredWidth = layout->minWidth = size.x;
    layout->preferredHeight = layout->minHeight = size.y;
    layout->flexibleWidth = layout->flexibleHeight = 1;
  }
}

}  // namespace Vantor
