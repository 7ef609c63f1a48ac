/*
 * Tests the real WebSocket client against servers on the loopback interface, and the fake socket
 * that other tests use. The client calls its handlers on a thread of its own, so Events records
 * each call under a mutex and the test thread sleeps on its condition variable until the expected
 * state is there. Handlers are attached before Connect, since an event may come at any time after
 * it. Besides message content and close codes, the tests bound how long closing and destroying may
 * take. SilentListener and MutePeerConnection supply peers that never answer.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/web/BeastWebSocket.h"
#include "platform/services/web/InFlight.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/FakeWebSocket.h"
#include "platform/testing/Host.h"
#include "platform/testing/LoopbackServer.h"

using eng::testing::LoopbackWebSocketServer;
using eng::testing::TestCertificates;
using plat::web::BeastWebSocket;
using plat::web::Bytes;
using plat::web::WebSocketOptions;
using plat::web::WebSocketState;

namespace {

// Records what a socket reports, from whatever thread it reports on.
struct Events {
  std::mutex mutex;
  std::condition_variable cv;
  bool opened = false;
  std::vector<Bytes> messages;
  std::vector<std::string> errors;
  bool closed = false;
  std::uint16_t closeCode = 0;
  std::string closeReason;
  // One entry for each noted event, in order, so tests can check which thread the handlers ran on.
  std::vector<std::thread::id> threads;

  void Attach(plat::web::WebSocket& s) {
    s.OnOpen([this] { Note([&] { opened = true; }); });
    s.OnMessage([this](const Bytes& b, bool ping) {
      // Pings are left out altogether: they add neither a message nor a thread id.
      if (!ping) Note([&] { messages.push_back(b); });
    });
    s.OnError([this](const std::string& e) { Note([&] { errors.push_back(e); }); });
    s.OnClose([this](std::uint16_t code, const std::string& reason) {
      Note([&] {
        closed = true;
        closeCode = code;
        closeReason = reason;
      });
    });
  }
  // Attaches, connects and waits for the open.
  bool Open(plat::web::WebSocket& s, const std::string& url) {
    Attach(s);
    s.Connect(url);
    // Looks only for the open, so a connection that is refused uses up the full five seconds
    // before this returns false. Tests that expect a refusal wait for opened or closed instead.
    return Wait([&] { return opened; });
  }
  // Runs f with the mutex held. The mutex is not recursive, so f must not call Note or Wait on the
  // same Events.
  template <class F>
  void Note(F f) {
    // Notified under the lock: a waiter that returns and destroys this cannot race the notify.
    std::lock_guard lock(mutex);
    f();
    threads.push_back(std::this_thread::get_id());
    cv.notify_all();
  }
  // The predicate runs under the lock and is tested before the first sleep, so an event that came
  // earlier is not missed. On time-out the result is the predicate's last value.
  template <class P>
  bool Wait(P pred, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, limit, [&] { return pred(); });
  }
};

// A loopback port that takes TCP connections (the kernel completes them) but never answers a byte.
struct SilentListener {
  int fd = -1;
  // Stays 0 when any step of the setup failed; tests check for that before they use the port.
  std::uint16_t port = 0;
  SilentListener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port stays 0 and the kernel picks a free one; getsockname then reads back
    // which. Parallel runs therefore do not fight over a fixed port.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The steps run left to right and stop at the first failure. The early return leaves the
    // descriptor to the destructor.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port = ntohs(addr.sin_port);
  }
  ~SilentListener() {
    if (fd >= 0) ::close(fd);
  }
};

Bytes BytePattern(std::size_t n) {
  Bytes b(n);
  // Content depends on both position and length, so shifted, cut or swapped messages do not
  // compare equal. For n = 126 the bytes start 126, 133, 140; for n = 125 they start 125, 132,
  // 139. Values wrap at 256.
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + (n & 0xff));
  return b;
}

// A socket open to a loopback peer that reads and answers nothing, waiting 300 ms for answers.
struct MutePeerConnection {
  static LoopbackWebSocketServer::Options Mute() {
    LoopbackWebSocketServer::Options options;
    options.mute = true;
    return options;
  }
  static WebSocketOptions ShortWait() {
    WebSocketOptions so;
    // Tests measure against this value: the ping test expects at least 290 ms and the close test
    // at least 250 ms. Change them together.
    so.waitTime = std::chrono::milliseconds(300);
    return so;
  }
  bool Open() { return ev.Open(socket, server.url()); }
  // Declared before the socket and so built first; the server is already there when Open asks for
  // its URL.
  LoopbackWebSocketServer server{Mute()};
  BeastWebSocket socket{ShortWait()};
  Events ev;
};

}  // namespace

TEST(BeastWebSocket, EchoesAtFrameLengthBoundaries) {
  LoopbackWebSocketServer server;
  BeastWebSocket socket;
  Events ev;
  ev.Attach(socket);
  // A socket that was never connected already reports 3, the same value as after a close.
  EXPECT_EQ(socket.ReadyState(), 3);
  socket.Connect(server.url("/battle?token=t"), {{"X-Client", "1"}});
  // Waiting for either event makes a failed connect show at once; the next line then tells which
  // it was.
  ASSERT_TRUE(ev.Wait([&] { return ev.opened || ev.closed; }));
  ASSERT_TRUE(ev.opened);
  EXPECT_EQ(socket.ReadyState(), 1);
  // The WebSocket frame header has three length forms: up to 125 in the short field, 126 to 65535
  // in 16 bits, and 64 bits above that. The sizes sit on both sides of each step, plus an empty
  // message and one of 1 MiB.
  const std::size_t sizes[] = {0, 125, 126, 65535, 65536, 1u << 20};
  for (std::size_t n : sizes) ASSERT_TRUE(socket.SendBinary(BytePattern(n)));
  ASSERT_TRUE(ev.Wait([&] { return ev.messages.size() == std::size(sizes); }));
  // Comparing by index also proves that the echoes came back in the order sent.
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    SCOPED_TRACE(sizes[i]);
    EXPECT_EQ(ev.messages[i], BytePattern(sizes[i]));
  }
  auto handshakes = server.handshakeHeaders();
  ASSERT_EQ(handshakes.size(), 1u);
  // Looked up in lower case although sent as "X-Client", since header names ignore case.
  ASSERT_TRUE(handshakes[0].Has("x-client"));
  EXPECT_EQ(*handshakes[0].Find("x-client"), "1");
  EXPECT_TRUE(socket.Ping());
  // No handler may have run on the thread that called Connect and SendBinary.
  for (auto id : ev.threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(BeastWebSocket, CloseCodesAreKept) {
  {
    LoopbackWebSocketServer server;
    BeastWebSocket socket;
    Events ev;
    ASSERT_TRUE(ev.Open(socket, server.url()));
    server.CloseAll(4001, "room gone");
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_EQ(ev.closeCode, 4001);
    EXPECT_EQ(ev.closeReason, "room gone");
    EXPECT_EQ(socket.ReadyState(), 3);
    // After the close, a send must report failure through its result.
    EXPECT_FALSE(socket.SendBinary({1}));
  }
  {
    LoopbackWebSocketServer server;
    BeastWebSocket socket;
    Events ev;
    ASSERT_TRUE(ev.Open(socket, server.url()));
    socket.Close(1000, "done");
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_EQ(ev.closeCode, 1000);
    // The client's close event does not mean that the server has noted the code yet, so this polls
    // before reading it.
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return !server.closeCodesReceived().empty(); }));
    EXPECT_EQ(server.closeCodesReceived()[0], 1000);
  }
  // A close frame with no status code is 1005; no close frame at all is 1006.
  for (const bool frame : {true, false}) {
    SCOPED_TRACE(frame ? "close frame without a code" : "dropped");
    LoopbackWebSocketServer server;
    BeastWebSocket socket;
    Events ev;
    ASSERT_TRUE(ev.Open(socket, server.url()));
    // Passing 0 makes the server send a close frame that carries no code, while DropAll ends the
    // connection without a frame.
    if (frame)
      server.CloseAll(0);
    else
      server.DropAll();
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_EQ(ev.closeCode, frame ? 1005 : 1006);
    EXPECT_EQ(ev.closeReason, "");
  }
}

TEST(BeastWebSocket, OversizedMessageClosesWith1009) {
  LoopbackWebSocketServer server;
  BeastWebSocket socket;
  Events ev;
  ASSERT_TRUE(ev.Open(socket, server.url()));
  // 16,777,217 bytes, one more than 16 MiB. The message must not be delivered, not even in part;
  // the socket closes with 1009, the standard code for a message that is too big.
  server.SendAll(Bytes((16u << 20) + 1, 0x5a));
  ASSERT_TRUE(ev.Wait([&] { return ev.closed; }, std::chrono::seconds(10)));
  EXPECT_EQ(ev.closeCode, 1009);
  EXPECT_TRUE(ev.messages.empty());
}

// A socket waits on its peer (counts as in flight) from its connect to the open, from a send to the next message,
// and from its close to the close; open and quiet, or before a muted peer's answer that never comes, it does
// not or does.
TEST(BeastWebSocket, WaitsOnItsPeerFromEachConnectSendAndCloseUntilTheAnswer) {
  using plat::web::InFlight;
  // The count is shared by the whole process, so the checks compare with this starting value and
  // not with zero.
  const int before = InFlight::Count();
  {
    LoopbackWebSocketServer server;
    BeastWebSocket socket;
    Events ev;
    // Attached and connected in two steps, since Events::Open would return only after the open,
    // too late to see the connect being counted.
    ev.Attach(socket);
    socket.Connect(server.url());
    EXPECT_EQ(InFlight::Count(), before + 1);
    ASSERT_TRUE(ev.Wait([&] { return ev.opened; }));
    EXPECT_EQ(InFlight::Count(), before);
    ASSERT_TRUE(socket.SendBinary({1, 2, 3}));
    EXPECT_EQ(InFlight::Count(), before + 1);
    ASSERT_TRUE(ev.Wait([&] { return ev.messages.size() == 1; }));
    EXPECT_EQ(InFlight::Count(), before);
    socket.Close(1000, "done");
    EXPECT_EQ(InFlight::Count(), before + 1);
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_EQ(InFlight::Count(), before);
  }
  {
    MutePeerConnection c;
    ASSERT_TRUE(c.Open());
    ASSERT_TRUE(c.socket.SendBinary({1}));
    // The mute peer sends no echo, so the send must still count as waiting after this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(InFlight::Count(), before + 1);
  }
  // A socket destroyed while it waits counts out.
  EXPECT_EQ(InFlight::Count(), before);
}

TEST(BeastWebSocket, MutePeerFailsPing) {
  MutePeerConnection c;
  ASSERT_TRUE(c.Open());
  auto start = std::chrono::steady_clock::now();
  // Ping blocks until the answer or the wait time, so the time it takes shows that it really
  // waited. The bound is 10 ms under the 300 ms wait, as leeway for the clocks.
  EXPECT_FALSE(c.socket.Ping());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
}

TEST(BeastWebSocket, TlsPeersAreVerified) {
  TestCertificates ca = TestCertificates::Make(true);
  struct Case {
    const char* name;
    TestCertificates serverCerts;
    int serverMin, serverMax;
    bool trustCa;
    bool opens;
  };
  // The one peer that opens is signed by a CA the client was given and shares TLS 1.2 with it.
  // Each other row breaks one condition: a self-signed certificate, a CA that is not trusted, or
  // no common version.
  const Case cases[] = {
      {"self-signed peer", TestCertificates::Make(false), 0, 0, false, false},
      {"test CA not trusted", ca, 0, 0, false, false},
      {"test CA trusted, TLS 1.2 pinned", ca, 0, 0, true, true},
      {"peer speaks only TLS 1.3", ca, TLS1_3_VERSION, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackWebSocketServer::Options options;
    options.tls = true;
    options.certificates = c.serverCerts;
    options.tlsMinVersion = c.serverMin;
    options.tlsMaxVersion = c.serverMax;
    LoopbackWebSocketServer server(options);
    WebSocketOptions so;
    // Minimum and maximum are equal, so the client offers exactly one version and the last row has
    // nothing to agree on.
    so.tlsMinVersion = TLS1_2_VERSION;
    so.tlsMaxVersion = TLS1_2_VERSION;
    if (c.trustCa) so.extraCaPem = ca.caPem;
    BeastWebSocket socket(so);
    Events ev;
    ev.Attach(socket);
    socket.Connect(server.url("/s"));
    ASSERT_TRUE(ev.Wait([&] { return ev.opened || ev.closed; }));
    EXPECT_EQ(ev.opened, c.opens);
    if (c.opens) {
      EXPECT_EQ(socket.tlsVersion(), TLS1_2_VERSION);
      ASSERT_TRUE(socket.SendBinary({1, 2, 3}));
      ASSERT_TRUE(ev.Wait([&] { return !ev.messages.empty(); }));
    } else {
      EXPECT_FALSE(ev.errors.empty());
      // The refusal has to come during the TLS handshake, before the server gets as far as a
      // WebSocket session.
      EXPECT_EQ(server.sessionCount(), 0);
    }
  }
}

TEST(BeastWebSocket, RefusedBeforeConnecting) {
  // In turn: unencrypted ws to a host that is not loopback, a scheme that is not a WebSocket one,
  // and a header value with a line break, which would start a new header line in the upgrade
  // request.
  const std::pair<const char*, plat::web::Headers> cases[] = {
      {"ws://example.com/x", {}},
      {"http://127.0.0.1/x", {}},
      {"ws://127.0.0.1:1/x", {{"X-Token", "a\r\nb"}}},
  };
  for (const auto& [url, headers] : cases) {
    SCOPED_TRACE(url);
    BeastWebSocket socket;
    Events ev;
    ev.Attach(socket);
    socket.Connect(url, headers);
    // A refusal is reported as an ordinary close with 1006, so callers need only one path for
    // failed connects.
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_FALSE(ev.opened);
    EXPECT_EQ(ev.closeCode, 1006);
  }
}

TEST(BeastWebSocket, DetachedSocketReachesNobodyAndEventsReachTheMainThreadInOrder) {
  eng::testing::Host host;  // installs the fake socket hub, so the real socket is made directly
  LoopbackWebSocketServer server;
  auto socket = std::make_shared<BeastWebSocket>();
  std::vector<int> seenOnMain;
  std::mutex mutex;
  std::atomic<int> received{0};
  socket->OnMessage([&](const Bytes& b, bool ping) {
    if (ping) return;
    int value = b.empty() ? -1 : b[0];
    ++received;
    // Handlers run on the socket's thread. The vector needs no lock, because only the posted
    // functions touch it, and they run on the main thread during host.Frame. The value is copied,
    // as b belongs to the handler call.
    eng::MainThreadQueue::Post([&seenOnMain, value] { seenOnMain.push_back(value); });
  });
  Events ev;
  // Only the open goes to ev here; messages go to the handler above.
  socket->OnOpen([&] { ev.Note([&] { ev.opened = true; }); });
  socket->Connect(server.url());
  ASSERT_TRUE(ev.Wait([&] { return ev.opened; }));
  for (std::uint8_t i = 0; i < 50; ++i) socket->SendBinary({i});
  ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return received == 50; }));
  host.Frame();
  ASSERT_EQ(seenOnMain.size(), 50u);
  // The order must hold over both hops, from the socket to its handler and from the queue to the
  // main thread.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(seenOnMain[i], i);

  socket->DetachHandlers();
  // Causes an echo and then a close after the handlers are gone. With no close event to wait for,
  // the test polls ReadyState, and the count must still be 50.
  socket->SendBinary({9});
  server.CloseAll(1000);
  ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return socket->ReadyState() == 3; }));
  host.Frame();
  EXPECT_EQ(received, 50);
}

TEST(FakeWebSocket, HostHubMakesFakesThatCallBackOnAnotherThread) {
  eng::testing::Host host;
  auto& hub = host.sockets();
  hub.otherThread = true;
  auto socket = plat::web::WebSocketFactory::Current().Create();
  auto fake = hub.last();
  // The factory's product and the hub's latest fake are one object: code under test holds it as a
  // socket, the test steers it as a peer.
  ASSERT_EQ(fake.get(), socket.get());
  Events ev;
  ev.Attach(*socket);
  socket->Connect("wss://battle.test/room?token=t", {{"X-A", "1"}});
  EXPECT_EQ(socket->ReadyState(), 0);
  fake->PeerOpen();
  // Checked without a Wait: the fake's PeerOpen returns only once the handler has run on the other
  // thread.
  EXPECT_TRUE(ev.opened);
  EXPECT_TRUE(socket->SendBinary({1, 2}));
  fake->PeerSend({3});
  fake->PeerPing({4});
  fake->PeerClose(4001, "x");
  EXPECT_EQ(fake->sent(), (std::vector<Bytes>{{1, 2}}));
  // The ping with 4 is missing here because Events skips pings.
  EXPECT_EQ(ev.messages, (std::vector<Bytes>{{3}}));
  EXPECT_EQ(ev.closeCode, 4001);
  for (auto id : ev.threads) EXPECT_NE(id, std::this_thread::get_id());
}

// Tearing a socket down must not wait for any of its connect or handshake timers: the game replaces
// battle sockets on the main thread.
TEST(BeastWebSocket, DestroyingReturnsAtOnceInEveryState) {
  TestCertificates ca = TestCertificates::Make(true);
  struct Case {
    const char* name;
    bool tls;
    bool silent;        // the peer never answers the TLS hello or the upgrade: the socket stays connecting
    bool closeFirst;    // a finished Close before the socket goes
    bool closeAndDrop;  // Close and destroy at once, the close still in flight
  };
  const Case cases[] = {
      {"ws open", false, false, false, false},
      {"wss open", true, false, false, false},
      {"ws closed", false, false, true, false},
      {"wss closed", true, false, true, false},
      {"ws closing", false, false, false, true},
      {"ws upgrade unanswered", false, true, false, false},
      {"wss TLS hello unanswered", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackWebSocketServer::Options options;
    options.tls = c.tls;
    options.certificates = ca;
    LoopbackWebSocketServer server(options);
    SilentListener silent;
    // Without this, a failed listener would leave port 0 and the silent rows would test a refused
    // connect instead.
    ASSERT_NE(silent.port, 0);
    WebSocketOptions so;
    so.extraCaPem = ca.caPem;
    auto socket = std::make_unique<BeastWebSocket>(so);
    Events ev;
    ev.Attach(*socket);
    if (c.silent)
      socket->Connect((c.tls ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(silent.port) + "/room");
    else
      socket->Connect(server.url("/room"));
    if (c.silent) {
      // Long enough for the TCP connect; the handshake then waits on the peer.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_EQ(socket->State(), WebSocketState::Connecting);
    } else {
      ASSERT_TRUE(ev.Wait([&] { return ev.opened || ev.closed; }));
      ASSERT_TRUE(ev.opened);
      ASSERT_TRUE(socket->SendBinary({1, 2, 3}));
      // The echo proves that reads and writes are running in both directions before the teardown
      // starts.
      ASSERT_TRUE(ev.Wait([&] { return !ev.messages.empty(); }));
    }
    if (c.closeFirst) {
      socket->Close(1000, "bye");
      ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
      EXPECT_EQ(ev.closeCode, 1000);
    }
    // No wait here, so that the destructor meets a close handshake still under way.
    if (c.closeAndDrop) socket->Close(1000, "bye");
    // The clock starts after all setup, so only the destructor is timed.
    const auto start = std::chrono::steady_clock::now();
    socket.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

// A socket that has been opened and closed can open again, and its teardown is still quick.
TEST(BeastWebSocket, ReopensAfterCloseAndStillTearsDownAtOnce) {
  LoopbackWebSocketServer server;
  auto socket = std::make_unique<BeastWebSocket>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Events ev;
    ASSERT_TRUE(ev.Open(*socket, server.url()));
    ASSERT_TRUE(socket->SendBinary({static_cast<std::uint8_t>(round)}));
    ASSERT_TRUE(ev.Wait([&] { return !ev.messages.empty(); }));
    EXPECT_EQ(ev.messages[0], Bytes{static_cast<std::uint8_t>(round)});
    // The code differs by round, 4000 and then 4001, so a code left over from the first connection
    // would fail the second check.
    socket->Close(4000 + round, "next");
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }));
    EXPECT_EQ(ev.closeCode, 4000 + round);
    // The handlers point into ev, which ends with this round while the socket lives on.
    socket->DetachHandlers();
  }
  const auto start = std::chrono::steady_clock::now();
  socket.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A peer that never answers our close frame is dropped after the wait time, with our own code; also when
// the close is asked for while a write stalls (the peer reads nothing) beside the read that is always
// pending: the close frame waits behind the write.
TEST(BeastWebSocket, CloseToAMutePeerEndsAfterTheWaitTime) {
  for (bool stalledWrite : {false, true}) {
    SCOPED_TRACE(stalledWrite);
    MutePeerConnection c;
    ASSERT_TRUE(c.Open());
    if (stalledWrite) {
      ASSERT_TRUE(c.socket.SendBinary(BytePattern(32u << 20)));  // far more than the socket buffers hold
      // Gives the write time to fill the buffers and stall before Close is called.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto start = std::chrono::steady_clock::now();
    c.socket.Close(4002, "leaving");
    ASSERT_TRUE(c.ev.Wait([&] { return c.ev.closed; }, std::chrono::seconds(3)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    // Reports the code given to Close, not 1006, although the connection ended without the peer's
    // close frame.
    EXPECT_EQ(c.ev.closeCode, 4002);
    EXPECT_EQ(c.socket.State(), WebSocketState::Closed);
  }
}

// Whatever ends a connection, its I/O thread ends right after (no timer of the stream keeps it), and the
// next Connect of the same socket meets nothing of the old connection.
TEST(BeastWebSocket, EveryKindOfCloseEndsTheIoThreadPromptly) {
  TestCertificates ca = TestCertificates::Make(true);
  enum class Kind { Ours, Peers, PeerCodeAbove4000, Dropped, TlsRefused, TimedOut, CloseWhileConnecting, BadUrl };
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case cases[] = {
      {"our close", Kind::Ours},
      {"the peer's close", Kind::Peers},
      {"the peer's close with 4003", Kind::PeerCodeAbove4000},
      {"TCP connection dropped", Kind::Dropped},
      {"TLS peer not trusted", Kind::TlsRefused},
      {"upgrade unanswered until the time-out", Kind::TimedOut},
      {"closed while connecting", Kind::CloseWhileConnecting},
      {"refused URL", Kind::BadUrl},
  };
  constexpr auto kBound = std::chrono::milliseconds(500);
  // Shared by all rows and touched only by the reconnects, so nothing done to a row's own server
  // can affect them.
  LoopbackWebSocketServer echo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackWebSocketServer::Options untrusted;
    untrusted.tls = true;
    // Self-signed, while the client trusts only the CA made above, so the TLS row must be refused.
    untrusted.certificates = TestCertificates::Make(false);
    LoopbackWebSocketServer tlsServer(untrusted);
    LoopbackWebSocketServer server;
    SilentListener silent;
    ASSERT_NE(silent.port, 0);
    WebSocketOptions so;
    so.extraCaPem = ca.caPem;
    // Keeps the unanswered upgrade well inside the five seconds allowed for its close below.
    so.connectTimeout = std::chrono::seconds(1);
    auto socket = std::make_unique<BeastWebSocket>(so);
    Events ev;
    ev.Attach(*socket);
    // Brings the socket to the state from which it is to end; the second switch then ends it.
    switch (c.kind) {
      case Kind::Ours:
      case Kind::Peers:
      case Kind::PeerCodeAbove4000:
      case Kind::Dropped:
        socket->Connect(server.url("/room"));
        ASSERT_TRUE(ev.Wait([&] { return ev.opened; }));
        break;
      case Kind::TlsRefused: socket->Connect(tlsServer.url("/room")); break;
      case Kind::TimedOut:
      case Kind::CloseWhileConnecting:
        socket->Connect("ws://127.0.0.1:" + std::to_string(silent.port) + "/room");
        break;
      case Kind::BadUrl: socket->Connect("ws://example.com/room"); break;
    }
    switch (c.kind) {
      case Kind::Ours: socket->Close(1000, "bye"); break;
      case Kind::Peers: server.CloseAll(1000, "bye"); break;
      case Kind::PeerCodeAbove4000: server.CloseAll(4003, "room gone"); break;
      case Kind::Dropped: server.DropAll(); break;
      case Kind::CloseWhileConnecting:
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        socket->Close(1000, "never mind");
        break;
      // The refused TLS peer, the time-out and the bad URL end without further help.
      default: break;
    }
    ASSERT_TRUE(ev.Wait([&] { return ev.closed; }, std::chrono::seconds(5)));
    const auto closedAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(socket->WaitIoThreadEnded(kBound));
    // WaitIoThreadEnded has its own limit; this also bounds the time measured from outside,
    // starting when the close event was seen.
    EXPECT_LT(std::chrono::steady_clock::now() - closedAt, kBound);
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    if (c.kind == Kind::PeerCodeAbove4000) {
      EXPECT_EQ(ev.closeCode, 4003);
    }

    // The same socket connects again and hears only its new connection.
    socket->DetachHandlers();
    Events again;
    ASSERT_TRUE(again.Open(*socket, echo.url("/next")));
    ASSERT_TRUE(socket->SendBinary({9}));
    ASSERT_TRUE(again.Wait([&] { return !again.messages.empty(); }));
    // Leaves time for a late event of the old connection to turn up in the new recorder.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
      // The connection is still open and its thread may write to the recorder, so the fields are
      // read under the lock.
      std::lock_guard lock(again.mutex);
      EXPECT_FALSE(again.closed);
      EXPECT_TRUE(again.errors.empty());
      EXPECT_EQ(again.messages, std::vector<Bytes>{{9}});
    }
    // With a zero limit this only asks whether the thread has ended. It must not have, since the
    // new connection is open.
    EXPECT_FALSE(socket->WaitIoThreadEnded(std::chrono::milliseconds(0)));
    const auto start = std::chrono::steady_clock::now();
    socket.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kBound);
  }
}
