#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// The tiles one unit may attack, each an [x, y] pair.
struct MinionAttackTarget {
    int32_t Uid = 0;
    BattleIntArrays Positions;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<MinionAttackTarget>(Field("u", &MinionAttackTarget::Uid),
                                              Field("p", &MinionAttackTarget::Positions));
    }
};

}  // namespace Vantor
