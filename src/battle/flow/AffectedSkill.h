#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"
#include "battle/rules/SkillType.h"

namespace Vantor {

// One effect in force; Type is a SkillType value held as its integer.
struct AffectedSkillEffect {
    int32_t Type = 0;
    int32_t Sid = 0;
    int32_t EffectType = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<AffectedSkillEffect>(Field("t", &AffectedSkillEffect::Type),
                                               Field("i", &AffectedSkillEffect::Sid),
                                               Field("e", &AffectedSkillEffect::EffectType));
    }
};

// One skill that affects a unit or a player.
struct AffectedSkill {
    int32_t SkillId = 0;
    BattleRecordArray<AffectedSkillEffect> Effects;
    SkillType type{};

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<AffectedSkill>(Field("s", &AffectedSkill::SkillId), Field("e", &AffectedSkill::Effects),
                                         Field("t", &AffectedSkill::type));
    }
};

}  // namespace Vantor
