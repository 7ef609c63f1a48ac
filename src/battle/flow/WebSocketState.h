#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The battle connection's state as the client sees it.
enum class WebSocketStateType : int32_t { None = 0, Start = 1, Open = 2, Close = 3 };
KORVET_ENUM_NAMES(WebSocketStateType, {WebSocketStateType::None, "None"}, {WebSocketStateType::Start, "Start"},
                  {WebSocketStateType::Open, "Open"}, {WebSocketStateType::Close, "Close"})

// One state change of the battle connection; a new record per change.
struct WebSocketState {
    // The close codes with a name.
    enum class WebSocketCloseEvent : uint16_t { RoomNotFound = 4000 };

    WebSocketStateType state = WebSocketStateType::None;
    // The close code of a Close from the socket; 0 for other states and for a Close the client makes itself.
    uint16_t code = 0;
    // The HandlerID of the last request sent (a MessageHandlerID value), written in by the message manager.
    int32_t id = 0;

    // The server closed for a reason of the game (4000 itself is not one).
    bool IsApplicationError() const { return code > 4000; }
};

}  // namespace Vantor
