/*
 * Opens the main menu in a test world, presses its entries and checks which screen or sequence
 * follows. A press is noted and taken up in the select state; most entries open a screen, the menu
 * waits for that screen's answer, and the answer decides between returning to the select state and
 * leaving for the title. Helpers set up a device after an account switch and check the shared ways
 * of leaving. The last tests cover the menu sequence, which holds back its ready flag when the
 * player returns from a tutorial battle started in the guide.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "core/app/ActionLimitType.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/MenuSequence.h"
#include "features/home/menu/MenuWorld.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/GuidePresenter.h"
#include "ui/connection/HeartBeat.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"

namespace {

using menu_test::MenuWorld;
using Vantor::MenuPresenter;
using Vantor::PlayerPrefsController;
using Vantor::SequenceType;
using Vantor::UIAnswer;
using Vantor::UIType;
using State = MenuPresenter::State;
using Button = Vantor::UIEvent::OnPressUIMenuButtonType;

// An answer as a dialog screen would give it, with only the chosen button filled in.
std::shared_ptr<UIAnswer::SystemDialog> Dialog(UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  return answer;
}
std::shared_ptr<UIAnswer::AccountSwitched> Switched(bool on) {
  auto answer = std::make_shared<UIAnswer::AccountSwitched>();
  answer->isSwitched = on;
  return answer;
}

TEST(MenuPresenter, EachEntryOpensItsScreenAndComesBackWhenItCloses) {
  struct Case {
    const char* button;  // in the "UIMenu" layout
    std::optional<UIType> opened;  // none: the menu stays as it is
  };
  const Case cases[] = {
      {"ProfileButton", UIType::Menu_Profile},
      {"SettingButton", UIType::Menu_Config},
      {"EntertainmentButton", UIType::WebView},
      {"GuideButton", UIType::Menu_Guide},
      {"AccountSettingButton", UIType::Menu_Account_Config},
      {"AccountSwitchButton", UIType::Menu_Account_Switch},
      {"HelpButton", UIType::WebView},
      {"ReacquisitionButton", UIType::Menu_AssetReacquisition},
      {"VariousNotationButton", UIType::WebView},
      {"ContactUsButton", UIType::Menu_Contact},
      {"ItemListButton", UIType::Menu_ItemList},
      {"PrivacyPolicyButton", std::nullopt},
      {"TermsofserviceButton", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MenuWorld w;
    MenuPresenter& menu = w.Open();
    // Counted after the menu is open, so the menu's own screen is not taken for one opened by the
    // press.
    const size_t before = w.ui->Opened().size();
    eng::Transform* node = menu.view()->transform().Find(std::string("Buttons/") + c.button);
    ASSERT_NE(node, nullptr);
    // Clicks the button of the layout and not a method of the view, so the wiring from layout to
    // presenter is covered as well.
    node->sceneObject().GetComponent<eng::ui::Button>()->onClick.Invoke();
    w.host.Frames(3);
    const std::vector<UIType> opened = w.ui->Opened();
    if (!c.opened) {
      EXPECT_EQ(opened.size(), before);
      EXPECT_EQ(w.State(), State::WaitSelect);
      EXPECT_FALSE(w.Change());
      continue;
    }
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), *c.opened);
    // While the screen is open the menu has left its select state, which is what keeps further
    // presses waiting.
    EXPECT_NE(w.State(), State::WaitSelect);
    // Closed by itself (or cancelled), every entry's screen hands the menu back.
    w.Answer(*c.opened, Dialog(UIAnswer::SystemDialog::AnswerType::Cancel));
    EXPECT_EQ(w.State(), State::WaitSelect);
    EXPECT_FALSE(w.Change());
  }
}

TEST(MenuPresenter, EachWebEntryOpensItsPageInItsFrame) {
  using Vantor::WebViewType;
  using Vantor::WebViewUIType;
  using Vantor::WebViewUtility;
  struct Case {
    Button press;
    WebViewType page;
    WebViewUIType frame;
  };
  const Case cases[] = {{Button::Entertainment, WebViewType::Entame, WebViewUIType::Entame},
                        {Button::Help, WebViewType::Help, WebViewUIType::Help},
                        {Button::VariousNotation, WebViewType::Legal, WebViewUIType::Legal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.press));
    MenuWorld w;
    // The real web view needs its layouts registered, and both must be in place before the entry
    // is pressed.
    w.ui->realWebView = true;
    Vantor::RegisterWebViewLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    w.Open().view()->m_OnPressUIMenuButton.Invoke(c.press);
    w.host.Frames(3);
    auto* web = w.ui->Last<Vantor::WebViewPresenter>(UIType::WebView);
    ASSERT_NE(web, nullptr);
    // rfind with position 0 can only match at the start, so this asks whether the URL begins with
    // the page's address; whatever follows it is left open.
    EXPECT_EQ(web->url().rfind(WebViewUtility::GetURL(c.page), 0), 0u) << web->url();
    EXPECT_EQ(web->uiPath(), WebViewUtility::GetUIPath(c.frame));
  }
}

TEST(MenuPresenter, PressesMadeTogetherAreTakenInTheFixedOrderEachAfterTheLastScreenClosed) {
  MenuWorld w;
  MenuPresenter& menu = w.Open();
  // Help is pressed first, yet the profile opens first: the order of the entries decides, not the
  // order of the presses.
  menu.view()->OnPressHelp();
  menu.view()->OnPressProfile();
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Menu_Profile), 1);
  EXPECT_EQ(w.ui->Count(UIType::WebView), 0);
  // A press made while the profile is open waits its turn too.
  menu.view()->OnPressItemList();
  w.host.Frames(3);
  EXPECT_EQ(w.ui->Count(UIType::Menu_ItemList), 0);

  w.Answer(UIType::Menu_Profile);
  w.host.Frames(2);
  // The help press from the start was kept through the whole profile screen and is taken now,
  // before the item list that was pressed later.
  EXPECT_EQ(w.ui->Count(UIType::WebView), 1);
  EXPECT_EQ(w.ui->Count(UIType::Menu_ItemList), 0);
  w.Answer(UIType::WebView);
  w.host.Frames(2);
  EXPECT_EQ(w.ui->Count(UIType::Menu_ItemList), 1);
}

TEST(MenuPresenter, RankingChangesTheSequenceUnlessALimitIsInForceThenToastsAndStays) {
  {
    // The inner block destroys this world before the one with a limit is built.
    MenuWorld w;
    w.Open().view()->OnPressRanking();
    w.host.Frames(2);
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Ranking);
    EXPECT_EQ(w.Change()->screenEffectType, Vantor::ScreenEffectType::None);
    EXPECT_FALSE(w.Change()->force);
  }

  MenuWorld w;
  w.texts->texts = {{"ActionLimit_Ranking", "ランキング"}};
  // Works on a copy of the master data, so the world's own set stays without the limit.
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  auto limit = std::make_shared<MasterData::MActionLimit>();
  limit->id = 1;
  limit->ui_type = static_cast<int32_t>(Vantor::ActionLimitType::RANKING);
  limit->toast_text = "集計中";
  limit->ui_text = "休止中";
  // From 0 to the largest 32-bit value, so the limit is in force whatever the clock says.
  limit->start_at = 0;
  limit->end_at = std::numeric_limits<int32_t>::max();
  set->m_action_limit_list = std::vector<std::shared_ptr<MasterData::MActionLimit>>{limit};
  set->Setup();
  // Has to be installed before the menu opens, because the button already shows the limit's text
  // then.
  Vantor::MasterDataManager::SetMasterDataSet(set);
  MenuPresenter& menu = w.Open();
  // The button shows the limit from the start ...
  Vantor::CommonActionLimitViewItem& button = *menu.view()->m_RankingButton;
  EXPECT_TRUE(button.Text()->sceneObject().activeSelf());
  EXPECT_EQ(button.Text()->text(), "休止中");
  // ... and a press is refused with the limit's toast.
  menu.view()->OnPressRanking();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ToastTitle() == "ランキング"; }));
  EXPECT_EQ(w.ui->Last<Vantor::ToastPresenter>(UIType::Toast)->data->subText, "集計中");
  // The refused press is used up. If its flag stayed set, the menu would still hold a ranking
  // press to take up.
  EXPECT_FALSE(menu.flag.HasFlag(MenuPresenter::Flag::OnPressRanking));
  EXPECT_FALSE(w.Change());
  EXPECT_EQ(w.State(), State::WaitSelect);
}

// The device after a take-over switch: the new account's credentials held and stored, a player set and a
// display id of the account that was left, and a running heartbeat.
struct SwitchedDevice {
  // Credentials are set both in the HTTP client and in the stored preferences, because the checks
  // below look at the two separately.
  explicit SwitchedDevice(MenuWorld& w) : world(w) {
    const Vantor::AuthData switched("uuid-2", "pw-2");
    w.http->SetAuthData(switched);
    PlayerPrefsController::SaveAuthData(switched);
    w.http->SetAuthVersion("v7");
    PlayerPrefsController::SavePlayerDisplayId(42);
    Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
    beat = &eng::CreateObject("HeartBeat").AddComponent<Vantor::HeartBeat>();
    beat->SetRun();
  }
  // The heartbeat is a single instance that would outlive the test. Tests declare the device after
  // the world, so it is destroyed first.
  ~SwitchedDevice() { Vantor::HeartBeat::DestroyInstance(); }
  MenuWorld& world;
  Vantor::HeartBeat* beat = nullptr;
};

// The menu has asked for Title with its effect, not forced, and ended its select state.
void ExpectLeftForTitle(MenuWorld& w, MenuPresenter& menu) {
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Title);
  // The expected effect is asked of the manager, so the check follows its choice for the title
  // instead of naming one.
  EXPECT_EQ(w.Change()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Title));
  EXPECT_FALSE(w.Change()->force);
  EXPECT_TRUE(menu.selectState()->IsTerm());
}

// The switched account's credentials, stored and held, for the title to log in with.
void ExpectSwitchedAccountKept(MenuWorld& w) {
  ASSERT_TRUE(PlayerPrefsController::LoadAuthData());
  EXPECT_EQ(PlayerPrefsController::LoadAuthData()->uuid, "uuid-2");
  ASSERT_TRUE(w.http->authData());
  EXPECT_EQ(w.http->authData()->uuid, "uuid-2");
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "v7");
}

TEST(MenuPresenter, AConfirmedSwitchLogsOutKeepingTheSwitchedAccountAndGoesToTitle) {
  struct Case {
    const char* name;
    Vantor::UIAnswerPtr answer;
    bool toTitle;
  };
  const Case cases[] = {{"switched", Switched(true), true},
                        {"not switched", Switched(false), false},
                        {"closed by itself", UIAnswer::closeOneSelf, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    SwitchedDevice device(w);
    MenuPresenter& menu = w.Open();
    menu.view()->OnPressAccountSwitch();
    w.host.Frames(2);
    w.Answer(UIType::Menu_Account_Switch, c.answer);
    if (!c.toTitle) {
      EXPECT_EQ(w.State(), State::WaitSelect);
      EXPECT_FALSE(w.Change());
      // Without a switch there is no logout: the player data stays and the heartbeat keeps
      // running.
      EXPECT_NE(Vantor::PlayerDataManager::GetPlayerDataSet(), nullptr);
      EXPECT_TRUE(device.beat->IsRunning());
      continue;
    }
    ExpectLeftForTitle(w, menu);
    EXPECT_FALSE(device.beat->IsRunning());
    // Logged out of what the old account left, while the title can still log the switched account in.
    EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet(), nullptr);
    // A display id of 0 means that none is stored; the 42 of the account that was left is gone.
    EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), 0);
    ExpectSwitchedAccountKept(w);
  }
}

TEST(MenuPresenter, TheBackToTitleButtonGoesToTitleWithoutLoggingOut) {
  MenuWorld w;
  SwitchedDevice device(w);
  MenuPresenter& menu = w.Open();
  menu.view()->OnPressBackToTitle();
  w.host.Frames(2);
  ExpectLeftForTitle(w, menu);
  // The heartbeat stops here too, so that belongs to leaving for the title and not to the logout.
  // The player data and the display id 42 stay.
  EXPECT_FALSE(device.beat->IsRunning());
  EXPECT_NE(Vantor::PlayerDataManager::GetPlayerDataSet(), nullptr);
  EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), 42);
  ExpectSwitchedAccountKept(w);
}

TEST(MenuPresenter, TheReDownloadScreenLeadsToTitleOnlyWhenAccepted) {
  // Only Select01 accepts. The second button and the cancel both lead back to the menu.
  for (auto type : {UIAnswer::SystemDialog::AnswerType::Select01, UIAnswer::SystemDialog::AnswerType::Select02,
                    UIAnswer::SystemDialog::AnswerType::Cancel}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool accepted = type == UIAnswer::SystemDialog::AnswerType::Select01;
    MenuWorld w;
    MenuPresenter& menu = w.Open();
    menu.view()->OnPressReacquisition();
    w.host.Frames(2);
    w.Answer(UIType::Menu_AssetReacquisition, Dialog(type));
    if (!accepted) {
      EXPECT_EQ(w.State(), State::WaitSelect);
      EXPECT_FALSE(w.Change());
      continue;
    }
    ExpectLeftForTitle(w, menu);
  }
}

TEST(MenuSequence, ReadyOnceTheMenuIsSetUpUnlessComingBackFromAGuideTutorialBattle) {
  struct Case {
    const char* name;
    std::optional<bool> cached;  // the MenuCache hint, none: no entry
  };
  for (const Case& c : {Case{"no hint", std::nullopt}, Case{"hint off", false}, Case{"hint on", true}}) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    // Only the menu is listed for the factory and the guide is not, so the test has to give the
    // guide's report itself further down.
    w.ui->factoryTypes = {UIType::Menu};
    if (c.cached) w.CacheGuideTutorialBattle(*c.cached);
    auto sequence = Vantor::MakeNode<Vantor::MenuSequence>(*w.manager, w.manager->refTransform());
    sequence->sequenceType = SequenceType::Menu;
    // Ready is set on purpose before OnCreate, to show that OnCreate takes it away until the menu
    // is set up.
    sequence->AddSequenceFlag(Vantor::SequenceFlag::Ready | Vantor::SequenceFlag::EnableAbort);
    sequence->OnCreate();
    EXPECT_FALSE(sequence->HasSequenceFlag(Vantor::SequenceFlag::Ready));
    w.manager->SetCurrentSequence(sequence);
    ASSERT_TRUE(w.host.RunUntil([&] { return sequence->HasSequenceFlag(Vantor::SequenceFlag::SetupDone); }));
    ASSERT_TRUE(sequence->menuPresenter);
    // A missing hint and a hint that is off mean the same; only a hint that is on holds Ready
    // back.
    const bool guide = c.cached.value_or(false);
    // Some frames after the setup, so that a Ready that comes too early or a guide that opens late
    // would be seen.
    w.host.Frames(3);
    EXPECT_EQ(sequence->HasSequenceFlag(Vantor::SequenceFlag::Ready), !guide);
    EXPECT_EQ(w.ui->Count(UIType::Menu_Guide), guide ? 1 : 0);
    if (!guide) continue;
    // The guide's list open again ends the change; the hint is the guide's to remove.
    sequence->menuPresenter->OnGuideTutorialBattle();
    EXPECT_TRUE(sequence->HasSequenceFlag(Vantor::SequenceFlag::Ready));
    EXPECT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::Menu));
  }
}

// Back from a tutorial battle chosen in the guide: the menu opens the real guide by itself, the guide its
// tutorial-battle list, and the list's report that it is open again reaches the menu sequence through the guide
// and the menu, which ends the sequence's change.
TEST(MenuSequence, TheGuidesTutorialBattleListOpenAgainReachesTheSequenceThroughTheGuideAndTheMenu) {
  MenuWorld w;
  Vantor::RegisterGuideScreens();
  Vantor::RegisterBattleTutorialScreens();
  // All three screens are listed, so the report travels through the presenters themselves and
  // nothing is called by hand as in the test before.
  w.ui->factoryTypes = {UIType::Menu, UIType::Menu_Guide, UIType::Menu_Guide_TutorialBattle};
  w.CacheGuideTutorialBattle(true);
  auto sequence = Vantor::MakeNode<Vantor::MenuSequence>(*w.manager, w.manager->refTransform());
  sequence->sequenceType = SequenceType::Menu;
  sequence->AddSequenceFlag(Vantor::SequenceFlag::Ready | Vantor::SequenceFlag::EnableAbort);
  sequence->OnCreate();
  w.manager->SetCurrentSequence(sequence);
  // An assertion, because waiting for Ready below makes sense only once the list is open.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Menu_Guide_TutorialBattle) != nullptr; }, 120));
  EXPECT_NE(w.ui->Last<Vantor::GuidePresenter>(UIType::Menu_Guide), nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return sequence->HasSequenceFlag(Vantor::SequenceFlag::Ready); }, 120));
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::Menu));  // the guide took the hint
}

}  // namespace
