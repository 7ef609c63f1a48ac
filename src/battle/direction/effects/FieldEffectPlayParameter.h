#pragma once

#include <optional>

#include "platform/engine/core/Math.h"

namespace Vantor {

struct FieldEffectPlayParameter {
  eng::Vector3 initPosition{0, 0, 0};
  eng::Vector3 initRotation{0, 0, 0};  // Euler angles in degrees
  eng::Vector3 initScale{1, 1, 1};
  float delay = 0;  // seconds before playing
  bool isLocalPosition = false;  // initPosition relative to the player's transform
  bool useOriginalPosition = false;  // keep the asset's own position; initPosition is not applied
};

struct FieldMoveEffectPlayParameter {
  eng::Vector3 initPosition{0, 0, 0};
  eng::Vector3 targetPosition{0, 0, 0};
  eng::Vector3 initScale{1, 1, 1};
  float delay = 0;
  bool isLocalPosition = false;
  float duration = 0;  // seconds of the move
  // Heading about the vertical axis in radians; none faces the direction of the move (0 is a heading).
  std::optional<float> rad;
};

}  // namespace Vantor
