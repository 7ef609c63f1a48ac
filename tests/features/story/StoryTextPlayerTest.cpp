#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/story/scene/UIStoryTextPlayer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

using Vantor::UIStoryTextPlayer;
using Vantor::UIStoryTextUGUI;
using State = UIStoryTextPlayer::State;
using Flag = UIStoryTextPlayer::Flag;

// "あ、い。" as UTF-8, and the other texts the cases use.
const std::string kAI = "\xE3\x81\x82\xE3\x80\x81\xE3\x81\x84\xE3\x80\x82";
const std::string kA = "\xE3\x81\x82";
const std::string kI = "\xE3\x81\x84";

// Records the animations asked for; each built sequence notes when it starts playing.
struct FakeCharacter : Vantor::IStoryCharacter {
  void BuildAnimation(tw::Sequence& sequence, Vantor::Orn::CharaAnimation animation) override {
    built.push_back(animation);
    sequence.AppendCallback([this, animation] { played.push_back(animation); });
    sequence.AppendInterval(0.1f);
  }
  std::vector<Vantor::Orn::CharaAnimation> built;
  std::vector<Vantor::Orn::CharaAnimation> played;
};

// One text player on a 600 x 400 label of font size 20, at 50 frames a second so that each frame runs
// exactly one 0.02 s fixed step.
struct TextPlayerWorld {
  TextPlayerWorld() {
    tw::settings().autoPlay = false;
    eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<eng::ui::Canvas>();
    eng::SceneObject& o = eng::CreateObject("Serif", &canvas.transform(), true);
    o.rectTransform()->SetSizeDelta({600, 400});
    label = &o.AddComponent<UIStoryTextUGUI>();
    label->SetFontSize(20);
    player = &o.AddComponent<UIStoryTextPlayer>();
    player->onTapWait().AddListener([this] { ++tapWaits; });
    player->onCompleted().AddListener([this] { ++completed; });
    host.Frame();
  }

  // The alpha byte of the n-th character's six vertices (checks they agree).
  int AlphaOf(int character) const {
    const auto& mesh = label->mesh();
    const int a = mesh.at(static_cast<size_t>(character) * 6).color.a;
    for (int v = 1; v < 6; ++v) EXPECT_EQ(mesh.at(static_cast<size_t>(character) * 6 + v).color.a, a);
    return a;
  }
  int Shown() const { return label->maxVisibleCharacters(); }
  bool Until(const std::function<bool()>& done, int frames = 200) { return host.RunUntil(done, frames); }

  eng::testing::Host host{eng::testing::AtFrameRate(50)};
  UIStoryTextUGUI* label = nullptr;
  UIStoryTextPlayer* player = nullptr;
  int tapWaits = 0;
  int completed = 0;
};

TEST(UIStoryTextPlayer, RevealOfAPunctuatedLineOnFixedSteps) {
  TextPlayerWorld w;
  w.player->Setup(kAI, false, nullptr);
  ASSERT_EQ(w.player->characterInfos().size(), 5u);  // four characters and the line break
  const float waits[] = {0, 0.05f, 0.25f, 0.05f, 0.4f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(w.player->characterInfos()[static_cast<size_t>(i)].waitTime, waits[i]) << i;
    EXPECT_EQ(w.player->characterInfos()[static_cast<size_t>(i)].lineNumber, 0);
  }
  w.host.Frame();  // WaitSetup to Run; the reveal has not started
  EXPECT_EQ(w.player->playerState(), State::Run);
  EXPECT_EQ(w.Shown(), 0);

  // After n reveal steps: how many are shown and the alpha bytes of the shown ones.
  struct Row {
    int steps;
    int shown;
    std::vector<int> alpha;
  };
  const Row rows[] = {
      {1, 1, {9}},
      {3, 1, {27}},
      {4, 2, {37, 27}},
      {16, 2, {148, 139}},
      {17, 3, {157, 148, 120}},  // "い" waited 0.25 s after "、"
      {19, 3, {176, 166, 139}},
      {20, 4, {185, 176, 148, 27}},
      {30, 4, {255, 255, 241, 120}},  // the break after "。" waits 0.4 s
      {45, 5, {255, 255, 255, 255}},
  };
  int done = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.steps);
    for (; done < row.steps; ++done) w.host.Frame();
    EXPECT_EQ(w.player->visibleCharacter(), row.shown);
    EXPECT_EQ(w.Shown(), row.shown);
    for (size_t i = 0; i < row.alpha.size(); ++i) EXPECT_EQ(w.AlphaOf(static_cast<int>(i)), row.alpha[i]) << i;
    for (const auto& v : w.label->mesh()) EXPECT_EQ(v.color.r, 255);
  }
  EXPECT_EQ(w.completed, 0);

  // The last entry is fully opaque after 0.56 s (step 48); the state follows in that frame and raises the
  // completion on entry, a frame later.
  for (; done < 47; ++done) w.host.Frame();
  EXPECT_LT(w.player->characterInfos().back().alpha, 1.0f);
  EXPECT_FALSE(w.player->flag().HasFlag(Flag::Complete));
  EXPECT_FALSE(w.player->IsComplete());
  w.host.Frame();
  EXPECT_TRUE(w.player->flag().HasFlag(Flag::Complete));
  EXPECT_TRUE(w.player->IsComplete());
  EXPECT_EQ(w.completed, 0);
  w.host.Frame();
  EXPECT_EQ(w.completed, 1);
  EXPECT_EQ(w.host.log().Count("完了"), 1u);
  w.host.Frames(10);
  EXPECT_EQ(w.completed, 1);
  EXPECT_EQ(w.tapWaits, 0);
}

TEST(UIStoryTextPlayer, MeshAlphaKeepsTheColourAndSkipsTags) {
  TextPlayerWorld w;
  w.player->Setup("<color=#FF000080>" + kA + "</color>" + kI, false, nullptr);
  ASSERT_EQ(w.player->characterInfos().size(), 3u);  // tags are no characters
  w.host.Frames(6);                                   // reveal steps 1 to 5
  ASSERT_EQ(w.Shown(), 2);
  EXPECT_EQ(w.AlphaOf(0), 46);  // 0.1 s of 0.55
  EXPECT_EQ(w.label->mesh()[0].color.r, 255);
  EXPECT_EQ(w.label->mesh()[0].color.g, 0);
  EXPECT_EQ(w.AlphaOf(1), 37);  // "い" counts from the step after, 0.08 s
  EXPECT_EQ(w.label->mesh()[6].color.g, 255);
}

TEST(UIStoryTextPlayer, InterruptShowsAllAndCompletesNextFrame) {
  TextPlayerWorld w;
  w.player->Setup(kAI, true, nullptr);
  EXPECT_EQ(w.Shown(), 5);
  EXPECT_EQ(w.completed, 0);
  w.host.Frame();
  EXPECT_EQ(w.completed, 1);
  EXPECT_TRUE(w.player->IsComplete());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.AlphaOf(i), 255);  // no fade written
}

TEST(UIStoryTextPlayer, ATextOfCommandLinesOnlyCompletesInsteadOfHanging) {
  TextPlayerWorld w;
  w.player->Setup("##TAP##\n##CharaAnimation.Joy##", false, nullptr);
  EXPECT_TRUE(w.player->characterInfos().empty());
  w.host.Frame();
  EXPECT_EQ(w.completed, 1);
  EXPECT_TRUE(w.player->IsComplete());
}

TEST(UIStoryTextPlayer, NullEmptyOrTheSameTextInterruptedChangeNothing) {
  TextPlayerWorld w;
  w.player->Setup(kAI, false, nullptr);
  w.host.Frames(6);
  const int shown = w.player->visibleCharacter();
  const float firstDuration = w.player->characterInfos()[0].duration;
  w.player->Setup(std::nullopt, false, nullptr);
  w.player->Setup(std::string(), true, nullptr);
  w.player->Setup(kAI, true, nullptr);
  EXPECT_EQ(w.player->text(), kAI);
  EXPECT_EQ(w.player->visibleCharacter(), shown);
  EXPECT_EQ(w.player->characterInfos()[0].duration, firstDuration);
  EXPECT_EQ(w.player->playerState(), State::Run);
  w.player->Setup(kAI, false, nullptr);  // the same text without interrupt starts over
  EXPECT_EQ(w.player->visibleCharacter(), 0);
  w.player->Reset();
  EXPECT_EQ(w.player->text(), "Nop");
}

TEST(UIStoryTextPlayer, TapCommandWaitsAtTheEndOfItsLineOnlyWhenALineFollows) {
  TextPlayerWorld w;
  w.player->Setup(kA + "\n##TAP##\n" + kI, false, nullptr);
  EXPECT_EQ(w.label->text(), kA + "\n" + kI + "\n");  // the command line is not shown
  ASSERT_TRUE(w.Until([&] { return w.player->playerState() == State::WaitTap; }));
  w.host.Frame();  // raised on entry
  EXPECT_EQ(w.tapWaits, 1);
  EXPECT_TRUE(w.player->IsTapWait());
  EXPECT_EQ(w.player->visibleCharacter(), 2);  // "あ" and its break
  w.host.Frames(30);
  EXPECT_EQ(w.player->visibleCharacter(), 2);
  EXPECT_EQ(w.completed, 0);
  w.player->OnTapNext();
  w.host.Frame();
  EXPECT_EQ(w.player->playerState(), State::Run);
  EXPECT_EQ(w.player->visibleCharacter(), 3);
  ASSERT_TRUE(w.Until([&] { return w.completed == 1; }));
  EXPECT_EQ(w.tapWaits, 1);

  // On the last line, or before the first, a tap wait never comes.
  w.player->Setup("##TAP##\n" + kA + "\n" + kI + "\n##TAP##", false, nullptr);
  EXPECT_EQ(w.player->lineInfos().count(-1), 1u);
  ASSERT_TRUE(w.Until([&] { return w.completed == 2; }));
  EXPECT_EQ(w.tapWaits, 1);
}

TEST(UIStoryTextPlayer, AWrappedLineWaitsAtItsEnd) {
  TextPlayerWorld w;
  w.label->rectTransform().SetSizeDelta({50, 400});  // two wide characters a line
  w.player->Setup(kA + kA + kA + kA + "\n##TAP##\n" + kI, false, nullptr);
  ASSERT_TRUE(w.Until([&] { return w.player->playerState() == State::WaitTap; }));
  EXPECT_EQ(w.label->textInfo().lineCount(), 4);  // two, one, and the empty line after the last break
  EXPECT_EQ(w.player->lineInfos().count(1), 1u);  // the laid-out line of the text line's end
  EXPECT_EQ(w.player->visibleCharacter(), 5);
}

TEST(UIStoryTextPlayer, AnimationCommandsPlayWhenTheirLineEnds) {
  using Vantor::Orn::CharaAnimation;
  TextPlayerWorld w;
  FakeCharacter chara;
  w.player->Setup(kA + "\n##CharaAnimation.Joy##\n##CharaAnimation.Dance##\n##FOO##\n" + kI +
                      "\n##CharaAnimation.Nods##",
                  false, &chara);
  EXPECT_EQ(chara.built, (std::vector<CharaAnimation>{CharaAnimation::Joy, CharaAnimation::Nods}));
  EXPECT_TRUE(w.host.log().Contains("見つからないコマンドです 1行目:##CharaAnimation.Dance##"));
  EXPECT_TRUE(w.host.log().Contains("見つからないコマンドです 1行目:##FOO##"));
  w.host.Frames(4);
  EXPECT_TRUE(chara.played.empty());  // built stopped
  ASSERT_TRUE(w.Until([&] { return w.player->visibleCharacter() == 3; }));
  w.host.Frame();
  EXPECT_EQ(chara.played, (std::vector<CharaAnimation>{CharaAnimation::Joy}));
  ASSERT_TRUE(w.Until([&] { return w.completed == 1; }));
  EXPECT_EQ(chara.played.size(), 1u);  // after the last line: never

  // Without a character the animation lines are dropped silently.
  w.host.log().Clear();
  w.player->Setup(kA + "\n##CharaAnimation.Joy##\n##CharaAnimation.Dance##\n" + kI, false, nullptr);
  EXPECT_FALSE(w.host.log().Contains("見つからないコマンドです"));
  EXPECT_TRUE(w.player->lineInfos().empty());
}

TEST(UIStoryTextPlayer, SkipShowsAllFadesFasterAndIgnoresTapsUntilSetup) {
  TextPlayerWorld w;
  w.player->Setup(kAI, false, nullptr);
  w.host.Frames(3);
  w.player->OnTapSkip();
  w.host.Frame();
  EXPECT_EQ(w.player->visibleCharacter(), 5);
  EXPECT_EQ(w.Shown(), 5);
  EXPECT_FLOAT_EQ(w.player->nowcharacterTime(), 0.55f * 0.2f);
  EXPECT_TRUE(w.player->flag().HasFlag(Flag::Skip));
  w.player->OnTapNext();
  w.player->OnTapSkip();
  EXPECT_FALSE(w.player->flag().HasFlag(Flag::OnTap));
  EXPECT_FALSE(w.player->flag().HasFlag(Flag::OnSkip));
  // The last entry started with the skip: a fifth of the fade time (0.11 s) later all is opaque.
  ASSERT_TRUE(w.Until([&] { return w.completed == 1; }, 10));
  w.player->Setup(kA, false, nullptr);
  w.player->OnTapNext();
  EXPECT_TRUE(w.player->flag().HasFlag(Flag::OnTap));
}

TEST(UIStoryTextPlayer, ASkipDuringATapWaitReleasesTheWait) {
  TextPlayerWorld w;
  w.player->Setup(kA + "\n##TAP##\n" + kI + "\n##TAP##\n" + kA, false, nullptr);
  ASSERT_TRUE(w.Until([&] { return w.player->playerState() == State::WaitTap; }));
  w.player->OnTapSkip();
  w.host.Frame();
  EXPECT_EQ(w.player->visibleCharacter(), 6);
  EXPECT_EQ(w.player->playerState(), State::Run);
  ASSERT_TRUE(w.Until([&] { return w.completed == 1; }, 30));
  EXPECT_EQ(w.tapWaits, 1);  // the second wait never came
}

TEST(UIStoryTextPlayer, EnablingHidesTheTextAndOnlyEnabledPlayersWriteTheMesh) {
  TextPlayerWorld w;
  w.player->Setup(kAI, false, nullptr);
  w.host.Frames(6);
  w.player->SetEnabled(false);
  w.label->SetText("x");
  w.host.Frame();
  EXPECT_EQ(w.label->mesh()[0].color.a, 255);  // no longer subscribed
  w.player->SetEnabled(true);
  EXPECT_EQ(w.Shown(), 0);
}

}  // namespace
