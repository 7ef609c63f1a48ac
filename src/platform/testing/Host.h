#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"
#include "platform/testing/LogCapture.h"

// Services layer fakes (declared for the accessors below).
namespace plat::web {
class FakeWebTransport;
class FakeWebSocketHub;
}  // namespace plat::web
namespace plat::audio {
class Middleware;
}  // namespace plat::audio
namespace plat::android {
class FakeActivity;
}  // namespace plat::android
namespace plat::device {
class FakeDevice;
}  // namespace plat::device
namespace plat::webview {
class FakePage;
}  // namespace plat::webview

namespace eng::testing {

struct HostOptions {
  eng::Vector2Int screen{720, 1280};
  float fixedStep = 0.02f;
  int frameRate = 60;
  uint32_t seed = 1;
  std::filesystem::path dataDir;     // a fresh temporary folder per host by default (removed with it)
  std::filesystem::path builtinDir;  // the repository's res/ by default
};

// Options for a host stepping at the given frame rate (64 makes frame times exact binary fractions).
inline HostOptions AtFrameRate(int frameRate) {
  HostOptions options;
  options.frameRate = frameRate;
  return options;
}

// Drives a fresh engine headlessly on a ManualClock: a test makes a Host, builds what it needs, steps frames
// and asserts on objects and log lines.
class Host {
 public:
  explicit Host(HostOptions options = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  // One frame of dt seconds (default 1 / frameRate): the clock moves, then the engine runs the frame.
  void Frame(double dt = -1);
  void Frames(int n);
  // Frames of the default length until at least s seconds have passed.
  void Seconds(double s);
  // Fixed steps only, no frame walk.
  void FixedSteps(int n);
  // Frames until done() holds (checked before each frame); false if it did not within maxFrames.
  bool RunUntil(std::function<bool()> done, int maxFrames = 600);
  void Pause(bool paused);
  // The focus notice (Engine::SetFocused).
  void Focus(bool focused);
  void Quit();
  // Turns the device: the orientation the engine reports and the screen size (the long side follows it:
  // portrait is taller than wide). Unknown and AutoRotation keep the size.
  void Turn(eng::ScreenOrientation orientation);

  eng::Engine& engine() { return *engine_; }
  LogCapture& log() { return *log_; }
  eng::ManualClock& clock() { return clock_; }
  const HostOptions& options() const { return options_; }
  double frameLength() const { return 1.0 / options_.frameRate; }

  // ---- Later layers: input injection (PointerDown, Tap, Drag, Key...), fake services (web, sockets, device,
  // activity, audio), Find / TextAt and Screenshot are declared below and defined in their own Host*.cpp files.
  // Services (HostServices.cpp): the constructor installs the fakes in this engine; a test that wants a real
  // backing sets it on the service itself.
  plat::web::FakeWebTransport& web();
  plat::web::FakeWebSocketHub& sockets();
  plat::device::FakeDevice& device();
  // The audio stand-in is already a fake: nothing is heard, everything is readable.
  plat::audio::Middleware& audio();
  // Installs a fake current activity on first use.
  plat::android::FakeActivity& activity();
  // Installs the fake page backing of web views on first use (until then pages load through web()).
  plat::webview::FakePage& pages();
  void InstallServiceFakes();
  // UI input (HostInput.cpp): each call queues its events for the engine's input step and runs one frame,
  // unless it says otherwise.
  void PointerDown(eng::Vector2 position, int id = 0);
  void PointerMove(eng::Vector2 position, int id = 0);
  void PointerUp(eng::Vector2 position, int id = 0);
  // Down, frame, up, frame.
  void Tap(eng::Vector2 position);
  // At the centre of the object's rect on screen (through its canvas's camera).
  void Tap(const eng::SceneObject& uiObject);
  // Down at `from` (frame), `frames` evenly spaced moves to `to` (a frame each), up at `to` (frame).
  void Drag(eng::Vector2 from, eng::Vector2 to, int frames);
  // A quick stroke: Drag over 3 frames.
  void Flick(eng::Vector2 from, eng::Vector2 to);
  // Escape (27) down (frame), up (frame).
  void BackKey();
  // eng::KeyCode down or up, then a frame.
  template <class KeyCodeT>
  void Key(KeyCodeT key, bool down) {
    KeyValue(static_cast<int>(key), down);
  }
  void KeyValue(int keyCode, bool down);
  // Focuses an eng::ui::InputField, types the text (its checks apply), ends editing, then a frame.
  void Type(eng::Object& inputField, std::string text);
  // "Root/Child/Grandchild": a root object of the loaded scenes by name (active or not), then the path below.
  eng::SceneObject* Find(std::string_view path);
  // The text of the first active UI text label on the object or below it; empty when none.
  std::string TextAt(std::string_view path);
  // Resources (HostResources.cpp): asynchronous loads and bundle opens finish `frames` frames after they
  // start (default 1); the next `count` loads of a path (a resource path, or a bundle file path as given)
  // fail; test assets are found after every other provider.
  void DelayLoads(int frames);
  void FailNextLoads(const std::string& path, int count);
  void AddTestAsset(const std::string& path, std::shared_ptr<eng::Object> asset);
  // Pictures (HostRender.cpp): draws the world now (after a canvas update) and writes a PNG file; an Error
  // log line when it cannot be written.
  void Screenshot(const std::filesystem::path& file);
  // Clicks the immediate-mode GUI button with this label: the next frame's GUI pass sees the click (the
  // renderer is installed first if needed). True when a button of that label took it.
  bool ClickGuiButton(std::string_view label);
  // ---- end of later layers

 private:
  HostOptions options_;
  bool ownDataDir_ = false;
  eng::ManualClock clock_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace eng::testing
