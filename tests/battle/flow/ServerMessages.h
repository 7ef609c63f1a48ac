#pragma once
// Server messages as the battle server frames them, for the battle message manager tests.

#include <cstdint>
#include <string>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "net/Serializer.h"

namespace Vantor::battletest {

// A battle message carrying only its sequence number.
inline ResponseMessage Message(MessageHandlerID id, int32_t seq) {
    BattleMessageData data;
    data.MessageSeq = seq;
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(id);
    m.Body = Serializer::Serialize(data);
    return m;
}

// The server's request to move the battle to another battle server.
inline ResponseMessage Move(const std::string& endpoint, const std::string& session) {
    BattleServerEndpoint e;
    e.Endpoint = endpoint;
    e.SessionId = session;
    ResponseMessage m;
    m.HandlerID = static_cast<int32_t>(MessageHandlerID::RequestConnectBattleServer);
    m.Body = Serializer::Serialize(e);
    return m;
}

}  // namespace Vantor::battletest
