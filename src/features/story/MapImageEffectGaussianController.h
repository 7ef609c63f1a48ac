#pragma once
// The Gaussian blur effect on the background camera's object; 0 is no blur.

#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

class MapImageEffectGaussianController : public eng::ComponentT<MapImageEffectGaussianController, eng::Behaviour> {
 public:
  static constexpr const char* kDeviationProperty = "_Deviation";

  float deviation() const { return m_Deviation; }
  // A different value is passed on to the material.
  void SetDeviation(float value);

  // The blur material (set in the layout); may be absent.
  std::shared_ptr<eng::Material> m_Material;

 private:
  float m_Deviation = 0.0f;
};

}  // namespace Vantor
