#pragma once
// WebSocket over Boost.Beast with its own I/O thread; "wss" through OpenSSL with peer and host-name
// checks, "ws" only to loopback peers.

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/web/WebSocket.h"

namespace plat::web {

class BeastWebSocket final : public WebSocket {
 public:
  explicit BeastWebSocket(WebSocketOptions options = {});
  ~BeastWebSocket() override;

  void Connect(std::string url, Headers headers = {}) override;
  bool SendBinary(Bytes data) override;
  void Close(std::uint16_t code = 1000, std::string reason = {}) override;
  WebSocketState State() const override;
  using WebSocket::Ping;
  bool Ping(std::chrono::milliseconds wait) override;
  std::chrono::milliseconds waitTime() const override;
  // The TLS version in use (OpenSSL number), 0 for "ws" or before the handshake.
  int tlsVersion() const;
  // Each connection has its own I/O thread, which ends once the connection is closed (any way). True
  // when the current connection's thread has ended within `limit` (or none was started).
  bool WaitIoThreadEnded(std::chrono::milliseconds limit) const;

  struct Impl;

 private:
  friend struct Impl;
  std::shared_ptr<Impl> Session() const;

  WebSocketOptions options_;
  mutable std::mutex sessionMutex_;
  std::shared_ptr<Impl> impl_;
  // Connections replaced from one of their own handlers, joined later.
  std::vector<std::shared_ptr<Impl>> retired_;
};

}  // namespace plat::web
