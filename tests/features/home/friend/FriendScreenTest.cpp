/*
 * Checks what the friend screen displays: row texts and buttons, tab titles, counts, badge and
 * bulk buttons. The helpers reduce the visible rows to plain values, so that tests compare looks
 * instead of walking the view. Data goes into the simulated server's lists, numbered by tab, and
 * reaches the view only through a fetch, so it must be set before the tab is opened or entered.
 * The last tests press the bulk buttons and follow calls, toasts and refetches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/home/friend/FriendWorld.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/device/Device.h"
#include "support/Legibility.h"

namespace {

using friend_test::FriendWorld;
using friend_test::kLogin;
using friend_test::List;
using friend_test::Row;
using friend_test::ServerCall;
using Vantor::FriendListType;
using Vantor::FriendPresenter;
using Vantor::FriendScrollViewItem;
using Vantor::FriendView;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Menu = FriendView::FriendMenuEvent;

// What a row shows: empty texts for hidden lines; the labels of the buttons shown.
struct RowLook {
  std::string name;
  std::string lastLogin;
  std::string online;
  std::vector<std::string> buttons;
};

// A missing text and a hidden one both give an empty string, so a check against "" means the
// player sees nothing there.
std::string Shown(const eng::Ref<eng::ui::Text>& text) {
  return text && text->sceneObject().activeSelf() ? text->text() : "";
}

// Collects the labels in a fixed order: request, approval, rejection, cancel, release. Expected
// button lists must follow it, so the received tab lists accept before reject.
RowLook Look(const FriendScrollViewItem& row) {
  RowLook look{row.m_UserName->text(), Shown(row.m_LastLoginTime), Shown(row.m_OnlineStatus), {}};
  for (const auto* button : {&row.m_RequestButton, &row.m_ApprovalButton, &row.m_RejectionButton,
                             &row.m_CancelButton, &row.m_ReleaseButton})
    if ((*button)->sceneObject().activeSelf()) look.buttons.push_back((*button)->m_Label->text());
  return look;
}

// Leaves out null and inactive entries, so the size of the result is the number of rows on screen.
std::vector<RowLook> Rows(const FriendView& view) {
  std::vector<RowLook> out;
  for (const auto& item : view.m_FriendScrollView->items())
    if (item && item->sceneObject().activeSelf()) out.push_back(Look(*item));
  return out;
}

// Opens the screen on the friend tab and waits until it takes input. It returns a reference, so it
// has to use EXPECT: a timeout is recorded and the test carries on. `waiting` is the initial state
// of the received-request badge.
FriendPresenter& Opened(FriendWorld& w, bool waiting = false) {
  FriendPresenter& p = w.OpenFriends(waiting);
  EXPECT_TRUE(w.UntilWaiting(FriendListType::FRIEND));
  return p;
}

// Switches the tab and waits until its list has been fetched and the screen takes input again, so
// rows may be read right after it.
void SwitchTo(FriendWorld& w, FriendListType type) {
  w.friends->OnChangedFriendMenuType(type);
  EXPECT_TRUE(w.UntilWaiting(type));
}

TEST(FriendUtility, OnlineOnlyUnderOneWholeMinute) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  struct Case {
    Korvet::TimeSpan span;
    bool online;
  };
  // The limit is exactly one minute: 59,999 ms is online and 60 s is not. A negative span, a login
  // slightly ahead of the local clock, still counts as online, and a span of 400 days checks the
  // far end.
  for (const Case& c : {Case{seconds(0), true}, Case{milliseconds(59999), true}, Case{seconds(60), false},
                        Case{seconds(-5), true}, Case{std::chrono::hours(24 * 400), false}}) {
    SCOPED_TRACE(std::chrono::duration_cast<milliseconds>(c.span).count());
    EXPECT_EQ(Vantor::FriendUtility::IsOnline(Vantor::FriendUtility::GetFriendStatusFromLongTime(c.span)), c.online);
  }
}

TEST(FriendScreen, RowsShowTheOnlineMarkOrTheLastLogin) {
  FriendWorld w;
  // Fifty days past the base login time, so that a login 45 days back still lies after it.
  const int64_t now = kLogin + 86400 * 50;
  Vantor::TimeData::SetTimestamp(now);
  // The three logins lie 59 seconds, 60 seconds and 45 days back. They give the online mark, "1分前"
  // and "1ヶ月以上前", covering both sides of the one-minute limit and the cap for old logins.
  w.lists[1] = List({Row(1, 11, "A", now - 59), Row(2, 12, "B", now - 60), Row(3, 13, "C", now - 86400 * 45)});
  Opened(w);
  const auto rows = Rows(*w.View());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "A");
  EXPECT_EQ(rows[0].online, "Friend_LoginOnline");
  // The online mark and the last login exclude each other, so an online row must hide its login
  // line.
  EXPECT_EQ(rows[0].lastLogin, "");
  EXPECT_EQ(rows[1].online, "");
  EXPECT_EQ(rows[1].lastLogin, "1分前");
  EXPECT_EQ(rows[2].lastLogin, "1ヶ月以上前");
  for (const RowLook& row : rows) EXPECT_EQ(row.buttons, std::vector<std::string>{"Friend_ButtonFriendRemove"});
  // Each row's texts read on its own ground, clear of each other and of the button.
  for (const auto& item : w.View()->m_FriendScrollView->items()) {
    if (!item || !item->sceneObject().activeSelf()) continue;
    // The row's own background image is the colour against which its texts have to be readable.
    const eng::Color ground = item->sceneObject().GetComponent<eng::ui::Image>()->color();
    // The list starts with the button, so each visible text is also compared with it below. Hidden
    // texts are left out, as they may share a place with the visible one.
    std::vector<const eng::SceneObject*> parts{&item->m_ReleaseButton->sceneObject()};
    for (const eng::ui::Text* text : {item->m_UserName.get(), item->m_LastLoginTime.get(), item->m_OnlineStatus.get()}) {
      if (!text->sceneObject().activeSelf()) continue;
      // An empty result means that no legibility problem was found; otherwise the returned text
      // appears in the failure message.
      EXPECT_EQ(legibility::Problems(*text, ground), "");
      parts.push_back(&text->sceneObject());
    }
    const eng::Rect rowRect = legibility::WorldRect(*item->sceneObject().rectTransform());
    for (size_t i = 0; i < parts.size(); ++i) {
      const eng::Rect rect = legibility::WorldRect(*parts[i]->rectTransform());
      EXPECT_TRUE(legibility::Inside(rect, rowRect)) << parts[i]->name();
      // Starting at i + 1 compares each pair once and keeps a part from being compared with
      // itself.
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(legibility::Overlap(rect, legibility::WorldRect(*parts[j]->rectTransform())))
            << parts[i]->name() << " covers " << parts[j]->name();
    }
  }
}

TEST(FriendScreen, EachTabShowsItsTextsCountLimitAndBulkButton) {
  FriendWorld w;
  FriendPresenter& p = Opened(w);
  FriendView& v = *w.View();
  struct Tab {
    FriendListType type;
    const char* title;
    const char* numTitle;
    const char* count;  // the fixtures' rows over the server's limit
    // Pointer to the view member that holds the tab's bulk button, or nullptr where the tab has
    // none.
    eng::Ref<Vantor::CommonButtonViewItem> FriendView::*bulk;
    const char* bulkLabel;
    std::vector<std::string> rowButtons;
  };
  // The limits come from the server's reply and differ by tab, so "1/40" and "1/50" also prove
  // that the number was replaced on the change. The history tab has its own number title.
  const std::vector<Tab> tabs = {
      {FriendListType::FRIEND, "Friend_TitleFriendList", "Friend_Num", "2/100", nullptr, "",
       {"Friend_ButtonFriendRemove"}},
      {FriendListType::REQUEST_WAITING, "Friend_TitleRequestWaiting", "Friend_Num", "1/40",
       &FriendView::m_RejectAllButton, "Friend_ButtonRequestRejectionAll",
       {"Friend_ButtonRequestAccept", "Friend_ButtonRequestRejection"}},
      {FriendListType::REQUEST_MIDDLE, "Friend_TitleRequestMiddle", "Friend_Num", "1/50",
       &FriendView::m_RequestCancelAllButton, "Friend_ButtonRequestCancelAll", {"Friend_ButtonRequestCancel"}},
      {FriendListType::BATTLE_HISTORY, "Friend_TitleBattleHistory", "Friend_BattleHistoryNum", "2/20",
       &FriendView::m_RequestAllButton, "Friend_ButtonFriendRequestAll", {}},
  };
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(v.m_Title->text());
    // The friend tab is already open at the start, so only the others need a switch.
    if (tab.type != FriendListType::FRIEND) SwitchTo(w, tab.type);
    EXPECT_EQ(p.model->friendListType, tab.type);
    EXPECT_EQ(v.m_Title->text(), tab.title);
    EXPECT_EQ(v.m_FriendNumTitle->text(), tab.numTitle);
    EXPECT_EQ(v.m_FriendNum->text(), tab.count);
    EXPECT_EQ(v.m_SearchUserByUserIdButton->m_Label->text(), "Friend_ButtonSearch");
    for (auto bulk : {&FriendView::m_RejectAllButton, &FriendView::m_RequestCancelAllButton,
                      &FriendView::m_RequestAllButton}) {
      // Exactly the tab's own button may be active. On the friend tab `bulk` is nullptr and equals
      // none of the three, so all of them must be hidden.
      EXPECT_EQ((v.*bulk)->sceneObject().activeSelf(), bulk == tab.bulk);
      if (bulk == tab.bulk) EXPECT_EQ((v.*bulk)->m_Label->text(), tab.bulkLabel);
    }
    const auto rows = Rows(v);
    ASSERT_FALSE(rows.empty());
    // The buttons of the history tab depend on who is a friend already, which has a test of its
    // own.
    if (tab.type != FriendListType::BATTLE_HISTORY) EXPECT_EQ(rows[0].buttons, tab.rowButtons);
    const ServerCall* fetch = w.LastCall("friend/list");
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(fetch->params, (nlohmann::json{{"list_type", static_cast<int>(tab.type)}}));
  }
  EXPECT_EQ(v.m_FriendToggle->m_Label->text(), "Friend_TabFriendList");
  EXPECT_EQ(v.m_HistoryToggle->m_Label->text(), "Friend_TabBattleHistory");
  EXPECT_EQ(v.m_CloseButton->m_Label->text(), "Common_Close");

  // An empty list shows the no-item panel with the tab's text and the count 0.
  w.lists[3] = List({});
  // The screen is on the history tab at this point, so entering this tab fetches the list again
  // and picks up the emptied data.
  SwitchTo(w, FriendListType::REQUEST_MIDDLE);
  EXPECT_TRUE(Rows(v).empty());
  EXPECT_TRUE(v.m_FriendScrollView->noItem()->sceneObject().activeSelf());
  EXPECT_EQ(v.m_FriendScrollView->noItem()->noItemText()->text(), "Friend_NoItemRequestMiddle");
  // The limit of 50 stays although there are no rows.
  EXPECT_EQ(v.m_FriendNum->text(), "0/50");
}

// An opponent gets the request button only if the friend list doesn't contain that player. The
// same two opponents are used in both cases; only the friend list changes.
TEST(FriendScreen, BattleHistoryOffersARequestOnlyToOpponentsNotAmongTheFriends) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> friends;  // none: the fixture (player 2002 is a friend)
    std::vector<bool> requestButton;        // per opponent: 2002, 2030
  };
  for (const Case& c : {Case{"2002 is a friend", std::nullopt, {false, true}},
                        Case{"no friends", List({}), {true, true}}}) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    // Must happen before the screen opens, because opening on the friend tab fetches this list.
    if (c.friends) w.lists[1] = *c.friends;
    Opened(w);
    SwitchTo(w, FriendListType::BATTLE_HISTORY);
    const auto rows = Rows(*w.View());
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(rows[i].buttons, c.requestButton[i] ? std::vector<std::string>{"Friend_ButtonFriendRequest"}
                                                    : std::vector<std::string>{});
  }
}

// The badge starts from the value given on opening and is corrected by what the received tab
// fetches. View and model must agree at each step.
TEST(FriendScreen, TheReceivedBadgeShowsUntilThatTabIsFetchedEmpty) {
  {
    FriendWorld w;
    Opened(w, true);
    FriendView& v = *w.View();
    EXPECT_TRUE(v.m_RequestWaitingBadge->activeSelf());
    SwitchTo(w, FriendListType::REQUEST_WAITING);  // one request waiting
    EXPECT_TRUE(v.m_RequestWaitingBadge->activeSelf());
    EXPECT_TRUE(w.friends->model->hasRequestWaiting);
    // Leaves the tab first, so that the second switch is a real change and fetches the list, by
    // then empty.
    SwitchTo(w, FriendListType::FRIEND);
    w.lists[2] = List({});
    SwitchTo(w, FriendListType::REQUEST_WAITING);
    EXPECT_FALSE(v.m_RequestWaitingBadge->activeSelf());
    EXPECT_FALSE(w.friends->model->hasRequestWaiting);
  }
  // The first world is gone by now, closed by the block above, so the two never exist together.
  FriendWorld none;
  Opened(none, false);
  EXPECT_FALSE(none.View()->m_RequestWaitingBadge->activeSelf());
}

// With no rows there is nothing to confirm, so the press leads straight to a toast, without a
// dialog or a call.
TEST(FriendScreen, BulkButtonsOnAnEmptyListToastAndSendNothing) {
  struct Case {
    FriendListType type;
    Menu menu;
    const char* title;
    const char* text;
  };
  const std::vector<Case> cases = {
      {FriendListType::REQUEST_WAITING, Menu::RejectAll, "Friend_RejectionAllTitle", "Friend_RejectionAllNoCount"},
      {FriendListType::REQUEST_MIDDLE, Menu::RequestCancelAll, "Friend_CancelAllTitle", "Friend_CancelAllNoCount"},
      {FriendListType::BATTLE_HISTORY, Menu::RequestAll, "Friend_RequestAllTitle", "Friend_RequestAllNoCount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    FriendWorld w;
    w.lists[static_cast<int>(c.type)] = List({});
    int newbie = 0;
    auto sub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&] { ++newbie; });
    Opened(w);
    SwitchTo(w, c.type);
    // Counted after the switch, so that opening and tab fetches are included and any later call is
    // one too many.
    const size_t calls = w.calls.size();
    w.friends->OnPressFriendMenu(c.menu);
    ASSERT_TRUE(w.UntilToast());
    EXPECT_EQ(w.TakeToast(), std::make_pair(std::string(c.title), std::string(c.text)));
    // The frames give a delayed call or dialog time to appear before both are ruled out.
    w.host.Frames(5);
    EXPECT_EQ(w.calls.size(), calls);
    EXPECT_EQ(w.Dialog(), nullptr);
    // The mission update must not be raised either, as no request was made.
    EXPECT_EQ(newbie, 0);
    sub.Dispose();
  }
}

// Ten recent opponents, players 3001 to 3010.
nlohmann::json TenOpponents() {
  std::vector<nlohmann::json> rows;
  for (int i = 1; i <= 10; ++i) rows.push_back(Row(0, 3000 + i, "P" + std::to_string(i)));
  return List(rows);
}

// Builds a request reply from pairs of id and reason, in the order given.
nlohmann::json Errors(std::vector<std::pair<int64_t, int>> errors) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, reason] : errors) list.push_back({{"id", id}, {"reason", reason}});
  return {{"errors", list}};
}

// A bulk request counts as failed only if there are as many errors as opponents; a partial refusal
// still reports success.
TEST(FriendScreen, RequestAllFailsOnlyWhenEveryOpponentWasRefused) {
  struct Case {
    const char* name;
    nlohmann::json reply;
    bool succeeded;
    const char* text;
  };
  std::vector<std::pair<int64_t, int>> mixed;
  // Odd numbers get reason 4 and even ones reason 2, so the first entry, 3001, has reason 4. The
  // expected text is still the one for reason 2, so priority decides and not position.
  for (int i = 1; i <= 10; ++i) mixed.push_back({3000 + i, i % 2 ? 4 : 2});
  // Three errors for ten opponents still count as success. In the last case the ids 1 to 10 match
  // none of the players 3001 to 3010, yet the request counts as refused: the number of errors
  // matters, not their ids.
  const std::vector<Case> cases = {
      {"three already friends", Errors({{3001, 4}, {3002, 4}, {3003, 4}}), true, "Common_RequestEnd"},
      {"all ten refused, reasons 2 and 4", Errors(mixed), false, "Friend_RequestErrorMaximumLimitRequestTarget"},
      {"all refused without a known reason", Errors({{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9},
                                                     {9, 9}, {10, 9}}),
       false, "Common_Failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    w.lists[4] = TenOpponents();
    w.results["friend/request"] = c.reply;
    int newbie = 0;
    auto sub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&] { ++newbie; });
    Opened(w);
    SwitchTo(w, FriendListType::BATTLE_HISTORY);
    w.friends->OnPressFriendMenu(Menu::RequestAll);
    // The bulk button raises the mission update as soon as it is pressed, before the question is
    // even shown. A single request raises it only when the confirmation is accepted.
    EXPECT_EQ(newbie, 1);
    ASSERT_TRUE(w.UntilDialog());
    EXPECT_EQ(w.Dialog()->model->titleLabel, "Friend_RequestAllTitle");
    // The number in the question is the number of opponents listed, ten here.
    EXPECT_EQ(w.Dialog()->model->messageLabel, "10人に申請");
    EXPECT_EQ(w.Dialog()->model->selectButtonLabel, "Common_Request");
    EXPECT_EQ(w.Dialog()->model->cancelButtonLabel, "Common_Cancel");
    w.AnswerDialog(Answer::Select01);
    ASSERT_TRUE(w.UntilToast());
    const ServerCall* sent = w.LastCall("friend/request");
    ASSERT_NE(sent, nullptr);
    // All ten players go out in one call, in list order.
    EXPECT_EQ(sent->params["player_ids"],
              nlohmann::json({3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010}));
    EXPECT_EQ(w.TakeToast(), std::make_pair(std::string("Friend_RequestAllTitle"), std::string(c.text)));
    const auto before = w.Methods();
    // Counted while the toast is up, before the fetch that a success brings, so that fetch appears
    // as a difference of one.
    const auto lists = std::count(before.begin(), before.end(), "friend/list");
    ASSERT_TRUE(w.UntilWaiting(FriendListType::BATTLE_HISTORY));
    // Keeps running a little longer, so that a wrong fetch after a failure would be counted too.
    w.host.Frames(3);
    // A success fetches the list again; a failure keeps it.
    const auto after = w.Methods();
    EXPECT_EQ(std::count(after.begin(), after.end(), "friend/list"),
              lists + (c.succeeded ? 1 : 0));
    sub.Dispose();
  }
}

}  // namespace
