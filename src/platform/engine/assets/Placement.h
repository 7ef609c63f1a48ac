#pragma once
// The transform values a copy takes from its original: anchors, pivot, size and anchored position of
// rect transforms, else the local position; then the local rotation and scale.

#include "platform/engine/core/Transform.h"

namespace eng {

void CopyPlacement(const Transform& from, Transform& to);

}  // namespace eng
