/*
 * Runs the two list fetchers, one for bundles and one for dependencies, against a fake web
 * transport and a real folder. A test serves a reply, creates the fetcher node and runs frames
 * until it has succeeded or failed, then looks at the files. The rule behind most checks is that
 * the stored list is either replaced by a valid new one, with the old one kept as ".temp", or left
 * as it was. Tests common to both fetchers loop over Kinds(); the last two check what each fetcher
 * hands on as its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/download/AssetListFixture.h"
#include "assets/download/RemoteDownloadRepository.h"
#include "features/download/InstallerFetchAssetList.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/FullDisk.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace {

namespace fs = std::filesystem;
using assetlist_test::Bytes;
using assetlist_test::Gzip;
using plat::web::FakeReply;
using plat::web::Installer;
using plat::web::InstallerError;
using Vantor::DownloadAssetsError;
using Vantor::InstallerFetchAssetBundleDependencyList;
using Vantor::InstallerFetchAssetBundleFileList;
using Vantor::InstallerFetchBase;
using Vantor::MakeNode;
using Vantor::NodeRef;
using Vantor::nsAssetFileData;
using Vantor::nsAssetFileDataCollection;
using Vantor::nsAssetFileDependencyDataCollection;

const std::string kListUrl = "https://cdn.example/ab/v3";

// Everything a fetcher needs around it: dialogs, loading screen, asset manager, installer module
// and remote repository. It is built anew for each combination, so no file, route or node carries
// over.
struct FetchWorld : dialog_test::DialogWorld {
  FetchWorld() {
    // The loading layouts and screens must be registered before a fetcher is created, because it
    // shows the loading screen while it runs.
    Vantor::layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterLoadingScreens();
    manager = MakeNode<Vantor::AssetBundleManager>(*vm);
    // The bundle list fetcher chooses its files against this manager's binder, so the manager has
    // to be reachable from the world before a fetch.
    vm->assetBundles = manager;
    Installer::InitializeModule({2, 10, true});
    repository = std::make_shared<Vantor::RemoteDownloadRepository>();
    root = repository->dataPath();
  }
  // The installer module and the screen registration are global, so they are undone here for the
  // next world. This body runs before the members are destroyed, while the manager and the
  // repository still exist.
  ~FetchWorld() {
    Installer::FinalizeModule();
    Vantor::UIPresenterFactory::Unregister(Vantor::UIType::NowLoading_Simple);
  }

  // Old routes go first, so a second call replaces the reply for the list, and any other URL has
  // no route.
  void Serve(const std::string& name, FakeReply reply) {
    host.web().ClearRoutes();
    host.web().Route("GET", kListUrl + "/" + name, std::move(reply));
  }
  static FakeReply Body(std::vector<uint8_t> bytes, int frames = 2) {
    FakeReply reply;
    reply.code = 200;
    reply.body = std::move(bytes);
    reply.frames = frames;
    return reply;
  }
  bool LoadingShown() const {
    // The cast gives null both for another presenter in front and for none at all, so either
    // counts as not shown.
    return dynamic_cast<Vantor::SimpleNowloadingPresenter*>(controller->GetFront()) != nullptr;
  }
  // True means only that the node reached an end: success, failure, or being gone. Callers
  // therefore check IsSucceed or IsFailed afterwards. The limit of 120 makes a stuck fetch return
  // false instead of looping on.
  template <class N>
  bool RunToEnd(const NodeRef<N>& node) {
    return host.RunUntil([node] { return !node || node->IsSucceed() || node->IsFailed(); }, 120);
  }

  NodeRef<Vantor::AssetBundleManager> manager;
  std::shared_ptr<Vantor::RemoteDownloadRepository> repository;
  // The folder the fetchers write to, taken from the repository so that both agree.
  fs::path root;
};

// The two fetchers behave the same around the file: one row per kind.
struct Kind {
  const char* name;
  std::string fileName;
  // Creates the node inside the given world and returns it as the common base, which is what lets
  // one test body drive both kinds.
  std::function<NodeRef<InstallerFetchBase>(FetchWorld&)> make;
  std::vector<uint8_t> good, better;  // two valid lists
  std::vector<uint8_t> large;         // a valid list of some tens of kilobytes
};

// Names that gzip cannot shrink much, so that the list stays large on disk.
std::string Scattered(std::mt19937& random) {
  // Each hex digit carries 4 random bits, so 24 digits hold 12 bytes that no compression can
  // remove.
  static const char kHex[] = "0123456789abcdef";
  std::string name;
  for (int i = 0; i < 24; ++i) name.push_back(kHex[random() % 16]);
  return name;
}

std::vector<Kind> Kinds() {
  return {
      {"bundle list", "a00/w_eqowu",
       [](FetchWorld& w) -> NodeRef<InstallerFetchBase> {
         return MakeNode<InstallerFetchAssetBundleFileList>(*w.vm, kListUrl, w.repository);
       },
       assetlist_test::FileList({{"b/a", "fa", 1, 1, 10, 1}}).ToGzip(),
       assetlist_test::FileList({{"b/a", "fa2", 2, 2, 10, 1}}, 8).ToGzip(),
       [] {
         // A fixed seed gives the same list on each run, which keeps its size stable for the disk
         // limit derived from it. With 1500 entries of two names and 12 random bytes per name,
         // about 36000 bytes remain after gzip at the least.
         std::mt19937 random(1);
         std::vector<nsAssetFileData> bundles;
         for (uint32_t i = 0; i < 1500; ++i) bundles.push_back({"b/" + Scattered(random), "f/" + Scattered(random), 3, i, 10, 1});
         return assetlist_test::FileList(std::move(bundles), 9).ToGzip();
       }()},
      {"dependency list", "a00/w_wiqoe",
       [](FetchWorld& w) -> NodeRef<InstallerFetchBase> {
         // This fetcher takes the folder and the file name as separate arguments, while the bundle
         // list fetcher is given the repository itself.
         return MakeNode<InstallerFetchAssetBundleDependencyList>(*w.vm, kListUrl, w.repository->dataPath(),
                                                                  w.repository->assetBundleDependencyFileName());
       },
       assetlist_test::DependencyList({{"b/a", "fa", 1, 1, 5, {}}}).ToGzip(),
       assetlist_test::DependencyList({{"b/a", "fa2", 2, 2, 6, {"b/c"}}}, 8).ToGzip(),
       [] {
         std::mt19937 random(2);
         std::vector<Vantor::nsAssetFileDependencyData> bundles;
         for (uint32_t i = 0; i < 1500; ++i) bundles.push_back({"b/" + Scattered(random), "f/" + Scattered(random), 3, i, i, {}});
         return assetlist_test::DependencyList(std::move(bundles), 9).ToGzip();
       }()},
  };
}

TEST(InstallerFetchAssetList, SuccessStoresTheListAndKeepsThePreviousAsTemp) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    FetchWorld w;
    const fs::path file = w.root / kind.fileName, temp = w.root / (kind.fileName + ".temp");

    w.Serve(kind.fileName, FetchWorld::Body(kind.good));
    NodeRef<InstallerFetchBase> first = kind.make(w);
    // One frame is enough to bring up the loading screen but not to finish the transfer, so the
    // state in between can be checked.
    w.host.Frame();
    EXPECT_TRUE(w.LoadingShown());
    EXPECT_FALSE(first->IsSucceed());
    ASSERT_TRUE(w.RunToEnd(first));
    ASSERT_TRUE(first->IsSucceed());
    EXPECT_EQ(w.host.web().last().url, kListUrl + "/" + kind.fileName);
    EXPECT_EQ(assetlist_test::ReadBytes(file), kind.good);
    // There was no earlier list to back up, so a first fetch leaves no ".temp".
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(first->installer, nullptr);
    EXPECT_TRUE(w.host.log().Contains("が存在しないので新たに作成"));
    EXPECT_TRUE(w.host.log().Contains("完了"));
    // The loading screen stays until the owner kills the fetcher.
    EXPECT_TRUE(w.LoadingShown());
    // The screen belongs to the fetcher's lifetime, not to the transfer. The frame after Kill is
    // needed before it disappears.
    first->Kill();
    w.host.Frame();
    EXPECT_FALSE(w.LoadingShown());

    w.Serve(kind.fileName, FetchWorld::Body(kind.better));
    NodeRef<InstallerFetchBase> second = kind.make(w);
    ASSERT_TRUE(w.RunToEnd(second));
    ASSERT_TRUE(second->IsSucceed());
    // After two fetches the new list is at the real name and the first one, byte for byte, is the
    // backup.
    EXPECT_EQ(assetlist_test::ReadBytes(file), kind.better);
    EXPECT_EQ(assetlist_test::ReadBytes(temp), kind.good);
  }
}

TEST(InstallerFetchAssetList, AFailedFetchPutsThePreviousListBack) {
  struct Failure {
    const char* what;
    // A function, because Serve takes the reply over and each run needs a fresh one.
    std::function<FakeReply()> reply;
    InstallerError error;
  };
  // The first two fail in the transfer and keep their own error codes. The other four arrive with
  // code 200 but cannot be read as a list, and these end as Internal.
  const Failure failures[] = {
      {"HTTP 404", [] { return FakeReply::Text(404, "gone"); }, InstallerError::HTTP},
      {"no connection", [] { return FakeReply::Error(); }, InstallerError::Connection},
      {"plain JSON body", [] { return FetchWorld::Body(Bytes(R"({"buildId": 1, "bundles": []})")); }, InstallerError::Internal},
      {"gzip of no JSON", [] { return FetchWorld::Body(Gzip("<html>")); }, InstallerError::Internal},
      {"gzip JSON of the wrong kind", [] { return FetchWorld::Body(Gzip(R"({"bundles": {"n": 1}})")); }, InstallerError::Internal},
      {"an empty body", [] { return FetchWorld::Body({}); }, InstallerError::Internal},
  };
  for (const Kind& kind : Kinds()) {
    for (const Failure& f : failures) {
      // Two kinds, six failures and both histories make 24 separate worlds.
      for (bool hadList : {true, false}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + f.what + (hadList ? ", after a good fetch" : ", first fetch"));
        FetchWorld w;
        const fs::path file = w.root / kind.fileName, temp = w.root / (kind.fileName + ".temp");
        if (hadList) {
          w.Serve(kind.fileName, FetchWorld::Body(kind.good));
          NodeRef<InstallerFetchBase> good = kind.make(w);
          ASSERT_TRUE(w.RunToEnd(good));
          ASSERT_TRUE(good->IsSucceed());
          // Ends the good fetcher and its loading screen, so that what follows comes from the
          // failing one alone.
          good->Kill();
        }
        w.Serve(kind.fileName, f.reply());
        NodeRef<InstallerFetchBase> failing = kind.make(w);
        ASSERT_TRUE(w.RunToEnd(failing));
        ASSERT_TRUE(failing->IsFailed());
        EXPECT_EQ(failing->error, f.error);
        EXPECT_EQ(failing->GetError(), Vantor::DownloadAssetErrorExtension::To(f.error));
        EXPECT_EQ(failing->installer, nullptr);
        if (hadList) {
          // Comparing the raw bytes shows that the old file itself is back, not a list written
          // again from memory.
          EXPECT_EQ(assetlist_test::ReadBytes(file), kind.good);
        } else {
          EXPECT_FALSE(fs::exists(file));  // a failed first fetch keeps nothing either
        }
        // The backup has to be gone in both histories: after a failure it was either put back at
        // its real name or never made.
        EXPECT_FALSE(fs::exists(temp));
      }
    }
  }
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // A directory iterator gives names in no fixed order, so they are sorted to make the comparison
  // stable.
  std::sort(names.begin(), names.end());
  return names;
}

// One fetch of `body` to its end; true when it succeeded.
bool FetchOnce(FetchWorld& w, const Kind& kind, const std::vector<uint8_t>& body) {
  w.Serve(kind.fileName, FetchWorld::Body(body));
  NodeRef<InstallerFetchBase> fetch = kind.make(w);
  // The outcome is read before the Kill, as the node may not be asked once it has been ended.
  const bool ok = w.RunToEnd(fetch) && fetch->IsSucceed();
  fetch->Kill();
  return ok;
}

// A full data folder: the stored list stays whole at its name, and no partial file is left beside it.
TEST(InstallerFetchAssetList, AWriteFailingPartWayKeepsTheStoredList) {
  struct Limit {
    const char* what;
    bool halfWay;  // else no byte can be written, not even the backup
  };
  const Limit limits[] = {{"nothing can be written", false}, {"the download stops half way", true}};
  for (const Kind& kind : Kinds()) {
    for (const Limit& limit : limits) {
      SCOPED_TRACE(std::string(kind.name) + ", " + limit.what);
      FetchWorld w;
      const fs::path file = w.root / kind.fileName, temp = w.root / (kind.fileName + ".temp");
      ASSERT_TRUE(FetchOnce(w, kind, kind.good));
      // Half of the large list must exceed the good one. Then the half way limit leaves room to
      // write the backup, yet never enough for the whole download.
      ASSERT_LT(kind.good.size(), kind.large.size() / 2);

      w.Serve(kind.fileName, FetchWorld::Body(kind.large));
      {
        // Lives only in this block. The disk has to have room again before the checks and the
        // repeated fetch below.
        Vantor::Tests::FullDisk full(limit.halfWay ? kind.large.size() / 2 : 0);
        NodeRef<InstallerFetchBase> failing = kind.make(w);
        ASSERT_TRUE(w.RunToEnd(failing));
        ASSERT_TRUE(failing->IsFailed());
        // Running out of space is reported as LocalFs, apart from the transfer and content errors.
        EXPECT_EQ(failing->error, InstallerError::LocalFs);
        failing->Kill();
      }
      EXPECT_EQ(assetlist_test::ReadBytes(file), kind.good);
      // Lists the whole folder instead of testing for ".temp", so a partial file under any other
      // name is caught too.
      EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{file.filename().string()});

      // With room again the same list lands, and the one it replaced is the backup.
      ASSERT_TRUE(FetchOnce(w, kind, kind.large));
      EXPECT_EQ(assetlist_test::ReadBytes(file), kind.large);
      EXPECT_EQ(assetlist_test::ReadBytes(temp), kind.good);
    }
  }
}

// A fetch killed by older code left the stored list only as ".temp": the next fetch takes it back first.
TEST(InstallerFetchAssetList, AListLeftOnlyAsTempIsTheStoredList) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    FetchWorld w;
    const fs::path file = w.root / kind.fileName, temp = w.root / (kind.fileName + ".temp");
    assetlist_test::WriteBytes(temp, kind.good);
    // The fetch is made to fail on purpose: the list at the real name can then only have come from
    // the ".temp" file.
    w.Serve(kind.fileName, FakeReply::Text(404, "gone"));
    NodeRef<InstallerFetchBase> failing = kind.make(w);
    ASSERT_TRUE(w.RunToEnd(failing));
    ASSERT_TRUE(failing->IsFailed());
    EXPECT_EQ(assetlist_test::ReadBytes(file), kind.good);
    EXPECT_FALSE(fs::exists(temp));
  }
}

TEST(InstallerFetchAssetList, AKillMidTransferReleasesTheInstallerAndTheLoadingScreen) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    FetchWorld w;
    // This reply does not complete, so the fetcher is still in the middle of its transfer when it
    // is killed.
    w.Serve(kind.fileName, FakeReply::Stall());
    NodeRef<InstallerFetchBase> fetch = kind.make(w);
    w.host.Frames(3);
    ASSERT_NE(fetch->installer, nullptr);
    // A second owner keeps the installer alive after the fetcher lets go of it, so that its final
    // status can still be read.
    std::shared_ptr<Installer> installer = fetch->installer;
    EXPECT_EQ(installer->GetStatusInfo().status, plat::web::InstallerStatus::Busy);
    EXPECT_EQ(w.host.web().pending(), 1);
    EXPECT_TRUE(w.LoadingShown());

    fetch->Kill();
    // Kill takes effect at once on the installer and the pending request. The node reference and
    // the loading screen need one more frame, hence the frame before their checks.
    EXPECT_EQ(fetch->installer, nullptr);
    EXPECT_EQ(installer->GetStatusInfo().status, plat::web::InstallerStatus::Stop);
    EXPECT_EQ(w.host.web().pending(), 0);
    w.host.Frame();
    EXPECT_FALSE(fetch);
    EXPECT_FALSE(w.LoadingShown());
    EXPECT_EQ(w.controller->GetFront(), nullptr);
  }
}

// A list naming a file outside the root fails as a bad body does; no path or URL is built from that name.
TEST(InstallerFetchAssetList, AListWithAnUnsafeNameFailsAndTouchesNothingOutsideTheRoot) {
  // The names are pasted raw into JSON text. The third holds two backslashes, which JSON reads as
  // one; a single one would be an escape sequence instead of a backslash in the name.
  const std::string names[] = {"../x", "/x", "a\\\\b", "a/../../x"};
  for (const Kind& kind : Kinds()) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(kind.name) + " naming " + name);
      FetchWorld w;
      const fs::path file = w.root / kind.fileName;
      // Both "../x" and "a/../../x" lead from the root to this path, so a write that followed
      // either name would change the file.
      const fs::path sentinel = w.root.parent_path() / "x";
      assetlist_test::WriteBytes(sentinel, Bytes("keep"));
      w.Serve(kind.fileName, FetchWorld::Body(kind.good));
      NodeRef<InstallerFetchBase> good = kind.make(w);
      ASSERT_TRUE(w.RunToEnd(good));
      ASSERT_TRUE(good->IsSucceed());
      good->Kill();

      // The first entry is acceptable, so the test shows that one bad name rejects the whole list.
      // The same text is served to both kinds.
      const std::string bad = R"({"buildId": 9, "bundles": [{"n": "b/a", "a": "b/a", "t": "ok"}, {"n": "b/x", "a": "b/x", "t": ")" +
                              name + R"(", "i": 9, "crc": 1, "dl": 1}]})";
      w.Serve(kind.fileName, FetchWorld::Body(Gzip(bad)));
      NodeRef<InstallerFetchBase> failing = kind.make(w);
      ASSERT_TRUE(w.RunToEnd(failing));
      ASSERT_TRUE(failing->IsFailed());
      EXPECT_EQ(failing->error, InstallerError::Internal);
      EXPECT_EQ(assetlist_test::ReadBytes(file), kind.good);
      EXPECT_EQ(assetlist_test::ReadBytes(sentinel), Bytes("keep"));
      EXPECT_TRUE(w.host.log().Contains("refused the file name", eng::LogType::Error));
      // Only the list itself was ever requested; no bundle URL was formed from an entry.
      for (const auto& request : w.host.web().requests()) EXPECT_EQ(request.url, kListUrl + "/" + kind.fileName);
    }
  }
}

// What a successful bundle list fetch hands to the download flow: the files the binder lacks, by chunk.
TEST(InstallerFetchAssetBundleFileList, ResultIsChosenAgainstTheManagersBinder) {
  FetchWorld w;
  // Bound as local with the same build and crc as in the list below, so b/kept needs no file on
  // disk to count as held.
  w.manager->binder().Bind({{"b/kept", "f/kept", 3, 30, 0, {}}}, true);
  const nsAssetFileDataCollection list =
      assetlist_test::FileList({{"b/new", "f/new", 3, 10, 100, 9}, {"b/kept", "f/kept", 3, 30, 300, 1}, {"b/other", "f/o", 3, 11, 50, 4}});
  w.Serve("a00/w_eqowu", FetchWorld::Body(list.ToGzip()));
  auto fetch = MakeNode<InstallerFetchAssetBundleFileList>(*w.vm, kListUrl, w.repository);
  ASSERT_TRUE(w.RunToEnd(fetch));
  ASSERT_TRUE(fetch->IsSucceed());
  EXPECT_EQ(fetch->current, list);
  // Chunks 9 and 4 stay in list order. Chunk 1 is missing because its only entry is the one
  // already held, which means a chunk with nothing to fetch has no key.
  EXPECT_EQ(fetch->result.Keys(), (std::vector<int32_t>{9, 4}));
  const auto* nine = fetch->result.Find(9);
  ASSERT_NE(nine, nullptr);
  // The base URL of the list also serves as the base of the bundles, and the destination is the
  // folder that holds the lists.
  EXPECT_EQ(nine->front().url, kListUrl + "/f/new");
  EXPECT_EQ(nine->front().dest, (w.root / "f/new").string());
  ASSERT_EQ(fetch->downloaded.bundles.size(), 1u);
  EXPECT_EQ(fetch->downloaded.bundles.front().n, "b/kept");
  EXPECT_EQ(fetch->assetListFilePath(), (w.root / "a00/w_eqowu").string());
  EXPECT_EQ(fetch->assetListTempFilePath(), (w.root / "a00/w_eqowu.temp").string());
}

TEST(InstallerFetchAssetBundleDependencyList, ResultIsTheListAsBundleData) {
  FetchWorld w;
  const nsAssetFileDependencyDataCollection list =
      assetlist_test::DependencyList({{"b/a", "fa", 2, 5, 6, {"b/c"}}, {"b/c", "fc", 1, 7, 8, {}}});
  w.Serve("a00/w_wiqoe", FetchWorld::Body(list.ToGzip()));
  // The variable's type and the MakeNode argument are spelled differently; this line compiles only
  // as long as a reference to the one converts to the other.
  Vantor::NodeRef<Vantor::InstallerFetchAssetBunndleDependencyList> fetch =
      MakeNode<InstallerFetchAssetBundleDependencyList>(*w.vm, kListUrl, w.repository->dataPath(), "a00/w_wiqoe");
  ASSERT_TRUE(w.RunToEnd(fetch));
  ASSERT_TRUE(fetch->IsSucceed());
  // `result` holds the list converted by AssetBundleDataUtility, while `current` keeps it as it
  // was received.
  EXPECT_EQ(fetch->result, Vantor::AssetBundleDataUtility::Generate(list));
  EXPECT_EQ(fetch->current, list);
}

}  // namespace
