#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debug/GalleryChecks.h"
#include "ui/common/StandInFrames.h"
#include "platform/ui/UiFixture.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace {

using Vantor::gallery::CheckScreen;
using Vantor::gallery::Describe;
using Vantor::gallery::ScreenReading;

eng::ui::Text& Label(eng::Transform& parent, const std::string& name, eng::Vector2 centre, eng::Vector2 size,
                     const std::string& text) {
  auto& label = uitest::MakeBox(name, parent, centre, size).AddComponent<eng::ui::Text>();
  label.SetFontSize(24);
  label.SetText(text);
  return label;
}

// A button with a blank label over a picture of the given name.
void PicturedButton(eng::SceneObject& screen, const char* name, std::string_view picture) {
  static std::vector<std::shared_ptr<eng::Sprite>> held;  // the image holds its sprite weakly
  held.push_back(eng::Sprite::Create(eng::Texture2D::Create(4, 4)));
  held.back()->SetName(std::string(picture));
  uitest::ClickCounter clicks;
  auto& b = uitest::MakeButton(name, screen.transform(), {360, 300}, {240, 80}, clicks);
  b.GetComponent<eng::ui::Image>()->SetSprite(held.back());
  Label(b.transform(), "Label", {360, 300}, {200, 60}, "");
}

// A small screen that reads well: a title and a captioned button.
eng::SceneObject& CleanScreen() {
  eng::SceneObject& screen = uitest::MakeCanvas("Screen");
  Label(screen.transform(), "Title", {360, 1200}, {600, 60}, "Deck list");
  uitest::ClickCounter clicks;
  auto& button = uitest::MakeButton("CloseButton", screen.transform(), {360, 100}, {240, 80}, clicks);
  Label(button.transform(), "Label", {360, 100}, {200, 60}, "Close");
  return screen;
}

ScreenReading Read(eng::testing::Host& host, eng::SceneObject& screen) {
  host.Frame();
  eng::ui::Canvas::ForceUpdateCanvases();
  return CheckScreen(screen);
}

TEST(GalleryChecksTest, AScreenThatReadsWellHasNoFinding) {
  eng::testing::Host host;
  eng::SceneObject& screen = CleanScreen();
  const ScreenReading reading = Read(host, screen);
  EXPECT_EQ(reading.texts, 2);
  EXPECT_TRUE(reading.findings.empty()) << Describe(reading);
}

// Each fault on the clean screen is found by its own check, and by no other.
TEST(GalleryChecksTest, EachFaultIsFoundByItsCheck) {
  struct Case {
    const char* check;
    const char* seen;  // a part of what the finding names
    std::function<void(eng::SceneObject&)> fault;
  };
  const Case cases[] = {
      {"empty caption", "DecideButton",
       [](eng::SceneObject& s) {
         uitest::ClickCounter clicks;
         uitest::MakeButton("DecideButton", s.transform(), {360, 300}, {240, 80}, clicks);
       }},
      {"empty caption", "OkButton",  // a caption of spaces only says nothing
       [](eng::SceneObject& s) {
         uitest::ClickCounter clicks;
         auto& b = uitest::MakeButton("OkButton", s.transform(), {360, 300}, {240, 80}, clicks);
         Label(b.transform(), "Label", {360, 300}, {200, 60}, "  ");
       }},
      // The common frame, a plain ground or a badge's dot under a blank label is no icon that says something.
      {"empty caption", "FramedButton (its picture ui_common_frame_button",
       [](eng::SceneObject& s) { PicturedButton(s, "FramedButton", Vantor::kButtonFrameSprite); }},
      {"empty caption", "GroundButton",
       [](eng::SceneObject& s) { PicturedButton(s, "GroundButton", Vantor::kPlainSprite); }},
      {"empty caption", "BadgeButton",
       [](eng::SceneObject& s) { PicturedButton(s, "BadgeButton", Vantor::kBadgeSprite); }},
      {"raw key", "\"DeckArchType_1\"",
       [](eng::SceneObject& s) {
         Label(s.transform(), "Explanation", {360, 700}, {600, 60}, "DeckArchType_1");
       }},
      {"off canvas", "ShopButton",
       [](eng::SceneObject& s) {
         uitest::ClickCounter clicks;
         auto& b = uitest::MakeButton("ShopButton", s.transform(), {360 + 460, 500}, {240, 80}, clicks);
         Label(b.transform(), "Label", {360 + 460, 500}, {200, 60}, "Buy");
       }},
      {"overlap", "\"Close\"",
       [](eng::SceneObject& s) {
         Label(s.transform(), "Count", {360, 100}, {200, 60}, "x 3");
       }},
  };
  for (const Case& c : cases) {
    eng::testing::Host host;
    eng::SceneObject& screen = CleanScreen();
    c.fault(screen);
    const ScreenReading reading = Read(host, screen);
    ASSERT_FALSE(reading.findings.empty()) << c.check;
    bool found = false;
    for (const auto& f : reading.findings) {
      EXPECT_EQ(f.check, c.check) << Describe(reading);
      found = found || f.what.find(c.seen) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.check << ": " << Describe(reading);
  }
}

TEST(GalleryChecksTest, AScreenWithoutWordsFailsAndHiddenOrClippedPartsAreNotRead) {
  eng::testing::Host host;
  eng::SceneObject& screen = uitest::MakeCanvas("Screen");
  Label(screen.transform(), "Dots", {360, 640}, {600, 60}, "...");
  // Hidden, transparent or scrolled out of its list's view: not shown, so neither counted nor faulted.
  Label(screen.transform(), "Hidden", {360, 500}, {600, 60}, "Common_Hidden").sceneObject().SetActive(false);
  Label(screen.transform(), "Faded", {360, 400}, {600, 60}, "Common_Faded").SetColor({1, 1, 1, 0});
  eng::SceneObject& view = uitest::MakeBox("Viewport", screen.transform(), {360, 300}, {600, 100});
  view.AddComponent<eng::ui::RectMask2D>();
  Label(view.transform(), "Row", {360, -200}, {600, 60}, "Row_Below");
  const ScreenReading reading = Read(host, screen);
  EXPECT_EQ(reading.texts, 0);
  ASSERT_EQ(reading.findings.size(), 1u) << Describe(reading);
  EXPECT_EQ(reading.findings[0].check, "no text");
}

TEST(GalleryChecksTest, AnIconButtonATapAreaAndAButtonLeftEmptyByItsLayoutPass) {
  eng::testing::Host host;
  eng::SceneObject& screen = CleanScreen();
  uitest::ClickCounter clicks;
  auto& icon = uitest::MakeButton("SettingsButton", screen.transform(), {100, 600}, {80, 80}, clicks);
  auto texture = eng::Texture2D::Create(4, 4, "Common/Icon/Settings");
  auto picture = eng::Sprite::Create(texture);  // the image holds it weakly
  icon.GetComponent<eng::ui::Image>()->SetSprite(picture);
  uitest::MakeButton("CardSlot", screen.transform(), {400, 600}, {120, 160}, clicks);
  // The dim ground behind a dialog that closes it on a tap is no control of its own.
  uitest::MakeButton("ClickArea", screen.transform(), {360, 640}, {720, 1280}, clicks);
  host.Frame();
  eng::ui::Canvas::ForceUpdateCanvases();
  Vantor::gallery::CheckOptions options;
  options.leftEmpty = {"CardSlot"};
  const ScreenReading reading = CheckScreen(screen, options);
  EXPECT_TRUE(reading.findings.empty()) << Describe(reading);
}

// The player's line (an invitation's sender, a replay's players) places its name, rank and rating apart, in the
// small rect of a row as in a dialog's wider one.
TEST(GalleryChecksTest, APlayerLineShowsItsNameRankAndRatingApart) {
  for (const eng::Vector2 size : {eng::Vector2{290, 90}, eng::Vector2{400, 100}}) {
    eng::testing::Host host;
    eng::SceneObject& screen = uitest::MakeCanvas("Screen");
    eng::SceneObject& area = uitest::MakeBox("Player", screen.transform(), {360, 640}, size);
    Vantor::CommonPlayerViewItem& plate = Vantor::layouts::CreatePlayerLine(&area.transform());
    plate.m_UserName->SetText("Mira");
    plate.m_RankText->SetText("Silver II");
    plate.m_RatingText->SetText("1500");
    const ScreenReading reading = Read(host, screen);
    EXPECT_EQ(reading.texts, 3) << size.x;
    EXPECT_TRUE(reading.findings.empty()) << size.x << ": " << Describe(reading);
  }
}

TEST(GalleryChecksTest, ATextKeyReadsAsOneWordJoinedByUnderscores) {
  for (const char* key : {"Common_Close", "DeckArchType_1", "UISubTutorial_Deck_Title"}) EXPECT_TRUE(Vantor::gallery::LooksLikeKey(key)) << key;
  for (const char* text : {"Close", "Deck list", "x_", "_x", "a__b", "Buy 1_000", "HP_ 3", ""})
    EXPECT_FALSE(Vantor::gallery::LooksLikeKey(text)) << text;
}

}  // namespace
