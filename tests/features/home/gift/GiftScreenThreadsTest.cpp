/*
 * Drives the gift box screen through its presenter, from opening to the answer it closes with,
 * while a local peer serves the requests. A test picks a fixture or injects a delay or failure
 * before the action that sends the request, then acts on the view and waits for a state, toast or
 * dialog. Call counts then show whether the presenter fetched again or kept the list it had.
 * Checks that something does not happen run a few extra frames first, to give it the chance to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApiPeer.h"
#include "features/home/HomeScreens.h"
#include "features/home/gift/GiftPresenter.h"
#include "features/home/gift/GiftWorld.h"
#include "features/home/mission/MissionPeer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace gift_screen_test {

using home_test::HomeUIController;
using Vantor::GiftPresenter;
using Vantor::UIType;
using State = GiftPresenter::State;
using Step = GiftPresenter::SubStateAction;

// The gift box over its template and real HTTP to the local API peer.
struct ScreenWorld : mission_test::PeerScreenWorld<GiftPresenter, gift_test::GiftWorld> {
  ScreenWorld()
      : PeerScreenWorld({{"Gift_ReceiveComplete", "受取完了"},
                         {"Gift_Receive", "受取"},
                         {"Common_Failed", "失敗"},
                         {"Gift_BundleNoCountTitle", "受け取れるギフトなし"},
                         {"Gift_BundleNoCountDescription", "届くまでお待ちください"},
                         {"Download_GetGiftListFailed", "リスト失敗"},
                         {"Common_Close", "閉じる"}}) {}

  // The gift ids of the shown rows.
  static std::vector<int64_t> Rows(Vantor::GiftReceiveScrollView* list) {
    std::vector<int64_t> out;
    // Null and inactive rows are skipped, so the result holds just what the player sees, in list
    // order.
    for (const auto& item : list->items())
      if (item && item->sceneObject().activeSelf()) out.push_back(item->data().gift->gift->id);
    return out;
  }
  int32_t AnsweredCount() const {
    // The cast gives null for a missing answer as well as for one of another type, so -1 means
    // that no count was reported, which differs from a count of 0.
    auto* count = dynamic_cast<Vantor::UIAnswer::GiftCount*>(closeAnswer.get());
    return count ? count->count : -1;
  }
};

TEST(GiftPresenterOverPeer, EveryTabSwitchFetchesAndTheCountKeepsTheGiftList) {
  ScreenWorld w;
  GiftPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  Vantor::GiftView* view = p.view();
  // The number is the max_received_gift value of 500 that GiftWorld sets, put into the overview
  // text.
  EXPECT_EQ(view->m_ReceiveNumTitle->text(), "最大500件");
  EXPECT_EQ(ScreenWorld::Rows(view->m_ReceiveScrollView.get()), (std::vector<int64_t>{11, 12}));
  EXPECT_TRUE(view->m_ReceiveScrollView->sceneObject().activeSelf());
  EXPECT_FALSE(view->m_ReceiveHistoryScrollView->sceneObject().activeSelf());
  EXPECT_TRUE(view->m_FooterRecieveArea->activeSelf());
  EXPECT_FALSE(view->m_FooterRecieveHistoryArea->activeSelf());
  // The count matches the two gifts of the list just fetched and is what the screen reports on
  // closing.
  EXPECT_EQ(p.giftCount, 2);

  view->OnChangedToggleReceiveHistory(true);
  ASSERT_TRUE(w.UntilWaiting(State::History));
  EXPECT_EQ(w.Calls("gift/history"), 1);
  EXPECT_EQ(ScreenWorld::Rows(view->m_ReceiveHistoryScrollView.get()), (std::vector<int64_t>{7}));
  EXPECT_TRUE(view->m_ReceiveHistoryScrollView->sceneObject().activeSelf());
  EXPECT_FALSE(view->m_ReceiveScrollView->sceneObject().activeSelf());
  EXPECT_TRUE(view->m_FooterRecieveHistoryArea->activeSelf());
  EXPECT_FALSE(view->m_FooterRecieveArea->activeSelf());
  EXPECT_EQ(p.giftCount, 2);  // the history leaves it alone

  // The fixture has to change before the toggle, because the toggle is what sends the second
  // gift/index request. The third row then proves that the list was fetched anew and not shown
  // from memory.
  w.api.UseFixture("gift/index", "three");
  view->OnChangedToggleGiftBox(true);
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  EXPECT_EQ(w.Calls("gift/index"), 2);
  EXPECT_EQ(ScreenWorld::Rows(view->m_ReceiveScrollView.get()), (std::vector<int64_t>{11, 12, 13}));
  view->OnChangedToggleReceiveHistory(true);
  ASSERT_TRUE(w.UntilWaiting(State::History));
  EXPECT_EQ(w.Calls("gift/history"), 2);

  view->OnPressClose();
  ASSERT_TRUE(w.RunReal([&] { return w.closed; }));
  // The screen closes from the history tab, which has one row, yet the answer is 3, the size of
  // the last gift list.
  EXPECT_EQ(w.AnsweredCount(), 3);
}

TEST(GiftPresenterOverPeer, AnEmptyListShowsItsNoticeOnlyOnceTheReplyCame) {
  ScreenWorld w;
  w.api.UseFixture("gift/index", "empty");
  // The 400 ms delay opens a window in which the view exists but the reply has not come. Without
  // it the check that the notice is still hidden could run too late.
  api_peer::Injection slow;
  slow.delayMs = 400;
  w.api.InjectFor("gift/index", slow);
  GiftPresenter& p = w.Open();
  // Both conditions are needed: the view must exist to be inspected, and the fetch must have been
  // started.
  ASSERT_TRUE(w.RunReal([&] { return p.view() != nullptr && p.fetchGiftData; }));
  w.host.Frames(2);
  EXPECT_FALSE(p.view()->m_ReceiveScrollView->noItem()->sceneObject().activeSelf());
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  EXPECT_TRUE(p.view()->m_ReceiveScrollView->items().empty());
  EXPECT_TRUE(p.view()->m_ReceiveScrollView->noItem()->sceneObject().activeSelf());
  EXPECT_EQ(p.giftCount, 0);

  // Receiving all of nothing only toasts.
  p.view()->OnPressReceiveAll();
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "受け取れるギフトなし"; }));
  EXPECT_EQ(w.Toast()->data->subText, "届くまでお待ちください");
  w.CloseToast();
  w.host.Frames(3);
  EXPECT_FALSE(p.giftConnection);
  // The two counts are added, so a single check rules out both requests.
  EXPECT_EQ(w.Calls("gift/receive") + w.Calls("gift/discard"), 0);
  EXPECT_EQ(w.ui->Count(UIType::Gift_BundleConfirm), 0);
}

TEST(GiftPresenterOverPeer, AFailedFetchClosesWithoutAnswer) {
  ScreenWorld w;
  api_peer::Injection failure;
  failure.status = "-1";
  w.api.InjectFor("gift/index", failure);
  w.Open();
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last(UIType::SystemDialog) != nullptr; }));
  HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog));
  ASSERT_TRUE(w.RunReal([&] { return w.closed; }));
  // The dialog's answer must not be mistaken for a gift count: the caller gets no count at all and
  // not a zero.
  EXPECT_EQ(dynamic_cast<Vantor::UIAnswer::GiftCount*>(w.closeAnswer.get()), nullptr);
}

TEST(GiftPresenterOverPeer, AReceiveRefetchesAndAFailedOneKeepsTheList) {
  ScreenWorld w;
  GiftPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  auto* list = p.view()->m_ReceiveScrollView.get();
  list->items()[0]->OnPressGift();
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "受取完了"; }));
  w.CloseToast();
  // Waiting for the second gift/index call first ties the Gift wait after it to the refetched
  // list.
  ASSERT_TRUE(w.RunReal([&] { return w.Calls("gift/index") == 2; }));
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  EXPECT_FALSE(p.giftConnection);

  w.api.UseFixture("gift/receive", "partly");  // gift 12 is not granted
  // The rows are read again through the list, since the refetch may have replaced the row objects.
  list->items()[1]->OnPressGift();
  ASSERT_TRUE(w.RunReal([&] { return w.ToastTitle() == "受取"; }));
  EXPECT_EQ(w.Toast()->data->subText, "失敗");
  w.CloseToast();
  ASSERT_TRUE(w.RunReal([&] { return !p.giftConnection; }));
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  // The extra frames give an unwanted refetch time to show up; the count must stay at the 2 calls
  // from opening and from the first receive.
  w.host.Frames(3);
  EXPECT_EQ(w.Calls("gift/index"), 2);
  EXPECT_EQ(ScreenWorld::Rows(list), (std::vector<int64_t>{11, 12}));
}

TEST(GiftPresenterOverPeer, ReceiveAllRunsOverTheShownListAndACancelSendsNothing) {
  ScreenWorld w;
  GiftPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  p.view()->OnPressReceiveAll();
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last(UIType::Gift_BundleConfirm) != nullptr; }));
  // The presenter owns this state and clears giftConnection once the flow ends, so the raw pointer
  // is used only before the cancel is answered.
  auto* all = dynamic_cast<Vantor::GiftReceiveAllState*>(p.giftConnection.get());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->receiveGiftIds, (std::vector<int64_t>{11, 12}));
  auto cancel = std::make_shared<Vantor::UIAnswer::SystemDialog>();
  cancel->answerType = Vantor::UIAnswer::SystemDialog::AnswerType::Cancel;
  HomeUIController::Answer(*w.ui->Last(UIType::Gift_BundleConfirm), cancel);
  ASSERT_TRUE(w.RunReal([&] { return !p.giftConnection; }));
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  EXPECT_EQ(w.Calls("gift/receive"), 0);
  // The single call is the one from opening: a cancel changes nothing on the server, so the list
  // is not fetched again.
  EXPECT_EQ(w.Calls("gift/index"), 1);
}

TEST(GiftPresenterOverPeer, ACardPictureOpensItsDetailOnlyForACard) {
  ScreenWorld w;
  GiftPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  auto* list = p.view()->m_ReceiveScrollView.get();
  list->items()[0]->OnPressCard();  // item 1001
  // Nothing is expected to happen for an item, so there is no event to wait for; a few frames pass
  // before the count is checked.
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  list->items()[1]->OnPressCard();  // card 100
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Count(UIType::Card_Detail) == 1; }));
  ASSERT_TRUE(p.cardDetailViewModel);
  EXPECT_TRUE(p.selectState()->GetChild().IsState(static_cast<int>(Step::CardDetail)));
  HomeUIController::Answer(*w.ui->Last(UIType::Card_Detail));
  ASSERT_TRUE(w.UntilWaiting(State::Gift));
  // Closing the detail returns to the list already held, without another request.
  EXPECT_EQ(w.Calls("gift/index"), 1);
}

}  // namespace gift_screen_test
