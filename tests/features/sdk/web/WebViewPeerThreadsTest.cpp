/*
 * Drives the web view screen over a real HTTP transport against an API peer started by the test,
 * in place of scripted page answers. Every address is opened in a world of its own; RunReal then
 * waits until the presenter's select state reaches the expected value, and afterwards until the
 * presenter is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApiPeer.h"
#include "WebViewWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/RealTime.h"

namespace webview_test {
namespace {

using Vantor::testkit::RunReal;
using Vantor::WebViewType;
using Vantor::WebViewUIType;
using Vantor::WebViewUtility;

// The web view over real HTTP to the local API peer's pages.
struct PeerWorld : WebViewWorld {
  // Passing false leaves FakePage out, so pages load through the web service whose transport is
  // replaced below.
  PeerWorld() : WebViewWorld(false) {
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
  }
  ~PeerWorld() { api.Stop(); }
  api_peer::ApiPeer api;
};

TEST(WebViewAgainstThePeer, TheAgePageLoadsAndCloses) {
  PeerWorld w;
  WebViewPresenter& p = w.Open(WebViewUtility::GetURL(w.api.BaseUrl(), WebViewType::Age12), WebViewUIType::Age12);
  // The presenter may be destroyed while RunReal waits, so the lambda tests ref before it touches
  // p.
  Vantor::NodeRef<WebViewPresenter> ref(&p);
  ASSERT_TRUE(RunReal(w.host, [&] { return ref && WebViewWorld::Select(p) == static_cast<int>(State::WaitSelect); }));
  EXPECT_EQ(w.api.PageRequests(), (std::vector<std::string>{"/support/age12?1"}));
  EXPECT_TRUE(p.view()->m_WebViewObject->visible());
  EXPECT_EQ(w.Count(UIType::Toast), 0);
  p.view()->OnPressClose();
  ASSERT_TRUE(RunReal(w.host, [&] { return !ref; }));
}

TEST(WebViewAgainstThePeer, AMissingPageToastsThenCloses) {
  for (bool injected : {false, true}) {
    SCOPED_TRACE(injected ? "injected 404" : "not in the catalogue");
    PeerWorld w;
    if (injected) w.api.InjectPage("help", 404, 50);
    const std::string url = injected ? WebViewUtility::GetURL(w.api.BaseUrl(), WebViewType::Help) : w.api.BaseUrl() + "nowhere";
    WebViewPresenter& p = w.Open(url);
    Vantor::NodeRef<WebViewPresenter> ref(&p);
    ASSERT_TRUE(RunReal(w.host, [&] { return ref && WebViewWorld::Select(p) == static_cast<int>(State::Error); }));
    EXPECT_EQ(p.error(), "404");
    // The toast is counted one frame after the Error state was seen.
    w.host.Frame();
    EXPECT_EQ(w.Count(UIType::Toast), 1);
    ASSERT_TRUE(RunReal(w.host, [&] { return !ref; }));
  }
}

}  // namespace
}  // namespace webview_test
