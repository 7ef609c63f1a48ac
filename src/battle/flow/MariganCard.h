#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// One card of a mulligan; also the body of the CardFactory message.
struct ReceptionCard {
    int32_t UID = 0;
    int32_t CardId = 0;
    int32_t Type = 0;
    int32_t State = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = ReceptionCard;
        return FieldTable<R>(Field("uid", &R::UID), Field("id", &R::CardId), Field("type", &R::Type),
                             Field("sta", &R::State));
    }
};

// The cards of a mulligan. One made by the client starts with an empty list; a decoded one holds exactly
// what "card" held (no list when the key is absent or nil), since decoding sets every member.
struct MariganCard {
    BattleRecordArray<Vantor::ReceptionCard> ReceptionCard = std::vector<std::optional<Vantor::ReceptionCard>>{};

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<MariganCard>(Field("card", &MariganCard::ReceptionCard));
    }
};

}  // namespace Vantor
