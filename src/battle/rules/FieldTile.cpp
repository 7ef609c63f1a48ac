/*
 * Puts a player on a board tile, replacing one already there, and logs it.
 */
#include "battle/rules/FieldTile.h"

#include "core/korvet/Debug.h"

namespace Vantor {

void FieldTile::SetPlayer(const BattlePlayerData& player) {
  Debug::NsLogFormat("FieldTile x={0} y={1} SetPlayer={2}", m_X, m_Y, player.GetId());
  m_PlayerData = player;
}

}  // namespace Vantor
