#pragma once

#include "battle/flow/RequestMessage.h"

namespace Vantor {

// Receives the battle server's messages, on the main thread, one per call.
class IBattleMessageListener {
public:
    virtual ~IBattleMessageListener() = default;
    virtual void OnReceive(const ResponseMessage& message) = 0;
};

}  // namespace Vantor
