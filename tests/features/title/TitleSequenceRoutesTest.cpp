/*
 * Follows the title sequence along its routes: straight to Home, held at the login screen, back to
 * the tap after maintenance, into an unfinished battle, or restarted. A test prepares stored
 * credentials, cache entries and server answers, calls Start, and then alternates between waiting
 * for a state or screen and acting as the player. The route is checked through the recorded trace
 * of states, the request counts and the sequence asked for at the end. Preparation has to come
 * before the step that reads it, which is why answers are changed between taps and not after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/flow/BattleMatchCache.h"
#include "core/korvet/CacheManager.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitleWorld.h"

namespace title_test {
namespace {

using Vantor::CacheKey;

TEST(TitleSequenceRoutes, StoredCredentialsWithoutAnSdkGoHomeWithoutALoginScreen) {
  TitleWorld w;
  TitleWorld::StoreCredentials();
  TitleWorld::Player();
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  // Idle frames show that the state holds by itself and was not just passed through.
  w.host.Frames(5);
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::WaitTap)) << "waits for the tap";
  ASSERT_NE(w.title->titlePresenter(), nullptr);
  EXPECT_EQ(w.Open(UIType::Title).size(), 1u);

  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToEnd());
  // The whole trace is compared, order included. SimpleLogin is passed through although its screen
  // never opens, and ConfirmReconnection is missing because the login reply offers no battle.
  EXPECT_EQ(w.Trace(), States({TS::Init, TS::FetchTitleScreenData, TS::SDKInit, TS::WaitTap, TS::SelectLanguage,
                               TS::SDKLogin, TS::SimpleLogin, TS::Login, TS::FetchMaintenanceData,
                               TS::FetchPlayerData, TS::FetchExternalServicePlayerData, TS::UpdateFCMToken,
                               TS::CreateTakeOverID, TS::UpdateDeviceId, TS::UpdateAsset, TS::End}));
  EXPECT_TRUE(w.WentTo(SequenceType::Home, false));
  EXPECT_TRUE(w.Open(UIType::SimpleLogin).empty());
  EXPECT_EQ(w.Reports(), (std::vector<std::string>{"2:start"}));
  EXPECT_EQ(w.Count("title/screen"), 1u);
  EXPECT_EQ(w.Count("title/maintenance"), 1u);
  EXPECT_EQ(w.Count("player/login"), 1u);
  // The asset step brought the downloadable bundles up to date (an empty set: nothing asked, nothing fetched).
  EXPECT_EQ(w.Count("master/ab"), 1u);
  EXPECT_TRUE(w.Open(UIType::Download_Confirm).empty());
  // The constants of the login reply must be in place by the time the title hands over to Home.
  EXPECT_NE(w.http->serverConstDefine(), nullptr);
  EXPECT_EQ(w.title->reversionParameter(), nullptr);
}

TEST(TitleSequenceRoutes, WithoutStoredCredentialsTheLoginScreenHoldsTheTitle) {
  TitleWorld w;
  TitleWorld::Player();
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToState(TS::SimpleLogin));
  // Entering the state and showing its screen are separate moments, so the screen needs a wait of
  // its own before it can be closed.
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::SimpleLogin).empty(); }, 30));
  // A close without a login or register choice leaves the title waiting here.
  ASSERT_TRUE(w.Close(UIType::SimpleLogin, nullptr));
  w.host.Frames(10);
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::SimpleLogin));
  EXPECT_FALSE(w.Change());
}

TEST(TitleSequenceRoutes, AFailedTitleFetchShowsNothingAndTheDefaultLook) {
  TitleWorld w;
  // A transport error under a SUCCESS status. Unlike the failures after the tap, this one must
  // neither open a dialog nor restart the title.
  w.Answer("title/screen", Reply{ResponseStatus::SUCCESS, {}, true});
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  EXPECT_FALSE(w.title->titleScreenResult());
  EXPECT_EQ(w.Dialog(), nullptr);
  EXPECT_FALSE(w.Change());
  ASSERT_NE(w.title->titlePresenter(), nullptr);
  // The presenter is still opened, with no data, which leaves it to the default look.
  EXPECT_FALSE(w.title->titlePresenter()->data);
}

TEST(TitleSequenceRoutes, TheServerLookReachesTheTitleScreen) {
  TitleWorld w;
  Vantor::TitleScreen::ResponseData look;
  look.result = std::make_shared<Vantor::TitleScreen::Result>();
  look.result->title_type = 1;
  // The same value is checked at both ends, first in the result kept by the sequence and then in
  // the data handed to the presenter, so a loss between the two would show.
  look.result->anim_ids = "3,4";
  w.Answer("title/screen", Body(look));
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.title->titleScreenResult());
  EXPECT_EQ(w.title->titleScreenResult()->anim_ids, "3,4");
  ASSERT_NE(w.title->titlePresenter(), nullptr);
  ASSERT_TRUE(w.title->titlePresenter()->data);
  EXPECT_EQ(w.title->titlePresenter()->data->anim_ids, "3,4");
}

TEST(TitleSequenceRoutes, MaintenanceAfterLoginWaitsForANewTapThatRunsTheChecksAgain) {
  TitleWorld w;
  TitleWorld::StoreCredentials();
  TitleWorld::Player();
  w.Answer("title/maintenance", MaintenanceReply(true));
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Maintenance).empty(); }));
  // The maintenance screen opens while its state is still running; closing it is what sends the
  // sequence back to WaitTap.
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::FetchMaintenanceData));
  auto* maintenance = dynamic_cast<Vantor::MaintenancePresenter*>(w.Open(UIType::Maintenance).front());
  ASSERT_NE(maintenance, nullptr);
  EXPECT_EQ(maintenance->data().notice_text, "工事中");
  EXPECT_EQ(maintenance->viewPath(), Vantor::PathUtility::GetLocalUIPrefabPath("UIMaintenance"));
  ASSERT_TRUE(w.Close(UIType::Maintenance, nullptr));
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  EXPECT_FALSE(w.Change()) << "maintenance is no restart";
  // Maintenance stopped the first pass before the player login, so the login is sent only after
  // the second tap.
  EXPECT_EQ(w.Count("player/login"), 0u);

  // Drops the states of the first pass, so the comparison below starts at the second tap.
  w.title->trace.clear();
  // Must be replaced before the tap, because the second pass fetches maintenance again and would
  // otherwise meet the same notice.
  w.Answer("title/maintenance", MaintenanceReply(false));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToEnd());
  const std::vector<int> again = w.Trace();
  // Guards the iterator range below: begin() + 5 would run past the end of a shorter trace.
  ASSERT_GE(again.size(), 5u);
  EXPECT_EQ(std::vector<int>(again.begin(), again.begin() + 5),
            States({TS::SelectLanguage, TS::SDKLogin, TS::SimpleLogin, TS::Login, TS::FetchMaintenanceData}));
  // One fetch for each tap: the first answer is not reused.
  EXPECT_EQ(w.Count("title/maintenance"), 2u);
  EXPECT_TRUE(w.WentTo(SequenceType::Home, false));
  EXPECT_EQ(w.Open(UIType::Title).size(), 1u) << "the screen is made once per title";
}

TEST(TitleSequenceRoutes, AnUnfinishedBattleIsOfferedAndTheAnswerPicksTheWay) {
  struct Case {
    const char* name;
    Answer answer;
    SequenceType to;
  };
  const std::vector<Case> cases = {
      {"yes resumes the battle", Answer::Select01, SequenceType::BattleMatch},
      {"cancel goes home", Answer::Cancel, SequenceType::Home},
  };
  // Both cases get the same login reply, so the answer to the dialog alone decides where the title
  // goes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleWorld w;
    TitleWorld::StoreCredentials();
    TitleWorld::Player();
    auto reversion = std::make_shared<Vantor::ReversionParameter>();
    reversion->session = "sess-1";
    reversion->endpoint = "wss://127.0.0.1:9000/battle";
    w.Answer("player/login", LoginReply(reversion));
    w.Start();
    ASSERT_TRUE(w.RunToState(TS::WaitTap));
    ASSERT_TRUE(w.Tap());
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
    EXPECT_EQ(w.StateOf(), static_cast<int>(TS::ConfirmReconnection));
    // Kept by the sequence while the dialog is open, since the session and endpoint are needed if
    // the player says yes.
    ASSERT_NE(w.title->reversionParameter(), nullptr);
    EXPECT_FALSE(w.Dialog()->model->enableClickArea);
    EXPECT_EQ(w.Dialog()->model->messageLabel, "対戦に戻りますか");

    ASSERT_TRUE(w.AnswerDialog(c.answer));
    ASSERT_TRUE(w.RunToEnd());
    EXPECT_TRUE(w.WentTo(c.to, false));
    auto cache = w.vm->cache->Get<Vantor::BattleMatchCache>(CacheKey::BattleMatch);
    // On the way back to battle the session "sess-1" and its endpoint are handed over through the
    // cache. The entry is compared as a whole against a default one with three fields set, so a
    // stray value in a compared field would fail too.
    if (c.to == SequenceType::BattleMatch) {
      ASSERT_NE(cache, nullptr);
      Vantor::BattleMatchCache expected;
      expected.battleType = Vantor::BattleConstDefines::BattleType::Reconnection;
      expected.reconnectionSessionId = "sess-1";
      expected.reconnectionEndPoint = "wss://127.0.0.1:9000/battle";
      EXPECT_EQ(*cache, expected);
    } else {
      // Cancelling leaves no cache entry and drops the parameter, so nothing of the old battle
      // goes along to Home.
      EXPECT_EQ(cache, nullptr);
      EXPECT_EQ(w.title->reversionParameter(), nullptr);
    }
  }
}

TEST(TitleSequenceRoutes, AnAssetReacquisitionSkipsTheTapEndsWithAToastAndOneRestart) {
  TitleWorld w;
  TitleWorld::StoreCredentials();
  TitleWorld::Player();
  // Set before Start, as the sequence looks for this entry when it comes to wait for the tap.
  w.vm->cache->Set(CacheKey::AssetReacquisition, true);
  w.Start();
  // No tap is made anywhere in this part: the toast has to come up without one.
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::Toast).empty(); }));
  EXPECT_TRUE(w.title->isCacheCleared());
  EXPECT_TRUE(w.title->assetReacquisition());
  EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::AssetReacquisition)) << "consumed by the wait for the tap";
  // End is already reached here, but the change of sequence is held back until the toast is
  // closed.
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::End));
  EXPECT_FALSE(w.Change());

  ASSERT_TRUE(w.Close(UIType::Toast, nullptr));
  ASSERT_TRUE(w.RunToEnd());
  EXPECT_TRUE(w.WentTo(SequenceType::Title, true));

  // The next instance has no entry: it waits for the tap as usual.
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  w.host.Frames(5);
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::WaitTap));
  // The entry was consumed by the first instance, so the new one neither skips the tap nor clears
  // the cache.
  EXPECT_FALSE(w.title->isCacheCleared());
}

TEST(TitleSequenceRoutes, TheAssetCacheIsClearedOncePerInstance) {
  TitleWorld w;
  // The stored hash serves as the marker: clearing the cache empties it.
  Vantor::PlayerPrefsController::SaveAssetBundleHash("h-1");
  w.Start();
  w.title->ClearAssetbundleCache();
  EXPECT_TRUE(w.title->isCacheCleared());
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadAssetBundleHash(), "");
  // A new hash is saved between the two calls. If the second call cleared again, "h-2" would be
  // gone; that it survives shows the call did nothing.
  Vantor::PlayerPrefsController::SaveAssetBundleHash("h-2");
  w.title->ClearAssetbundleCache();
  EXPECT_EQ(Vantor::PlayerPrefsController::LoadAssetBundleHash(), "h-2");
}

TEST(TitleSequenceRoutes, TheTitleScreenLogOutRestartsTheTitle) {
  TitleWorld w;
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  // The event is raised directly on the presenter, and no frame runs before the checks, so the
  // restart must be requested within the call itself.
  w.title->titlePresenter()->onLogOut().Invoke();
  EXPECT_TRUE(w.Ended());
  EXPECT_TRUE(w.WentTo(SequenceType::Title, true));
}

}  // namespace
}  // namespace title_test
