#pragma once
// One hex of the field scene's board: its coordinates and the unit standing on it.

#include <cstdint>
#include <utility>

#include "battle/rules/BattleTileData.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "core/tree/UIBaseBehaviour.h"

namespace Vantor {

class BattleTile : public eng::ComponentT<BattleTile, UIBaseBehaviour> {
 public:
  BattleTile() = default;
  BattleTile(const BattleTile& other)
      : ComponentT(other), m_IsFace(other.m_IsFace), m_MapData(other.m_MapData) {}

  bool isFace() const { return m_IsFace; }
  void SetFace(bool face) { m_IsFace = face; }
  const BattleTileData& mapData() const { return m_MapData; }
  int32_t x() const { return m_MapData.x; }
  int32_t y() const { return m_MapData.y; }
  void SetTileData(const BattleTileData& data) { m_MapData = data; }

  IFieldObject* fieldObject() const { return m_FieldObject.get(); }
  void SetFieldObject(IFieldObject* object);

  bool HasFieldObject() const { return fieldObject() != nullptr; }
  // The tile's unit and the target are both there and share a uid.
  bool HasTargetFieldObject(const IFieldObject* target) const;
  bool IsPosition(int32_t px, int32_t py) const { return m_MapData.IsPosition(px, py); }
  int32_t GetDistance(const BattleTileData& to) const { return HexGeometry::GetDistance(x(), y(), to.x, to.y); }
  std::pair<int32_t, int32_t> GetDirection(const BattleTileData& to) const {
    return HexGeometry::GetDirection(x(), y(), to.x, to.y);
  }

 private:
  bool m_IsFace = false;
  BattleTileData m_MapData;
  InterfaceRef<IFieldObject> m_FieldObject;
};

}  // namespace Vantor
