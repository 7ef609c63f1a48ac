#pragma once
// The camera of the background layer; `m_Size` world units always span half the screen's width.

#include <string>
#include <string_view>

#include "core/korvet/CameraBase.h"
#include "core/screen/UISetting.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace Vantor {

class MapImageEffectGaussianController;

class BackGroundCamera : public eng::ComponentT<BackGroundCamera, CameraBase> {
 public:
  static constexpr std::string_view resourcePath = "Camera/BackGroundCamera";
  // A copy of "Camera/BackGroundCamera" under `parent`, named "BackGroundCamera"; null when the build lacks it.
  static BackGroundCamera* Create(eng::Transform* parent);

  float size() const { return m_Size; }
  void SetSize(float value) { m_Size = value; }
  // The blur effect on the camera's object, looked up again while missing.
  MapImageEffectGaussianController* gaussController();

  float m_Size = 6.4f;

 protected:
  void OnFrameUpdate() override;

 private:
  eng::Ref<MapImageEffectGaussianController> m_GaussController;
};

// The display names of the background setting types; a value without a row gives its member name
// (its decimal digits when it has none).
struct BackGroundSettingTypeExtension {
  static std::string GetName(BackGroundSettingType type);
};

}  // namespace Vantor
