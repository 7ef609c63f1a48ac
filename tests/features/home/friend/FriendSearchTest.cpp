/*
 * Drives the friend search pop-up through its real presenter and view, and reads the outcome from
 * toasts, dialogs, recorded server calls and the screens that open. A typical test builds a
 * FriendWorld, reaches the pop-up through OpenSearch, types and presses through Search, then runs
 * frames until something appears. What the server answers is set in the world's results, statuses
 * and lists, which must happen before the action that sends the request. The last test starts from
 * the home screen instead, and follows its friend badge through a visit to the friend screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/HomeGet.h"
#include "features/home/HomeScreens.h"
#include "features/home/friend/FriendWorld.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/services/device/Device.h"

namespace {

using friend_test::FriendWorld;
using friend_test::kOwnDisplayId;
using friend_test::List;
using Vantor::FriendListType;
using Vantor::FriendSearchByIdPresenter;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;
using Texts = std::pair<std::string, std::string>;

// The friend screen on its friends tab, its search pop-up open and waiting.
FriendSearchByIdPresenter& OpenSearch(FriendWorld& w) {
  // The friends tab has to be waiting for input before its menu is pressed, so the order of these
  // steps matters.
  w.OpenFriends(false);
  EXPECT_TRUE(w.UntilWaiting(FriendListType::FRIEND));
  w.friends->OnPressFriendMenu(Vantor::FriendView::FriendMenuEvent::SearchUserId);
  FriendSearchByIdPresenter* search = nullptr;
  // The lookup runs again on each poll because the presenter can exist before its selectState
  // does. A press made before that would reach a pop-up that is not ready for it.
  EXPECT_TRUE(w.host.RunUntil([&] {
    search = w.Live<FriendSearchByIdPresenter>(UIType::Friend_SearchById);
    return search && search->selectState() != nullptr;
  }));
  // A failed EXPECT does not stop a helper, so the throw ends the test here rather than binding
  // the returned reference to null.
  if (!search) throw std::logic_error("no search pop-up");
  return *search;
}

// Counts what reached the fake server, so 0 proves that an input was turned away on the client.
size_t Searches(const FriendWorld& w) {
  size_t n = 0;
  for (const auto& call : w.calls) n += call.method == "friend/search" ? 1 : 0;
  return n;
}

// Types `text` and presses the search button, as the view's bindings do.
void Search(FriendSearchByIdPresenter& search, const std::string& text) {
  // The press carries no text of its own, so the end-edit event has to deliver it first.
  search.view()->m_InputFieldUserId->onEndEdit.Invoke(text);
  search.view()->OnPressDecide();
}

TEST(FriendSearch, ShowsTheOwnIdAndCopiesIt) {
  FriendWorld w;
  FriendSearchByIdPresenter& search = OpenSearch(w);
  auto& v = *search.view();
  EXPECT_EQ(search.userId, kOwnDisplayId);
  EXPECT_EQ(v.m_UserId->text(), "100100100");
  // EchoTexts returns the key itself where the table has no entry, so these expectations are keys.
  // Their spelling has to match the code's keys letter for letter.
  EXPECT_EQ(v.m_Title->text(), "Friend_SearchIdTitle");
  EXPECT_EQ(v.m_UserIdTitle->text(), "Friend_YourUserId");
  EXPECT_EQ(v.m_InputUserIdTitle->text(), "Friend_SearchIdMain");
  EXPECT_EQ(v.m_InputPlaceHolder->text(), "Friend_SearchIdInputFIeldPlaceHolder");
  EXPECT_EQ(v.m_CopyButton->m_Label->text(), "Common_Copy");
  EXPECT_EQ(v.m_DecideUserIdButton->m_Label->text(), "Common_Sarch");
  v.OnPressCopyUserId();
  EXPECT_EQ(plat::device::Clipboard::GetText(), "100100100");
  ASSERT_TRUE(w.UntilToast());
  // The expected icon comes from a toast built with the same type, so no icon value is fixed here.
  // It is compared before TakeToast, which closes the toast.
  EXPECT_EQ(w.Toast()->data->toastIconType, Vantor::ToastData::Build(Vantor::ToastType::CommonSuccess, "", "")->toastIconType);
  EXPECT_EQ(w.TakeToast(), Texts("", "Common_Copyed"));
}

// Input is refused in two ways, each with its own toast text. The 20-digit number is beyond the
// signed 64-bit range and so counts as no ID, while " 100100100 " still matches the player's own
// ID, so spaces around a number are accepted.
TEST(FriendSearch, RefusesWhatIsNoIdAndTheOwnIdWithoutSending) {
  struct Case {
    const char* input;
    const char* text;
  };
  for (const Case& c : {Case{"abc", "Friend_SearchIdErrorNone"}, Case{"", "Friend_SearchIdErrorNone"},
                        Case{"12a", "Friend_SearchIdErrorNone"}, Case{"99999999999999999999", "Friend_SearchIdErrorNone"},
                        Case{"100100100", "Friend_SearchIdErrorMine"}, Case{" 100100100 ", "Friend_SearchIdErrorMine"}}) {
    SCOPED_TRACE(c.input);
    FriendWorld w;
    FriendSearchByIdPresenter& search = OpenSearch(w);
    Search(search, c.input);
    ASSERT_TRUE(w.UntilToast());
    EXPECT_EQ(w.TakeToast(), Texts("Friend_SearchIdTitle", c.text));
    // The extra frames give a request that was sent late the time to arrive before the count is
    // read.
    w.host.Frames(5);
    EXPECT_EQ(Searches(w), 0u);
    EXPECT_FALSE(search.IsClosing());
  }
}

// Both cases return a null result and differ only in the status. With 10000, the status the fake
// server also sends by default, null means that no player was found; with -1 the call itself
// counts as failed.
TEST(FriendSearch, AMissShowsTheDialogAndKeepsThePopUpOpen) {
  struct Case {
    const char* name;
    int status;
    const char* text;
  };
  for (const Case& c : {Case{"no such player", 10000, "Friend_NotFoundUser"},
                        Case{"a failed call", -1, "Common_SarchFailed"}}) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    // An entry holding null still counts as set, so ResultOf returns it and does not fall back to
    // the fixture.
    w.results["friend/search"] = nullptr;
    w.statuses["friend/search"] = c.status;
    FriendSearchByIdPresenter& search = OpenSearch(w);
    Search(search, "200200200");
    ASSERT_TRUE(w.UntilDialog());
    // The typed string goes out as a JSON number, so sending "200200200" in quotes would fail
    // here.
    EXPECT_EQ(w.LastCall("friend/search")->params, (nlohmann::json{{"id", 200200200}}));
    EXPECT_EQ(w.Dialog()->model->dialogType, Vantor::SystemDialogType::SubmitOK);
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.text);
    EXPECT_EQ(w.Dialog()->model->cancelButtonLabel, "Common_Close");
    w.AnswerDialog(Answer::OK);
    // After the answer the pop-up has to be back in state 0 with its search state dropped, ready
    // for another try.
    ASSERT_TRUE(w.host.RunUntil([&] { return search.selectState()->IsState(0); }));
    EXPECT_FALSE(search.IsClosing());
    EXPECT_FALSE(search.searchState);
  }
}

TEST(FriendSearch, AFoundPlayerIsAskedForThenRequested) {
  {
    // The inner block destroys this world before the second one is built. FriendWorld sets the
    // clock and registers screens through static calls that its destructor reverts, so two worlds
    // must not overlap.
    FriendWorld w;
    FriendSearchByIdPresenter& search = OpenSearch(w);
    // The pop-up may be gone by the time the confirmation is up, which would leave the plain
    // reference dangling. The NodeRef lets the check below accept a pop-up already gone as well as
    // one still closing.
    Vantor::NodeRef<FriendSearchByIdPresenter> popUp(&search);
    Search(search, "200200200");
    Vantor::FriendRequestConfirmPresenter* confirm = nullptr;
    ASSERT_TRUE(w.host.RunUntil([&] {
      confirm = w.Live<Vantor::FriendRequestConfirmPresenter>(UIType::Friend_RequestConfirm);
      return confirm && confirm->uiState() == Vantor::UIPresenterState::SELECT;
    }));
    EXPECT_TRUE(!popUp || popUp->IsClosing());
    ASSERT_TRUE(confirm->friend_ && confirm->friend_->player_info);
    EXPECT_EQ(confirm->friend_->id, 200200200);  // the id searched
    EXPECT_EQ(confirm->view()->m_FriendIcon->m_UserName->text(), "リオ");
    EXPECT_TRUE(w.host.log().Contains("ユーザー検索200200200"));
    confirm->view()->OnPressDecide();
    ASSERT_TRUE(w.UntilToast());
    // The request names the player as 2002, not by the 200200200 that was searched. The two
    // numbers are different IDs of one player and cannot be swapped.
    EXPECT_EQ(w.LastCall("friend/request")->params, (nlohmann::json{{"player_ids", {2002}}}));
    EXPECT_EQ(w.TakeToast(), Texts("Friend_RequestTitle", "Common_RequestEnd"));
    // The request made, the friends tab is fetched again.
    const size_t before = w.calls.size();
    // Lists fetched when the tab first opened are already counted in `before`, so only a call made
    // after the toast was taken ends this wait.
    ASSERT_TRUE(w.host.RunUntil([&] { return w.calls.size() > before; }));
    EXPECT_EQ(w.calls.back().method, "friend/list");
  }
  // Cancelling the pop-up goes back to waiting.
  FriendWorld again;
  FriendSearchByIdPresenter& other = OpenSearch(again);
  other.view()->OnPressCancel();
  ASSERT_TRUE(again.UntilWaiting(FriendListType::FRIEND));
  EXPECT_EQ(again.ui->Count(UIType::Friend_RequestConfirm), 0);
}

// The whole text has to be one number. A leading sign is accepted, 9223372036854775807 is the
// largest value, and one more gives nullopt instead of wrapping round; an inner space, a hex
// prefix or blank text also give nullopt.
TEST(FriendSearch, ParsesWholeSigned64BitNumbers) {
  struct Case {
    const char* text;
    std::optional<int64_t> id;
  };
  for (const Case& c : {Case{"42", 42}, Case{"+42", 42}, Case{"-7", -7}, Case{"9223372036854775807", INT64_MAX},
                        Case{"9223372036854775808", std::nullopt}, Case{"4 2", std::nullopt},
                        Case{"0x10", std::nullopt}, Case{"", std::nullopt}, Case{" ", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FriendSearchByIdPresenter::ParseUserId(c.text), c.id);
  }
}

// The badge starts at 2 in both cases. Visiting the tab of received requests clears it to 0 if the
// server's list is empty, and leaves it at 2 if a request is still listed.
TEST(FriendHome, TheFriendBadgeGoesOnlyWhenNoRequestIsLeftWaiting) {
  struct Case {
    const char* name;
    bool emptyReceived;
    int32_t badge;
  };
  for (const Case& c : {Case{"received tab emptied", true, 0}, Case{"a request still waiting", false, 2}}) {
    SCOPED_TRACE(c.name);
    FriendWorld w;
    w.ui->recordHome = false;
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    // This replaces the answer for list_type 2 with an empty list; in the other case the fixture
    // answers.
    if (c.emptyReceived) w.lists[2] = List({});
    auto badges = std::make_shared<Vantor::HomeGet::ResponseData>();
    badges->friend_new = 2;
    auto home = Vantor::MakeNode<Vantor::HomePresenter>(*w.ui, nullptr, Vantor::UISetting{});
    home->Setup(badges, nullptr, nullptr, nullptr);
    // Used twice, before the friend screen is opened and after it closes, because the badge is
    // read only once home has settled in its Main state.
    auto atMain = [&] {
      return home->uiState() == Vantor::UIPresenterState::SELECT && home->selectState() &&
             home->selectState()->IsState(static_cast<int>(Vantor::HomePresenter::State::Main));
    };
    ASSERT_TRUE(w.host.RunUntil(atMain));
    ASSERT_EQ(home->model->friend_.count, 2);
    home->OnPressHomeButton(Vantor::HomeView::Type::Friend);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Live<Vantor::FriendPresenter>(UIType::Home_Friend) != nullptr; }));
    // Home opened this screen, not OpenFriends, so the reference is set by hand; UntilWaiting and
    // View both work through it.
    w.friends = w.Live<Vantor::FriendPresenter>(UIType::Home_Friend);
    EXPECT_TRUE(w.friends->model->hasRequestWaiting);
    ASSERT_TRUE(w.UntilWaiting(FriendListType::FRIEND));
    w.friends->OnChangedFriendMenuType(FriendListType::REQUEST_WAITING);
    ASSERT_TRUE(w.UntilWaiting(FriendListType::REQUEST_WAITING));
    w.View()->OnPressClose();
    ASSERT_TRUE(w.host.RunUntil(atMain));
    EXPECT_EQ(home->model->friend_.count, c.badge);
  }
}

}  // namespace
