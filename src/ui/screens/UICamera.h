#pragma once
// The camera that renders the UI canvas; made once at start-up under the shared object.

#include <string_view>

#include "core/korvet/CameraBase.h"
#include "platform/engine/core/Component.h"

namespace eng {
class Transform;
}

namespace Vantor {

class UICamera : public eng::ComponentT<UICamera, CameraBase> {
 public:
  static constexpr std::string_view resourcePath = "Camera/UICamera";

  // Instantiates "Camera/UICamera" under `parent`, names it "UICamera" and returns its component; null when
  // the resource cannot be read or carries no UICamera.
  static UICamera* Create(eng::Transform* parent);
};

}  // namespace Vantor
