#pragma once
// The back-key observer on a screen's view; the presenter switches it with the screen's activation.
// Routing of the key itself comes with the back-key manager.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

class BackKeyObserver : public eng::ComponentT<BackKeyObserver, eng::Behaviour> {
 public:
  bool active() const { return m_Active; }
  void OnChangeActive(bool value) {
    eng::Log::Info(std::string("[BackKey]OnChangeActive - ") + (value ? "True" : "False"));
    m_Active = value;
  }
  bool IsEnable() const { return m_Active && sceneObject().activeInHierarchy(); }

 private:
  bool m_Active = true;
};

}  // namespace Vantor
