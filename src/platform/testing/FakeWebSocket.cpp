/*
 * Plays both ends of a WebSocket in memory. Client calls record what was asked and move state_;
 * Peer calls check state_, change it and emit the matching event through Deliver. The state is
 * atomic, while the URL, headers and sent messages are guarded by mutex_.
 */
#include "platform/testing/FakeWebSocket.h"

#include <thread>

#include "platform/services/web/WebEncoding.h"

namespace plat::web {

template <class F>
void FakeWebSocket::Deliver(F&& f) {
  if (!otherThread) return f();
  std::thread t(std::forward<F>(f));
  t.join();
}

void FakeWebSocket::Connect(std::string url, Headers headers) {
  // A bad URL or header does not throw: the reason is kept here and reported as an error followed
  // by close 1006, before Connect returns.
  std::string refusal = CheckUrl(url, "wss", "ws");
  for (const auto& [name, value] : headers)
    if (name.empty() || HasLineBreakOrNul(name) || HasLineBreakOrNul(value))
      refusal = "Request header holds a forbidden character";
  {
    // The lock ends with this block, so handlers run by Deliver can call url() or headers()
    // without deadlock.
    std::lock_guard lock(mutex_);
    url_ = std::move(url);
    headers_ = std::move(headers);
  }
  closeRequested_ = false;
  state_ = WebSocketState::Connecting;
  if (!refusal.empty()) {
    Deliver([this, refusal] {
      state_ = WebSocketState::Closed;
      EmitError(refusal);
      EmitClose(1006, {});
    });
  }
}

bool FakeWebSocket::SendBinary(Bytes data) {
  if (state_ != WebSocketState::Open) return false;
  std::lock_guard lock(mutex_);
  sent_.push_back(std::move(data));
  return true;
}

void FakeWebSocket::Close(std::uint16_t code, std::string reason) {
  // The earlier state is needed below, after state_ has become Closing: a socket still connecting
  // is closed at once even when answersClose is false.
  WebSocketState s = state_;
  if (s == WebSocketState::Closed || s == WebSocketState::Closing) return;
  closeRequested_ = true;
  requestedCode_ = code;
  state_ = WebSocketState::Closing;
  if (answersClose || s == WebSocketState::Connecting) PeerClose(code, std::move(reason));
}

bool FakeWebSocket::Ping(std::chrono::milliseconds) {
  // Counted even when the socket is not open. The wait time is ignored, as the answer is known at
  // once.
  ++pings_;
  return state_ == WebSocketState::Open && answersPings;
}

std::string FakeWebSocket::url() const {
  std::lock_guard lock(mutex_);
  return url_;
}
Headers FakeWebSocket::headers() const {
  std::lock_guard lock(mutex_);
  return headers_;
}
std::vector<Bytes> FakeWebSocket::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

void FakeWebSocket::PeerOpen() {
  if (state_ != WebSocketState::Connecting) return;
  Deliver([this] {
    state_ = WebSocketState::Open;
    EmitOpen();
  });
}

void FakeWebSocket::PeerSend(Bytes data) {
  if (state_ != WebSocketState::Open) return;
  // A message of exactly the limit passes. With the default of 16,777,216 bytes, one byte more
  // closes the socket with 1009 and the message is not delivered.
  if (data.size() > options_.maxMessageBytes) {
    Deliver([this] {
      state_ = WebSocketState::Closed;
      EmitError("Message too big");
      EmitClose(1009, "Message too big");
    });
    return;
  }
  Deliver([this, data = std::move(data)] { EmitMessage(data, false); });
}

void FakeWebSocket::PeerPing(Bytes payload) {
  if (state_ != WebSocketState::Open) return;
  Deliver([this, payload = std::move(payload)] { EmitMessage(payload, true); });
}

void FakeWebSocket::PeerClose(std::uint16_t code, std::string reason) {
  // Closing is let through, since this call completes a close the client asked for; once Closed,
  // no second close event is fired.
  if (state_ == WebSocketState::Closed) return;
  Deliver([this, code, reason = std::move(reason)] {
    state_ = WebSocketState::Closed;
    EmitClose(code, reason);
  });
}

void FakeWebSocket::PeerError(std::string message) {
  if (state_ == WebSocketState::Closed) return;
  Deliver([this, message = std::move(message)] {
    state_ = WebSocketState::Closed;
    // Error comes before close, so the close handler is the last to run for this failure.
    EmitError(message);
    EmitClose(1006, {});
  });
}

std::shared_ptr<FakeWebSocket> FakeWebSocketHub::Make(const WebSocketOptions& options) {
  auto socket = std::make_shared<FakeWebSocket>(options);
  // Copied at creation; changing the hub's flag later does not affect this socket.
  socket->otherThread = otherThread;
  sockets_.push_back(socket);
  return socket;
}

}  // namespace plat::web
