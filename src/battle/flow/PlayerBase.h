#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// A player's turn state.
struct PlayerBase {
    int32_t Id = 0;
    bool Active = false;
    int32_t Special = 0;
    bool CanUseSpecial = false;

    // Debug output: a header line, then the record as JSON.
    void Log() const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = PlayerBase;
        return FieldTable<R>(Field("i", &R::Id), Field("a", &R::Active), Field("p", &R::Special),
                             Field("c", &R::CanUseSpecial));
    }
};

}  // namespace Vantor
