#pragma once
// The tint kinds of a unit on the battle field and their colours.

#include "battle/rules/NotImplementedError.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

enum class ActorColorType : int { Appear = 0, Dead = 1, Drag = 2 };

class ActorColorTypeExtension {
 public:
  // Throws NotImplementedError ("未実装") for a value outside the enumeration.
  static eng::Color GetColor(ActorColorType _type) {
    switch (_type) {
      case ActorColorType::Appear: return {1, 1, 1, 1};
      case ActorColorType::Dead: return {0.7f, 0, 0, 1};
      case ActorColorType::Drag: return {0.8f, 0.8f, 0.8f, 0.8f};
    }
    throw NotImplementedError("未実装");
  }
};

}  // namespace Vantor
