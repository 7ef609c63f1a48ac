/*
 * Pins the exact text that the web view's helpers produce and read: page addresses, escaped query
 * values, frame asset names, links for the outside browser and messages sent by a page. Most
 * checks are tables of an input and its expected output. The tests that rely on a default web
 * base, the app version, the device or the stored player id create a Host first, since those
 * values come from it or are set while it lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/player/PlayerPrefsController.h"
#include "features/sdk/web/WebViewMessage.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"

namespace webview_utility_test {
namespace {

using Vantor::WebViewType;
using Vantor::WebViewUIType;
using Vantor::WebViewUtility;

// GetURL only joins base and tail: placeholders such as {0} stay in the result, and the id
// functions tested further down fill them. A slash is added only where the base lacks one, so
// ".../v2" and "help" give ".../v2/help".
TEST(WebViewCatalogue, EveryPageJoinsUnderTheBaseWithOrWithoutAFinalSlash) {
  struct Row {
    WebViewType type;
    const char* tail;
  };
  const Row rows[] = {
      {WebViewType::GachaRate, "gacha?id={0}"},
      {WebViewType::Information, "information"},
      {WebViewType::InformationDetail, "information/?id={0}"},
      {WebViewType::UrgentInformation, "information/urgent"},
      {WebViewType::PrivacyPolicy, "support/privacy"},
      {WebViewType::Law, "support/law"},
      {WebViewType::Trade, "support/trade"},
      {WebViewType::Terms, "support/terms"},
      {WebViewType::Legal, "support/legal"},
      {WebViewType::Help, "help"},
      {WebViewType::FAQ, "contact/faq"},
      {WebViewType::Troubles, "contact/troubles"},
      {WebViewType::ContactNotes, "contact/notes"},
      {WebViewType::ContactForm,
       "contact/form/?display_id={0}&app_version={1}&os={2}&os_name={3}&os_version={4}"},
      {WebViewType::Entame, "information/comic_list"},
      {WebViewType::SupplyGachaRate, "supply_gacha?id={0}"},
      {WebViewType::RouletteRate, "roulette?id={0}"},
      {WebViewType::Age12, "support/age12"},
      {WebViewType::AntiAddiction, "support/anti_addiction"},
  };
  // Fails as soon as a row is added or dropped, so the number has to change together with the
  // table.
  ASSERT_EQ(std::size(rows), 19u);
  for (const Row& row : rows) {
    SCOPED_TRACE(Korvet::EnumMemberName(row.type));
    EXPECT_EQ(WebViewUtility::GetURL("https://web.example/", row.type), std::string("https://web.example/") + row.tail);
    EXPECT_EQ(WebViewUtility::GetURL("https://web.example/v2", row.type), std::string("https://web.example/v2/") + row.tail);
  }
}

TEST(WebViewCatalogue, EveryFrameHasItsAsset) {
  const char* assets[] = {"UIWebView",          "UIWebView_Gacha",    "UIWebView_Information", "UIWebView_Privacy",
                          "UIWebView_Law",      "UIWebView_Trade",    "UIWebView_Terms",       "UIWebView_Legal",
                          "UIWebView_Help",     "UIWebView_FAQ",      "UIWebView_Troubles",    "UIWebView_ContactNotes",
                          "UIWebView_4comic",   "UIWebView_SupplyGacha", "UIWebView_Roulette", "UIWebView_Age12",
                          "UIWebView_AntiAddiction"};
  // The index is the enum's numeric value, so the array must follow the order of WebViewUIType;
  // index 15, for instance, is the Age12 frame. A value inserted in the middle would shift the
  // names after it.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(WebViewUtility::GetUIPath(static_cast<WebViewUIType>(i)), assets[i]) << i;
}

TEST(WebViewCatalogue, IdsGoWhereTheirPagesWantThem) {
  eng::testing::Host host;
  const std::string base = "http://127.0.0.1:8080/";
  EXPECT_EQ(WebViewUtility::GetInformationDetailURL(7), base + "information/?id=7");
  EXPECT_EQ(WebViewUtility::GetGachaURL(7), base + "gacha?id=7");
  EXPECT_EQ(WebViewUtility::GetSupplyGachaURL(1234567), base + "supply_gacha?id=1234567");
  EXPECT_EQ(WebViewUtility::GetRouletteURL(-3), base + "roulette?id=-3");
  // The display id is wider than 32 bits, hence the LL. In the text values a space becomes +, &
  // becomes %26 and / becomes %2F, while the dots in 2.4.1 and the hyphen in API-33 pass through
  // unchanged.
  EXPECT_EQ(WebViewUtility::GetContactFormURL(9876543210LL, "2.4.1", "Android", "Pixel 7 & Co", "Android OS 13 / API-33"),
            base + "contact/form/?display_id=9876543210&app_version=2.4.1&os=Android&os_name=Pixel+7+%26+Co"
                   "&os_version=Android+OS+13+%2F+API-33");
  // UTF-8 bytes, each escaped.
  EXPECT_EQ(WebViewUtility::EscapeURL("端末 a=b?"), "%E7%AB%AF%E6%9C%AB+a%3Db%3F");
}

TEST(WebViewCatalogue, BrowserLinksGetThePlayerAndDeviceFacts) {
  eng::testing::Host host;
  host.engine().application().version = "2.4.1";
  host.device().model = "Pixel 7 & Co";
  host.device().os = "Android OS 13";
  Vantor::PlayerPrefsController::SavePlayerDisplayId(123456789);
  struct Case {
    const char* src;
    const char* out;
  };
  // A source without placeholders comes back as it was, and a placeholder used twice is replaced
  // both times. Values are escaped on insertion, the surrounding text is not. The last row shows
  // that the source need not be a whole address.
  const Case cases[] = {
      {"https://x.example/help", "https://x.example/help"},
      {"https://x.example/?id={display_id}&again={display_id}", "https://x.example/?id=123456789&again=123456789"},
      {"https://x.example/?v={app_version}&p={os}&m={os_name}&o={os_version}",
       "https://x.example/?v=2.4.1&p=Android&m=Pixel+7+%26+Co&o=Android+OS+13"},
      {"{os_name}{os}", "Pixel+7+%26+CoAndroid"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebViewUtility::ConvertBrowserURL(c.src), c.out) << c.src;
  // The id was written to the player prefs above, so it is taken out again to leave nothing of
  // this test behind.
  Vantor::PlayerPrefsController::DeletePlayerDisplayId();
}

TEST(WebViewMessageParse, NameBeforeTheFirstParenthesisArgumentsUpToTheLast) {
  using Args = std::vector<std::string>;
  struct Case {
    const char* text;
    bool ok;
    const char* func;
    Args args;
  };
  // In "f(a)) tail" the arguments end at the last parenthesis, which leaves "a)". In "x)y(z" the
  // only closing one stands before the opening one, so they run to the end of the text. An empty
  // list still yields one empty argument. " (x)" passes with an empty name because the blank
  // before the parenthesis is trimmed only after the check that rejects "(x)".
  const Case cases[] = {
      {"close()", true, "close", {""}},
      {" open_browser ( https://x ) ", true, "open_browser", {"https://x"}},
      {"close(", true, "close", {""}},
      {"f( a , b,,c )", true, "f", {"a", "b", "", "c"}},
      {"f(g(x), y)", true, "f", {"g(x)", "y"}},
      {"f(a)) tail", true, "f", {"a)"}},
      {"x)y(z", true, "x)y", {"z"}},
      {" (x)", true, "", {"x"}},
      {"(x)", false, "", {}},
      {"close", false, "", {}},
      {"", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = Vantor::WebViewMessage::Parse(c.text);
    ASSERT_EQ(m.has_value(), c.ok);
    // Rejected texts have no name or arguments to compare.
    if (!m) continue;
    EXPECT_EQ(m->func, c.func);
    EXPECT_EQ(m->args, c.args);
  }
}

}  // namespace
}  // namespace webview_utility_test
