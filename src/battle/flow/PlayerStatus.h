/*
 * Carries one player's counters, skill ids and affected skills inside SyncValues, where the
 * PlayerStatues list holds these records.
 */
#pragma once

#include <cstdint>

#include "battle/flow/AffectedSkill.h"
#include "battle/flow/BattleRecord.h"

namespace Vantor {

// A player's numbers.
struct PlayerStatus {
    int32_t PlayerId = 0;
    int32_t Mana = 0;
    int32_t MaxMana = 0;
    int32_t Hp = 0;
    int32_t DeckNum = 0;
    int32_t HandCardNum = 0;
    BattleIntArray Sids;
    bool ExistAmbush = false;
    BattleRecordArray<AffectedSkill> AffectedSkills;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = PlayerStatus;
        // The keys are the wire names and do not follow the members' initials: "x" is MaxMana, "a"
        // is HandCardNum and "f" is AffectedSkills.
        return FieldTable<R>(Field("i", &R::PlayerId), Field("m", &R::Mana), Field("x", &R::MaxMana),
                             Field("h", &R::Hp), Field("d", &R::DeckNum), Field("a", &R::HandCardNum),
                             Field("s", &R::Sids), Field("e", &R::ExistAmbush), Field("f", &R::AffectedSkills));
    }
};

}  // namespace Vantor
