/*
 * Exercises the localisation kit from source text to lookup. ParseSource turns tab-separated or
 * JSON text into named phrases, a SourceLoader stores them under its languageName, and the Package
 * of the current engine answers from the language set last. Bad entries are checked through the
 * host's log, because parsing skips them and carries on. A language has to be set before a lookup
 * finds anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/kits/loc/Package.h"
#include "platform/kits/loc/SourceLoader.h"
#include "platform/testing/Host.h"

namespace {

using namespace kit::loc;

std::shared_ptr<eng::TextAsset> Source(std::string name, std::string text) {
  return std::make_shared<eng::TextAsset>(std::move(name), std::move(text));
}

std::vector<std::pair<std::string, std::string>> Texts(const std::vector<std::pair<std::string, Phrase>>& phrases) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, p] : phrases) out.emplace_back(name, p.text.value_or("<none>"));
  return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

class LocTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
};

TEST_F(LocTest, TabSeparatedSourceReadsPhrasesAndReportsBadLinesWithFileAndLine) {
  // The text opens with a UTF-8 byte order mark. The parser has to drop it, or the first name
  // would carry three extra bytes and not equal "Title".
  const std::string text =
      "\xEF\xBB\xBF"
      "Title\tようこそ\n"                 // 1
      "Multi\tone\\ntwo\\tthree\\\\\n"  // 2: escapes
      "# a comment\n"                   // 3
      "\n"                              // 4
      "no tab here\n"                   // 5: reported
      "\tnameless\n"                    // 6: reported
      "Crlf\tdos\r\n"                   // 7
      "Tabs\ta\tb\n"                    // 8: the text keeps later tabs
      "Odd\tback\\q\\";                 // 9: unknown escapes stay, no final newline
  auto phrases = ParseSource(text, "Text/ja.txt");
  EXPECT_EQ(Texts(phrases), (Pairs{{"Title", "ようこそ"},
                                  {"Multi", "one\ntwo\tthree\\"},
                                  {"Crlf", "dos"},
                                  {"Tabs", "a\tb"},
                                  {"Odd", "back\\q\\"}}));
  EXPECT_EQ(host.log().Count("Localisation source", eng::LogType::Warning), 2u);
  EXPECT_TRUE(host.log().Contains("Text/ja.txt line 5", eng::LogType::Warning));
  EXPECT_TRUE(host.log().Contains("Text/ja.txt line 6", eng::LogType::Warning));
}

TEST_F(LocTest, JsonSourceReadsTextsAndObjectsAndSkipsBadEntries) {
  auto sprite = eng::Sprite::Create(eng::Texture2D::Create(4, 4, "flag"));
  auto clip = Source("hello", "voice bytes");
  // The sources refer to objects by path, so both assets must be registered before the text is
  // parsed.
  host.AddTestAsset("Textures/Flag", sprite);
  host.AddTestAsset("Sound/Hello", clip);
  const std::string text = R"( {
    "Title": "Welcome",
    "Flag": {"sprite": "Textures/Flag"},
    "Voice": {"asset": "Sound/Hello", "text": "Hello!"},
    "Count": 3,
    "Lost": {"sprite": "Textures/Missing"},
    "Both": {"sprite": "Textures/Flag", "asset": "Sound/Hello"},
    "Empty": {}
  })";
  auto phrases = ParseSource(text, "Text/en.json");
  // Three of the seven entries survive, in source order. The assertion stops the test here on a
  // mismatch, since the checks below index into the list.
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(phrases[0].first, "Title");
  EXPECT_EQ(phrases[0].second.text, "Welcome");
  EXPECT_EQ(phrases[1].first, "Flag");
  EXPECT_EQ(phrases[1].second.object, sprite);
  EXPECT_FALSE(phrases[1].second.text);
  EXPECT_EQ(phrases[2].first, "Voice");
  EXPECT_EQ(phrases[2].second.object, clip);
  EXPECT_EQ(phrases[2].second.text, "Hello!");
  // Each bad entry fails for its own reason: a number is neither text nor object, the sprite path
  // finds nothing, two objects are named at once, or the object is empty.
  for (const char* bad : {"\"Count\"", "\"Lost\"", "\"Both\"", "\"Empty\""})
    EXPECT_TRUE(host.log().Contains(std::string("Text/en.json entry ") + bad, eng::LogType::Warning)) << bad;
}

TEST_F(LocTest, BrokenJsonSourceIsReportedWithItsLineAndReadsNothing) {
  // The fault is on the third line, yet the valid "A" before it is dropped too: a broken JSON
  // source yields no phrases.
  auto phrases = ParseSource("{\n  \"A\": \"x\",\n  \"B\": oops\n}", "Text/bad.json");
  EXPECT_TRUE(phrases.empty());
  EXPECT_TRUE(host.log().Contains("Text/bad.json line 3", eng::LogType::Warning));
  EXPECT_TRUE(ParseSource("[1, 2]", "Text/list.json").empty());  // not an object: read as tab text, all bad
}

TEST_F(LocTest, LookupsAnswerFromTheCurrentLanguageOnly) {
  SourceLoader& loader = CreatePackageObject();
  ASSERT_EQ(eng::FindObject(kPackageObjectName), &loader.sceneObject());
  Package& package = Package::Current();

  loader.languageName = "Japanese";
  loader.source = Source("ja", "Yes\tはい\nOnlyJa\tだけ\n");
  // Load returns the number of phrases read from this source, not the total held for the language.
  EXPECT_EQ(loader.Load(), 2);
  loader.languageName = "English";
  loader.source = Source("en", "Yes\tYes\nOnlyEn\tonly\n");
  EXPECT_EQ(loader.Load(), 2);
  // A later source of the same language replaces a phrase of the same name.
  loader.source = Source("en-patch", "Yes\tYes!\n");
  EXPECT_EQ(loader.Load(), 1);

  EXPECT_FALSE(package.GetText("Yes")) << "no current language yet";
  package.SetCurrentLanguage("Japanese");
  EXPECT_EQ(package.GetText("Yes"), "はい");
  EXPECT_FALSE(package.GetText("OnlyEn"));
  package.SetCurrentLanguage("English");
  EXPECT_EQ(package.GetText("Yes"), "Yes!");
  EXPECT_EQ(package.GetText("OnlyEn"), "only");
  EXPECT_FALSE(package.GetText("OnlyJa"));
  // Three phrases were loaded for English in two sources, but "Yes" was replaced, so two names
  // remain.
  EXPECT_EQ(package.PhraseCount("English"), 2u);
  // The list is in alphabetical order here, although Japanese was loaded first.
  EXPECT_EQ(package.languages(), (std::vector<std::string>{"English", "Japanese"}));

  loader.source = nullptr;
  EXPECT_EQ(loader.Load(), 0);
}

TEST_F(LocTest, ObjectLookupsCheckTheObjectsType) {
  Package& package = Package::Current();
  auto sprite = eng::Sprite::Create(eng::Texture2D::Create(2, 2));
  package.SetObject("Japanese", "Flag", sprite);
  package.SetObject("Japanese", "Voice", Source("voice", "bytes"));
  package.SetText("Japanese", "Label", "text");
  package.SetCurrentLanguage("Japanese");

  EXPECT_EQ(package.GetObject<eng::Sprite>("Flag"), sprite);
  // The phrase exists but holds a TextAsset, so asking for a Sprite gives null, just as a missing
  // name does.
  EXPECT_FALSE(package.GetObject<eng::Sprite>("Voice"));
  EXPECT_TRUE(package.GetObject<eng::TextAsset>("Voice"));
  EXPECT_FALSE(package.GetObject("Label"));
  EXPECT_FALSE(package.GetText("Flag")) << "an object phrase holds no text";
  EXPECT_FALSE(package.GetObject("Missing"));
}

TEST_F(LocTest, LanguageListenersHearEverySetUntilRemoved) {
  Package& package = Package::Current();
  std::vector<std::string> heard;
  int id = package.AddLanguageListener([&](const std::string& name) { heard.push_back(name); });
  package.SetCurrentLanguage("English");
  package.SetCurrentLanguage("English");  // sources read again: texts redraw
  package.RemoveLanguageListener(id);
  package.SetCurrentLanguage("Japanese");
  // Setting the same language again still notifies. The change to Japanese comes after the removal
  // and is not heard.
  EXPECT_EQ(heard, (std::vector<std::string>{"English", "English"}));
  EXPECT_EQ(package.currentLanguage(), "Japanese");
}

TEST_F(LocTest, EachEngineHasItsOwnPackage) {
  Package::Current().SetText("English", "A", "a");
  eng::testing::Host other;  // the newest engine is the current one
  // The fixture's host is still alive with its phrase. Current() now resolves to the package of
  // the newer engine, which starts empty.
  EXPECT_EQ(Package::Current().PhraseCount("English"), 0u);
}

}  // namespace
