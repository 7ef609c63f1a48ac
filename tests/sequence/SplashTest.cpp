#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/startup/SplashPresenter.h"
#include "ui/startup/StartupScreens.h"
#include "ui/startup/StartupView.h"

namespace {

using dialog_test::DialogWorld;
using Vantor::SplashPresenter;
using Vantor::UIPresenterState;

struct SplashWorld : DialogWorld {
  SplashWorld() {
    Vantor::RegisterSplashLayout(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterStartupScreens();
  }
  ~SplashWorld() { Vantor::UIPresenterFactory::Unregister(Vantor::UIType::Splash_Screen); }
};

// Seconds from the first interactive frame until the splash starts closing, tapping (through the view's
// full-screen button) once at `tapAt` seconds.
double CloseTime(std::optional<double> tapAt) {
  SplashWorld w;
  auto* splash = dynamic_cast<SplashPresenter*>(w.controller->Create(Vantor::UIType::Splash_Screen));
  EXPECT_NE(splash, nullptr);
  if (!splash) return -1;
  Vantor::NodeRef<SplashPresenter> ref(splash);
  splash->Setup();
  EXPECT_TRUE(w.UntilSelect(*splash));
  const double dt = w.host.frameLength();
  bool tapped = false;
  for (int frame = 1; frame < 400 && ref; ++frame) {
    if (tapAt && !tapped && frame * dt >= *tapAt) {
      eng::SceneObject& screen = ref->view()->transform().Find("Screen")->sceneObject();
      screen.GetComponent<eng::ui::Button>()->onClick.Invoke();
      tapped = true;
      EXPECT_TRUE(ref->tap);
    }
    w.host.Frame();
    if (!ref || ref->IsClosing()) return frame * dt;
  }
  return -1;
}

TEST(SplashPresenter, ClosesAtTwoSecondsOrOneSecondAfterATap) {
  const double dt = 1.0 / 60;
  // The screen's own clock starts a few frames after it first reads as interactive.
  const double lag = 5 * dt;
  const double none = CloseTime(std::nullopt);
  EXPECT_GE(none, 2.0 - dt);
  EXPECT_LE(none, 2.0 + lag);
  // An early tap waits for the first second.
  const double early = CloseTime(0.5);
  EXPECT_GE(early, 1.0 - dt);
  EXPECT_LE(early, 1.0 + lag);
  // A late tap closes in the next frame.
  const double late = CloseTime(1.5);
  EXPECT_GE(late, 1.5);
  EXPECT_LE(late, 1.5 + 2 * dt);
}

TEST(StartupView, SetupSwitchesTheReadingAidsAndSkipsEmptyEntries) {
  eng::testing::Host host;
  eng::SceneObject& root = eng::CreateObject("Startup");
  auto& view = root.AddComponent<Vantor::StartupView>();
  eng::SceneObject& a = eng::CreateObject("RubyA");
  eng::SceneObject& b = eng::CreateObject("RubyB");
  view.m_RubyObjects = {&a, nullptr, &b};
  view.Setup(false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  view.Setup(true);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());

  view.m_RubyObjects.clear();
  view.Setup(false);  // nothing to switch
  EXPECT_TRUE(a.activeSelf());
}

}  // namespace
