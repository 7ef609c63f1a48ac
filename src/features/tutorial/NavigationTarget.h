#pragma once
// What a tutorial navigation step points at: a card, a unit, an avatar, a tile or a screen button.

#include <cstdint>

namespace Vantor {

class IFieldObject;

enum class NavigationTargetType : int32_t { Card = 0, Permanent = 1, Avatar = 2, Tile = 3, UI = 4 };

struct NavigationTarget {
  NavigationTargetType type = NavigationTargetType::Card;
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;

  static NavigationTarget Build(NavigationTargetType type, int32_t id, int32_t x, int32_t y) {
    return {type, id, x, y};
  }
  // An avatar by its player id, any other unit by its uid, at the unit's tile.
  static NavigationTarget Build(const IFieldObject& unit);

  bool operator==(const NavigationTarget&) const = default;
};

}  // namespace Vantor
