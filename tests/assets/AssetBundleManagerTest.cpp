/*
 * Exercises the table of bound bundles on its own, then the manager that opens, counts, retries
 * and releases them. The manager tests write bundle files into a BundleWorld, bind their data,
 * call LoadAsync and then run host frames until a condition holds, because opening and retrying
 * advance with the frames. Damage to a file or its data has to be done before the load starts.
 * Reference counts, the error list and the garbage list in the cache are the state that the checks
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/BundleWorld.h"
#include "platform/testing/LogCapture.h"

namespace {

using Vantor::AssetBundleBinder;
using Vantor::AssetBundleData;
using Vantor::AssetBundleDataUtility;
using Vantor::AssetBundleFrom;
using bundle_test::BundleWorld;

// Upper bound for each wait, so a load that never settles fails its test instead of hanging it.
constexpr int kAssetBundleManagerFrames = 400;

// A candidate replaces the bound entry when its build is greater and its file name or one of its
// two CRCs differs; neither condition is enough alone.
TEST(AssetBundleBinderTest, BindKeepsOrReplacesByTheUpdateTest) {
  const AssetBundleData bound{"ui/a", "t1", 5, 100, 200, {}};
  struct Case {
    const char* what;
    AssetBundleData candidate;
    bool replaced;
  };
  // In the last row 0x80000000 is 2147483648 and beats build 5; read as a signed 32-bit number it
  // would be negative and lose.
  const std::vector<Case> cases = {
      {"equal build, other file and CRCs", {"ui/a", "t2", 5, 101, 201, {}}, false},
      {"older build", {"ui/a", "t2", 4, 101, 201, {}}, false},
      {"newer build, same data", {"ui/a", "t1", 6, 100, 200, {}}, false},
      {"newer build, other file", {"ui/a", "t2", 6, 100, 200, {}}, true},
      {"newer build, other download CRC", {"ui/a", "t1", 6, 101, 200, {}}, true},
      {"newer build, other open CRC", {"ui/a", "t1", 6, 100, 201, {}}, true},
      // Build numbers compare unsigned.
      {"build above 2^31", {"ui/a", "t2", 0x80000000u, 100, 200, {}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AssetBundleBinder binder;
    // The two binds use different origins, so the origin of the surviving entry tells which of
    // them won.
    binder.Bind({bound}, true);
    binder.Bind({c.candidate}, false);
    const auto* entry = binder.Get("ui/a");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->data, c.replaced ? c.candidate : bound);
    EXPECT_EQ(entry->from, c.replaced ? AssetBundleFrom::Remote : AssetBundleFrom::Local);
  }
}

TEST(AssetBundleBinderTest, StorageTestOfListEntries) {
  AssetBundleBinder binder;
  binder.Bind({{"ui/a", "t1", 5, 100, 200, {}}}, false);
  struct Case {
    const char* what;
    Vantor::nsAssetFileData entry;
    bool required;
  };
  // The build is compared first: at build 4 or 5 against the bound 5, a different file name and
  // CRC 999 still ask for no update.
  const std::vector<Case> cases = {
      {"unbound", {"ui/b", "t1", 1, 100}, true},
      {"older build", {"ui/a", "t9", 4, 999}, false},
      {"equal build", {"ui/a", "t9", 5, 999}, false},
      {"newer build, same file and download CRC", {"ui/a", "t1", 6, 100}, false},
      // The entry's crc is the download CRC, not the open CRC.
      {"newer build, the open CRC as crc", {"ui/a", "t1", 6, 200}, true},
      {"newer build, other file", {"ui/a", "t2", 6, 100}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(binder.CheckUpdateRequired(c.entry), c.required);
  }
  // Names are exact.
  EXPECT_FALSE(binder.Contains("UI/A"));
  EXPECT_EQ(binder.Get("UI/A"), nullptr);
  EXPECT_EQ(binder.GetBindAssets(), std::vector<std::string>{"ui/a"});
  binder.Clear();
  EXPECT_TRUE(binder.GetBindAssets().empty());
}

TEST(AssetBundleBinderTest, GenerateKeepsListOrderAndFields) {
  // The list puts "b" ahead of the "a" it depends on, so sorting by name or by dependency would
  // show up as a changed order.
  Vantor::nsAssetFileDependencyDataCollection list;
  list.bundles = {{"b", "tb", 2, 11, 12, {"a"}}, {"a", "ta", 1, 21, 22, {}}};
  auto out = AssetBundleDataUtility::Generate(list);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], (AssetBundleData{"b", "tb", 2, 11, 12, {"a"}}));
  EXPECT_EQ(out[1], (AssetBundleData{"a", "ta", 1, 21, 22, {}}));
}

// The refusal happens while binding, so such a name never gets an entry from which a path could be
// built. A plain subdirectory, as in the last case, is accepted.
TEST(AssetBundleBinderTest, FileNamesThatLeaveTheRootAreRefused) {
  for (const char* tiny : {"../x", "/x", "a\\b", "a/../../x", "", "C:x/y"}) {
    SCOPED_TRACE(tiny);
    eng::testing::LogCapture log;
    AssetBundleBinder binder;
    binder.Bind({{"ui/a", tiny, 1, 1, 1, {}}}, false);
    EXPECT_FALSE(binder.Contains("ui/a"));
    EXPECT_TRUE(log.Contains("AssetBundleBinder", eng::LogType::Error));
  }
  AssetBundleBinder binder;
  binder.Bind({{"ui/a", "sub/file", 1, 1, 1, {}}}, false);
  EXPECT_TRUE(binder.Contains("ui/a"));
}

TEST(AssetBundleManagerTest, RootsAndUnboundNames) {
  BundleWorld w;
  EXPECT_EQ(w.Dir(AssetBundleFrom::Remote), std::filesystem::path(eng::Application::persistentDataPath()) / "assets");
  EXPECT_EQ(w.Dir(AssetBundleFrom::Local), w.shipped / "assets");
  // An unknown name gives null from both Find and LoadAsync and leaves nothing pending, so callers
  // have to test the pointer.
  EXPECT_EQ(w.manager->Find("nothing"), nullptr);
  eng::testing::LogCapture log;
  EXPECT_EQ(w.manager->LoadAsync("nothing"), nullptr);
  EXPECT_TRUE(w.manager->IsLoadingDone());
}

TEST(AssetBundleManagerTest, DependenciesOpenTogetherAndReadinessWaitsForAll) {
  BundleWorld w;
  w.Bind({w.Write("ui/a", AssetBundleFrom::Remote, {"ui/b", "ui/c"}), w.Write("ui/b")});
  w.Bind({w.Write("ui/c", AssetBundleFrom::Local)}, true);
  // Two forced failures keep "ui/c" opening after "ui/a" is done, which creates the gap between
  // the two kinds of readiness tested below.
  w.host.FailNextLoads(w.FileOf(AssetBundleFrom::Local, w.manager->Find("ui/c")->data.tiny).string(), 2);

  auto a = w.manager->LoadAsync("ui/a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(w.manager->cache().loadingCache().size(), 3u);
  EXPECT_FALSE(w.manager->IsLoadingDone());
  EXPECT_FALSE(w.manager->IsReady("ui/a", false));

  // With false, IsReady looks at the named bundle alone; with true it also waits for the
  // dependencies.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->IsReady("ui/a", false); }, kAssetBundleManagerFrames));
  EXPECT_FALSE(w.manager->IsReady("ui/a", true));  // "ui/c" is still retrying
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->IsReady("ui/a", true); }, kAssetBundleManagerFrames));
  EXPECT_TRUE(w.manager->IsLoadingDone());
  EXPECT_FALSE(w.manager->HasError());
  for (const char* name : {"ui/a", "ui/b", "ui/c"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(w.Platform(name), nullptr);
    EXPECT_EQ(w.manager->cache().GetCache(name)->GetRef(), 1);
  }
  // Two failed opens count as two retries; the third open succeeded.
  EXPECT_EQ(w.manager->cache().GetCache("ui/c")->GetRetryCount(), 2);
}

TEST(AssetBundleManagerTest, AFileThatKeepsFailingEndsAsAnError) {
  struct Case {
    const char* what;
    // Takes the data by reference, so a case can alter either the file on disk or the data that is
    // bound afterwards.
    void (*spoil)(BundleWorld&, AssetBundleData&);
  };
  const std::vector<Case> cases = {
      {"CRC mismatch", [](BundleWorld&, AssetBundleData& d) { d.crc ^= 1; }},
      {"missing file", [](BundleWorld& w, AssetBundleData& d) { std::filesystem::remove(w.FileOf(AssetBundleFrom::Remote, d.tiny)); }},
      {"damaged file", [](BundleWorld& w, AssetBundleData& d) { std::ofstream(w.FileOf(AssetBundleFrom::Remote, d.tiny)) << "junk"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BundleWorld w;
    AssetBundleData data = w.Write("ui/bad");
    c.spoil(w, data);
    w.Bind({data});
    auto rec = w.manager->LoadAsync("ui/bad");
    ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->HasError(); }, kAssetBundleManagerFrames));
    // Ten retries follow the first open, which makes eleven opens before the record becomes an
    // error.
    EXPECT_EQ(rec->GetRetryCount(), 10);
    // Ready means finished, not successful: the failed record is ready while its bundle is null,
    // so a caller must check for the error as well.
    EXPECT_TRUE(w.manager->IsReady("ui/bad", true));
    EXPECT_TRUE(w.manager->IsLoadingDone());
    EXPECT_EQ(rec->GetAssetBundle(), nullptr);
    EXPECT_EQ(w.manager->cache().errors().size(), 1u);
  }
}

// A damaged direction script bundle is the direction's to fall back from: it is listed among the errors but
// does not end the sequence; a damaged bundle of another kind beside it still does.
TEST(AssetBundleManagerTest, AFailedScriptBundleIsNoErrorOfTheSequence) {
  BundleWorld w;
  std::vector<AssetBundleData> bound;
  for (const char* name : {"battle/skill/ornskill_41", "battle/summon/orn_41", "ui/bad"}) {
    AssetBundleData data = w.Write(name);
    std::ofstream(w.FileOf(AssetBundleFrom::Remote, data.tiny)) << "junk";
    bound.push_back(data);
  }
  w.Bind(bound);
  w.manager->LoadAsync("battle/skill/ornskill_41");
  w.manager->LoadAsync("battle/summon/orn_41");
  // Waits on the error list, since HasError stays false for these two and would never end the
  // wait.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->cache().errors().size() == 2; }, kAssetBundleManagerFrames));
  EXPECT_FALSE(w.manager->HasError());
  w.manager->LoadAsync("ui/bad");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->HasError(); }, kAssetBundleManagerFrames));
  EXPECT_EQ(w.manager->cache().errors().size(), 3u);
}

TEST(AssetBundleManagerTest, ElevenOpensAtMost) {
  BundleWorld w;
  AssetBundleData data = w.Write("ui/x", AssetBundleFrom::Local);
  w.Bind({data}, true);
  // Eleven is one open plus ten retries. With a twelfth open the load would succeed and no error
  // would appear; with fewer, a leftover failure would give the second load a retry.
  w.host.FailNextLoads(w.FileOf(AssetBundleFrom::Local, data.tiny).string(), 11);
  // Errors are only forgotten while the downloaded root exists.
  std::filesystem::create_directories(w.Dir(AssetBundleFrom::Remote));
  auto first = w.manager->LoadAsync("ui/x");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->HasError(); }, kAssetBundleManagerFrames));
  // Forgetting the error also drops the record from the cache, so the next LoadAsync builds a new
  // one instead of returning the failed one.
  w.manager->ResetError();
  EXPECT_FALSE(w.manager->HasError());
  EXPECT_FALSE(w.manager->cache().Contains("ui/x"));
  // All eleven failures were used up: the next open succeeds at once.
  auto second = w.manager->LoadAsync("ui/x");
  // The first record is still held here, so its address cannot be reused and the comparison is
  // reliable.
  ASSERT_NE(second, first);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->IsReady("ui/x", true); }, kAssetBundleManagerFrames));
  EXPECT_EQ(second->GetRetryCount(), 0);
  EXPECT_NE(second->GetAssetBundle(), nullptr);
}

TEST(AssetBundleManagerTest, ReleaseWhileOpeningParksAndClosesAfterwards) {
  BundleWorld w;
  w.Bind({w.Write("ui/a")});
  // The delay keeps the open in progress while Unload is called.
  w.host.DelayLoads(3);
  auto rec = w.manager->LoadAsync("ui/a");
  w.manager->Unload(rec);
  // A parked record no longer counts as loading, although its open is still running.
  EXPECT_TRUE(w.manager->IsLoadingDone());
  EXPECT_EQ(w.manager->cache().garbage().size(), 1u);
  ASSERT_TRUE(w.host.RunUntil([&] { return rec->IsLoadingDone(); }, kAssetBundleManagerFrames));
  // Taken before the next frame, which closes the bundle, so that its state can still be read
  // afterwards.
  auto platform = rec->GetAssetBundle();
  ASSERT_NE(platform, nullptr);
  EXPECT_FALSE(platform->isUnloaded());
  w.host.Frame();
  EXPECT_TRUE(w.manager->cache().garbage().empty());
  EXPECT_TRUE(platform->isUnloaded());
  EXPECT_FALSE(w.manager->cache().Contains("ui/a"));
}

TEST(AssetBundleManagerTest, RepeatedLoadsAndReleasesBalanceTheDependencies) {
  BundleWorld w;
  // "ui/b" is itself loaded directly too, and needs "ui/c".
  w.Bind({w.Write("ui/a", AssetBundleFrom::Remote, {"ui/b", "ui/c"}), w.Write("ui/b", AssetBundleFrom::Remote, {"ui/c"}),
          w.Write("ui/c")});
  auto a1 = w.manager->LoadAsync("ui/a");
  auto a2 = w.manager->LoadAsync("ui/a");
  // A repeated load returns the same record and raises only that record's count; the dependencies
  // stay at 1, as the counts below show.
  ASSERT_EQ(a1, a2);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->IsReady("ui/a", true); }, kAssetBundleManagerFrames));
  auto count = [&](const char* n) { return w.manager->cache().GetCache(n)->GetRef(); };
  EXPECT_EQ(count("ui/a"), 2);
  EXPECT_EQ(count("ui/b"), 1);
  EXPECT_EQ(count("ui/c"), 1);
  auto b = w.manager->LoadAsync("ui/b");
  EXPECT_EQ(count("ui/b"), 2);
  // One hold comes from "ui/a" and one from the direct load of "ui/b". While "ui/b" was merely a
  // dependency it took no hold on "ui/c", which is why the count was 1 before.
  EXPECT_EQ(count("ui/c"), 2);
  // Collected before the releases, because records leave the cache when their count reaches zero.
  std::vector<std::shared_ptr<eng::AssetBundle>> platform = {w.Platform("ui/a"), w.Platform("ui/b"), w.Platform("ui/c")};

  w.manager->Unload(a1);
  // The first release takes "ui/a" from 2 to 1 and this one to 0; only then are its dependencies
  // released, each going from 2 to 1.
  w.manager->Unload(a2);
  EXPECT_FALSE(w.manager->cache().Contains("ui/a"));
  EXPECT_TRUE(platform[0]->isUnloaded());
  // "ui/b" is still held, so is what it needs.
  EXPECT_EQ(count("ui/b"), 1);
  EXPECT_EQ(count("ui/c"), 1);
  EXPECT_FALSE(platform[2]->isUnloaded());

  w.manager->Unload(b);
  EXPECT_TRUE(w.manager->cache().cache().empty());
  for (auto& p : platform) EXPECT_TRUE(p->isUnloaded());
  // A second release of a closed record changes nothing.
  w.manager->Unload(b);
  // The count stays at zero instead of going negative.
  EXPECT_EQ(b->GetRef(), 0);
}

TEST(AssetBundleManagerTest, DeleteErrorAssetsDeletesOnlyDownloadedFiles) {
  BundleWorld w;
  AssetBundleData remote = w.Write("ui/remote");
  // Flipping one bit after the file was written leaves the file intact and makes the bound CRC
  // disagree with it.
  remote.crc ^= 1;
  AssetBundleData local = w.Write("ui/local", AssetBundleFrom::Local);
  local.crc ^= 1;
  // A file outside the root that a refused name points at.
  std::ofstream(w.Dir(AssetBundleFrom::Remote).parent_path() / "x") << "keep";
  w.Bind({local}, true);
  // The refused entry shares a call with a good one, which must still be bound for the load below
  // to start.
  w.Bind({remote, {"ui/evil", "../x", 1, 1, 1, {}}});
  EXPECT_FALSE(w.manager->binder().Contains("ui/evil"));

  w.manager->LoadAsync("ui/remote");
  w.manager->LoadAsync("ui/local");
  // Both loads must have failed first, since the deletion works on the errors listed at that
  // moment.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->cache().errors().size() == 2; }, kAssetBundleManagerFrames));
  w.manager->DeleteErrorAssets();
  EXPECT_FALSE(w.manager->HasError());
  EXPECT_FALSE(std::filesystem::exists(w.FileOf(AssetBundleFrom::Remote, remote.tiny)));
  EXPECT_TRUE(std::filesystem::exists(w.FileOf(AssetBundleFrom::Local, local.tiny)));
  EXPECT_TRUE(std::filesystem::exists(w.Dir(AssetBundleFrom::Remote).parent_path() / "x"));
  EXPECT_TRUE(w.manager->cache().cache().empty());
  // The downloaded one is unbound, so the next asset step fetches it again; the shipped one stays bound.
  EXPECT_FALSE(w.manager->binder().Contains("ui/remote"));
  EXPECT_TRUE(w.manager->binder().Contains("ui/local"));
}

TEST(AssetBundleManagerTest, DeleteErrorAssetsWithoutTheDownloadedRootChangesNothing) {
  BundleWorld w;
  AssetBundleData local = w.Write("ui/local", AssetBundleFrom::Local);
  local.crc ^= 1;
  w.Bind({local}, true);
  w.manager->LoadAsync("ui/local");
  ASSERT_TRUE(w.host.RunUntil([&] { return w.manager->HasError(); }, kAssetBundleManagerFrames));
  // Guards the premise of the test: only a shipped file was written, so nothing has created the
  // downloaded root.
  ASSERT_FALSE(std::filesystem::exists(w.Dir(AssetBundleFrom::Remote)));
  w.manager->DeleteErrorAssets();
  // The call does nothing without that root, so the error and its cached record both remain.
  EXPECT_TRUE(w.manager->HasError());
  EXPECT_TRUE(w.manager->cache().Contains("ui/local"));
}

TEST(AssetBundleManagerTest, DeleteRemovesTheDownloadedRootOnly) {
  BundleWorld w;
  AssetBundleData remote = w.Write("ui/r");
  AssetBundleData local = w.Write("ui/l", AssetBundleFrom::Local);
  w.Bind({remote, local});
  w.manager->Delete();
  EXPECT_FALSE(std::filesystem::exists(w.Dir(AssetBundleFrom::Remote)));
  EXPECT_TRUE(std::filesystem::exists(w.FileOf(AssetBundleFrom::Local, local.tiny)));
  // Delete removes files but leaves the bindings alone, so "ui/r" stays bound with its file gone;
  // DeleteErrorAssets, in contrast, unbinds what it deletes.
  EXPECT_TRUE(w.manager->binder().Contains("ui/r"));
}

}  // namespace
