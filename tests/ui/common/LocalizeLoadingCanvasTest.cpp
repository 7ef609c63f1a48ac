/*
 * Checks the loading canvas made by LocalizeLoadingCanvas::Create, both with its template
 * registered and without it. The first test covers its place under the parent, its sorting
 * settings after a frame, and how a progress fraction becomes a percentage text and a slider
 * value. The second shows that a missing template costs an error line and the visible parts, but
 * not the canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/common/UISortingOrderList.h"
#include "ui/loading/LoadingScreens.h"

namespace {

using Vantor::LocalizeLoadingCanvas;

TEST(LocalizeLoadingCanvas, CreatedFromItsTemplateUnderTheParent) {
  eng::testing::Host host;
  Vantor::layouts::RegisterLoadingLayouts(host.engine().Service<eng::PrefabRegistry>());
  eng::SceneObject& parent = eng::CreateObject("VM1");
  eng::testing::LogCapture log;
  LocalizeLoadingCanvas& loading = LocalizeLoadingCanvas::Create(parent);
  EXPECT_FALSE(log.Contains("missing"));
  EXPECT_EQ(loading.transform().parent(), &parent.transform());
  EXPECT_EQ(loading.sceneObject().name(), "UILocalizeLoadingCanvas");
  ASSERT_NE(loading.loadingText.get(), nullptr);
  ASSERT_NE(loading.loadingSlider.get(), nullptr);
  ASSERT_NE(loading.fillImage.get(), nullptr);
  ASSERT_NE(loading.GetCanvas(), nullptr);

  // The canvas settings are checked only after a frame has run on the new object.
  host.Frame();
  eng::ui::Canvas* canvas = loading.GetCanvas();
  EXPECT_FLOAT_EQ(canvas->planeDistance, 10.0f);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, Vantor::UISortingOrderList::NOWLOADING);
  EXPECT_EQ(Vantor::UISortingOrderList::NOWLOADING, 800);

  struct Case {
    float process;
    const char* text;
  };
  // The percentage keeps at most two decimals and drops trailing zeros: 0.125 gives "12.5%", and
  // 0.99999 is 99.999, which rounds up to "100%".
  const std::vector<Case> cases = {
      {0.3333f, "33.33%"}, {0.125f, "12.5%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.5f, "50%"}, {0.99999f, "100%"},
  };
  for (const Case& c : cases) {
    loading.SetLoadingProcess(c.process);
    EXPECT_EQ(loading.loadingText->text(), c.text) << c.process;
    // The slider gets the unrounded fraction, not the percentage.
    EXPECT_FLOAT_EQ(loading.loadingSlider->value(), c.process) << c.process;
  }
}

TEST(LocalizeLoadingCanvas, BuildWithoutTheTemplateStillGetsACanvas) {
  eng::testing::Host host;
  eng::SceneObject& parent = eng::CreateObject("VM1");
  eng::testing::LogCapture log;
  LocalizeLoadingCanvas& loading = LocalizeLoadingCanvas::Create(parent);
  // The layouts were not registered here, so Create logs an error naming the template and still
  // returns a usable object under the parent.
  EXPECT_TRUE(log.Contains("UILocalizeLoadingCanvas", eng::LogType::Error));
  EXPECT_EQ(loading.transform().parent(), &parent.transform());
  loading.SetLoadingProcess(0.5f);  // nothing to show it on
  host.Frame();
  ASSERT_NE(loading.GetCanvas(), nullptr);
  EXPECT_EQ(loading.GetCanvas()->sortingOrder, 800);
}

}  // namespace
