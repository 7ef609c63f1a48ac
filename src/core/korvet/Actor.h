#pragma once
// The placement of a unit on the battle field.

#include "core/korvet/ActorAnimeType.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

enum class ActorDirection : int { Right = 0, Left = 1 };

struct Actor {
  eng::Vector3 position{0, 0, 0};
  eng::Quaternion rotation = eng::Quaternion::identity;
  eng::Vector3 offset{0, 0, 0};
  eng::Vector3 scale{1, 1, 1};
  ActorDirection dir = ActorDirection::Right;
  ActorAnimeType anime = ActorAnimeType::Idling;
  bool isLoop = true;
};

}  // namespace Vantor
