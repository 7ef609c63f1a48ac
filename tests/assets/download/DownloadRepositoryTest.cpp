/*
 * Checks the two download repositories through their common interface and on their own. The local
 * one reads lists from the shipped folder and raises on state operations; the remote one reads
 * from the data folder and keeps its state in PlayerPrefsController. Each test builds a
 * RepositoryWorld first, then the repositories, because their paths and stored values come from
 * that environment. The readers that return a stored list delete a bad file, while the local
 * dependency task reports failure and leaves the file in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/download/LocalDownloadRepository.h"
#include "assets/download/RemoteDownloadRepository.h"
#include "assets/download/AssetListFixture.h"
#include "support/InflateBomb.h"
#include "data/player/PlayerPrefsController.h"
#include "platform/testing/Host.h"

namespace {

namespace fs = std::filesystem;
using assetlist_test::TempDir;
using Vantor::IDownloadRepository;
using Vantor::LocalDownloadRepository;
using Vantor::nsAssetFileData;
using Vantor::nsAssetFileDataCollection;
using Vantor::nsAssetFileDependencyData;
using Vantor::nsAssetFileDependencyDataCollection;
using Vantor::NotImplementedError;
using Vantor::PlayerPrefsController;
using Vantor::RemoteDownloadRepository;
using Abnormal = Vantor::PlayerPrefsController::AbnormalTerm;

struct RepositoryWorld {
  RepositoryWorld() : data("data"), shipped("shipped"), host(assetlist_test::Roots(data, shipped)) {}
  // The order of these members matters: the host is built from both folders, so they must be
  // declared before it. It also means the host is destroyed before the folders it uses.
  TempDir data, shipped;
  eng::testing::Host host;
};

TEST(DownloadRepository, RootsAndListNames) {
  RepositoryWorld w;
  LocalDownloadRepository local;
  RemoteDownloadRepository remote;
  EXPECT_EQ(local.dataPath(), Vantor::AssetBundleManager::localAssetBundleDir().string());
  EXPECT_EQ(remote.dataPath(), Vantor::AssetBundleManager::remoteAssetBundleDir().string());
  // The two differ only in the root: both add the same "assets" folder, and the list names below
  // are shared as well.
  EXPECT_EQ(fs::path(local.dataPath()), w.shipped.path / "assets");
  EXPECT_EQ(fs::path(remote.dataPath()), w.data.path / "assets");
  for (const IDownloadRepository* r : {static_cast<IDownloadRepository*>(&local), static_cast<IDownloadRepository*>(&remote)}) {
    EXPECT_EQ(r->assetBundleListFileName(), "a00/w_eqowu");
    EXPECT_EQ(r->assetBundleDependencyFileName(), "a00/w_wiqoe");
  }
}

TEST(LocalDownloadRepository, StateOperationsAreNotAvailable) {
  RepositoryWorld w;
  LocalDownloadRepository local;
  // Each operation is wrapped in a lambda so that one loop can check them by name. The getters'
  // results are cast to void because a return at all is already the failure.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"SetAbnormalFinishFlag", [&] { local.SetAbnormalFinishFlag(true); }},
      {"GetPreAbnormalFinishFlag", [&] { (void)local.GetPreAbnormalFinishFlag(); }},
      {"GetAbnormalFinishFlag", [&] { (void)local.GetAbnormalFinishFlag(); }},
      {"SaveAssetBundleDownloadHash", [&] { local.SaveAssetBundleDownloadHash("h"); }},
      {"LoadAssetBundleDownloadHash", [&] { (void)local.LoadAssetBundleDownloadHash(); }},
      {"SaveAssetBundleDownloadVersion", [&] { local.SaveAssetBundleDownloadVersion({1, 2, 3, {}}); }},
      {"SaveAssetFileDataCollection", [&] { local.SaveAssetFileDataCollection(nsAssetFileDataCollection{}); }},
  };
  for (const auto& [name, call] : operations) {
    try {
      call();
      // Reached only when the call came back normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << name << " did not raise";
    } catch (const NotImplementedError& e) {
      EXPECT_STREQ(e.what(), "使用できない") << name;
    }
  }
  // Nothing reached the store on the way.
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "");
  // Missing is a state apart from No, so this shows that SetAbnormalFinishFlag(true) wrote no
  // value at all, not even a false one.
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), Abnormal::Missing);
}

TEST(RemoteDownloadRepository, TheAbnormalFlagIsReadOnceAtCreation) {
  struct Case {
    std::function<void()> stored;
    bool abnormal;
  };
  // Three stored states map to two answers: a flag that was never stored reads as a normal finish,
  // the same as a stored false.
  const Case cases[] = {
      {[] { PlayerPrefsController::ClearAssetBundleDownloadAbnormalTermFlag(); }, false},
      {[] { PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true); }, true},
      {[] { PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(false); }, false},
  };
  for (const Case& c : cases) {
    RepositoryWorld w;
    // Has to run between the world and the repository: the store belongs to this world, and the
    // constructor below reads the flag.
    c.stored();
    RemoteDownloadRepository remote;
    EXPECT_EQ(remote.GetPreAbnormalFinishFlag(), c.abnormal);
    EXPECT_EQ(remote.GetAbnormalFinishFlag(), c.abnormal);
    // A change is stored at once; the value from creation stays.
    remote.SetAbnormalFinishFlag(!c.abnormal);
    EXPECT_EQ(remote.GetPreAbnormalFinishFlag(), c.abnormal);
    EXPECT_EQ(remote.GetAbnormalFinishFlag(), !c.abnormal);
    // With a stored true the call above sets false, so the store must now say No; the two other
    // cases end at Abnormal.
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), c.abnormal ? Abnormal::No : Abnormal::Abnormal);
    // A repository created after the change takes the new value as its previous one. This is how a
    // flag set in one session is seen in the next.
    EXPECT_EQ(RemoteDownloadRepository().GetPreAbnormalFinishFlag(), !c.abnormal);
  }
}

TEST(RemoteDownloadRepository, StateGoesThroughTheLocalStore) {
  RepositoryWorld w;
  RemoteDownloadRepository remote;
  // A hash that was never stored reads as an empty string, not as an error.
  EXPECT_EQ(remote.LoadAssetBundleDownloadHash(), "");
  remote.SaveAssetBundleDownloadHash("9f3a");
  EXPECT_EQ(remote.LoadAssetBundleDownloadHash(), "9f3a");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "9f3a");

  // The fourth part of a version is optional. Left empty it adds neither a number nor a trailing
  // dot, so the text is "1.2.3".
  remote.SaveAssetBundleDownloadVersion({1, 2, 3, {}});
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "1.2.3");
  remote.SaveAssetBundleDownloadVersion({1, 2, 3, 4});
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "1.2.3.4");

  // The saved progress is an ordinary file list, and reading it back has to restore each field of
  // the entry, size and chunk included.
  const nsAssetFileDataCollection progress{0, {{"b/a", "fa", 3, 77, 120, 1}}};
  remote.SaveAssetFileDataCollection(progress);
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadProgress(), progress);
  remote.SaveAssetFileDataCollection(std::nullopt);  // ignored: the saved progress stays
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadProgress(), progress);
}

TEST(RemoteDownloadRepository, TheDependencyTaskEndsAtOnceWithoutAnswer) {
  RepositoryWorld w;
  RemoteDownloadRepository remote;
  int calls = 0;
  // The callback is never called for the remote repository, so code waiting for an answer from
  // this task would wait forever; only the end of the task can be relied on.
  eng::Task task = remote.DownloadPreAssetFileDependencyDataCollection([&](bool, auto) { ++calls; });
  // The step limit turns a task that does not end into a failed check below instead of a hanging
  // test.
  for (int i = 0; i < 3 && task.Step(); ++i) {
  }
  EXPECT_TRUE(task.Done());
  EXPECT_EQ(calls, 0);
}

// Both readers of both repositories: a good file is returned; anything else is deleted and reported absent.
TEST(DownloadRepository, ReadingAStoredList) {
  RepositoryWorld w;
  LocalDownloadRepository local;
  RemoteDownloadRepository remote;
  const nsAssetFileDataCollection files = assetlist_test::FileList({{"b/a", "a/fa", 2, 5, 10, 1}});
  const nsAssetFileDependencyDataCollection deps = assetlist_test::DependencyList({{"b/a", "a/fa", 2, 5, 6, {"b/c"}}});
  for (IDownloadRepository* r : {static_cast<IDownloadRepository*>(&local), static_cast<IDownloadRepository*>(&remote)}) {
    const fs::path listFile = fs::path(r->dataPath()) / r->assetBundleListFileName();
    const fs::path depFile = fs::path(r->dataPath()) / r->assetBundleDependencyFileName();
    SCOPED_TRACE(r->dataPath());

    // No file has been written yet, so this covers the plain absent case before any deletion comes
    // into play.
    EXPECT_EQ(r->TryGetPreAssetFileDataCollection(), std::nullopt);
    EXPECT_EQ(r->TryGetPreAssetFileDependencyDataCollection(), std::nullopt);

    assetlist_test::WriteBytes(listFile, files.ToGzip());
    assetlist_test::WriteBytes(depFile, deps.ToGzip());
    // The list comes in two forms, an optional result and an out parameter with a bool. Both are
    // read from the same file, which shows that a good read does not consume it.
    EXPECT_EQ(r->TryGetPreAssetFileDataCollection(), files);
    EXPECT_EQ(r->TryGetPreAssetFileDependencyDataCollection(), deps);
    nsAssetFileDataCollection out;
    EXPECT_TRUE(r->TryGetPreAssetFileDataCollection(out));
    EXPECT_EQ(out, files);
    EXPECT_TRUE(fs::exists(listFile));

    for (const auto& bad : assetlist_test::BadListContents()) {
      SCOPED_TRACE(bad.what);
      // Written anew for each bad content, since the read before has deleted the file.
      assetlist_test::WriteBytes(listFile, bad.bytes);
      assetlist_test::WriteBytes(depFile, bad.bytes);
      EXPECT_EQ(r->TryGetPreAssetFileDataCollection(), std::nullopt);
      EXPECT_FALSE(fs::exists(listFile));
      nsAssetFileDependencyDataCollection outDeps;
      // The dependency list goes through the out parameter form here and the file list through the
      // optional one, so deletion is covered for both forms.
      EXPECT_FALSE(r->TryGetPreAssetFileDependencyDataCollection(outDeps));
      EXPECT_FALSE(fs::exists(depFile));
    }
  }
}

TEST(LocalDownloadRepository, LoadingTheShippedDependencyList) {
  const nsAssetFileDependencyDataCollection deps = assetlist_test::DependencyList({{"b/a", "a/fa", 2, 5, 6, {}}});
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> file;  // none: no file
    bool success;
    // Texts that must occur in the host log. Only their presence is checked, not their order.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a good list", deps.ToGzip(), true, {"依存性ファイルリストを取得する:", "Success!!", "シリアライズ成功"}},
      // No shipped list is no shipped bundle: an empty list, and no error.
      {"no file", std::nullopt, true, {"依存性ファイルリストを取得する:", "Nothing to bind: no shipped dependency list at "}},
      {"a folder in its place", std::vector<uint8_t>{}, false, {"依存性ファイルリストを取得する:", "Error:Cannot open the file"}},
      {"plain JSON", assetlist_test::Bytes(deps.ToJson()), false, {"Success!!", "GZip圧縮されていないデータです", "シリアライズ失敗"}},
      {"gzip of no JSON", assetlist_test::Gzip("{"), false, {"Success!!", "シリアライズ失敗"}},
      {"an unsafe name", assetlist_test::DependencyList({{"b/a", "../fa", 2, 5, 6, {}}}).ToGzip(), false, {"シリアライズ失敗"}},
      // Valid JSON padded with spaces one byte past the bound set below.
      {"a list past the bound", Vantor::Tests::GzipBomb((64u << 10) + 1, deps.ToJson(), 0, ' '), false,
       {"Success!!", "シリアライズ失敗"}},
      {"a list on the bound", Vantor::Tests::GzipBomb(64u << 10, deps.ToJson(), 0, ' '), true, {"シリアライズ成功"}},
  };
  // The bound is 64 << 10, that is 65536 bytes of unpacked data. The padded list of 65536 bytes
  // still loads and the one of 65537 fails, so the limit itself is allowed.
  Vantor::Tests::ScopedInflateLimits limits(64u << 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RepositoryWorld w;
    LocalDownloadRepository local;
    const fs::path file = fs::path(local.dataPath()) / "a00/w_wiqoe";
    // An empty byte vector stands for a folder at the file's path, which exists but cannot be
    // opened as a file. An absent optional leaves the path free.
    if (c.file && c.file->empty()) fs::create_directories(file);
    else if (c.file) assetlist_test::WriteBytes(file, *c.file);
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that does not report is noticed.
    bool success = !c.success;
    std::optional<nsAssetFileDependencyDataCollection> got;
    eng::Task task = local.DownloadPreAssetFileDependencyDataCollection([&](bool ok, auto list) {
      ++calls;
      success = ok;
      got = std::move(list);
    });
    ASSERT_TRUE(task.Step());  // the read starts; the answer comes on the next step
    EXPECT_EQ(calls, 0);
    // Runs the task to its end, which is needed before counting: a second answer on a late step
    // would show up in `calls`.
    while (task.Step()) {
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(success, c.success);
    // A list is handed over only together with success; a failure brings an empty optional.
    EXPECT_EQ(got.has_value(), c.success);
    if (c.success) {
      // With no shipped file the answer is a default list, which lets the caller go on as if
      // nothing was shipped.
      EXPECT_EQ(*got, c.file ? deps : nsAssetFileDependencyDataCollection{});
    }
    for (const std::string& line : c.lines) EXPECT_TRUE(w.host.log().Contains(line)) << line;
    // Only a file that cannot be opened logs "Error:". Content that cannot be read as a list fails
    // the task with other lines, and a missing file is no failure.
    EXPECT_EQ(w.host.log().Contains("Error:"), std::string(c.what) == "a folder in its place");
    EXPECT_EQ(w.host.log().Contains("GZip圧縮されていないデータです"), std::string(c.what) == "plain JSON");
    // The shipped file is never touched.
    EXPECT_EQ(fs::exists(file), c.file.has_value());
  }
}

}  // namespace
