/*
 * Plays the title sequence on the "Bridge" channel, with a scripted Android activity answering the
 * SDK's start and login. Each test builds a BridgeTitle from those two replies, starts a title in
 * its TitleWorld and runs frames until a state, a screen or a dialog appears. The outcome is read
 * from the trace of states, the action reports and the change reserved in the sequence manager,
 * which carries none out. The SDK handlers are shared instances, so one BridgeTitle has to end
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/sdk/BridgeHandler.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/SdkLayouts.h"
#include "features/title/TitleWorld.h"
#include "features/title/UserNameRegisterPresenter.h"
#include "api/PlayerTutorialUpdateName.h"
#include "platform/engine/core/Application.h"
#include "platform/services/android/ScriptedActivity.h"

namespace title_test {
namespace {

inline const char* kInitOk = R"({"code":0})";
inline const char* kInitFailed = R"({"code":1})";
// The login data is JSON text inside the outer JSON, so reaching the token sdk-tok takes a second
// parse.
inline const char* kLoginOk = R"({"code":0,"data":"{\"token\":\"sdk-tok\"}"})";
inline const char* kLoginFailed = R"({"code":1})";

// The shipped channel: the app's Android layer answers the start and the login as told.
struct BridgeTitle {
  BridgeTitle(const char* init, const char* login) : w("Bridge") {
    Vantor::layouts::RegisterSdkLayouts(w.host.engine().Service<eng::PrefabRegistry>());
    auto& activity = w.host.activity();
    activity.On("getGameCode").Returns(std::string("G-7"));
    activity.On("getChannelCode").Returns(std::string("DOR"));
    activity.On("getChannel18").Returns(std::string("18"));
    activity.On("Init").Reply("OnSdkInitResult", init);
    activity.On("Login").Reply("OnSdkLoginResult", login);
    TitleWorld::Player();
  }
  // This body runs before w is destroyed, so both shared instances shut down while the engine and
  // the activity still exist.
  ~BridgeTitle() {
    Vantor::BridgeHandler::Instance().OnDestroy();
    Vantor::SDKBridge::Instance().OnDestroy();
  }
  TitleWorld w;
};

TEST(TitleSequenceSdk, AChannelLoginGoesStraightToTheAntiAddictionCheck) {
  BridgeTitle b(kInitOk, kLoginOk);
  TitleWorld& w = b.w;
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  EXPECT_TRUE(Vantor::SDKManager::IsInited());
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToEnd());
  const std::vector<int> trace = w.Trace();
  ASSERT_GE(trace.size(), 8u);
  // Three states come before WaitTap, so indexes 3 to 7 hold the five compared here; the size
  // check above keeps begin() + 8 inside the vector.
  EXPECT_EQ(std::vector<int>(trace.begin() + 3, trace.begin() + 8),
            States({TS::WaitTap, TS::SelectLanguage, TS::SDKLogin, TS::AntiAddiction, TS::Login}));
  for (TS never : {TS::SimpleLogin, TS::Register})
    EXPECT_EQ(std::count(trace.begin(), trace.end(), static_cast<int>(never)), 0);
  EXPECT_TRUE(w.WentTo(SequenceType::Home, false));
  const std::vector<std::string> reports = w.Reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), "2:start");
}

TEST(TitleSequenceSdk, TheFirstNameReportsTheNewRoleThroughTheBridge) {
  BridgeTitle b(kInitOk, kLoginOk);
  TitleWorld& w = b.w;
  TitleWorld::Player(2);
  // The id is 5 * 2^32 + 9, and the role id expected below is its low 32 bits, "9". Player(2) has
  // to come first because it builds the t_tutorial written here.
  Vantor::PlayerDataManager::GetPlayerDataSet()->t_tutorial->t_player_id = 0x500000009LL;
  Vantor::PlayerDataManager::GetPlayerDataSet()->t_tutorial->created_at_unix = 1700000123;
  w.Answer("player/tutorial", title_test::Body(Vantor::PlayerTutorialUpdateName::ResponseData{}));
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunTo([&] { return !w.Open(UIType::UserNameRegister).empty(); }, 300));
  auto* screen = dynamic_cast<Vantor::UserNameRegisterPresenter*>(w.Open(UIType::UserNameRegister).front());
  ASSERT_TRUE(screen && w.UntilSelect(*screen));
  screen->view()->OnEndEditName("ミオ");
  screen->view()->OnPressDecide();
  // The arguments are null until the call has been made, so this wait also guards the reads below.
  ASSERT_TRUE(w.RunTo([&] { return w.host.activity().LastArgs("UpdateRoleInfo") != nullptr; }, 900));
  const auto* args = w.host.activity().LastArgs("UpdateRoleInfo");
  EXPECT_EQ(std::get<int32_t>(args->at(0)), 0) << "report kind 0: a new role";
  const auto role = nlohmann::json::parse(std::get<std::string>(args->at(1)));
  EXPECT_EQ(role.at("roleId"), "9");
  EXPECT_EQ(role.at("roleName"), "ミオ");
  EXPECT_EQ(role.at("roleCTime"), "1700000123");
}

TEST(TitleSequenceSdk, AFailedChannelLoginRestartsOnce) {
  BridgeTitle b(kInitOk, kLoginFailed);
  TitleWorld& w = b.w;
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToEnd());
  EXPECT_TRUE(w.WentTo(SequenceType::Title, true));
  // A report goes out in a later frame than it is made; the extra frames let "2:failed" arrive and
  // would also expose a further, unwanted report.
  w.host.Frames(5);
  EXPECT_EQ(w.Reports(), (std::vector<std::string>{"2:start", "2:failed"}));
  EXPECT_EQ(w.Count("title/maintenance"), 0u);
}

TEST(TitleSequenceSdk, AFailedChannelStartOffersARetryOrLeavingTheApp) {
  struct Case {
    const char* name;
    Answer answer;
    bool restarts;
    bool quits;
  };
  const std::vector<Case> cases = {
      {"yes starts the title again", Answer::Select01, true, false},
      {"no leaves the app", Answer::Cancel, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BridgeTitle b(kInitFailed, kLoginOk);
    TitleWorld& w = b.w;
    w.Start();
    ASSERT_TRUE(w.RunTo([&] { return w.Dialog() != nullptr; }));
    EXPECT_TRUE(Vantor::SDKManager::IsFailed());
    EXPECT_EQ(w.StateOf(), static_cast<int>(TS::SDKInit));
    EXPECT_EQ(w.title->titlePresenter(), nullptr) << "the title screen is not shown";
    EXPECT_EQ(w.Dialog()->model->messageLabel, "再試行しますか");
    // If the failed state asked again on later frames, these would bring up a second dialog.
    w.host.Frames(3);
    EXPECT_EQ(w.Open(UIType::SystemDialog).size(), 1u) << "asked once";
    ASSERT_TRUE(w.AnswerDialog(c.answer));
    w.host.Frame();
    // WentTo is also false when no change was asked for, so the "no" case passes with nothing
    // reserved.
    EXPECT_EQ(w.WentTo(SequenceType::Title, true), c.restarts);
    EXPECT_EQ(eng::Application::isQuitting(), c.quits);
  }
}

}  // namespace
}  // namespace title_test
