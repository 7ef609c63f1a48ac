// The client. For now: an engine, its start scene, and a frame loop.
//   client --headless --frames N   runs N frames of 1/60 s without waiting, then exits 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

int main(int argc, char** argv) {
  bool headless = false;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || frames < 0) {
        std::fprintf(stderr, "--frames needs a count\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: client [--headless] [--frames N]\n");
      return 2;
    }
  }

  eng::Log::AddConsoleSink();
  eng::SteadyClock clock;
  eng::EngineOptions options;
  options.clock = &clock;
  eng::Engine engine(options);
  eng::Log::Write(eng::LogType::Log, "start scene: " + engine.world().startScene().name());

  constexpr double kStep = 1.0 / 60.0;
  double last = clock.RealtimeSinceStartup();
  for (long n = 0; (frames < 0 || n < frames) && !engine.hasQuit(); ++n) {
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
  return 0;
}
