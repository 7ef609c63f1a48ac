/*
 * Checks the static Application, Screen and Time calls against the host's engine, and the lifetime
 * of engine services. The static calls act on the current host, so each test creates one first,
 * and scopes are used where the point is what happens when a host goes away. Host frames advance
 * time by a fixed sixtieth of a second, which makes the expected times exact up to rounding.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

namespace {

TEST(Application, FactsAndSettings) {
  eng::testing::Host host;
  EXPECT_EQ(eng::Application::targetFrameRate(), -1);
  eng::Application::SetTargetFrameRate(30);
  EXPECT_EQ(eng::Application::targetFrameRate(), 30);
  EXPECT_EQ(eng::Application::platformName(), "Android");
  EXPECT_FALSE(eng::Application::shippedAssetsPath().empty());
  eng::Application::OpenURL("https://example.com/");
  // The engine records the address, so the test can read back what was asked for.
  EXPECT_EQ(host.engine().application().openedUrls, (std::vector<std::string>{"https://example.com/"}));
  int lows = 0;
  int id = eng::Application::AddLowMemoryListener([&] { ++lows; });
  host.engine().NotifyLowMemory();
  eng::Application::RemoveLowMemoryListener(id);
  // The second notice comes after removal, so the count has to stay at 1.
  host.engine().NotifyLowMemory();
  EXPECT_EQ(lows, 1);

  EXPECT_EQ(eng::Screen::width(), 720);
  EXPECT_EQ(eng::Screen::height(), 1280);
  eng::Screen::SetResolution(360, 640, false);
  // The safe area follows the new resolution.
  EXPECT_EQ(eng::Screen::safeArea().width, 360.0f);
  EXPECT_FALSE(eng::Screen::fullScreen());
}

TEST(Application, DataFolderIsOwnerOnlyAndFreshPerHost) {
  std::string first;
  {
    eng::testing::Host host;
    first = eng::Application::persistentDataPath();
    struct stat st {};
    ASSERT_EQ(stat(first.c_str(), &st), 0);
    // The mask keeps only the permission bits; 0700 gives the owner full access and others none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  // A folder the host chose itself disappears together with the host.
  EXPECT_FALSE(std::filesystem::exists(first));
  // The process id keeps test runs at the same time from sharing the folder.
  auto dir = std::filesystem::temp_directory_path() / ("vantor-app-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Opened to everybody on purpose, so that the 0700 seen later can only come from the host.
  std::filesystem::permissions(dir, std::filesystem::perms::all);
  {
    eng::testing::HostOptions o;
    o.dataDir = dir;
    eng::testing::Host host(o);
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // tightened when it existed already
  }
  std::filesystem::remove_all(dir);
}

TEST(Application, TimeFacade) {
  eng::testing::Host host;
  host.Frames(3);
  EXPECT_EQ(eng::Time::frameCount(), 3);
  // Three frames of 1/60 s make 0.05 s.
  EXPECT_NEAR(eng::Time::time(), 0.05f, 1e-6f);
  EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 0.05f, 1e-6f);
  eng::Time::SetTimeScale(0);
  host.Frame();
  // With a scale of zero a frame still counts and unscaled time moves on to 4/60 s, while game
  // time stands still at 0.05 s.
  EXPECT_EQ(eng::Time::deltaTime(), 0.0f);
  EXPECT_NEAR(eng::Time::unscaledTime(), 4.0f / 60, 1e-6f);
  EXPECT_NEAR(eng::Time::time(), 0.05f, 1e-6f);
  eng::Time::SetTimeScale(-1);
  // A negative scale is clamped to zero, so time cannot run backwards.
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  host.FixedSteps(2);
  // Fixed steps run on their own are not frames: the count stays at 4 although fixed time
  // advances.
  EXPECT_EQ(eng::Time::frameCount(), 4);
  EXPECT_NEAR(eng::Time::fixedTime(), 0.08f, 1e-6f);
}

}  // namespace

namespace {

struct Probe {
  std::vector<std::string>* log;
};
// Built by the engine, which passes itself to the constructor. The destructor writes through
// probe, so probe must be set before the host ends.
struct WithEngine {
  explicit WithEngine(eng::Engine& e) : engine(&e) {}
  // Reads the world's object count, which requires the world to outlive the services.
  ~WithEngine() { probe->log->push_back("service gone, objects left: " + std::to_string(engine->world().objectCount())); }
  eng::Engine* engine;
  Probe* probe = nullptr;
};
class Watcher : public eng::ComponentT<Watcher, eng::Behaviour> {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OnDestroyed() override { log->push_back("object destroyed"); }
};

TEST(EngineServices, MadeOnFirstUseAndDestroyedAfterEveryObject) {
  std::vector<std::string> log;
  // The log and the probe are declared outside the host's scope because both are written to while
  // the host shuts down.
  Probe probe{&log};
  {
    eng::testing::Host host;
    auto& s = host.engine().Service<WithEngine>();
    EXPECT_EQ(s.engine, &host.engine());
    EXPECT_EQ(&host.engine().Service<WithEngine>(), &s);
    // FindService only looks: a service nobody has asked for stays unmade and reads null.
    EXPECT_EQ(host.engine().FindService<Probe>(), nullptr);
    s.probe = &probe;
    eng::CreateObject("W").AddComponent<Watcher>().log = &log;
    int calls = 0;
    int id = host.engine().AddSlot(eng::FrameSlot::Tweens, [&] { ++calls; });
    host.Frame();
    host.engine().RemoveSlot(id);
    host.Frame();
    // Two frames ran but the slot was removed after the first, so it was called once.
    EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"object destroyed", "service gone, objects left: 0"}));
}

}  // namespace
