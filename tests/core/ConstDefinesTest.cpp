/*
 * Pins the lookup tables, the frame conversion and the addresses that ConstDefines hands out, plus
 * the rule DeploymentSettings applies to a base address. Most of the tests call static functions
 * with no engine running; the address test builds a Host first and expects the values of the
 * deployment file read under it. The tests share no state of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/app/ConstDefines.h"
#include "core/app/DeploymentSettings.h"
#include "platform/engine/core/Application.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::ConstDefines;
using Place = ConstDefines::DeckSelectPlace;

// The tables are read with at(), so a value without a row throws instead of yielding an empty
// text.
TEST(ConstDefinesTest, TablesHaveNoEntryForTheNoneValues) {
  EXPECT_EQ(ConstDefines::cardTypeTextDict().at(Vantor::CardType::SPELL), "Card_Type_Spell");
  EXPECT_THROW(ConstDefines::cardTypeTextDict().at(Vantor::CardType::UNKNOWN), std::out_of_range);
  EXPECT_EQ(ConstDefines::influenceTextDict().at(Vantor::Org::REZA_ZUVAV), "Influence_RezaZuvav");
  EXPECT_THROW(ConstDefines::influenceTextDict().at(Vantor::Org::NONE), std::out_of_range);
  EXPECT_THROW(ConstDefines::influenceTextDict().at(Vantor::Org::NEUTRAL), std::out_of_range);

  // Every deck-selection place but UNKNOWN has a row in each of the four tables.
  for (int p = 0; p <= 8; ++p) {
    // The loop relies on the places being numbered 0 to 8 without gaps; a new place needs a higher
    // bound here as well as its rows. count() reports a missing row with its number, where at()
    // would end the test by throwing.
    const auto place = static_cast<Place>(p);
    EXPECT_EQ(ConstDefines::deckSelectTitleText().count(place), 1u) << p;
    EXPECT_EQ(ConstDefines::deckSelectIcon().count(place), 1u) << p;
    EXPECT_EQ(ConstDefines::deckSelectMainText().count(place), 1u) << p;
    EXPECT_EQ(ConstDefines::deckSelectSubTutorial().count(place), 1u) << p;
  }
  EXPECT_THROW(ConstDefines::deckSelectTitleText().at(Place::UNKNOWN), std::out_of_range);
  EXPECT_EQ(ConstDefines::deckSelectMainText().at(Place::WEEKEND_CHALLENGE), "DeckSelect_TitleSub_Edit");
  EXPECT_EQ(ConstDefines::deckSelectSubTutorial().at(Place::FREE), Vantor::SubTutorialType::FreeBattle);
  EXPECT_EQ(ConstDefines::deckSelectSubTutorial().at(Place::ROOM), Vantor::SubTutorialType::None);
}

// The result is frames divided by 60, so 30 gives 0.5; a negative count keeps its sign rather than
// being clamped to zero.
TEST(ConstDefinesTest, FrameToFPSCountsSixtyFramesASecond) {
  EXPECT_FLOAT_EQ(ConstDefines::FrameToFPS(30), 0.5f);
  EXPECT_FLOAT_EQ(ConstDefines::FrameToFPS(0), 0.0f);
  EXPECT_FLOAT_EQ(ConstDefines::FrameToFPS(-60), -1.0f);
}

TEST(ConstDefinesTest, AddressesComeFromTheDeploymentFile) {
  eng::testing::Host host;
  EXPECT_EQ(ConstDefines::GameUrl(), "http://127.0.0.1:8080/");
  EXPECT_EQ(ConstDefines::PublicUrl(), "http://127.0.0.1:8081/");
  EXPECT_EQ(ConstDefines::OBTQuestionnaireUrl(), "http://127.0.0.1:8082/");
  EXPECT_EQ(ConstDefines::HarwickIdUrl(), "http://127.0.0.1:8080/harwick/");
  EXPECT_EQ(ConstDefines::TwitterUrl(), "http://127.0.0.1:8080/social");
  EXPECT_EQ(ConstDefines::AnnouncementUrl(), "http://127.0.0.1:8080/announcement/");
  EXPECT_EQ(ConstDefines::HolidayUrl(), "http://127.0.0.1:8080/");
  // Compared as paths, so a doubled separator makes no difference.
  EXPECT_EQ(std::filesystem::path(ConstDefines::kBattleRecordAssetPath()),
            std::filesystem::path(eng::Application::persistentDataPath()) / "battlerecord");
}

TEST(ConstDefinesTest, ABaseIsHttpsOrPlainHttpToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://social.example/game", true},   {"http://127.0.0.1:8080/social", true},
      {"http://localhost/announcement/", true}, {"http://[::1]:9/x", true},
      {"http://social.example/game", false},    {"http://127.0.0.1.example/x", false},
      {"ftp://127.0.0.1/x", false},             {"javascript:alert(1)", false},
      {"", false},
  };
  // CheckBase returns an empty text for an accepted base and a non-empty one for a refusal. The
  // host is matched whole: 127.0.0.1.example is refused although it begins like a loopback
  // address.
  for (const Case& c : cases) EXPECT_EQ(Vantor::DeploymentSettings::CheckBase(c.url).empty(), c.allowed) << c.url;
}

}  // namespace
