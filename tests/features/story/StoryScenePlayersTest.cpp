/*
 * Drives the steps a story scene waits on, a written line, a child screen or a timeline, and
 * checks when each one counts as done. A step is created over engine objects, may be fed taps
 * through Next, is polled through IsDone and is ended with Dispose. Completed and done are kept
 * apart: completed means everything has been shown, done means the step has also left. Time moves
 * only when a test runs frames, so positions can be worked out from the frame count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/story/scene/IStoryPresenter.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "features/story/scene/StoryViewItems.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "features/story/scene/UIStoryTextUGUI.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "ui/PresenterHarness.h"

namespace {

// Five characters of three UTF-8 bytes each, so the byte count (15) and the character count
// differ.
const std::string kLine = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A";  // あいうえお

// A talk window's line and next cursor on a canvas.
struct TalkWorld : ::testing::Test {
  TalkWorld() {
    tw::settings().autoPlay = false;
    eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<eng::ui::Canvas>();
    eng::SceneObject& serif = eng::CreateObject("Serif", &canvas.transform(), true);
    serif.rectTransform()->SetSizeDelta({600, 400});
    label = &serif.AddComponent<Vantor::UIStoryTextUGUI>();
    label->SetFontSize(20);
    text = &serif.AddComponent<Vantor::UIStoryTextPlayer>();
    eng::SceneObject& cursor = eng::CreateObject("Next", &canvas.transform(), true);
    next = &cursor.AddComponent<Vantor::StoryNextButtonViewItem>();
    next->m_CanvasGroup = &cursor.AddComponent<eng::ui::CanvasGroup>();
    eng::SceneObject& arrow = eng::CreateObject("Cursor", &cursor.transform(), true);
    next->m_ButtonRectTransform = arrow.rectTransform();
    // One frame runs before any test body, so the components added above have been through an
    // update when a player is created on them.
    host.Frame();
  }

  // At 50 frames a second a frame lasts 0.02 s, which the sums in the tests rely on. The pointers
  // below are borrowed from the scene objects.
  eng::testing::Host host{eng::testing::AtFrameRate(50)};
  Vantor::UIStoryTextUGUI* label = nullptr;
  Vantor::UIStoryTextPlayer* text = nullptr;
  Vantor::StoryNextButtonViewItem* next = nullptr;
};

TEST_F(TalkWorld, ALineBeingWrittenNeedsTwoTapsAndLeavesUpwards) {
  auto player = Vantor::Story::TextPlayer::Create(text, next, kLine, nullptr);
  host.Frames(2);
  EXPECT_FALSE(player->completed);
  player->Next();  // shows the rest
  player->Next();  // before the completion is reported: nothing
  EXPECT_FALSE(player->textDisappearSequence().IsActive());
  // The tap that shows the rest does not set completed itself; the flag follows on a later frame,
  // so the test has to wait for it.
  ASSERT_TRUE(host.RunUntil([&] { return player->completed; }, 50));
  EXPECT_FALSE(player->IsDone());
  EXPECT_TRUE(next->nextButtonCursorSequence().IsActive());  // the cursor waits for the tap

  player->Next();
  ASSERT_TRUE(player->textDisappearSequence().IsActive());
  EXPECT_NEAR(player->textDisappearSequence().Duration(), 0.225f, 1e-4f);
  player->Next();  // leaving: nothing more
  host.Frames(5);  // 0.1 s of 0.225, linear
  // The line rises 30 units in all, so after 0.1 s it should be near 13.3.
  EXPECT_NEAR(text->rectTransform()->anchoredPosition().y, 30.0f * 0.1f / 0.225f, 0.5f);
  EXPECT_FALSE(player->IsDone());
  // With these, 13 frames or 0.26 s have passed, more than the 0.225 s of the exit.
  host.Frames(8);
  EXPECT_TRUE(player->IsDone());
  EXPECT_NEAR(text->rectTransform()->anchoredPosition().y, 30, 1e-3f);
  EXPECT_NEAR(label->color().a, 0, 1e-3f);
  player->Dispose();
}

TEST_F(TalkWorld, ALineHoldingATapWaitFinishesByTaps) {
  auto player = Vantor::Story::TextPlayer::Create(text, next, kLine + "\n##TAP##\n" + kLine, nullptr);
  // Each round gives the text 0.4 s and then taps once. The cap of six keeps a line that never
  // finishes from looping forever.
  for (int tap = 0; tap < 6 && !player->IsDone(); ++tap) {
    host.Frames(20);
    player->Next();
  }
  // The last tap may only have started the exit, and 0.4 s is enough to finish it.
  host.Frames(20);
  EXPECT_TRUE(player->IsDone());
  player->Dispose();
}

TEST_F(TalkWorld, DisposingALeavingLineStopsItWhereItIs) {
  auto player = Vantor::Story::TextPlayer::Create(text, next, kLine, nullptr);
  player->Next();
  ASSERT_TRUE(host.RunUntil([&] { return player->completed; }, 50));
  player->Next();
  // After 0.06 s the line is about 8 units up, so a jump to either end of the exit would show.
  host.Frames(3);
  const float y = text->rectTransform()->anchoredPosition().y;
  player->Dispose();
  host.Frames(10);
  EXPECT_NEAR(text->rectTransform()->anchoredPosition().y, y, 1e-3f);
  EXPECT_FALSE(player->IsDone());
}

// A child screen that counts the taps it gets.
class FakeScreen : public Vantor::NUIBehaviour, public Vantor::IStoryPresenter {
 public:
  using NUIBehaviour::NUIBehaviour;
  void OnTapNext() override { ++taps; }
  bool IsCompleted() override { return complete; }
  int taps = 0;
  bool complete = false;
};

TEST(StoryUIPlayer, DoneOnlyWhenItsScreenNodeIsGone) {
  presenter_test::Harness h;
  eng::SceneObject& holder = eng::CreateObject("Holder");
  auto screen = Vantor::MakeNode<FakeScreen>(*h.vm, &holder.transform());
  // The fake is both the node whose life is watched and the presenter that gets the taps, so it is
  // passed twice.
  Vantor::Story::UIPlayer player(screen.get(), screen.get());
  player.Next();
  EXPECT_EQ(screen->taps, 1);
  screen->complete = true;
  EXPECT_TRUE(player.IsCompleted());
  EXPECT_FALSE(player.IsDone());  // shown everything, not closed
  screen->Kill();
  EXPECT_TRUE(player.IsDone());
  h.Frames(2);
  EXPECT_TRUE(player.IsDone());
  player.Next();  // gone: nothing
  player.Dispose();

  auto other = Vantor::MakeNode<FakeScreen>(*h.vm, &holder.transform());
  Vantor::Story::UIPlayer closing(other.get(), other.get());
  // Dispose works in the other direction: here the step kills the screen, and is done without a
  // frame in between.
  closing.Dispose();
  EXPECT_TRUE(other->killed());
  EXPECT_TRUE(closing.IsDone());
}

TEST(StoryTimelinePlayer, AStoppedTimelineIsDoneAtTheFirstPoll) {
  presenter_test::Harness h;
  eng::SceneObject& holder = eng::CreateObject("Timeline");
  auto& director = holder.AddComponent<eng::anim::TimelinePlayer>();
  auto player = Vantor::Story::TimelinePlayer::Create(&director);
  director.Stop();
  EXPECT_TRUE(player->IsDone());
  player->Dispose();
  // A step without a timeline has nothing to wait for and is done from the start.
  EXPECT_TRUE(Vantor::Story::TimelinePlayer::Create(nullptr)->IsDone());
}

}  // namespace
