/*
 * Drives the title sequence into failing steps after the tap and checks that a dialog appears and
 * that OK leads back to the title. Server answers are set before StartAndTap, so they are in place
 * when the sequence asks for them. A test then waits for the dialog, reads its text or the request
 * counts, answers OK and waits for the change of sequence. The counts show how far the sequence
 * got, since a step that was not reached sends no request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/title/TitleWorld.h"
#include "platform/engine/core/Application.h"

namespace title_test {
namespace {

// From a stored account, tapped, until the title has asked for its next sequence.
struct TappedTitle {
  // The member w is built before this body runs, so the credentials and the player are stored
  // after the world is set up and before Start.
  TappedTitle() {
    TitleWorld::StoreCredentials();
    TitleWorld::Player();
  }
  // The tap is tried only once the wait for it is reached. The outcome is returned because a gtest
  // ASSERT cannot be used in a function that returns a value; callers wrap the call in ASSERT_TRUE
  // instead.
  bool StartAndTap() {
    w.Start();
    return w.RunToState(TS::WaitTap) && w.Tap();
  }
  TitleWorld w;
};

TEST(TitleSequenceFailures, AMaintenanceFetchThatFailsShowsItsTextOnceThenRestarts) {
  struct Case {
    const char* name;
    Reply reply;
    std::string text;
  };
  // The time-out has a text of its own; the other three share one. The last case is a readable
  // body holding a string where a maintenance reply is expected.
  const std::vector<Case> cases = {
      {"time-out", Envelope(ResponseStatus::ERROR_TIMEOUT), "メンテ情報タイムアウト"},
      {"maintenance status", Envelope(ResponseStatus::MAINTENANCE), "メンテ情報失敗"},
      // Unreadable is no answer, never "no maintenance".
      {"not MessagePack", Reply{ResponseStatus::SUCCESS, {'<', 'h', 't', 'm', 'l', '>'}}, "メンテ情報失敗"},
      {"of another shape", Body(std::string("none")), "メンテ情報失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the dialogs and request counts of the previous one out of
    // the checks.
    TappedTitle t;
    t.w.Answer("title/maintenance", c.reply);
    ASSERT_TRUE(t.StartAndTap());
    ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
    EXPECT_EQ(t.w.Dialog()->model->messageLabel, c.text);
    EXPECT_EQ(t.w.Open(UIType::SystemDialog).size(), 1u) << "the sequence's own handler stays out";
    // The restart must wait for the answer: no change is asked for while the dialog is up.
    EXPECT_FALSE(t.w.Change());
    ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
    ASSERT_TRUE(t.w.RunToEnd());
    EXPECT_TRUE(t.w.WentTo(SequenceType::Title, true));
    // Maintenance is checked before the player login, so a count of zero shows that the sequence
    // stopped there.
    EXPECT_EQ(t.w.Count("player/login"), 0u);
  }
}

// The asset step's download: an asset master that cannot be fetched shows its dialog, then the title restarts
// and Home is not reached.
TEST(TitleSequenceFailures, AnAssetMasterThatCannotBeFetchedRestartsTheTitle) {
  TappedTitle t;
  t.w.texts->texts["Download_GetAssetInfomationFailed"] = "アセット情報失敗";
  t.w.Answer("master/ab", Envelope(ResponseStatus::ERROR_TIMEOUT));
  ASSERT_TRUE(t.StartAndTap());
  ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
  EXPECT_EQ(t.w.Dialog()->model->messageLabel, "アセット情報失敗");
  // The dialog belongs to the asset step, so the earlier steps, login included, have already
  // passed.
  EXPECT_EQ(t.w.StateOf(), static_cast<int>(TS::UpdateAsset));
  ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
  ASSERT_TRUE(t.w.RunToEnd());
  EXPECT_TRUE(t.w.WentTo(SequenceType::Title, true));
  EXPECT_FALSE(t.w.WentTo(SequenceType::Home, false));
}

TEST(TitleSequenceFailures, APlayerLoginWithoutItsConstantsRestartsAfterTheLoginDialog) {
  TappedTitle t;
  // The null means no unfinished battle, and false leaves the constants out. The reply still ends
  // as a failed login, and no constants are kept.
  t.w.Answer("player/login", LoginReply(nullptr, false));
  ASSERT_TRUE(t.StartAndTap());
  ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
  EXPECT_EQ(t.w.Dialog()->model->messageLabel, "ログイン失敗");
  EXPECT_EQ(t.w.http->serverConstDefine(), nullptr);
  ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
  ASSERT_TRUE(t.w.RunToEnd());
  EXPECT_TRUE(t.w.WentTo(SequenceType::Title, true));
}

TEST(TitleSequenceFailures, APlayerLoginTransportErrorIsTheSequencesToReport) {
  TappedTitle t;
  // The status says SUCCESS, so the failure comes from the last field alone, the transport error
  // flag.
  t.w.Answer("player/login", Reply{ResponseStatus::SUCCESS, {}, true});
  ASSERT_TRUE(t.StartAndTap());
  ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
  // A lower bound, so a repeated request does not fail the test.
  EXPECT_GE(t.w.Count("player/login"), 1u);
  ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
  ASSERT_TRUE(t.w.RunTo([&] { return t.w.WentTo(SequenceType::Title, true); }));
}

// A login reply that cannot be read takes the road of a server error: the same one dialog, then the title.
TEST(TitleSequenceFailures, AnUnreadableLoginReplyShowsTheDialogOfAServerError) {
  // The text is taken from a real run with status 500 and not written out, so the comparison holds
  // whatever the wording. The inner scope ends that world before the cases build theirs.
  std::string serverError;
  {
    TappedTitle t;
    t.w.Answer("player/login", Reply{ResponseStatus::SUCCESS, {}, false, 500});
    ASSERT_TRUE(t.StartAndTap());
    ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
    serverError = t.w.Dialog()->model->messageLabel;
  }
  std::vector<uint8_t> cut = LoginReply().body;
  // Half of a valid reply begins as proper MessagePack and then ends too early, so the error shows
  // up partway through reading.
  cut.resize(cut.size() / 2);
  struct Case {
    const char* name;
    std::vector<uint8_t> body;
  };
  const std::vector<Case> cases = {
      {"not MessagePack", {0xC1, 0x00}},
      {"an HTML page", {'<', 'h', 't', 'm', 'l', '>'}},
      {"truncated", cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TappedTitle t;
    t.w.Answer("player/login", Reply{ResponseStatus::SUCCESS, c.body});
    ASSERT_TRUE(t.StartAndTap());
    ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
    EXPECT_EQ(t.w.Dialog()->model->messageLabel, serverError);
    // Extra frames give a second dialog time to appear before the count is taken.
    t.w.host.Frames(5);
    EXPECT_EQ(t.w.Open(UIType::SystemDialog).size(), 1u);
    EXPECT_EQ(t.w.http->serverConstDefine(), nullptr);
    ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
    ASSERT_TRUE(t.w.RunTo([&] { return t.w.WentTo(SequenceType::Title, true); }));
  }
}

TEST(TitleSequenceFailures, ALoginRefusedWithAMessageShowsItOnceThenRestarts) {
  TappedTitle t;
  // Without the automatic token the sign-in stays pending, so the test can let the sequence settle
  // in Login and then fail it by hand with a message.
  t.w.auth->autoToken.reset();
  ASSERT_TRUE(t.StartAndTap());
  ASSERT_TRUE(t.w.RunToState(TS::Login));
  t.w.host.Frames(2);
  t.w.auth->Fail("パスワードが違います");
  ASSERT_TRUE(t.w.RunTo([&] { return t.w.Dialog() != nullptr; }));
  EXPECT_EQ(t.w.Dialog()->model->messageLabel, "パスワードが違います");
  t.w.host.Frames(5);
  EXPECT_EQ(t.w.Open(UIType::SystemDialog).size(), 1u);
  ASSERT_TRUE(t.w.AnswerDialog(Answer::OK));
  ASSERT_TRUE(t.w.RunToEnd());
  EXPECT_TRUE(t.w.WentTo(SequenceType::Title, true));
  // The maintenance fetch comes after Login, so a refused sign-in must not reach it.
  EXPECT_EQ(t.w.Count("title/maintenance"), 0u);
}

}  // namespace
}  // namespace title_test
