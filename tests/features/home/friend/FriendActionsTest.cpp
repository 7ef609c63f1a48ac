/*
 * Checks the actions of the friend screen: rejecting, withdrawing, removing, accepting and
 * requesting, from the button press to the toast. The tests share one path: fill the simulated
 * server's lists and replies, open a tab, press a button, answer the dialog if there is one, then
 * compare the recorded call, the toast and the number of list fetches. Lists and replies must be
 * set before the step that asks for them. Two more tests cover the toasts of failed actions and a
 * list fetch that fails on opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/home/friend/FriendWorld.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using friend_test::FriendWorld;
using friend_test::kLogin;
using friend_test::List;
using friend_test::Row;
using friend_test::ServerCall;
using Vantor::FriendListType;
using Vantor::FriendPresenter;
using Vantor::FriendRows;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Action = Vantor::UIEvent::FriendActionType;
using Menu = Vantor::FriendView::FriendMenuEvent;
using Texts = std::pair<std::string, std::string>;

// The screen opens on the friend tab, so the other tabs are reached by switching once that one is
// waiting for input. It returns nothing because gtest's ASSERT macros need a void function.
void OpenOn(FriendWorld& w, FriendListType type) {
  w.OpenFriends(false);
  ASSERT_TRUE(w.UntilWaiting(FriendListType::FRIEND));
  if (type == FriendListType::FRIEND) return;
  w.friends->OnChangedFriendMenuType(type);
  ASSERT_TRUE(w.UntilWaiting(type));
}

// Presses a button of the row at `index` as the row view does.
void PressRow(FriendWorld& w, size_t index, Action action) {
  // `at` throws on an index outside the list, so a test with too few rows fails at the press
  // instead of reading past the end.
  auto& item = *w.View()->m_FriendScrollView->items().at(index);
  switch (action) {
    case Action::Request: item.OnPressRequest(); break;
    case Action::Approval: item.OnPressApproval(); break;
    case Action::Rejection: item.OnPressRejection(); break;
    case Action::Cancel: item.OnPressCancel(); break;
    // The row view calls this button release, while the action and the server method call it
    // remove.
    case Action::Remove: item.OnPressRelease(); break;
  }
}

// Counts the recorded calls of one server method, 0 if it was not called. Tests take the count
// before a press and compare it afterwards, so the fetches made while opening don't matter.
size_t Count(const FriendWorld& w, const std::string& method) {
  size_t n = 0;
  for (const auto& call : w.calls) n += call.method == method ? 1 : 0;
  return n;
}

// Covers actions that ask before they send. Yes must send the row ids, show a toast and fetch the
// list again; no must leave nothing behind.
TEST(FriendActions, YesNoActionsAskWithTheNameOrTheCountThenSendTheRowIds) {
  struct Case {
    const char* name;
    FriendListType tab;
    nlohmann::json list;
    std::function<void(FriendWorld&)> press;
    Texts question;  // title, message
    const char* yes;
    const char* method;
    nlohmann::json params;
    Texts toast;
  };
  std::vector<nlohmann::json> five;
  // Row ids 611 to 615 and player ids 2101 to 2105 are kept apart, so sending the wrong kind of id
  // would show up in the parameters.
  for (int i = 1; i <= 5; ++i) five.push_back(Row(610 + i, 2100 + i, "R" + std::to_string(i)));
  // One row puts the player's name in the question, as in "ミナさんを拒否"; a bulk action uses the "All"
  // title and the number of rows, so five rows give "5件を拒否". The toast repeats the question's
  // title. What is sent is the row's own id: Row(601, 2010) sends 601, under `request_ids` for
  // requests and `friend_ids` for a friend.
  const std::vector<Case> cases = {
      {"reject one", FriendListType::REQUEST_WAITING, List({Row(601, 2010, "ミナ")}),
       [](FriendWorld& w) { PressRow(w, 0, Action::Rejection); }, {"Friend_RejectionTitle", "ミナさんを拒否"},
       "Common_Rejection", "friend/reject", {{"request_ids", {601}}}, {"Friend_RejectionTitle", "Common_Rejectioned"}},
      {"reject five", FriendListType::REQUEST_WAITING, List(five),
       [](FriendWorld& w) { w.friends->OnPressFriendMenu(Menu::RejectAll); }, {"Friend_RejectionAllTitle", "5件を拒否"},
       "Common_Rejection", "friend/reject", {{"request_ids", {611, 612, 613, 614, 615}}},
       {"Friend_RejectionAllTitle", "Common_Rejectioned"}},
      {"withdraw one", FriendListType::REQUEST_MIDDLE, List({Row(701, 2020, "ソラ")}),
       [](FriendWorld& w) { PressRow(w, 0, Action::Cancel); }, {"Friend_CancelTitle", "ソラさんへの申請を取り消す"},
       "Friend_Withdraw", "friend/cancel", {{"request_ids", {701}}}, {"Friend_CancelTitle", "Friend_Withdrawn"}},
      {"withdraw all", FriendListType::REQUEST_MIDDLE, List({Row(701, 2020, "ソラ"), Row(702, 2021, "リク")}),
       [](FriendWorld& w) { w.friends->OnPressFriendMenu(Menu::RequestCancelAll); },
       {"Friend_CancelAllTitle", "2件を取り消す"}, "Friend_Withdraw", "friend/cancel", {{"request_ids", {701, 702}}},
       {"Friend_CancelAllTitle", "Friend_Withdrawn"}},
      {"remove a friend", FriendListType::FRIEND, List({Row(501, 2002, "リオ")}),
       [](FriendWorld& w) { PressRow(w, 0, Action::Remove); }, {"Friend_ReleaseTitle", "リオさんを解除"},
       "Friend_ButtonFriendRemove", "friend/remove", {{"friend_ids", {501}}}, {"Friend_ReleaseTitle", "Common_Released"}},
  };
  for (const Case& c : cases) {
    // Each answer gets its own world, so the calls and toasts of one run can't satisfy the checks
    // of the other.
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (yes ? ", yes" : ", no"));
      FriendWorld w;
      // The server lists are keyed by the numeric value of the tab's list type.
      w.lists[static_cast<int>(c.tab)] = c.list;
      OpenOn(w, c.tab);
      // Taken after the tab is open, so the fetches made by opening and switching are part of the
      // baseline.
      const size_t fetches = Count(w, "friend/list");
      c.press(w);
      ASSERT_TRUE(w.UntilDialog());
      // The question is read while the dialog is still up; answering it below may end the dialog
      // and its model.
      const auto& question = *w.Dialog()->model;
      EXPECT_EQ(Texts(question.titleLabel, question.messageLabel), c.question);
      EXPECT_EQ(question.selectButtonLabel, c.yes);
      EXPECT_EQ(question.cancelButtonLabel, "Common_Cancel");
      w.AnswerDialog(yes ? Answer::Select01 : Answer::Cancel);
      if (!yes) {
        ASSERT_TRUE(w.UntilWaiting(c.tab));
        // The extra frames give a call or toast that comes late the chance to appear before its
        // absence is checked.
        w.host.Frames(5);
        EXPECT_EQ(Count(w, c.method), 0u);
        EXPECT_EQ(w.Toast(), nullptr);
        // Declining must also leave no connection state running on the presenter.
        EXPECT_EQ(w.friends->friendConnection.get(), nullptr);
        continue;
      }
      ASSERT_TRUE(w.UntilToast());
      const ServerCall* sent = w.LastCall(c.method);
      ASSERT_NE(sent, nullptr);
      EXPECT_EQ(sent->params, c.params);
      EXPECT_EQ(w.TakeToast(), c.toast);
      // Success causes one more list fetch. It may come some frames after the toast, so the test
      // waits for it instead of checking at once.
      ASSERT_TRUE(w.host.RunUntil([&] { return Count(w, "friend/list") == fetches + 1; }));
      ASSERT_TRUE(w.UntilWaiting(c.tab));
    }
  }
}

// Accepting has no question: the press sends the request directly. The tab holds a single request
// here, so any error entry means that every row was refused.
TEST(FriendActions, AcceptanceSendsAtOnceAndFailsOnlyWhenEveryRowWasRefused) {
  struct Case {
    const char* name;
    nlohmann::json reply;
    Texts toast;
    bool refetched;
  };
  // Builds a reply with one error entry for each reason, all for request 601. An empty vector
  // gives an empty error list, which means success.
  auto errors = [](std::vector<int> reasons) {
    nlohmann::json list = nlohmann::json::array();
    for (int r : reasons) list.push_back({{"id", 601}, {"reason", r}});
    return nlohmann::json{{"errors", list}};
  };
  // With reasons 2 and 1 in that order the toast is the one for reason 1, so the texts follow a
  // fixed priority and not the order of the reply. Reason 7 has no text of its own and falls back
  // to the general failure.
  const std::vector<Case> cases = {
      {"accepted", errors({}), {"Friend_ApprovalTitle", "Common_Complete"}, true},
      {"own limit before the other's", errors({2, 1}), {"Friend_ApprovalTitle", "Friend_ApprovalErrorMaximumLimit"},
       false},
      {"the other's limit", errors({2}), {"Friend_ApprovalTitle", "Friend_ApprovalErrorMaximumLimitTarget"}, false},
      {"no known reason", errors({7}), {"Friend_ApprovalTitle", "Common_Failed"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    w.results["friend/accept"] = c.reply;
    OpenOn(w, FriendListType::REQUEST_WAITING);
    const size_t fetches = Count(w, "friend/list");
    PressRow(w, 0, Action::Approval);
    ASSERT_TRUE(w.UntilToast());
    // No question may be open when the toast arrives.
    EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 0);
    EXPECT_EQ(w.LastCall("friend/accept")->params, (nlohmann::json{{"request_ids", {601}}}));
    EXPECT_EQ(w.TakeToast(), c.toast);
    ASSERT_TRUE(w.UntilWaiting(FriendListType::REQUEST_WAITING));
    // A few more frames let an unwanted fetch show itself, since the failing cases expect the
    // count to stay as it was.
    w.host.Frames(3);
    EXPECT_EQ(Count(w, "friend/list"), fetches + (c.refetched ? 1 : 0));
  }
}

// A single request opens its own confirmation screen with the player's row instead of the yes/no
// dialog. The loop goes through the replies, and the part after it declines the confirmation.
TEST(FriendActions, ASingleRequestAsksWithTheRowThenReportsTheFirstReason) {
  struct Case {
    const char* name;
    nlohmann::json reply;
    Texts toast;
  };
  // A null error list counts as success just like an empty one. Reason 0 has no text of its own
  // and gives the general failure.
  const std::vector<Case> cases = {
      {"made", {{"errors", nlohmann::json::array()}}, {"Friend_RequestTitle", "Common_RequestEnd"}},
      {"made, a nil list", {{"errors", nullptr}}, {"Friend_RequestTitle", "Common_RequestEnd"}},
      {"friend limit", *api_peer::ApiPeer::Fixture("friend/request", "friend_limit"),
       {"Friend_RequestTitle", "Friend_RequestErrorMaximumLimitFriend"}},
      {"already friends", *api_peer::ApiPeer::Fixture("friend/request", "already_friends"),
       {"Friend_RequestTitle", "Friend_RequestErrorAlreadyFriend"}},
      {"unknown reason", {{"errors", {{{"id", 1}, {"reason", 0}}}}}, {"Friend_RequestTitle", "Common_Failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    const int64_t now = kLogin + 1000;
    Vantor::TimeData::SetTimestamp(now);
    // The login lies 10 seconds before the set time, so the player counts as online. The row id is
    // 0 and only the player id 2030 identifies the opponent.
    w.lists[4] = List({Row(0, 2030, "ユウ", now - 10)});
    w.results["friend/request"] = c.reply;
    int newbie = 0;
    // The handler holds a reference to the local counter, so the subscription is disposed of
    // before the counter goes out of scope.
    auto sub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&] { ++newbie; });
    OpenOn(w, FriendListType::BATTLE_HISTORY);
    PressRow(w, 0, Action::Request);
    Vantor::FriendRequestConfirmPresenter* confirm = nullptr;
    // The predicate also stores the pointer it finds, so `confirm` is valid for the checks below
    // once the wait succeeds.
    ASSERT_TRUE(w.host.RunUntil([&] {
      confirm = w.Live<Vantor::FriendRequestConfirmPresenter>(UIType::Friend_RequestConfirm);
      return confirm && confirm->uiState() == Vantor::UIPresenterState::SELECT;
    }));
    // The row outside a list: the last-login line (even for a player online), no online line, no button.
    auto& v = *confirm->view();
    EXPECT_EQ(v.m_Title->text(), "Friend_RequestTitle");
    EXPECT_EQ(v.m_MainText->text(), "Friend_DetectiveMain");
    EXPECT_EQ(v.m_DecideButton->m_Label->text(), "Friend_ButtonFriendRequest");
    const auto& row = *v.m_FriendIcon;
    EXPECT_EQ(row.m_UserName->text(), "ユウ");
    EXPECT_TRUE(row.m_LastLoginTime->sceneObject().activeSelf());
    // Even for an online player the text goes into the last-login line, while the separate online
    // line stays hidden.
    EXPECT_EQ(row.m_LastLoginTime->text(), "Friend_LoginOnline");
    EXPECT_FALSE(row.m_OnlineStatus->sceneObject().activeSelf());
    for (const auto* button : {&row.m_RequestButton, &row.m_ApprovalButton, &row.m_RejectionButton,
                               &row.m_CancelButton, &row.m_ReleaseButton})
      EXPECT_FALSE((*button)->sceneObject().activeSelf());
    // Opening the confirmation must not send anything; only the decide button does.
    EXPECT_EQ(Count(w, "friend/request"), 0u);
    v.OnPressDecide();
    // The mission update is raised by the press itself, before any reply, so it also counts for
    // requests that the server then refuses.
    EXPECT_EQ(newbie, 1);
    ASSERT_TRUE(w.UntilToast());
    // A request is addressed by player id, since the opponent's row id of 0 says nothing.
    EXPECT_EQ(w.LastCall("friend/request")->params, (nlohmann::json{{"player_ids", {2030}}}));
    EXPECT_EQ(w.TakeToast(), c.toast);
    EXPECT_TRUE(w.host.log().Contains("フレンド申請:2030"));
    sub.Dispose();
  }

  // Cancelling the confirmation sends nothing.
  FriendWorld w;
  OpenOn(w, FriendListType::BATTLE_HISTORY);
  // Row 1 is used because the first opponent in the default data is already a friend and is
  // offered no request button.
  PressRow(w, 1, Action::Request);
  Vantor::FriendRequestConfirmPresenter* confirm = nullptr;
  ASSERT_TRUE(w.host.RunUntil([&] {
    confirm = w.Live<Vantor::FriendRequestConfirmPresenter>(UIType::Friend_RequestConfirm);
    return confirm && confirm->uiState() == Vantor::UIPresenterState::SELECT;
  }));
  confirm->view()->OnPressCancel();
  ASSERT_TRUE(w.UntilWaiting(FriendListType::BATTLE_HISTORY));
  w.host.Frames(5);
  EXPECT_EQ(Count(w, "friend/request"), 0u);
  EXPECT_EQ(w.Toast(), nullptr);
}

// Asks each connection state for its failure toast without sending anything, so the texts must
// come from the rows the state was built with and not from a server reply.
TEST(FriendActions, FailureToastsWithoutReplyErrors) {
  FriendWorld w;
  auto row = std::make_shared<Vantor::ConnectionDatas::FriendList::Friend>();
  row->id = 9;
  // The row gets an empty player so that the pointer is not null in states that look at it.
  row->player_info = std::make_shared<PlayerData::PlayerInfo>();
  struct Case {
    const char* name;
    Vantor::NodeRef<Vantor::FriendConnectionBase> state;
    Texts failure;
  };
  const FriendRows one{row};
  // The same row twice is enough, because only the number of rows decides between the single and
  // the "All" title.
  const FriendRows two{row, row};
  std::vector<Case> cases;
  cases.push_back({"request", Vantor::MakeNode<Vantor::FriendRequestState>(*w.ui, row),
                   {"Friend_RequestTitle", "Common_Failed"}});
  cases.push_back({"request all", Vantor::MakeNode<Vantor::FriendRequestAll>(*w.ui, two),
                   {"Friend_RequestAllTitle", "Common_Failed"}});
  cases.push_back({"accept", Vantor::MakeNode<Vantor::FriendAcceptState>(*w.ui, one),
                   {"Friend_ApprovalTitle", "Common_Failed"}});
  // Rejecting fails with its own text, Common_DeleteFailed, while the other actions here use
  // Common_Failed.
  cases.push_back({"reject one", Vantor::MakeNode<Vantor::FriendRejectState>(*w.ui, one),
                   {"Friend_RejectionTitle", "Common_DeleteFailed"}});
  cases.push_back({"reject two", Vantor::MakeNode<Vantor::FriendRejectState>(*w.ui, two),
                   {"Friend_RejectionAllTitle", "Common_DeleteFailed"}});
  cases.push_back({"withdraw", Vantor::MakeNode<Vantor::FriendCancelState>(*w.ui, one),
                   {"Friend_CancelTitle", "Common_Failed"}});
  cases.push_back({"remove two", Vantor::MakeNode<Vantor::FriendRemoveState>(*w.ui, two),
                   {"Friend_ReleaseAllTitle", "Common_Failed"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto toast = c.state->GetErrorToastData();
    EXPECT_EQ(toast.type, Vantor::ToastType::CommonFailed);
    EXPECT_EQ(Texts(toast.titleText, toast.subText), c.failure);
    // The states are nodes under the world's UI and nothing in this test runs them to their end,
    // so each is ended by hand.
    c.state->Kill();
  }
}

TEST(FriendActions, AFailedListFetchShowsItsDialogAndClosesTheScreen) {
  FriendWorld w;
  w.statuses["friend/list"] = -1;  // ERROR_UNHANDLE
  FriendPresenter& p = w.OpenFriends(false);
  // The presenter may be destroyed while it closes. The node reference then turns null, whereas
  // the plain reference `p` must not be used after that point.
  Vantor::NodeRef<FriendPresenter> screen(&p);
  ASSERT_TRUE(w.UntilDialog());
  EXPECT_EQ(w.Dialog()->model->messageLabel, "Download_GetFriendListFailed");
  EXPECT_EQ(w.Dialog()->model->dialogType, Vantor::SystemDialogType::SubmitOK);
  EXPECT_EQ(w.Dialog()->model->cancelButtonLabel, "Common_Close");
  // The screen waits behind the dialog and closes only after the answer.
  EXPECT_FALSE(p.IsClosing());
  w.AnswerDialog(Answer::OK);
  ASSERT_TRUE(w.host.RunUntil([&] { return !screen || screen->IsClosing(); }));
  // If the node still exists, it must have no answer yet or the one that closes the screen itself;
  // other answers would mean that it closed for another reason.
  if (FriendPresenter* alive = screen.get()) EXPECT_TRUE(alive->uiAnswer() == nullptr ||
                                                         std::dynamic_pointer_cast<Vantor::UIAnswer::CloseOneSelf>(
                                                             alive->uiAnswer()) != nullptr);
}

}  // namespace
