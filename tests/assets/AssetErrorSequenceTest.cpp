#include <gtest/gtest.h>

#include <filesystem>

#include "assets/AssetBundleManager.h"
#include "core/VMFixture.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "platform/testing/LogCapture.h"

namespace {

constexpr const char* kFailureRoad = "SequenceBase: an asset bundle could not be loaded";

TEST(AssetErrorSequenceTest, ABundleErrorSendsTheCurrentSequenceToTitle) {
  eng::testing::LogCapture log;
  vm_test::VMHarness h;
  ASSERT_TRUE(h.RunSetup(200));
  h.vm->Begin();
  ASSERT_TRUE(h.host.RunUntil([&] { return h.vm->sequence->currentSequence().get() != nullptr; }, 200));
  Vantor::AssetBundleManager& bundles = *h.vm->assetBundles;
  // A downloaded bundle whose file is missing.
  std::filesystem::create_directories(bundles.assetBundleDirs().at(0));
  bundles.binder().Bind({{"ui/missing", "missing_file", 1, 1, 1, {}}}, false);
  ASSERT_NE(bundles.LoadAsync("ui/missing"), nullptr);

  ASSERT_TRUE(h.host.RunUntil([&] {
    const auto& reserved = h.vm->sequence->reserveChangeSequence();
    const auto& progress = h.vm->sequence->progressChangeSequence();
    return (reserved && reserved->nextSequenceType == Vantor::SequenceType::Title) ||
           (progress && progress->nextSequenceType == Vantor::SequenceType::Title);
  }, 600));
  EXPECT_FALSE(bundles.HasError());
  EXPECT_FALSE(bundles.cache().Contains("ui/missing"));
  // Once the failure road has run, the bundle is no longer bound: the next asset step fetches it again.
  ASSERT_TRUE(h.host.RunUntil([&] { return log.Contains(kFailureRoad) && !bundles.HasError(); }, 600));
  EXPECT_FALSE(bundles.binder().Contains("ui/missing"));
}

// A sequence still loading under the change's cover (not ready) when a bundle fails: it turns ready, so the
// cover lifts for the toast and the change to the title is carried out instead of waiting for it for ever.
TEST(AssetErrorSequenceTest, ASequenceNotReadyYetTurnsReadySoTheCoverLifts) {
  eng::testing::LogCapture log;
  vm_test::VMHarness h;
  ASSERT_TRUE(h.RunSetup(200));
  h.vm->Begin();
  // The title, once the start has handed over to it.
  ASSERT_TRUE(h.host.RunUntil([&] {
    const Vantor::SequenceBase* now = h.vm->sequence->currentSequence().get();
    return now && now->sequenceType == Vantor::SequenceType::Title;
  }, 600));
  h.host.Frames(10);
  Vantor::SequenceBase* current = h.vm->sequence->currentSequence().get();
  ASSERT_EQ(current->sequenceType, Vantor::SequenceType::Title);
  current->DelSequenceFlag(Vantor::SequenceFlag::Ready);
  Vantor::AssetBundleManager& bundles = *h.vm->assetBundles;
  std::filesystem::create_directories(bundles.assetBundleDirs().at(0));
  bundles.binder().Bind({{"ui/missing", "missing_file", 1, 1, 1, {}}}, false);
  ASSERT_NE(bundles.LoadAsync("ui/missing"), nullptr);
  ASSERT_TRUE(h.host.RunUntil([&] { return log.Contains(kFailureRoad); }, 600));
  ASSERT_EQ(h.vm->sequence->currentSequence().get(), current);
  EXPECT_TRUE(current->HasSequenceFlag(Vantor::SequenceFlag::Ready));
}

}  // namespace
