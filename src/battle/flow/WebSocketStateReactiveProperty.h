#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "battle/flow/WebSocketState.h"
#include "platform/rx/Subject.h"

namespace Vantor {

// The battle connection's state: every assignment notifies on the assigning thread (equal records
// included), a new subscriber gets the current record at once, and Dispose completes the stream.
class WebSocketStateReactiveProperty : public rx::detail::SubscribeOnStream<WebSocketStateReactiveProperty, WebSocketState> {
public:
    WebSocketStateReactiveProperty();
    explicit WebSocketStateReactiveProperty(WebSocketState initial);
    WebSocketStateReactiveProperty(const WebSocketStateReactiveProperty&) = delete;
    WebSocketStateReactiveProperty& operator=(const WebSocketStateReactiveProperty&) = delete;

    WebSocketState Value() const;
    void SetValue(WebSocketState value);
    bool HasValue() const;
    bool HasObservers() const;
    // Completes every subscriber; later assignments only change the value.
    void Dispose();
    bool IsDisposed() const;

    rx::Observable<WebSocketState> AsObservable() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::optional<WebSocketState> value;
        std::shared_ptr<rx::detail::Hub<WebSocketState>> hub = std::make_shared<rx::detail::Hub<WebSocketState>>();
        bool disposed = false;
    };
    std::shared_ptr<State> m_State;
};

}  // namespace Vantor
