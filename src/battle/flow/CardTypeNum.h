#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// One player's card counts by type: position 0 minions, 1 spells, 2 relics.
struct CardTypeNum {
    int32_t m_PlayerID = 0;
    BattleIntArray m_TypeNums;

    int32_t PlayerID() const { return m_PlayerID; }
    void SetPlayerID(int32_t value) { m_PlayerID = value; }
    const BattleIntArray& TypeNums() const { return m_TypeNums; }
    void SetTypeNums(BattleIntArray value) { m_TypeNums = std::move(value); }

    // A short or absent "t" (server or replay file) reads 0 for the missing positions.
    int32_t minionNum() const { return TypeNumAt(0); }
    int32_t spellNum() const { return TypeNumAt(1); }
    int32_t relicNum() const { return TypeNumAt(2); }

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<CardTypeNum>(Field("p", &CardTypeNum::m_PlayerID), Field("t", &CardTypeNum::m_TypeNums));
    }

private:
    int32_t TypeNumAt(size_t index) const {
        return m_TypeNums && index < m_TypeNums->size() ? (*m_TypeNums)[index] : 0;
    }
};

}  // namespace Vantor
