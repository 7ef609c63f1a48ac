#pragma once
// A tile's board coordinates and kind.

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

enum class BattleTileType : int32_t { Field = 0, Player = 1 };
KORVET_ENUM_NAMES(BattleTileType, {BattleTileType::Field, "Field"}, {BattleTileType::Player, "Player"})

struct BattleTileData {
  int32_t x = 0;
  int32_t y = 0;
  BattleTileType mapType = BattleTileType::Field;

  BattleTileData() = default;
  BattleTileData(int32_t x, int32_t y, BattleTileType mapType) : x(x), y(y), mapType(mapType) {}

  bool IsPosition(int32_t px, int32_t py) const { return x == px && y == py; }
  bool IsPlayerMap() const { return mapType == BattleTileType::Player; }
  // The same coordinate seen from the other side.
  static int32_t ReverseX(int32_t x) { return 4 - x; }
  static int32_t ReverseY(int32_t y) { return 6 - y; }
};

}  // namespace Vantor
