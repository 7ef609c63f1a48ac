// The client: an engine, the built-in templates, the start scene (whose entry boots the game) and a frame loop.
//   client --headless --frames N                 runs N frames of 1/60 s without waiting, then exits 0
//   client --screenshot FILE --screenshot-frame N  writes a PNG of frame N (no display needed), then exits
//   client --window                               shows the frames in a window (when built with SDL2)
// A scripted run against servers of one's choosing (the launcher's):
//   client --scenario DIR [--goal home|name|tutorial|tutorial-road|battle|battle-entry|deck-road|social|pack-draw|tutorial-done|directions|whole-battle|gallery] [--budget SECONDS] [--label NAME]
//          [--data DIR] [--deployment FILE] [--bridge FILE] [--texts DIR] [--language NAME] [--window]
//          [--steps FILE [--fixtures FILE]] [--sdk SDKTYPE] [--channel-library FILE]
//          [--direction-watchdog SECONDS] [--direction-expect FALLBACKS,WATCHDOG,ERRORS]
//          [--test-clock] [--end-when REGEX]
// "directions" is the battle goal with the battle's directions reported; its goal also wants every director type
// played, one counter resumed, and the fall-backs, watchdog ends and script errors of --direction-expect (2,0,0).
// "gallery" opens every screen the screen factory makes over Home in turn, photographs and reads each one.
// --direction-watchdog sets the seconds after which a direction's results are shown without it.
// paces frames at 60 per second on the steady clock, lets the scenario driver tap the title (or follow the
// step script of --steps, whose secret texts come from the fixture file of --fixtures), writes its
// screenshots and summary.txt into DIR, prints the summary and exits 0 only when the goal was met. With
// --window and no window to be had, one line says so and the run goes on headless. --texts names a language
// package folder (see TextPackage.h) that the language step reads; --language (japanese, english) is stored as
// the player's language choice before the start, as a choice made in an earlier session would be. --sdk names
// the channel adapter (an SDKType name) in place of the build's setting; --channel-library registers the
// classes of a scripted channel library (see RegisterScriptedLibrary).
// --test-clock (the e2e tests): a frame that waits on nothing outside the client (no HTTP transfer under way, no
// socket waiting on its peer) moves the client's clock by 1/60 s at once, without sleeping (by what it took, when
// that was longer); one that does keeps to the steady clock, so that the peers' replies and the time-outs on them
// come as they would. Timers, tweens and the budget's seconds count the client's clock. --end-when ends a run at
// its expected end (see ScenarioOptions::endWhen).
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Png.h"
#include "platform/services/android/Java.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/android/ScriptedLibrary.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/services/device/Device.h"
#include "platform/services/web/InFlight.h"
#include "battle/direction/cutin/BattleCutInActivePresenter.h"
#include "battle/flow/BattleController.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/direction/effects/FieldEffectLayouts.h"
#include "battle/rules/FieldBuffLayouts.h"
#include "battle/rules/TileExtension.h"
#include "battle/rules/FieldLayouts.h"
#include "features/entry/MultiScreens.h"
#include "features/home/menu/MenuScreens.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/sdk/SdkLayouts.h"
#include "features/sdk/ShippedActivity.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/WeekEndChallengeScreens.h"
#include "features/story/map/MapScreens.h"
#include "features/story/single/SingleScreens.h"
#include "features/story/scene/StoryScreens.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "features/tutorial/TutorialScreens.h"
#include "features/tutorial/TutorialSkipPresenter.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "net/AuthClient.h"
#include "net/HttpManager.h"
#include "ui/bars/BarPresenters.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/layouts/BarLayouts.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/layouts/StartupLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/startup/StartupScreens.h"
#include "debug/ScenarioDriver.h"
#include "DeploymentFile.h"
#include "battle/direction/DirectionSettings.h"
#include "core/app/DeploymentSettings.h"
#include "TextPackage.h"
#include "data/player/PlayerPrefsController.h"
#if __has_include("features/title/TitleScreens.h")
#include "features/title/TitleScreens.h"
#include "features/title/account/AccountDialogs.h"
#define VANTOR_HAS_TITLE_SCREENS 1
#endif
#if __has_include("features/home/HomeScreens.h")
#include "features/home/HomeScreens.h"
#include "features/entry/BattleMatchPresenter.h"
#include "features/entry/RankingScreens.h"
#define VANTOR_HAS_HOME_SCREENS 1
#endif
#if __has_include("features/shop/ShopScreens.h")
#include "features/shop/ShopScreens.h"
#define VANTOR_HAS_SHOP_SCREENS 1
#endif
#if __has_include("features/deck/DeckScreens.h")
#include "features/deck/DeckScreens.h"
#define VANTOR_HAS_DECK_SCREENS 1
#endif
#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
#include "debug/tools/DebugToolsSetup.h"
#endif
#ifdef VANTOR_HAS_WINDOW
#include "platform/engine/window/Window.h"
#endif

namespace {

bool ReadCount(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && out >= 0;
}

bool ReadSeconds(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && out > 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: client [--headless] [--frames N] [--screenshot FILE [--screenshot-frame N]] [--window]\n"
               "       client --scenario DIR [--goal home|name|tutorial|tutorial-road|battle|battle-entry|deck-road|social|pack-draw|tutorial-done|directions|whole-battle|gallery] [--budget SECONDS] [--label NAME] [--data DIR]\n"
               "              [--deployment FILE] [--bridge FILE] [--texts DIR] [--language japanese|english] [--window]\n"
               "              [--steps FILE [--fixtures FILE]] [--sdk SDKTYPE] [--channel-library FILE]\n"
               "              [--direction-watchdog SECONDS] [--direction-expect FALLBACKS,WATCHDOG,ERRORS]\n"
               "              [--test-clock] [--end-when REGEX]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  bool window = false;
  long frames = -1;
  long screenshotFrame = 1;
  std::string screenshot;
  std::string scenarioDir, dataDir, deploymentFile, bridgeFile, textsDir, label = "run";
  std::string stepsFile, fixturesFile, sdkType, channelLibrary;
  std::optional<Korvet::nsLanguageType> language;
  Vantor::ScenarioGoal goal = Vantor::ScenarioGoal::Home;
  double budget = 60;
  bool directions = false;
  bool testClock = false;
  std::string endWhen;
  std::optional<double> directionWatchdog;
  std::array<int, 3> directionExpect = {2, 0, 0};  // fall-backs, watchdog ends, script errors
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--scenario" && i + 1 < argc) {
      scenarioDir = argv[++i];
    } else if (arg == "--goal" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value == "home") goal = Vantor::ScenarioGoal::Home;
      else if (value == "name") goal = Vantor::ScenarioGoal::NameEntry;
      else if (value == "tutorial") goal = Vantor::ScenarioGoal::Tutorial;
      else if (value == "tutorial-road") goal = Vantor::ScenarioGoal::TutorialRoad;
      else if (value == "battle") goal = Vantor::ScenarioGoal::Battle;
      else if (value == "deck-road") goal = Vantor::ScenarioGoal::DeckRoad;
      else if (value == "social") goal = Vantor::ScenarioGoal::Social;
      else if (value == "battle-entry") goal = Vantor::ScenarioGoal::BattleEntry;
      else if (value == "pack-draw") goal = Vantor::ScenarioGoal::PackDraw;
      else if (value == "tutorial-done") goal = Vantor::ScenarioGoal::TutorialDone;
      else if (value == "whole-battle") goal = Vantor::ScenarioGoal::WholeBattle;
      else if (value == "replay") goal = Vantor::ScenarioGoal::Replay;
      else if (value == "gallery") goal = Vantor::ScenarioGoal::Gallery;
      else if (value == "directions") {
        // The battle road, its directions reported and counted in its goal.
        goal = Vantor::ScenarioGoal::Battle;
        directions = true;
      } else {
        std::fprintf(stderr, "client: unknown goal %s\n", value.c_str());
        return Usage();
      }
    } else if (arg == "--direction-watchdog" && i + 1 < argc) {
      double seconds = 0;
      if (!ReadSeconds(argv[++i], seconds)) return Usage();
      directionWatchdog = seconds;
    } else if (arg == "--direction-expect" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%d,%d,%d", &directionExpect[0], &directionExpect[1], &directionExpect[2]) != 3)
        return Usage();
    } else if (arg == "--test-clock") {
      testClock = true;
    } else if (arg == "--end-when" && i + 1 < argc) {
      endWhen = argv[++i];
    } else if (arg == "--budget" && i + 1 < argc) {
      if (!ReadSeconds(argv[++i], budget)) return Usage();
    } else if (arg == "--label" && i + 1 < argc) {
      label = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--deployment" && i + 1 < argc) {
      deploymentFile = argv[++i];
    } else if (arg == "--bridge" && i + 1 < argc) {
      bridgeFile = argv[++i];
    } else if (arg == "--steps" && i + 1 < argc) {
      stepsFile = argv[++i];
    } else if (arg == "--fixtures" && i + 1 < argc) {
      fixturesFile = argv[++i];
    } else if (arg == "--sdk" && i + 1 < argc) {
      sdkType = argv[++i];
    } else if (arg == "--channel-library" && i + 1 < argc) {
      channelLibrary = argv[++i];
    } else if (arg == "--texts" && i + 1 < argc) {
      textsDir = argv[++i];
    } else if (arg == "--language" && i + 1 < argc) {
      Korvet::nsLanguageType value;
      if (!app::ReadLanguageName(argv[++i], value)) return Usage();
      language = value;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--window") {
      window = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      if (!ReadCount(argv[++i], frames)) return Usage();
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--screenshot-frame" && i + 1 < argc) {
      if (!ReadCount(argv[++i], screenshotFrame) || screenshotFrame < 1) return Usage();
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else {
      static const std::set<std::string> kValued = {
          "--scenario", "--goal",  "--direction-watchdog", "--direction-expect", "--end-when", "--budget",
          "--label",    "--data",  "--deployment",         "--bridge",           "--steps",    "--fixtures",
          "--sdk",      "--channel-library", "--texts",    "--language",         "--frames",   "--screenshot",
          "--screenshot-frame"};
      std::fprintf(stderr, "client: %s\n",
                   (kValued.count(arg) ? arg + " needs a value" : "unknown argument " + arg).c_str());
      return Usage();
    }
  }
  // A data folder must be a folder: a file of that name would have every store fail later, one by one.
  if (std::error_code ec; !dataDir.empty() && std::filesystem::exists(dataDir, ec) &&
                          !std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(stderr, "client: --data %s is a file, not a folder\n", dataDir.c_str());
    return 2;
  }
  if (!screenshot.empty()) {
    headless = true;
    frames = screenshotFrame;
  }
  std::vector<Vantor::ScenarioStep> steps;
  std::map<std::string, std::string> fixtures;
  if (!stepsFile.empty()) {
    try {
      steps = Vantor::ScenarioSteps::Load(stepsFile);
      if (!fixturesFile.empty()) fixtures = Vantor::ScenarioSteps::LoadFixtures(fixturesFile);
      Vantor::ScenarioSteps::ResolveSecrets(steps, fixtures);
    } catch (const Vantor::ScenarioScriptError& e) {
      std::fprintf(stderr, "step script: %s\n", e.what());
      return 2;
    }
  }

  eng::Log::AddConsoleSink();
  const bool scenario = !scenarioDir.empty();
  // Counted from here, so that the report's line counts hold what stdout holds, the engine's own lines too.
  std::shared_ptr<Vantor::ScenarioDriver::Shared> counted;
  if (scenario) counted = Vantor::ScenarioDriver::CountLines();
  eng::SteadyClock wall;
  // The test clock starts at the device's time and moves only as the frame loop moves it.
  eng::ManualClock stepped;
  stepped.SetUtcNow(wall.UtcNow());
  stepped.SetUtcOffset(wall.UtcOffset());
  eng::EngineOptions options;
  options.clock = testClock ? static_cast<eng::Clock*>(&stepped) : &wall;
  if (!dataDir.empty()) options.dataDir = dataDir;
  eng::Engine engine(options);
#if defined(VANTOR_DEBUG_TOOLS) && VANTOR_DEBUG_TOOLS
  // The assertion window's log listener.
  Vantor::DebugToolsSetup::Install();
#endif
  if (!deploymentFile.empty()) {
    std::string error;
    if (!app::InstallDeploymentFile(engine, deploymentFile, &error)) {
      std::fprintf(stderr, "deployment settings: %s\n", error.c_str());
      return 2;
    }
  }
  if (!textsDir.empty()) {
    std::string error;
    if (!app::InstallTextPackage(engine, textsDir, &error)) {
      std::fprintf(stderr, "language package: %s\n", error.c_str());
      return 2;
    }
  }
  if (!sdkType.empty()) {
    std::string error;
    if (!app::InstallSdkType(engine, sdkType, &error)) {
      std::fprintf(stderr, "--sdk: %s\n", error.c_str());
      return 2;
    }
  }
  if (language) Vantor::PlayerPrefsController::SaveCurrentLanguage(static_cast<int32_t>(*language));
  std::unique_ptr<Vantor::ScenarioDriver> driver;
  if (scenario) {
    Vantor::ScenarioOptions scenarioOptions;
    scenarioOptions.outDir = scenarioDir;
    scenarioOptions.label = label;
    scenarioOptions.goal = goal;
    scenarioOptions.budgetSeconds = budget;
    scenarioOptions.scripted = !stepsFile.empty();
    scenarioOptions.steps = std::move(steps);
    scenarioOptions.secrets = std::move(fixtures);
    scenarioOptions.directions = directions;
    scenarioOptions.directionFallbacks = directionExpect[0];
    scenarioOptions.directionWatchdogs = directionExpect[1];
    scenarioOptions.directionScriptErrors = directionExpect[2];
    scenarioOptions.endWhen = endWhen;
    scenarioOptions.wallSeconds = [&wall] { return wall.RealtimeSinceStartup(); };
    try {
      driver = std::make_unique<Vantor::ScenarioDriver>(engine, scenarioOptions, std::move(counted));
    } catch (const Vantor::ScenarioScriptError& e) {
      std::fprintf(stderr, "--end-when: %s\n", e.what());
      return 2;
    }
  }
  if (directionWatchdog) {
    // Read once the engine stands: the override keeps the shipped settings' other values.
    Vantor::DirectionSettings settings = Vantor::DirectionSettings::Current();
    settings.WatchdogSeconds = static_cast<float>(*directionWatchdog);
    Vantor::DirectionSettings::Override(settings);
  }
  engine.Service<plat::device::DeviceService>();  // routes Application::OpenURL to the browser service
  kit::skel::RegisterSkeletonReaders(engine);
  auto& templates = engine.Service<eng::PrefabRegistry>();
  Vantor::layouts::RegisterScreenLayouts(templates);
  Vantor::layouts::RegisterStartupLayouts(templates);
  Vantor::layouts::RegisterBackgroundLayouts(templates);
  Vantor::RegisterFieldEffectLayouts(templates);
  Vantor::RegisterFieldBuffLayouts(templates);
  Vantor::RegisterTileLayouts(templates);
  Vantor::RegisterFieldLayouts(templates);
  Vantor::BattleController::RegisterTemplate(templates);
  Vantor::RegisterStorySceneLayouts(templates);
  Vantor::layouts::RegisterUILayouts(templates);
  Vantor::layouts::RegisterDialogLayouts(templates);
  Vantor::layouts::RegisterSdkLayouts(templates);
  Vantor::layouts::RegisterBarLayouts(templates);
  Vantor::layouts::RegisterLoadingLayouts(templates);
  Vantor::RegisterSplashLayout(templates);
  Vantor::RegisterDownloadLayouts(templates);
  Vantor::RegisterUIFrameworkPresenters();
  Vantor::RegisterBarPresenters();
  Vantor::RegisterLoadingScreens();
  Vantor::RegisterStartupScreens();
  Vantor::RegisterMultiScreens();
  Vantor::RegisterDownloadScreens();
  Vantor::RegisterMenuProfileScreen();
  Vantor::RegisterMenuScreens();
  Vantor::RegisterBattleCutInScreens();
  Vantor::RegisterBattleScreens();
  Vantor::RegisterBattleResultScreens();
  // After the battle screens: the rule panel on the battle HUD is one of these.
  Vantor::RegisterWeekEndChallengeScreens();
#ifdef VANTOR_HAS_TITLE_SCREENS
  Vantor::RegisterTitleLayouts(templates);
  Vantor::RegisterTitleScreens();
  Vantor::RegisterAccountLayouts(templates);
  Vantor::RegisterAccountScreens();
#endif
#ifdef VANTOR_HAS_HOME_SCREENS
  Vantor::RegisterHomeScreens();
  Vantor::RegisterRankingScreens();
  Vantor::RegisterBattleMatchScreens();
#endif
#ifdef VANTOR_HAS_DECK_SCREENS
  Vantor::RegisterDeckScreens();
#endif
#ifdef VANTOR_HAS_SHOP_SCREENS
  Vantor::RegisterShopScreens();
#endif
  Vantor::RegisterSubTutorialScreen();
  Vantor::RegisterTutorialSkipScreen();
  Vantor::RegisterBattleTutorialScreens();
  Vantor::RegisterTutorialScreens();
  Vantor::RegisterMapScreens();
  Vantor::RegisterSingleScreens();
  Vantor::RegisterStoryScreens();
  // Every HTTP engine logs in through the authentication endpoints.
  Vantor::HttpManager::SetAuthClientFactory(WWWKit::AuthClient::Factory());
  // Before anything reaches the SDK door: the bridge takes the current activity when it is made.
  if (bridgeFile.empty()) {
    Vantor::InstallShippedActivity(engine);
  } else {
    try {
      engine.Service<plat::android::Runtime>().SetCurrentActivity(plat::android::ScriptedActivity::FromFile(bridgeFile));
    } catch (const plat::android::ScriptError& e) {
      std::fprintf(stderr, "bridge script: %s\n", e.what());
      return 2;
    }
  }
  if (!channelLibrary.empty()) {
    try {
      plat::android::RegisterScriptedLibrary(engine.Service<plat::android::Runtime>(), channelLibrary);
    } catch (const plat::android::ScriptError& e) {
      std::fprintf(stderr, "channel library: %s\n", e.what());
      return 2;
    }
  }
  if (!scenario && deploymentFile.empty()) {
    // The bare client: say where it will knock, since nothing is started there for it.
    std::string api = Vantor::DeploymentSettings{}.GameUrl;
    if (auto settings = Vantor::DeploymentSettings::Load()) api = settings->value().GameUrl;
    eng::Log::Write(eng::LogType::Log, "built-in settings: the game API at " + api +
                                           "; no server answers there unless one is started (scripts/run.sh "
                                           "starts the local peers), so the client stays before the login");
  }
  Vantor::layouts::RegisterStartScene(engine.Service<eng::SceneManager>());
  eng::Log::Write(eng::LogType::Log, "start scene: " + engine.world().startScene().name());
  Vantor::layouts::BuildStartScene(engine.world().startScene());

  constexpr double kStep = 1.0 / 60.0;
#ifdef VANTOR_HAS_WINDOW
  std::unique_ptr<eng::render::Window> shown;
  if (window) {
    std::string error;
    shown = eng::render::Window::Open(engine, {}, &error);
    if (!shown) {
      if (!scenario) {
        std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
        return 1;
      }
      eng::Log::Write(eng::LogType::Log, "no window (" + error + "): the run goes on headless");
    }
  }
#else
  if (window) {
    if (!scenario) {
      std::fprintf(stderr, "this build has no window support (SDL2 was not found)\n");
      return 1;
    }
    eng::Log::Write(eng::LogType::Log, "this build has no window support (SDL2 was not found): the run goes on headless");
  }
#endif
  // A scripted run plays in real time, whether shown or not.
  if (scenario) headless = false;

  if (testClock && scenario)
    eng::Log::Write(eng::LogType::Log, "test clock: frames that wait on no reply step the clock without sleeping");
  double last = wall.RealtimeSinceStartup();
  // The main thread's time of each frame (its processor time, so neither the pacing sleep nor other programs on
  // a shared machine count) goes to the run's summary.
  auto threadMs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  double frameStart = threadMs();
  auto afterFrame = [&] {
    if (!driver) return false;
    const double ms = threadMs() - frameStart;
    const bool over = driver->AfterFrame();
    driver->NoteFrameTime(ms);
    return over;
  };
  for (long n = 0; (frames < 0 || n < frames) && !engine.hasQuit(); ++n) {
    if (headless) frameStart = threadMs();
#ifdef VANTOR_HAS_WINDOW
    if (shown && !shown->PumpEvents()) break;
#endif
    if (headless) {
      if (testClock) stepped.Advance(kStep);
      engine.Frame(kStep);
      if (afterFrame()) break;
      continue;
    }
    // Unpaced, a frame still moves the clock by what it took when that was longer than the step, as a paced one
    // does: the client's clock never falls behind the wall's.
    const bool paced = !testClock || plat::web::InFlight::Count() > 0;
    if (paced) {
      const double next = last + kStep;
      const double now = wall.RealtimeSinceStartup();
      if (now < next) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    }
    const double now = wall.RealtimeSinceStartup();
    const double delta = testClock ? std::max(kStep, now - last) : now - last;
    last = now;
    if (testClock) stepped.Advance(delta);
    frameStart = threadMs();
    engine.Frame(delta);
    if (afterFrame()) break;
  }

  if (!screenshot.empty()) {
    std::string error;
    if (!eng::render::WriteScreenshotPng(screenshot, &error)) {
      std::fprintf(stderr, "screenshot failed: %s\n", error.c_str());
      return 1;
    }
    eng::Log::Write(eng::LogType::Log, "screenshot written: " + screenshot);
  }
  if (driver) {
    std::string error;
    if (!driver->done()) driver->AfterFrame();
    const bool written = driver->WriteSummary(&error);
    std::fputs(driver->Summary().c_str(), stdout);
    std::fflush(stdout);
    if (!written) std::fprintf(stderr, "%s\n", error.c_str());
    return driver->succeeded() && written ? 0 : 1;
  }
  return 0;
}
