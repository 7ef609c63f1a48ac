#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/services/webview/WebView.h"
#include "platform/testing/FakePage.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace {

using plat::web::FakeReply;
using plat::webview::Callbacks;
using plat::webview::WebView;

// What a view reported, in order: "loaded <url>", "error <text>", "http <code>", "message <text>".
struct Recorder {
  std::vector<std::string> events;
  // The callbacks hold a pointer to this recorder, so it must stay where it is for as long as a
  // view may report.
  Callbacks Make() {
    Callbacks c;
    c.onLoaded = [this](const std::string& url) { events.push_back("loaded " + url); };
    c.onError = [this](const std::string& e) { events.push_back("error " + e); };
    c.onHttpError = [this](const std::string& code) { events.push_back("http " + code); };
    c.onMessage = [this](const std::string& m) { events.push_back("message " + m); };
    c.onStarted = [this](const std::string& url) { events.push_back("started " + url); };
    return c;
  }
};

// Every call makes a scene object of its own, so two views never share one. Init has to come
// before LoadURL: a view without it loads nothing.
WebView& MakeView(Recorder& recorder) {
  auto& view = eng::CreateObject("Page").AddComponent<WebView>();
  view.Init(recorder.Make());
  return view;
}

TEST(WebViewHttpBacking, AGetDecidesLoadedHttpErrorOrError) {
  struct Case {
    const char* label;
    FakeReply reply;
    std::string outcome;
  };
  // Any 2xx counts as loaded, even a 204 without a body. Other statuses report the number alone,
  // and a request that got no response reports the transport's text.
  const Case cases[] = {
      {"2xx", FakeReply::Text(200, "<html/>"), "loaded http://127.0.0.1:8080/page"},
      {"204", FakeReply::Text(204, ""), "loaded http://127.0.0.1:8080/page"},
      {"404", FakeReply::Text(404, "missing"), "http 404"},
      {"500", FakeReply::Text(500, "oops"), "http 500"},
      {"no response", FakeReply::Error("Cannot connect"), "error Cannot connect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new host for each row, so routes and views of one row cannot reach the next.
    eng::testing::Host host;
    host.web().Route("GET", "http://127.0.0.1:8080/page", c.reply);
    Recorder r;
    WebView& view = MakeView(r);
    view.LoadURL("http://127.0.0.1:8080/page");
    // The URL is set by LoadURL itself, before any frame has run and whatever the answer will be.
    EXPECT_EQ(view.url(), "http://127.0.0.1:8080/page");
    host.Frames(3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"started http://127.0.0.1:8080/page", c.outcome}));
    EXPECT_EQ(view.loaded(), c.outcome.rfind("loaded", 0) == 0);
  }
}

TEST(WebViewHttpBacking, ANewerLoadOrTheViewsEndDropsTheOlderAnswer) {
  eng::testing::Host host;
  // The older load answers last. If its reply were not dropped, "http 500" would follow the newer
  // page's "loaded" event.
  host.web().Route("GET", "http://127.0.0.1:8080/slow", FakeReply::Text(500, "x").After(5));
  host.web().Route("GET", "http://127.0.0.1:8080/fast", FakeReply::Text(200, "x").After(1));
  Recorder r;
  WebView& view = MakeView(r);
  view.LoadURL("http://127.0.0.1:8080/slow");
  view.LoadURL("http://127.0.0.1:8080/fast");
  // Eight frames outlast the slow reply's delay of 5, so a missing event means it was dropped and
  // not merely late.
  host.Frames(8);
  EXPECT_EQ(r.events.back(), "loaded http://127.0.0.1:8080/fast");
  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "http 500"), 0);

  Recorder gone;
  WebView& doomed = MakeView(gone);
  doomed.LoadURL("http://127.0.0.1:8080/slow");
  // Destroyed with the request still pending; the answer must find nobody, which leaves "started"
  // as the only event.
  eng::Destroy(doomed.sceneObject());
  host.Frames(8);
  EXPECT_EQ(gone.events, (std::vector<std::string>{"started http://127.0.0.1:8080/slow"}));
}

TEST(WebViewFakePage, RecordsLoadsAndAnswersTheNewestView) {
  eng::testing::Host host;
  auto& pages = host.pages();
  Recorder first, second;
  WebView& a = MakeView(first);
  WebView& b = MakeView(second);
  a.LoadURL("https://example.com/a");
  b.LoadURL("https://example.com/b");
  EXPECT_EQ(pages.urls, (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
  EXPECT_TRUE(host.web().requests().empty());
  // Without a target, page events go to the view made last, here b. The HTTP error names a, to
  // show that an older view can still be addressed.
  pages.Loaded();
  pages.Message("close()");
  pages.HttpError(404, &a);
  EXPECT_EQ(second.events, (std::vector<std::string>{"started https://example.com/b", "loaded https://example.com/b",
                                                     "message close()"}));
  EXPECT_EQ(first.events, (std::vector<std::string>{"started https://example.com/a", "http 404"}));
  // Not initialised: nothing loads.
  auto& bare = eng::CreateObject("Bare").AddComponent<WebView>();
  bare.LoadURL("https://example.com/c");
  // Still the two URLs from before: the call on the bare view reached no page and left its own URL
  // empty.
  EXPECT_EQ(pages.urls.size(), 2u);
  EXPECT_TRUE(bare.url().empty());
}

TEST(WebViewMargins, KeptAsGivenAndAClonedViewStartsBlank) {
  eng::testing::Host host;
  host.pages();
  Recorder r;
  WebView& view = MakeView(r);
  view.SetMargins(10, 20, 30, 40);
  view.SetVisibility(true);
  view.LoadURL("https://example.com/a");
  EXPECT_EQ(view.margins(), (plat::webview::Margins{10, 20, 30, 40, false}));
  EXPECT_TRUE(view.visible());
  eng::SceneObject& copy = eng::Instantiate(view.sceneObject());
  WebView* clone = copy.GetComponent<WebView>();
  ASSERT_NE(clone, nullptr);
  // The copy takes over neither the callbacks' set-up nor the visibility or URL; it needs its own
  // Init before it can load.
  EXPECT_FALSE(clone->initialized());
  EXPECT_FALSE(clone->visible());
  EXPECT_TRUE(clone->url().empty());
  // The clone is listed with the service beside the original although it was never initialised.
  EXPECT_EQ(plat::webview::WebViewService::Current().views().size(), 2u);
}

}  // namespace
