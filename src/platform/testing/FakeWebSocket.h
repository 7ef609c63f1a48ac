#pragma once
// An in-process WebSocket peer driven by the test. Peer events call the socket's handlers on the
// calling thread, or on a second thread when `otherThread` is set (joined before the call returns).

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/web/WebSocket.h"

namespace plat::web {

class FakeWebSocket final : public WebSocket {
 public:
  explicit FakeWebSocket(WebSocketOptions options = {}) : options_(std::move(options)) {}

  void Connect(std::string url, Headers headers = {}) override;
  bool SendBinary(Bytes data) override;
  void Close(std::uint16_t code = 1000, std::string reason = {}) override;
  WebSocketState State() const override { return state_.load(); }
  using WebSocket::Ping;
  bool Ping(std::chrono::milliseconds wait) override;
  std::chrono::milliseconds waitTime() const override { return options_.waitTime; }
  const WebSocketOptions& options() const { return options_; }

  // What the client did.
  std::string url() const;
  Headers headers() const;
  std::vector<Bytes> sent() const;
  int pings() const { return pings_.load(); }
  bool closeRequested() const { return closeRequested_.load(); }
  std::uint16_t requestedCloseCode() const { return requestedCode_.load(); }

  // The peer's side.
  bool otherThread = false;
  bool answersPings = true;
  // A close asked by the client is answered at once (false: it waits for PeerClose).
  bool answersClose = true;
  void PeerOpen();
  void PeerSend(Bytes data);
  void PeerPing(Bytes payload = {});
  void PeerClose(std::uint16_t code, std::string reason = {});
  void PeerError(std::string message);

 private:
  template <class F>
  void Deliver(F&& f);

  WebSocketOptions options_;
  std::atomic<WebSocketState> state_{WebSocketState::Closed};
  mutable std::mutex mutex_;
  std::string url_;
  Headers headers_;
  std::vector<Bytes> sent_;
  std::atomic<int> pings_{0};
  std::atomic<bool> closeRequested_{false};
  std::atomic<std::uint16_t> requestedCode_{0};
};

// Every socket made while the hub is installed (Host::sockets()).
class FakeWebSocketHub {
 public:
  std::shared_ptr<FakeWebSocket> Make(const WebSocketOptions& options);
  const std::vector<std::shared_ptr<FakeWebSocket>>& sockets() const { return sockets_; }
  std::shared_ptr<FakeWebSocket> last() const { return sockets_.empty() ? nullptr : sockets_.back(); }
  // Set on every socket made from now on.
  bool otherThread = false;

 private:
  std::vector<std::shared_ptr<FakeWebSocket>> sockets_;
};

}  // namespace plat::web
