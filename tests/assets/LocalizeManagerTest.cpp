#include <gtest/gtest.h>

#include <vector>

#include "assets/LocalizeManager.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

class Root : public eng::ComponentT<Root, Vantor::UIRootBehaviour> {};

TEST(LocalizeManagerTest, InitializeReportsBothEndsAndTakesAtLeastAFrame) {
  eng::testing::Host host;
  auto& root = eng::CreateObject("Root").AddComponent<Root>();
  auto manager = Vantor::MakeNode<Vantor::LocalizeManager>(root, &root.transform());
  std::vector<float> progress;
  eng::CoroutineHandle task = root.StartCoroutine(manager->Initialize([&](float p) { progress.push_back(p); }));
  EXPECT_EQ(progress, std::vector<float>{0.0f});
  EXPECT_FALSE(task.Done());
  EXPECT_TRUE(host.RunUntil([&] { return task.Done(); }, 5));
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_TRUE(manager->initialized());

  // A manager destroyed while loading is left alone.
  host.DelayLoads(2);
  auto gone = Vantor::MakeNode<Vantor::LocalizeManager>(root, &root.transform());
  int calls = 0;
  eng::CoroutineHandle second = root.StartCoroutine(gone->Initialize([&](float) { ++calls; }));
  gone->Kill();
  host.Frame();  // destroyed in this frame's late pass, before its load ends
  ASSERT_FALSE(gone);
  EXPECT_TRUE(host.RunUntil([&] { return second.Done(); }, 5));
  EXPECT_EQ(calls, 1);
}

TEST(LocalizeManagerTest, GetTextFromTheBuiltInTable) {
  eng::testing::Host host;
  auto& root = eng::CreateObject("Root").AddComponent<Root>();
  auto manager = Vantor::MakeNode<Vantor::LocalizeManager>(root, &root.transform());
  EXPECT_EQ(manager->GetText("COMMON_CANCEL"), "キャンセル");
  manager->currentLanguage = Korvet::nsLanguageType::ENGLISH;
  EXPECT_EQ(manager->GetText("COMMON_CANCEL"), "Cancel");
  EXPECT_EQ(manager->GetText("NO_SUCH_KEY"), std::nullopt);
  EXPECT_EQ(manager->GetText("NO_SUCH_KEY", {1}), std::nullopt);
  EXPECT_EQ(manager->GetText("COMMON_OK", {1, 2}), "OK");
}

}  // namespace
