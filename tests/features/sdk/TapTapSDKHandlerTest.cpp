/*
 * Runs the store adapter against a scripted store SDK that records its calls and analytics events,
 * and checks both lists along with the verdicts, the headers and the log. Most tests call the
 * adapter directly through tap(), which bypasses SDKManager and its rule that analytics flow only
 * after the start. The adapter answers these calls synchronously, so no frames are run. Event
 * names, property keys and the player's details come from the adapter's tables and from the static
 * PlayerDataManager, which the fixture fills and clears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/TapTapSDKHandler.h"
#include "SdkFixture.h"
#include "platform/services/device/Device.h"
#include "platform/testing/LogCapture.h"
#include "support/ScriptedStoreSdk.h"

namespace {

using Vantor::DataEventType;
using Vantor::SDKEventValue;
using Vantor::SDKManager;
using Vantor::StoreFailure;
using Vantor::StoreUser;
using Vantor::TapTapSDKHandler;
using Vantor::Testing::ScriptedStoreSdk;
using E = DataEventType;

constexpr const char* kTapSettings =
    R"({"clientId": "abcdefgh0123456789", "clientToken": "Qm4Rt7VzKp2Wc9LxNb5Hs3JdFg8TyEu6Aw1Zo0Ck",
        "serverUrl": "https://tap.example.cn"})";

// A store build: the adapter setting, the store settings (or none) and a bound scripted store SDK.
struct StoreBuild {
  explicit StoreBuild(const std::string& tapSettings = kTapSettings) : dir(R"({"sdkType": "TapTapSDK"})") {
    // dir has already created the Settings folder, so the second file can go beside the first. The
    // temporary stream closes at the end of the statement, which leaves the file complete before a
    // host reads it.
    if (!tapSettings.empty()) std::ofstream(dir.path / "Settings" / "TapTapSettings.json") << tapSettings;
  }
  sdktest::SettingsDir dir;
};

class TapTapTest : public ::testing::Test {
 protected:
  explicit TapTapTest(const std::string& tapSettings = kTapSettings)
      : build(tapSettings), host(build.dir.options()) {
    CoroutineObject::Create();
    Vantor::PlayerDataManager::Create();
    // This set holds neither a player nor a tutorial record; a test that needs them installs its
    // own.
    Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
    // 2026-12-27 15:04:05 local time.
    host.clock().SetLocalTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours{15} +
                              std::chrono::minutes{4} + std::chrono::seconds{5});
  }
  ~TapTapTest() override {
    // The data set is static and would otherwise carry a test's player over into the next one.
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    SDKManager::Instance().OnDestroy();
    TapTapSDKHandler::Instance().OnDestroy();
  }

  TapTapSDKHandler& tap() { return TapTapSDKHandler::Instance(); }
  // The event names sent, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : store->events) out.push_back(e.name);
    return out;
  }
  // The property keys of the last event.
  std::vector<std::string> LastKeys() const {
    std::vector<std::string> out;
    if (store->events.empty()) return out;
    // The keys are listed in the order the properties hold them, so comparing this list checks the
    // order as well as the names.
    for (const auto& [key, value] : store->events.back().properties.items()) out.push_back(key);
    return out;
  }

  // Built in this order and destroyed in reverse: the settings files exist before the host is
  // given their folder, and the store SDK stays bound for the host's whole life.
  StoreBuild build;
  ScriptedStoreSdk::Bound store;
  eng::testing::Host host;
};

TEST_F(TapTapTest, TheAnalyticsTablesDecideWhatIsSentAndWithWhichKeys) {
  auto set = std::make_shared<PlayerData::PlayerDataSet>();
  set->t_player = std::make_shared<PlayerData::TPlayer>();
  set->t_player->id = 1001;
  set->t_player->name = "ヴァント";
  set->t_tutorial = std::make_shared<PlayerData::TTutorial>();
  set->t_tutorial->t_player_id = 1001;
  // The tutorial record has another name than the player record, which shows where #player_name
  // comes from: start_newbie2 takes it from the tutorial, player_extract_card from the player.
  set->t_tutorial->name = "ミオ";
  Vantor::PlayerDataManager::SetPlayerDataSet(set);

  // The three entry points have separate tables, so the same event can pass one and be dropped by
  // another: start_newbie2 with one property is sent by TrackEvent but not by UserAdd.
  enum class Entry { Track, Update, Add };
  struct Case {
    const char* name;
    Entry entry;
    E type;
    std::vector<SDKEventValue> properties;
    std::vector<std::string> keys;  // empty: nothing sent
  };
  const std::string t = "#current_time";
  // Too few properties drop the whole event instead of sending part of it: player_surrender with
  // two sends nothing, with three it sends all its keys. Other rows send the event but leave its
  // properties out, as UserUpdate does with player_compose_card, where the time is the one key.
  const std::vector<Case> cases = {
      {"surrender with two properties", Entry::Add, E::player_surrender, {int64_t{1}, int64_t{2}}, {}},
      {"surrender with three: keys without #", Entry::Add, E::player_surrender,
       {int64_t{1}, int64_t{2}, int64_t{30}}, {t, "player_id", "opponent_id", "battle_timer"}},
      {"file_main", Entry::Add, E::file_main, {std::string("12")}, {t, "wait_timer"}},
      {"start_main needs none", Entry::Add, E::start_main, {}, {t}},
      {"extract card: the player's own keys", Entry::Add, E::player_extract_card, {int64_t{10}},
       {t, "#player_id", "#player_name", "#count"}},
      {"skip tutorial", Entry::Add, E::skip_tutorial, {int64_t{1}, int64_t{3}}, {t, "#skip_type", "#tutorial_number"}},
      {"add drops an event outside its table", Entry::Add, E::start_newbie2, {std::string("x")}, {}},
      {"update drops decompose", Entry::Update, E::player_decompose_card, {int64_t{1}, int64_t{2}}, {}},
      {"update sends compose with the time only", Entry::Update, E::player_compose_card, {int64_t{1}, int64_t{2}},
       {t}},
      {"update sends offline_role", Entry::Update, E::offline_role, {}, {t}},
      {"track newbie without properties", Entry::Track, E::start_newbie2, {}, {}},
      {"track newbie with one", Entry::Track, E::start_newbie2, {std::string("newbie_03")},
       {t, "#player_id", "#player_name", "#newbie_file_name"}},
      {"track login_account", Entry::Track, E::login_account, {int64_t{5}}, {t}},
      {"track drops first_gacha", Entry::Track, E::first_gacha, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each row, so the checks below see just the events of this call.
    store->events.clear();
    switch (c.entry) {
      case Entry::Track: tap().TrackEvent(c.type, c.properties); break;
      case Entry::Update: tap().UserUpdate(c.type, c.properties); break;
      case Entry::Add: tap().UserAdd(c.type, c.properties); break;
    }
    if (c.keys.empty()) {
      EXPECT_TRUE(store->events.empty());
      continue;
    }
    ASSERT_EQ(store->events.size(), 1u);
    // The name sent is the enum member's name with # in front, so renaming a member of
    // DataEventType also changes what the store receives.
    EXPECT_EQ(store->events[0].name, "#" + std::string(Korvet::EnumMemberName(c.type)));
    EXPECT_EQ(LastKeys(), c.keys);
    // The fixture's clock stands at 15:04:05, which the twelve-hour text shows as 03:04:05.
    EXPECT_EQ(store->events[0].properties.at(t), "2026-12-27 03:04:05");
  }
  // Values travel as text.
  tap().UserAdd(E::player_surrender, {int64_t{7}, std::string("b"), 1.5});
  EXPECT_EQ(store->events.back().properties.dump(),
            R"({"#current_time":"2026-12-27 03:04:05","player_id":"7","opponent_id":"b","battle_timer":"1.5"})");
  tap().TrackEvent(E::start_newbie2, {std::string("newbie_03")});
  EXPECT_EQ(store->events.back().properties.at("#player_id"), "1001");
  EXPECT_EQ(store->events.back().properties.at("#player_name"), "ミオ");
  tap().UserAdd(E::player_extract_card, {int64_t{10}});
  EXPECT_EQ(store->events.back().properties.at("#player_name"), "ヴァント");
}

// 15:04:05 becomes 03:04:05, half past midnight becomes 12:30:00 and noon stays 12:00:00. The text
// has no morning or afternoon mark, so it cannot be turned back into a time of day or sorted by
// time within a day.
TEST(TapTapTime, TheTimeIsOnTheTwelveHourClock) {
  using namespace std::chrono;
  const auto day = sys_days{year{2026} / 1 / 5};
  EXPECT_EQ(TapTapSDKHandler::CurrentTimeText(day + hours{15} + minutes{4} + seconds{5}), "2026-01-05 03:04:05");
  EXPECT_EQ(TapTapSDKHandler::CurrentTimeText(day + minutes{30}), "2026-01-05 12:30:00");
  EXPECT_EQ(TapTapSDKHandler::CurrentTimeText(day + hours{12}), "2026-01-05 12:00:00");
  EXPECT_EQ(TapTapSDKHandler::CurrentTimeText(day + hours{9} + seconds{59}), "2026-01-05 09:00:59");
}

TEST_F(TapTapTest, TheManagerInstallsTheStoreAdapterAndSendsAnalyticsOnlyOnceStarted) {
  SDKManager::Instance();
  ASSERT_EQ(SDKManager::GetCurrentSdkType(), Vantor::SDKType::TapTapSDK);
  EXPECT_TRUE(SDKManager::Is<TapTapSDKHandler>());
  // The adapter is installed but not started, so the manager drops the event. The same call after
  // InitSDK gets through.
  SDKManager::TrackEvent(E::online_role);
  EXPECT_TRUE(store->events.empty());
  CoroutineObject::Instance()->StartCoroutine(SDKManager::Instance().InitSDK(nullptr));
  // The start answers in its task's first step.
  EXPECT_TRUE(SDKManager::IsInited());
  EXPECT_EQ(store->config->clientId, "abcdefgh0123456789");
  EXPECT_EQ(store->config->serverUrl, "https://tap.example.cn");
  EXPECT_TRUE(store->config->regionChina);
  // Analytics is set up by the second store call of the start, with the client id from the
  // settings.
  EXPECT_EQ(store->calls[1], "InitAnalytics abcdefgh0123456789 [] china");
  SDKManager::TrackEvent(E::online_role);
  EXPECT_EQ(Names(), (std::vector<std::string>{"#online_role"}));
  // The text searched for is the beginning of the client token in the settings, which must not
  // reach the log.
  for (const auto& line : host.log().lines()) EXPECT_EQ(line.message.find("Qm4Rt7Vz"), std::string::npos);
}

class TapTapWithoutSettingsTest : public TapTapTest {
 protected:
  // The settings go through the base constructor because the host is given its folder there;
  // writing them in this body would come after the host is built.
  TapTapWithoutSettingsTest() : TapTapTest(R"({"clientId": "abcdefgh0123456789"})") {}
};

TEST_F(TapTapWithoutSettingsTest, AMissingSettingFailsTheStartWithOneError) {
  // Both flags start with the value the test does not want, so they pass only if the callback ran
  // and said false.
  bool answered = false, result = true;
  tap().Init([&](bool ok) { answered = true, result = ok; }, nullptr);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(result);
  EXPECT_EQ(host.log().Count("TapTap settings missing: clientToken, serverUrl", eng::LogType::Error), 1u);
  // The settings are checked before the store SDK is touched, so a failed start leaves no store
  // call behind.
  EXPECT_TRUE(store->calls.empty());
}

TEST_F(TapTapTest, LoginTakesTheCurrentUserElseTheStoreLogin) {
  // current is a user the store already knows, login the one its login screen returns, and failure
  // what that screen reports instead.
  struct Case {
    const char* name;
    std::optional<StoreUser> current;
    std::optional<StoreUser> login;
    std::optional<StoreFailure> failure;
    bool result;
    std::vector<std::string> events;
    const char* line;  // a line the login logs
  };
  const StoreUser user{"obj-7", "secret-nick", "https://img.example/a.png", "secret-token"};
  // The first field of StoreFailure picks the form of the log line: true with 500 and "down" gives
  // the code and the message, false with "io" gives the message alone. The cancelled row has a
  // line of its own and not the error line.
  const std::vector<Case> cases = {
      {"already logged in: no store screen", user, std::nullopt, std::nullopt, true,
       {"#online_role", "#login_account"}, "已登录"},
      {"store login", std::nullopt, user, std::nullopt, true, {"#online_role", "#login_account"}, "用户登录成功"},
      {"cancelled", std::nullopt, std::nullopt, StoreFailure{true, 80002, "cancel"}, false, {}, "登录取消"},
      {"store error", std::nullopt, std::nullopt, StoreFailure{true, 500, "down"}, false, {},
       "Login Error:500 message:down"},
      {"other failure", std::nullopt, std::nullopt, StoreFailure{false, 0, "io"}, false, {}, "Login Error:io"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the login kept by the singleton, so a row does not start with the user of the row
    // before it.
    TapTapSDKHandler::Instance().OnDestroy();
    store->calls.clear();
    store->events.clear();
    store->currentUser = c.current;
    store->loginUser = c.login;
    store->loginFailure = c.failure;
    eng::testing::LogCapture log;
    std::optional<bool> answer;
    tap().Login([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(c.result));
    // The two events go out in this order after a successful login, whichever way the user was
    // found; a failed login sends none.
    EXPECT_EQ(Names(), c.events);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(log.Count("登录取消"), c.failure && c.failure->code == 80002 ? 1u : 0u);
    const bool showedStore = std::find(store->calls.begin(), store->calls.end(), "LoginWithStore") != store->calls.end();
    // The store's login screen is opened exactly when there is no current user.
    EXPECT_EQ(showedStore, !c.current.has_value());
    if (c.result) {
      EXPECT_EQ(TapTapSDKHandler::objectId(), "obj-7");
      EXPECT_EQ(TapTapSDKHandler::token(), "secret-token");
      EXPECT_EQ(store->calls.back(), "SetAnalyticsUser obj-7");
      // The headers identify the user by object id and the device by its identifier. The token is
      // not among them, although the adapter keeps it.
      const auto headers = tap().PortwellLoginRequestHeaders();
      EXPECT_EQ(headers, (Vantor::ISDKHandler::Headers{
                             {"X-SDK-UID", "obj-7"},
                             {"X-UNION-ID", plat::device::DeviceInfo::deviceUniqueIdentifier()}}));
    }
    // Checked after failed logins too: neither the nickname nor the token may appear in a log
    // line.
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.message.find("secret-nick"), std::string::npos) << line.message;
      EXPECT_EQ(line.message.find("secret-token"), std::string::npos) << line.message;
    }
  }
}

// Answer 500 gives true and 400 gives false. The callback runs once per kit answer and not once
// per request, so 400 followed by 500 reports false and then true; a caller must be ready for a
// later answer that overturns the first.
TEST_F(TapTapTest, AntiAddictionPassesEveryKitAnswerOn) {
  struct Case {
    std::vector<int32_t> answers;
    std::vector<bool> verdicts;
  };
  for (const Case& c : std::vector<Case>{{{500}, {true}}, {{400}, {false}}, {{400, 500}, {false, true}}}) {
    store->kitAnswers = c.answers;
    store->calls.clear();
    std::vector<bool> verdicts;
    tap().AntiAddiction([&](bool ok) { verdicts.push_back(ok); });
    EXPECT_EQ(verdicts, c.verdicts);
    // The kit is set up at each call, then started for the store user.
    EXPECT_EQ(store->calls.size(), 2u);
    EXPECT_EQ(store->calls[0].rfind("InitAntiAddiction", 0), 0u);
    EXPECT_EQ(store->calls[1].rfind("StartAntiAddiction", 0), 0u);
  }
  EXPECT_TRUE(host.log().Contains("AntiAddiction code: 400 error Message: kit 400"));
}

TEST_F(TapTapTest, RolesPaymentExitAndLogout) {
  tap().CreateRole({});
  // Creating a role sends two events in this order, even for an empty player record.
  EXPECT_EQ(Names(), (std::vector<std::string>{"#first_time_start", "#build_account"}));
  tap().NotifyPlayerInGame({});
  EXPECT_EQ(store->calls.back(), "EnterGame");

  std::optional<std::pair<bool, std::string>> paid;
  // This adapter takes no payments. The callback is still answered at once with false and an empty
  // message, so the caller is not left waiting, and an error line is logged.
  tap().Pay({}, [&](bool ok, std::string message) { paid = {ok, message}; });
  EXPECT_EQ(paid, (std::optional<std::pair<bool, std::string>>{{false, ""}}));
  EXPECT_TRUE(host.log().Contains(" [SDK Pay] TapTap 未接入支付", eng::LogType::Error));

  store->events.clear();
  // Returns true after sending the offline event and leaving the game in the store SDK; a null
  // callback is accepted.
  EXPECT_TRUE(tap().Exit(nullptr));
  EXPECT_EQ(Names(), (std::vector<std::string>{"#offline_role"}));
  EXPECT_EQ(store->calls.back(), "LeaveGame");

  int loggedOut = 0;
  tap().Logout([&] { ++loggedOut; });
  EXPECT_EQ(loggedOut, 1);
  EXPECT_EQ(store->calls.back(), "ClearAnalyticsUser");
  // A store failure stops the logout before its callback: loggedOut keeps the 1 from the call
  // above.
  store->logoutFailure = StoreFailure{true, 1, "no"};
  tap().Logout([&] { ++loggedOut; });
  EXPECT_EQ(loggedOut, 1);

  Vantor::SDK::PayData pay;
  // Without the order header the function returns false; with X-ORDER-ID it returns true and
  // copies the value into orderId.
  EXPECT_FALSE(TapTapSDKHandler::GetPayDataFromResponse({}, pay));
  EXPECT_TRUE(TapTapSDKHandler::GetPayDataFromResponse({{"X-ORDER-ID", "T-9"}}, pay));
  EXPECT_EQ(pay.orderId, std::optional<std::string>("T-9"));
  EXPECT_TRUE(tap().IsOrderLocalNotice());
  EXPECT_FALSE(tap().ShowAccountCancelButton());
}

}  // namespace
