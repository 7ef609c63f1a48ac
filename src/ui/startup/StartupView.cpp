/*
 * Switches a list of scene objects on or off with one flag.
 */
#include "ui/startup/StartupView.h"

namespace Vantor {

void StartupView::Setup(bool ruby) {
  for (const eng::Ref<eng::SceneObject>& object : m_RubyObjects)
    if (eng::SceneObject* o = object.get()) o->SetActive(ruby);
}

}  // namespace Vantor
