/*
 * Checks how ResourceManager chooses between bundles and built-in assets, and how ResourceCache
 * shares, parks and drops what was loaded. A test asks for a resource, usually attaches a loaded
 * callback, runs host frames until IsLoadingDone, and then looks at the asset, the callback count
 * and the cache. Delayed loads open a window in which a resource can be requested again or
 * released before it finishes. One test drives the cache directly, without a manager, to control
 * which of two equal loads finishes first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assets/BundleWorld.h"
#include "assets/Resource.h"
#include "assets/ResourceCache.h"
#include "assets/ResourceManager.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/testing/LogCapture.h"

namespace {

using Vantor::AssetLoadType;
using Vantor::Resource;
using bundle_test::BundleWorld;

constexpr int kResourceManagerFrames = 400;

// The initializer runs once the BundleWorld base is complete, so root and manager already exist
// when the resource manager is made and set up. Destruction goes the other way, and this reference
// is dropped before the base.
struct ResourceWorld : BundleWorld {
  Vantor::NodeRef<Vantor::ResourceManager> resources = [this] {
    auto r = Vantor::MakeNode<Vantor::ResourceManager>(root, &root.transform());
    r->Setup(manager.get());
    return r;
  }();
};

std::shared_ptr<eng::TextAsset> Text(const char* name, const char* text) {
  return std::make_shared<eng::TextAsset>(name, text);
}

// Resources are filed under the name as the caller wrote it, while the bundle behind them is
// looked up in lower case. Two spellings therefore give two resources over one bundle.
TEST(ResourceManagerTest, BoundPathsReadTheBundleAndKeepTheCallersName) {
  ResourceWorld w;
  w.Bind({w.Write("atlas/uicommon/uicommon", Vantor::AssetBundleFrom::Remote, {}, "atlas text")});
  auto upper = w.resources->LoadAsync<eng::TextAsset>("Atlas/UICommon/UICommon");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->name(), "Atlas/UICommon/UICommon");
  EXPECT_FALSE(upper->flag.HasFlag(Resource::Flag::Local));
  // The same spelling returns the same object, even while it is still loading.
  EXPECT_EQ(w.resources->LoadAsync<eng::TextAsset>("Atlas/UICommon/UICommon"), upper);
  auto lower = w.resources->LoadAsync<eng::TextAsset>("atlas/uicommon/uicommon");
  ASSERT_NE(lower, upper);
  // One reference per spelling: the repeated request for the upper-case name added none to the
  // bundle.
  EXPECT_EQ(w.manager->cache().GetLoadingCache("atlas/uicommon/uicommon")->GetRef(), 2);
  EXPECT_TRUE(w.resources->ExistAssetBundle("atlas/uicommon/uicommon"));
  // Unlike LoadAsync, this query does not fold case, so it misses a name that LoadAsync can serve
  // from a bundle.
  EXPECT_FALSE(w.resources->ExistAssetBundle("Atlas/UICommon/UICommon"));

  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  for (const auto& r : {upper, lower}) {
    auto text = r->GetAsset<eng::TextAsset>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "atlas text");
  }
  // A synchronous load never looks at the bundles.
  w.host.AddTestAsset("Ui/Plain", Text("plain", "built in"));
  // A bundle is bound under the lower-case form of the same path, so the "built in" text below
  // shows that Load passed it over.
  w.Bind({w.Write("ui/plain")});
  auto sync = w.resources->Load<eng::TextAsset>("Ui/Plain");
  EXPECT_TRUE(sync->flag.HasFlag(Resource::Flag::Local));
  EXPECT_EQ(sync->GetAsset<eng::TextAsset>()->text(), "built in");

  // Releasing both closes the bundle.
  auto platform = w.Platform("atlas/uicommon/uicommon");
  ASSERT_NE(platform, nullptr);
  // The bundle count falls from 2 to 1 here, which must leave the bundle open for the other
  // spelling.
  w.resources->Unload(upper);
  EXPECT_FALSE(platform->isUnloaded());
  w.resources->Unload(lower);
  EXPECT_TRUE(platform->isUnloaded());
  EXPECT_FALSE(w.resources->cache().Contains("atlas/uicommon/uicommon"));
}

TEST(ResourceManagerTest, BuiltInLoadKinds) {
  ResourceWorld w;
  struct Case {
    AssetLoadType type;
    bool finishedAtOnce;
  };
  // Multi and WithSubAssets finish inside LoadAsync, so the resource is already in the finished
  // cache when the call returns. Single is still pending at that point.
  for (const Case& c : {Case{AssetLoadType::Multi, true}, Case{AssetLoadType::WithSubAssets, true},
                        Case{AssetLoadType::Single, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Unloading a resource unloads its asset, so each case has its own.
    const std::string path = "ui/t" + std::to_string(static_cast<int>(c.type));
    std::filesystem::create_directories(w.shipped / "ui");
    std::ofstream(w.shipped / (path + ".txt")) << "x";
    int loaded = 0;
    auto r = w.resources->LoadAsync<eng::TextAsset>(path, c.type);
    ASSERT_NE(r, nullptr);
    // For the kinds that finish at once this callback comes too late and never runs, hence the
    // expected count of 0 against 1 for Single.
    r->AddOnLoad([&](Vantor::IResource&) { ++loaded; });
    EXPECT_TRUE(r->flag.HasFlag(Resource::Flag::Local));
    EXPECT_EQ(w.resources->cache().Contains(path), c.finishedAtOnce);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
    w.host.Frame();
    EXPECT_EQ(loaded, c.finishedAtOnce ? 0 : 1);
    ASSERT_NE(r->GetAsset<eng::TextAsset>(), nullptr);
    EXPECT_EQ(r->GetAsset<eng::TextAsset>()->text(), "x");
    w.resources->Unload(r);
    EXPECT_FALSE(w.resources->cache().Contains(path));
  }
  // A load type outside the enum gives a null resource, so a caller that casts numbers has to
  // check the result.
  EXPECT_EQ(w.resources->LoadAsync<eng::TextAsset>("ui/none", static_cast<AssetLoadType>(7)), nullptr);
}

TEST(ResourceManagerTest, LoadsWhileLoadingShareOneLoadedEvent) {
  ResourceWorld w;
  w.host.AddTestAsset("ui/shared", Text("shared", "s"));
  // The delay keeps the first request in flight, so the second LoadAsync after one frame meets a
  // loading resource and not a finished one.
  w.host.DelayLoads(3);
  int loaded = 0;
  auto first = w.resources->LoadAsync<eng::TextAsset>("ui/shared");
  first->AddOnLoad([&](Vantor::IResource& r) {
    EXPECT_EQ(&r, first.get());
    ++loaded;
  });
  w.host.Frame();
  EXPECT_EQ(w.resources->LoadAsync<eng::TextAsset>("ui/shared"), first);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  // Extra frames after completion give a second loaded event the chance to show up in the count.
  w.host.Frames(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(w.resources->cache().Contains("ui/shared"));
}

// The first request plus ten retries makes eleven, so retryCount stops at 10. Giving up counts as
// loading done, but the loaded event does not fire and nothing enters the finished cache.
TEST(ResourceManagerTest, AMissingBuiltInAssetGivesUpAfterElevenRequests) {
  ResourceWorld w;
  int loaded = 0;
  auto r = w.resources->LoadAsync<eng::TextAsset>("ui/missing");
  r->AddOnLoad([&](Vantor::IResource&) { ++loaded; });
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  auto job = std::dynamic_pointer_cast<Vantor::ResourceLoadAsyncJob>(r->job());
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->retryCount, 10);
  EXPECT_TRUE(r->IsLoadingDone());
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(r->GetAsset<eng::TextAsset>(), nullptr);
  EXPECT_FALSE(w.resources->cache().Contains("ui/missing"));
  // A later load starts afresh.
  EXPECT_NE(w.resources->LoadAsync<eng::TextAsset>("ui/missing"), r);
}

// A load in flight is not cancelled by Unload: its resource moves to the garbage list until the
// load ends. Its callback stays silent, and a new request for the path must not pick the parked
// object up again.
TEST(ResourceManagerTest, ReleasedWhileLoadingIsParkedAndALaterLoadStartsAfresh) {
  ResourceWorld w;
  w.host.AddTestAsset("ui/p", Text("p", "p"));
  w.host.DelayLoads(3);
  int loaded = 0;
  auto old = w.resources->LoadAsync<eng::TextAsset>("ui/p");
  old->AddOnLoad([&](Vantor::IResource&) { ++loaded; });
  w.resources->Unload(old);
  EXPECT_EQ(w.resources->cache().garbage().size(), 1u);
  auto fresh = w.resources->LoadAsync<eng::TextAsset>("ui/p");
  EXPECT_NE(fresh, old);
  // Only the parked load is awaited here, so the callback count is read once the old request has
  // run its course.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->cache().garbage().empty(); }, kResourceManagerFrames));
  EXPECT_EQ(loaded, 0);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  EXPECT_EQ(fresh->GetAsset<eng::TextAsset>()->text(), "p");
}

// When a finished resource is added under a path that is still waiting, the two swap jobs. The
// waiting object, which callers already hold, gets the finished job and fires its callback; the
// newcomer takes the unfinished job and is parked as garbage.
TEST(ResourceCacheTest, AFinishedTwinTakesOverTheWaitingOne) {
  eng::testing::Host host;
  host.AddTestAsset("ui/twin", Text("twin", "t"));
  host.DelayLoads(5);
  Vantor::ResourceCache<Resource> cache;
  auto type = Vantor::AssetType::Of<eng::TextAsset>();
  auto waiting = std::make_shared<Resource>("ui/twin", std::make_shared<Vantor::ResourceLoadAsyncJob>("ui/twin", type));
  int loaded = 0;
  waiting->AddOnLoad([&](Vantor::IResource&) { ++loaded; });
  ASSERT_EQ(cache.Add(waiting), waiting);
  // This job is already finished when it is added, since the host's load delay does not hold it
  // back; only the asynchronous job stays pending.
  auto finishedJob = std::make_shared<Vantor::ResourceLoadJob>("ui/twin", type, AssetLoadType::Single);
  auto pendingJob = waiting->job();
  auto finished = std::make_shared<Resource>("ui/twin", finishedJob);

  EXPECT_EQ(cache.Add(finished), waiting);
  EXPECT_EQ(waiting->job(), finishedJob);
  EXPECT_EQ(finished->job(), pendingJob);
  EXPECT_EQ(loaded, 1);
  // The merge adds no reference: the count is still the one from the first Add.
  EXPECT_EQ(waiting->reference(), 1);
  EXPECT_TRUE(cache.Contains("ui/twin"));
  EXPECT_FALSE(cache.IsLoading("ui/twin"));
  ASSERT_EQ(cache.garbage().size(), 1u);
  EXPECT_EQ(cache.garbage()[0], finished);
  // The parked unfinished load is let go once it finishes.
  ASSERT_TRUE(host.RunUntil([&] {
    cache.Update();
    return cache.garbage().empty();
  }, kResourceManagerFrames));
  EXPECT_TRUE(pendingJob->IsDone());
}

TEST(ResourceManagerTest, AReadOverAFailedBundleEndsAndTheFixedFileLoadsLater) {
  ResourceWorld w;
  Vantor::AssetBundleData good = w.Write("ui/broken", Vantor::AssetBundleFrom::Remote, {}, "fixed");
  Vantor::AssetBundleData bad = good;
  // Flipping the lowest bit of the checksum makes it disagree with the file, so the bundle fails
  // while its bytes stay good.
  bad.crc ^= 1;
  w.Bind({bad});
  eng::testing::LogCapture log;
  int loaded = 0;
  auto r = w.resources->LoadAsync<eng::TextAsset>("ui/broken");
  r->AddOnLoad([&](Vantor::IResource&) { ++loaded; });
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  EXPECT_TRUE(w.manager->HasError());
  EXPECT_TRUE(log.Contains("対象のファイルの読み込みに失敗しましたui/broken", eng::LogType::Error));
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(w.resources->cache().Contains("ui/broken"));
  EXPECT_TRUE(r->HasError());
  // The read itself cannot be retried while its bundle has failed; recovery goes through the asset
  // manager and a new request, as below.
  EXPECT_FALSE(r->Retry());
  // The failed bundle stays filed until its error is answered.
  EXPECT_TRUE(w.manager->IsReady("ui/broken", true));

  // The failed entry has to be cleared before the corrected binding is set, because the bundle
  // still counts as ready and the new request would meet the old failure.
  w.manager->DeleteErrorAssets();
  Vantor::AssetBundleData again = w.Write("ui/broken", Vantor::AssetBundleFrom::Remote, {}, "fixed");
  Vantor::AssetBundleBinder binder;
  binder.Bind({again}, false);
  w.manager->SetBinder(binder);
  auto second = w.resources->LoadAsync<eng::TextAsset>("ui/broken");
  ASSERT_NE(second, r);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.resources->IsLoadingDone(); }, kResourceManagerFrames));
  ASSERT_NE(second->GetAsset<eng::TextAsset>(), nullptr);
  EXPECT_EQ(second->GetAsset<eng::TextAsset>()->text(), "fixed");
}

TEST(ResourceExistTest, MissingTemplateIsFalse) {
  eng::testing::Host host;
  EXPECT_FALSE(Vantor::ResourceExist::Check("Prefab/NoSuchTemplate"));
}

}  // namespace
