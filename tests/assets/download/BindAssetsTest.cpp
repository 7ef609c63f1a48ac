/*
 * Drives the two bind nodes, one for the shipped bundle list and one for downloaded bundles,
 * inside a simulated engine host, and checks what reaches the binder. Each test first writes the
 * files and saved progress the node will read, then makes the node on a root component, runs
 * frames until it ends, and finally reads the node, the binder, the log and the disk. Both nodes
 * read a gzipped dependency list at a00/w_wiqoe under their repository's data path. The remote
 * node also needs saved download progress and the bundle files themselves, so its tests set up all
 * three.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/download/AssetListFixture.h"
#include "assets/download/BindAssets.h"
#include "assets/download/LocalDownloadRepository.h"
#include "assets/download/RemoteDownloadRepository.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "core/tree/UIRootBehaviour.h"
#include "data/player/PlayerPrefsController.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/TestRoot.h"

namespace {

namespace fs = std::filesystem;
using assetlist_test::TempDir;
using Vantor::AssetBundleBinder;
using Vantor::AssetBundleFrom;
using Vantor::BindRemoteAssets;
using Vantor::BindStreamingAssets;
using Vantor::MakeNode;
using Vantor::NodeRef;
using Vantor::nsAssetFileDataCollection;
using Vantor::nsAssetFileDependencyDataCollection;
using Vantor::PlayerPrefsController;

using Root = test_support::TestRoot;

// Members are built in declaration order, and this order matters: the host takes both folders, so
// they come first. Destruction runs backwards, so the host is gone before its folders are.
struct BindWorld {
  BindWorld() : data("data"), shipped("shipped"), host(assetlist_test::Roots(data, shipped)) {
    // This runs in the constructor body, when the host member already exists. The pointer does not
    // own the component.
    root = &eng::CreateObject("Root").AddComponent<Root>();
  }
  // Returns true once the node has ended in any way, so callers still have to check IsComplete or
  // IsFailed. A node reference that has become empty also counts as ended, which keeps a killed
  // node from being waited for until the limit of 30.
  template <class N>
  bool RunToEnd(const NodeRef<N>& node) {
    return host.RunUntil([node] { return !node || node->IsComplete() || node->IsFailed(); }, 30);
  }
  TempDir data, shipped;
  eng::testing::Host host;
  Root* root = nullptr;
  std::shared_ptr<AssetBundleBinder> binder = std::make_shared<AssetBundleBinder>();
};

// b/a depends on b/c, and b/c on nothing, so a bind that drops dependencies shows up in b/a. The
// tests never write the files fa and fc.
const nsAssetFileDependencyDataCollection kShipped =
    assetlist_test::DependencyList({{"b/a", "fa", 2, 5, 6, {"b/c"}}, {"b/c", "fc", 1, 7, 8, {}}});

TEST(BindStreamingAssets, BindsTheShippedListAsLocal) {
  BindWorld w;
  auto repository = std::make_shared<Vantor::LocalDownloadRepository>();
  // The list has to be on disk before frames run, because a bind that finds no list completes with
  // nothing bound. No bundle file is written beside it, so both entries must be bound from the
  // list alone.
  assetlist_test::WriteBytes(fs::path(repository->dataPath()) / "a00/w_wiqoe", kShipped.ToGzip());
  auto bind = MakeNode<BindStreamingAssets>(*w.root, repository, w.binder);
  ASSERT_TRUE(w.RunToEnd(bind));
  EXPECT_TRUE(bind->IsComplete());
  EXPECT_FALSE(bind->IsCanceled());
  EXPECT_EQ(bind->assetBundles, Vantor::AssetBundleDataUtility::Generate(kShipped));
  ASSERT_EQ(w.binder->dataBase.size(), 2u);
  for (const auto& [name, entry] : w.binder->dataBase) EXPECT_EQ(entry.from, AssetBundleFrom::Local) << name;
  EXPECT_EQ(w.binder->Get("b/a")->data.dependencies, std::vector<std::string>{"b/c"});
  EXPECT_TRUE(w.host.log().Contains("ストリーミングアセットをバインドします/绑定流传送资产"));
  // One more frame runs before counting, so a completion line logged just after the node ended is
  // included and a repeated one breaks the count of 1.
  w.host.Frame();
  EXPECT_EQ(w.host.log().Count("Bind完了"), 1u);
  EXPECT_FALSE(w.host.log().Contains("Bind失敗"));
}

TEST(BindStreamingAssets, AShippedListThatCannotBeLoadedFailsWithAnEmptyBinder) {
  struct Case {
    const char* what;
    // Each row must hold a value, since the loop reads it without a check. An empty vector means
    // that a folder is created at the list's path instead of a file.
    std::optional<std::vector<uint8_t>> file;
    const char* line;
  };
  // The rows fail at three successive stages: opening the file, unpacking it, and parsing the
  // unpacked text. The last row is valid gzip around the cut-off JSON "[1,", so it gets past the
  // second stage.
  const Case cases[] = {
      {"a folder in its place", std::vector<uint8_t>{}, "Error:Cannot open the file"},
      {"not gzip", assetlist_test::Bytes(kShipped.ToJson()), "GZip圧縮されていないデータです"},
      {"gzip of no JSON", assetlist_test::Gzip("[1,"), "シリアライズ失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row gives an empty binder, log and data folder, so the counts below
    // belong to one row only.
    BindWorld w;
    auto repository = std::make_shared<Vantor::LocalDownloadRepository>();
    const fs::path list = fs::path(repository->dataPath()) / "a00/w_wiqoe";
    // With a folder here the path exists but cannot be read as a file. That makes it a failure,
    // unlike a path with nothing at it, which the next test expects to complete.
    if (c.file->empty()) fs::create_directories(list);
    else assetlist_test::WriteBytes(list, *c.file);
    auto bind = MakeNode<BindStreamingAssets>(*w.root, repository, w.binder);
    ASSERT_TRUE(w.RunToEnd(bind));
    EXPECT_TRUE(bind->IsFailed());
    EXPECT_FALSE(bind->IsCanceled());
    EXPECT_TRUE(w.binder->dataBase.empty());
    w.host.Frame();
    EXPECT_TRUE(w.host.log().Contains(c.line));
    EXPECT_EQ(w.host.log().Count("Bind失敗: the shipped dependency list could not be loaded"), 1u);
    EXPECT_FALSE(w.host.log().Contains("Bind完了"));
  }
}

// No shipped list means no shipped bundles: nothing is bound and nothing is said to have failed.
TEST(BindStreamingAssets, NoShippedListBindsNothingWithoutAnError) {
  BindWorld w;
  auto repository = std::make_shared<Vantor::LocalDownloadRepository>();
  auto bind = MakeNode<BindStreamingAssets>(*w.root, repository, w.binder);
  ASSERT_TRUE(w.RunToEnd(bind));
  EXPECT_TRUE(bind->IsComplete());
  EXPECT_TRUE(w.binder->dataBase.empty());
  w.host.Frame();
  // The log type is part of the check: the message has to be an ordinary log entry, not a warning
  // or an error.
  EXPECT_TRUE(w.host.log().Contains("Nothing to bind: no shipped dependency list at ", eng::LogType::Log));
  EXPECT_FALSE(w.host.log().Contains("Error:"));
  EXPECT_FALSE(w.host.log().Contains("Bind失敗"));
  EXPECT_EQ(w.host.log().Count("Bind完了"), 1u);
}

// The owner may kill the bind while the list is still loading: nothing is bound afterwards.
TEST(BindStreamingAssets, AKillWhileLoadingBindsNothing) {
  BindWorld w;
  auto repository = std::make_shared<Vantor::LocalDownloadRepository>();
  assetlist_test::WriteBytes(fs::path(repository->dataPath()) / "a00/w_wiqoe", kShipped.ToGzip());
  auto bind = MakeNode<BindStreamingAssets>(*w.root, repository, w.binder);
  // One frame is enough to start the load, and the log line checked next proves it. Without that
  // check the kill could come before the node did anything, and the test would pass for the wrong
  // reason.
  w.host.Frame();
  ASSERT_TRUE(w.host.log().Contains("依存性ファイルリストを取得する:"));
  bind->Kill();
  // These frames give a load that is still running the chance to deliver its result after the
  // kill. The binder has to stay empty all the same.
  w.host.Frames(3);
  EXPECT_FALSE(bind);
  EXPECT_TRUE(w.binder->dataBase.empty());
  EXPECT_FALSE(w.host.log().Contains("Bind完了"));
}

// GoogleTest builds a new fixture for each test, but not for each row of a loop inside a test.
// Tests with rows therefore clear the binder, log, progress or folder themselves.
class BindRemoteAssetsTest : public ::testing::Test {
 protected:
  BindRemoteAssetsTest() { repository = std::make_shared<Vantor::RemoteDownloadRepository>(); }

  void StoreDependencyList(const nsAssetFileDependencyDataCollection& list) {
    assetlist_test::WriteBytes(fs::path(repository->dataPath()) / "a00/w_wiqoe", list.ToGzip());
  }
  // Writes the same six bytes, "bundle", whatever the path, so the CRC of that text is the right
  // one for every file made here.
  void Touch(const std::string& tiny) {
    assetlist_test::WriteBytes(fs::path(repository->dataPath()) / tiny, assetlist_test::Bytes("bundle"));
  }
  // Uses EXPECT because a fatal GoogleTest assertion cannot be used in a function that returns a
  // value. The returned node has ended but may have failed, and the caller decides which outcome
  // is right.
  NodeRef<BindRemoteAssets> Run() {
    auto bind = MakeNode<BindRemoteAssets>(*w.root, repository, w.binder);
    EXPECT_TRUE(w.RunToEnd(bind));
    EXPECT_FALSE(bind->IsCanceled());
    return bind;
  }

  BindWorld w;
  std::shared_ptr<Vantor::RemoteDownloadRepository> repository;
};

TEST_F(BindRemoteAssetsTest, BindsWhatTheProgressVouchesForAndWhoseFileIsThere) {
  // Computed from the exact bytes Touch writes, so an entry with this value matches its file and
  // whole + 1 does not.
  const uint32_t whole = Korvet::Crc32(assetlist_test::Bytes("bundle"));
  // Only b/ok and b/ok2 meet every condition. b/crc has a different CRC in the progress, b/nofile
  // has no file on disk, and b/noprogress is missing from the progress although its file exists.
  StoreDependencyList(assetlist_test::DependencyList({
      {"b/ok", "f/ok", 3, whole, 1, {}},
      {"b/crc", "f/crc", 3, whole, 2, {}},
      {"b/nofile", "f/nofile", 3, whole, 3, {}},
      {"b/noprogress", "f/noprogress", 3, whole, 4, {}},
      {"b/ok2", "f/ok2", 3, whole, 5, {"b/ok"}},
  }));
  for (const char* tiny : {"f/ok", "f/crc", "f/noprogress", "f/ok2"}) Touch(tiny);
  PlayerPrefsController::SaveAssetBundleDownloadProgress(nsAssetFileDataCollection{
      0, {{"b/ok", "f/ok", 3, whole}, {"b/crc", "f/crc", 3, whole + 1}, {"b/nofile", "f/nofile", 3, whole}, {"b/ok2", "f/ok2", 3, whole}}});

  NodeRef<BindRemoteAssets> bind = Run();
  ASSERT_TRUE(bind->IsComplete());
  // assetFiles holds the four entries of the saved progress, including the two that are then
  // rejected. The bound bundles are the smaller set checked below.
  EXPECT_EQ(bind->assetFiles.size(), 4u);
  std::vector<std::string> bound;
  for (const auto& data : bind->assetBundles) bound.push_back(data.name);
  EXPECT_EQ(bound, (std::vector<std::string>{"b/ok", "b/ok2"}));
  EXPECT_EQ(w.binder->GetBindAssets(), (std::vector<std::string>{"b/ok", "b/ok2"}));
  for (const auto& [name, entry] : w.binder->dataBase) EXPECT_EQ(entry.from, AssetBundleFrom::Remote) << name;
  EXPECT_TRUE(w.host.log().Contains("リモートから取得したアセットをバインドします/"));
  EXPECT_TRUE(w.host.log().Contains("Bind完了"));
}

// A downloaded file changed on disk since it landed (one byte, its length cut, emptied) is not
// bound: its file goes and the saved progress forgets it, so the next asset step fetches it again; the
// whole ones beside it stay bound and vouched for.
TEST_F(BindRemoteAssetsTest, ADamagedFileIsNotBoundAndTheProgressForgetsIt) {
  const uint32_t whole = Korvet::Crc32(assetlist_test::Bytes("bundle"));
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  // "bundlf" keeps the length of six bytes, so a size check alone would miss it and the content
  // has to be read. The other two rows change the length, to three bytes and to none.
  const Case cases[] = {
      {"one byte changed", [](const fs::path& f) { assetlist_test::WriteBytes(f, assetlist_test::Bytes("bundlf")); }},
      {"cut short", [](const fs::path& f) { assetlist_test::WriteBytes(f, assetlist_test::Bytes("bun")); }},
      {"empty", [](const fs::path& f) { assetlist_test::WriteBytes(f, {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by all rows, so the binder, log and data folder are emptied before the
    // next files are written.
    w.binder->Clear();
    w.host.log().Clear();
    fs::remove_all(repository->dataPath());
    StoreDependencyList(assetlist_test::DependencyList({{"b/ok", "f/ok", 3, whole, 1, {}}, {"b/bad", "f/bad", 3, whole, 2, {}}}));
    Touch("f/ok");
    Touch("f/bad");
    c.damage(fs::path(repository->dataPath()) / "f/bad");
    // The progress still vouches for both files with the CRC of the undamaged bytes. The damage
    // can therefore only be found by reading the file, not by comparing the two lists.
    PlayerPrefsController::SaveAssetBundleDownloadProgress(
        nsAssetFileDataCollection{0, {{"b/ok", "f/ok", 3, whole}, {"b/bad", "f/bad", 3, whole}}});

    NodeRef<BindRemoteAssets> bind = Run();
    ASSERT_TRUE(bind->IsComplete());
    EXPECT_EQ(w.binder->GetBindAssets(), (std::vector<std::string>{"b/ok"}));
    EXPECT_FALSE(fs::exists(fs::path(repository->dataPath()) / "f/bad"));
    EXPECT_TRUE(fs::exists(fs::path(repository->dataPath()) / "f/ok"));
    std::optional<nsAssetFileDataCollection> saved = PlayerPrefsController::LoadAssetBundleDownloadProgress();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->bundles.size(), 1u);
    EXPECT_EQ(saved->bundles.front().n, "b/ok");
    EXPECT_EQ(w.host.log().Count("b/bad is damaged on disk"), 1u);
    // Ends this row's node before the next row clears the binder and folder it worked with.
    bind->Kill();
  }
}

TEST_F(BindRemoteAssetsTest, NothingDownloadedBindsNothingAndAMissingListFails) {
  struct Case {
    const char* what;
    // nullopt means nothing is saved at all, while an empty collection is saved as such. Both must
    // lead to the same message and to a completed node.
    std::optional<nsAssetFileDataCollection> progress;
    bool dependencyList;
    bool fails;
    const char* line;
  };
  const Case cases[] = {
      {"no saved progress", std::nullopt, true, false, "Nothing to bind: no bundles downloaded yet"},
      {"empty saved progress", nsAssetFileDataCollection{}, true, false, "Nothing to bind: no bundles downloaded yet"},
      {"no stored dependency list", nsAssetFileDataCollection{0, {{"b/ok", "f/ok", 3, 10}}}, false, true,
       "Bind失敗: the downloaded bundles have no stored dependency list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.binder->Clear();
    w.host.log().Clear();
    // Clearing comes before the row's own setup, because progress or a list left by the previous
    // row would change the outcome.
    PlayerPrefsController::ClearAssetBundleDownloadProgress();
    fs::remove_all(repository->dataPath());
    if (c.progress) PlayerPrefsController::SaveAssetBundleDownloadProgress(*c.progress);
    if (c.dependencyList) StoreDependencyList(assetlist_test::DependencyList({{"b/ok", "f/ok", 3, 10, 1, {}}}));
    // The bundle file exists in every row, so an empty binder cannot be explained by a missing
    // file.
    Touch("f/ok");
    NodeRef<BindRemoteAssets> bind = Run();
    EXPECT_EQ(bind->IsFailed(), c.fails);
    EXPECT_EQ(bind->IsComplete(), !c.fails);
    EXPECT_TRUE(w.binder->dataBase.empty());
    w.host.Frame();
    EXPECT_TRUE(w.host.log().Contains(c.line));
    EXPECT_EQ(w.host.log().Contains("Bind失敗"), c.fails);
    bind->Kill();
  }
}

}  // namespace
