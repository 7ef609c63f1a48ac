/*
 * Tests the screens that open over the home screen: the login bonus calendar, the urgent notice,
 * the invitation into the world, the banner pop-up and the promotion image, plus the banner placed
 * inside the home screen itself. Every test builds a ChildWorld, which registers the real screens
 * with their layouts and installs master data, then opens a screen either directly through the UI
 * controller or by way of the home screen. A screen made directly must be given its data with
 * Setup before its view loads, and the tests then run frames until that view or a given state
 * appears. Answer stands in for the user closing a screen, which is what lets the home flow move
 * on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "core/korvet/CacheManager.h"
#include "features/deck/DeckScreens.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/EnumName.h"
#include "features/home/HomeBanner.h"
#include "features/home/HomeChildScreens.h"
#include "features/home/HomePresenterWorld.h"
#include "features/home/ItemScreens.h"
#include "features/home/LoginBonusPresenter.h"
#include "features/home/UrgentInformationPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/story/map/WorldCache.h"
#include "platform/engine/render/Png.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/FakeDevice.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace home_child_test {

using home_test::HomeUIController;
using home_test::kNow;
using home_test::PresenterWorld;
using Vantor::HomePresenter;
using Vantor::HomeView;
using Vantor::LoginBonusPresenter;
using Vantor::LoginBonusView;
using Vantor::UIType;
using Bonus = Vantor::ConnectionDatas::LoginBonus;

// The two campaign ids also appear in packed results and log lines further down, so changing one
// means changing values such as 503 and "login bonus 6".
constexpr int32_t kCampaign = 5;
constexpr int32_t kSpecial = 6;
constexpr const char* kSpecialAsset = "UILoginBonusSpecial";
constexpr const char* kNoticeAsset = "urgent/notice_1";

// The row belongs to kCampaign whatever the day, and its id and amount follow from the day: day 3
// gives id 103 and 30 pieces. Type 1 is what these tests use for an item reward; the card test
// overwrites it.
std::shared_ptr<MasterData::MLoginBonusReward> Reward(int32_t day, bool featured = false) {
  auto row = std::make_shared<MasterData::MLoginBonusReward>();
  row->id = 100 + day;
  row->m_login_bonus_id = kCampaign;
  row->day = day;
  row->reward_type = 1;
  row->reward_id = 1;
  row->reward_num = day * 10;
  row->featured = featured;
  return row;
}

// The day is the number of the day reached within the campaign, not a date. The campaign id need
// not exist in the master data, and one test relies on that.
std::shared_ptr<Bonus::ReceivedLoginBonus> Received(int32_t campaign, int32_t day) {
  auto entry = std::make_shared<Bonus::ReceivedLoginBonus>();
  entry->m_login_bonus_id = campaign;
  entry->day = day;
  return entry;
}

// The home screen with the real login bonus, notice and web view screens; a ten-day campaign (featured on
// days 3 and 12 only if listed), a special campaign with its own asset, and a notice asset.
struct ChildWorld : PresenterWorld {
  // The order matters: screens and layouts are registered and the reward list installed before a
  // test opens anything, because opening looks them up by type, asset name and campaign id.
  ChildWorld() {
    Vantor::RegisterHomeChildScreens();
    // The types listed here are built as their real presenters. This assignment replaces the list,
    // so a test that needs one more screen appends to it instead of assigning again.
    ui->factoryTypes = {UIType::Home_LoginBonus, UIType::Home_UrgentInformation, UIType::PromoImage,
                        UIType::Home_ToSequence, UIType::Home_BannerOpenPrefab};
    ui->realWebView = true;
    // The registry belongs to the engine and not to this world, so a name may already be there
    // when a later case builds its own world. That is why the layouts below are added only if
    // missing.
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::RegisterWebViewLayouts(registry);
    Vantor::RegisterUILayoutIfMissing(registry, kSpecialAsset, [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = Vantor::layouts::WindowRoot(b, kSpecialAsset);
      root.Add<eng::anim::Animator>().SetController(Vantor::layouts::StandardWindowAnimator());
      root.Add<LoginBonusView>();
    });
    if (!registry.Contains(kNoticeAsset))
      registry.Add(kNoticeAsset, [](eng::PrefabBuilder& b) {
        Vantor::layouts::WindowRoot(b, kNoticeAsset).Add<Vantor::UrgentInformationView>();
      });
    Vantor::RegisterUILayoutIfMissing(registry, "UIBannerPop", [](eng::PrefabBuilder& b) {
      Vantor::layouts::WindowRoot(b, "UIBannerPop").Add<Vantor::HomeBannerOpenPrefabView>();
    });
    // The number in a heading key is the last digit of the day, while {0} receives the whole day.
    // Day 11 therefore takes LoginBonus_LoginDay1 and reads "one 11", and day 20 takes
    // LoginBonus_LoginDay0 and reads "zero 20".
    texts->texts = {{"LoginBonus_LoginDay1", "one {0}"},   {"LoginBonus_LoginDay0", "zero {0}"},
                    {"LoginBonus_LoginDay8", "eight {0}"}, {"LoginBonus_LoginDay7", "seven {0}"},
                    {"LoginBonus_FeaturedDay", "in {0}"}, {"LoginBonus_ItemAmount", "x{0}"}};
    // Day 11 is left out on purpose for the tests: it makes a gap inside the second week, and day
    // 12 gives a second featured reward after the one on day 3.
    SetCampaign({Reward(1), Reward(2), Reward(3, true), Reward(4), Reward(5), Reward(6), Reward(7), Reward(8),
                 Reward(9), Reward(10), Reward(12, true)});
  }
  // Works on a copy of the current master set, so the set handed out before stays as it was. Both
  // login bonus lists are replaced as a whole, which means a second call drops the rewards of the
  // first.
  void SetCampaign(std::vector<std::shared_ptr<MasterData::MLoginBonusReward>> rewards) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    auto ordinary = std::make_shared<MasterData::MLoginBonus>();
    ordinary->id = kCampaign;
    ordinary->ui_type = 1;
    auto special = std::make_shared<MasterData::MLoginBonus>();
    special->id = kSpecial;
    // In this data type 2 goes together with an asset of its own, while the ordinary campaign has
    // type 1 and leaves its prefab path unset.
    special->ui_type = 2;
    special->prefab_path = kSpecialAsset;
    set->m_login_bonus_list = std::vector{ordinary, special};
    set->m_login_bonus_reward_list = std::move(rewards);
    Install(set);
  }
  // A calendar screen for the bonus, run until its view is in.
  LoginBonusPresenter& OpenCalendar(int32_t day, int32_t campaign = kCampaign) {
    auto* screen = dynamic_cast<LoginBonusPresenter*>(vm->uiController->Create(UIType::Home_LoginBonus, false));
    // EXPECT is used because the fatal ASSERT macros return without a value, which a function
    // returning a reference cannot do.
    EXPECT_NE(screen, nullptr);
    // Setup has to come before the wait, since the view is loaded for the bonus it receives.
    screen->Setup(Received(campaign, day));
    EXPECT_TRUE(host.RunUntil([screen] { return screen->view() != nullptr; }));
    return *screen;
  }
};

// The week index starts at 0 and changes after each seventh day, as (day - 1) / 7 does: day 7
// gives 6 / 7 = 0 and day 8 gives 7 / 7 = 1. The seven items then stand for the days of that week,
// and an item whose day has no reward is switched off.
TEST(LoginBonusView, OpensTheWeekOfTheDayReachedAndHidesDaysWithoutReward) {
  struct Case {
    int32_t day;
    int32_t week;
    const char* heading;
    std::vector<bool> shown;  // the seven day items
  };
  // In week 1 the items are days 8 to 14. Rewards exist for 8, 9, 10 and 12, so items 0, 1, 2 and
  // 4 show. Day 20 falls in week 2, days 15 to 21, where nothing is listed and the view must still
  // open with all items hidden.
  const std::vector<Case> cases = {
      {7, 0, "seven 7", {true, true, true, true, true, true, true}},
      {8, 1, "eight 8", {true, true, true, false, true, false, false}},
      {11, 1, "one 11", {true, true, true, false, true, false, false}},
      {20, 2, "zero 20", {false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    ChildWorld w;
    LoginBonusView& view = *w.OpenCalendar(c.day).view();
    EXPECT_EQ(LoginBonusView::FirstWeek(c.day, 7), c.week);
    EXPECT_EQ(view.m_GetReward->text(), c.heading);
    // Comparing every toggle with the expected week also catches a second toggle left on.
    for (size_t i = 0; i < view.m_WeekToggleList.size(); ++i)
      EXPECT_EQ(view.m_WeekToggleList[i]->isOn(), static_cast<int32_t>(i) == c.week) << "week " << i;
    // Fatal on purpose, because the loop below indexes seven items.
    ASSERT_EQ(view.m_ItemList.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(view.m_ItemList[i]->sceneObject().activeSelf(), c.shown[i]) << "item " << i;
      // The label counts through the whole campaign: week 1, item 4 gives 1 * 7 + 1 + 4 = 12. A
      // hidden item's label is not checked.
      if (c.shown[i]) EXPECT_EQ(view.m_ItemList[i]->m_Day->text(), std::to_string(c.week * 7 + 1 + static_cast<int>(i)));
    }
  }
}

// The featured reward is the first featured day that is not before the day reached, and the limit
// text counts the days left. Day 3 still picks day 3 with 0 left, day 4 moves on to day 12 with 12
// - 4 = 8, and day 13 finds none and leaves the text empty.
TEST(LoginBonusView, TheFeaturedRewardIsTheNextFeaturedDayNotOnePassed) {
  struct Case {
    int32_t day;
    std::optional<int32_t> featured;
    const char* limit;
  };
  const std::vector<Case> cases = {{2, 3, "in 1"}, {3, 3, "in 0"}, {4, 12, "in 8"}, {13, std::nullopt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    ChildWorld w;
    LoginBonusView& view = *w.OpenCalendar(c.day).view();
    auto* featured = view.m_FeaturedItem.get();
    ASSERT_NE(featured, nullptr);
    // A missing reward is turned into nullopt, so one comparison covers both the found day and the
    // case of no featured reward.
    EXPECT_EQ(featured->m_FeaturedReward ? std::optional<int32_t>(featured->m_FeaturedReward->day) : std::nullopt,
              c.featured);
    EXPECT_EQ(featured->m_RewardLimit->text(), c.limit);
    EXPECT_EQ(featured->actorAnim.get(), nullptr) << "an item reward plays no figure";
  }
}

// The item has a starting pose and an opening animation. Before the reward's day both are idle, on
// the day the item starts idle and then plays the online animation, and after it both are offline.
// Being featured swaps in the Sp variants, except for the idle pose.
TEST(LoginBonusItem, AnimationsCompareTheDayReachedWithTheRewardDay) {
  using A = Vantor::LoginBonusItem::AnimeType;
  struct Case {
    int32_t reached;
    bool featured;
    A pre, open;
  };
  const std::vector<Case> cases = {
      {4, false, A::Idle, A::Idle},      {5, false, A::Idle, A::Online},       {6, false, A::Offline, A::Offline},
      {5, true, A::Idle, A::OnlineSp},   {6, true, A::OfflineSp, A::OfflineSp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reached << (c.featured ? " featured" : ""));
    ChildWorld w;
    LoginBonusView& view = *w.OpenCalendar(c.reached).view();
    Vantor::LoginBonusItem& item = *view.m_ItemList[0];
    item.m_IsFeatured = c.featured;
    // Days 4 to 6 all open the first week, where item 0 holds day 1. Setup puts the day 5 reward
    // in its place, so that reached days 4, 5 and 6 fall before, on and after the reward's day.
    item.Setup(&view, {Reward(5), c.reached});
    eng::anim::Animator& animator = *item.m_Animator;
    item.PreAnimStart();
    EXPECT_TRUE(animator.GetBool(Vantor::LoginBonusItem::TriggerOf(c.pre)));
    // Several cases expect the same trigger twice. Without this reset the trigger left by
    // PreAnimStart would satisfy the second check even if OpenAnimStart did nothing.
    animator.ResetTrigger(Vantor::LoginBonusItem::TriggerOf(c.pre));
    item.OpenAnimStart();
    EXPECT_TRUE(animator.GetBool(Vantor::LoginBonusItem::TriggerOf(c.open)));
  }
}

// The presenter already accepts input in SELECT while the view is still playing its opening. A
// close press in that span sets the fast trigger and raises no close event; once IsOpened is true,
// the same press closes the screen.
TEST(LoginBonusPresenter, TheFirstCloseDuringTheOpeningOnlySkipsIt) {
  ChildWorld w;
  LoginBonusPresenter& screen = w.OpenCalendar(8);
  int closes = 0;
  // A counter rather than a flag, so a close raised twice would be noticed as well.
  screen.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { ++closes; });
  ASSERT_TRUE(w.host.RunUntil([&] { return screen.uiState() == Vantor::UIPresenterState::SELECT; }));
  LoginBonusView& view = *screen.view();
  ASSERT_FALSE(view.IsOpened()) << "still opening";
  view.OnPressClose();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(view.animator()->GetBool(LoginBonusView::kFastTrigger));
  ASSERT_TRUE(w.host.RunUntil([&] { return view.IsOpened(); }, 5));
  view.OnPressClose();
  EXPECT_EQ(closes, 1);
}

// Day 8 opens the second week. Switching on the toggle of the first week has to do two things at
// once: cut the opening short through the fast trigger and refill the items with days 1 to 7.
TEST(LoginBonusPresenter, AWeekChangeDuringTheOpeningSkipsItAndShowsThatWeek) {
  ChildWorld w;
  LoginBonusPresenter& screen = w.OpenCalendar(8);
  ASSERT_TRUE(w.host.RunUntil([&] { return screen.uiState() == Vantor::UIPresenterState::SELECT; }));
  LoginBonusView& view = *screen.view();
  // No frame is run after this, so the checks below also require the change to take effect within
  // the toggle's own callback.
  view.m_WeekToggleList[0]->SetIsOn(true);
  EXPECT_TRUE(view.animator()->GetBool(LoginBonusView::kFastTrigger));
  EXPECT_EQ(view.m_ItemList[0]->m_Day->text(), "1");
  EXPECT_TRUE(view.m_ItemList[0]->m_Animator->GetBool("offline")) << "a passed day opens as received";
  // Item 3 was hidden as day 11, which has no reward, and has to come back as day 4.
  EXPECT_TRUE(view.m_ItemList[3]->sceneObject().activeSelf());
}

// A card reward carries type 2 with the card's id as its reward id. Pressing it moves the calendar
// from WaitSelect to CardDetail, and answering the detail moves it back, with the calendar open
// throughout.
TEST(LoginBonusPresenter, ACardRewardOpensItsDetailFromTheGiftPlaceAndComesBack) {
  ChildWorld w;
  Vantor::RegisterDeckScreens();
  w.ui->factoryTypes.push_back(UIType::Card_Detail);
  auto card = Reward(1);
  card->reward_type = 2;
  card->reward_id = 900;
  // Replaces the default rewards, so it has to run before the calendar is opened. Day 2 stays an
  // item reward to serve as the counterexample.
  w.SetCampaign({card, Reward(2)});
  LoginBonusPresenter& screen = w.OpenCalendar(1);
  ASSERT_TRUE(w.host.RunUntil([&] { return screen.uiState() == Vantor::UIPresenterState::SELECT; }));
  screen.view()->m_ItemList[1]->OnPressCard();  // an item reward: nothing
  // Two frames give a wrongly requested detail time to open before its absence is checked.
  w.host.Frames(2);
  EXPECT_EQ(w.ui->Count(UIType::Card_Detail), 0);
  screen.view()->m_ItemList[0]->OnPressCard();
  ASSERT_TRUE(w.UntilOpened(UIType::Card_Detail));
  auto* detail = w.ui->Last<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::CardDetailPlace::GIFT);
  ASSERT_TRUE(screen.cardDetailViewModel);
  EXPECT_EQ(screen.cardDetailViewModel->cardId, 900);
  EXPECT_TRUE(screen.selectState()->IsState(static_cast<int>(LoginBonusPresenter::State::CardDetail)));
  // The return to WaitSelect is picked up by the calendar's state on the next frame, not inside
  // the answer.
  HomeUIController::Answer(*detail);
  w.host.Frames(1);
  EXPECT_TRUE(screen.selectState()->IsState(static_cast<int>(LoginBonusPresenter::State::WaitSelect)));
}

// One press walks a queue: ordinary bonuses first, then special ones, then notices, each waiting
// for the answer to the one before. The received order is kept within a kind, so campaign day 3
// comes before day 4 although the special bonus stands ahead of both in the list.
TEST(LoginBonusState, OrdinaryThenSpecialThenNoticesOneAtATimeAndAgainOnASecondPress) {
  ChildWorld w;
  auto bonus = std::make_shared<Bonus::Result>();
  bonus->exist_login_bonus = true;
  // Campaign 99 has no row in the master data and must be skipped without holding up the queue.
  bonus->received_bonus_list = std::vector{Received(kSpecial, 2), Received(kCampaign, 3), Received(99, 1),
                                           Received(kCampaign, 4)};
  auto notice = std::make_shared<Bonus::UrgentInformation>();
  notice->id = 31;
  notice->path = kNoticeAsset;
  // The notice without a path comes first in the list, so the test also shows that skipping it
  // does not end the notices.
  auto pathless = std::make_shared<Bonus::UrgentInformation>();
  pathless->id = 32;
  bonus->urgent_information_list = std::vector{pathless, notice};
  HomePresenter& p = w.Open(nullptr, bonus);
  ASSERT_TRUE(w.UntilMain());
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    // The record of opened screens is emptied so that the counts in the loop start from zero on
    // the second press too.
    w.ui->types.clear();
    p.OnPressHomeButton(HomeView::Type::LoginBonus);
    std::vector<std::pair<UIType, int32_t>> shown;
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Opened().size() > static_cast<size_t>(i); }, 30)) << i;
      const UIType type = w.ui->Opened().back();
      Vantor::IUIPresenter* screen = w.ui->Last(type);
      ASSERT_NE(screen, nullptr);
      if (auto* calendar = dynamic_cast<LoginBonusPresenter*>(screen)) {
        // Campaign and day are packed into one number for a compact comparison: campaign 5 on day
        // 3 becomes 503, and the special campaign 6 on day 2 becomes 602.
        shown.push_back({type, calendar->loginBonus->m_login_bonus_id * 100 + calendar->loginBonus->day});
      } else if (auto* urgent = dynamic_cast<Vantor::UrgentInformationPresenter*>(screen)) {
        shown.push_back({type, urgent->data->id});
      }
      // The frames run before the answer, so a following screen that did not wait its turn would
      // raise the count above i + 1.
      w.host.Frames(2);
      EXPECT_EQ(w.ui->Opened().size(), static_cast<size_t>(i + 1)) << "one screen at a time";
      HomeUIController::Answer(*screen);
    }
    const std::vector<std::pair<UIType, int32_t>> expected = {{UIType::Home_LoginBonus, 503},
                                                              {UIType::Home_LoginBonus, 504},
                                                              {UIType::Home_LoginBonus, 602},
                                                              {UIType::Home_UrgentInformation, 31}};
    EXPECT_EQ(shown, expected);
    // Back in Main with the bonus marked as received, the button must still replay the same four
    // screens, which the second pass of the loop confirms.
    ASSERT_TRUE(w.UntilMain());
    EXPECT_TRUE(p.model->loginBonus->isReceived);
  }
}

// The special campaign names an asset path that climbs out of its folder. The calendar is still
// created, which is why its count is 1, but it closes itself without an answer and the home
// returns to Main.
TEST(LoginBonusState, ARefusedSpecialAssetClosesAtOnceAndTheFlowGoesOn) {
  ChildWorld w;
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  auto special = std::make_shared<MasterData::MLoginBonus>();
  special->id = kSpecial;
  special->ui_type = 2;
  special->prefab_path = "../../secret/UIThing";
  // The list holds the special campaign alone, replacing the row with a usable asset that the
  // world installed.
  set->m_login_bonus_list = std::vector{special};
  w.Install(set);
  auto bonus = std::make_shared<Bonus::Result>();
  bonus->received_bonus_list = std::vector{Received(kSpecial, 1)};
  HomePresenter& p = w.Open(nullptr, bonus);
  ASSERT_TRUE(w.UntilMain());
  p.OnPressHomeButton(HomeView::Type::LoginBonus);
  w.host.Frames(4);
  EXPECT_TRUE(w.InState(home_test::State::Main));
  EXPECT_EQ(w.ui->Count(UIType::Home_LoginBonus), 1);
  // The log line identifies the refused bonus by its campaign id, while the path itself is kept
  // out of the log.
  EXPECT_TRUE(w.host.log().Contains("login bonus 6"));
  EXPECT_FALSE(w.host.log().Contains("secret"));
}

// ---- urgent notice

Vantor::UrgentInformationPresenter& OpenNotice(ChildWorld& w, const char* path, int32_t id = 31) {
  // Creates the notice without the home flow around it. A path that is refused closes the screen
  // inside Setup, before the caller can attach a listener, so this helper suits only paths that
  // load.
  auto* screen = dynamic_cast<Vantor::UrgentInformationPresenter*>(
      w.vm->uiController->Create(UIType::Home_UrgentInformation, false));
  EXPECT_NE(screen, nullptr);
  auto data = std::make_shared<Bonus::UrgentInformation>();
  data->id = id;
  data->path = path;
  screen->Setup(data);
  return *screen;
}

// The detail opens as a web view over the notice. The notice stays open behind it and closes when
// the web view is answered, not at the press.
TEST(UrgentInformation, ReadingTheDetailClosesTheNotice) {
  ChildWorld w;
  auto& notice = OpenNotice(w, kNoticeAsset);
  bool closed = false;
  notice.onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  ASSERT_TRUE(w.host.RunUntil([&] { return notice.uiState() == Vantor::UIPresenterState::SELECT; }));
  notice.view()->OnPressInfoDetail();
  ASSERT_TRUE(w.UntilOpened(UIType::WebView));
  auto* web = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
  ASSERT_NE(web, nullptr);
  // The web view adds its version query after the page's own.
  EXPECT_EQ(web->url(), Vantor::WebViewUtility::GetInformationDetailURL(31) + "?1");
  EXPECT_EQ(web->uiPath(), "UIWebView_Information");
  EXPECT_FALSE(closed);
  HomeUIController::Answer(*web);
  EXPECT_TRUE(closed);
}

// The button passes a sequence name as text. Deck and Home change without a screen effect, Gacha
// uses the effect configured for it, and a name that does not parse is logged and leaves the
// notice open.
TEST(UrgentInformation, SequenceButtons) {
  struct Case {
    const char* name;
    bool changes;
    bool noEffect;
  };
  const std::vector<Case> cases = {{"Deck", true, true}, {"Home", true, true}, {"Gacha", true, false},
                                   {"Nope", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildWorld w;
    auto& notice = OpenNotice(w, kNoticeAsset);
    ASSERT_TRUE(w.host.RunUntil([&] { return notice.uiState() == Vantor::UIPresenterState::SELECT; }));
    notice.view()->OnPressChangeSequence(c.name);
    w.host.Frames(2);
    ASSERT_EQ(w.Change().has_value(), c.changes);
    if (c.changes) {
      // The result is dereferenced below, which holds because this branch runs only for names that
      // are expected to parse.
      const auto type = Vantor::ParseEnumName<Vantor::SequenceType>(std::optional<std::string>(c.name));
      EXPECT_EQ(w.Change()->nextSequenceType, *type);
      EXPECT_FALSE(w.Change()->force);
      EXPECT_EQ(w.Change()->screenEffectType,
                c.noEffect ? Vantor::ScreenEffectType::None : w.manager->GetSequenceChangeScreenEffectType(*type));
    } else {
      EXPECT_TRUE(w.host.log().Contains("シーケンス文字列が異なります:Nope"));
      EXPECT_FALSE(notice.IsClosing());
    }
  }
}

// The four paths cover a step to the parent folder, an absolute path, a backslash and a URL
// scheme. In each case the notice must close within Setup, so no frame is run before the check.
TEST(UrgentInformation, APathThatIsNoPlainAssetNameClosesAtOnce) {
  for (const char* path : {"../urgent/notice_1", "/abs/notice", "urgent\\notice", "https://x.example/a"}) {
    SCOPED_TRACE(path);
    ChildWorld w;
    auto* screen = dynamic_cast<Vantor::UrgentInformationPresenter*>(
        w.vm->uiController->Create(UIType::Home_UrgentInformation, false));
    ASSERT_NE(screen, nullptr);
    bool closed = false;
    // Attached before Setup, because a refused path raises the close event during that call and a
    // later listener would miss it.
    screen->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
    auto data = std::make_shared<Bonus::UrgentInformation>();
    data->id = 44;
    data->path = path;
    screen->Setup(data);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(w.host.log().Contains("urgent information 44"));
    // As with the refused bonus asset, the log gives the id, 44 here, and never repeats the path.
    EXPECT_FALSE(w.host.log().Contains(path));
  }
}

// ---- to-sequence, banner pop-up, promotion image

TEST(HomeToSequence, StoresTheWorldAndTheMarkEvenWithoutAPress) {
  // The cached world and the stored mark are written when the invitation opens, so they hold even
  // if the user never presses anything. The press at the end adds only the change of sequence.
  ChildWorld w;
  // The mark lives in the stored preferences, which an earlier test may have written, so it is
  // reset first.
  Vantor::PlayerPrefsController::SaveFirstHomeToSequence(0);
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  // The flag is raised by hand once the home rests in Main, which then opens the invitation as it
  // would for a pressed button.
  p.homeFlag.AddFlag(Vantor::HomeFlag::OnFirstHomeToSequence);
  ASSERT_TRUE(w.UntilOpened(UIType::Home_ToSequence));
  auto world = w.vm->cache->Get<Vantor::WorldCache>(Vantor::CacheKey::World);
  ASSERT_TRUE(world);
  EXPECT_EQ(*world, (Vantor::WorldCache{1, 0, 0, 0, 0}));
  EXPECT_FALSE(Vantor::PlayerPrefsController::IsFirstHomeToSequence());
  auto* invite = w.ui->Last<Vantor::HomeToSequencePresenter>(UIType::Home_ToSequence);
  ASSERT_NE(invite, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return invite->view() != nullptr; }));
  invite->view()->OnPressDecide();
  ASSERT_TRUE(w.Change().has_value());
  EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::World);
  EXPECT_FALSE(w.Change()->force);
}

// For this banner action param names the pop-up's asset and param2 holds the link behind its
// decide button. The id 12 is what the refusal is logged under.
std::shared_ptr<MasterData::MBannerItem> PopUpBanner(std::string param, std::string link) {
  auto row = std::make_shared<MasterData::MBannerItem>();
  row->id = 12;
  row->banner_action = static_cast<int32_t>(MasterData::HomeBannerActionType::OpenPrefabToWeb);
  row->param = std::move(param);
  row->param2 = std::move(link);
  return row;
}

// Two checks are kept apart here. The asset name decides whether the pop-up loads at all, and the
// link is judged only on the decide press, so the script link still shows its pop-up but opens
// nothing.
TEST(HomeBannerOpenPrefab, DecideOpensOnlyAWebLinkAndARefusedAssetClosesAtOnce) {
  struct Case {
    const char* name;
    std::string param, link;
    bool loads;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {"https link", "UIBannerPop", "https://news.example/a", true, {"https://news.example/a"}},
      {"script link", "UIBannerPop", "javascript:alert(1)", true, {}},
      {"asset climbing out", "../UIBannerPop", "https://news.example/a", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildWorld w;
    HomePresenter& p = w.Open();
    ASSERT_TRUE(w.UntilMain());
    p.OnPressBanner(PopUpBanner(c.param, c.link));
    ASSERT_TRUE(w.UntilOpened(UIType::Home_BannerOpenPrefab));
    // The presenter has already been created when its asset is refused, so the wait above succeeds
    // in this case too. There is no view to press, only the return to Main and the log line to
    // check.
    if (!c.loads) {
      w.host.Frames(2);
      EXPECT_TRUE(w.InState(home_test::State::Main)) << "the home goes on";
      EXPECT_TRUE(w.host.log().Contains("banner 12"));
      continue;
    }
    auto* popUp = w.ui->Last<Vantor::HomeBannerOpenPrefabPresenter>(UIType::Home_BannerOpenPrefab);
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(w.host.RunUntil([&] { return popUp->view() != nullptr; }));
    popUp->view()->OnPressDecide();
    // The home has to come back to Main after the press whether or not the link was opened.
    ASSERT_TRUE(w.UntilMain());
    EXPECT_EQ(w.host.device().openedUrls, c.opened);
  }
}

std::vector<uint8_t> SmallPng() {
  // Width and height differ so that swapped axes would show in the size check of the promotion
  // image test.
  eng::render::Framebuffer fb(3, 2, eng::Color32(200, 10, 10, 255));
  const auto bytes = eng::render::EncodePng(fb);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A download that fails, by status or by content, closes the screen by itself. The mark that hides
// the image for a day is written only when the user closes an image that was really shown.
TEST(PromoImage, ShowsTheDownloadAtNativeSizeOrClosesWithoutAMark) {
  struct Case {
    const char* name;
    int64_t code;
    bool image;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"an image", 200, true, true}, {"not found", 404, false, false}, {"a body that is no image", 200, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildWorld w;
    const std::string url = "http://127.0.0.1:8080/promo/41.png";
    // The reply starts as plain text, so the third case has status 200 with a body that cannot be
    // decoded. For the image case the body is swapped for PNG bytes.
    plat::web::FakeReply reply = plat::web::FakeReply::Text(c.code, "not an image");
    if (c.image) {
      const auto png = SmallPng();
      reply.body.assign(png.begin(), png.end());
    }
    // The route has to stand before Setup, which receives the URL to load.
    w.host.web().Route("*", url, reply);
    auto& store = plat::prefs::KeyValueStore::Default();
    // The store is shared by the cases, and the first one writes this mark when it closes. Without
    // the reset the later cases would find it set.
    store.SetInt("NOT_SHOW_PROMO_IMAGE_TODAY41", 0);
    auto* promo = dynamic_cast<Vantor::PromoImagePresenter*>(w.vm->uiController->Create(UIType::PromoImage, false));
    ASSERT_NE(promo, nullptr);
    bool closed = false;
    promo->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
    promo->Setup(41, url);
    // Waits for whichever outcome comes first, so a failed download does not run into the time
    // limit. The select state may not exist yet in the early frames, hence the null check.
    ASSERT_TRUE(w.host.RunUntil([&] {
      return closed || (promo->selectState() &&
                        promo->selectState()->IsState(static_cast<int>(Vantor::PromoImagePresenter::State::Main)));
    }));
    EXPECT_EQ(closed, !c.shown);
    EXPECT_EQ(w.ui->Count(UIType::NowLoading_Simple), 1);
    EXPECT_FALSE(Vantor::PlayerPrefsController::IsNotShowPromoImageToday(41));
    if (!c.shown) continue;
    eng::ui::Image& image = *promo->view()->m_MainImage;
    EXPECT_TRUE(image.sceneObject().activeSelf());
    ASSERT_NE(image.sprite(), nullptr);
    // The size is the PNG's own 3 by 2 pixels, not the size given by the layout.
    EXPECT_EQ(image.rectTransform().sizeDelta(), (eng::Vector2{3, 2}));
    promo->view()->OnPressCancel();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Vantor::PlayerPrefsController::IsNotShowPromoImageToday(41));
  }
}

// CreateBanner takes an index into the banner list. With one banner installed, index 1 is out of
// range and creates nothing, and index 0 creates the screen, parents it to the home and passes it
// the row.
TEST(HomePresenter, CreateBannerPutsTheBannerScreenUnderTheBannerAnchor) {
  ChildWorld w;
  Vantor::UIPresenterFactory::Register<Vantor::HomeBannerPresenter>(UIType::Home_Banner);
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  // The asset path is derived from the number 4, which has to match the banner's asset_id below or
  // the view would not be found.
  const std::string path = Vantor::PathUtility::GetBannerPrefab(4);
  if (!registry.Contains(path))
    registry.Add(path, [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = Vantor::layouts::WindowRoot(b, "UIHomeBanner");
      root.Add<eng::anim::Animator>().SetController(Vantor::layouts::StandardWindowAnimator());
      root.Add<Vantor::HomeBannerView>();
    });
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  auto banner = PopUpBanner("UIBannerPop", "");
  banner->asset_id = 4;
  // The display period has to contain kNow, or the banner would not count as current.
  banner->start_at = kNow - 10;
  banner->end_at = kNow + 1000;
  set->m_banner_item_list = std::vector{banner};
  w.Install(set);
  HomePresenter& p = w.Open();
  ASSERT_TRUE(w.UntilMain());
  p.CreateBanner(1);
  EXPECT_FALSE(p.bannerPresenter) << "beyond the list";
  p.CreateBanner(0);
  ASSERT_TRUE(p.bannerPresenter);
  EXPECT_EQ(p.dispBannerIndex, 0);
  EXPECT_EQ(p.bannerPresenter->node().parent(), static_cast<Vantor::IBehaviour*>(&p)) << "a child of the home screen";
  EXPECT_EQ(p.bannerPresenter->banner, banner);
  // The view arrives some frames after the presenter, so the presenter pointer is tested again on
  // each pass before it is used.
  ASSERT_TRUE(w.host.RunUntil([&] { return p.bannerPresenter && p.bannerPresenter->view() != nullptr; }));
  EXPECT_EQ(p.bannerPresenter->view()->banner, banner);
}

}  // namespace home_child_test
