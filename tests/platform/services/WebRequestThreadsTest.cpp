#include <gtest/gtest.h>

#include <chrono>

#include "LoopbackHttp.h"
#include "WebScript.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/InFlight.h"
#include "platform/services/web/WebRequest.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"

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
