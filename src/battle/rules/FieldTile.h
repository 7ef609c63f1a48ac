#pragma once
// One tile of the plain board model: the unit records on it and the player standing on it.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/rules/BattlePlayerData.h"
#include "battle/rules/FieldObject.h"

namespace Vantor {

class FieldTile {
 public:
  FieldTile(int32_t x, int32_t y) : m_X(x), m_Y(y) {}

  int32_t x() const { return m_X; }
  int32_t y() const { return m_Y; }

  const std::vector<FieldObject>& GetFieldObjs() const { return m_Objects; }
  void AddFieldObj(const FieldObject& record) { m_Objects.push_back(record); }
  void ClearFieldObj() { m_Objects.clear(); }

  // Logs "FieldTile x={0} y={1} SetPlayer={2}" with the player's id.
  void SetPlayer(const BattlePlayerData& player);
  const std::optional<BattlePlayerData>& GetPlayer() const { return m_PlayerData; }

  bool ExistAny() const { return ExistsFieldObj() || ExistsPlayer(); }
  bool ExistsFieldObj() const { return !m_Objects.empty(); }
  bool ExistsPlayer() const { return m_PlayerData.has_value(); }

  std::vector<FieldObject> m_Objects;
  std::optional<BattlePlayerData> m_PlayerData;
  // Kept for the record layout; the client neither sets nor reads it.
  bool canSetRelic = false;

 private:
  int32_t m_X = 0;
  int32_t m_Y = 0;
};

}  // namespace Vantor
