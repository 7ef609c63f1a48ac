#pragma once

#include <optional>

#include "battle/flow/RequestMessage.h"

namespace Vantor {

// The recorded responses of a replay, oldest first.
class IReplayMessageQueue {
public:
    virtual ~IReplayMessageQueue() = default;
    // The next recorded response, or nothing when none is waiting.
    virtual std::optional<ResponseMessage> Dequeue() = 0;
};

}  // namespace Vantor
