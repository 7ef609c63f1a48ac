/*
 * Shows or hides the badge by switching its own scene object; both exclamation forms end in
 * DispText or Hide.
 */
#include "ui/widgets/CommonBadgeIcon.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

void CommonBadgeIcon::Hide() { sceneObject().SetActive(false); }

void CommonBadgeIcon::DispText(const std::string& text) {
  if (Text) {
    Text->SetText(text);
    Text->sceneObject().SetActive(true);
  }
  // Undoes an earlier Hide, even without a text part.
  sceneObject().SetActive(true);
}

void CommonBadgeIcon::DispExclamation() { DispText("!"); }

void CommonBadgeIcon::DispExclamation(bool disp) {
  if (disp)
    DispExclamation();
  else
    Hide();
}

}  // namespace Vantor
