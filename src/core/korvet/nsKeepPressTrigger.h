#pragma once
// Press and hold: while the pointer that went down on this object is held, KeepSubscribe runs once every
// frame; when it is released, ReleaseSubscribe runs once. The object needs a ray-cast target (a graphic) to
// be pressed.

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Event.h"

namespace Korvet {

// Reports the pointer going down and up on its object.
class nsPointerDownUpReporter : public eng::ComponentT<nsPointerDownUpReporter, eng::Behaviour>,
                                public eng::ui::PointerDownHandler,
                                public eng::ui::PointerUpHandler {
 public:
  eng::ui::Event<> onPointerDown;
  eng::ui::Event<> onPointerUp;
  void OnPointerDown(eng::ui::PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(eng::ui::PointerEventData&) override { onPointerUp.Invoke(); }
};

class nsKeepPressTrigger : public eng::ComponentT<nsKeepPressTrigger, eng::Behaviour> {
 public:
  std::function<void()> KeepSubscribe;
  std::function<void()> ReleaseSubscribe;

  bool isPressed() const { return *pressed_; }

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;
  void OnDestroyed() override;

 private:
  eng::Transient<eng::Ref<nsPointerDownUpReporter>> reporter_;
  eng::Transient<int> downToken_, upToken_;
  eng::Transient<bool> pressed_;
};

}  // namespace Korvet
