#pragma once
// The tint kinds of a unit on the battle field and their colours.

#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

enum class ActorColorType : int { Appear = 0, Dead = 1, Drag = 2 };
KORVET_ENUM_NAMES(ActorColorType, {ActorColorType::Appear, "Appear"}, {ActorColorType::Dead, "Dead"},
                  {ActorColorType::Drag, "Drag"})

class ActorColorTypeExtension {
 public:
  static constexpr eng::Color appear{1, 1, 1, 1};
  static constexpr eng::Color dead{0.7f, 0, 0, 1};
  static constexpr eng::Color drag{0.8f, 0.8f, 0.8f, 0.8f};

  // Throws NotImplementedError ("未実装") for a value outside the enumeration.
  static eng::Color GetColor(ActorColorType _type) {
    switch (_type) {
      case ActorColorType::Appear: return appear;
      case ActorColorType::Dead: return dead;
      case ActorColorType::Drag: return drag;
    }
    throw NotImplementedError("未実装");
  }
};

}  // namespace Vantor
