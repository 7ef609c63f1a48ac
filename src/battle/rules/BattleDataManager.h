#pragma once
// The client's mirror of one battle, as far as the battle connection needs it: the local player's id,
// whether the battle is a replay, the room records as last received and the mirror's flags.

#include <cstdint>
#include <optional>

#include "battle/flow/Player.h"
#include "battle/flow/Room.h"

namespace Vantor {

// A set of BattleDataManager::Flag bits; the members are the masks themselves.
template <class F>
class BattleFlagSet {
public:
    void AddFlag(F flag) { m_Bits |= static_cast<uint32_t>(flag); }
    void DelFlag(F flag) { m_Bits &= ~static_cast<uint32_t>(flag); }
    // True when any of the bits is set.
    bool HasFlag(F flag) const { return (m_Bits & static_cast<uint32_t>(flag)) != 0; }
    void ResetFlag() { m_Bits = 0; }
    uint32_t bits() const { return m_Bits; }

private:
    uint32_t m_Bits = 0;
};

class BattleDataManager {
public:
    enum class Flag : uint32_t { None = 0, HasBattleEndMessage = 1 };
    using BattleDataManagerFlag = BattleFlagSet<Flag>;

    BattleDataManager() = default;

    void SetTPlayerId(int32_t playerId, bool isReplayMode);
    // Keeps the local player's and the opponent's member records of a room record from the server.
    void UpdateRoom(const Room& room);

    // The local player's room record as last received; none before any room record arrived.
    std::optional<Player> GetRoomPlayer() const { return m_RoomPlayer; }
    std::optional<Player> GetRoomOpponentPlayer() const { return m_RoomOpponentPlayer; }

    int32_t tPlayerId() const { return m_TPlayerId; }
    bool isReplayMode() const { return m_IsReplayMode; }
    int32_t roomId() const { return m_RoomId; }

    BattleDataManagerFlag flag;

private:
    int32_t m_TPlayerId = 0;
    bool m_IsReplayMode = false;
    int32_t m_RoomId = 0;
    std::optional<Player> m_RoomPlayer;
    std::optional<Player> m_RoomOpponentPlayer;
};

}  // namespace Vantor
