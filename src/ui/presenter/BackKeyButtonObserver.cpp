/*
 * Lets a back key stand in for a click by raising the click event of the button on the same
 * object.
 */
#include "ui/presenter/BackKeyButtonObserver.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

eng::ui::Button* BackKeyButtonObserver::button() {
  if (!m_Button) m_Button = GetComponent<eng::ui::Button>();
  return m_Button.get();
}

bool BackKeyButtonObserver::IsEnable() {
  if (!sceneObject().activeInHierarchy()) return false;
  eng::ui::Button* b = button();
  // Without a button it still counts as usable, so BackKeyObserver::Exec stops here and the key
  // does nothing.
  return !b || b->enabled();
}

void BackKeyButtonObserver::Exec() {
  if (eng::ui::Button* b = button()) b->onClick.Invoke();
}

}  // namespace Vantor
