/*
 * Follows a player whose tutorial is unfinished from the title tap to the sequence the title asks
 * for next. TutorialRun stores credentials and a tutorial step, starts the title and taps; the
 * test then answers the name screen or dialog that step brings up and reads the reserved change,
 * the trace and the reports. The last test leaves this road and polls UpdateTutorialStep directly
 * on a title waiting for its tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/title/TitleWorld.h"

namespace title_test {
namespace {

// From the tap to the routing of a tutorial player at `step`, the name screen answered with `nameAnswer`.
struct TutorialRun {
  // w is built before this body runs, and the credentials and player are stored before Start() so
  // that the login finds them. The checks are EXPECT because a fatal ASSERT returns from its
  // function and cannot be used in a constructor.
  explicit TutorialRun(int32_t step) {
    TitleWorld::StoreCredentials();
    TitleWorld::Player(step);
    w.Start();
    EXPECT_TRUE(w.RunToState(TS::WaitTap));
    EXPECT_TRUE(w.Tap());
  }
  TitleWorld w;
};

TEST(TitleSequenceTutorial, OnlyTheFirstStepsAskForAName) {
  struct Case {
    int32_t step;
    bool asks;
  };
  for (const Case& c : std::vector<Case>{{0, true}, {1, true}, {2, true}, {3, false}, {10, false}}) {
    SCOPED_TRACE(c.step);
    TutorialRun run(c.step);
    TitleWorld& w = run.w;
    // Stops at whichever comes first: the name screen, or a state numbered above InputUserName.
    // Steps 3 and 10 end the second way, so the test relies on the order of the state numbers.
    ASSERT_TRUE(w.RunTo([&] {
      return !w.Open(UIType::UserNameRegister).empty() || w.StateOf() > static_cast<int>(TS::InputUserName);
    }));
    EXPECT_EQ(!w.Open(UIType::UserNameRegister).empty(), c.asks);
    EXPECT_TRUE(w.tutorial->IsRunning());
    const std::vector<int> trace = w.Trace();
    // The trace takes a state once however many frames it repeats, so 1 means a single visit and a
    // later return would give 2.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), static_cast<int>(TS::UpdateAsset)), 1)
        << "the asset step is passed while the tutorial runs";
    w.host.Frames(5);
    const std::vector<std::string> reports = w.Reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "5:"), c.asks ? 1 : 0);
  }
}

TEST(TitleSequenceTutorial, TheNameScreenGoesOnOnlyWithTheFirstChoice) {
  struct Case {
    const char* name;
    Vantor::UIAnswerPtr answer;
    bool goesOn;
  };
  auto choice = [](Answer a) {
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = a;
    return answer;
  };
  const std::vector<Case> cases = {
      {"decided", choice(Answer::Select01), true},
      {"cancelled", choice(Answer::Cancel), false},
      {"closed by itself", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialRun run(2);
    TitleWorld& w = run.w;
    ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::UserNameRegister).empty(); }));
    // A null answer stands for a screen that closed without a choice; it has to lead back to the
    // title just as Cancel does.
    ASSERT_TRUE(w.Close(UIType::UserNameRegister, c.answer));
    ASSERT_TRUE(w.RunToEnd());
    if (c.goesOn)
      EXPECT_TRUE(w.WentTo(SequenceType::TutorialStory, false));
    else
      EXPECT_TRUE(w.WentTo(SequenceType::Title, true));
  }
}

TEST(TitleSequenceTutorial, EachStepRoutesToItsTutorialAndNeverHome) {
  struct Case {
    int32_t step;
    SequenceType to;
    bool prologueReport;
    bool dialog;
  };
  std::vector<Case> cases;
  for (int32_t s : {10, 12, 13, 15, 16, 17, 18}) cases.push_back({s, SequenceType::TutorialBattle, false, false});
  for (int32_t s : {3, 4, 5}) cases.push_back({s, SequenceType::TutorialStory, true, false});
  for (int32_t s : {19, 89}) cases.push_back({s, SequenceType::TutorialGacha, false, false});
  for (int32_t s : {11, 14}) cases.push_back({s, SequenceType::TutorialDownload, false, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TutorialRun run(c.step);
    TitleWorld& w = run.w;
    if (c.dialog) {
      ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
      EXPECT_EQ(w.StateOf(), static_cast<int>(TS::GoPrologue));
      EXPECT_EQ(w.Dialog()->model->titleLabel, "未実装");
      EXPECT_EQ(w.Dialog()->model->selectButtonLabel, "ガチャへ");
      // No change may be reserved while the dialog is open: steps 11 and 14 go on after it is
      // answered.
      EXPECT_FALSE(w.Change());
      ASSERT_TRUE(w.AnswerDialog(Answer::Select01));
    }
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_TRUE(w.WentTo(c.to, false));
    w.host.Frames(5);
    const std::vector<std::string> reports = w.Reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "6:"), c.prologueReport ? 1 : 0);
    const std::vector<int> trace = w.Trace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), static_cast<int>(TS::End)), 0);
  }
}

// The step report nothing on the road calls: Continue while it runs, then Success on the server's answer or
// Failed once its own error dialog is closed (a claimed status: no retry), one request either way.
TEST(TitleSequenceTutorial, AStepReportAnswersItsResultOnce) {
  using R = Vantor::TitleSequence::UpdateTutorialStepResult;
  struct Case {
    const char* name;
    bool fails;
  };
  for (const Case& c : std::vector<Case>{{"answered", false}, {"refused", true}}) {
    SCOPED_TRACE(c.name);
    TitleWorld w;
    TitleWorld::StoreCredentials();
    TitleWorld::Player();
    w.Start();
    ASSERT_TRUE(w.RunToState(TS::WaitTap));
    if (c.fails) w.Answer("player/tutorial", Envelope(ResponseStatus::ERROR_TIMEOUT));
    Vantor::SubState step;
    // The report keeps its progress in this object, so it starts at 0 and has to outlive the
    // polls; a new one per poll would begin again.
    step.SetState(0);
    R result = R::Continue;
    int polls = 0;
    ASSERT_TRUE(w.RunTo([&] {
      // The dialog is answered inside the poll because the report stays at Continue until it has
      // closed. Dialog() leaves out closing screens, so later polls do not answer it again.
      if (c.fails && w.Dialog()) w.AnswerDialog(Answer::Select01);
      result = w.title->UpdateTutorialStep(step, Vantor::TutorialStep::Prologue);
      ++polls;
      return result != R::Continue;
    }));
    EXPECT_GT(polls, 1);
    EXPECT_EQ(result, c.fails ? R::Failed : R::Success);
    EXPECT_EQ(w.Count("player/tutorial"), 1u);
  }
}

}  // namespace
}  // namespace title_test
