// The client: an engine, the built-in templates, the start scene (whose entry boots the game) and a frame loop.
//   client --headless --frames N                 runs N frames of 1/60 s without waiting, then exits 0
//   client --screenshot FILE --screenshot-frame N  writes a PNG of frame N (no display needed), then exits
//   client --window                               shows the frames in a window (when built with SDL2)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Png.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/services/device/Device.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/sdk/SdkLayouts.h"
#include "features/sdk/ShippedActivity.h"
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
#ifdef VANTOR_HAS_WINDOW
#include "platform/engine/window/Window.h"
#endif

namespace {

bool ReadCount(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && *end == '\0' && out >= 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: client [--headless] [--frames N] [--screenshot FILE [--screenshot-frame N]] [--window]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  bool window = false;
  long frames = -1;
  long screenshotFrame = 1;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--window") {
      window = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      if (!ReadCount(argv[++i], frames)) return Usage();
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--screenshot-frame" && i + 1 < argc) {
      if (!ReadCount(argv[++i], screenshotFrame) || screenshotFrame < 1) return Usage();
    } else {
      return Usage();
    }
  }
  if (!screenshot.empty()) {
    headless = true;
    frames = screenshotFrame;
  }

  eng::Log::AddConsoleSink();
  eng::SteadyClock clock;
  eng::EngineOptions options;
  options.clock = &clock;
  eng::Engine engine(options);
  engine.Service<plat::device::DeviceService>();  // routes Application::OpenURL to the browser service
  kit::skel::RegisterSkeletonReaders(engine);
  auto& templates = engine.Service<eng::PrefabRegistry>();
  Vantor::layouts::RegisterScreenLayouts(templates);
  Vantor::layouts::RegisterStartupLayouts(templates);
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
  Vantor::RegisterInviteScreens();
  Vantor::RegisterDownloadScreens();
  Vantor::RegisterMenuProfileScreen();
  // Every HTTP engine logs in through the authentication endpoints.
  Vantor::HttpManager::SetAuthClientFactory(WWWKit::AuthClient::Factory());
  // Before anything reaches the SDK door: the bridge takes the current activity when it is made.
  Vantor::InstallShippedActivity(engine);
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
      std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
      return 1;
    }
  }
#else
  if (window) {
    std::fprintf(stderr, "this build has no window support (SDL2 was not found)\n");
    return 1;
  }
#endif

  double last = clock.RealtimeSinceStartup();
  for (long n = 0; (frames < 0 || n < frames) && !engine.hasQuit(); ++n) {
#ifdef VANTOR_HAS_WINDOW
    if (shown && !shown->PumpEvents()) break;
#endif
    if (headless) {
      engine.Frame(kStep);
      continue;
    }
    double next = last + kStep;
    double now = clock.RealtimeSinceStartup();
    if (now < next) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    now = clock.RealtimeSinceStartup();
    engine.Frame(now - last);
    last = now;
  }

  if (!screenshot.empty()) {
    std::string error;
    if (!eng::render::WriteScreenshotPng(screenshot, &error)) {
      std::fprintf(stderr, "screenshot failed: %s\n", error.c_str());
      return 1;
    }
    eng::Log::Write(eng::LogType::Log, "screenshot written: " + screenshot);
  }
  return 0;
}
