#pragma once

#include <memory>
#include <string>

#include "battle/flow/IBattleMessageListener.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/WebSocketStateReactiveProperty.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// The one battle connection the message manager talks to; every kind is a node under that manager, so its
// per-frame update hands at most one message to the listener on the main thread.
class IBattleServerConnection : public NUIBehaviour {
public:
    using NUIBehaviour::NUIBehaviour;

    virtual std::shared_ptr<WebSocketStateReactiveProperty> ConnectionState() const = 0;
    virtual void SetConnectionState(std::shared_ptr<WebSocketStateReactiveProperty> state) = 0;
    // The listener is not owned; it must outlive the connection or be replaced first.
    virtual void SetListener(IBattleMessageListener* listener) = 0;
    virtual void Connect(const std::string& url) = 0;
    virtual void ReConnect(const std::string& url) = 0;
    virtual void Timeout() = 0;
    virtual bool Send(const RequestMessage& request) = 0;
    // 0 connecting, 1 open, 2 closing, 3 closed.
    virtual int GetReadyState() const = 0;
    virtual void Dispose() = 0;
};

// Makes a connection node under parent.
class IBattleServerManagerBuilder {
public:
    virtual ~IBattleServerManagerBuilder() = default;
    virtual NodeRef<IBattleServerConnection> Build(IBehaviour& parent) = 0;
};

}  // namespace Vantor
