#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "LoopbackHttp.h"
#include "WebScript.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/InFlight.h"
#include "platform/services/web/WebRequest.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/ZeroBombs.h"

using eng::testing::Host;
using plat::web::WebRequest;
using plat::web::WebResult;

namespace {
void UseCurl(Host& host) {
  host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
}
}  // namespace

TEST(WebRequestLoopback, ScriptTable) {
  loopback::HttpServer server;
  std::string refused = loopback::RefusedBase();
  for (const auto& c : webscript::Cases()) {
    SCOPED_TRACE(c.name);
    Host host;
    UseCurl(host);
    auto request = c.make(server.base(), refused);
    request->SendWebRequest();
    ASSERT_TRUE(loopback::RunReal(host, [&] { return request->isDone(); }));
    c.check(*request);
  }
}

TEST(WebRequestLoopback, StalledServerTimesOutNotBeforeTheLimit) {
  loopback::HttpServer server;
  Host host;
  UseCurl(host);
  auto r = WebRequest::Get(server.base() + "/stall");
  r->timeout = 1;
  double start = host.engine().realtimeSinceStartup();
  auto wallStart = std::chrono::steady_clock::now();
  r->SendWebRequest();
  ASSERT_TRUE(loopback::RunReal(host, [&] { return r->isDone(); }, 5));
  EXPECT_GE(host.engine().realtimeSinceStartup(), start + 1);
  EXPECT_GE(std::chrono::steady_clock::now() - wallStart, std::chrono::milliseconds(990));
  EXPECT_EQ(r->result(), WebResult::ConnectionError);
  EXPECT_EQ(r->responseCode(), 0);
}

TEST(WebRequestLoopback, AbortInFlightAndBodyLimit) {
  loopback::HttpServer server;
  server.bigSize = 1 << 20;
  Host host;
  UseCurl(host);
  auto stalled = WebRequest::Get(server.base() + "/stall");
  stalled->SendWebRequest();
  host.Frame();
  stalled->Abort();
  EXPECT_TRUE(stalled->isDone());
  EXPECT_EQ(stalled->error(), "Request aborted");

  auto big = WebRequest::Get(server.base() + "/big");
  big->maxResponseBytes = 1000;
  big->SendWebRequest();
  ASSERT_TRUE(loopback::RunReal(host, [&] { return big->isDone(); }));
  EXPECT_EQ(big->result(), WebResult::ConnectionError);
  EXPECT_EQ(big->downloadHandler().data().size(), 0u);

  auto whole = WebRequest::Get(server.base() + "/big");
  whole->SendWebRequest();
  ASSERT_TRUE(loopback::RunReal(host, [&] { return whole->isDone(); }));
  EXPECT_EQ(whole->result(), WebResult::Success);
  EXPECT_EQ(whole->downloadedBytes(), 1u << 20);
}

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VANTOR_TEST_TSAN 1
#endif
#endif
#ifdef VANTOR_TEST_TSAN
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif

// A gzip body inflating to 1 GiB against a 128 MiB bound: refused holding the bound and little more (growing
// one buffer held its old and new copies: about twice the bound under the sanitizer's allocator), and a body
// of that coding under the bound arrives whole.
TEST(WebRequestLoopback, GzipBodyInflatesIntoItsBoundOnly) {
  auto peakKb = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
  };
  loopback::HttpServer server;
  server.gzipBody = Vantor::Tests::ZeroBombGzip(1024);
  Host host;
  UseCurl(host);
  const long before = peakKb();
  auto bomb = WebRequest::Get(server.base() + "/gzip");
  bomb->maxResponseBytes = 128ull << 20;
  bomb->SendWebRequest();
  ASSERT_TRUE(loopback::RunReal(host, [&] { return bomb->isDone(); }, 30));
  EXPECT_EQ(bomb->result(), WebResult::ConnectionError);
  EXPECT_EQ(bomb->error(), "Response body too large");
  EXPECT_EQ(bomb->downloadHandler().data().size(), 0u);
  // ThreadSanitizer's shadow memory counts in the process's peak several times over what the app holds: the
  // other builds measure the bound.
  if (!kThreadSanitizer)
    EXPECT_LT(peakKb() - before, (128 << 10) * 3 / 2) << "peak grew by " << (peakKb() - before) << " KB";

  server.gzipBody = Vantor::Tests::ZeroBombGzip(3);
  auto whole = WebRequest::Get(server.base() + "/gzip");
  whole->SendWebRequest();
  ASSERT_TRUE(loopback::RunReal(host, [&] { return whole->isDone(); }, 30));
  EXPECT_EQ(whole->result(), WebResult::Success) << whole->error();
  ASSERT_EQ(whole->downloadHandler().data().size(), 3u << 20);
  EXPECT_EQ(whole->downloadHandler().data()[(3u << 20) - 1], 0);
}

TEST(WebRequestLoopback, CompletionIsSeenFromTheNextFrame) {
  loopback::HttpServer server;
  Host host;
  UseCurl(host);
  auto r = WebRequest::Get(server.base() + "/x");
  r->SendWebRequest();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the transfer ends meanwhile
  EXPECT_FALSE(r->isDone());
  host.Frame();
  EXPECT_TRUE(r->isDone());
}

// A transfer is in flight from its start until its completion is seen on the main thread, or until it is aborted:
// a frame loop that skips the wall clock while nothing is in flight keeps to it for both.
TEST(WebRequestLoopback, ATransferIsInFlightUntilItsCompletionIsSeenOrItIsAborted) {
  loopback::HttpServer server;
  Host host;
  UseCurl(host);
  const int before = plat::web::InFlight::Count();
  auto r = WebRequest::Get(server.base() + "/x");
  r->SendWebRequest();
  EXPECT_EQ(plat::web::InFlight::Count(), before + 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the transfer ends meanwhile, unseen
  EXPECT_EQ(plat::web::InFlight::Count(), before + 1);
  host.Frame();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(plat::web::InFlight::Count(), before);

  auto stalled = WebRequest::Get(server.base() + "/stall");
  stalled->SendWebRequest();
  host.Frame();
  EXPECT_EQ(plat::web::InFlight::Count(), before + 1);
  stalled->Abort();
  EXPECT_EQ(plat::web::InFlight::Count(), before);
}
