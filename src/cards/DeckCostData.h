#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/korvet/FieldTable.h"

namespace Vantor {

// One cost bucket of a deck.
struct DeckCostSet {
    int32_t m_Cost = 0;
    int32_t m_Num = 0;

    int32_t Cost() const { return m_Cost; }
    void SetCost(int32_t value) { m_Cost = value; }
    int32_t Num() const { return m_Num; }
    void SetNum(int32_t value) { m_Num = value; }

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<DeckCostSet>(Field("c", &DeckCostSet::m_Cost), Field("n", &DeckCostSet::m_Num));
    }
};

// One player's cost curve. Its set list is held as the battle records hold theirs (BattleRecordArray in
// battle/flow/BattleRecord.h): the list and each set may be absent.
struct DeckCostData {
    int32_t m_PlayerId = 0;
    std::optional<std::vector<std::optional<DeckCostSet>>> m_SetList;

    int32_t PlayerId() const { return m_PlayerId; }
    void SetPlayerId(int32_t value) { m_PlayerId = value; }
    const std::optional<std::vector<std::optional<DeckCostSet>>>& SetList() const { return m_SetList; }
    void SetSetList(std::optional<std::vector<std::optional<DeckCostSet>>> value) { m_SetList = std::move(value); }

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<DeckCostData>(Field("p", &DeckCostData::m_PlayerId), Field("c", &DeckCostData::m_SetList));
    }
};

}  // namespace Vantor
