/*
 * Pairs a raw kind number with an id and maps both to short message keys.
 */
#pragma once

#include <cstdint>

#include "battle/flow/BattleRecord.h"
#include "core/korvet/Format.h"

namespace Vantor {

enum class DeletedObjType : int32_t { FieldObject = 1, HandCard = 2, Cemetery = 3 };
KORVET_ENUM_NAMES(DeletedObjType, {DeletedObjType::FieldObject, "FieldObject"},
                  {DeletedObjType::HandCard, "HandCard"}, {DeletedObjType::Cemetery, "Cemetery"})

// One object that left play.
struct DeletedValue {
    int32_t ObjType = 0;  // a DeletedObjType value
    int32_t Id = 0;

    // An ObjType outside the enum, such as the default 0, simply matches none of its enumerators.
    bool IsObjType(DeletedObjType type) const { return ObjType == static_cast<int32_t>(type); }

    static constexpr auto Fields() {
        using namespace MessagePack;
        // The keys belong to the message format, so a member can be renamed but its key must stay.
        return FieldTable<DeletedValue>(Field("o", &DeletedValue::ObjType), Field("i", &DeletedValue::Id));
    }
};

}  // namespace Vantor
