/*
 * Drives the whole missions screen against a local HTTP peer: tabs, row buttons and the close
 * button are pressed, then the calls the peer recorded and the objects on display are compared
 * with what is expected. Network replies arrive in real time, so each step waits for a condition,
 * mainly UntilWaiting for a tab, before the next press. Fixtures, injected delays or failures and
 * global data sets have to be in place before the step that triggers the call they affect.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "features/home/mission/MissionPeer.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeScreens.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/MissionWorld.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace mission_screen_test {

using home_test::HomeUIController;
using Vantor::MissionPresenter;
using Vantor::MissionType;
using Vantor::UIType;
using State = MissionPresenter::State;
using Action = MissionPresenter::SubStateAction;

// The missions screen over its template and real HTTP to the local API peer.
struct ScreenWorld : mission_test::PeerScreenWorld<MissionPresenter, mission_test::MissionWorld> {
  ScreenWorld() : PeerScreenWorld({{"Mission_ReceiveComplete", "受取完了"}, {"Common_Close", "閉じる"}}) {}

  // The rows of the shown list with their new marks.
  std::vector<std::pair<int32_t, bool>> Rows(Vantor::MissionScrollView* list) const {
    std::vector<std::pair<int32_t, bool>> out;
    for (const auto& item : list->items()) {
      // Null entries and rows whose object is inactive are left out, so the result holds what is
      // on display, in list order.
      if (!item || !item->sceneObject().activeSelf()) continue;
      const auto& record = item->data().mission->missionData();
      out.emplace_back(record->id, record->is_new);
    }
    return out;
  }
};

TEST(MissionPresenterOverPeer, SwitchingTabsFetchesOnceAndChecksOnlyNewRecords) {
  ScreenWorld w;
  MissionPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Mission));
  EXPECT_EQ(w.Calls("mission/list"), 1);
  EXPECT_EQ(w.Calls("mission/check"), 0);  // daily 201 is not new
  Vantor::MissionView* view = p.view();
  using Row = std::pair<int32_t, bool>;
  EXPECT_EQ(w.Rows(view->m_MissionScrollView.get()), (std::vector<Row>{{201, false}}));
  EXPECT_TRUE(view->m_MissionScrollView->sceneObject().activeSelf());
  EXPECT_FALSE(view->m_AchieveScrollView->sceneObject().activeSelf());
  EXPECT_FALSE(view->m_MissionBadge->sceneObject().activeSelf());
  EXPECT_TRUE(view->m_AchiveBadge->sceneObject().activeSelf());  // 101 waits

  view->OnChangedToggleAchieve(true);
  ASSERT_TRUE(w.UntilWaiting(State::Achieve));
  // Still 1: the first fetch already brought the achievements, so switching tabs sends just the
  // check.
  EXPECT_EQ(w.Calls("mission/list"), 1);
  EXPECT_EQ(w.Calls("mission/check"), 1);
  EXPECT_EQ(w.LastParams("mission/check"), (nlohmann::json{{"mission_type", 1}, {"ids", {101}}}));
  // The row keeps its new mark during the visit that sends the check; it is gone on the next
  // visit, below.
  EXPECT_EQ(w.Rows(view->m_AchieveScrollView.get()), (std::vector<Row>{{101, true}}));
  EXPECT_FALSE(view->m_MissionScrollView->sceneObject().activeSelf());
  EXPECT_TRUE(view->m_FooterAchieveArea->activeSelf());
  EXPECT_FALSE(view->m_FooterMissionArea->activeSelf());

  // Leaving and coming back is what would bring out a repeated check or fetch.
  view->OnChangedToggleMission(true);
  ASSERT_TRUE(w.UntilWaiting(State::Mission));
  view->OnChangedToggleAchieve(true);
  ASSERT_TRUE(w.UntilWaiting(State::Achieve));
  // The achievement left its new mark behind: no second check, no second fetch.
  EXPECT_EQ(w.Rows(view->m_AchieveScrollView.get()), (std::vector<Row>{{101, false}}));
  EXPECT_EQ(w.Calls("mission/check"), 1);
  EXPECT_EQ(w.Calls("mission/list"), 1);

  view->OnPressClose();
  ASSERT_TRUE(w.RunReal([&] { return w.closed; }));
  auto* count = dynamic_cast<Vantor::UIAnswer::MissionCount*>(w.closeAnswer.get());
  ASSERT_NE(count, nullptr);
  // Achievement 101 is still unclaimed, hence 1; closing before any data has arrived gives 0 in a
  // later test.
  EXPECT_EQ(count->count, 1);
}

TEST(MissionPresenterOverPeer, AReceiveToastsRefetchesAndHidesTheBadgeAtZero) {
  ScreenWorld w;
  MissionPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Mission));
  p.view()->OnChangedToggleAchieve(true);
  ASSERT_TRUE(w.UntilWaiting(State::Achieve));
  auto* row = p.view()->m_AchieveScrollView->items()[0].get();
  ASSERT_TRUE(row->m_ClearData->sceneObject().activeSelf());  // waiting reward, though cleared too
  EXPECT_FALSE(row->m_BaseData->sceneObject().activeSelf());
  // Swapped before the press, because the refetch after the receive must already find the new
  // list.
  w.api.UseFixture("mission/list", "only_daily");  // after the receive nothing waits
  row->m_ClearData->OnPressReceive();
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last<Vantor::ToastPresenter>(UIType::Toast) != nullptr; }));
  EXPECT_EQ(w.LastParams("mission/receive"), (nlohmann::json{{"mission_type", 1}, {"ids", {101}}}));
  HomeUIController::Answer(*w.ui->Last(UIType::Toast));
  // UntilWaiting looks at the current state alone and cannot tell a wait before the receive from
  // one after it, so the second list call is awaited first.
  ASSERT_TRUE(w.RunReal([&] { return w.Calls("mission/list") == 2; }));
  ASSERT_TRUE(w.UntilWaiting(State::Achieve));
  // The only_daily fixture has no achievements, so the badge goes and the empty-list notice takes
  // the place of the rows.
  EXPECT_FALSE(p.view()->m_AchiveBadge->sceneObject().activeSelf());
  EXPECT_TRUE(p.view()->m_AchieveScrollView->items().empty());
  EXPECT_TRUE(p.view()->m_AchieveScrollView->noItem()->sceneObject().activeSelf());
}

TEST(MissionPresenterOverPeer, ClosingBeforeTheFirstFetchAnswersZero) {
  ScreenWorld w;
  api_peer::Injection slow;
  // Holds the list reply back by 400 ms, so that the close lands while the fetch is still pending.
  slow.delayMs = 400;
  w.api.InjectFor("mission/list", slow);
  MissionPresenter& p = w.Open();
  // The right moment is when the view and the fetch node both exist but the peer has no
  // mission/list call on record yet.
  ASSERT_TRUE(w.RunReal([&] { return p.view() != nullptr && w.Calls("mission/list") == 0 && p.fetchMissionData; }));
  p.OnPressClose();
  ASSERT_TRUE(w.RunReal([&] { return w.closed; }));
  auto* count = dynamic_cast<Vantor::UIAnswer::MissionCount*>(w.closeAnswer.get());
  ASSERT_NE(count, nullptr);
  // Even with nothing fetched the close carries a MissionCount, unlike a failed fetch, which
  // closes without one.
  EXPECT_EQ(count->count, 0);
}

TEST(MissionPresenterOverPeer, AFailedFetchClosesWithoutAnswer) {
  ScreenWorld w;
  api_peer::Injection failure;
  failure.status = "-1";
  w.api.InjectFor("mission/list", failure);
  w.Open();
  ASSERT_TRUE(w.RunReal([&] { return w.ui->Last(UIType::SystemDialog) != nullptr; }));
  // Nothing presses close in this test: answering the error dialog is enough for the screen to
  // close itself.
  HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog));
  ASSERT_TRUE(w.RunReal([&] { return w.closed; }));
  // A dynamic_cast of a null pointer gives null, so this holds both for no answer and for an
  // answer of another type.
  EXPECT_EQ(dynamic_cast<Vantor::UIAnswer::MissionCount*>(w.closeAnswer.get()), nullptr);
}

TEST(MissionPresenterOverPeer, RefusedPressesToastAndSendNothing) {
  ScreenWorld w;
  w.texts->texts.insert({{"Mission_ReceiveAllNoCountTitle", "受取なし"},
                         {"Mission_ChangeChangedTitle", "変更済み"},
                         {"ActionLimit_MissionSpecial", "イベント制限"}});
  // Changed today, and the event tab limited.
  auto player = std::make_shared<PlayerData::PlayerDataSet>();
  player->t_daily_mission_status = std::make_shared<PlayerData::TDailyMissionStatus>();
  // Stamped with the current time, so the daily change counts as used today on whatever day the
  // test runs; canChange is false below.
  player->t_daily_mission_status->skipped_at_unix = static_cast<int32_t>(Vantor::TimeData::NowTimestamp());
  Vantor::PlayerDataManager::SetPlayerDataSet(player);
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  auto limit = std::make_shared<MasterData::MActionLimit>();
  limit->id = 1;
  limit->ui_type = static_cast<int32_t>(Vantor::ActionLimitType::MISSION_EVENT);
  limit->toast_text = "イベント準備中";
  // The clock is not pinned here, so the window spans 0 to 2147483647 to be in force at the real
  // time.
  limit->start_at = 0;
  limit->end_at = std::numeric_limits<int32_t>::max();
  set->m_action_limit_list = std::vector<std::shared_ptr<MasterData::MActionLimit>>{limit};
  set->Setup();
  Vantor::MasterDataManager::SetMasterDataSet(set);

  MissionPresenter& p = w.Open();
  ASSERT_TRUE(w.UntilWaiting(State::Mission));
  // Gives an empty string while there is no toast, so the waits below can poll it from the first
  // frame.
  auto toastTitle = [&] {
    auto* toast = w.ui->Last<Vantor::ToastPresenter>(UIType::Toast);
    return toast && toast->data ? toast->data->titleText : std::string();
  };
  auto closeToast = [&] {
    if (auto* toast = w.ui->Last(UIType::Toast)) HomeUIController::Answer(*toast);
    // Two frames let the answer be handled before the next press.
    w.host.Frames(2);
  };

  p.view()->OnPressReceiveAll();  // daily 201 is not receivable
  ASSERT_TRUE(w.RunReal([&] { return toastTitle() == "受取なし"; }));
  closeToast();
  // No connection state was started: the press ended in the toast alone.
  EXPECT_FALSE(p.missionConnection);

  EXPECT_FALSE(p.missionViewModel->canChange);
  // Row 201 has no reward waiting, so it shows m_BaseData, which carries the change button,
  // instead of m_ClearData with its receive button.
  auto* row = p.view()->m_MissionScrollView->items()[0].get();
  ASSERT_TRUE(row->m_BaseData->sceneObject().activeSelf());
  row->m_BaseData->OnPressChange();
  ASSERT_TRUE(w.RunReal([&] { return toastTitle() == "変更済み"; }));
  closeToast();
  EXPECT_FALSE(p.missionConnection);

  p.view()->m_SpecialToggle->m_Toggle->SetIsOn(true);  // raises the change
  ASSERT_TRUE(w.RunReal([&] { return toastTitle() == "イベント制限"; }));
  EXPECT_EQ(w.ui->Last<Vantor::ToastPresenter>(UIType::Toast)->data->subText, "イベント準備中");
  // The refused toggle has been put back: the mission toggle is on again, in step with the tab
  // that stayed.
  EXPECT_TRUE(p.view()->m_MissionToggle->m_Toggle->isOn());
  EXPECT_FALSE(p.view()->m_SpecialToggle->m_Toggle->isOn());
  closeToast();
  // A few more frames give a mistaken tab switch time to show before the state is read.
  w.host.Frames(3);
  EXPECT_TRUE(p.selectState()->IsState(static_cast<int>(State::Mission)));
  // Checked last so that it covers all the presses above.
  EXPECT_EQ(w.Calls("mission/receive") + w.Calls("mission/skip"), 0);
}

}  // namespace mission_screen_test
