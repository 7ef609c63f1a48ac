#include "battle/rules/FieldTileGrid.h"

namespace Vantor {

namespace {

template <class T, class Match>
T* FirstGridMatch(const std::vector<eng::Ref<T>>& list, Match match) {
  for (const auto& ref : list)
    if (T* item = ref.get(); item && match(*item)) return item;
  return nullptr;
}

}  // namespace

BattleTile* FieldTileGrid::Find(int32_t x, int32_t y) const {
  return FirstGridMatch(m_Tiles, [x, y](const BattleTile& t) { return t.IsPosition(x, y); });
}

BattleTile* FieldTileGrid::FindOpened() const {
  return FirstGridMatch(m_Tiles, [](const BattleTile& t) { return !t.HasFieldObject() && !t.isFace(); });
}

RericTile* FieldTileGrid::FindOpenedRericTile(bool isOpponent) const {
  return FirstGridMatch(m_RericTiles,
                        [isOpponent](const RericTile& t) { return t.m_IsOpponent == isOpponent && !t.fieldObject(); });
}

RericTile* FieldTileGrid::FindRericTile(bool isOpponent, int32_t index) const {
  return FirstGridMatch(m_RericTiles, [isOpponent, index](const RericTile& t) {
    return t.m_IsOpponent == isOpponent && t.m_Index == index;
  });
}

BattleTile* FieldTileGrid::FindTileByFieldObject(const IFieldObject* unit) const {
  return FirstGridMatch(m_Tiles, [unit](const BattleTile& t) { return t.HasTargetFieldObject(unit); });
}

}  // namespace Vantor
