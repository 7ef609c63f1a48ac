/*
 * Describes a battle room on the wire, with its player records, host, map and mode.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "battle/flow/BattleRecord.h"
#include "battle/flow/MapData.h"
#include "battle/flow/Player.h"

namespace Vantor {

// The room that the battle server forms for two players.
struct Room {
    int32_t RoomId = 0;
    BattleRecordArray<Player> Players;
    int32_t HostId = 0;
    int32_t BattleResourcesID = 0;
    // A number sent on its own under "mem"; nothing here ties it to the length of Players.
    int32_t Members = 0;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it within the struct.
    std::optional<Vantor::MapData> MapData;
    int32_t BattleMode = 0;
    BattleIntArray RoomOptions;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = Room;
        return FieldTable<R>(Field("id", &R::RoomId), Field("p", &R::Players), Field("host", &R::HostId),
                             Field("brid", &R::BattleResourcesID), Field("mem", &R::Members),
                             Field("mp", &R::MapData), Field("bm", &R::BattleMode), Field("rp", &R::RoomOptions));
    }
};

}  // namespace Vantor
