/*
 * Describes a skill's area by shape, position and two sizes, kept as the integers that were
 * decoded. Shape and position can be read as enums or tested through predicates that compare the
 * raw numbers. The size helpers turn stored hundredths into field units.
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// The numbers are data values, hence the jump from 5 to 17, and must not be renumbered. Some recur
// as literals in IsHex, IsLine, IsColumn and IsFixedRange, which have to agree with them.
enum class MRangeShapeType : int32_t { Hex = 1, Line = 2, Col = 3, All = 4, Outer = 5, XLine = 17, Center4 = 18 };
KORVET_ENUM_NAMES(MRangeShapeType, {MRangeShapeType::Hex, "Hex"}, {MRangeShapeType::Line, "Line"},
                  {MRangeShapeType::Col, "Col"}, {MRangeShapeType::All, "All"}, {MRangeShapeType::Outer, "Outer"},
                  {MRangeShapeType::XLine, "XLine"}, {MRangeShapeType::Center4, "Center4"})

enum class MRangePositionType : int32_t { Absolute = 1, Relative = 2 };
KORVET_ENUM_NAMES(MRangePositionType, {MRangePositionType::Absolute, "Absolute"},
                  {MRangePositionType::Relative, "Relative"})

// One row of m_range_list: the area of tiles a skill covers and the pictures that show it.
struct MRange {
  int32_t id = 0;
  int32_t shape_type = 0;
  int32_t position_type = 0;
  int32_t x_pos = 0;
  int32_t y_pos = 0;
  int32_t size1 = 0;
  int32_t size2 = 0;
  int32_t active_skill_range_asset = 0;
  int32_t passive_skill_asset = 0;
  int32_t other_skill_asset = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MRange>(
        Field("i", &MRange::id), Field("s", &MRange::shape_type), Field("p", &MRange::position_type),
        Field("x", &MRange::x_pos), Field("y", &MRange::y_pos), Field("s1", &MRange::size1),
        Field("s2", &MRange::size2), Field("a", &MRange::active_skill_range_asset),
        Field("pa", &MRange::passive_skill_asset), Field("o", &MRange::other_skill_asset));
  }

  // An unlisted shape_type such as 9 is cast as it is; IsHex, IsLine, IsColumn and IsFixedRange
  // are then all false.
  MRangeShapeType GetRangeShapeType() const { return static_cast<MRangeShapeType>(shape_type); }
  bool IsShapeType(MRangeShapeType type) const { return shape_type == static_cast<int32_t>(type); }
  bool IsHex() const { return shape_type == 1; }
  bool IsLine() const { return shape_type == 2; }
  bool IsColumn() const { return shape_type == 3; }
  // All and Outer do not depend on the chosen tile, so the area is known before a tile is chosen.
  bool IsFixedRange() const { return shape_type == 4 || shape_type == 5; }
  MRangePositionType GetPositionType() const { return static_cast<MRangePositionType>(position_type); }
  bool IsPositionType(MRangePositionType type) const { return position_type == static_cast<int32_t>(type); }
  bool IsPositionAbsolute() const { return position_type == 1; }
  bool IsPositionRelative() const { return position_type == 2; }
  // size1 is in hundredths of a field unit.
  float GetBattleFieldRadius() const { return static_cast<float>(size1) / 100.0f; }
  // The same scaling as GetBattleFieldRadius, for a size passed in by the caller: 250 gives 2.5.
  static float CalcBattleFieldSize(float size) { return size / 100.0f; }
  // Expects a radius already in field units and does not divide again: a size1 of 150 gives a
  // radius of 1.5 and a diameter of 3.
  static float CalcBattleFieldDiameter(float radius) { return radius + radius; }
};

}  // namespace MasterData
