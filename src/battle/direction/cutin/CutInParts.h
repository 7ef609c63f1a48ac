#pragma once
// Small lookups the cut-ins share over their optional view parts.

#include <optional>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"

namespace Vantor::cutin {

inline eng::Transform* PartTransform(eng::SceneObject* o) { return o ? &o->transform() : nullptr; }

// The canvas group whose alpha stands for the part's; a part without one gets one.
inline eng::ui::CanvasGroup* PartGroup(eng::SceneObject* o) {
  if (!o) return nullptr;
  return &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(*o);
}

inline eng::ui::CanvasGroup* PartGroup(eng::Transform* t) { return t ? PartGroup(&t->sceneObject()) : nullptr; }

// Kills the held sequence, if any, and holds a fresh one in its place.
inline tw::Sequence& RenewSequence(std::optional<tw::Sequence>& held) {
  if (held) held->Kill();
  held = tw::NewSequence();
  return *held;
}

}  // namespace Vantor::cutin
