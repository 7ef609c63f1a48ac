#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// A single-target choice; carried, not decided on by the client.
struct SelectableSingleTargetParam {
    int32_t CardUid = 0;
    BattleIntArray Uids;
    BattleIntArray PlayerIds;
    int32_t MessageEffectType = 0;

    // id is one of Uids or one of PlayerIds; an absent array counts as empty.
    bool CanSelectTarget(int32_t id) const;
    // Debug output: a header line, then the record as JSON.
    void Log() const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = SelectableSingleTargetParam;
        return FieldTable<R>(Field("c", &R::CardUid), Field("u", &R::Uids), Field("i", &R::PlayerIds),
                             Field("t", &R::MessageEffectType));
    }
};

}  // namespace Vantor
