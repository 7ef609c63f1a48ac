/*
 * Carries a card id with an x and y position as a three-key wire record; a missing position reads
 * as 0, 0.
 */
#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// One summon choice.
struct SelectSummonObj {
    int32_t CardId = 0;
    int32_t BaseX = 0;
    int32_t BaseY = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = SelectSummonObj;
        return FieldTable<R>(Field("c", &R::CardId), Field("x", &R::BaseX), Field("y", &R::BaseY));
    }
};

}  // namespace Vantor
