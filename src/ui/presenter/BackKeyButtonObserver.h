#pragma once
// Marks the button a back key presses on its screen.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Vantor {

class BackKeyButtonObserver : public eng::ComponentT<BackKeyButtonObserver, eng::Behaviour> {
 public:
  // Its object is active and it has no button or an enabled one; interactability is not asked.
  bool IsEnable();
  // Clicks the button as a tap would; nothing without one.
  void Exec();

  // The button on the same object, looked up again while it is missing.
  eng::ui::Button* button();

 private:
  eng::Ref<eng::ui::Button> m_Button;
};

}  // namespace Vantor
