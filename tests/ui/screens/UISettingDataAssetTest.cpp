/*
 * Checks how a screen's setting entry becomes five flag words, first through the lookup tables
 * alone and then through the asset that holds the entries. Setup files the entries under their
 * screen type, GetData fetches one and Resolve turns it into flags, which Of flattens into plain
 * numbers. Setup has to come first, as it settles which type an entry belongs to. Later tests load
 * the shipped file and pin the texts of enums and flags.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/screen/UISetting.h"
#include "core/screen/UIType.h"
#include "platform/testing/Host.h"
#include "ui/screens/UISettingDataAsset.h"

namespace screens_test {
namespace {

using Vantor::BackGroundSettingType;
using Vantor::UIHeaderFooterSettingType;
using Vantor::UISettingData;
using Vantor::UISettingDataAsset;
using Vantor::UISettingType;
using Vantor::UIType;

// `stored` is the number a file would hold. It is cast without a check, so a test can pass one
// that disagrees with the name.
UISettingData Entry(std::string name, int stored, UISettingType ui = UISettingType::Default,
                    UIHeaderFooterSettingType bars = UIHeaderFooterSettingType::Default,
                    UIHeaderFooterSettingType item = UIHeaderFooterSettingType::Default,
                    BackGroundSettingType bg = BackGroundSettingType::Default) {
  UISettingData e;
  e.uiTypeStr = std::move(name);
  e.uiType = static_cast<UIType>(stored);
  e.uiSettingType = ui;
  e.uiHeaderFooterSettingType = bars;
  e.uiHeaderItemSettingType = item;
  e.backGroundSettingType = bg;
  return e;
}

// The order of the fields matters, because Of and the case table below fill them by position.
struct Flags {
  uint32_t ui, header, footer, headerItem, bg;
};
Flags Of(const Vantor::UISetting& s) {
  return {static_cast<uint32_t>(s.uiFlag), static_cast<uint32_t>(s.headerFlag), static_cast<uint32_t>(s.footerFlag),
          static_cast<uint32_t>(s.headerItemFlag), static_cast<uint32_t>(s.backGroundFlag)};
}

TEST(UITypeData, ResolvesEachSettingTypeThroughItsTable) {
  struct Case {
    int ui, bars, item, bg;
    Flags want;
  };
  // The one bars value feeds both header and footer, so 2 gives 36 twice, while item leads to
  // headerItem. In the fifth row ui 2 and bg 3 are missing from their tables and give the
  // fallbacks 0 and 1, but bars 3 and item 2 are present and give 12 and 36.
  const Case cases[] = {
      {1, 2, 0, 2, {1, 36, 36, 0, 2}},          // Screen, Hide, Default, Blur
      {999, 999, 999, 999, {0, 17, 17, 17, 1}},  // the fallback entry
      {0, 0, 0, 0, {0, 0, 0, 0, 0}},
      {0, 1, 3, 1, {0, 17, 17, 12, 1}},
      {2, 3, 2, 3, {0, 12, 12, 36, 1}},         // values a table lacks take its fallback
      {-1, 7, -5, 42, {0, 17, 17, 17, 1}},
  };
  for (const Case& c : cases) {
    Flags got = Of(Vantor::UITypeData::GetUISettings(
        static_cast<UISettingType>(c.ui), static_cast<UIHeaderFooterSettingType>(c.bars),
        static_cast<UIHeaderFooterSettingType>(c.item), static_cast<BackGroundSettingType>(c.bg)));
    EXPECT_EQ(got.ui, c.want.ui) << c.ui;
    EXPECT_EQ(got.header, c.want.header) << c.bars;
    EXPECT_EQ(got.footer, c.want.footer) << c.bars;
    EXPECT_EQ(got.headerItem, c.want.headerItem) << c.item;
    EXPECT_EQ(got.bg, c.want.bg) << c.bg;
  }
}

TEST(UISettingDataAssetTest, FilesEntriesByTheirParsedNameAndFallsBackForOthers) {
  UISettingDataAsset asset;
  asset.uiSettings = {
      Entry("Home_Top", 8, UISettingType::Screen, UIHeaderFooterSettingType::Hide, UIHeaderFooterSettingType::Default,
            BackGroundSettingType::Blur),
      Entry("Home_Gift", 9, UISettingType::Screen),  // stored number belongs to Home_Mission
      Entry("NoSuchScreen", 52, UISettingType::Screen),  // unknown name: kept under its number (Deck)
  };
  asset.Setup();
  // The name wins over the number: the stored 9 was replaced by the type parsed from Home_Gift.
  EXPECT_EQ(asset.uiSettings[1].uiType, UIType::Home_Gift);
  EXPECT_EQ(asset.uiSettings[2].uiType, UIType::Deck);

  Flags top = Of(asset.GetData(UIType::Home_Top)->Resolve());
  EXPECT_EQ(top.ui, 1u);
  EXPECT_EQ(top.header, 36u);
  EXPECT_EQ(top.headerItem, 0u);
  EXPECT_EQ(asset.GetData(UIType::Home_Gift)->uiSettingType, UISettingType::Screen);
  EXPECT_EQ(asset.GetData(UIType::Deck)->uiSettingType, UISettingType::Screen);
  EXPECT_EQ(asset.GetData(UIType::Home_Top), asset.GetData(UIType::Home_Top));  // the filed entry itself

  // A type without an entry still yields an object, with the asked type, an empty name and
  // settings that resolve to the fallback flags.
  auto absent = asset.GetData(UIType::Home_Mission);
  EXPECT_EQ(absent->uiType, UIType::Home_Mission);
  EXPECT_TRUE(absent->uiTypeStr.empty());
  Flags fb = Of(absent->Resolve());
  EXPECT_EQ(fb.ui, 0u);
  EXPECT_EQ(fb.header, 17u);
  EXPECT_EQ(fb.footer, 17u);
  EXPECT_EQ(fb.headerItem, 17u);
  EXPECT_EQ(fb.bg, 1u);
  // Asking must not file the fallback, or a mere lookup would change what the asset holds.
  EXPECT_FALSE(asset.cache.count(static_cast<int>(UIType::Home_Mission)));
}

TEST(UISettingDataAssetTest, TwoEntriesForOneTypeFail) {
  // Both pairs meet at type 8, by different ways. Home_Top with 9 is filed by its name, so the 9
  // does not keep it apart; Bogus is no known name and is filed by its number 8, which is
  // Home_Top's.
  for (auto second : {Entry("Home_Top", 9), Entry("Bogus", 8)}) {
    UISettingDataAsset asset;
    asset.uiSettings = {Entry("Home_Top", 8), second};
    EXPECT_THROW(asset.Setup(), std::invalid_argument) << second.uiTypeStr;
  }
}

TEST(UISettingDataAssetTest, ShippedFileParsesWithoutDuplicatesOrMisnames) {
  eng::testing::Host host;
  auto asset = UISettingDataAsset::Load();
  ASSERT_NE(asset, nullptr);
  ASSERT_FALSE(asset->uiSettings.empty());
  // The numbers are copied before Setup, which can overwrite uiType from the name. Read
  // afterwards, they would agree with the parsed names whatever the file held.
  std::vector<int> stored;
  for (const auto& e : asset->uiSettings) stored.push_back(static_cast<int>(e.uiType));
  ASSERT_NO_THROW(asset->Setup());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    UIType parsed{};
    EXPECT_TRUE(Vantor::UITypeExtension::TryParse(asset->uiSettings[i].uiTypeStr, parsed)) << asset->uiSettings[i].uiTypeStr;
    EXPECT_EQ(static_cast<int>(parsed), stored[i]) << asset->uiSettings[i].uiTypeStr;
  }
  EXPECT_EQ(asset->cache.size(), asset->uiSettings.size());
}

// The screens the footer's tabs lead to show the header, the currency strip and the footer again, also after a
// screen of another sequence hid them.
TEST(UISettingDataAssetTest, TheShippedTabScreensShowTheBars) {
  eng::testing::Host host;
  auto asset = UISettingDataAsset::Load();
  ASSERT_NE(asset, nullptr);
  asset->Setup();
  // Zero also proves that the entry exists, since a type absent from the file would resolve to 17
  // here.
  for (UIType type : {UIType::Home_Top, UIType::Deck, UIType::Menu}) {
    const Flags bars = Of(asset->GetData(type)->Resolve());
    EXPECT_EQ(bars.header, 0u) << Vantor::UITypeExtension::GetName(type);
    EXPECT_EQ(bars.footer, 0u) << Vantor::UITypeExtension::GetName(type);
    EXPECT_EQ(bars.headerItem, 0u) << Vantor::UITypeExtension::GetName(type);
  }
}

TEST(UISettingText, NamesAndFlagTexts) {
  EXPECT_EQ(Vantor::UITypeExtension::GetName(UIType::Home_Top), "Home_Top");
  EXPECT_EQ(Vantor::UITypeExtension::GetName(UIType::Deck_AutoEdit_Comfirm), "Deck_AutoEdit_Comfirm");
  EXPECT_EQ(Vantor::UITypeExtension::GetName(UIType::NUM), "NUM");
  // Pins the numbering: a member inserted earlier would shift this value, and entries store their
  // type as a number.
  EXPECT_EQ(static_cast<int>(UIType::PromoImage), 234);
  EXPECT_EQ(Vantor::UITypeExtension::GetName(static_cast<UIType>(999)), "999");
  EXPECT_EQ(Vantor::UISettingTypeExtension::GetName(UISettingType::Screen), "Screen");
  EXPECT_EQ(Vantor::UISettingTypeExtension::GetName(static_cast<UISettingType>(5)), "5");
  EXPECT_EQ(Vantor::UIHeaderFooterSettingTypeExtension::GetName(UIHeaderFooterSettingType::Disable), "Disable");
  EXPECT_EQ(Vantor::UIHeaderFooterSettingTypeExtension::GetName(static_cast<UIHeaderFooterSettingType>(-3)), "-3");

  Vantor::UISetting s;
  EXPECT_EQ(s.ToString(), "Header:0 Footer:0 HeaderItem:0 UI:0 BackGround:0");
  // 17 is 16 + 1 and 12 is 8 + 4, so these print as two names, while 64 prints as its number.
  s.headerFlag = static_cast<Vantor::HeaderFlag>(17);
  s.footerFlag = static_cast<Vantor::FooterFlag>(12);
  s.headerItemFlag = static_cast<Vantor::HeaderFlag>(64);  // a bit without a member
  s.uiFlag = Vantor::UIFlag::FullScreen;
  s.backGroundFlag = static_cast<Vantor::BackGroundFlag>(3);
  // Printing the copy shows that copying carries all five fields.
  Vantor::UISetting copy(s);
  EXPECT_EQ(copy.ToString(),
            "Header:Ignore, IgnoreSibling Footer:Disable, Immediate HeaderItem:64 UI:FullScreen BackGround:Ignore, Blur");
}

}  // namespace
}  // namespace screens_test
