#pragma once
// A WebSocket client. Handlers run on the socket's own thread (as the battle code expects of a socket
// library); whoever acts on them hands the work to the main thread. Each socket has an id. A socket that waits
// on its peer (connecting, a message sent and no message back yet, closing) counts as in flight (InFlight.h).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/web/InFlight.h"
#include "platform/services/web/WebTypes.h"

namespace plat::web {

enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

struct WebSocketOptions {
  // How long Ping waits for the pong, and Close for the peer's answer.
  std::chrono::milliseconds waitTime{3000};
  // TLS protocol bounds for wss, as OpenSSL version numbers (TLS1_2_VERSION = 0x0303); 0 for max: the
  // library's newest. Below TLS 1.2 is never allowed.
  int tlsMinVersion = 0x0303;
  int tlsMaxVersion = 0;
  // Extra trust anchors (PEM) on top of the system's; peers and host names are always verified.
  std::string extraCaPem;
  // A larger incoming message closes the socket with 1009.
  std::size_t maxMessageBytes = 16u << 20;
  std::chrono::seconds connectTimeout{30};
};

class WebSocket {
 public:
  using OpenHandler = std::function<void()>;
  using MessageHandler = std::function<void(const Bytes& data, bool isPing)>;
  using ErrorHandler = std::function<void(const std::string& message)>;
  using CloseHandler = std::function<void(std::uint16_t code, const std::string& reason)>;

  WebSocket();
  virtual ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  int id() const { return id_; }

  // Returns at once; open or close (after an error) reports the outcome.
  virtual void Connect(std::string url, Headers headers = {}) = 0;
  // Queues one binary message; false when the socket is not open.
  virtual bool SendBinary(Bytes data) = 0;
  virtual void Close(std::uint16_t code = 1000, std::string reason = {}) = 0;
  virtual WebSocketState State() const = 0;
  int ReadyState() const { return static_cast<int>(State()); }
  // Sends a ping and waits for its pong; false when none came within `wait` or the socket is not open.
  virtual bool Ping(std::chrono::milliseconds wait) = 0;
  bool Ping() { return Ping(waitTime()); }
  virtual std::chrono::milliseconds waitTime() const { return std::chrono::milliseconds(3000); }

  void OnOpen(OpenHandler h);
  void OnMessage(MessageHandler h);
  void OnError(ErrorHandler h);
  void OnClose(CloseHandler h);
  // After it returns no handler of this socket runs again (a running one has finished).
  void DetachHandlers();

 protected:
  void EmitOpen();
  void EmitMessage(const Bytes& data, bool isPing);
  void EmitError(const std::string& message);
  void EmitClose(std::uint16_t code, const std::string& reason);
  // The socket waits on its peer until the peer's next open, message (not a ping) or close. Called before the
  // connect, send or close goes out, so that the answer cannot come first.
  void AwaitPeer() { awaiting_.Hold(); }

 private:
  int id_;
  std::recursive_mutex handlerMutex_;
  OpenHandler onOpen_;
  MessageHandler onMessage_;
  ErrorHandler onError_;
  CloseHandler onClose_;
  InFlight awaiting_;
};

// Per-engine maker of sockets: BeastWebSocket unless a fake maker is installed (the test host's hub).
class WebSocketFactory {
 public:
  using Maker = std::function<std::shared_ptr<WebSocket>(const WebSocketOptions&)>;
  static WebSocketFactory& Current();
  std::shared_ptr<WebSocket> Create(const WebSocketOptions& options = {});
  void SetMaker(Maker maker) { maker_ = std::move(maker); }
  bool hasMaker() const { return static_cast<bool>(maker_); }

 private:
  Maker maker_;
};

}  // namespace plat::web
