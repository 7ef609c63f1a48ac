#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/assets/AssetTypes.h"
#include "platform/kits/loc/AudioClip.h"
#include "platform/kits/loc/Package.h"
#include "platform/kits/loc/SourceLoader.h"
#include "platform/testing/Host.h"

namespace {

using namespace kit::loc;

// Problem reports name the file the game gave the loader, or the asset's own name without one.
TEST(SourceLoaderTest, ReportsNameTheSourcePathWhenGiven) {
  eng::testing::Host host;
  SourceLoader& loader = CreatePackageObject();
  loader.languageName = "English";
  loader.source = std::make_shared<eng::TextAsset>("Common", "Yes\tYes\nno tab\n");
  EXPECT_EQ(loader.Load(), 1);
  EXPECT_TRUE(host.log().Contains("source Common line 2", eng::LogType::Warning));

  loader.sourceName = "Text/English/Common";
  EXPECT_EQ(loader.Load(), 1);
  EXPECT_TRUE(host.log().Contains("source Text/English/Common line 2", eng::LogType::Warning));
}

// A JSON source that does not parse, a number past a double's range among them, is reported and read as
// nothing, never thrown at the language step.
TEST(SourceLoaderTest, AJsonSourceThatDoesNotParseIsReportedAndReadsNothing) {
  eng::testing::Host host;
  for (const char* text : {R"({"name": 22e41560})", R"({"name": "a")", R"({"a": -1e99999, "b": "x"})"}) {
    EXPECT_TRUE(ParseSource(text, "Text/English/Broken").empty()) << text;
  }
  EXPECT_EQ(host.log().Count("not valid JSON", eng::LogType::Warning), 3u);
}

TEST(SourceLoaderTest, JsonPhraseCarriesAnAudioClipApartFromSprites) {
  eng::testing::Host host;
  auto clip = std::make_shared<AudioClip>("hi", 0.8f);
  host.AddTestAsset("Sound/Hi", clip);
  SourceLoader& loader = CreatePackageObject();
  loader.languageName = "Japanese";
  loader.source = std::make_shared<eng::TextAsset>("voices", R"({"Hi": {"asset": "Sound/Hi"}})");
  ASSERT_EQ(loader.Load(), 1);
  Package& package = Package::Current();
  package.SetCurrentLanguage("Japanese");
  EXPECT_EQ(package.GetObject<AudioClip>("Hi"), clip);
  EXPECT_EQ(package.GetObject<eng::Sprite>("Hi"), nullptr);
}

}  // namespace
