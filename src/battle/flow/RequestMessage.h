#pragma once

#include <cstdint>
#include <vector>

#include "battle/flow/BattleRecord.h"
#include "battle/flow/MessageHandlerID.h"

namespace Vantor {

// The client's envelope. Body is the message's record encoded on its own and carried as bin; a message
// without content carries the encoding of an empty byte array (C4 00), never an empty body.
struct RequestMessage {
    BattleString SenderID;   // never set by the client
    int32_t HandlerID = 0;   // a MessageHandlerID value
    std::optional<std::vector<uint8_t>> Body;

    // A new envelope of that type, with no sender and no body yet.
    static RequestMessage Create(MessageHandlerID id) {
        RequestMessage message;
        message.HandlerID = static_cast<int32_t>(id);
        return message;
    }

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = RequestMessage;
        return FieldTable<R>(Field("SenderID", &R::SenderID), Field("HandlerID", &R::HandlerID),
                             Field("Body", &R::Body));
    }
};

// The server's envelope.
struct ResponseMessage {
    BattleString SenderID;
    int32_t EventType = 0;
    int32_t HandlerID = 0;  // a MessageHandlerID value
    int32_t CastType = 0;
    BattleStringArray CastFor;
    std::optional<std::vector<uint8_t>> Body;

    static constexpr auto Fields() {
        using namespace MessagePack;
        using R = ResponseMessage;
        return FieldTable<R>(Field("SenderID", &R::SenderID), Field("EventType", &R::EventType),
                             Field("HandlerID", &R::HandlerID), Field("CastType", &R::CastType),
                             Field("CastFor", &R::CastFor), Field("Body", &R::Body));
    }
};

}  // namespace Vantor
