#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <algorithm>

#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/Interpreter.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "debug/ScenarioDriver.h"
#include "platform/ui/UiFixture.h"
#include "ui/view/ViewBase.h"
#include "platform/engine/core/Log.h"
#include "platform/services/web/WebRequest.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::ScenarioDriver;
using Vantor::ScenarioOptions;

std::filesystem::path FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("scenario-driver-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ScenarioDriverTest, RecordsEachRequestByMethodAndStatus) {
  eng::testing::Host host;
  auto fake = std::make_shared<plat::web::FakeWebTransport>();
  auto& web = *fake;
  web.Route("POST", "http://127.0.0.1:9/rpc", [](const plat::web::FakeRequest&) {
    return plat::web::FakeReply::Text(200, "x", {{"X-APP-STATUS", "90001"}});
  });
  web.Route("POST", "http://127.0.0.1:9/login", plat::web::FakeReply::Text(403, "no"));
  web.Route("GET", "http://127.0.0.1:9/master/*", plat::web::FakeReply::Text(200, "gz"));
  ScenarioOptions options;
  options.outDir = FreshDir("requests");
  options.transport = fake;
  ScenarioDriver driver(host.engine(), options);

  struct Case {
    std::shared_ptr<plat::web::WebRequest> request;
    std::string method;
    int64_t code;
    std::string status;
  };
  plat::web::Form single;
  single.AddField("jsonrpc", "2.0");
  single.AddField("method", "player/notify_action");
  single.AddField("params", R"({"action_type":5,"extra":""})");
  plat::web::Form batch;
  batch.AddField("_json[]", R"({"jsonrpc":"2.0","method":"mission/new","id":"1"})");
  batch.AddField("_json[]", R"({"jsonrpc":"2.0","method":"info/new","id":"2"})");
  std::vector<Case> cases = {
      {plat::web::WebRequest::PostForm("http://127.0.0.1:9/rpc", single), "player/notify_action", 200, "90001"},
      {plat::web::WebRequest::PostForm("http://127.0.0.1:9/rpc", batch), "mission/new", 200, "90001"},
      {plat::web::WebRequest::Create("POST", "http://127.0.0.1:9/login"), "login", 403, ""},
      {plat::web::WebRequest::Get("http://127.0.0.1:9/master/0123abcd?x=1"), "master", 200, ""},
  };
  for (auto& c : cases) c.request->SendWebRequest();
  ASSERT_TRUE(host.RunUntil([&] { return driver.requests().size() == cases.size(); }, 60));

  const auto recorded = driver.requests();
  for (const Case& c : cases) {
    auto it = std::find_if(recorded.begin(), recorded.end(), [&](const auto& r) { return r.method == c.method; });
    ASSERT_NE(it, recorded.end()) << c.method;
    EXPECT_EQ(it->httpCode, c.code) << c.method;
    EXPECT_EQ(it->appStatus, c.status) << c.method;
  }
  const std::string summary = driver.Summary();
  EXPECT_NE(summary.find("player/notify_action 200 90001"), std::string::npos) << summary;
}

TEST(ScenarioDriverTest, ARunWithoutItsGoalEndsWhenTheBudgetIsSpentAndNamesTheLastScreen) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("budget");
  options.budgetSeconds = 0.5;
  options.label = "budget";
  ScenarioDriver driver(host.engine(), options);
  int frames = 0;
  while (!driver.AfterFrame() && frames < 200) {
    host.Frame();
    ++frames;
  }
  ASSERT_TRUE(driver.done());
  EXPECT_FALSE(driver.succeeded());
  EXPECT_GE(frames, 25);  // half a second of 1/60 s frames, not the first one
  EXPECT_NE(driver.reason().find("last screen: none"), std::string::npos) << driver.reason();
  ASSERT_TRUE(driver.WriteSummary());
  const std::string summary = ReadText(options.outDir / "summary.txt");
  EXPECT_NE(summary.find("goal: home: failed"), std::string::npos) << summary;
  EXPECT_NE(summary.find("run: budget"), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

// A fault run given its expected end ends a few seconds (of the client's clock) after the end first stands, long
// before its budget; a run whose expected end never stands, or stops standing, still ends at its budget.
TEST(ScenarioDriverTest, AFaultRunEndsSoonAfterItsExpectedEndStandsAndABudgetStillEndsTheRest) {
  struct Case {
    const char* name;
    std::string endWhen;
    double budget;
    int changeAt;  // the frame after which a second error line changes where the run stands, or 0
    int minFrames, maxFrames;
    std::string reason;
  };
  // The fault's error line is written after frame 120 (2 s); its end stands from then on.
  const int hold = static_cast<int>(ScenarioDriver::kExpectedEndSeconds * 60);
  const Case cases[] = {
      {"stands", "the goal was not met; last screen: none; last error: the fault", 60, 0, 120 + hold, 122 + hold,
       "the goal was not met by the run's expected end (which stood 3 s, 5 s into the 60 s budget); last screen: "
       "none; last error: the fault"},
      {"never stands", "last screen: Home_Top", 10, 0, 600, 602,
       "the goal was not met within 10 s; last screen: none; last error: the fault"},
      {"stops standing", "last error: the fault$", 10, 200, 600, 602,
       "the goal was not met within 10 s; last screen: none; last error: another"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::testing::Host host;
    ScenarioOptions options;
    options.outDir = FreshDir("expected-end");
    options.budgetSeconds = c.budget;
    options.endWhen = c.endWhen;
    ScenarioDriver driver(host.engine(), options);
    int frames = 0;
    while (!driver.AfterFrame() && frames < 2000) {
      host.Frame();
      ++frames;
      if (frames == 120) eng::Log::Error("the fault");
      if (frames == c.changeAt) eng::Log::Error("another");
    }
    ASSERT_TRUE(driver.done());
    EXPECT_FALSE(driver.succeeded());
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    EXPECT_EQ(driver.reason(), c.reason);
    std::filesystem::remove_all(options.outDir);
  }
  eng::testing::Host host;
  ScenarioOptions refused;
  refused.outDir = FreshDir("expected-end-refused");
  refused.endWhen = "step (";
  EXPECT_THROW(ScenarioDriver driver(host.engine(), refused), Vantor::ScenarioScriptError);
  std::filesystem::remove_all(refused.outDir);
}

// The budget counts the client's clock and the wall clock both: a client clock that runs slower than the wall's
// still ends a run that never reaches its goal once the budget's seconds have passed on the wall.
TEST(ScenarioDriverTest, TheBudgetAlsoEndsARunOnTheWallClock) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("wall");
  options.budgetSeconds = 10;
  double wall = 0;
  options.wallSeconds = [&wall] { return wall; };
  ScenarioDriver driver(host.engine(), options);
  int frames = 0;
  while (!driver.AfterFrame() && frames < 600) {
    host.Frame();  // 1/60 s of the client's clock
    wall += 1;     // a second of the wall's
    ++frames;
  }
  ASSERT_TRUE(driver.done());
  EXPECT_FALSE(driver.succeeded());
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(driver.reason().rfind("the goal was not met within 10 s; last screen: none", 0), 0u) << driver.reason();
  const std::string summary = driver.Summary();
  EXPECT_NE(summary.find("run time: 0.2 s on the client's clock, 11.0 s on the wall clock\n"), std::string::npos)
      << summary;
  std::filesystem::remove_all(options.outDir);
}

// A fault run's report names why it failed, and counts the lines written before the driver was made.
TEST(ScenarioDriverTest, ABudgetFailureNamesTheLastErrorLineAndEveryLineIsCounted) {
  auto counted = ScenarioDriver::CountLines();
  eng::Log::Error("The data folder /x cannot be written");  // while the engine is made
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("trouble");
  options.budgetSeconds = 0.2;
  ScenarioDriver driver(host.engine(), options, counted);
  eng::Log::Warning("slow");
  eng::Log::Error(" [AuthClient] login failed: 403 X-TOKEN: tok-42");
  while (!driver.AfterFrame()) host.Frame();
  EXPECT_FALSE(driver.succeeded());
  EXPECT_NE(driver.reason().find("last screen: none; last error:  [AuthClient] login failed: 403"), std::string::npos)
      << driver.reason();
  const std::string summary = driver.Summary();
  EXPECT_NE(summary.find("lines: 1 warnings, 2 errors, 0 exceptions"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("tok-42"), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

// The story block counts the scene scripts' includes and their error lines from the log: only the scene
// player's lines, the first one named by its first line (a script error carries the script's stack below it).
TEST(ScenarioDriverTest, TheStoryBlockNamesTheIncludesAndTheFirstScriptError) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("story");
  ScenarioDriver driver(host.engine(), options);
  const std::string quiet = driver.Summary();
  EXPECT_EQ(quiet.find("story"), std::string::npos) << quiet;

  eng::Log::Info("Include chapter1_lookups");
  eng::Log::Error("OrnInterpreter chapter1_01: CharacterNameToAssetName(\"Vant\"): chapter1_lookups:10: no stand\n"
                  "stack traceback:\n\t[C]: in function 'error'");
  eng::Log::Error("OrnInterpreter chapter1_01: the script name is refused");
  eng::Log::Error("the story cache is not readable");
  eng::Log::Info("Included nothing");
  driver.AfterFrame();
  const std::string summary = driver.Summary();
  EXPECT_NE(summary.find("story includes (1): chapter1_lookups\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("story script errors: 2 (first: OrnInterpreter chapter1_01: CharacterNameToAssetName(\"Vant\"): "
                         "chapter1_lookups:10: no stand)\n"),
            std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("stack traceback"), std::string::npos) << summary;
  EXPECT_NE(summary.find("lines: 0 warnings, 3 errors"), std::string::npos) << summary;
  EXPECT_NE(summary.find("map commands published (0): none\n"), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

// A directions run's report: each direction as it ends, in that order, with what it did and how it ended, and
// the totals; a battle run without the directions report notes none.
TEST(ScenarioDriverTest, TheDirectionsBlockListsEachEndedDirectionAndTheTotals) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("directions");
  options.goal = Vantor::ScenarioGoal::Battle;
  options.directions = true;
  {
    ScenarioDriver driver(host.engine(), options);
    Vantor::Interpreter skill;
    skill.record.directorType = 0;
    skill.record.yields = {{"WaitTime", 2}, {"WaitAnimation", 1}};
    skill.record.executed = {{Vantor::CommandType::Damage, 1}, {Vantor::CommandType::Shake, 1}};
    skill.record.actionsStarted = 1;
    skill.record.seconds = 1.3f;
    skill.record.posted = true;
    skill.Kill();
    Vantor::Interpreter summon;
    summon.record.directorType = 4;
    summon.flag.AddFlag(Vantor::Interpreter::Flag::Fallback);
    summon.record.watchdog = true;
    summon.record.scriptErrors = 1;
    summon.Kill();
    const std::string summary = driver.Summary();
    EXPECT_NE(summary.find("directions (2):\n"
                           "  1. type 0 Skill: scripts none; fall-back no; yields WaitAnimation 1, WaitTime 2; records "
                           "Shake 1, Damage 1; actions 1; 1.3 s; ended by Post\n"
                           "  2. type 4 Summon: scripts none; fall-back yes; yields none; records none; actions 0; 0.0 s; "
                           "ended by the watchdog; script errors 1\n"
                           "directions: 2 played, 1 fell back, 1 watchdog, 1 script errors\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("goal: directions: "), std::string::npos) << summary;
  }
  // Once the driver has gone, an ending run is told to nobody.
  Vantor::Interpreter late;
  late.Kill();

  options.directions = false;
  ScenarioDriver battle(host.engine(), options);
  Vantor::Interpreter unreported;
  unreported.record.directorType = 1;
  unreported.Kill();
  const std::string summary = battle.Summary();
  EXPECT_EQ(summary.find("directions"), std::string::npos) << summary;
  EXPECT_NE(summary.find("goal: battle: "), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

// A fixture no step types can still be shown (a take-over pair on a check screen) and so reach a failure's
// report; every fixture value is cut from the summary.
TEST(ScenarioDriverTest, AFailureReportHoldsNoFixtureValueThatNoStepTyped) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("fixtures");
  options.budgetSeconds = 0.2;
  options.secrets = {{"takeOverId", "TK4455667788"}, {"empty", ""}};
  ScenarioDriver driver(host.engine(), options);
  eng::Log::Error("the check screen shows TK4455667788 and no more");
  while (!driver.AfterFrame()) host.Frame();
  EXPECT_FALSE(driver.succeeded());
  const std::string summary = driver.Summary();
  EXPECT_EQ(summary.find("TK4455667788"), std::string::npos) << summary;
  EXPECT_NE(summary.find("shows <takeOverId> and no more"), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

// A take-over pair made during the run (issued, then issued anew) is no fixture; neither pair reaches the report.
TEST(ScenarioDriverTest, AFailureReportHoldsNoTakeOverPairTheRunMade) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("takeover");
  options.budgetSeconds = 0.2;
  ScenarioDriver driver(host.engine(), options);
  Vantor::PlayerDataManager::Create();
  const auto Issue = [](const char* id, const char* pw) {
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    players->take_over_info = std::make_shared<PlayerData::TakeOverInfo>();
    players->take_over_info->id = id;
    players->take_over_info->pw = pw;
    Vantor::PlayerDataManager::SetPlayerDataSet(players);
  };
  Issue("9100000042", "nw0042");
  host.Frame();
  driver.AfterFrame();
  Issue("9100000043", "regen-pw-77");
  eng::Log::Error("the take-over screen shows 9100000042 / nw0042, then 9100000043 / regen-pw-77");
  while (!driver.AfterFrame()) host.Frame();
  EXPECT_FALSE(driver.succeeded());
  const std::string summary = driver.Summary();
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  for (const char* secret : {"9100000042", "nw0042", "9100000043", "regen-pw-77"})
    EXPECT_EQ(summary.find(secret), std::string::npos) << secret << "\n" << summary;
  EXPECT_NE(summary.find("<takeOverId> / <takeOverPassword>, then <takeOverId> / <takeOverPassword>"), std::string::npos)
      << summary;
  std::filesystem::remove_all(options.outDir);
}

TEST(ScenarioDriverTest, AnExceptionLineFailsTheRunAtOnceWithoutItsSecrets) {
  eng::testing::Host host;
  ScenarioOptions options;
  options.outDir = FreshDir("exception");
  ScenarioDriver driver(host.engine(), options);
  host.Frame();
  EXPECT_FALSE(driver.AfterFrame());
  eng::Log::Warning("slow");
  eng::Log::Error("refused");
  eng::Log::Exception("login broke: X-TOKEN: tok-42");
  host.Frame();
  EXPECT_TRUE(driver.AfterFrame());
  EXPECT_FALSE(driver.succeeded());
  EXPECT_NE(driver.reason().find("exception"), std::string::npos);
  const std::string summary = driver.Summary();
  EXPECT_EQ(summary.find("tok-42"), std::string::npos) << summary;
  EXPECT_NE(summary.find("1 warnings, 1 errors, 1 exceptions"), std::string::npos) << summary;
  std::filesystem::remove_all(options.outDir);
}

TEST(ScenarioDriverTest, RedactCutsTheAccountHeaderValuesOnly) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"X-TOKEN: tok-1", "X-TOKEN: <redacted>"},
      {"x-password=s3cret&x=1", "x-password=<redacted>&x=1"},
      {"X-SDK-TOKEN: demo-channel, X-APP-STATUS: 10000", "X-SDK-TOKEN: <redacted>, X-APP-STATUS: 10000"},
      {"a X-TOKEN: one\nb X-TOKEN: two", "a X-TOKEN: <redacted>\nb X-TOKEN: <redacted>"},
      {"player/login 200 10000", "player/login 200 10000"},
      {"X-TOKEN:", "X-TOKEN:"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScenarioDriver::Redact(c.in), c.out) << c.in;
}

// A step presses only where the press would reach its screen: a toast still fading out above takes the press.
TEST(ScenarioDriverTest, CoverAtNamesAScreenLyingOverThePointUntilItIsGone) {
  eng::testing::Host host;
  eng::SceneObject& menu = uitest::MakeCanvas("Menu", 0);
  menu.AddComponent<Vantor::ViewBase>();
  uitest::ClickCounter clicks;
  eng::ui::Button& button = uitest::MakeButton("CancelButton", menu.transform(), {360, 200}, {200, 80}, clicks);
  uitest::MakeImage("Label", button.transform(), {360, 200}, {100, 40});
  eng::SceneObject& toast = uitest::MakeCanvas("UIToast", 10);
  toast.AddComponent<Vantor::ViewBase>();
  uitest::MakeImage("TouchArea", toast.transform(), {360, 640}, {720, 1280});
  host.Frame();

  EXPECT_EQ(ScenarioDriver::CoverAt(menu, {360, 200}), "TouchArea of UIToast");
  host.Tap({360, 200});
  EXPECT_EQ(clicks.clicks, 0);  // the press the check holds back would have been lost

  eng::Destroy(toast);
  host.Frame();
  // The label inside the button is the front hit: still the menu's own.
  EXPECT_EQ(ScenarioDriver::CoverAt(menu, {360, 200}), "");
  host.Tap({360, 200});
  EXPECT_EQ(clicks.clicks, 1);
  // A point where nothing is hit is left to the press, as before.
  EXPECT_EQ(ScenarioDriver::CoverAt(menu, {360, 900}), "");
}

// A window a screen builds inside its own view (the battle HUD's log) covers the screen's buttons until it has
// gone, while an object inside the window it is pressed in is still pressed there.
TEST(ScenarioDriverTest, CoverAtNamesAWindowBuiltInsideTheScreenOverThePressedObject) {
  eng::testing::Host host;
  eng::SceneObject& hud = uitest::MakeCanvas("Hud", 0);
  hud.AddComponent<Vantor::ViewBase>();
  uitest::ClickCounter clicks;
  eng::ui::Button& menuButton = uitest::MakeButton("MenuButton", hud.transform(), {360, 200}, {200, 80}, clicks);
  eng::SceneObject& cell = uitest::MakeImage("Cell", hud.transform(), {360, 900}, {300, 200}).sceneObject();
  cell.AddComponent<Vantor::ViewBase>();
  eng::ui::Button& cellButton = uitest::MakeButton("CellButton", cell.transform(), {360, 900}, {200, 80}, clicks);
  eng::SceneObject& log = uitest::MakeImage("LogWindow", hud.transform(), {360, 300}, {720, 400}).sceneObject();
  log.AddComponent<Vantor::ViewBase>();
  host.Frame();

  const std::vector<const eng::SceneObject*> windows = {&log, &cell};
  EXPECT_EQ(ScenarioDriver::CoverAt(hud, {360, 200}, &menuButton.sceneObject(), windows), "LogWindow");
  EXPECT_EQ(ScenarioDriver::CoverAt(hud, {360, 200}, &menuButton.sceneObject()), "")
      << "a view no live screen owns (one left behind) is the screen's own";
  EXPECT_EQ(ScenarioDriver::CoverAt(hud, {360, 900}, &cellButton.sceneObject(), windows), "");
  eng::Destroy(log);
  host.Frame();
  EXPECT_EQ(ScenarioDriver::CoverAt(hud, {360, 200}, &menuButton.sceneObject(), {&cell}), "");
}

}  // namespace
