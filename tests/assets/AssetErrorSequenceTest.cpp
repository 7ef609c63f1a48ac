#include <gtest/gtest.h>

#include <filesystem>

#include "assets/AssetBundleManager.h"
#include "core/VMFixture.h"
#include "core/sequence/SequenceBase.h"
#include "core/sequence/SequenceManager.h"

namespace {

TEST(AssetErrorSequenceTest, ABundleErrorSendsTheCurrentSequenceToTitle) {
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
}

}  // namespace
