/*
 * Runs a WebSocket server on the loopback interface, plain or over TLS, and can make the
 * certificates for it. One I/O thread accepts sockets, and each becomes a session that goes
 * through the optional TLS handshake, the HTTP upgrade and then a loop of reading and answering.
 * Session state belongs to that thread, so public calls post their work to it and return at once.
 * The handler and the recorded handshakes and close codes are shared with callers under a mutex.
 */
#include "platform/testing/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace eng::testing {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using plat::web::Bytes;

// ---- certificates

namespace {

// Frees the key when the scope ends, also when a later step throws. It must not be copied, or the
// key would be freed twice.
struct KeyPtr {
  EVP_PKEY* p = nullptr;
  ~KeyPtr() { EVP_PKEY_free(p); }
};
struct CertPtr {
  X509* p = nullptr;
  ~CertPtr() { X509_free(p); }
};

std::string ToPem(X509* cert) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  // The bytes belong to the BIO and have no terminating zero, so they are copied by length before
  // it is freed.
  std::string out(data, static_cast<std::size_t>(size));
  BIO_free(bio);
  return out;
}

std::string ToPem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  // The null cipher writes the key unencrypted, so it can be loaded without a password.
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  std::string out(data, static_cast<std::size_t>(size));
  BIO_free(bio);
  return out;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("certificate extension");
  // X509_add_ext stores its own copy, so ours is freed afterwards; -1 appends it at the end.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// Without an issuer the certificate is self-signed: its own name and key stand in for the
// issuer's. The caller owns the result.
X509* MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa, long serial) {
  X509* cert = X509_new();
  // The field counts from zero, so 2 means version 3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Valid from an hour ago, which tolerates small clock differences, until a day from now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : cert;
  if (isCa) {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
    // Clients check the host against these names, so they cover both the name and the address of
    // the loopback host.
    AddExtension(cert, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
  }
  // Signing comes last because the signature covers everything set above.
  X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
  return cert;
}

}  // namespace

TestCertificates TestCertificates::Make(bool signedByCa) {
  TestCertificates out;
  KeyPtr leafKey{EVP_EC_gen("P-256")};
  if (!leafKey.p) throw std::runtime_error("key generation");
  if (signedByCa) {
    // The CA key lives only in this block; callers get the CA certificate to trust but cannot sign
    // more with it. A self-signed result leaves caPem empty.
    KeyPtr caKey{EVP_EC_gen("P-256")};
    CertPtr ca{MakeCert(caKey.p, "Loopback Test CA", nullptr, nullptr, true, 1)};
    CertPtr leaf{MakeCert(leafKey.p, "localhost", ca.p, caKey.p, false, 2)};
    out.caPem = ToPem(ca.p);
    out.certPem = ToPem(leaf.p);
  } else {
    CertPtr leaf{MakeCert(leafKey.p, "localhost", nullptr, nullptr, false, 3)};
    out.certPem = ToPem(leaf.p);
  }
  out.keyPem = ToPem(leafKey.p);
  return out;
}

// ---- server

struct SessionBase {
  virtual ~SessionBase() = default;
  virtual void Send(std::shared_ptr<Bytes> data) = 0;
  virtual void Close(std::uint16_t code, std::string reason) = 0;
  virtual void Kill() = 0;
};

struct LoopbackWebSocketServer::Impl : std::enable_shared_from_this<Impl> {
  Options options;
  net::io_context ioc;
  // Keeps run() from returning while no operation is pending; the destructor releases it.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
  ssl::context sslContext{ssl::context::tls_server};
  // Declared after ioc because it is built on it and must be destroyed before it.
  tcp::acceptor acceptor{ioc};
  std::thread thread;
  std::uint16_t port = 0;

  mutable std::mutex mutex;
  Handler handler;
  std::vector<plat::web::Headers> handshakes;
  std::vector<std::uint16_t> closeCodes;
  std::vector<std::shared_ptr<SessionBase>> sessions;  // I/O thread

  void Accept();
};

namespace {

template <class Stream>
struct Session : SessionBase, std::enable_shared_from_this<Session<Stream>> {
  using Impl = LoopbackWebSocketServer::Impl;
  Impl* server;  // outlives every session (joined before it goes)
  websocket::stream<Stream> ws;
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  // The front message stays here while it is being written and is removed on completion.
  std::deque<std::shared_ptr<Bytes>> writes;
  // Beast allows one asynchronous write at a time on a stream.
  bool writing = false;
  bool open = false;
  bool finished = false;  // closed, killed or failed: nothing more is sent
  // A close asked for before the handshake ended (the client can see "open" first) is done right after it.
  std::optional<std::pair<std::uint16_t, std::string>> pendingClose;

  template <class... Args>
  Session(Impl* s, Args&&... args) : server(s), ws(std::forward<Args>(args)...) {}

  void Start() {
    // Each pending operation holds this pointer, so the session outlives its callbacks even after
    // the server's list is cleared.
    auto self = this->shared_from_this();
    if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
      ws.next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
        if (!ec) self->ReadRequest();
      });
    } else {
      ReadRequest();
    }
  }

  void ReadRequest() {
    auto self = this->shared_from_this();
    // The upgrade request is read separately so that its headers can be recorded before it is
    // accepted.
    http::async_read(ws.next_layer(), buffer, request, [self](beast::error_code ec, std::size_t) {
      if (ec || !websocket::is_upgrade(self->request)) {
        self->finished = true;
        return;
      }
      {
        std::lock_guard lock(self->server->mutex);
        plat::web::Headers seen;
        for (const auto& field : self->request)
          seen.Add(std::string(field.name_string()), std::string(field.value()));
        self->server->handshakes.push_back(std::move(seen));
      }
      self->ws.read_message_max(self->server->options.maxMessageBytes);
      self->ws.async_accept(self->request, [self](beast::error_code ec) {
        if (ec) {
          self->finished = true;
          return;
        }
        self->open = true;
        if (self->pendingClose) {
          // Emptied before Close runs, with open already true, so this time the close goes out.
          // Messages queued earlier are not sent.
          auto [code, reason] = *std::exchange(self->pendingClose, std::nullopt);
          self->Close(code, std::move(reason));
          return;
        }
        // Beast handles pings and close frames only during a read, so a mute server leaves those
        // unanswered too.
        if (!self->server->options.mute) self->Read();
        // Sends what was queued while the handshake was still running.
        self->Write();
      });
    });
  }

  void Read() {
    auto self = this->shared_from_this();
    ws.async_read(buffer, [self](beast::error_code ec, std::size_t) {
      if (ec) {
        self->open = false;
        self->finished = true;
        // Only a proper WebSocket close has a code to record; a lost connection just ends the
        // session.
        if (ec == websocket::error::closed) {
          std::lock_guard lock(self->server->mutex);
          self->server->closeCodes.push_back(static_cast<std::uint16_t>(self->ws.reason().code));
        }
        return;
      }
      auto data = self->buffer.data();
      Bytes message(static_cast<const std::uint8_t*>(data.data()), static_cast<const std::uint8_t*>(data.data()) + data.size());
      // The next read appends to the buffer, so this message must be removed from it first.
      self->buffer.consume(self->buffer.size());
      LoopbackWebSocketServer::Handler h;
      {
        std::lock_guard lock(self->server->mutex);
        // Copied under the lock and called outside it, so the handler can use server methods that
        // take the mutex.
        h = self->server->handler;
      }
      // With no handler the message is echoed; a handler that returns nothing sends no answer.
      std::optional<Bytes> answer = h ? h(message) : std::optional<Bytes>(std::move(message));
      if (answer) self->Send(std::make_shared<Bytes>(std::move(*answer)));
      self->Read();
    });
  }

  void Send(std::shared_ptr<Bytes> data) override {
    if (finished) return;
    writes.push_back(std::move(data));  // sent once the handshake has ended
    Write();
  }

  void Write() {
    if (writing || writes.empty() || !open) return;
    writing = true;
    auto self = this->shared_from_this();
    auto message = writes.front();
    ws.binary(true);
    // The callback holds the message so its bytes stay valid until the write ends.
    ws.async_write(net::buffer(*message), [self, message](beast::error_code ec, std::size_t) {
      self->writing = false;
      self->writes.pop_front();
      if (!ec) self->Write();
    });
  }

  void Close(std::uint16_t code, std::string reason) override {
    if (finished) return;
    if (!open) {
      // Asking again before the handshake ends replaces the earlier code and reason.
      pendingClose.emplace(code, std::move(reason));
      return;
    }
    // Set before the close starts, so Send drops new messages and Write starts no queued ones.
    open = false;
    finished = true;
    auto self = this->shared_from_this();
    ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                   [self](beast::error_code) {});
  }

  void Kill() override {
    open = false;
    finished = true;
    beast::error_code ignored;
    // Closes the TCP socket without a close frame, so the client sees a lost connection rather
    // than a WebSocket close.
    beast::get_lowest_layer(ws).socket().close(ignored);
  }
};

}  // namespace

void LoopbackWebSocketServer::Impl::Accept() {
  auto self = shared_from_this();
  acceptor.async_accept([self](beast::error_code ec, tcp::socket socket) {
    // Closing the acceptor ends up here, which stops the chain of accepts.
    if (ec) return;
    std::shared_ptr<SessionBase> session;
    if (self->options.tls) {
      auto s = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(self.get(), std::move(socket), self->sslContext);
      s->Start();
      session = s;
    } else {
      auto s = std::make_shared<Session<beast::tcp_stream>>(self.get(), std::move(socket));
      s->Start();
      session = s;
    }
    // Sessions stay listed until the server is destroyed; finished ones ignore Send and Close.
    self->sessions.push_back(session);
    self->Accept();
  });
}

LoopbackWebSocketServer::LoopbackWebSocketServer(Options options) : impl_(std::make_shared<Impl>()) {
  impl_->options = std::move(options);
  if (impl_->options.tls) {
    const TestCertificates& c = impl_->options.certificates;
    impl_->sslContext.use_certificate_chain(net::buffer(c.certPem));
    impl_->sslContext.use_private_key(net::buffer(c.keyPem), ssl::context::pem);
    SSL_CTX* ctx = impl_->sslContext.native_handle();
    // Zero leaves the TLS library's own limit in place, here and for the maximum.
    if (impl_->options.tlsMinVersion) SSL_CTX_set_min_proto_version(ctx, impl_->options.tlsMinVersion);
    if (impl_->options.tlsMaxVersion) SSL_CTX_set_max_proto_version(ctx, impl_->options.tlsMaxVersion);
  }
  // Port 0 lets the system choose a free port, so servers can run side by side; the real number is
  // read after binding.
  tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(net::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  impl_->port = impl_->acceptor.local_endpoint().port();
  impl_->work.emplace(net::make_work_guard(impl_->ioc));
  // The first accept is started before the thread, so run() has work as soon as it begins.
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
  auto impl = impl_;
  // Closing is posted because the acceptor and sessions are in use on the I/O thread.
  net::post(impl->ioc, [impl] {
    beast::error_code ignored;
    impl->acceptor.close(ignored);
    for (auto& s : impl->sessions) s->Kill();
    impl->sessions.clear();
  });
  impl.reset();
  // With the guard gone, run() returns once the cancelled operations have called back. The join
  // must come before impl_ is released, as the thread uses it through a plain pointer.
  impl_->work.reset();
  impl_->thread.join();
}

std::uint16_t LoopbackWebSocketServer::port() const { return impl_->port; }

std::string LoopbackWebSocketServer::url(const std::string& path) const {
  return (impl_->options.tls ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(impl_->port) + path;
}

void LoopbackWebSocketServer::SetHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // Takes effect with the next message; a call in progress keeps its own copy.
  impl_->handler = std::move(handler);
}

void LoopbackWebSocketServer::SendAll(Bytes data) {
  auto impl = impl_;
  // All sessions share one buffer, which lives until the last of them has written it.
  auto shared = std::make_shared<Bytes>(std::move(data));
  net::post(impl->ioc, [impl, shared] {
    for (auto& s : impl->sessions) s->Send(shared);
  });
}

void LoopbackWebSocketServer::CloseAll(std::uint16_t code, std::string reason) {
  auto impl = impl_;
  net::post(impl->ioc, [impl, code, reason] {
    for (auto& s : impl->sessions) s->Close(code, reason);
  });
}

void LoopbackWebSocketServer::DropAll() {
  auto impl = impl_;
  net::post(impl->ioc, [impl] {
    for (auto& s : impl->sessions) s->Kill();
  });
}

std::vector<plat::web::Headers> LoopbackWebSocketServer::handshakeHeaders() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->handshakes;
}

std::vector<std::uint16_t> LoopbackWebSocketServer::closeCodesReceived() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->closeCodes;
}

int LoopbackWebSocketServer::sessionCount() const {
  std::lock_guard lock(impl_->mutex);
  // Counts the upgrade requests seen so far, so it does not fall when a session ends.
  return static_cast<int>(impl_->handshakes.size());
}

bool LoopbackWebSocketServer::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the time, so even a zero limit checks it once. It runs on the
  // calling thread, about every 2 ms.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace eng::testing
