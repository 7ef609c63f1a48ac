#include "battle/rules/BattleDataManager.h"

namespace Vantor {

void BattleDataManager::SetTPlayerId(int32_t playerId, bool isReplayMode) {
    m_TPlayerId = playerId;
    m_IsReplayMode = isReplayMode;
}

void BattleDataManager::UpdateRoom(const Room& room) {
    m_RoomId = room.RoomId;
    if (!room.Players) return;
    for (const auto& player : *room.Players) {
        if (!player) continue;
        if (player->PlayerId == m_TPlayerId) {
            m_RoomPlayer = *player;
        } else {
            m_RoomOpponentPlayer = *player;
        }
    }
}

}  // namespace Vantor
