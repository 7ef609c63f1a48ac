#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"
#include "core/korvet/Format.h"

namespace Vantor {

// What the shared pointer points at.
enum class BattleActionShareType : int32_t { Hand = 0, Tile = 1, RericTile = 2, Cemetary = 3, Special = 4, Cancel = 5 };
KORVET_ENUM_NAMES(BattleActionShareType, {BattleActionShareType::Hand, "Hand"}, {BattleActionShareType::Tile, "Tile"},
                  {BattleActionShareType::RericTile, "RericTile"}, {BattleActionShareType::Cemetary, "Cemetary"},
                  {BattleActionShareType::Special, "Special"}, {BattleActionShareType::Cancel, "Cancel"})

// The pointer that the active player shares with the other (body of MessageRelay).
struct BattleActionShareData {
    int32_t type = 0;  // a BattleActionShareType value
    int32_t playerId = 0;
    int32_t uid = 0;
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = BattleActionShareData;
        return FieldTable<R>(Field("t", &R::type), Field("p", &R::playerId), Field("u", &R::uid),
                             Field("i", &R::index), Field("x", &R::x), Field("y", &R::y));
    }
};

}  // namespace Vantor
