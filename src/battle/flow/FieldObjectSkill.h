#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// One activatable skill of a unit.
struct FieldObjectSkill {
    int32_t SkillID = 0;
    int32_t Cost = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<FieldObjectSkill>(Field("s", &FieldObjectSkill::SkillID), Field("c", &FieldObjectSkill::Cost));
    }
};

}  // namespace Vantor
