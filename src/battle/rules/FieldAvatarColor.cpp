/*
 * Tints the images below it, inactive ones included; an image added later waits for the next
 * different colour.
 */
#include "battle/rules/FieldAvatarColor.h"

#include "platform/engine/ui/Image.h"

namespace Vantor {

void FieldAvatarColor::SetAvatarColor(eng::Color color) {
  if (color == m_AvatarColor) return;
  for (eng::ui::Image* image : GetComponentsInChildren<eng::ui::Image>(true)) image->SetColor(color);
  m_AvatarColor = color;
}

}  // namespace Vantor
