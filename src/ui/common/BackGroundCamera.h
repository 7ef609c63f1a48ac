#pragma once
// The camera of the background layer; `m_Size` world units always span half the screen's width.

#include <string_view>

#include "core/korvet/CameraBase.h"
#include "platform/engine/core/Component.h"

namespace eng {
class Transform;
}

namespace Vantor {

class BackGroundCamera : public eng::ComponentT<BackGroundCamera, CameraBase> {
 public:
  static constexpr std::string_view resourcePath = "Camera/BackGroundCamera";
  // A copy of "Camera/BackGroundCamera" under `parent`, named "BackGroundCamera"; null when the build lacks it.
  static BackGroundCamera* Create(eng::Transform* parent);

  float size() const { return m_Size; }
  void SetSize(float value) { m_Size = value; }

  float m_Size = 6.4f;

 protected:
  void OnFrameUpdate() override;
};

}  // namespace Vantor
