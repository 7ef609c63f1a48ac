/*
 * Checks the profile screen, its data builders and its pop-ups on the test host, without an API
 * peer. Builders are called directly with small tables; screen tests press through the view,
 * answer the opened pop-ups by hand and run frames until the state machine arrives. The master
 * data set, the stored credentials, the clipboard and the word list are reached through static
 * calls, so a test sets what it needs before using them. The last test also starts a scripted SDK
 * channel to follow the way back to the title when logout gives no reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerPrefsController.h"
#include "features/home/HomeWorld.h"
#include "features/home/profile/ProfileWorld.h"
#include "features/sdk/FilterSensitiveWords.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/services/device/Device.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace profile_screen_test {

using home_test::HomeUIController;
using profile_test::Icon;
using profile_test::Rank;
using profile_test::Title;
using Vantor::MenuChangeTitleIconData;
using Vantor::MenuChangeUserIconData;
using Vantor::MenuProfileData;
using Vantor::MenuProfilePresenter;
using Vantor::UIType;
using State = MenuProfilePresenter::State;
using World = profile_test::ProfileWorld<home_test::HomeWorld>;

TEST(MenuProfileData, TheGaugeRunsFromTheRankBelowAndMissingRowsLeaveZeros) {
  struct Case {
    const char* label;
    int32_t rank;
    int32_t min, max, rankAsset;
  };
  // Rank 2 runs from the end of rank 1, 100, to its own end, 300. Rank 1 has no row below it and
  // starts at 0. Rank 9 has no row at all, so both limits and the asset number stay 0.
  const Case cases[] = {{"second rank", 2, 100, 300, 302}, {"first rank: nothing below", 1, 0, 100, 301},
                        {"unknown rank", 9, 0, 0, 0}};
  World w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A copy takes the changed rank, so w.player keeps its own for the other checks.
    PlayerData::TPlayer player = *w.player;
    player.m_rank_id = c.rank;
    const MenuProfileData data = MenuProfileData::Build(player);
    EXPECT_EQ(data.rankGaugeMin, c.min);
    EXPECT_EQ(data.rankGaugeMax, c.max);
    EXPECT_EQ(data.rankAssetId, c.rankAsset);
    // Icon and title are looked up apart from the rank, so they are found even when the rank is
    // unknown.
    EXPECT_EQ(data.iconAssetId, 101);
    EXPECT_EQ(data.titleAssetId, 201);
    EXPECT_EQ(data.userId, 123456789);
  }
  // Empty tables keep the defaults.
  auto empty = std::make_shared<MasterData::MasterDataSet>();
  empty->Setup();
  Vantor::MasterDataManager::SetMasterDataSet(empty);
  const MenuProfileData bare = MenuProfileData::Build(*w.player);
  // A missing row gives asset number 0, the same number that makes the screen hide a part.
  EXPECT_EQ(bare.iconAssetId, 0);
  EXPECT_EQ(bare.rankGaugeMax, 0);
  // The name is left unset and not filled with a placeholder, so a reader has to test it first.
  EXPECT_FALSE(bare.rankName.has_value());
}

TEST(MenuProfileView, TheRankLabelHasAtLeastTwoDigits) {
  // Two digits are a minimum and not a fixed width: 7 is padded to 07, while 123 is not cut.
  EXPECT_EQ(Vantor::MenuProfileView::RankLabelSprite(7), "ui_rank_lbl_07");
  EXPECT_EQ(Vantor::MenuProfileView::RankLabelSprite(12), "ui_rank_lbl_12");
  EXPECT_EQ(Vantor::MenuProfileView::RankLabelSprite(123), "ui_rank_lbl_123");
}

TEST(ProfilePickers, IconsAreOwnedOnesAndTitlesAddCategoryOneLocked) {
  const std::vector<std::shared_ptr<MasterData::MIcon>> icons = {Icon(1, 101, 2), Icon(2, 102, 1), Icon(3, 103, 1),
                                                                 Icon(4, 104, 1)};
  auto ownedIcon = [](int32_t id) {
    auto t = std::make_shared<PlayerData::TIcon>();
    t->m_icon_id = id;
    return t;
  };
  // The owned icons arrive as 1, 4, 2, an order that must not show in the list. The last argument
  // is the id of the equipped icon.
  const auto iconData = MenuChangeUserIconData::Build(icons, {ownedIcon(1), ownedIcon(4), ownedIcon(2)}, 1);
  std::vector<int32_t> listed;
  for (const auto& cell : iconData->icons) listed.push_back(cell->model->id);
  // By sort, equal sorts in master order; the unowned icon 3 of the same sort is left out.
  EXPECT_EQ(listed, (std::vector<int32_t>{2, 4, 1}));
  // Despite its name this holds the asset number of the equipped icon, 101, and not its id, 1.
  EXPECT_EQ(iconData->iconId, 101);
  // Index 2 is icon 1, the equipped one. It starts out selected too, so applying without a choice
  // means keeping it.
  EXPECT_TRUE(iconData->icons[2]->model->isEquip && iconData->icons[2]->model->isSelect);
  EXPECT_FALSE(iconData->icons[0]->model->isEquip);

  const std::vector<std::shared_ptr<MasterData::MTitle>> titles = {Title(1, 201, 1, 0), Title(2, 202, 2, 1),
                                                                   Title(3, 203, 0, 0)};
  auto ownedTitle = std::make_shared<PlayerData::TTitle>();
  ownedTitle->m_title_id = 1;
  // Title 1 is listed because it is owned. Title 2 is not owned, but its category, the last
  // argument, is 1, so it is listed as locked. Title 3 is neither owned nor of that category and
  // is dropped.
  const auto titleData = MenuChangeTitleIconData::Build(titles, {ownedTitle}, 1);
  ASSERT_EQ(titleData->titles.size(), 2u);
  EXPECT_EQ(titleData->titles[0]->model->id, 1);
  EXPECT_FALSE(titleData->titles[0]->model->isLock);
  EXPECT_EQ(titleData->titles[1]->model->id, 2);
  EXPECT_TRUE(titleData->titles[1]->model->isLock);
  ASSERT_TRUE(titleData->equipTitle);
  EXPECT_EQ(titleData->equipTitle->id, 1);
}

TEST(MenuProfileScreen, AssetNumberZeroHidesItsPartAndAPlayerUpdateRedraws) {
  World w;
  w.player->m_icon_id = 3;  // its master row has asset 103
  auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
  (*set->m_title_list)[0]->asset_id = 0;
  set->Setup();
  // The changed set is published before the profile opens. The icon then has asset 103 and the
  // title 0, so one part must show while the other is hidden.
  Vantor::MasterDataManager::SetMasterDataSet(set);
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  Vantor::MenuProfileView* v = p.view();
  EXPECT_TRUE(v->m_AvatarAnchor->sceneObject().activeSelf());
  EXPECT_FALSE(v->m_TitleAnchor->sceneObject().activeSelf());
  EXPECT_EQ(v->m_UserName->text(), "Player");
  EXPECT_EQ(v->m_userIdText->text(), "123456789");
  // The player has rank 2, so the slider spans 100 to 300, and the 150 points lie a quarter of the
  // way along.
  EXPECT_FLOAT_EQ(v->m_rankingGuageSlider->GetMinValue(), 100);
  EXPECT_FLOAT_EQ(v->m_rankingGuageSlider->GetMaxValue(), 300);
  EXPECT_FLOAT_EQ(v->m_rankingGuageSlider->GetValue(), 150);
  EXPECT_EQ(v->m_RankName.spriteName(), "ui_rank_lbl_02");
  // No channel SDK: no account-cancel button.
  EXPECT_FALSE(v->m_AccountCancelButton->sceneObject().activeSelf());

  // The update is a new object and w.player keeps the old name, so the label can change only if
  // the notified value is used. No frame runs before the check: the redraw happens inside Notify.
  auto renamed = std::make_shared<PlayerData::TPlayer>(*w.player);
  renamed->name = "Renamed";
  w.vm->subscription->Notify(renamed);
  EXPECT_EQ(v->m_UserName->text(), "Renamed");
}

TEST(MenuProfileScreen, CopyingTheIdToastsAndThePickersAnswerDecidesTheClose) {
  World w;
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  p.view()->OnPressCopyUserId();
  // The clipboard is filled within the press, before the toast has been answered.
  EXPECT_EQ(plat::device::Clipboard::GetText(), "123456789");
  auto* toast = w.Newest<Vantor::IUIPresenter>(UIType::Toast, 0);
  ASSERT_NE(toast, nullptr);
  // The screen waits for the toast to end, so without this answer it would not come back to Main.
  HomeUIController::Answer(*toast);
  ASSERT_TRUE(w.UntilIn(p, State::Main));

  // The icon picker answers switched, then the title picker answers not switched: the last one counts.
  auto answer = [](bool switched) {
    auto a = std::make_shared<Vantor::UIAnswer::ProfileSwitched>();
    a->isSwitched = switched;
    return a;
  };
  p.view()->OnPressChangeUserIcon();
  auto* icons = w.Newest<Vantor::MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon, 0);
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(icons->data);
  EXPECT_EQ(icons->data->icons.size(), 2u);
  HomeUIController::Answer(*icons, answer(true));
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  EXPECT_TRUE(p.profileSwitched->isSwitched);
  p.view()->OnPressChangeUserTitle();
  auto* titles = w.Newest<Vantor::MenuChangeTitleIconPresenter>(UIType::Menu_Change_TitleIcon, 0);
  ASSERT_NE(titles, nullptr);
  HomeUIController::Answer(*titles, answer(false));
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  // Any other answer leaves the mark alone.
  p.view()->OnPressChangeUserIcon();
  // One icon picker was already created in this test, so the search asks for more than 1.
  icons = w.Newest<Vantor::MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon, 1);
  ASSERT_NE(icons, nullptr);
  // A null answer carries no mark, so the false left by the title picker has to survive until the
  // close.
  HomeUIController::Answer(*icons, nullptr);
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  p.view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.closes == 1; }, 600));
  // Checked on its own first, so that "not switched" cannot be confused with a close that brought
  // no answer.
  ASSERT_NE(w.closeAnswer, nullptr);
  EXPECT_FALSE(w.SwitchedAnswer());
}

TEST(MenuProfileScreen, BackToTitleWithoutAnSdkGoesAtOnceAndAccountCancelsCancelDeletesNothing) {
  {
    // This world lives in its own block and is gone before the second one is created.
    World w;
    Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-1", "pw-1"));
    MenuProfilePresenter& p = w.OpenProfile();
    ASSERT_TRUE(w.UntilIn(p, State::Main));
    p.view()->OnPressAccountCancel();
    auto* dialog = w.Newest<Vantor::IUIPresenter>(UIType::SystemDialog, 0);
    ASSERT_NE(dialog, nullptr);
    auto cancel = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    cancel->answerType = Vantor::UIAnswer::SystemDialog::AnswerType::Cancel;
    HomeUIController::Answer(*dialog, cancel);
    ASSERT_TRUE(w.UntilIn(p, State::Main));
    EXPECT_TRUE(Vantor::PlayerPrefsController::LoadAuthData().has_value());
    EXPECT_FALSE(w.Change());
    // Cancel leaves the credentials in place, as checked above, so the test removes them itself.
    Vantor::PlayerPrefsController::DeleteAuthData();
  }
  World w;
  Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-1", "pw-1"));
  MenuProfilePresenter& p = w.OpenProfile();
  ASSERT_TRUE(w.UntilIn(p, State::Main));
  p.view()->OnPressBackToTitle();
  // A few frames are enough here: with no SDK started there is no logout reply to wait for.
  w.host.Frames(3);
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::Title);
  // Going back to the title also drops the stored credentials, unlike the cancelled dialog above.
  EXPECT_FALSE(Vantor::PlayerPrefsController::LoadAuthData().has_value());
}

TEST(MenuChangeUserNameView, EditsAreMaskedCutAndOnlyCleanOnesKept) {
  World w;
  // The word list is read from this asset, so it has to be added before Initialize.
  w.host.AddTestAsset("sensitivewords", std::make_shared<eng::TextAsset>("sensitivewords", "bad\n"));
  Vantor::FilterSensitiveWords::Initialize();
  eng::SceneObject& node = eng::CreateObject("Rename");
  auto& view = node.AddComponent<Vantor::MenuChangeUserNameView>();
  Vantor::MenuChangeUserNameViewModel model;
  model.max_length = Vantor::MenuChangeUserNameViewModel::MaxLengthOf(0);
  view.Setup(model);
  // The limit for argument 0 is 12: of these 13 letters the final "m" is cut.
  view.OnEndEditName("abcdefghijklm");
  EXPECT_EQ(view.inputName, std::optional<std::string>("abcdefghijkl"));
  // A masked edit after a clean one keeps the clean one.
  view.OnEndEditName("badname");
  // inputName changes on clean edits alone, so after a masked edit it no longer matches what was
  // typed last.
  EXPECT_EQ(view.inputName, std::optional<std::string>("abcdefghijkl"));
  // A pair crossing the limit is dropped whole.
  model.max_length = 2;
  view.Setup(model);
  // The emoji is one character of four UTF-8 bytes but two UTF-16 units. With a limit of 2, "a"
  // takes one unit and the pair would need units 2 and 3, so keeping half of it would leave broken
  // text.
  view.OnEndEditName("a\xF0\x9F\x98\x80");
  EXPECT_EQ(view.inputName, std::optional<std::string>("a"));
  // A first entry with a listed word leaves nothing to send.
  auto& fresh = eng::CreateObject("Rename2").AddComponent<Vantor::MenuChangeUserNameView>();
  // A new view is needed because the first one would fall back to its kept "a".
  fresh.Setup(model);
  fresh.OnEndEditName("bad");
  EXPECT_FALSE(fresh.inputName.has_value());
  // The list is shared, so it is unloaded to keep "bad" from being masked in later tests.
  Vantor::FilterSensitiveWords::Unload();
}

}  // namespace profile_screen_test

#include <filesystem>
#include <fstream>

#include "core/korvet/CoroutineObject.h"
#include "features/sdk/BridgeHandler.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkLayouts.h"
#include "platform/services/android/ScriptedActivity.h"

namespace profile_screen_test {

// A started shipped channel whose logout stays silent (the channel has none): the screen still goes back
// to the title, after five seconds.
TEST(MenuProfileScreen, BackToTitleWithASilentChannelLogoutGoesOnAfterFiveSeconds) {
  // The process id in the name keeps test processes running side by side out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("profile_sdk_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Settings");
  // The stream is a temporary and closes at the end of this statement, so the settings are
  // completely written before the world is created with this directory.
  std::ofstream(dir / "Settings" / "SDKSettings.json") << R"({"sdkType": "Bridge"})";
  eng::testing::HostOptions options;
  options.builtinDir = dir;
  {
    // The inner block ends the world's life before the directory it was given is removed.
    World w(options);
    Vantor::layouts::RegisterSdkLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    auto& activity = w.host.activity();
    // The activity's replies are scripted before InitSDK starts, because the start-up asks for
    // them. The reply to Init carries code 0, and HasLogout answers false.
    activity.On("getGameCode").Returns(std::string("G-7"));
    activity.On("getChannelCode").Returns(std::string("DOR"));
    activity.On("getChannel18").Returns(std::string("18"));
    activity.On("Init").Reply("OnSdkInitResult", R"({"code":0})");
    activity.On("HasLogout").Returns(false);
    // The coroutine object must exist before Instance() is used to start the SDK's coroutine.
    CoroutineObject::Create();
    CoroutineObject::Instance()->StartCoroutine(Vantor::SDKManager::Instance().InitSDK([] {}));
    // Start-up takes several frames, and the profile is opened after it has ended so that the
    // screen finds a running SDK.
    ASSERT_TRUE(w.host.RunUntil([] { return Vantor::SDKManager::IsInited(); }, 120));
    Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-1", "pw-1"));
    MenuProfilePresenter& p = w.OpenProfile();
    ASSERT_TRUE(w.UntilIn(p, State::Main));
    p.view()->OnPressBackToTitle();
    w.host.Frames(2);
    // The credentials are dropped at the start of the way back, long before the wait for the
    // logout is over.
    EXPECT_FALSE(Vantor::PlayerPrefsController::LoadAuthData().has_value());
    // Two frames and 4.5 seconds stay short of the five-second limit, so no change may have been
    // requested yet. The 90 frames allowed below then carry the screen past the limit.
    w.host.Seconds(4.5);
    EXPECT_FALSE(w.Change());
    EXPECT_TRUE(p.selectState()->IsState(static_cast<int>(State::BackToTitle)));
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 90));
    EXPECT_EQ(w.Change()->nextSequenceType, Vantor::SequenceType::Title);
    // These instances are reached statically and not owned by the world, so they are shut down by
    // hand while the host is still alive.
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::BridgeHandler::Instance().OnDestroy();
    Vantor::SDKBridge::Instance().OnDestroy();
  }
  std::error_code ignored;
  // The overload with an error code does not throw, so a directory that cannot be removed does not
  // fail the test.
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace profile_screen_test
