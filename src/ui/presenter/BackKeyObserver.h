#pragma once
// The back-key observer on a screen's view: registered with the back-key manager while it lives; the
// presenter switches it with the screen's activation.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/BackKeyButtonObserver.h"

namespace Vantor {

class BackKeyObserver : public eng::ComponentT<BackKeyObserver, eng::Behaviour> {
 public:
  bool active() const { return m_Active; }
  void SetActive(bool value) { m_Active = value; }
  // Writes the change to the engine log and takes it.
  void OnChangeActive(bool value);
  // Active, and its object active in the hierarchy.
  bool IsEnable() const;
  // The first usable button observer presses its button; without one the back-key event is raised.
  void Exec();

  // Candidate buttons in priority order and the event used when none is usable; set in the layout.
  std::vector<eng::Ref<BackKeyButtonObserver>> m_Buttons;
  eng::ui::Event<> m_OnBackKey;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  bool m_Active = true;
};

}  // namespace Vantor
