/*
 * Checks the notice strip, passport side bar, banners and weekend challenge texts of the home
 * screen. Tests that need the real screen put their rows into a copy of the master data, install
 * it, open the screen and wait for UntilMain before they touch the view. The others call the
 * functions that build cells and texts directly, or set up a view on bare objects. Rows get their
 * time windows relative to kNow or to a fixed timestamp, so the clock a test sets decides which
 * rows are open. Tables of named cases carry the rules, and SCOPED_TRACE names the case that
 * failed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/home/HomeBanner.h"
#include "features/home/HomePresenterWorld.h"
#include "features/home/HomeViewItems.h"
#include "platform/engine/core/Clock.h"

namespace home_items_test {

using home_test::kNow;
using home_test::PresenterWorld;
using Vantor::HomePresenter;
using Vantor::HomeViewModel;
using Vantor::UIEvent::FlickDirection;

// A notice open from 10 s before kNow to 100000 s after it, so it does not run out during a test.
// The text carries the id, which lets a test tell from the text alone which notice is shown.
std::shared_ptr<MasterData::MNotification> Notice(int32_t id, int32_t sort) {
  auto row = std::make_shared<MasterData::MNotification>();
  row->id = id;
  row->news_text = "notice " + std::to_string(id);
  row->start_at = kNow - 10;
  row->end_at = kNow + 100000;
  row->sort = sort;
  return row;
}

// Home screen whose strip holds the given number of notices. The rows go into a copy of the master
// data that is installed before Open.
struct StripWorld : PresenterWorld {
  explicit StripWorld(int notices) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    std::vector<std::shared_ptr<MasterData::MNotification>> rows;
    // Listed against their sort order: the strip shows them by sort.
    for (int i = notices; i >= 1; --i) rows.push_back(Notice(i, i));
    set->m_notification_list = rows;
    Install(set);
    Open();
  }
  // Call it only after UntilMain has succeeded: the strip belongs to the view, and the expectation
  // here reports a missing one without stopping the dereference below it.
  Vantor::HomeNotificationViewItem& Strip() {
    Vantor::HomeView* v = presenter->view();
    EXPECT_TRUE(v && v->m_HomeNotification);
    return *v->m_HomeNotification;
  }
  std::string Text() { return Strip().m_NotificationText->text(); }
  // Back in Wait with nothing pending, its time restarted.
  void Settle() {
    // Three frames let a running change finish before the state is forced back to Wait.
    host.Frames(3);
    Strip().state().SetState(static_cast<int>(Vantor::HomeNotificationViewItem::State::Wait));
  }
};

TEST(HomeNotificationViewItem, StepsOnOnlyOnceItsWaitIsStrictlyOver) {
  struct Case {
    const char* name;
    int notices;
    int32_t waitTime;
    // Zero-based index, while the notice texts count from 1: an index of 1 goes with "notice 2".
    int32_t after;  // the notice shown just over the wait
  };
  const std::vector<Case> cases = {
      {"three notices, 5 s", 3, 5, 1},
      {"a wait of 0 in the asset reads as 5 s", 3, 0, 1},
      {"one notice never moves", 1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StripWorld w(c.notices);
    ASSERT_TRUE(w.UntilMain());
    auto& strip = w.Strip();
    // Set on the live strip, so the value must be read while waiting and not just once at set-up.
    strip.m_WaitTime = c.waitTime;
    EXPECT_EQ(w.Text(), "notice 1");
    // Restarts the time of the state, so the frames already spent in UntilMain do not count
    // towards the wait.
    strip.state().SetState(0);
    // 20 frames of 0.25 s make 5.0 s. A quarter has an exact binary form, so the sum carries no
    // rounding error and the strict comparison at the limit can be tested.
    for (int i = 0; i < 20; ++i) w.host.Frame(0.25);
    w.host.Frame(0.01);  // this pass reads exactly 5.0 s
    EXPECT_EQ(strip.dispIndex, 0);
    EXPECT_EQ(w.Text(), "notice 1");
    // The pass before read 5.0 s, which is not over the wait; this one reads 5.01 s and moves on.
    w.host.Frame(0.01);
    EXPECT_EQ(strip.dispIndex, c.after);
    EXPECT_EQ(w.Text(), "notice " + std::to_string(c.after + 1));
  }
}

TEST(HomeNotificationViewItem, PagerAndFlicksWrapBothWays) {
  StripWorld w(3);
  ASSERT_TRUE(w.UntilMain());
  auto& strip = w.Strip();
  // With the timed change off, only the presses and flicks below can move the strip.
  strip.m_AutoChange = false;
  const struct {
    const char* name;
    std::function<void()> act;
    const char* shown;
  } steps[] = {
      {"prev from the first wraps to the last", [&] { strip.OnPressPrev(); }, "notice 3"},
      {"next from the last wraps to the first", [&] { strip.OnPressNext(); }, "notice 1"},
      {"a rightward flick goes back", [&] { strip.onFlick.Invoke(FlickDirection::Right); }, "notice 3"},
      {"a leftward flick goes on", [&] { strip.onFlick.Invoke(FlickDirection::Left); }, "notice 1"},
      {"an upward flick does nothing", [&] { strip.onFlick.Invoke(FlickDirection::Up); }, "notice 1"},
  };
  // The steps build on each other: each starts from the notice the one before it left, beginning
  // at notice 1.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    w.host.Frames(1);
    EXPECT_EQ(w.Text(), step.shown);
    // Without this the next step could come while the change is still running and be dropped, as
    // the end of this test shows.
    w.Settle();
  }
  // A change asked while one is under way is dropped.
  strip.StartNextAnimation();
  strip.StartNextAnimation();
  // From index 0, two accepted calls would have given 2; 1 shows that only the first counted.
  EXPECT_EQ(strip.dispIndex, 1);
}

TEST(HomeNotificationViewItem, OneNoticeIgnoresPagerAndNoneHidesTheStrip) {
  {
    StripWorld w(1);
    ASSERT_TRUE(w.UntilMain());
    w.Strip().OnPressNext();
    w.Strip().onFlick.Invoke(FlickDirection::Left);
    // Gives a change started by mistake the frames to show itself before the index is read.
    w.host.Frames(2);
    EXPECT_EQ(w.Strip().dispIndex, 0);
    EXPECT_TRUE(w.Strip().sceneObject().activeSelf());
  }
  // With no notices the strip object still exists and can be reached; only its scene object is
  // switched off.
  StripWorld none(0);
  ASSERT_TRUE(none.UntilMain());
  EXPECT_FALSE(none.Strip().sceneObject().activeSelf());
}

TEST(HomeNotificationViewItem, OnlyAHorizontalFlickHasADirection) {
  EXPECT_EQ(Vantor::HorizontalFlickOf(eng::Vector2{-80, 5}), FlickDirection::Left);
  // The sign of x alone decides: 80 across against 300 down is still Right, and only an x of 0
  // gives no direction.
  EXPECT_EQ(Vantor::HorizontalFlickOf(eng::Vector2{80, -300}), FlickDirection::Right);
  EXPECT_EQ(Vantor::HorizontalFlickOf(eng::Vector2{0, 300}), std::nullopt);
}

// ---- side bar

std::shared_ptr<MasterData::MPassportShop> Passport(int32_t id, int32_t type) {
  auto row = std::make_shared<MasterData::MPassportShop>();
  row->id = id;
  row->passport_type = type;
  row->sort = id;
  row->start_at = kNow - 10;
  row->end_at = kNow + 1000;
  return row;
}

// A cell with isPurchased set does not mean that the player holds that passport: with 1 and 2 on
// offer and only 1 held, both get such a cell, and the missing one adds a single sale cell {false,
// 0} in front. A type 1 passport drops the type 2 cells. Type 3 comes last and brings its own sale
// cell only if there is none yet.
TEST(HomeSideBar, CellsFollowThePassportTypes) {
  struct Cell {
    bool purchased;
    int32_t id;
    bool operator==(const Cell&) const = default;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> products;  // id, type
    std::vector<int32_t> held;                          // ids the player holds (period 30)
    bool limited;
    std::optional<std::vector<Cell>> cells;  // none: the rule does not run
  };
  const std::vector<Case> cases = {
      {"type 1 wins over type 2", {{1, 2}, {2, 1}}, {}, false, std::vector<Cell>{{true, 2}}},
      {"type 2 with one unheld: a sale cell first", {{1, 2}, {2, 2}}, {1}, false,
       std::vector<Cell>{{false, 0}, {true, 1}, {true, 2}}},
      {"type 2 all held: no sale cell", {{1, 2}, {2, 2}}, {1, 2}, false, std::vector<Cell>{{true, 1}, {true, 2}}},
      {"type 3 adds a sale cell only when none yet", {{1, 2}, {3, 3}}, {}, false,
       std::vector<Cell>{{false, 0}, {true, 1}, {true, 3}}},
      {"type 3 after held type 2", {{1, 2}, {3, 3}}, {1}, false, std::vector<Cell>{{true, 1}, {false, 0}, {true, 3}}},
      {"type 3 after type 1", {{2, 1}, {3, 3}}, {2}, false, std::vector<Cell>{{true, 2}, {false, 0}, {true, 3}}},
      {"limited", {{1, 2}}, {}, true, std::nullopt},
      {"nothing open", {}, {}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MasterData::MasterDataSet master;
    master.m_passport_shop_list.emplace();
    for (auto [id, type] : c.products) master.m_passport_shop_list->push_back(Passport(id, type));
    if (c.limited) master.m_action_limit_list = std::vector{home_test::Limit(Vantor::ActionLimitType::SHOP_PASSPORT, "")};
    master.Setup();
    PlayerData::PlayerDataSet player;
    player.t_passport_list.emplace();
    for (int32_t id : c.held) {
      auto row = std::make_shared<PlayerData::TPassport>();
      // Differs from the shop id on purpose of the check below: passport 2 gets row id 20, so
      // matching by the wrong id would show.
      row->id = id * 10;
      row->m_passport_shop_id = id;
      row->period = 30;
      player.t_passport_list->push_back(row);
    }
    player.Setup();
    const auto made = HomeViewModel::SideBarCellsOf(master, &player, Vantor::TimeData::CreateTimeData(kNow));
    // A null result stands for the rule not running, which is different from an empty list of
    // cells.
    ASSERT_EQ(made != nullptr, c.cells.has_value());
    if (!made) continue;
    std::vector<Cell> got;
    for (const auto& cell : *made) {
      got.push_back({cell->isPurchased, cell->passportId});
      if (cell->isPurchased) {
        // The player row must be there even in cases where nothing is held, such as the type 1
        // case, so the cell cannot rely on finding one in the player data.
        ASSERT_TRUE(cell->mpassport && cell->tpassport);
        EXPECT_EQ(cell->mpassport->id, cell->passportId);
        EXPECT_EQ(cell->tpassport->m_passport_shop_id, cell->passportId);
      }
    }
    EXPECT_EQ(got, *c.cells);
  }
}

TEST(HomeSideBar, MakesOneButtonWhateverTheCellsAndForwardsItsPress) {
  PresenterWorld w;
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  set->m_passport_shop_list = std::vector{Passport(1, 2), Passport(2, 2), Passport(3, 3)};
  w.Install(set);
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  ASSERT_TRUE(p.model->passports);
  // One sale cell plus one cell for each of the three passports. Holding both type 2 passports
  // would only move the sale cell, not change the count.
  EXPECT_EQ(p.model->passports->size(), 4u);
  auto* bar = p.view()->m_HomePassport.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->buttons.size(), 1u);
  bar->buttons[0]->OnPressDecide();
  // The press may still be waiting as a flag or may already have become a sequence change; either
  // proves that it reached the presenter.
  EXPECT_TRUE(p.homeFlag.HasFlag(Vantor::HomeFlag::OnSelectPassport) || w.Change().has_value());
}

TEST(HomeBannerViewItem, MarkersPagerAndStop) {
  PresenterWorld w;
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  Vantor::HomeBannerViewItem& banner = *p.view()->m_HomeBanner;
  std::vector<int32_t> selected;
  banner.onSelectIndex.AddListener([&](int32_t i) { selected.push_back(i); });
  banner.CreateToggleIconAll(3);
  ASSERT_EQ(banner.toggleIconList.size(), 3u);
  EXPECT_FALSE(banner.m_ToggleObj->sceneObject().activeSelf()) << "the template hides";
  for (const auto& marker : banner.toggleIconList) EXPECT_TRUE(marker->sceneObject().activeSelf());
  // Switching a marker off must not report a selection. UpdateToggleIcon(2) then switches it on,
  // which gives the only entry in the list.
  banner.toggleIconList[2]->SetIsOn(false);
  banner.UpdateToggleIcon(2);
  banner.UpdateToggleIcon(7);  // no such marker
  // The braces make a list with the one element 2, not two zeros.
  EXPECT_EQ(selected, std::vector<int32_t>{2}) << "only a marker switched on selects";
  std::vector<Vantor::UIEvent::PageAction> pages;
  p.view()->onPagerActionBanner.AddListener([&](Vantor::UIEvent::PageAction a) { pages.push_back(a); });
  banner.OnPressPrev();
  banner.OnPressNext();
  EXPECT_EQ(pages, (std::vector{Vantor::UIEvent::PageAction::Prev, Vantor::UIEvent::PageAction::Next}));
  banner.SetStopChange(true);
  EXPECT_TRUE(banner.isStop);
  banner.ClearToggleIconAll();
  EXPECT_TRUE(banner.toggleIconList.empty());
}

// The last sheet is the one with the highest number. The rows are listed as 1, 3, 2, so {1, 2}
// contains the last row listed and still does not clear, while {1, 3} clears although sheet 2 is
// missing.
TEST(HomeViewModel, AllBeginnerSheetsClearOnlyWhenTheLastSheetIsComplete) {
  struct Case {
    const char* name;
    std::optional<std::vector<int32_t>> complete;
    bool cleared;
  };
  const std::vector<Case> cases = {
      {"last sheet complete", std::vector<int32_t>{1, 3}, true},
      {"earlier sheets only", std::vector<int32_t>{1, 2}, false},
      {"no list", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
    set->m_newbie_mission_list.emplace();
    for (int32_t sheet : {1, 3, 2}) {
      auto row = std::make_shared<MasterData::MNewbieMission>();
      row->id = sheet;
      row->sheet_no = sheet;
      set->m_newbie_mission_list->push_back(row);
    }
    w.Install(set);
    auto newbie = std::make_shared<Vantor::MissionNewbieList::ResponseData>();
    newbie->result = std::make_shared<Vantor::MissionNewbieList::Result>();
    newbie->result->complete_sheet_no_list = c.complete;
    EXPECT_EQ(HomeViewModel::Build(w.vm, nullptr, newbie, nullptr, nullptr)->isAllClearNewbieMission, c.cleared);
  }
}

// ---- weekend challenge and banner texts

std::shared_ptr<MasterData::MWec> Challenge(int64_t start, int64_t end, int64_t showStart, int64_t showEnd) {
  auto row = std::make_shared<MasterData::MWec>();
  row->id = 7;
  row->battle_num = 5;
  row->start_at = start;
  row->end_at = end;
  row->show_start_at = showStart;
  row->show_end_at = showEnd;
  return row;
}

// Short formats stand in the text table, so an expected string shows which key was used and which
// value went into which place.
struct TextWorld : PresenterWorld {
  TextWorld() {
    texts->texts = {{"Home_WeekEndChallengeTime_Day", "{0}d{1}h"},
                    {"Home_WeekEndChallengeTime_Hour", "{0}h{1}m"},
                    {"Home_WeekEndChallengeTime_Min", "{0}m"},
                    {"Home_WeekEndChallengeRemineNum", "left {0}"},
                    {"Home_Banner_Limit", "[{0}]"},
                    {"Home_Banner_Limit_End", "until {0}"},
                    {"Home_Banner_Limit_Start", "from {0}"},
                    {"WeekEndChallengeReward_Period", "{0}/{1}-{2}/{3} {4}:{5}"},
                    {"WeekEndChallenge_HomeBanner_PreOpenText", "{0}.{1}.{2} {3}:{4}"},
                    {"WeekEndChallenge_HomeBanner_BeforeText", "ended"}};
  }
  // Replaces the whole list, so a loop over cases does not carry challenges from one case to the
  // next.
  void SetChallenges(std::vector<std::shared_ptr<MasterData::MWec>> rows) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_wec_list = std::move(rows);
    Install(set);
  }
};

// Only the two largest units are printed and the rest is cut off: 86400 + 7200 + 59 s gives
// "1d2h". Under an hour only minutes remain, so 3599 s gives "59m", and a challenge already over
// reads "0m" instead of a negative time.
TEST(HomeView, WeekEndChallengeTimeLeft) {
  struct Case {
    int64_t left;
    const char* text;
  };
  const std::vector<Case> cases = {
      {86400 + 2 * 3600 + 59, "1d2h"}, {3 * 3600 + 5 * 60 + 9, "3h5m"}, {3599, "59m"}, {0, "0m"}, {-600, "0m"},
  };
  TextWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The function takes no time and reads the clock itself, so the end is set from NowTimestamp.
    // A second passing between the two readings would not change any expected text.
    auto challenge = Challenge(kNow - 100, Vantor::TimeData::NowTimestamp() + c.left, 0, 0);
    EXPECT_EQ(Vantor::HomeView::GetWeekEndChallengeOpenTimeStr(*challenge), c.text);
  }
}

TEST(HomeView, TheWeekEndButtonCountsTheBattlesLeft) {
  TextWorld w;
  w.SetChallenges({Challenge(kNow - 100, kNow + 7200, kNow - 200, kNow + 9000)});
  auto players = std::make_shared<PlayerData::PlayerDataSet>();
  auto status = std::make_shared<PlayerData::TWecStatus>();
  // Must equal the id from Challenge, or the two battles fought would not be counted: 5 - 2 leaves
  // 3.
  status->m_wec_id = 7;
  status->battle_count = 2;
  players->t_wec_status_list = std::vector{status};
  Vantor::PlayerDataManager::SetPlayerDataSet(players);
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  Vantor::HomeView* v = p.view();
  EXPECT_EQ(v->m_WeekEndNum->text(), "left 3");
  // 7200 s are left at kNow. The text needs the clock to still read kNow, as one second later it
  // would be "1h59m".
  EXPECT_EQ(v->m_WeekEndOpenTime->text(), "2h0m");
  EXPECT_FALSE(v->m_RankBattleButton->sceneObject().activeSelf());
}

// A start or end of 0 means that the period has no such bound.
std::shared_ptr<MasterData::MBannerItem> PeriodBanner(int64_t start, int64_t end, int32_t hideTerm) {
  auto row = std::make_shared<MasterData::MBannerItem>();
  row->id = 3;
  row->show_start_at = start;
  row->show_end_at = end;
  row->hide_term = hideTerm;
  return row;
}

// The inner text comes from the start or end format, or from both times joined, and
// Home_Banner_Limit then puts the brackets around it. Seconds are dropped. One time that cannot be
// turned into a date cancels the whole text, even if the other is valid.
TEST(HomeBannerView, PeriodText) {
  // 2023-11-15 06:13:20 in the server zone (UTC+8) is a Wednesday; a day later a Thursday.
  constexpr int64_t kStart = 1700000000;
  constexpr int64_t kEnd = 1700000000 + 86400;
  struct Case {
    const char* name;
    int64_t start, end;
    int32_t hideTerm;
    std::optional<std::string> text;  // none: left as laid out
  };
  const std::vector<Case> cases = {
      {"end only", 0, kEnd, 0, "[until 11/16(木) 06:13]"},
      {"start only", kStart, 0, 0, "[from 11/15(水) 06:13]"},
      {"both", kStart, kEnd, 0, "[11/15(水) 06:13〜11/16(木) 06:13]"},
      {"neither", 0, 0, 0, std::nullopt},
      {"a time beyond the calendar", kStart, 900000000000000, 0, std::nullopt},
  };
  TextWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Vantor::HomeBannerView::PeriodText(*PeriodBanner(c.start, c.end, c.hideTerm)), c.text);
  }
}

TEST(HomeBannerView, SetupHidesTheTermOrPrintsThePeriodOrTheWeekEndDates) {
  TextWorld w;
  // The device clock nine hours ahead of UTC: the weekend dates read in that zone.
  w.host.clock().SetUtcOffset(std::chrono::hours(9));
  const int64_t start = 1700006400;  // 2023-11-15 09:00 local
  // Two days, one hour and five minutes later: 2023-11-17 10:05 local.
  const int64_t end = start + 2 * 86400 + 3600 + 300;
  struct Case {
    const char* name;
    std::shared_ptr<MasterData::MBannerItem> banner;
    std::vector<std::shared_ptr<MasterData::MWec>> challenges;
    int64_t now;
    const char* text;  // the period text after set-up
    bool textShown;
    bool activeShown;
  };
  auto weekend = [] {
    auto row = PeriodBanner(1700000000, 0, 0);
    // This value sends Setup to the challenge's dates; the banner's own start does not appear in
    // the text.
    row->param = "WeekEndChallenge";
    return row;
  };
  // Before the start the full opening date is printed, during the challenge the start day and the
  // end with its time, and afterwards the fixed text. The last case is also past the challenge's
  // show_end_at, and the text still has to appear, together with the active object.
  const std::vector<Case> cases = {
      {"hide_term 1 whatever the times", PeriodBanner(1700000000, 1700086400, 1), {}, kNow, "laid out", false, false},
      {"weekend before its start", weekend(), {Challenge(start, end, start - 86400, end + 86400)}, start - 3600,
       "2023.11.15 09:00", true, false},
      {"weekend during", weekend(), {Challenge(start, end, start - 86400, end + 86400)}, start + 60,
       "11/15-11/17 10:05", true, false},
      {"weekend after", weekend(), {Challenge(start, end, start - 86400, end)}, end + 86400 * 3, "ended", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SetChallenges(c.challenges);
    Vantor::TimeData::SetTimestamp(c.now);
    auto& root = eng::CreateObject("Banner");
    auto& view = root.AddComponent<Vantor::HomeBannerView>();
    auto& text = eng::CreateObject("Limit").AddComponent<eng::ui::Text>();
    // A marker for text that Setup left alone, as the hide_term case expects.
    text.SetText("laid out");
    auto& active = eng::CreateObject("Active");
    // Starts off, so finding it on afterwards can only come from Setup.
    active.SetActive(false);
    view.m_LimitText = &text;
    view.m_ActiveObject = &active;
    view.Setup(c.banner);
    EXPECT_EQ(text.text(), c.text);
    EXPECT_EQ(text.sceneObject().activeSelf(), c.textShown);
    EXPECT_EQ(active.activeSelf(), c.activeShown);
  }
}

}  // namespace home_items_test
