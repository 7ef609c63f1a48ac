#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sdk/IdentityCard.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace identity_test {
namespace {

using Vantor::IdentityCard;
using Date = IdentityCard::Date;

// 11010519491231002X: region 11, born 1949-12-31, check character 10 ("x").
constexpr const char* kValid18 = "11010519491231002X";

TEST(IdentityCard, TheNumberTable) {
  struct Case {
    const char* text;
    bool valid;
  };
  const std::vector<Case> cases = {
      {kValid18, true},
      {"11010519491231002x", true},
      {"110105194912310021", false},  // bad check character
      {"11010519490230002X", false},  // 30 February
      {"10010519491231002X", false},  // region 10 is not listed
      {"110105194912310X2X", false},  // a letter inside the digits
      {"01010519491231002X", false},  // leading 0
      {"440524188001010014", true},   // 1880-01-01, check digit 4
      {"440524188002290011", true},   // 1880-02-29: a leap day
      {"440524190002290014", false},  // 1900-02-29 does not exist
      {"110105750301123", true},      // 15 digits: region, 1975-03-01
      {"110105750231123", false},     // 15 digits: 31 February
      {"100105750301123", false},     // 15 digits: region 10
      {"1101057503011234", false},    // length 16
      {"", false},
      {" 10105194912310021", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IdentityCard::CheckIDNumber(c.text), c.valid);
  }
  // Fifteen digits are births of the 1900s: 00-02-29 would be 1900-02-29, which does not exist.
  EXPECT_FALSE(IdentityCard::CheckIDCard15("110105000229123"));
  EXPECT_TRUE(IdentityCard::CheckIDCard15("110105040229123"));
}

TEST(IdentityCard, EveryListedRegionAndNoOther) {
  int listed = 0;
  for (int code = 0; code < 100; ++code) {
    const std::string two = std::to_string(code / 10) + std::to_string(code % 10);
    if (IdentityCard::IsRegionCode(two)) ++listed;
  }
  EXPECT_EQ(listed, 35);
  EXPECT_TRUE(IdentityCard::IsRegionCode("91"));
  EXPECT_FALSE(IdentityCard::IsRegionCode("1x"));
  EXPECT_FALSE(IdentityCard::IsRegionCode("x2"));
}

TEST(IdentityCard, NamesOfTwoToFiveIdeographsOnly) {
  struct Case {
    const char* name;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"张三", true},         {"欧阳娜娜", true}, {"爱新觉罗溥", true}, {"李", false},
      {"爱新觉罗溥仪", false}, {"张a", false},    {"阿凡·达", false},   {"张3", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdentityCard::CheckChineseName(c.name), c.valid);
    EXPECT_EQ(IdentityCard::checkString(c.name), c.valid);
  }
  EXPECT_TRUE(IdentityCard::isChinese(U'\u4E00'));
  EXPECT_TRUE(IdentityCard::isChinese(U'\u9FA5'));
  EXPECT_FALSE(IdentityCard::isChinese(U'\u9FA6'));
}

TEST(IdentityCard, ARefusedCharacterIsLoggedByItsPlaceOnly) {
  eng::testing::Host host;
  EXPECT_FALSE(IdentityCard::checkString("张3"));
  EXPECT_TRUE(host.log().Contains("名字里包含非汉字 ：2"));
  EXPECT_FALSE(host.log().Contains("张"));
  EXPECT_FALSE(host.log().Contains("3\n"));
}

TEST(IdentityCard, BirthDatesAndAges) {
  EXPECT_EQ(IdentityCard::GetBrithdayFromIdCard(kValid18), "1949-12-31");
  EXPECT_EQ(IdentityCard::GetBrithdayFromIdCard("110105750301123"), "1975-03-01");
  EXPECT_EQ(IdentityCard::GetBrithdayFromIdCard("123"), "1900-01-01");
  EXPECT_EQ(IdentityCard::StoredBirth(kValid18), "1949-12-31");
  EXPECT_EQ(IdentityCard::StoredBirth("110105750301123"), "75-03-01");
  EXPECT_EQ(IdentityCard::StoredBirth("123"), "");

  const Date today{2026, 12, 27};
  // Born 2008-12-28: 18 tomorrow.
  EXPECT_EQ(IdentityCard::GetAgeByBirth("2008-12-28", today), 17);
  EXPECT_EQ(IdentityCard::GetAgeByBirth("2008-12-27", today), 18);
  EXPECT_EQ(IdentityCard::GetAgeByBirth("2008-11-28", today), 18);
  EXPECT_EQ(IdentityCard::GetAgeByBirth("2009-01-01", today), 17);
  // A 15-digit number born 1975 is an adult.
  EXPECT_EQ(IdentityCard::GetAgeByBirth(IdentityCard::GetBrithdayFromIdCard("110105750301123"), today), 51);
  EXPECT_EQ(IdentityCard::GetAgeByBirth("75-03-01", today), 51);
  EXPECT_EQ(IdentityCard::GetAgeByBirth("1900-01-01", today), 126);
}

TEST(IdentityCard, DatesParseStrictly) {
  eng::testing::Host host;
  for (const char* bad : {"2008-2-28", "2008/12/28", "2008-12-32", "2007-02-29", "20081228", "", "0000-01-01",
                          "2008-12-28 ", "+008-12-28"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IdentityCard::ParseBirth(bad).has_value());
    EXPECT_EQ(IdentityCard::GetAgeByBirth(bad, Date{2026, 1, 1}), 0);
  }
  EXPECT_EQ(IdentityCard::ParseBirth("2008-02-29"), (Date{2008, 2, 29}));
  EXPECT_EQ(IdentityCard::ParseBirth("00-02-28"), (Date{1900, 2, 28}));
  EXPECT_FALSE(IdentityCard::ParseBirth("00-02-29").has_value());
}

}  // namespace
}  // namespace identity_test
