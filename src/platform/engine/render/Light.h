#pragma once
// A light. World drawables are tinted by the scene's lighting when the scene has an enabled light: each
// colour channel times min(1, ambient colour x ambient intensity + the sum of colour x intensity of every
// enabled light). Without any light they keep their own colours. Canvases are never lit.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light : public ComponentT<Light, Behaviour> {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
};

}  // namespace eng
