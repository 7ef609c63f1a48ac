#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/home/mission/MissionPeer.h"
#include "features/home/FetchMissionData.h"
#include "features/home/mission/MissionConnectionStates.h"
#include "features/home/mission/MissionWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace mission_states_test {

using home_test::HomeUIController;
using mission_test::kCardId;
using mission_test::Record;
using Vantor::MissionType;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

// The mission world over real HTTP to the local API peer, with a sequence stand-in as the states' parent.
struct MissionPeerWorld : mission_test::PeerWorld<mission_test::MissionWorld> {
  // The texts differ from one another, so a title tells which state and outcome raised it. They
  // are added with insert, which keeps the old text when a key is already in the world's table.
  MissionPeerWorld()
      : PeerWorld({{"Mission_ReceiveComplete", "受取完了"},
                   {"Mission_ReceiveCompleteGift", "ギフトへ"},
                   {"Mission_Receive", "受取"},
                   {"Mission_ReceiveAll", "一括受取"},
                   {"Mission_Change", "変更"},
                   {"Mission_ChangeComplete", "変更完了"},
                   {"Common_Failed", "失敗"},
                   {"Download_GetMissionListFailed", "リスト失敗"},
                   {"Common_Close", "閉じる"}}) {}

  // The record is receivable and therefore also cleared; this model kind goes out as mission_type
  // 2. The tests pass 201 to 203, the daily rows of MissionWorld.
  Vantor::MissionModelPtr Daily(int32_t id) {
    return std::make_shared<Vantor::MissionModelMission>(Record(id, true));
  }
  // The call of `method` fails with an unhandled status.
  void Fail(const std::string& method) {
    api_peer::Injection failure;
    failure.status = "-1";
    api.InjectFor(method, failure);
  }
  // The failure toast under `title` appears; once it closes the state has failed.
  void ExpectFailureToast(Vantor::ConnectionStateBase& state, const std::string& title) {
    // A NodeRef turns null when its node goes away, so it is tested again after the toast has
    // closed.
    Vantor::NodeRef<Vantor::ConnectionStateBase> node(&state);
    // A failed ASSERT leaves just this helper, not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(RunReal([&] { return Toast() != nullptr; }));
    EXPECT_EQ(Toast()->data->titleText, title);
    EXPECT_EQ(Toast()->data->subText, "失敗");
    CloseToast();
    ASSERT_TRUE(node && UntilEnded(*node));
    EXPECT_TRUE(node->IsFailed());
  }
  // For the confirmations, where the outcome depends on the button; toasts, the error dialog and
  // the completion screen are answered without one.
  static Vantor::UIAnswerPtr Dialog(Answer type) {
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = type;
    return answer;
  }
};

TEST(FetchMissionData, EveryListIsPresentAndAnAbsentOneIsEmpty) {
  struct Case {
    const char* fixture;
    size_t daily, total, event, rank;
  };
  // The sizes are in the order daily, total, event, rank. With nil all are 0, yet the lists
  // themselves must exist, so a reader of the data needs no null check per list.
  const std::vector<Case> cases = {{"default", 1, 1, 0, 3}, {"only_daily", 1, 0, 0, 0}, {"nil", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    MissionPeerWorld w;
    w.api.UseFixture("mission/list", c.fixture);
    auto fetch = Vantor::MakeNode<Vantor::FetchMissionData>(*w.sequence);
    ASSERT_TRUE(w.UntilEnded(*fetch));
    ASSERT_TRUE(fetch->IsSucceed());
    ASSERT_TRUE(fetch->data);
    // Asserted, not expected, because the size checks below dereference the lists.
    ASSERT_TRUE(fetch->data->daily_missions && fetch->data->total_missions && fetch->data->event_missions &&
                fetch->data->rank_missions);
    EXPECT_EQ(fetch->data->daily_missions->size(), c.daily);
    EXPECT_EQ(fetch->data->total_missions->size(), c.total);
    EXPECT_EQ(fetch->data->event_missions->size(), c.event);
    EXPECT_EQ(fetch->data->rank_missions->size(), c.rank);
    EXPECT_TRUE(w.host.log().Contains("ミッションリスト取得"));
    // For the default fixture the line reads ミッション数:1, アチーブミッション数:1, スペシャルミッション数:0, 排行:3.
    EXPECT_TRUE(w.host.log().Contains(
        "ミッション数:" + std::to_string(c.daily) + ", アチーブミッション数:" + std::to_string(c.total) +
        ", スペシャルミッション数:" + std::to_string(c.event) + ", 排行:" + std::to_string(c.rank)));
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);
  }
}

TEST(FetchMissionData, AFailureShowsItsDialogThenFails) {
  // Two different statuses, each in its own world, must give the same dialog text and the same
  // end.
  for (const char* status : {"-1", "98002"}) {
    SCOPED_TRACE(status);
    MissionPeerWorld w;
    api_peer::Injection failure;
    failure.status = status;
    w.api.InjectFor("mission/list", failure);
    auto fetch = Vantor::MakeNode<Vantor::FetchMissionData>(*w.sequence);
    ASSERT_TRUE(w.UntilScreen(UIType::SystemDialog));
    auto* dialog = w.ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->model);
    EXPECT_EQ(dialog->model->messageLabel, "リスト失敗");
    // The failure is held back until the dialog is answered, so a parent does not see the state
    // end while the message is still up.
    EXPECT_FALSE(fetch->IsFailed());
    HomeUIController::Answer(*dialog);
    ASSERT_TRUE(w.UntilEnded(*fetch));
    EXPECT_TRUE(fetch->IsFailed());
  }
}

TEST(MissionCheckState, SendsTheKindAndTheIds) {
  MissionPeerWorld w;
  // The kind is passed as a plain number and goes out unchanged as mission_type; the ids keep
  // their order.
  auto check = Vantor::MakeNode<Vantor::MissionCheckState>(*w.sequence, 1, std::vector<int32_t>{101, 103});
  ASSERT_TRUE(w.UntilEnded(*check));
  EXPECT_TRUE(check->IsSucceed());
  EXPECT_EQ(w.LastParams("mission/check"), (nlohmann::json{{"mission_type", 1}, {"ids", {101, 103}}}));
  // A check is silent: success raises no toast, unlike receive and change.
  EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
}

TEST(MissionReceiveState, TheToastSaysWhetherARewardWentToTheGiftBox) {
  struct Case {
    const char* fixture;
    const char* title;
    size_t unreceived;
  };
  // The request is the same in both cases; the title follows the reply, which lists one unreceived
  // id for to_gift_box.
  const std::vector<Case> cases = {{"default", "受取完了", 0}, {"to_gift_box", "ギフトへ", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    MissionPeerWorld w;
    w.api.UseFixture("mission/receive", c.fixture);
    auto receive = Vantor::MakeNode<Vantor::MissionReceiveState>(*w.sequence, w.Daily(202));
    ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
    EXPECT_EQ(w.LastParams("mission/receive"), (nlohmann::json{{"mission_type", 2}, {"ids", {202}}}));
    ASSERT_TRUE(w.Toast()->data);
    EXPECT_EQ(w.Toast()->data->titleText, c.title);
    // Master row 202 gives 50 of item 3001, ダスト, and the name and number fill the {0}×{1} pattern
    // of Mission_ItemName.
    EXPECT_EQ(w.Toast()->data->subText, "ダスト×50");
    // The call has been answered by now, but success waits for the toast to close.
    EXPECT_FALSE(receive->IsSucceed());
    w.CloseToast();
    ASSERT_TRUE(w.UntilEnded(*receive));
    EXPECT_TRUE(receive->IsSucceed());
    // A reply without the list counts as zero unreceived rewards.
    EXPECT_EQ(receive->unrecieved_ids.value_or(std::vector<int32_t>()).size(), c.unreceived);
    EXPECT_TRUE(w.host.log().Contains("ミッション報酬獲得"));
    // Compares two booleans, so the default case also proves that the line is not logged.
    EXPECT_EQ(w.host.log().Contains("非獲得報酬数:1"), c.unreceived == 1);
  }
}

TEST(MissionReceiveState, AFailedReceiveToastsAndFails) {
  MissionPeerWorld w;
  w.Fail("mission/receive");
  auto receive = Vantor::MakeNode<Vantor::MissionReceiveState>(*w.sequence, w.Daily(202));
  w.ExpectFailureToast(*receive, "受取");
  // A failed receive speaks through its toast alone, while a failed list fetch uses a dialog.
  EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);
}

TEST(MissionReceiveAllState, ConfirmsSendsEveryIdAndShowsTheResult) {
  MissionPeerWorld w;
  // Set before the state is made: rewardDatas is read right after construction, with no frame run
  // in between.
  w.SetCards({{kCardId, 2}});
  w.api.UseFixture("mission/receive", "to_gift_box");
  auto all = Vantor::MakeNode<Vantor::MissionReceiveAllState>(
      *w.sequence, std::vector<Vantor::MissionModelPtr>{w.Daily(201), w.Daily(202), w.Daily(203)});
  // 201 and 203 each give one copy of a card held twice under a limit of 3: the second is over it.
  ASSERT_EQ(all->rewardDatas.size(), 3u);
  // Rewards are settled in list order: the first copy takes the count from 2 to 3 and stays a
  // card, the second would make 4 and becomes 30 of item 3001, the card's sell point.
  EXPECT_EQ(all->rewardDatas[0]->reward1->rewardType, Vantor::RewardType::CARD);
  EXPECT_EQ(all->rewardDatas[2]->reward1->rewardId, 3001);
  EXPECT_EQ(all->rewardDatas[2]->reward1->num, 30);

  ASSERT_TRUE(w.UntilScreen(UIType::Mission_ReceiveAllConfirm));
  // Nothing may be sent while the confirmation is open. The empty test comes first because back()
  // on an empty vector is undefined.
  EXPECT_TRUE(w.Methods().empty() || w.Methods().back() != "mission/receive");
  HomeUIController::Answer(*w.ui->Last(UIType::Mission_ReceiveAllConfirm), w.Dialog(Answer::Select01));
  ASSERT_TRUE(w.UntilScreen(UIType::Mission_ReceiveAllCompletion));
  // All ids go out in one call, 203 included, although its card was turned into dust.
  EXPECT_EQ(w.LastParams("mission/receive"), (nlohmann::json{{"mission_type", 2}, {"ids", {201, 202, 203}}}));
  EXPECT_FALSE(all->IsSucceed());
  HomeUIController::Answer(*w.ui->Last(UIType::Mission_ReceiveAllCompletion));
  ASSERT_TRUE(w.UntilEnded(*all));
  EXPECT_TRUE(all->IsSucceed());
  // 9 is none of the sent ids; the list comes from the peer's reply.
  EXPECT_EQ(all->unrecieved_ids, (std::vector<int32_t>{9}));
}

TEST(MissionReceiveAllState, AFailureToastsUnderItsTitle) {
  MissionPeerWorld w;
  w.Fail("mission/receive");
  auto all = Vantor::MakeNode<Vantor::MissionReceiveAllState>(*w.sequence,
                                                              std::vector<Vantor::MissionModelPtr>{w.Daily(202)});
  ASSERT_TRUE(w.UntilScreen(UIType::Mission_ReceiveAllConfirm));
  HomeUIController::Answer(*w.ui->Last(UIType::Mission_ReceiveAllConfirm), w.Dialog(Answer::Select01));
  w.ExpectFailureToast(*all, "一括受取");
  // After a failure the state goes to the toast and skips the completion screen.
  EXPECT_EQ(w.ui->Count(UIType::Mission_ReceiveAllCompletion), 0);
}

TEST(MissionChangeState, ACancelledConfirmationSendsNothing) {
  // An answer other than decide and cancel is ignored.
  for (Answer first : {Answer::Cancel, Answer::Select02}) {
    MissionPeerWorld w;
    auto change = Vantor::MakeNode<Vantor::MissionChangeState>(*w.sequence, w.Daily(201));
    ASSERT_TRUE(w.UntilScreen(UIType::Mission_ChangeConfirm));
    HomeUIController::Answer(*w.ui->Last(UIType::Mission_ChangeConfirm), w.Dialog(first));
    // The ignored answer gives no event to wait for, so a fixed number of frames is run before
    // looking.
    w.host.Frames(3);
    if (first == Answer::Select02) {
      EXPECT_FALSE(change->IsCanceled());
      // The state is still open after Select02, so there is no end to wait for.
      continue;
    }
    ASSERT_TRUE(w.UntilEnded(*change));
    EXPECT_TRUE(change->IsCanceled());
    for (const auto& method : w.Methods()) EXPECT_NE(method, "mission/skip");
    EXPECT_EQ(w.ui->Count(UIType::Toast), 0);
  }
}

TEST(MissionChangeState, ADecidedChangeSendsTheIdAndToasts) {
  MissionPeerWorld w;
  auto change = Vantor::MakeNode<Vantor::MissionChangeState>(*w.sequence, w.Daily(201));
  ASSERT_TRUE(w.UntilScreen(UIType::Mission_ChangeConfirm));
  HomeUIController::Answer(*w.ui->Last(UIType::Mission_ChangeConfirm), w.Dialog(Answer::Select01));
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  // The change sends a single id and no mission_type, unlike check and receive.
  EXPECT_EQ(w.LastParams("mission/skip"), (nlohmann::json{{"id", 201}}));
  EXPECT_EQ(w.Toast()->data->titleText, "変更");
  EXPECT_EQ(w.Toast()->data->subText, "変更完了");
  w.CloseToast();
  ASSERT_TRUE(w.UntilEnded(*change));
  EXPECT_TRUE(change->IsSucceed());
}

TEST(MissionChangeState, AFailedChangeToastsAndFails) {
  MissionPeerWorld w;
  w.Fail("mission/skip");
  auto change = Vantor::MakeNode<Vantor::MissionChangeState>(*w.sequence, w.Daily(201));
  ASSERT_TRUE(w.UntilScreen(UIType::Mission_ChangeConfirm));
  // The request is sent after the decision, so the injected failure is reached only by way of
  // Select01.
  HomeUIController::Answer(*w.ui->Last(UIType::Mission_ChangeConfirm), w.Dialog(Answer::Select01));
  w.ExpectFailureToast(*change, "変更");
}

}  // namespace mission_states_test
