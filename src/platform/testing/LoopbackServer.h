#pragma once
// Loopback peers for tests: a Beast WebSocket server (ws or wss) on 127.0.0.1 with its own I/O thread,
// and certificates made at run time (a test CA and a leaf for localhost / 127.0.0.1, or a self-signed leaf).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/web/WebTypes.h"

namespace eng::testing {

struct TestCertificates {
  std::string caPem;    // empty for a self-signed leaf
  std::string certPem;  // the server's certificate
  std::string keyPem;   // the server's private key
  // signedByCa false: the leaf signs itself, so no client trusts it.
  static TestCertificates Make(bool signedByCa = true);
};

class LoopbackWebSocketServer {
 public:
  struct Options {
    bool tls = false;
    TestCertificates certificates;  // used when tls
    int tlsMinVersion = 0;          // OpenSSL numbers; 0: library bounds
    int tlsMaxVersion = 0;
    bool mute = false;               // accepts, then never reads (no pongs, no echoes)
    std::size_t maxMessageBytes = 64u << 20;
  };
  // Called on the server thread for each message; returns the answer to send, or nothing. Default: echo.
  using Handler = std::function<std::optional<plat::web::Bytes>(const plat::web::Bytes&)>;

  explicit LoopbackWebSocketServer(Options options);
  LoopbackWebSocketServer() : LoopbackWebSocketServer(Options{}) {}
  ~LoopbackWebSocketServer();

  std::uint16_t port() const;
  // "ws://127.0.0.1:port/path", or "wss://localhost:port/path" with tls.
  std::string url(const std::string& path = "/") const;
  void SetHandler(Handler handler);

  // Sends to / closes every open session.
  void SendAll(plat::web::Bytes data);
  void CloseAll(std::uint16_t code, std::string reason = {});
  // Breaks off every open session's TCP connection without a close frame.
  void DropAll();

  // What the server saw (thread-safe copies).
  std::vector<plat::web::Headers> handshakeHeaders() const;
  std::vector<std::uint16_t> closeCodesReceived() const;
  int sessionCount() const;
  // Polls until the predicate holds or the time passes.
  static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace eng::testing
