/*
 * Bundles what a client needs to resume the mulligan: two optional card sets, the players and a
 * deck count.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "battle/flow/BattlePlayer.h"
#include "battle/flow/BattleRecord.h"
#include "battle/flow/MariganCard.h"

namespace Vantor {

// The mulligan state after a reconnection.
struct ReconMulligan {
    // Both card sets are optional, so a reader must test each one before use; neither implies the
    // other.
    std::optional<MariganCard> Mulligan;
    std::optional<MariganCard> MulliganChanged;
    BattleRecordArray<BattlePlayer> Players;
    int32_t DeckNum = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = ReconMulligan;
        return FieldTable<R>(Field("m", &R::Mulligan), Field("c", &R::MulliganChanged), Field("p", &R::Players),
                             Field("d", &R::DeckNum));
    }
};

}  // namespace Vantor
