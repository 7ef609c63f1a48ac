/*
 * Drives the simple loading overlay through a dialog world's controller, from creation by type to
 * closing before and after its view has loaded. LoadingWorld adds the overlay's layout and factory
 * row to the dialog set-up. Worlds are built afresh for each test or round, so nothing carries
 * over.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

using dialog_test::DialogWorld;
using Vantor::SimpleNowloadingPresenter;
using Vantor::UIType;

struct LoadingWorld : DialogWorld {
  LoadingWorld() {
    Vantor::layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterLoadingScreens();
  }
  // Factory rows are static and would otherwise outlast this world.
  ~LoadingWorld() { Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple); }
};

TEST(SimpleNowloading, SetupLoadsItsEmptyViewAndOpens) {
  LoadingWorld w;
  auto* p = dynamic_cast<SimpleNowloadingPresenter*>(w.controller->Create(UIType::NowLoading_Simple));
  ASSERT_NE(p, nullptr);
  p->Setup();
  ASSERT_TRUE(w.UntilSelect(*p));
  ASSERT_NE(p->view(), nullptr);
  EXPECT_EQ(p->view()->sceneObject().name(), "UILoading_Simple");
  EXPECT_EQ(w.controller->GetFront(), p);
}

// Whatever the caller asks, the overlay goes at once: killed and off the stack in the same call.
TEST(SimpleNowloading, CloseIsAlwaysForced) {
  for (bool force : {false, true}) {
    LoadingWorld w;
    auto* p = dynamic_cast<SimpleNowloadingPresenter*>(w.controller->Create(UIType::NowLoading_Simple));
    ASSERT_NE(p, nullptr);
    p->Setup();
    ASSERT_TRUE(w.UntilSelect(*p)) << force;
    // Called through the interface, as by a caller that does not know the concrete type.
    Vantor::IUIPresenter& screen = *p;
    screen.Close(force);
    EXPECT_TRUE(p->IsKilled()) << force;
    EXPECT_EQ(w.controller->GetFront(), nullptr) << force;
    // The killed presenter still exists here; the next frame destroys it and empties the
    // reference.
    Vantor::NodeRef<SimpleNowloadingPresenter> ref(p);
    w.host.Frame();
    EXPECT_FALSE(ref) << force;
  }
}

// Closing while the view is still loading ends it as well.
TEST(SimpleNowloading, CloseBeforeTheViewHasLoaded) {
  LoadingWorld w;
  w.host.DelayLoads(3);
  auto* p = dynamic_cast<SimpleNowloadingPresenter*>(w.controller->Create(UIType::NowLoading_Simple));
  ASSERT_NE(p, nullptr);
  p->Setup();
  Vantor::NodeRef<SimpleNowloadingPresenter> ref(p);
  p->Close(false);
  // Five frames outlast the load delay of three, so a view that still arrived late would be found
  // below.
  w.host.Frames(5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.host.Find("UILoading_Simple"), nullptr);
}

}  // namespace
