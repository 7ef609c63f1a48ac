#pragma once
// A hit filter that never hits, so pointer events pass through its object to whatever lies behind.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Graphic.h"

namespace Korvet {

class nsIgnoreRaycast : public eng::ComponentT<nsIgnoreRaycast, eng::Behaviour>, public eng::ui::CanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(eng::Vector2 /*screenPoint*/, eng::Camera* /*eventCamera*/) override { return false; }
};

}  // namespace Korvet
