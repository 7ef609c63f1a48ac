#pragma once

#include <cstdint>
#include <optional>

#include "battle/flow/BattleRecord.h"
#include "battle/flow/DeletedValue.h"
#include "battle/flow/SvCall.h"
#include "battle/flow/SyncValues.h"

namespace Vantor {

// One battle state message.
struct BattleMessageData {
    int32_t StatusCode = 0;  // a BattleStatusCode value
    int32_t MessageSeq = 0;
    BattleStringArray Messages;
    std::optional<Vantor::SyncValues> Updated;
    BattleRecordArray<DeletedValue> Deleted;
    std::optional<Vantor::SvCall> SvCall;

    // The call's id, Unknown when the message has no call.
    Vantor::SvCallID SvCallID() const;
    // A call is present and has that id.
    bool IsSvCallID(Vantor::SvCallID id) const;
    // Debug output: a header line, then the record as JSON.
    void Log() const;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = BattleMessageData;
        return FieldTable<R>(Field("c", &R::StatusCode), Field("s", &R::MessageSeq), Field("m", &R::Messages),
                             Field("u", &R::Updated), Field("d", &R::Deleted), Field("l", &R::SvCall));
    }
};

}  // namespace Vantor
