#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// A compact summary of a player, carried by the reconnection messages.
struct BattlePlayer {
    int32_t ID = 0;
    int32_t Hp = 0;
    int32_t Mana = 0;
    int32_t MaxMana = 0;
    bool Active = false;
    int32_t Special = 0;

    // Debug output: a header line, then the record as JSON.
    void Log() const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = BattlePlayer;
        return FieldTable<R>(Field("id", &R::ID), Field("hp", &R::Hp), Field("mana", &R::Mana),
                             Field("maxm", &R::MaxMana), Field("act", &R::Active), Field("spl", &R::Special));
    }
};

}  // namespace Vantor
