/*
 * Drives one prefab slot through loading, repeated loading, early release and its owner's death,
 * then checks how view names turn into asset paths. The slot cases share a fixture: each builds a
 * slot on the fixture's owner node, requests a load and pumps frames through the harness so the
 * asynchronous result can land. The callback counter and the holder's child count then tell
 * whether the load was reported and whether an instance was made.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/ManagedPrefab.h"
#include "assets/PathUtility.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/LogCapture.h"
#include "ui/PresenterHarness.h"

namespace presenter_test {
namespace {

class OwnerNode : public Vantor::NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
};

struct ManagedPrefabTest : ::testing::Test {
  // Members are built in declaration order: the harness makes the VM and holder supplies the
  // transform, and owner's initializer needs both. Moving owner up would use them before they
  // exist.
  Harness h;
  eng::SceneObject& holder = eng::CreateObject("Holder");
  Vantor::NodeRef<OwnerNode> owner = Vantor::MakeNode<OwnerNode>(*h.vm, &holder.transform());
  int loads = 0;
  std::function<void()> onLoad = [this] { ++loads; };
};

// The repeated request during the load must not add a second callback, so loads is 1 after three
// frames. The request after loading raises it to 2 with no frame pumped in between.
TEST_F(ManagedPrefabTest, LoadsOnceAndInstantiatesUnderTheOwnersTransform) {
  Vantor::ManagedPrefab<FixtureView> slot(owner.get(), false, nullptr);
  slot.LoadAsync(*owner, kViewPath, onLoad);
  EXPECT_FALSE(slot.IsLoadingDone());
  slot.LoadAsync(*owner, kViewPath, onLoad);  // still loading: nothing
  h.Frames(3);
  ASSERT_TRUE(slot.IsLoadingDone());
  EXPECT_EQ(loads, 1);
  ASSERT_NE(slot.entity(), nullptr);
  EXPECT_EQ(slot.instance()->transform().parent(), &holder.transform());

  slot.LoadAsync(*owner, kViewPath, onLoad);  // loaded: the callback at once, no second instance
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(holder.transform().childCount(), 1);
}

TEST_F(ManagedPrefabTest, KillMarkOrCacheLoadsWithoutAnInstance) {
  for (bool cache : {false, true}) {
    SCOPED_TRACE(cache ? "isCache" : "isKill");
    Vantor::ManagedPrefab<FixtureView> slot(owner.get(), cache, nullptr);
    slot.LoadAsync(*owner, kViewPath, onLoad);
    // Set while the load is pending, so the mark has to be looked at when the asset arrives, not
    // when it is requested.
    if (!cache) slot.isKill = true;
    h.Frames(3);
    EXPECT_TRUE(slot.IsLoadingDone());
    EXPECT_EQ(slot.entity(), nullptr);
    EXPECT_EQ(holder.transform().childCount(), 0);
  }
}

// A failed load leaves IsLoadingDone false, so code that waits on that alone would not get past a
// missing asset.
TEST_F(ManagedPrefabTest, AMissingAssetIsOneExceptionLineAndNoCallback) {
  eng::testing::LogCapture& log = h.host.log();
  Vantor::ManagedPrefab<FixtureView> slot(owner.get(), false, nullptr);
  slot.LoadAsync(*owner, "test/NoSuchView", onLoad);
  h.Frames(3);
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(slot.IsLoadingDone());
  EXPECT_EQ(log.Count("", eng::LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains("找不到资源"));
}

TEST_F(ManagedPrefabTest, TheOwnersDestructionReleasesTheInstance) {
  auto* slot = new Vantor::ManagedPrefab<FixtureView>(owner.get(), false, nullptr);
  // The slot is held here and not by the owner node, so it can still be queried after the owner is
  // gone.
  std::unique_ptr<Vantor::ManagedPrefab<FixtureView>> keep(slot);
  slot->LoadAsync(*owner, kViewPath, onLoad);
  h.Frames(3);
  // A tracked reference turns false once the object is destroyed, which a raw pointer could not
  // show.
  eng::Ref<eng::SceneObject> made(slot->instance());
  ASSERT_TRUE(made);
  owner->Kill();
  h.Frames(2);
  EXPECT_FALSE(made);
  EXPECT_FALSE(slot->IsLoadingDone());
}

// Release also drops the pending callback: the asset may still arrive within the three frames, but
// nothing is counted or instantiated.
TEST_F(ManagedPrefabTest, AReleaseBeforeTheLoadEndsDropsTheLateArrival) {
  Vantor::ManagedPrefab<FixtureView> slot(owner.get(), false, nullptr);
  slot.LoadAsync(*owner, kViewPath, onLoad);
  slot.Release();
  h.Frames(3);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(holder.transform().childCount(), 0);
}

}  // namespace
}  // namespace presenter_test


namespace {

// Local paths keep the name's case, while bundle paths are lower-cased with digits and underscores
// kept: Deck_Edit01 becomes deck_edit01.
TEST(PathUtilityViews, LocalAndBundleViewPaths) {
  const std::pair<std::string, std::string> local[] = {{"UIHome", "Local/AppInterFace/Prefab/UIHome"},
                                                       {"", "Local/AppInterFace/Prefab/"}};
  for (const auto& [name, path] : local) EXPECT_EQ(Vantor::PathUtility::GetLocalUIPrefabPath(name), path);
  const std::pair<std::string, std::string> bundle[] = {{"UIHome", "appinterface/prefab/uihome"},
                                                        {"Deck_Edit01", "appinterface/prefab/deck_edit01"}};
  for (const auto& [name, path] : bundle) EXPECT_EQ(Vantor::PathUtility::GetUIPrefabPath(name), path);
}

}  // namespace
