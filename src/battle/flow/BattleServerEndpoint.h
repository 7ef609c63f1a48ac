#pragma once

#include "battle/flow/BattleRecord.h"

namespace Vantor {

// Body of RequestConnectBattleServer: move to another battle server.
struct BattleServerEndpoint {
    BattleString Endpoint;
    BattleString SessionId;

    static constexpr auto Fields() {
        using namespace MessagePack;
        return FieldTable<BattleServerEndpoint>(Field("endpoint", &BattleServerEndpoint::Endpoint),
                                                Field("session", &BattleServerEndpoint::SessionId));
    }
};

}  // namespace Vantor
