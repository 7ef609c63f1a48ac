#pragma once
// The horizontal field of view of a camera.

#include "platform/engine/ui/Camera.h"

namespace Korvet {

class nsCameraExtensions {
 public:
  // Degrees, from the camera's vertical field of view and its aspect ratio.
  static float CalcHFov(const eng::Camera& camera) {
    const float vertical = camera.fieldOfView * (eng::Mathf::PI / 180.0f);
    return 2.0f * eng::Mathf::Atan(eng::Mathf::Tan(vertical * 0.5f) * camera.aspect()) * (180.0f / eng::Mathf::PI);
  }
};

}  // namespace Korvet
