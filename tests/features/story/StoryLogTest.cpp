/*
 * Checks the text StoryLog::Build makes from titles, spoken lines, talk windows and narrations,
 * and the asset path chosen for each emblem. The narration test alone needs a running world,
 * because its tag comes from the localized texts: it sets up a VM, a text table and a Core before
 * it builds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "features/story/scene/StoryLog.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/KeyTexts.h"

namespace {

using Vantor::StoryLog;
namespace Orn = Vantor::Orn;

TEST(StoryLog, TitleLinesAndTalkWindowsKeepTheirParts) {
  Orn::Title title;
  title.national = "Zuzada";
  title.emblem = Orn::Emblem::Zuzada;
  title.section = "Chapter 1";
  title.title = "Dawn";
  title.region = "North";
  StoryLog fromTitle = StoryLog::Build(title);
  // Title and section are joined by a space whether or not they hold text, which is why an empty
  // title further down gives a tag of one space.
  EXPECT_EQ(fromTitle.tag, "Dawn Chapter 1");
  EXPECT_EQ(fromTitle.serif, "Zuzada North");

  Orn::CharacterSerif serif;
  serif.tag = "Aria";
  serif.serif = "Hello\n##TAP##\nThere";
  StoryLog fromSerif = StoryLog::Build(serif);
  EXPECT_EQ(fromSerif.tag, "Aria");
  EXPECT_EQ(fromSerif.serif, "Hello\n##TAP##\nThere");  // a spoken line is logged as written

  Orn::SystemTalkWindow talk;
  talk.serif = "Notice";
  StoryLog fromTalk = StoryLog::Build(talk);
  EXPECT_EQ(fromTalk.tag, "");
  EXPECT_EQ(fromTalk.serif, "Notice");

  // Absent parts read as empty.
  EXPECT_EQ(StoryLog::Build(Orn::Title{}).tag, " ");
  EXPECT_EQ(StoryLog::Build(Orn::CharacterSerif{}).serif, "");
}

TEST(StoryLog, NarrationDropsCommandLinesAndCutsBlankRunsToOne) {
  eng::testing::Host host;
  auto& vm = eng::CreateObject("VM").AddComponent<Vantor::VM>();
  vm.SetVm(&vm);
  auto texts = Vantor::MakeNode<Vantor::testkit::TextTable>(vm, &vm.transform());
  // The narrator's name is looked up by this key, so the table must be filled before Build runs.
  texts->texts["Story_LogNarratorName"] = "ナレーション";
  vm.localizeManager = texts;
  Vantor::Core core(vm);

  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::string serif;
  };
  // Command lines are dropped before blank runs are cut. In the third case the blanks on both
  // sides of ##TAP## thus meet and count as one run, leaving A, one blank line and B. The first
  // blank of a run is kept with its own white space, and each kept line ends in a line break.
  const Case cases[] = {
      {"three blank lines between paragraphs log as one", "First\n\n\n\nSecond", "First\n\nSecond\n"},
      {"white space counts as blank", "A\n  \n\t\nB", "A\n  \nB\n"},
      {"command lines go, also between blank lines", "A\n\n##TAP##\n\nB\n##CharaAnimation.Joy##", "A\n\nB\n"},
      {"a leading blank line stays", "\nA", "\nA\n"},
      {"a final line break adds no line", "A\n", "A\n"},
      {"crlf lines", "A\r\n\r\n\r\nB", "A\n\nB\n"},
      {"no text", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orn::Narration narration;
    narration.text = c.text;
    StoryLog log = StoryLog::Build(narration);
    EXPECT_EQ(log.tag, "ナレーション");
    EXPECT_EQ(log.serif, c.serif);
  }
}

TEST(OrnSettings, CrestPathsByFaction) {
  struct Case {
    Orn::Emblem emblem;
    const char* path;
  };
  // The two cast numbers have no crest and must give an empty path, just as None does.
  const Case cases[] = {
      {Orn::Emblem::None, ""},
      {Orn::Emblem::Zuzada, "story/title/prefabs/zuzadaemblem"},
      {Orn::Emblem::Viduva, "story/title/prefabs/viduvaemblem"},
      {Orn::Emblem::RezaZuvav, "story/title/prefabs/rezazuvavemblem"},
      {Orn::Emblem::Neutral, "story/title/prefabs/neutralemblem"},
      {static_cast<Orn::Emblem>(5), ""},
      {static_cast<Orn::Emblem>(-1), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Orn::SettingsExtension::GetAssetPath(c.emblem), c.path);
}

}  // namespace
