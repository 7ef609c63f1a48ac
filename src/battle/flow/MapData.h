#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// The battle field's layout. Note that "x" is MaxRow and "y" is MaxCol.
struct MapData {
    BattleIntArrays Tiles;
    BattleIntArrays PlayerPositions;
    BattleIntArrays RelicPositions;
    int32_t MaxRow = 0;
    int32_t MaxCol = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = MapData;
        return FieldTable<R>(Field("t", &R::Tiles), Field("p", &R::PlayerPositions), Field("r", &R::RelicPositions),
                             Field("x", &R::MaxRow), Field("y", &R::MaxCol));
    }
};

}  // namespace Vantor
