/*
 * Gives each socket its id, keeps its four handlers and fires them when a derived socket emits an
 * event. Setting, clearing and firing go through one recursive mutex, so a handler is not swapped
 * by another thread while it runs. Open, close and non-ping messages end the wait begun by
 * AwaitPeer before their handler is called.
 */
#include "platform/services/web/WebSocket.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/services/web/BeastWebSocket.h"

namespace plat::web {

namespace {
std::atomic<int> nextSocketId{1};

template <class Mutex, class H>
void Store(Mutex& mutex, H& slot, H h) {
  std::lock_guard lock(mutex);
  slot = std::move(h);
}

template <class Mutex, class H, class... Args>
void Fire(Mutex& mutex, const H& slot, const Args&... args) {
  // The mutex is recursive, so a handler may cause a further emit on its own thread, such as a
  // close answered at once, without blocking on itself.
  std::lock_guard lock(mutex);
  if (slot) slot(args...);
}
}  // namespace

WebSocket::WebSocket() : id_(nextSocketId.fetch_add(1)) {}
WebSocket::~WebSocket() = default;

void WebSocket::OnOpen(OpenHandler h) { Store(handlerMutex_, onOpen_, std::move(h)); }
void WebSocket::OnMessage(MessageHandler h) { Store(handlerMutex_, onMessage_, std::move(h)); }
void WebSocket::OnError(ErrorHandler h) { Store(handlerMutex_, onError_, std::move(h)); }
void WebSocket::OnClose(CloseHandler h) { Store(handlerMutex_, onClose_, std::move(h)); }

void WebSocket::DetachHandlers() {
  std::lock_guard lock(handlerMutex_);
  onOpen_ = nullptr;
  onMessage_ = nullptr;
  onError_ = nullptr;
  onClose_ = nullptr;
}

// Handlers run under the lock so that DetachHandlers waits for a running one.
// The peer has answered before the handler runs: what the handler sends waits on its own answer.
void WebSocket::EmitOpen() {
  awaiting_.End();
  Fire(handlerMutex_, onOpen_);
}
void WebSocket::EmitMessage(const Bytes& data, bool isPing) {
  // A ping is not the answer to a sent message: the wait goes on until a real message, an open or
  // a close.
  if (!isPing) awaiting_.End();
  Fire(handlerMutex_, onMessage_, data, isPing);
}
void WebSocket::EmitError(const std::string& message) { Fire(handlerMutex_, onError_, message); }
void WebSocket::EmitClose(std::uint16_t code, const std::string& reason) {
  awaiting_.End();
  Fire(handlerMutex_, onClose_, code, reason);
}

WebSocketFactory& WebSocketFactory::Current() { return eng::Engine::Current().Service<WebSocketFactory>(); }

std::shared_ptr<WebSocket> WebSocketFactory::Create(const WebSocketOptions& options) {
  // An installed maker takes precedence, and its result is returned as it is.
  if (maker_) return maker_(options);
  return std::make_shared<BeastWebSocket>(options);
}

}  // namespace plat::web
