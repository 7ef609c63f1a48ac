#pragma once
// The camera of the system layer ("Camera/SystemCamera"); start-up makes none of its own.

#include <string_view>

#include "core/korvet/CameraBase.h"
#include "platform/engine/core/Component.h"

namespace eng {
class Transform;
}

namespace Vantor {

class SystemCamera : public eng::ComponentT<SystemCamera, CameraBase> {
 public:
  static constexpr std::string_view resourcePath = "Camera/SystemCamera";
  // A copy of "Camera/SystemCamera" under `parent`, named "SystemCamera"; null when the build lacks it.
  static SystemCamera* Create(eng::Transform* parent);
};

}  // namespace Vantor
