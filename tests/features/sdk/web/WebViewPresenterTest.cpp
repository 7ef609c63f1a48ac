/*
 * Checks the web view presenter from the address it opens to its closing, mostly with page events
 * supplied by the test. Open gives a presenter; once its page exists, the test reports Loaded,
 * HttpError, Error or Message through pages(), runs a few frames and reads the outcome from the
 * select state, the toast count, the log and the page's visibility and margins. One test leaves
 * the fake pages out and answers through routed web replies instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WebViewWorld.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/FakeWebTransport.h"

namespace webview_test {
namespace {

using plat::web::FakeReply;

// Null while the presenter has no view or the view no page, so it can be polled straight after
// Open.
plat::webview::WebView* PageOf(WebViewPresenter& p) { return p.view() ? p.view()->m_WebViewObject.get() : nullptr; }

// Opened on a page under the web base, loaded and interactive.
WebViewPresenter& OpenLoaded(WebViewWorld& w, const std::string& url = std::string(kBase) + "help") {
  WebViewPresenter& p = w.Open(url);
  // A load id above zero shows that a load has begun; Loaded() has to come after that to have a
  // load to answer.
  EXPECT_TRUE(w.host.RunUntil([&] { return PageOf(p) && PageOf(p)->loadId() > 0; }, 60));
  w.pages().Loaded();
  // UntilSelect returning is no proof that the page is shown: the loading test below still finds
  // WaitLoad a frame after it. Hence the extra frames before WaitSelect is checked.
  EXPECT_TRUE(w.UntilSelect(p));
  w.host.Frames(2);
  EXPECT_EQ(WebViewWorld::Select(p), static_cast<int>(State::WaitSelect));
  return p;
}

TEST(WebViewFinalUrl, TheVersionAlwaysAndTheBannerIdOnceWhenPositive) {
  struct Case {
    const char* label;
    // The outer level decides whether Banner() is called, the inner one is the subParam it stores,
    // which keeps "entry without a value" apart from "no entry".
    std::optional<std::optional<std::string>> banner;  // none: no entry
    std::string url;
    std::string expected;
  };
  const std::string gacha = std::string(kBase) + "gacha?id=5";
  // Only a positive number adds an id: "12" gives the tail ?1&info_id=12, while "x", "0" and an
  // entry without a value leave plain ?1.
  const std::vector<Case> cases = {
      {"a query already there", std::nullopt, gacha, gacha + "?1"},
      {"banner 12", std::optional<std::string>("12"), gacha, gacha + "?1&info_id=12"},
      {"banner not a number", std::optional<std::string>("x"), gacha, gacha + "?1"},
      {"banner 0", std::optional<std::string>("0"), gacha, gacha + "?1"},
      {"banner without a hint", std::optional<std::string>(), gacha, gacha + "?1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WebViewWorld w;
    if (c.banner) w.Banner(*c.banner);
    WebViewPresenter& p = w.Open(c.url);
    EXPECT_EQ(p.url(), c.expected);
    // Read once: the next web view finds nothing.
    EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::HomeBanner));
    WebViewPresenter& next = w.Open(c.url);
    EXPECT_EQ(next.url(), gacha + "?1");
    // url() is set as soon as Open returns, but the page comes some frames later. The front of
    // urls is the earliest recorded address, so it belongs to p although next is open as well.
    ASSERT_TRUE(w.host.RunUntil([&] { return PageOf(p) != nullptr; }, 60));
    EXPECT_EQ(w.pages().urls.front(), c.expected);
  }
}

TEST(WebViewLoad, LoadingThenVisibleOrAToastAndTheClose) {
  {
    SCOPED_TRACE("loaded");
    WebViewWorld w;
    WebViewPresenter& p = w.Open(std::string(kBase) + "support/age12", Vantor::WebViewUIType::Age12);
    ASSERT_TRUE(w.UntilSelect(p));
    w.host.Frame();
    EXPECT_EQ(WebViewWorld::Select(p), static_cast<int>(State::WaitLoad));
    EXPECT_EQ(w.Count(UIType::NowLoading_Simple), 1);
    EXPECT_EQ(p.view()->sceneObject().name(), "UIWebView_Age12");
    // This raw pointer is used only until OnPressClose, while the view still holds the page.
    const plat::webview::WebView* page = PageOf(p);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->options().transparent);
    EXPECT_FALSE(page->options().enableWKWebView);
    w.pages().Loaded();
    w.host.Frames(2);
    EXPECT_EQ(WebViewWorld::Select(p), static_cast<int>(State::WaitSelect));
    EXPECT_EQ(w.Count(UIType::NowLoading_Simple), 0);
    EXPECT_TRUE(page->visible());
    // An error after the page has loaded is not shown.
    w.pages().Error("late");
    w.host.Frames(5);
    EXPECT_EQ(WebViewWorld::Select(p), static_cast<int>(State::WaitSelect));
    EXPECT_EQ(w.Count(UIType::Toast), 0);
    // The close button.
    p.view()->OnPressClose();
    EXPECT_TRUE(w.Gone(p, 5));
  }
  for (bool http : {true, false}) {
    SCOPED_TRACE(http ? "HTTP error" : "no response");
    WebViewWorld w;
    WebViewPresenter& p = w.Open(std::string(kBase) + "help");
    ASSERT_TRUE(w.UntilSelect(p));
    if (http)
      w.pages().HttpError(404);
    else
      w.pages().Error("Cannot connect");
    w.host.Frames(2);
    EXPECT_EQ(WebViewWorld::Select(p), static_cast<int>(State::Error));
    EXPECT_EQ(p.error(), http ? "404" : "Cannot connect");
    EXPECT_EQ(w.Count(UIType::NowLoading_Simple), 0);
    EXPECT_EQ(w.Count(UIType::Toast), 1);
    // The failure toast is already up, yet the presenter is not closing: the close follows later,
    // within the 600 frames that Gone allows by default. The toast is no longer counted by then.
    EXPECT_FALSE(p.IsClosing());
    EXPECT_TRUE(w.Gone(p));
    EXPECT_EQ(w.Count(UIType::Toast), 0);
  }
}

TEST(WebViewLoad, TheAppBackingReadsThePageThroughTheWebLayer) {
  WebViewWorld w(false);
  // Both routes carry the ?1 that the presenter appends to the address; without it the requests
  // would not match them.
  w.host.web().Route("GET", std::string(kBase) + "support/age12?1", FakeReply::Text(200, "<html>12+</html>"));
  w.host.web().Route("GET", std::string(kBase) + "missing?1", FakeReply::Text(404, "no"));
  WebViewPresenter& ok = w.Open(std::string(kBase) + "support/age12");
  ASSERT_TRUE(w.host.RunUntil([&] { return WebViewWorld::Select(ok) == static_cast<int>(State::WaitSelect); }, 120));
  WebViewPresenter& missing = w.Open(std::string(kBase) + "missing");
  ASSERT_TRUE(w.host.RunUntil([&] { return WebViewWorld::Select(missing) == static_cast<int>(State::Error); }, 120));
  EXPECT_EQ(missing.error(), "404");
}

TEST(WebViewMessages, OnlyKnownWellFormedMessagesFromTheBaseOriginAct) {
  struct Case {
    const char* label;
    std::string page;
    std::string message;
    bool closes;
    std::vector<std::string> opened;
    // Null skips the count below; it does not claim that nothing was logged.
    const char* logged;
  };
  const std::string home = std::string(kBase) + "help";
  // The two byte counts measure different things: "(x)" is counted whole, 3 bytes, while for
  // "nope()" only the name counts, 4 bytes. The web base is on port 8080, so the same host on port
  // 9999 is already another origin.
  const std::vector<Case> cases = {
      {"close", home, "close()", true, {}, nullptr},
      {"close without its parenthesis", home, "close(", true, {}, nullptr},
      {"open_browser padded", home, " open_browser ( https://x ) ", false, {"https://x"}, nullptr},
      {"no name", home, "(x)", false, {}, "WebView: message not understood (3 bytes)"},
      {"unknown name", home, "nope()", false, {}, "WebView: unknown message (4 bytes)"},
      {"script address", home, "open_browser(javascript:x)", false, {}, "URLの指定が正しくありません"},
      {"another origin", "https://elsewhere.example/help", "close()", false, {},
       "WebView: message close refused: the page is not under the web base"},
      {"another port", "http://127.0.0.1:9999/help", "open_browser(https://x/?token=secret)", false, {},
       "WebView: message open_browser refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WebViewWorld w;
    WebViewPresenter& p = OpenLoaded(w, c.page);
    // Cleared after the load, so the counts below cover only what this one message logs.
    w.host.log().Clear();
    w.pages().Message(c.message);
    // A close may destroy the presenter within the next frame. An empty ref and a presenter that
    // is closing both count as closed, and p itself is not used after the frame.
    Vantor::NodeRef<WebViewPresenter> ref(&p);
    w.host.Frame();
    EXPECT_EQ(!ref || ref->IsClosing(), c.closes);
    EXPECT_EQ(w.host.device().openedUrls, c.opened);
    if (c.logged) EXPECT_EQ(w.host.log().Count(c.logged), 1u);
    // A refused message's arguments never reach the log.
    EXPECT_EQ(w.host.log().Count("secret"), 0u);
  }
}

TEST(WebViewPlacement, MarginsFromTheRectangleAndShownOnlyWhenFullyOpaque) {
  // Screen 720 x 1280, device 1080 x 1920: every length counts 1.5 and is truncated.
  const auto m = Vantor::WebViewRectAllocator::ComputeMargins({20.5f, 33.3f}, {700.1f, 1140.9f}, {720, 1280}, {1080, 1920});
  // Left 20.5 * 1.5 = 30.75 gives 30, top (1280 - 1140.9) * 1.5 = 208.65 gives 208, right (720 -
  // 700.1) * 1.5 = 29.85 gives 29, and bottom 33.3 * 1.5 = 49.95 gives 49.
  EXPECT_EQ(m, (plat::webview::Margins{30, 208, 29, 49, false}));

  WebViewWorld w;
  WebViewPresenter& p = OpenLoaded(w);
  plat::webview::WebView* page = PageOf(p);
  auto* rect = dynamic_cast<eng::RectTransform*>(&p.view()->m_WebViewRectAllocator->transform());
  ASSERT_NE(rect, nullptr);
  // The frame's rectangle: 20 px in from the sides and the bottom, 140 px below the top (the header).
  EXPECT_EQ(page->margins(), (plat::webview::Margins{20, 140, 20, 20, false}));
  // The height was 1280 - 140 - 20 = 1120. Taking 120 away moves both edges in by 60, so the top
  // margin goes from 140 to 200 and the bottom one from 20 to 80.
  rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, 1000);
  w.host.Frame();
  EXPECT_EQ(page->margins(), (plat::webview::Margins{20, 200, 20, 80, false}));

  eng::ui::CanvasGroup& group = *p.view()->sceneObject().GetComponent<eng::ui::CanvasGroup>();
  EXPECT_TRUE(page->visible());
  group.alpha = 0.5f;
  w.host.Frame();
  EXPECT_FALSE(page->visible());
  group.alpha = 1.0f;
  w.host.Frame();
  EXPECT_TRUE(page->visible());
  // The group is fully opaque again at this point, so the page is hidden by the disabled allocator
  // alone.
  p.view()->m_WebViewRectAllocator->SetEnabled(false);
  w.host.Frame();
  EXPECT_FALSE(page->visible());
}

}  // namespace
}  // namespace webview_test
