#pragma once
// The camera that clears the frame before the other cameras draw ("Camera/ClearFrameBuffer").

#include <string_view>

#include "core/korvet/CameraBase.h"
#include "platform/engine/core/Component.h"

namespace eng {
class Transform;
}

namespace Vantor {

class ClearFrameBuffer : public eng::ComponentT<ClearFrameBuffer, CameraBase> {
 public:
  static constexpr std::string_view resourcePath = "Camera/ClearFrameBuffer";
  // A copy of "Camera/ClearFrameBuffer" under `parent`, named "ClearFrameBuffer"; null when the build lacks it.
  static ClearFrameBuffer* Create(eng::Transform* parent);
};

}  // namespace Vantor
