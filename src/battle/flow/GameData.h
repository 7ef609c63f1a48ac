#pragma once

#include <cstdint>

#include "battle/flow/BattlePlayer.h"
#include "battle/flow/BattleRecord.h"

namespace Vantor {

// Body of Reconnect messages; decoded and published, read by nothing.
struct GameData {
    BattleRecordArray<BattlePlayer> Players;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<GameData>(Field("p", &GameData::Players));
    }
};

// Carried by no message the client handles.
struct GameState {
    int32_t State = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<GameState>(Field("sta", &GameState::State));
    }
};

// Neither sent nor read by the client.
struct EventMessage {
    int32_t EventType = 0;
    BattleString ClientID;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<EventMessage>(Field("EventType", &EventMessage::EventType),
                                        Field("ClientID", &EventMessage::ClientID));
    }
};

}  // namespace Vantor
