#include "platform/services/web/BeastWebSocket.h"

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>

#include "platform/services/web/WebEncoding.h"

namespace plat::web {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

struct BeastWebSocket::Impl : std::enable_shared_from_this<Impl> {
  using PlainStream = websocket::stream<beast::tcp_stream>;
  using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  BeastWebSocket* owner;
  WebSocketOptions options;
  net::io_context ioc;
  std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
  // One loop per connection: it ends once the connection is closed, so nothing of it is left for the next.
  std::thread thread;
  std::mutex endMutex;
  std::condition_variable endCv;
  bool ended = false;     // the I/O thread has returned
  bool finished = false;  // I/O thread: the connection is over; late completions do nothing
  ssl::context sslContext{ssl::context::tls_client};
  tcp::resolver resolver{ioc};
  // Bounds our close by the wait time.
  net::steady_timer deadline{ioc};
  std::uint64_t deadlineRound = 0;  // I/O thread; a stale expiry sees another round
  std::unique_ptr<PlainStream> plain;
  std::unique_ptr<SecureStream> secure;
  beast::flat_buffer buffer;
  std::deque<std::shared_ptr<Bytes>> writes;  // I/O thread
  bool writing = false;
  bool closeEmitted = false;  // I/O thread
  std::atomic<int> state{static_cast<int>(WebSocketState::Closed)};
  std::atomic<int> tlsVersion{0};
  std::uint16_t ownCloseCode = 0;
  std::string ownCloseReason;
  std::string host, port, target;
  Headers headers;

  std::mutex pingMutex;
  std::condition_variable pingCv;
  std::uint64_t pongs = 0;

  template <class F>
  void WithStream(F&& f) {
    if (secure) f(*secure);
    else if (plain) f(*plain);
  }

  void SetState(WebSocketState s) { state.store(static_cast<int>(s)); }
  WebSocketState GetState() const { return static_cast<WebSocketState>(state.load()); }

  void Fail(const std::string& message, std::uint16_t code = 1006) {
    owner->EmitError(message);
    Closed(code, {});
  }

  // On expiry while still in `phase`, closes the socket so the pending operation ends with an error.
  void ArmDeadline(std::chrono::milliseconds after, WebSocketState phase) {
    const std::uint64_t round = ++deadlineRound;
    deadline.expires_after(after);
    auto self = shared_from_this();
    deadline.async_wait([self, round, phase](beast::error_code ec) {
      if (ec || self->finished || round != self->deadlineRound || self->GetState() != phase) return;
      self->CloseSocket();
    });
  }

  void CancelDeadline() {
    ++deadlineRound;
    deadline.cancel();
  }

  void CloseSocket() {
    beast::error_code ignored;
    WithStream([&](auto& ws) { beast::get_lowest_layer(ws).socket().close(ignored); });
  }

  void Closed(std::uint16_t code, const std::string& reason) {
    SetState(WebSocketState::Closed);
    CancelDeadline();
    {
      std::lock_guard lock(pingMutex);
    }
    pingCv.notify_all();
    if (!closeEmitted) {
      closeEmitted = true;
      owner->EmitClose(code, reason);
    }
    Finish();
  }

  // Ends the connection's loop. Closing the socket ends every pending operation; the stream's own
  // connect and handshake timers are not cancelled by that and would hold the loop until they fire (up
  // to the connect time-out), so the loop is stopped and the thread runs out what is already due.
  void Finish() {
    if (finished) return;
    finished = true;
    SetState(WebSocketState::Closed);
    CancelDeadline();
    resolver.cancel();
    CloseSocket();
    work.reset();
    ioc.stop();
  }

  void RunLoop() {
    ioc.run();
    // Only after a stop: the aborted operations still hold this Impl, so they are run out here.
    ioc.restart();
    ioc.poll();
    {
      std::lock_guard lock(endMutex);
      ended = true;
    }
    endCv.notify_all();
  }

  bool WaitEnded(std::chrono::milliseconds limit) {
    std::unique_lock lock(endMutex);
    return endCv.wait_for(lock, limit, [&] { return ended; });
  }

  void Start() {
    // A slow name look-up must not keep a torn-down socket alive: the loop may be stopped before it ends.
    std::weak_ptr<Impl> weak = weak_from_this();
    resolver.async_resolve(host, port, [weak](beast::error_code ec, tcp::resolver::results_type results) {
      if (auto self = weak.lock()) self->OnResolved(ec, std::move(results));
    });
  }

  void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
    if (finished || GetState() != WebSocketState::Connecting) return;
    if (ec) return Fail("Cannot resolve destination host");
    std::vector<tcp::endpoint> endpoints;
    for (const auto& r : results) {
      // Plain ws may only reach loopback peers, whatever the name resolved to.
      if (!secure && !r.endpoint().address().is_loopback()) continue;
      endpoints.push_back(r.endpoint());
    }
    if (endpoints.empty()) return Fail("Plain ws is only allowed to loopback hosts");
    auto self = shared_from_this();
    WithStream([&](auto& ws) {
      auto& tcpLayer = beast::get_lowest_layer(ws);
      tcpLayer.expires_after(options.connectTimeout);
      tcpLayer.async_connect(endpoints, [self](beast::error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
    });
  }

  void OnConnected(beast::error_code ec) {
    if (finished || GetState() != WebSocketState::Connecting) return;
    if (ec) return Fail("Cannot connect to destination host");
    auto self = shared_from_this();
    if (secure) {
      auto& tls = secure->next_layer();
      boost::system::error_code addrError;
      net::ip::make_address(host, addrError);
      if (addrError && !SSL_set_tlsext_host_name(tls.native_handle(), host.c_str()))
        return Fail("Unable to complete SSL connection");
      tls.set_verify_mode(ssl::verify_peer);
      tls.set_verify_callback(ssl::host_name_verification(host));
      tls.async_handshake(ssl::stream_base::client, [self](beast::error_code ec) {
        if (self->finished || self->GetState() != WebSocketState::Connecting) return;
        if (ec) return self->Fail("Unable to complete SSL connection");
        self->tlsVersion.store(SSL_version(self->secure->next_layer().native_handle()));
        self->Handshake();
      });
    } else {
      Handshake();
    }
  }

  void Handshake() {
    auto self = shared_from_this();
    WithStream([&](auto& ws) {
      beast::get_lowest_layer(ws).expires_never();
      websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
      timeouts.handshake_timeout = options.connectTimeout;
      ws.set_option(timeouts);
      Headers extra = headers;
      ws.set_option(websocket::stream_base::decorator([extra](websocket::request_type& req) {
        for (const auto& [name, value] : extra) req.set(name, value);
      }));
      ws.read_message_max(options.maxMessageBytes);
      ws.binary(true);
      ws.auto_fragment(false);
      // The stream belongs to this Impl: a raw pointer keeps it from owning itself.
      ws.control_callback([self = this](websocket::frame_type kind, beast::string_view payload) {
        if (kind == websocket::frame_type::ping) {
          self->owner->EmitMessage(Bytes(payload.begin(), payload.end()), true);
        } else if (kind == websocket::frame_type::pong) {
          {
            std::lock_guard lock(self->pingMutex);
            ++self->pongs;
          }
          self->pingCv.notify_all();
        }
      });
      ws.async_handshake(host + ":" + port, target, [self](beast::error_code ec) {
        if (self->finished || self->GetState() != WebSocketState::Connecting) return;
        if (ec) return self->Fail("WebSocket handshake failed");
        self->SetState(WebSocketState::Open);
        self->owner->EmitOpen();
        self->Read();
      });
    });
  }

  void Read() {
    auto self = shared_from_this();
    WithStream([&](auto& ws) {
      ws.async_read(buffer, [self](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    });
  }

  void OnRead(beast::error_code ec) {
    if (finished) return;
    if (ec) {
      std::uint16_t code = 1006;
      std::string reason;
      WithStream([&](auto& ws) {
        if (ws.reason().code != websocket::close_code::none) {
          code = static_cast<std::uint16_t>(ws.reason().code);
          reason = std::string(ws.reason().reason.data(), ws.reason().reason.size());
        }
      });
      if (ec == websocket::error::message_too_big) {
        owner->EmitError("Message too big");
        return Closed(1009, "Message too big");
      }
      // A close frame that carries no status code is 1005 (RFC 6455, 7.1.5); 1006 is for no close frame.
      if (ec == websocket::error::closed) return Closed(code == 1006 ? 1005 : code, reason);
      if (GetState() == WebSocketState::Closing) return;  // our close finishes it
      if (ec == net::error::operation_aborted && closeEmitted) return;
      return Fail(ec.message(), code);
    }
    const auto data = buffer.data();
    Bytes message(static_cast<const std::uint8_t*>(data.data()),
                  static_cast<const std::uint8_t*>(data.data()) + data.size());
    buffer.consume(buffer.size());
    owner->EmitMessage(message, false);
    Read();
  }

  void Write() {
    if (finished || writing || writes.empty() || GetState() != WebSocketState::Open) return;
    writing = true;
    auto self = shared_from_this();
    auto message = writes.front();
    WithStream([&](auto& ws) {
      ws.binary(true);
      ws.async_write(net::buffer(*message), [self, message](beast::error_code ec, std::size_t) {
        self->writing = false;
        if (self->finished) return;
        self->writes.pop_front();
        if (ec) {
          if (self->GetState() == WebSocketState::Open) self->owner->EmitError("Send failed: " + ec.message());
          self->writes.clear();
          return;
        }
        self->Write();
      });
    });
  }

  void DoClose(std::uint16_t code, std::string reason) {
    if (finished) return;
    WebSocketState s = GetState();
    if (s == WebSocketState::Connecting) {
      SetState(WebSocketState::Closing);
      resolver.cancel();
      CloseSocket();
      return Closed(code, reason);
    }
    if (s != WebSocketState::Open) return;
    SetState(WebSocketState::Closing);
    ownCloseCode = code;
    ownCloseReason = reason;
    auto self = shared_from_this();
    // A peer that never answers the close frame is dropped after the wait time. The deadline is our own
    // timer: the stream's expiry may not be set while a read and a write are both under way.
    ArmDeadline(options.waitTime, WebSocketState::Closing);
    WithStream([&](auto& ws) {
      ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](beast::error_code) {
        if (self->finished) return;
        std::uint16_t c = self->ownCloseCode;
        std::string r = self->ownCloseReason;
        self->WithStream([&](auto& w) {
          if (w.reason().code != websocket::close_code::none) {
            c = static_cast<std::uint16_t>(w.reason().code);
            r = std::string(w.reason().reason.data(), w.reason().reason.size());
          }
          beast::error_code ignored;
          beast::get_lowest_layer(w).socket().close(ignored);
        });
        self->Closed(c, r);
      });
    });
  }
};

namespace {

std::shared_ptr<BeastWebSocket::Impl> NewSession(BeastWebSocket* owner, const WebSocketOptions& options) {
  auto impl = std::make_shared<BeastWebSocket::Impl>();
  impl->owner = owner;
  impl->options = options;
  SSL_CTX* ctx = impl->sslContext.native_handle();
  SSL_CTX_set_min_proto_version(ctx, impl->options.tlsMinVersion);
  if (impl->options.tlsMaxVersion) SSL_CTX_set_max_proto_version(ctx, impl->options.tlsMaxVersion);
  impl->sslContext.set_verify_mode(ssl::verify_peer);
  boost::system::error_code ignored;
  impl->sslContext.set_default_verify_paths(ignored);
  if (!impl->options.extraCaPem.empty())
    impl->sslContext.add_certificate_authority(net::buffer(impl->options.extraCaPem), ignored);
  return impl;
}

// Ends a connection's loop at once and waits for its thread, unless called on that thread (then the
// caller's owner joins it later). Posted work holds the Impl only by a plain pointer: a loop that has
// already stopped never runs it, and it must not keep the Impl alive from inside its own loop.
bool EndSession(BeastWebSocket::Impl& impl) {
  if (!impl.thread.joinable()) return true;
  bool ended;
  {
    std::lock_guard lock(impl.endMutex);
    ended = impl.ended;
  }
  if (!ended) {
    BeastWebSocket::Impl* raw = &impl;
    net::post(impl.ioc, [raw] {
      raw->closeEmitted = true;
      raw->Finish();
    });
  }
  if (std::this_thread::get_id() == impl.thread.get_id()) return false;
  impl.thread.join();
  return true;
}

}  // namespace

BeastWebSocket::BeastWebSocket(WebSocketOptions options) {
  if (options.tlsMinVersion < TLS1_2_VERSION) options.tlsMinVersion = TLS1_2_VERSION;
  options_ = std::move(options);
  impl_ = NewSession(this, options_);
}

BeastWebSocket::~BeastWebSocket() {
  DetachHandlers();
  std::shared_ptr<Impl> current = Session();
  if (current && !EndSession(*current)) current->thread.detach();  // destroyed from one of its own handlers
  for (auto& old : retired_)
    if (!EndSession(*old)) old->thread.detach();
}

std::shared_ptr<BeastWebSocket::Impl> BeastWebSocket::Session() const {
  std::lock_guard lock(sessionMutex_);
  return impl_;
}

bool BeastWebSocket::WaitIoThreadEnded(std::chrono::milliseconds limit) const {
  std::shared_ptr<Impl> impl = Session();
  return !impl->thread.joinable() || impl->WaitEnded(limit);
}

void BeastWebSocket::Connect(std::string url, Headers headers) {
  std::string refusal = CheckUrl(url, "wss", "ws");
  for (const auto& [name, value] : headers)
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrNul(name) || HasLineBreakOrNul(value))
      refusal = "Request header holds a forbidden character";
  std::shared_ptr<Impl> impl = Session();
  const WebSocketState was = impl->GetState();
  if (was == WebSocketState::Connecting || was == WebSocketState::Open) {
    // The live connection reports the refusal and closes.
    Impl* raw = impl.get();
    net::post(impl->ioc, [raw] { raw->Fail("Socket already connected"); });
    return;
  }
  // A fresh connection: the previous one's loop, timers and late completions go with it.
  if (impl->thread.joinable()) {
    if (!EndSession(*impl)) retired_.push_back(impl);
    for (auto it = retired_.begin(); it != retired_.end();) {
      if ((*it)->thread.get_id() != std::this_thread::get_id() && (*it)->thread.joinable()) {
        (*it)->thread.join();
        it = retired_.erase(it);
      } else {
        ++it;
      }
    }
    impl = NewSession(this, options_);
    std::lock_guard lock(sessionMutex_);
    impl_ = impl;
  }
  impl->SetState(WebSocketState::Connecting);
  AwaitPeer();
  impl->work.emplace(net::make_work_guard(impl->ioc));
  Impl* raw = impl.get();
  net::post(impl->ioc, [raw, url = std::move(url), headers = std::move(headers), refusal]() mutable {
    raw->closeEmitted = false;
    if (!refusal.empty()) return raw->Fail(refusal);
    UrlParts parts = *ParseUrl(url);
    raw->host = parts.host;
    raw->port = std::to_string(parts.port);
    raw->target = parts.target;
    raw->headers = std::move(headers);
    if (parts.scheme == "wss")
      raw->secure = std::make_unique<Impl::SecureStream>(raw->ioc, raw->sslContext);
    else
      raw->plain = std::make_unique<Impl::PlainStream>(raw->ioc);
    raw->Start();
  });
  // The thread keeps its connection alive: a socket destroyed from one of its own handlers lets it run out.
  impl->thread = std::thread([keep = impl] { keep->RunLoop(); });
}

bool BeastWebSocket::SendBinary(Bytes data) {
  std::shared_ptr<Impl> impl = Session();
  if (impl->GetState() != WebSocketState::Open) return false;
  auto message = std::make_shared<Bytes>(std::move(data));
  Impl* raw = impl.get();
  AwaitPeer();
  net::post(impl->ioc, [raw, message] {
    if (raw->finished) return;
    raw->writes.push_back(message);
    raw->Write();
  });
  return true;
}

void BeastWebSocket::Close(std::uint16_t code, std::string reason) {
  std::shared_ptr<Impl> impl = Session();
  const WebSocketState s = impl->GetState();
  if (s != WebSocketState::Connecting && s != WebSocketState::Open) return;
  Impl* raw = impl.get();
  AwaitPeer();
  net::post(impl->ioc, [raw, code, reason = std::move(reason)]() mutable { raw->DoClose(code, std::move(reason)); });
}

WebSocketState BeastWebSocket::State() const { return Session()->GetState(); }

int BeastWebSocket::tlsVersion() const { return Session()->tlsVersion.load(); }

std::chrono::milliseconds BeastWebSocket::waitTime() const { return options_.waitTime; }

bool BeastWebSocket::Ping(std::chrono::milliseconds wait) {
  std::shared_ptr<Impl> impl = Session();
  if (impl->GetState() != WebSocketState::Open) return false;
  if (std::this_thread::get_id() == impl->thread.get_id()) return false;  // would wait on itself
  std::uint64_t before;
  {
    std::lock_guard lock(impl->pingMutex);
    before = impl->pongs;
  }
  net::post(impl->ioc, [impl] {
    if (impl->GetState() != WebSocketState::Open) return;
    impl->WithStream([&](auto& ws) { ws.async_ping({}, [](beast::error_code) {}); });
  });
  std::unique_lock lock(impl->pingMutex);
  return impl->pingCv.wait_for(lock, wait, [&] {
    return impl->pongs > before || impl->GetState() != WebSocketState::Open;
  }) && impl->pongs > before;
}

}  // namespace plat::web
