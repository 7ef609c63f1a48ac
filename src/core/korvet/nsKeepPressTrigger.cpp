/*
 * Turns the reporter's pointer events into a held flag that the frame update polls.
 */
#include "core/korvet/nsKeepPressTrigger.h"

#include "platform/engine/core/SceneObject.h"

namespace Korvet {

void nsKeepPressTrigger::OnStart() {
  auto* reporter = GetComponent<nsPointerDownUpReporter>();
  // A reporter already on the object is shared; one is added only when none is there.
  if (!reporter) reporter = &sceneObject().AddComponent<nsPointerDownUpReporter>();
  eng::Ref<nsKeepPressTrigger> self(this);
  *downToken_ = reporter->onPointerDown.AddListener([self] {
    if (self) *self->pressed_ = true;
  });
  *upToken_ = reporter->onPointerUp.AddListener([self] {
    // An up with no recorded down is ignored, and the flag drops before the callback, which
    // therefore sees isPressed() false.
    if (!self || !*self->pressed_) return;
    *self->pressed_ = false;
    if (self->ReleaseSubscribe) self->ReleaseSubscribe();
  });
  *reporter_ = eng::Ref<nsPointerDownUpReporter>(reporter);
}

void nsKeepPressTrigger::OnFrameUpdate() {
  if (*pressed_ && KeepSubscribe) KeepSubscribe();
}

void nsKeepPressTrigger::OnDestroyed() {
  if (nsPointerDownUpReporter* r = (*reporter_).get()) {
    r->onPointerDown.RemoveListener(*downToken_);
    r->onPointerUp.RemoveListener(*upToken_);
  }
}

}  // namespace Korvet
