/*
 * Runs BatchDownloader against a fake web transport, with real files in a temporary folder, and
 * checks start order, failure, resume and CRC handling. Setup fills the queue, Start lets the
 * following frames hand units to installers, and each unit ends among the successes or the error
 * units. A failure lets running transfers finish before the batch stops, and Resume then queues
 * the failed units again. The last two tests cover the progress arithmetic and the mapping from
 * installer errors to download errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "assets/download/BatchDownloader.h"
#include "assets/download/DownloadAssetsError.h"
#include "assets/download/DownloadProgress.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"
#include "support/TestRoot.h"

namespace {

namespace fs = std::filesystem;
using plat::web::FakeReply;
using plat::web::Installer;
using plat::web::InstallerError;
using Vantor::BatchDownloader;
using Vantor::DownloadAssetsError;
using Vantor::MakeNode;
using Vantor::NodeRef;

using Root = test_support::TestRoot;

// The flag beside the checksum tells "not known" apart from a real checksum of 0, so the value
// alone does not decide whether a check is possible.
struct Unit : Vantor::IBatchUnit {
  Unit(std::string url, std::string dest, uint32_t expected, bool hasExpected = true)
      : u(std::move(url)), d(std::move(dest)), c(expected), known(hasExpected) {}
  std::string u, d;
  uint32_t c = 0;
  bool known = true;
  std::string url() const override { return u; }
  std::string dest() const override { return d; }
  uint32_t crc() const override { return c; }
  bool hasCrc() const override { return known; }
};

uint32_t Crc(const std::string& text) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// Each index gives its own text and length, 106 bytes for 0 and 107 for 1, so swapped or cut files
// do not share a size or CRC.
std::string Body(int i) { return "file-" + std::to_string(i) + std::string(100 + i, 'x'); }

class BatchDownloaderTest : public ::testing::Test {
 protected:
  BatchDownloaderTest() {
    // The test name in the path keeps tests of one process apart. The folder is only removed here
    // and not created, so the stored files also show that a download makes its own parent folders.
    dir = fs::temp_directory_path() / ("batchdl_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // Installers rely on this module, so it is set up before a test can make a downloader, and the
    // destructor closes it again. The host member already exists in both bodies.
    Installer::InitializeModule({5, 10, true});
    root = &eng::CreateObject("Root").AddComponent<Root>();
  }
  ~BatchDownloaderTest() override {
    Installer::FinalizeModule();
    fs::remove_all(dir);
  }

  std::string Url(int i) const { return "https://cdn.example/f" + std::to_string(i); }
  // Unit i, served after `frames` frames, its expected CRC that of its body.
  Unit Serve(int i, int frames = 1) {
    // Registers the reply as well as building the unit; a unit made without this call has no route
    // of its own.
    host.web().Route("GET", Url(i), FakeReply::Text(200, Body(i)).After(frames));
    return Unit{Url(i), (dir / "sub" / ("f" + std::to_string(i))).string(), Crc(Body(i)), true};
  }
  NodeRef<BatchDownloader<Unit>> Make(bool crc, int concurrency, std::vector<Unit> units, int64_t size = 0) {
    auto node = MakeNode<BatchDownloader<Unit>>(*root, crc);
    node->Setup(concurrency, std::move(units), size);
    return node;
  }
  std::vector<std::string> RequestedUrls() {
    std::vector<std::string> urls;
    for (const auto& r : host.web().requests()) urls.push_back(r.url);
    return urls;
  }
  static std::vector<std::string> Urls(const std::vector<Unit>& units) {
    std::vector<std::string> urls;
    for (const auto& u : units) urls.push_back(u.u);
    return urls;
  }

  // Declared before root, and ready before the constructor body creates an object in its world.
  eng::testing::Host host;
  fs::path dir;
  Root* root = nullptr;
};

TEST_F(BatchDownloaderTest, StartsUpToConcurrencyOnTheFirstUpdateThenInQueueOrder) {
  struct Case {
    // Seven units at concurrency 5 start five on the first update and leave two queued; three
    // units all start at once.
    int units, firstWave;
  } cases[] = {{3, 3}, {7, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    host.web().ClearRequests();
    std::vector<Unit> units;
    std::vector<std::string> expected;
    for (int i = 0; i < c.units; ++i) {
      // Two frames per reply keep the first wave in flight while its requests are counted, so no
      // freed slot has yet started another unit.
      units.push_back(Serve(i, 2));
      expected.push_back(Url(i));
    }
    auto dl = Make(true, 5, units);
    host.Frame();
    EXPECT_TRUE(host.web().requests().empty()) << "nothing starts before Start";
    dl->Start();
    host.Frame();
    EXPECT_EQ(static_cast<int>(host.web().requests().size()), c.firstWave);
    ASSERT_TRUE(host.RunUntil([&] { return dl->IsComplete(); }, 30));
    // The fake records requests in the order they were made, so this equality also proves that no
    // file was asked for twice.
    EXPECT_EQ(RequestedUrls(), expected);
    EXPECT_EQ(dl->successes().size(), static_cast<size_t>(c.units));
    EXPECT_FALSE(dl->HasError());
    for (int i = 0; i < c.units; ++i) EXPECT_TRUE(fs::exists(dir / "sub" / ("f" + std::to_string(i))));
    dl->Kill();
    host.Frame();
  }
}

TEST_F(BatchDownloaderTest, AFailureWaitsForTheOthersAndResumeRequeuesOnlyIt) {
  // The 404 arrives after one frame and the other two replies after four, which leaves a window
  // where the batch has an error but has not stopped.
  host.web().Route("GET", Url(1), FakeReply::Text(404, "not here").After(1));
  std::vector<Unit> units = {Serve(0, 4), Unit{Url(1), (dir / "sub" / "f1").string(), Crc(Body(1)), true},
                             Serve(2, 4)};
  auto dl = Make(true, 5, units, 0);
  dl->Start();
  ASSERT_TRUE(host.RunUntil([&] { return dl->HasError(); }, 10));
  EXPECT_FALSE(dl->IsStopped()) << "two transfers are still in flight";
  EXPECT_EQ(dl->busyInstallers().size(), 2u);
  ASSERT_TRUE(host.RunUntil([&] { return dl->IsStopped(); }, 10));
  EXPECT_EQ(Urls(dl->successes()), (std::vector<std::string>{Url(0), Url(2)}));
  ASSERT_EQ(dl->errorUnits().size(), 1u);
  EXPECT_EQ(dl->errorUnits()[0].error, InstallerError::HTTP);
  EXPECT_EQ(dl->GetError(), DownloadAssetsError::HTTP);
  EXPECT_FALSE(fs::exists(units[1].d)) << "an error page is never stored";

  // Dropping the routes removes the 404 and also the replies for files 0 and 2, so the resumed run
  // can be served only if it asks for file 1 alone.
  host.web().ClearRoutes();
  Serve(1, 1);
  host.web().ClearRequests();
  dl->Resume();
  EXPECT_FALSE(dl->HasError()) << "a pending resume hides the failures it re-queues";
  ASSERT_TRUE(host.RunUntil([&] { return dl->IsComplete(); }, 10));
  EXPECT_EQ(RequestedUrls(), (std::vector<std::string>{Url(1)}));
  // Successes from before the stop are kept, and the resumed file is appended behind them.
  EXPECT_EQ(Urls(dl->successes()), (std::vector<std::string>{Url(0), Url(2), Url(1)}));
}

TEST_F(BatchDownloaderTest, FailingLastFileEndsInStopWithTheError) {
  struct Case {
    const char* name;
    FakeReply reply;
    DownloadAssetsError error;
  } cases[] = {
      {"connection", FakeReply::Error("Cannot connect to destination host"), DownloadAssetsError::Connection},
      {"dns", FakeReply::Error("Cannot resolve destination host"), DownloadAssetsError::DNS},
      {"server error", FakeReply::Text(500, "oops"), DownloadAssetsError::HTTP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRoutes();
    Unit ok = Serve(0, 1);
    host.web().Route("GET", Url(1), c.reply);
    Unit bad{Url(1), (dir / "bad").string(), 0, true};
    // Concurrency 1 makes the good file finish first and the bad one fail with the queue empty.
    // That must end as stopped with an error, and not as complete just because nothing is left to
    // start.
    auto dl = Make(false, 1, {ok, bad});
    dl->Start();
    ASSERT_TRUE(host.RunUntil([&] { return dl->IsStopped() && dl->HasError(); }, 10));
    EXPECT_FALSE(dl->IsComplete());
    EXPECT_EQ(dl->GetError(), c.error);
    EXPECT_EQ(dl->successes().size(), 1u);
    dl->Kill();
    host.Frame();
  }
}

TEST_F(BatchDownloaderTest, CrcCheck) {
  struct Case {
    const char* name;
    bool check;
    uint32_t crc;
    bool known;
    bool accepted;
  } cases[] = {
      {"match", true, Crc(Body(0)), true, true},
      {"mismatch", true, Crc(Body(0)) ^ 1u, true, false},
      {"no expected crc with the check on", true, 0, false, false},
      {"mismatch with the check off", false, 12345, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unit unit = Serve(0, 1);
    unit.c = c.crc;
    unit.known = c.known;
    eng::testing::LogCapture log;
    // The total equals the body length, 106 bytes, so an accepted file brings the progress to
    // exactly 1.
    auto dl = Make(c.check, 2, {unit}, static_cast<int64_t>(Body(0).size()));
    dl->Start();
    ASSERT_TRUE(host.RunUntil([&] { return dl->IsComplete() || dl->HasError(); }, 10));
    EXPECT_EQ(dl->IsComplete(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(dl->errorUnits().at(0).error, InstallerError::Internal);
      // A CRC failure is reported as Internal by unit and has no download error of its own, so it
      // surfaces as Unknown.
      EXPECT_EQ(dl->GetError(), DownloadAssetsError::Unknown);
      EXPECT_TRUE(log.Contains("Failed CRC:[" + Url(0) + "]"));
    } else {
      EXPECT_FLOAT_EQ(dl->progress().progress(), 1.0f);
    }
    dl->Kill();
    host.Frame();
  }
}

// A signed address carries its signature in the query: the log lines name the file, never the signature.
TEST_F(BatchDownloaderTest, LogsAddressesWithoutTheirQuery) {
  const std::string signedOk = Url(0) + "?sig=SECRET0", signedBad = Url(1) + "?token=SECRET1#frag";
  // The routes are keyed by the full address, so the requests themselves must still carry the
  // query; only the log leaves it out.
  host.web().Route("GET", signedOk, FakeReply::Text(200, Body(0)).After(1));
  host.web().Route("GET", signedBad, FakeReply::Text(404, "no").After(1));
  eng::testing::LogCapture log;
  auto dl = Make(false, 2, {Unit{signedOk, (dir / "ok").string(), 0, false}, Unit{signedBad, (dir / "bad").string(), 0, false}});
  dl->Start();
  ASSERT_TRUE(host.RunUntil([&] { return dl->HasError(); }, 10));
  ASSERT_TRUE(host.RunUntil([&] { return dl->IsStopped(); }, 10));
  dl->Resume();
  // Resume hides the old failure, so this waits for the second one. The route still answers 404,
  // and the retry exists only to produce the Resume log line.
  ASSERT_TRUE(host.RunUntil([&] { return dl->HasError() && dl->IsStopped(); }, 10));
  EXPECT_TRUE(log.Contains("Install: " + Url(0) + " To "));
  EXPECT_TRUE(log.Contains("Complete:[" + Url(0) + "]"));
  EXPECT_TRUE(log.Contains("[" + Url(1) + "]"));
  EXPECT_TRUE(log.Contains("Resume:[" + Url(1) + "]"));
  EXPECT_FALSE(log.Contains("SECRET"));
  dl->Kill();
  host.Frame();
}

TEST_F(BatchDownloaderTest, AnInstallerStopRequeuesWithoutFailing) {
  Unit a = Serve(0, 3), b = Serve(1, 3);
  auto dl = Make(true, 2, {a, b});
  dl->Start();
  host.Frame();
  ASSERT_EQ(dl->busyInstallers().size(), 2u);
  // Stops the installer that holds file 0. The unit goes to the back of the queue rather than to
  // the error units, so file 1 completes first.
  dl->busyInstallers()[0].installer->Stop();
  host.Frame();
  EXPECT_FALSE(dl->HasError());
  ASSERT_TRUE(host.RunUntil([&] { return dl->IsComplete(); }, 20));
  EXPECT_EQ(Urls(dl->successes()), (std::vector<std::string>{Url(1), Url(0)}));
}

TEST_F(BatchDownloaderTest, KillReleasesTheIdleInstallers) {
  auto dl = Make(true, 3, {});
  dl->Start();
  host.Frame();
  EXPECT_TRUE(dl->IsComplete()) << "nothing to do is done";
  // With no units the installers were never busy, so this covers letting go of idle ones. One
  // frame later the reference itself tests false.
  dl->Kill();
  host.Frame();
  EXPECT_FALSE(dl);
}

TEST(BatchDownloadProgress, Counts) {
  struct Case {
    const char* name;
    int64_t size, busy, max;
    int32_t num, units;
    float progress;
    uint32_t value, maxValue;
  } cases[] = {
      {"half", 400, 100, 1000, 1, 2, 0.5f, 500, 1000},
      {"past 2^32", (int64_t{1} << 32) + 5, 2, (int64_t{1} << 32) + 10, 1, 2, 1.0f, 7, 10},
      {"no total, none done", 0, 0, 0, 0, 1, 0.0f, 0, 0},
      {"no total, done", 10, 0, 0, 1, 1, 1.0f, 10, 0},
      {"no total, no units", 0, 0, 0, 0, 0, 1.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vantor::BatchDownloadProgress p;
    p.size = c.size;
    p.busySize = c.busy;
    p.maxSize = c.max;
    p.num = c.num;
    p.max = c.units;
    EXPECT_FLOAT_EQ(p.progress(), c.progress);
    EXPECT_EQ(p.GetValue(), c.value);
    EXPECT_EQ(p.GetMax(), c.maxValue);
  }
  Vantor::DummyDownloadProgress dummy;
  EXPECT_EQ(dummy.progress(), 1.0f);
  EXPECT_EQ(dummy.GetValue(), 1u);
  EXPECT_EQ(dummy.GetMax(), 1u);
}

TEST(DownloadAssetErrorExtension, MapsInstallerErrors) {
  using E = DownloadAssetsError;
  using Ext = Vantor::DownloadAssetErrorExtension;
  struct Case {
    InstallerError in;
    E out;
    const char* key;
    bool connection;
  } cases[] = {
      {InstallerError::None, E::Unknown, "Download_Error", false},
      {InstallerError::Timeout, E::Timeout, "Download_Error_Timeout", true},
      {InstallerError::Memory, E::Memory, "Download_Error_Memory", false},
      {InstallerError::LocalFs, E::LocalFs, "Download_Error_LocalFs", false},
      {InstallerError::DNS, E::DNS, "Download_Error_Connection", true},
      {InstallerError::Connection, E::Connection, "Download_Error_Connection", true},
      {InstallerError::SSL, E::SSL, "Download_Error_Connection", true},
      {InstallerError::HTTP, E::HTTP, "Download_Error_Connection", true},
      {InstallerError::Internal, E::Unknown, "Download_Error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::web::ToString(c.in));
    EXPECT_EQ(Ext::To(c.in), c.out);
    EXPECT_STREQ(Ext::TextKey(c.out), c.key);
    EXPECT_EQ(Ext::IsConnectionError(c.out), c.connection);
  }
  // Fixes the numeric values themselves, so inserting or reordering enum entries in a way that
  // shifts them fails here.
  EXPECT_EQ(static_cast<int>(E::Unknown), 8000);
  EXPECT_EQ(static_cast<int>(E::HTTP), 3003);
}

}  // namespace
