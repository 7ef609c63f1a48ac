#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/RemoteConfigDataAsset.h"
#include "core/korvet/TimeData.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/HomeScreens.h"
#include "features/home/HomePresenterWorld.h"
#include "features/home/HomeWorld.h"
#include "features/home/gift/GiftScreens.h"
#include "features/home/mission/MissionScreens.h"
#include "features/home/mission/NewbieMissionPresenter.h"
#include "features/shop/ShopScreens.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "ui/screens/UIPresenterFactory.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/FakeDevice.h"

namespace {

using home_test::HomeUIController;
using home_test::HomeWorld;
using Vantor::HomeFlag;
using Vantor::HomePresenter;
using Vantor::HomeView;
using Vantor::ScreenEffectType;
using Vantor::SequenceType;
using Vantor::UIType;
using State = HomePresenter::State;
using Action = MasterData::HomeBannerActionType;

using home_test::kNow;
using home_test::Limit;
using home_test::PresenterWorld;

// Each button checks its own limit before raising its bit. A refusal shows a toast and leaves the
// flag word at 0, while an unknown button type is ignored without a toast.
TEST(HomePresenter, ButtonsRaiseTheirBitOrShowTheLimitToast) {
  using T = HomeView::Type;
  struct Case {
    const char* name;
    T type;
    std::optional<Vantor::ActionLimitType> limit;
    bool penalty;
    std::optional<HomeFlag> bit;  // none: refused or ignored
    const char* toastTitle;       // null: no toast
    const char* toastText;
  };
  using L = Vantor::ActionLimitType;
  // A toast title of "" means that a toast must appear but its title is not compared. The login
  // bonus row shows that a mission limit does not touch that button, and the gift row that a NONE
  // limit blocks nothing.
  const std::vector<Case> cases = {
      {"gift under a NONE limit", T::Gift, L::NONE, false, HomeFlag::OnSelectGift, nullptr, nullptr},
      {"mission", T::Mission, std::nullopt, false, HomeFlag::OnSelectMission, nullptr, nullptr},
      {"mission limited", T::Mission, L::MISSION, false, std::nullopt, "ミッション制限", "閉鎖中"},
      {"rank match", T::RankMatch, std::nullopt, false, HomeFlag::OnSelectRankMatch, nullptr, nullptr},
      {"rank match limited", T::RankMatch, L::BATTLE_RANK, false, std::nullopt, "ランク制限", "閉鎖中"},
      {"rank match under penalty", T::RankMatch, std::nullopt, true, std::nullopt, "ロック", "ロック中"},
      {"story limited", T::Story, L::STORY, false, std::nullopt, "", "閉鎖中"},
      {"season ranking limited", T::SeasonRanking, L::RANKING, false, std::nullopt, "", "閉鎖中"},
      {"battle replay limited", T::BattleReplay, L::REPLAY, false, std::nullopt, "", "閉鎖中"},
      {"battle record", T::BattleRecord, std::nullopt, false, HomeFlag::OnSelectBattleRecord, nullptr, nullptr},
      {"login bonus", T::LoginBonus, L::MISSION, false, HomeFlag::OnSelectLoginBonus, nullptr, nullptr},
      {"type 18", static_cast<T>(18), std::nullopt, false, std::nullopt, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    if (c.limit) w.SetLimits({Limit(*c.limit, "閉鎖中")});
    if (c.penalty) {
      auto players = std::make_shared<PlayerData::PlayerDataSet>();
      players->t_player_status = std::make_shared<PlayerData::TPlayerStatus>();
      // The lock ends 600 seconds after kNow, so the penalty is still running when the button is
      // pressed.
      players->t_player_status->rank_match_lock_time_at_unix = kNow + 600;
      Vantor::PlayerDataManager::SetPlayerDataSet(players);
    }
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    // Main serves a raised bit at once; read the flag word in the same call.
    p.OnPressHomeButton(c.type);
    // The whole word is compared, not just the expected bit, so a press that raised an additional
    // flag would fail as well.
    EXPECT_EQ(p.homeFlag.flag, c.bit ? static_cast<uint32_t>(*c.bit) : 0u);
    // The toast is looked up only after two frames, which also gives an unwanted one time to
    // appear in the cases that expect none.
    w.host.Frames(2);
    Vantor::ToastPresenter* toast = w.Toast();
    if (!c.toastTitle) {
      EXPECT_EQ(toast, nullptr);
      continue;
    }
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->data);
    if (*c.toastTitle) {
      EXPECT_EQ(toast->data->titleText, c.toastTitle);
    }
    EXPECT_EQ(toast->data->subText, c.toastText);
  }
}

// The replay entry is a button of the home screen's layout: pressed, it raises the replay bit.
TEST(HomePresenter, TheLayoutsReplayButtonOpensTheReplays) {
  // Goes through the button in the layout instead of calling OnPressHomeButton, so it fails if the
  // button is missing, hidden or not wired to the home screen.
  PresenterWorld w;
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  ASSERT_NE(p.view(), nullptr);
  eng::ui::Button* replay = nullptr;
  // Buttons are matched by the name of their object, so renaming ReplayButton in the layout breaks
  // this lookup.
  for (eng::ui::Button* button : p.view()->sceneObject().GetComponentsInChildren<eng::ui::Button>())
    if (button->sceneObject().name() == "ReplayButton") replay = button;
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->sceneObject().activeInHierarchy());
  // No frame runs between the click and the check, because Main would take the bit down again as
  // soon as it served it.
  replay->onClick.Invoke();
  EXPECT_EQ(p.homeFlag.flag, static_cast<uint32_t>(HomeFlag::OnSelectBattleRecord));
}

// The corner buttons of the first purchase bonus and the login bonus say what they open (the first purchase
// stood on Home as a blank framed box).
TEST(HomePresenter, TheCornerBonusButtonsCarryTheirCaptions) {
  PresenterWorld w;
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  ASSERT_NE(p.view(), nullptr);
  // The captions are compared exactly, including the line break between the two words.
  const std::pair<const char*, const char*> cases[] = {{"FirstPurchaseButton", "First\nPurchase"},
                                                       {"LoginBonusButton", "Login\nBonus"}};
  for (const auto& [name, caption] : cases) {
    SCOPED_TRACE(name);
    const eng::Transform* button = p.view()->transform().Find(name);
    ASSERT_NE(button, nullptr);
    // The caption sits on a child object named Label, not on the button itself, and the null
    // checks tell a missing object from a wrong text.
    const eng::Transform* label = button->Find("Label");
    ASSERT_NE(label, nullptr);
    const auto* text = label->sceneObject().GetComponent<eng::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), caption);
  }
}

// Two bits are raised before Main gets a frame. Friend opens first although Gift was pressed
// first, so the order is fixed by Main and not by the presses, and the bit left over is served on
// the next visit without another press.
TEST(HomePresenter, MainServesOneBitPerVisitInItsOrder) {
  PresenterWorld w;
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  int newbieEvents = 0;
  auto sub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&] { ++newbieEvents; });
  p.OnPressHomeButton(HomeView::Type::Gift);
  p.OnPressHomeButton(HomeView::Type::Friend);
  ASSERT_TRUE(w.UntilOpened(UIType::Home_Friend));
  EXPECT_EQ(w.ui->Count(UIType::Home_Gift), 0);
  EXPECT_TRUE(p.homeFlag.HasFlag(HomeFlag::OnSelectGift));  // waits for the next visit
  HomeUIController::Answer(*w.ui->Last(UIType::Home_Friend));
  ASSERT_TRUE(w.UntilOpened(UIType::Home_Gift));

  // A non-count answer keeps the badge but still raises the newbie-mission event.
  HomeUIController::Answer(*w.ui->Last(UIType::Home_Gift));
  ASSERT_TRUE(w.UntilMain());
  // The answer above carried no number, so the count keeps its starting value of 0 although the
  // event was raised.
  EXPECT_EQ(p.model->gift.count, 0);
  EXPECT_EQ(newbieEvents, 1);

  p.OnPressHomeButton(HomeView::Type::Gift);
  // The second argument is the number of openings to look past, so 1 waits for the second gift
  // screen and is not satisfied by the first.
  ASSERT_TRUE(w.UntilOpened(UIType::Home_Gift, 1));
  // An answer of this type carries the remaining number of gifts, which the home copies into its
  // model for the badge.
  auto count = std::make_shared<Vantor::UIAnswer::GiftCount>();
  count->count = 5;
  HomeUIController::Answer(*w.ui->Last(UIType::Home_Gift), count);
  ASSERT_TRUE(w.UntilMain());
  EXPECT_EQ(p.model->gift.count, 5);
  EXPECT_EQ(newbieEvents, 2);
  // The handler refers to the local counter, which is destroyed before the world, so the
  // subscription is ended first.
  sub.Dispose();
}

// These buttons leave the home for another sequence. The three marked with noEffect ask for no
// screen effect, the others for the one configured for their target, and none of them forces the
// change.
TEST(HomePresenter, SequenceButtonsChangeWithTheirEffectNeverForced) {
  struct Case {
    HomeView::Type type;
    SequenceType target;
    bool noEffect;
  };
  const std::vector<Case> cases = {
      {HomeView::Type::RankMatch, SequenceType::RankBattle, false},
      {HomeView::Type::Story, SequenceType::World, false},
      {HomeView::Type::Passport, SequenceType::PassportShop, false},
      {HomeView::Type::Ranking, SequenceType::Ranking, true},
      {HomeView::Type::WeekEndChallenge, SequenceType::WeekEndChallenge, true},
      {HomeView::Type::SeasonRanking, SequenceType::SeasonRanking, true},
      {HomeView::Type::BattleRecord, SequenceType::Replay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Korvet::EnumMemberName(c.target));
    PresenterWorld w;
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    p.OnPressHomeButton(c.type);
    // The request appears only after Main has served the bit and its state has run, so frames are
    // needed after the press.
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 5));
    EXPECT_EQ(w.Requested()->nextSequenceType, c.target);
    EXPECT_FALSE(w.Requested()->force);
    // The expected effect is read from the manager instead of being written out, so the test
    // follows the configuration when it changes.
    const ScreenEffectType configured = w.manager->GetSequenceChangeScreenEffectType(c.target);
    EXPECT_EQ(w.Requested()->screenEffectType, c.noEffect ? ScreenEffectType::None : configured);
  }
}

// What param means depends on the action: a sequence name, a page path, a window name or an asset
// name. param2 is the addition to it, such as an information id or a link.
std::shared_ptr<MasterData::MBannerItem> Banner(Action action, std::string param, std::string param2 = "") {
  auto row = std::make_shared<MasterData::MBannerItem>();
  row->id = 9;
  row->banner_action = static_cast<int32_t>(action);
  row->param = std::move(param);
  row->param2 = std::move(param2);
  return row;
}

// A banner's texts come from data, so each action has to cope with values it does not know. An
// accepted banner leads to a sequence change or one opened screen, and a refused one logs an error
// and leaves the home in Main.
TEST(HomePresenter, BannerActions) {
  struct Case {
    const char* name;
    std::shared_ptr<MasterData::MBannerItem> banner;
    std::optional<SequenceType> change;
    std::optional<UIType> opens;
    const char* logged;  // null: no error line expected
  };
  // Web pages must be plain paths below the base address: "news/12" passes, while a parent step, a
  // scheme, a leading slash and a backslash are each refused. "Shop" is a valid sequence but not a
  // home window, so the same word works for one action and fails for the other.
  const std::vector<Case> cases = {
      {"shop without effect", Banner(Action::ChangeSequence, "Shop"), SequenceType::Shop, std::nullopt, nullptr},
      {"unknown sequence", Banner(Action::ChangeSequence, "Nope"), std::nullopt, std::nullopt,
       "シーケンス文字列が異なります:Nope"},
      {"web page under the base", Banner(Action::WebView, "news/12"), std::nullopt, UIType::WebView, nullptr},
      {"web page climbing out", Banner(Action::WebView, "../admin"), std::nullopt, std::nullopt, "web page refused"},
      {"web page with a scheme", Banner(Action::WebView, "https://elsewhere.example/x"), std::nullopt, std::nullopt,
       "web page refused"},
      {"web page from the root", Banner(Action::WebView, "/etc/passwd"), std::nullopt, std::nullopt,
       "web page refused"},
      {"web page with a backslash", Banner(Action::WebView, "a\\..\\b"), std::nullopt, std::nullopt,
       "web page refused"},
      {"mission window", Banner(Action::HomeOpenWindow, "Mission"), std::nullopt, UIType::Home_Mission, nullptr},
      {"unknown window", Banner(Action::HomeOpenWindow, "Shop"), std::nullopt, std::nullopt,
       "HomeView.Typeの文字列が異なります:Shop"},
      {"pop-up", Banner(Action::OpenPrefabToWeb, "UIPop", "https://example.com"), std::nullopt,
       UIType::Home_BannerOpenPrefab, nullptr},
      {"unknown action", Banner(static_cast<Action>(9), "x"), std::nullopt, std::nullopt, "banner_actionが存在しません:9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    // The mission window from a banner ignores the mission limit.
    w.SetLimits({Limit(Vantor::ActionLimitType::MISSION, "閉鎖中")});
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    p.OnPressBanner(c.banner);
    // Several frames pass so that a change or screen that should not happen would have shown
    // itself by now.
    w.host.Frames(3);
    if (c.change) {
      ASSERT_TRUE(w.Change().has_value());
      EXPECT_EQ(w.Change()->nextSequenceType, *c.change);
      EXPECT_EQ(w.Change()->screenEffectType, ScreenEffectType::None);
      EXPECT_FALSE(w.Change()->force);
    } else {
      EXPECT_FALSE(w.Change().has_value());
    }
    if (c.opens) {
      // Exactly one screen is expected, so an opening repeated on a later frame would fail too.
      EXPECT_EQ(w.ui->Count(*c.opens), 1);
    } else if (c.change) {
      EXPECT_TRUE(w.InState(State::Banner));  // waits there for the sequence change
    } else {
      EXPECT_TRUE(w.InState(State::Main));
      EXPECT_EQ(w.ui->Count(UIType::WebView), 0);
    }
    if (c.logged) {
      EXPECT_TRUE(w.host.log().Contains(c.logged));
    }
    // The "../" and root forms must not reach any log line.
    EXPECT_FALSE(w.host.log().Contains("/etc/passwd"));
  }
}

// The web view puts its version query on the page first, and further values follow with "&". The
// banner's page "news/12" with param2 "7" thus ends as news/12?1&info_id=7, while the information
// button has no id to add.
TEST(HomePresenter, InformationAndBannerPagesOpenTheWebViewOnTheirUrl) {
  struct Case {
    const char* name;
    std::function<void(HomePresenter&)> press;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"information button", [](HomePresenter& p) { p.OnPressHomeButton(Vantor::HomeView::Type::Information); },
       "http://127.0.0.1:8080/information?1"},
      {"banner page with its information id",
       [](HomePresenter& p) { p.OnPressBanner(Banner(Action::WebView, "news/12", "7")); },
       "http://127.0.0.1:8080/news/12?1&info_id=7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    // A real web view is needed here, since the test reads the address and layout name from the
    // presenter. Its layouts have to be registered before the page opens.
    w.ui->realWebView = true;
    Vantor::RegisterWebViewLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    c.press(p);
    w.host.Frames(3);
    auto* web = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->url(), c.url);
    EXPECT_EQ(web->uiPath(), "UIWebView_Information");
  }
}

// The banner's second parameter is left in the cache for whichever screen opens next, so that
// screen can go straight to the entry meant.
TEST(HomePresenter, ABannerTapLeavesItsHintForTheNextScreen) {
  PresenterWorld w;
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  // The hint is read back without running a frame, so it has to be stored by the press itself and
  // not by the state that opens the window.
  p.OnPressBanner(Banner(Action::HomeOpenWindow, "Information", "5"));
  auto hint = w.vm->cache->GetOnce<Vantor::HomeBannerCache>(Vantor::CacheKey::HomeBanner);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->GetSubParamToInt(), 5);
  // GetOnce removes what it returns. The second read must be empty, or a later screen opened by
  // hand would pick up an old hint.
  EXPECT_EQ(w.vm->cache->GetOnce<Vantor::HomeBannerCache>(Vantor::CacheKey::HomeBanner), nullptr);
}

// Closing a promotion image stores the time in seconds, and the image is due again once 86,400
// seconds have passed. At 86,399 it is still held back, and at exactly 86,400 it shows.
TEST(HomePresenter, PromotionImagesClosedADayAgoShowAgain) {
  struct Case {
    const char* name;
    int64_t closedAgo;  // 0: never closed
    bool shown;
  };
  const std::vector<Case> cases = {
      {"never closed", 0, true},
      {"closed 86,399 s ago", 86399, false},
      {"closed 86,400 s ago", 86400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
    std::vector<std::shared_ptr<MasterData::MPromoImage>> images;
    // Image 42 is never marked as closed and so is shown in every case, which leaves image 41 as
    // the one under test.
    for (int32_t id : {41, 42}) {
      auto row = std::make_shared<MasterData::MPromoImage>();
      row->id = id;
      row->image_file = "promo/" + std::to_string(id) + ".png";
      // The period around kNow is open on both sides, so nothing but the stored mark can hold an
      // image back.
      row->start_at = kNow - 10;
      row->end_at = kNow + 10;
      // Sorting by id puts 41 first, which the index checks below depend on.
      row->sort = id;
      images.push_back(row);
    }
    set->m_promo_image_list = images;
    w.Install(set);
    auto& store = plat::prefs::KeyValueStore::Default();
    // The key is the fixed name followed by the image id, and 0 means never closed. Both keys are
    // written in each case so that no value is left over from the case before.
    store.SetInt("NOT_SHOW_PROMO_IMAGE_TODAY41", c.closedAgo ? static_cast<int32_t>(kNow - c.closedAgo) : 0);
    store.SetInt("NOT_SHOW_PROMO_IMAGE_TODAY42", 0);

    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilOpened(UIType::PromoImage));
    // When 41 is due it opens first and has to be answered before 42 follows. When it is held
    // back, the first image to open is already 42.
    if (c.shown) {
      HomeUIController::Answer(*w.ui->Last(UIType::PromoImage));
      ASSERT_TRUE(w.UntilOpened(UIType::PromoImage, 1));
    }
    // On both ways the image now open is 42, the second in the list, so the index is 1 even if 41
    // was passed over.
    EXPECT_EQ(p.promoImageIndex, 1);
    HomeUIController::Answer(*w.ui->Last(UIType::PromoImage));
    ASSERT_TRUE(w.UntilMain());
    EXPECT_EQ(w.ui->Count(UIType::PromoImage), c.shown ? 2 : 1);
    EXPECT_EQ(p.promoImageIndex, 0);  // back to 0 after the last
  }
}

// The data arrives with the home screen, but nothing opens until the button is pressed. The
// watched mark is written as soon as the first calendar opens, and isReceived turns true after the
// last one is answered.
TEST(HomePresenter, LoginBonusRunsOnlyOnItsButtonAndMarksItWatched) {
  PresenterWorld w;
  auto bonus = std::make_shared<Vantor::ConnectionDatas::LoginBonus::Result>();
  bonus->exist_login_bonus = true;
  // The list is optional and starts without a value, so it has to be created before entries are
  // added.
  bonus->received_bonus_list.emplace();
  // Two entries of one campaign lead to two calendars in a row, which the count of 2 at the end
  // confirms.
  for (int day : {1, 2}) {
    auto entry = std::make_shared<Vantor::ConnectionDatas::LoginBonus::ReceivedLoginBonus>();
    entry->m_login_bonus_id = 5;
    entry->day = day;
    bonus->received_bonus_list->push_back(entry);
  }
  // The flow shows only bonuses whose campaign is in the master data.
  auto campaign = std::make_shared<MasterData::MLoginBonus>();
  campaign->id = 5;
  campaign->ui_type = 1;
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  set->m_login_bonus_list = std::vector<std::shared_ptr<MasterData::MLoginBonus>>{campaign};
  w.Install(set);
  HomePresenter& p = w.Open(nullptr, bonus);
  ASSERT_TRUE(w.UntilMain());
  ASSERT_TRUE(p.model->loginBonus);
  EXPECT_FALSE(p.model->loginBonus->isReceived);
  // The show flag stays true before and after the flow, so the button remains available once the
  // bonuses have been seen.
  EXPECT_TRUE(p.model->loginBonus->show);
  EXPECT_EQ(w.ui->Count(UIType::Home_LoginBonus), 0);
  EXPECT_FALSE(Vantor::PlayerPrefsController::IsWatchedLoginBonus());

  p.OnPressHomeButton(HomeView::Type::LoginBonus);
  ASSERT_TRUE(w.UntilOpened(UIType::Home_LoginBonus));
  // Checked while the calendar is still open: leaving the flow halfway must count as watched.
  EXPECT_TRUE(Vantor::PlayerPrefsController::IsWatchedLoginBonus());
  HomeUIController::Answer(*w.ui->Last(UIType::Home_LoginBonus));
  ASSERT_TRUE(w.UntilOpened(UIType::Home_LoginBonus, 1));
  HomeUIController::Answer(*w.ui->Last(UIType::Home_LoginBonus));
  ASSERT_TRUE(w.UntilMain());
  EXPECT_TRUE(p.model->loginBonus->isReceived);
  EXPECT_TRUE(p.model->loginBonus->show);
  EXPECT_EQ(w.ui->Count(UIType::Home_LoginBonus), 2);
}

// The dialog offers two links, the first choice for broadcasting and the second for watching.
// Cancelling opens neither, and all three answers lead back to Main.
TEST(HomePresenter, MirrativOpensTheChosenLink) {
  struct Case {
    const char* name;
    Vantor::UIAnswer::SystemDialog::AnswerType answer;
    std::vector<std::string> opened;
  };
  using A = Vantor::UIAnswer::SystemDialog::AnswerType;
  const std::vector<Case> cases = {
      {"broadcast", A::Select01, {"https://mirrativ.example/broadcast"}},
      {"watch", A::Select02, {"https://mirrativ.example/watch"}},
      {"cancel", A::Cancel, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PresenterWorld w;
    Vantor::RemoteConfigDataAsset config;
    config.m_MirrativBroadcastLink = "https://mirrativ.example/broadcast";
    config.m_MirrativWatchLink = "https://mirrativ.example/watch";
    // The links come from the remote settings, which are replaced before the home opens so that
    // the test knows both addresses.
    w.vm->remoteSettings = std::make_shared<eng::Settings<Vantor::RemoteConfigDataAsset>>("RemoteConfig", config);
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    p.OnPressHomeButton(HomeView::Type::Mirrativ);
    ASSERT_TRUE(w.UntilOpened(UIType::SystemDialog));
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = c.answer;
    HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog), answer);
    ASSERT_TRUE(w.UntilMain());
    // The full list is compared, so opening both links, or one link twice, fails.
    EXPECT_EQ(w.host.device().openedUrls, c.opened);
  }
}

// The banner names the event world, but an event with a first story sends the player to Story
// instead. Unlike the other banner changes in these tests, this one is forced, and it ends the
// home's state machine.
TEST(HomePresenter, EventWorldBannerWithAFirstStoryStartsTheStory) {
  PresenterWorld w;
  // The event is put in place before the home opens and is dated by kNow, so that it is running
  // when the banner is pressed.
  w.SetEventWithFirstStory(kNow);
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  p.OnPressBanner(Banner(Action::ChangeSequence, "EventWorld"));
  w.host.Frames(2);
  ASSERT_TRUE(w.Change().has_value());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Story);
  EXPECT_TRUE(w.Change()->force);
  EXPECT_TRUE(p.selectState()->IsTerm());
}

// The screen shares the result object held by the home instead of working on a copy. Closing it
// empties the received ids and sets the completed sheet to 0, so the same rewards are not
// presented again on the next opening.
TEST(HomePresenter, TheBeginnerMissionsOpenWithTheHeldResultWhichTheirCloseSpends) {
  PresenterWorld w;
  auto row = std::make_shared<MasterData::MNewbieMission>();
  row->id = 11;
  row->sheet_no = 1;
  row->position = 1;
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  set->m_newbie_mission_list = std::vector<std::shared_ptr<MasterData::MNewbieMission>>{row};
  w.Install(set);
  Vantor::RegisterMissionScreens();
  // The beginner mission screen is built for real here, because the test reads the model that its
  // set-up creates.
  w.ui->factoryTypes = {UIType::Home_NewbieMission};
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  ASSERT_TRUE(p.model && p.model->isNewbieMission);
  // The held result is filled in by hand after arrival, with mission 11 received and cleared and
  // sheet 1 complete, so that there is something for the close to spend.
  p.missionNewbieData = std::make_shared<Vantor::MissionNewbieList::ResponseData>();
  p.missionNewbieData->result = std::make_shared<Vantor::MissionNewbieList::Result>();
  p.missionNewbieData->result->recieved_ids = std::vector<int32_t>{11};
  p.missionNewbieData->result->cleared_ids = std::vector<int32_t>{11};
  p.missionNewbieData->result->completed_sheet_no = 1;
  p.OnPressHomeButton(HomeView::Type::NewbieMission);
  ASSERT_TRUE(w.UntilOpened(UIType::Home_NewbieMission));
  auto* sheet = w.ui->Last<Vantor::NewbieMissionPresenter>(UIType::Home_NewbieMission);
  ASSERT_NE(sheet, nullptr) << "the real screen";
  ASSERT_TRUE(sheet->model);
  // Comparing the two shared pointers checks that they are one object; equal contents in a copy
  // would not pass.
  EXPECT_EQ(sheet->model->newbieList, p.missionNewbieData->result) << "the held result, shared";
  HomeUIController::Answer(*sheet);
  ASSERT_TRUE(w.UntilMain());
  EXPECT_FALSE(p.missionNewbieData->result->recieved_ids.has_value());
  EXPECT_EQ(p.missionNewbieData->result->completed_sheet_no, 0);
}

}  // namespace

namespace {

// The one-time information screen as the home screen opens it: the offer id it is set up with, kept.
class RecordingOneTimeInformation : public Vantor::ShopOneTimeInformationPresenter {
 public:
  using ShopOneTimeInformationPresenter::ShopOneTimeInformationPresenter;
  // Records the id and does not call the base class, so no view is loaded and the screen simply
  // waits for its answer.
  void Setup(int32_t id) override { shown().push_back(id); }
  // The factory creates the screens, so the test has no instance to ask in advance. The ids are
  // kept in one list shared by all instances, which has to be cleared before use.
  static std::vector<int32_t>& shown() {
    static std::vector<int32_t> ids;
    return ids;
  }
};

// The news fetched by the home sequence reaches the screen: each offer opened since the last visit is shown
// on arrival, one after the other in the order given, before the screen rests.
TEST(HomePresenter, TheOffersOpenedSinceTheLastVisitAreShownOneByOneOnArrival) {
  // The offers are not queued at once. The second one opens only after the first is answered, and
  // the home stays in its OneTimeShop state in between.
  PresenterWorld w;
  RecordingOneTimeInformation::shown().clear();
  // Registration is by type and lasts beyond this world, so it is taken back at the end of the
  // test.
  Vantor::UIPresenterFactory::Register<RecordingOneTimeInformation>(UIType::Shop_OneTimeInformation);
  w.ui->factoryTypes = {UIType::Shop_OneTimeInformation};
  auto news = std::make_shared<Vantor::OneTimeShopNew::ResponseData>();
  news->result = std::make_shared<Vantor::OneTimeShopNew::Result>();
  // The ids are deliberately not ascending, so a list that had been sorted on the way would show
  // up.
  news->result->new_m_one_time_shop_ids = std::vector<int32_t>{3, 1};
  // The home is built by hand so that the offer news can be passed as the second argument of
  // Setup. Storing it in the world keeps helpers such as InState and UntilMain working.
  w.presenter = Vantor::MakeNode<HomePresenter>(*w.ui, nullptr, Vantor::UISetting{});
  w.presenter->Setup(std::make_shared<Vantor::HomeGet::ResponseData>(), news, nullptr, nullptr);
  ASSERT_TRUE(w.UntilOpened(UIType::Shop_OneTimeInformation));
  EXPECT_EQ(RecordingOneTimeInformation::shown(), std::vector<int32_t>{3});
  EXPECT_TRUE(w.InState(State::OneTimeShop));
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_OneTimeInformation));
  ASSERT_TRUE(w.UntilOpened(UIType::Shop_OneTimeInformation, 1));
  EXPECT_EQ(RecordingOneTimeInformation::shown(), (std::vector<int32_t>{3, 1}));
  HomeUIController::Answer(*w.ui->Last(UIType::Shop_OneTimeInformation));
  ASSERT_TRUE(w.UntilMain());
  // A few more frames in Main show that the offers are not started again; the count has to stay at
  // 2.
  w.host.Frames(5);
  EXPECT_EQ(w.ui->Count(UIType::Shop_OneTimeInformation), 2);
  // Without this, a later test that asks the factory for this type would get the recording screen.
  Vantor::UIPresenterFactory::Unregister(UIType::Shop_OneTimeInformation);
}

// The home hands the prompt to a review manager and stays in Review for as long as that runs,
// across more than one dialog. When it ends, the request in the held shop data is cleared and the
// manager is released.
TEST(HomePresenter, TheReviewPromptRunsUntilItsManagerEndsAndThenIsNotAskedAgain) {
  PresenterWorld w;
  auto oneTime = std::make_shared<Vantor::OneTimeShopNew::ResponseData>();
  oneTime->result = std::make_shared<Vantor::OneTimeShopNew::Result>();
  // The request and the store address come with the same news that carries the opened offers; here
  // the offer list is left unset, so only the prompt runs.
  oneTime->result->display_review = true;
  oneTime->result->android_url = "https://store.example/app";
  w.presenter = Vantor::MakeNode<HomePresenter>(*w.ui, nullptr, Vantor::UISetting{});
  w.presenter->Setup(std::make_shared<Vantor::HomeGet::ResponseData>(), oneTime, nullptr, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.InState(State::Review); }));
  ASSERT_TRUE(w.UntilOpened(UIType::SystemDialog));
  ASSERT_TRUE(w.presenter->reviewManager);
  EXPECT_EQ(w.presenter->reviewManager->reviewUrl, "https://store.example/app");
  // One answer object serves both dialogs, since each is declined in the same way.
  auto no = std::make_shared<Vantor::UIAnswer::SystemDialog>();
  no->answerType = Vantor::UIAnswer::SystemDialog::AnswerType::Cancel;
  // No to the question, no to the opinion offer: the prompt ends.
  HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog), no);
  ASSERT_TRUE(w.UntilOpened(UIType::SystemDialog, 1));
  // The first refusal leads to a second dialog, not to the end, so the home must not have left
  // Review yet.
  EXPECT_TRUE(w.InState(State::Review));
  HomeUIController::Answer(*w.ui->Last(UIType::SystemDialog), no);
  ASSERT_TRUE(w.UntilMain());
  // Clearing the flag is what keeps the question from returning when the home passes through its
  // arrival steps again.
  EXPECT_FALSE(w.presenter->oneTimeShopData->display_review);
  EXPECT_FALSE(w.presenter->reviewManager);
  w.host.Frames(5);
  // Two dialogs in all, even after more frames in Main, so the prompt has not started over.
  EXPECT_EQ(w.ui->Count(UIType::SystemDialog), 2);
}

}  // namespace

namespace {

// A child screen opened without its set-up never loads its view: it would stand empty over Home.
TEST(HomePresenter, TheChildScreensAreSetUpWhenTheyOpen) {
  const struct {
    HomeView::Type button;
    UIType type;
  } cases[] = {{HomeView::Type::FirstPurchase, UIType::FirstPurchase}, {HomeView::Type::Gift, UIType::Home_Gift}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Vantor::UITypeExtension::GetName(c.type));
    PresenterWorld w;
    Vantor::RegisterShopScreens();
    Vantor::RegisterGiftScreens();
    // The type is appended, so whatever list the world starts with stays in force.
    w.ui->factoryTypes.push_back(c.type);
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    p.OnPressHomeButton(c.button);
    ASSERT_TRUE(w.UntilOpened(c.type));
    Vantor::IUIPresenter* screen = w.ui->Last(c.type);
    ASSERT_NE(screen, nullptr);
    // Being opened is not enough, since the presenter is recorded before its view exists. The
    // loaded view is the proof that Setup was called.
    EXPECT_TRUE(w.host.RunUntil([&] { return screen->viewBase() != nullptr; }));
  }
}

}  // namespace
