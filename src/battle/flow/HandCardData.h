#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"
#include "core/korvet/Format.h"

namespace Vantor {

// Whether a hand card may be played now, as the server judges it.
enum class CardCanUse : int32_t { NoMana = 0, Use = 1, NoTarget = 2, NoTurn = 3, Unusable = 4 };
KORVET_ENUM_NAMES(CardCanUse, {CardCanUse::NoMana, "NoMana"}, {CardCanUse::Use, "Use"},
                  {CardCanUse::NoTarget, "NoTarget"}, {CardCanUse::NoTurn, "NoTurn"},
                  {CardCanUse::Unusable, "Unusable"})

// One card in a hand. Note that "c" is CanUse and "i" is CardId.
struct HandCardData {
    int32_t UID = 0;
    int32_t PlayerId = 0;
    int32_t CanUse = 0;  // a CardCanUse value
    int32_t CardId = 0;
    int32_t Cost = 0;
    bool IsOpened = false;

    // Only Use lets the player play the card.
    bool IsPlayable() const { return CanUse == static_cast<int32_t>(CardCanUse::Use); }

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = HandCardData;
        return FieldTable<R>(Field("u", &R::UID), Field("p", &R::PlayerId), Field("c", &R::CanUse),
                             Field("i", &R::CardId), Field("o", &R::Cost), Field("s", &R::IsOpened));
    }
};

// One card in a cemetery.
struct CemeteryCardData {
    int32_t PlayerId = 0;
    int32_t UID = 0;
    int32_t CardId = 0;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = CemeteryCardData;
        return FieldTable<R>(Field("i", &R::PlayerId), Field("u", &R::UID), Field("c", &R::CardId));
    }
};

}  // namespace Vantor
