// The diff tool against the local download peer over real HTTP (the peer answers on its own thread).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DownloadPeer.h"
#include "debug/tools/AssetBundleDiff.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/RealTime.h"
#include "support/ZeroBombs.h"

namespace asset_bundle_diff_test {

using Vantor::AssetBundleDiff;

// The content is one character repeated, so two bundles have the same bytes, and with them the
// same checksum, exactly when size and fill agree. The build id is set separately, which lets a
// test change either one without the other.
download_peer::AssetBundleFile Bundle(const std::string& name, size_t size, uint32_t buildId, char fill) {
  download_peer::AssetBundleFile b;
  b.name = name;
  b.file = "b/" + name + ".ab";
  b.bytes.assign(size, fill);
  b.buildId = buildId;
  return b;
}

// Each test gets a fresh host and a running peer. The web service needs the curl transport because
// the requests go over a real socket.
class AssetBundleDiffTest : public ::testing::Test {
 protected:
  AssetBundleDiffTest() {
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    peer.Start();
    // A static switch shared by the whole process. The destructor turns it off again so that later
    // tests do not start with plain http allowed.
    AssetBundleDiff::allowPlainLoopback = true;
    out = std::filesystem::path(eng::Application::persistentDataPath()) / "diff_out";
  }
  ~AssetBundleDiffTest() override {
    AssetBundleDiff::allowPlainLoopback = false;
    peer.Stop();
  }

  // The version becomes the folder the list is served under, so "01.00.00" is found at
  // "android/01.00.00". A comparison needs one call for each of the two versions.
  void Serve(const std::string& version, std::vector<download_peer::AssetBundleFile> bundles) {
    download_peer::AssetSet set;
    set.bundles = std::move(bundles);
    peer.ServeAssets(set, "android/" + version);
  }

  // Creates a new component on each call, so one test can run the tool several times. The wait is
  // checked without ending the test, and the component is returned even if it did not finish in
  // time.
  AssetBundleDiff& Run(const std::string& outputPath = "diff.txt") {
    AssetBundleDiff& diff = eng::CreateObject("Diff").AddComponent<AssetBundleDiff>();
    diff.m_Connection = peer.BaseUrl() + "assets";
    diff.m_OutputFolder = out;
    diff.m_OutputPath = outputPath;
    // Waits in real time, because the answers come from another thread and simulated frames alone
    // would not give it time to respond.
    EXPECT_TRUE(Vantor::testkit::RunReal(host, [&] { return diff.IsFinished(); }));
    return diff;
  }

  // Returns an empty string when the file does not exist, so a comparison with a report also
  // proves that the file was written. Binary mode keeps the bytes as they are on disk.
  std::string Written(const std::string& name = "diff.txt") const {
    std::ifstream in(out / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Declared first and so destroyed last, after the peer.
  eng::testing::Host host;
  download_peer::DownloadPeer peer;
  std::filesystem::path out;
};

TEST_F(AssetBundleDiffTest, IdenticalListsReportNothingAndZeroMegabytes) {
  // The peer's build id of the list, not of a bundle, is the only difference.
  Serve("01.00.00", {Bundle("ui", 4000, 1, 'a'), Bundle("card", 9000, 1, 'b')});
  Serve("01.00.01", {Bundle("ui", 4000, 1, 'a'), Bundle("card", 9000, 1, 'b')});
  AssetBundleDiff& diff = Run();
  EXPECT_EQ(diff.GetResult(), "ダウンロードサイズ:0MB");
  EXPECT_EQ(Written(), "ダウンロードサイズ:0MB");
}

TEST_F(AssetBundleDiffTest, NewAndUpdatedBundlesInListBOrderWithTheirMegabytes) {
  Serve("01.00.00", {Bundle("same", 10, 1, 's'), Bundle("rebuilt", 20, 1, 'r'), Bundle("changed", 700000, 1, 'c'),
                     Bundle("older", 30, 5, 'o'), Bundle("gone", 40, 1, 'g')});
  // "rebuilt": build id up, same bytes (same crc); "older": crc changed but build id down.
  Serve("01.00.01", {Bundle("added", 1500000, 1, 'n'), Bundle("same", 10, 1, 's'), Bundle("rebuilt", 20, 2, 'r'),
                     Bundle("changed", 700000, 2, 'C'), Bundle("older", 30, 4, 'O')});
  // "same" has not changed and "gone" is missing from the second list, so neither is reported.
  // With "rebuilt" and "older" also left out, 1500000 and 700000 bytes make up the total.
  AssetBundleDiff& diff = Run();
  // 2 200 000 bytes: 2149 KB, 3 MB, both rounded up.
  EXPECT_EQ(diff.GetResult(), "ダウンロードサイズ:3MB\n新規追加 added:size1500000\n更新 changed:size700000");
  EXPECT_EQ(Written(), diff.GetResult());
  // Both lists stay available after the run, and they are checked before one is dereferenced.
  ASSERT_TRUE(diff.listA && diff.listB);
  EXPECT_EQ(diff.listB->bundles.size(), 5u);
}

TEST_F(AssetBundleDiffTest, ABodyThatIsNotAGzipEndsWithoutAReportOrFile) {
  Serve("01.00.00", {Bundle("ui", 10, 1, 'a')});
  const std::filesystem::path plain = std::filesystem::path(eng::Application::persistentDataPath()) / "plain";
  std::filesystem::create_directories(plain / "a00");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the peer serves it. The JSON itself is well formed; only the compression is missing.
  std::ofstream(plain / "a00" / "w_eqowu") << R"({"buildId":1,"bundles":[]})";
  peer.ServeAssetFolder(plain, "android/01.00.01");
  AssetBundleDiff& diff = Run();
  // Empty, unlike the report for two equal lists, which still has its size line. A caller can thus
  // tell a failed run from one without differences.
  EXPECT_EQ(diff.GetResult(), "");
  EXPECT_FALSE(diff.listB);
  EXPECT_FALSE(std::filesystem::exists(out / "diff.txt"));
  EXPECT_TRUE(host.log().Contains("AssetBundleDiff: not a bundle list", eng::LogType::Error));
}

// A served folder whose bundle list inflates to 1 GiB: the peer stops reading it at the client's 64 MiB
// bound (it held the whole gigabyte before), and the client refuses the list at its own bound.
TEST_F(AssetBundleDiffTest, ABundleListThatInflatesToAGigabyteIsBoundedOnBothSides) {
  // The peak resident size of the process, which Linux gives in kilobytes. It never goes down, so
  // only its growth between two readings says anything.
  auto peakKb = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
  };
  Serve("01.00.00", {Bundle("ui", 10, 1, 'a')});
  const std::filesystem::path bomb = std::filesystem::path(eng::Application::persistentDataPath()) / "bomb";
  std::filesystem::create_directories(bomb / "a00");
  std::ofstream(bomb / "a00" / "w_eqowu", std::ios::binary) << Vantor::Tests::ZeroBombGzip(1024);
  // Read after the compressed file is written, so the memory used to build it is not counted.
  const long before = peakKb();
  peer.ServeAssetFolder(bomb, "android/01.00.01");
  // 256 << 10 is 262144 KB, or 256 MiB: room enough above the 64 MiB bound, yet far below the
  // gigabyte. It is measured before the client runs and so covers the peer alone.
  EXPECT_LT(peakKb() - before, 256 << 10) << "peak grew by " << (peakKb() - before) << " KB";
  AssetBundleDiff& diff = Run();
  EXPECT_EQ(diff.GetResult(), "");
  EXPECT_FALSE(diff.listB);
  EXPECT_FALSE(std::filesystem::exists(out / "diff.txt"));
}

TEST_F(AssetBundleDiffTest, TheReportStaysInsideItsFolderAndPlainHttpNeedsTheLocalPeerSetting) {
  Serve("01.00.00", {Bundle("ui", 10, 1, 'a')});
  Serve("01.00.01", {Bundle("ui", 10, 1, 'a')});
  // A parent folder, an absolute path, a path that leaves the folder only after going into a
  // subfolder, and an empty name.
  for (const char* path : {"../escape.txt", "/tmp/escape.txt", "a/../../escape.txt", ""}) {
    SCOPED_TRACE(path);
    AssetBundleDiff& diff = Run(path);
    // The comparison itself still succeeds. Only the writing of the file is refused, and
    // ReportPath stays empty.
    EXPECT_EQ(diff.GetResult(), "ダウンロードサイズ:0MB");
    EXPECT_FALSE(diff.ReportPath());
  }
  EXPECT_FALSE(std::filesystem::exists(out.parent_path() / "escape.txt"));
  // One error for each of the four paths.
  EXPECT_EQ(host.log().Count("must stay inside the output folder", eng::LogType::Error), 4u);
  // A nested name inside the folder is fine.
  Run("reports/one.txt");
  EXPECT_EQ(Written("reports/one.txt"), "ダウンロードサイズ:0MB");

  // Taken before the refused run. An unchanged count shows that the URL was turned down before any
  // request reached the peer.
  const size_t before = peer.RequestCount();
  AssetBundleDiff::allowPlainLoopback = false;
  AssetBundleDiff& refused = Run();
  EXPECT_EQ(refused.GetResult(), "");
  EXPECT_EQ(peer.RequestCount(), before);
  // Either message will do, since both mean that the plain http address was refused.
  EXPECT_TRUE(host.log().Contains("Plain http is only allowed", eng::LogType::Error) ||
              host.log().Contains("Unsupported URL scheme", eng::LogType::Error));
}

}  // namespace asset_bundle_diff_test
