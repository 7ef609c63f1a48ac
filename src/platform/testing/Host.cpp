/*
 * Builds a private engine for one test and moves it by hand. The constructor fills in missing
 * options, then starts log capture, engine and service fakes in that order, and the destructor
 * takes them down in reverse. Every stepping call moves the manual clock first and the engine
 * second, so engine code sees the new time during the step.
 */
#include "platform/testing/Host.h"

#include <algorithm>

#include "platform/kits/skel/SkeletonData.h"

#include <stdlib.h>

#include <cmath>
#include <string>
#include <system_error>

#include "platform/engine/core/MainThreadQueue.h"

namespace eng::testing {

namespace {
std::filesystem::path MakeTempDir() {
  // mkdtemp writes the final name over the X characters, so it needs this writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "vantor-host-XXXXXX").string();
  // mkdtemp makes it with mode 0700 and a name nobody else holds.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  return pattern;
}
}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
  // frameLength() divides by this rate, so zero and negative values are replaced.
  if (options_.frameRate <= 0) options_.frameRate = 60;
  if (options_.dataDir.empty()) {
    options_.dataDir = MakeTempDir();
    ownDataDir_ = true;
  }
  if (options_.builtinDir.empty()) {
#ifdef VANTOR_RES_DIR
    options_.builtinDir = VANTOR_RES_DIR;
#endif
  }
  // The queue is reached through static calls, so it is reset here and on destruction to keep
  // hosts apart.
  MainThreadQueue::Reset();
  // Capture starts before the engine so that lines logged while it is being built are recorded
  // too.
  log_ = std::make_unique<LogCapture>();
  EngineOptions eo;
  eo.clock = &clock_;
  eo.fixedStep = options_.fixedStep;
  eo.screen = options_.screen;
  eo.seed = options_.seed;
  eo.dataDir = options_.dataDir;
  eo.builtinDir = options_.builtinDir;
  engine_ = std::make_unique<Engine>(eo);
  InstallServiceFakes();  // tests never reach the real network, files or browser by accident
  kit::skel::RegisterSkeletonReaders(*engine_);
}

Host::~Host() {
  engine_.reset();
  MainThreadQueue::Reset();
  log_.reset();
  if (ownDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(options_.dataDir, ec);
  }
}

void Host::Frame(double dt) {
  // Zero is kept as a real frame of no length; only negative values mean the default.
  if (dt < 0) dt = frameLength();
  clock_.Advance(dt);
  engine_->Frame(dt);
}

void Host::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void Host::Seconds(double s) {
  // Rounds up: 0.11 s at 60 frames a second is 6.6, so 7 frames. The small subtraction stops a
  // rounding error just above a whole number from adding a frame.
  int n = static_cast<int>(std::ceil(s / frameLength() - 1e-9));
  Frames(n);
}

void Host::FixedSteps(int n) {
  for (int i = 0; i < n; ++i) {
    clock_.Advance(engine_->time().fixedDeltaTime);
    engine_->FixedSteps(1);
  }
}

bool Host::RunUntil(std::function<bool()> done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  // Looks once more, since the last frame may have met the condition.
  return done();
}

void Host::Pause(bool paused) { engine_->SetPaused(paused); }
void Host::Focus(bool focused) { engine_->SetFocused(focused); }

void Host::Quit() { engine_->Quit(); }

void Host::Turn(eng::ScreenOrientation orientation) {
  eng::ScreenState& screen = engine_->screen();
  screen.orientation = orientation;
  // Works from either starting shape: 720 x 1280 turned to landscape becomes 1280 x 720, and
  // turning to the other landscape keeps it.
  const int shortSide = std::min(screen.width, screen.height);
  const int longSide = std::max(screen.width, screen.height);
  switch (orientation) {
    case eng::ScreenOrientation::Portrait:
    case eng::ScreenOrientation::PortraitUpsideDown:
      screen.SetSize(shortSide, longSide);
      break;
    case eng::ScreenOrientation::LandscapeLeft:
    case eng::ScreenOrientation::LandscapeRight:
      screen.SetSize(longSide, shortSide);
      break;
    default:
      break;
  }
}

}  // namespace eng::testing
