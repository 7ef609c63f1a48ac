/*
 * Checks how request data turns into text: URL parts are joined into an address, and query and
 * form parameters into key=value pairs. Escaping is applied to URL segments, form keys and form
 * values, so a separator inside a value cannot start a new field or path level. Parameters keep
 * the order in which they were added, and a key can be added once per table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/RequestHeader.h"
#include "core/korvet/RequestSetting.h"
#include "core/korvet/URL.h"

namespace request_setting_test {

using Korvet::Network::URL;
using Korvet::Network::Http::Config;
using Korvet::Network::Http::RequestHeader;
using Korvet::Network::Http::RequestSetting;
using Korvet::Network::Http::StringTable;

TEST(URLTest, CreateStringLeavesNoTraceOfEmptyParts) {
  struct Case {
    std::string port, path;
    std::vector<std::string> segments;
    std::string expected;
  };
  // An empty port takes its colon with it, and an empty path or segment its slash. The slash
  // within "v1/api" is kept because it belongs to the path, while the one in "x/y" is escaped.
  const Case cases[] = {
      {"", "p", {"a", "", "b"}, "s://h/p/a/b"},
      {"8080", "p", {"a"}, "s://h:8080/p/a"},
      {"", "", {"a"}, "s://h/a"},
      {"", "", {}, "s://h"},
      {"", "v1/api", {"x/y", "q?r"}, "s://h/v1/api/x%2Fy/q%3Fr"},  // a segment cannot add path levels
  };
  for (const Case& c : cases) {
    URL url = URL::Create("s", "h", c.port, c.path, &c.segments);
    EXPECT_EQ(url.CreateString(), c.expected);
  }
}

TEST(URLTest, CreateCopiesTheSegmentsAndAcceptsNone) {
  std::vector<std::string> segments{"a"};
  URL url = URL::Create("s", "h", "", "p", &segments);
  segments.push_back("b");
  // Goes to the URL's own list, so the result has "c" but not the "b" pushed onto the caller's
  // vector.
  url.AddParameter("c");
  EXPECT_EQ(url.CreateString(), "s://h/p/a/c");
  EXPECT_TRUE(URL::Create("s", "h", "", "p").ParameterList.empty());
}

TEST(URLTest, EscapeKeepsOnlyUnreservedCharacters) {
  // Escaping works on bytes: "é" is two bytes in UTF-8 and becomes two escapes, C3 and A9.
  const std::pair<std::string, std::string> cases[] = {
      {" ", "%20"},     {"&", "%26"},     {"/", "%2F"},     {"é", "%C3%A9"},          {"=", "%3D"},
      {"?", "%3F"},     {"%", "%25"},     {"+", "%2B"},     {"AZaz09-._~", "AZaz09-._~"}, {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(URL::Escape(text), expected) << text;
}

RequestSetting Setting() { return {Config::Verb::Post, URL::Create("https", "h", "", "p"), RequestHeader::Create()}; }

TEST(RequestSettingTest, DefaultsAndCreate) {
  auto setting = RequestSetting::Create(Config::Verb::Post, URL::Create("https", "h", "", "p"), RequestHeader());
  EXPECT_FLOAT_EQ(setting->timeout, 30.0f);
  EXPECT_EQ(setting->verb, Config::Verb::Post);
  setting->AddUrlParam(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(setting->CreateUrlString(), "https://h/p/a/b");
  EXPECT_EQ(setting->ConvertQueryParam(), "");
  EXPECT_EQ(setting->ConvertFormParam(), "");
}

TEST(RequestSettingTest, ParamsJoinInInsertionOrderAndCannotAddFields) {
  RequestSetting setting = Setting();
  setting.AddQueryParam("b", "2");
  setting.AddQueryParam("a", "1");
  EXPECT_EQ(setting.ConvertQueryParam(), "b=2&a=1");

  StringTable form;
  // Unescaped, this value would read as a second field named admin.
  form.Add("name", "x&admin=1");
  form.Add("k y", "é");
  setting.AddFormParam(form);
  EXPECT_EQ(setting.ConvertFormParam(), "name=x%26admin%3D1&k%20y=%C3%A9");
}

TEST(RequestSettingTest, DuplicateKeysAreErrors) {
  RequestSetting setting = Setting();
  setting.AddQueryParam("a", "1");
  EXPECT_THROW(setting.AddQueryParam("a", "2"), std::invalid_argument);
  // The key "a" is already in the query but is accepted here, since the form has a table of its
  // own.
  setting.AddFormParam("a", "1");
  EXPECT_THROW(setting.AddFormParam("a", "2"), std::invalid_argument);
  setting.AddHeaderParam("X-A", "1");
  EXPECT_THROW(setting.AddHeaderParam("X-A", "2"), std::invalid_argument);
  // The rejected addition left the first value in place.
  EXPECT_EQ(setting.ConvertQueryParam(), "a=1");

  RequestHeader header;
  header.Add("X-B", "1");
  // The new header takes the place of the old one and is not merged with it, so X-A is gone and
  // the count is 1.
  setting.ReplaceHeader(header);
  EXPECT_EQ(setting.header.GetParameter().Count(), 1u);
  EXPECT_EQ(*setting.header.GetParameter().Find("X-B"), "1");
  EXPECT_EQ(setting.header.GetParameter().Find("X-A"), nullptr);
}

}  // namespace request_setting_test
