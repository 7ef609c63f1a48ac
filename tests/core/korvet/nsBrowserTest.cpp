/*
 * Checks which addresses the browser helper hands to the device and which it refuses with an error
 * in the log. The fake device records opened addresses, and the tests compare that record with the
 * return value. Direct opens, link clicks in a text component and addresses with a query string
 * are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/nsBrowser.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"

namespace browser_test {

using Korvet::nsBrowser;

class BrowserTest : public ::testing::Test {
 public:
  // Returns a reference to the device's own list, so clearing it through this method resets the
  // record between cases.
  std::vector<std::string>& opened() { return host.device().openedUrls; }
  eng::testing::Host host;
};

TEST_F(BrowserTest, OnlyHttpsAndHttpToLoopbackAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme is compared with case, so HTTPS is refused. The last row's host begins with the
  // loopback address but goes on, so a bare prefix comparison would let it through.
  const std::vector<Case> cases = {
      {"https://example.com/news", true}, {"http://127.0.0.1/a", true}, {"ftp://a", false},
      {"javascript:x", false},            {"file:x", false},            {"HTTPS://a", false},
      {"httpx://a", false},               {"", false},
      // Plain http leaves the device only in the clear: refused unless it stays on the device.
      {"http://example.com/news", false}, {"http://localhost:8080/a", true}, {"http://127.0.0.1.example.com/", false},
  };
  for (const Case& c : cases) {
    opened().clear();
    host.log().Clear();
    EXPECT_EQ(nsBrowser::Open(c.url), c.opened) << c.url;
    EXPECT_EQ(opened().size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(host.log().Contains("URLの指定が正しくありません: ", eng::LogType::Error), !c.opened) << c.url;
  }
}

TEST_F(BrowserTest, LinkSelectionGoesThroughTheSameCheck) {
  auto& mediator = eng::CreateObject("Text").AddComponent<Korvet::nsBrowserMediator>();
  // The mediator's result is seen in the device's list: of the two links, just the https one
  // arrives.
  mediator.OnLinkSelection("javascript:alert(1)", "here", 0);
  mediator.OnLinkSelection("https://example.com/help", "help", 1);
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://example.com/help"}));
}

TEST_F(BrowserTest, GetParameter) {
  struct Case {
    const char* url;
    const char* param;
    const char* opens;  // null: refused
  };
  // Already escaped text passes unchanged. A space, a hash sign, a line break and the control
  // character 0x7F are refused; the ftp row has a good parameter but a refused address.
  const std::vector<Case> cases = {
      {"https://example.com/form", "id=12&name=%E3%81%82", "https://example.com/form?id=12&name=%E3%81%82"},
      {"https://example.com/form", "a=1 b", nullptr},
      {"https://example.com/form", "a=1#top", nullptr},
      {"https://example.com/form", "a=1\nb=2", nullptr},
      {"https://example.com/form", "a=\x7f", nullptr},
      {"ftp://example.com", "a=1", nullptr},
  };
  for (const Case& c : cases) {
    opened().clear();
    host.log().Clear();
    EXPECT_EQ(nsBrowser::OpenWithGetParam(c.url, c.param), c.opens != nullptr) << c.param;
    if (c.opens) {
      EXPECT_EQ(opened(), (std::vector<std::string>{c.opens}));
    } else {
      EXPECT_TRUE(opened().empty()) << c.param;
      EXPECT_EQ(host.log().Count("", eng::LogType::Error), 1u) << c.param;
      EXPECT_FALSE(host.log().Contains(c.param)) << c.param;
    }
  }
}

}  // namespace browser_test
