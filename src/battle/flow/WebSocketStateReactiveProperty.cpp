/*
 * Keeps the latest connection record under a mutex and passes changes on through a hub. The
 * record, the hub and the disposed flag sit in one shared block, which subscriptions also capture,
 * so a stream already handed out does not depend on the property object staying alive.
 */
#include "battle/flow/WebSocketStateReactiveProperty.h"

namespace Vantor {

WebSocketStateReactiveProperty::WebSocketStateReactiveProperty() : m_State(std::make_shared<State>()) {}

WebSocketStateReactiveProperty::WebSocketStateReactiveProperty(WebSocketState initial)
    : m_State(std::make_shared<State>()) {
    m_State->value = initial;
}

WebSocketState WebSocketStateReactiveProperty::Value() const {
    std::lock_guard lock(m_State->mutex);
    // Before the first assignment this reads as state None with code 0 and id 0; HasValue tells
    // that apart from a stored None.
    return m_State->value.value_or(WebSocketState{});
}

bool WebSocketStateReactiveProperty::HasValue() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->value.has_value();
}

void WebSocketStateReactiveProperty::SetValue(WebSocketState value) {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->value = value;
    }
    // Notified after the lock is released: the mutex is not recursive, so an observer calling
    // Value() from its callback would otherwise deadlock.
    m_State->hub->Next(value);
}

bool WebSocketStateReactiveProperty::HasObservers() const { return m_State->hub->HasObservers(); }

void WebSocketStateReactiveProperty::Dispose() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->disposed = true;
    }
    m_State->hub->Finish(nullptr);
}

bool WebSocketStateReactiveProperty::IsDisposed() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->disposed;
}

rx::Observable<WebSocketState> WebSocketStateReactiveProperty::AsObservable() const {
    auto state = m_State;
    return rx::Observable<WebSocketState>([state](rx::detail::SinkPtr<WebSocketState> sink) {
        // Added to the hub before the value is read, so a change made in between is not missed,
        // though it may then arrive twice.
        auto d = state->hub->Add(sink);
        std::optional<WebSocketState> current;
        bool disposed = false;
        {
            std::lock_guard lock(state->mutex);
            current = state->value;
            disposed = state->disposed;
        }
        if (current && !disposed) sink->Next(*current);
        return d;
    });
}

}  // namespace Vantor
