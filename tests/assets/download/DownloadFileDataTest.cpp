/*
 * Checks how DownloadFileData::Generate splits a list of bundle entries into files to fetch,
 * grouped by chunk, and entries already held, which go to `downloaded`. What counts as held
 * depends on two inputs that the tests set up first: the data bound in the binder and the files
 * lying under `root`. The fixture supplies both, and its Generate helper passes them on with a
 * fixed URL. The last test stands apart and checks how a BatchAsset exposes the checksum of its
 * file data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/download/BatchAsset.h"
#include "assets/download/DownloadFileData.h"
#include "assets/nsAssetFileDataCollection.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "platform/testing/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Vantor::AssetBundleBinder;
using Vantor::AssetBundleData;
using Vantor::BatchAsset;
using Vantor::DownloadFileData;
using Vantor::DownloadFileMap;
using Vantor::nsAssetFileData;
using Vantor::nsAssetFileDataCollection;

const std::string kUrl = "https://cdn.example/v7";

class DownloadFileDataTest : public ::testing::Test {
 protected:
  // The process id and the test name keep roots apart when several test processes run at once.
  // Clearing first matters because a process id can come back after a run that never reached the
  // destructor.
  DownloadFileDataTest() {
    root = fs::temp_directory_path() / ("dlfiles_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~DownloadFileDataTest() override { fs::remove_all(root); }

  // The content is fixed, so its CRC-32 is fixed too. It is not one of the small crc values in the
  // table below, which means a touched file there counts as present but not as whole.
  void Touch(const std::string& t) {
    fs::create_directories((root / t).parent_path());
    std::ofstream(root / t) << "bundle";
  }
  DownloadFileMap Generate(const nsAssetFileDataCollection& list) {
    return DownloadFileData::Generate(binder, list, kUrl, root.string(), downloaded);
  }

  fs::path root;
  AssetBundleBinder binder;
  // Output of Generate: the entries that need no download. It starts over on each call, so it
  // never mixes two lists.
  nsAssetFileDataCollection downloaded;
};

// Which entries are fetched against what the binder holds and what lies in the target root.
TEST_F(DownloadFileDataTest, ChoosesTheFilesToFetch) {
  // Local and Remote become the second argument of Bind, true for Local. The difference shows in
  // the table: a Local bundle is kept without a file under the root, a Remote one is not.
  enum class Bound { No, Local, Remote };
  struct Case {
    const char* what;
    Bound bound;
    AssetBundleData boundData;  // name, tiny, buildId, download_crc
    // Places the file under the new entry's `t`, not the bound one. In "newer build, another t"
    // the file is f/n1v2, and it is still fetched because its bytes do not have crc 41.
    bool fileThere;
    nsAssetFileData entry;  // n, t, i, crc
    bool fetched;
  };
  // A higher build alone does not cause a fetch: build 1 to 2 with the same `t` and crc 21 is
  // kept, while a changed `t` or crc with that step is fetched. With equal builds (2 and 2) a
  // differing `t` and crc are not acted on.
  const Case cases[] = {
      {"unbound", Bound::No, {}, true, {"b/new", "f/new", 5, 11}, true},
      {"local, older build, same name and crc", Bound::Local, {"b/l1", "f/l1", 1, 21, 0, {}}, true, {"b/l1", "f/l1", 2, 21}, false},
      {"local, file missing", Bound::Local, {"b/l2", "f/l2", 3, 22, 0, {}}, false, {"b/l2", "f/l2", 3, 22}, false},
      {"remote, file deleted, data current", Bound::Remote, {"b/r1", "f/r1", 3, 31, 0, {}}, false, {"b/r1", "f/r1", 3, 31}, true},
      {"remote, file there, data current", Bound::Remote, {"b/r2", "f/r2", 3, 32, 0, {}}, true, {"b/r2", "f/r2", 3, 32}, false},
      {"newer build, another t", Bound::Local, {"b/n1", "f/n1", 1, 41, 0, {}}, true, {"b/n1", "f/n1v2", 2, 41}, true},
      {"newer build, another crc", Bound::Local, {"b/n2", "f/n2", 1, 42, 0, {}}, true, {"b/n2", "f/n2", 2, 43}, true},
      {"same build, another t and crc", Bound::Local, {"b/n3", "f/n3", 2, 44, 0, {}}, true, {"b/n3", "f/n3x", 2, 45}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One fixture serves the whole table, so the binder and the folder are reset by hand.
    // `downloaded` is left alone on purpose of the check: "local, file missing" follows another
    // kept entry and still expects exactly one.
    binder.Clear();
    fs::remove_all(root);
    fs::create_directories(root);
    if (c.bound != Bound::No) binder.Bind({c.boundData}, c.bound == Bound::Local);
    if (c.fileThere) Touch(c.entry.t);
    nsAssetFileDataCollection list{9, {c.entry}};
    DownloadFileMap files = Generate(list);
    if (c.fetched) {
      ASSERT_EQ(files.size(), 1u);
      // The table's entries give no chunk, so a fetched one must lie under the default chunk.
      const auto* chunk = files.Find(Vantor::nsAssetFileData::chunkDefault);
      ASSERT_NE(chunk, nullptr);
      ASSERT_EQ(chunk->size(), 1u);
      EXPECT_EQ(chunk->front().fileData, c.entry);
      EXPECT_TRUE(downloaded.bundles.empty());
    } else {
      EXPECT_TRUE(files.empty());
      ASSERT_EQ(downloaded.bundles.size(), 1u);
      EXPECT_EQ(downloaded.bundles.front(), c.entry);
    }
    // The source list has build 9, but the kept list does not take that number over.
    EXPECT_EQ(downloaded.buildId, 0u);
  }
}

// A file that already stands whole at its place (its CRC-32 is the entry's) is not fetched again, even when nothing
// vouches for it (a lost progress, a kill before its save) or the binder holds an older build of it; one that
// differs is.
TEST_F(DownloadFileDataTest, AFileAlreadyWholeAtItsPlaceIsKeptNotFetched) {
  // These six bytes must stay equal to what Touch writes, or no file below would count as whole.
  const uint32_t whole = Korvet::Crc32(std::vector<uint8_t>{'b', 'u', 'n', 'd', 'l', 'e'});
  // Build 1 against 2 and a different crc would mean a fetch by the binder alone; only the file's
  // own checksum keeps b/old.
  binder.Bind({{"b/old", "f/old", 1, whole + 7, 0, {}}}, true);
  for (const char* t : {"f/unbound", "f/old", "f/damaged"}) Touch(t);
  std::vector<nsAssetFileData> found;
  nsAssetFileDataCollection list{9, {{"b/unbound", "f/unbound", 3, whole}, {"b/old", "f/old", 2, whole},
                                     {"b/damaged", "f/damaged", 3, whole + 1}, {"b/absent", "f/absent", 3, whole}}};
  // The optional last argument collects entries recognised by their file content. Here that is the
  // same set as the kept ones, since the binder vouches for none of them.
  DownloadFileMap files = DownloadFileData::Generate(binder, list, kUrl, root.string(), downloaded, &found);
  std::vector<std::string> fetched, kept, wholeNames;
  for (const auto& chunk : files)
    for (const DownloadFileData& f : chunk.files) fetched.push_back(f.fileData.n);
  for (const nsAssetFileData& e : downloaded.bundles) kept.push_back(e.n);
  for (const nsAssetFileData& e : found) wholeNames.push_back(e.n);
  EXPECT_EQ(fetched, (std::vector<std::string>{"b/damaged", "b/absent"}));
  EXPECT_EQ(kept, (std::vector<std::string>{"b/unbound", "b/old"}));
  EXPECT_EQ(wholeNames, kept);
  EXPECT_TRUE(DownloadFileData::IsWhole((root / "f/unbound").string(), whole));
  EXPECT_FALSE(DownloadFileData::IsWhole((root / "f/unbound").string(), whole + 1));
  EXPECT_FALSE(DownloadFileData::IsWhole((root / "f/absent").string(), whole));
  // A folder at the path is answered with false, just like a missing file.
  EXPECT_FALSE(DownloadFileData::IsWhole(root.string(), whole));
}

TEST_F(DownloadFileDataTest, GroupsByChunkInFirstOccurrenceOrder) {
  // The entry without "c" is read as chunk 4, like the explicit ones.
  nsAssetFileDataCollection list = nsAssetFileDataCollection::FromJson(R"({"buildId": 3, "bundles": [
    {"n": "a", "t": "fa", "i": 1, "crc": 1, "s": 10, "c": 4},
    {"n": "b", "t": "fb", "i": 1, "crc": 2, "s": 20, "c": 1},
    {"n": "c", "t": "sub/fc", "i": 1, "crc": 3, "s": 30},
    {"n": "d", "t": "fd", "i": 1, "crc": 4, "s": 40, "c": 9}]})");
  DownloadFileMap files = Generate(list);
  // The keys are in order of first appearance, not sorted, and "c" joins "a" under 4 although "b"
  // stands between them.
  EXPECT_EQ(files.Keys(), (std::vector<int32_t>{4, 1, 9}));
  const auto* four = files.Find(4);
  ASSERT_NE(four, nullptr);
  ASSERT_EQ(four->size(), 2u);
  EXPECT_EQ((*four)[0].fileData.n, "a");
  EXPECT_EQ((*four)[1].fileData.n, "c");
  // Both URL and destination are built from `t`, subfolder included; `n` plays no part in either.
  EXPECT_EQ((*four)[1].url, kUrl + "/sub/fc");
  EXPECT_EQ((*four)[1].dest, (root / "sub/fc").string());
  EXPECT_EQ((*four)[1].size, 30);
  EXPECT_EQ(files.Find(7), nullptr);
}

// A list that was not checked before it got here still cannot make a path or a URL out of a bad name.
TEST_F(DownloadFileDataTest, AnEntryWithAnUnsafeNameIsNeitherFetchedNorKept) {
  // Must exist before Generate runs, or the refusals counted at the end would be missed.
  eng::testing::LogCapture log;
  // Three ways out of the root: a parent step, an absolute path and a backslash. One bad entry
  // does not spoil the list, as "ok" is still fetched.
  nsAssetFileDataCollection list{1, {{"a", "../a", 1, 1}, {"b", "/b", 1, 1}, {"c", "c\\d", 1, 1}, {"ok", "ok", 1, 1}}};
  DownloadFileMap files = Generate(list);
  ASSERT_EQ(files.size(), 1u);
  ASSERT_EQ(files.begin()->files.size(), 1u);
  EXPECT_EQ(files.begin()->files.front().fileData.n, "ok");
  EXPECT_TRUE(downloaded.bundles.empty());
  EXPECT_EQ(log.Count("refused the file name", eng::LogType::Error), 3u);
}

TEST(BatchAsset, CrcComesFromItsFileData) {
  BatchAsset with("u", "d", nsAssetFileData{"n", "t", 1, 0xCAFEBABE});
  EXPECT_EQ(with.crc(), 0xCAFEBABEu);
  EXPECT_TRUE(with.hasCrc());
  EXPECT_EQ(with.url(), "u");
  EXPECT_EQ(with.dest(), "d");
  // Without file data crc() answers 0, so a caller has to ask hasCrc() before comparing checksums.
  BatchAsset without("u", "d", std::nullopt);
  EXPECT_EQ(without.crc(), 0u);
  EXPECT_FALSE(without.hasCrc());
}

}  // namespace
