/*
 * Drives FetchMasterData over a fake web transport and checks its status, its error texts and what
 * MasterDataManager holds afterwards. FetchWorld prepares the manager and the texts, and its Fetch
 * makes a node for a version, which for a valid download is the SHA-256 digest of the uncompressed
 * document. Each download test sets its route before making the node, then runs the host until the
 * node finishes or shows a dialog. A failed node waits for that dialog to be closed before it
 * reports failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/nsGZipUtility.h"
#include "sequence/SequenceBaseWorld.h"
#include "data/master/FetchMasterData.h"
#include "data/master/MasterDataManager.h"
#include "net/Serializer.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/InflateBomb.h"

namespace {

using plat::web::FakeReply;
using seqbase_test::BaseWorld;
using seqbase_test::PromptScreen;
using Vantor::FetchMasterData;
using Vantor::MasterDataManager;
using S = Vantor::ResponseStatus;

constexpr const char* kUrl = "https://127.0.0.1/master/v";

struct FetchWorld : BaseWorld {
  FetchWorld() {
    Vantor::Serializer::RegistResolver();
    MasterDataManager::Create();
    // The two texts differ so that a test can tell which key was looked up.
    texts->texts["Download_GetMasterDataFailed"] = "取得失敗";
    texts->texts["Download_GetMasterDataFailedTimeout"] = "時間切れ";
  }
  // The reference is to the node now held in the fetch member. A second call puts a new node
  // there, so finish with the earlier reference first.
  FetchMasterData& Fetch(const std::string& version) {
    fetch = Vantor::MakeNode<FetchMasterData>(*vm, version, kUrl, false);
    return *fetch;
  }
  Vantor::NodeRef<FetchMasterData> fetch;
};

TEST(FetchMasterDataTest, TheErrorTextNamesTheTimeOutApart) {
  FetchWorld w;
  FetchMasterData& fetch = w.Fetch("v");
  EXPECT_EQ(fetch.GetErrorText(S::ERROR_TIMEOUT), "時間切れ");
  // Zero, a general error and even SUCCESS all fall back to the general text; of the statuses
  // tested, the time-out alone has its own.
  for (S status : {static_cast<S>(0), S::ERROR_UNHANDLE, S::SUCCESS}) {
    EXPECT_EQ(fetch.GetErrorText(status), "取得失敗") << static_cast<int>(status);
  }
}

TEST(FetchMasterDataTest, ADownloadThatTimesOutFailsWithTheTimeOutStatusAndInstallsNothing) {
  FetchWorld w;
  w.host.web().Route("GET", kUrl, FakeReply::TimedOut());
  FetchMasterData& fetch = w.Fetch("v");
  // The client's own 20 s time-out.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(Vantor::UIType::SystemDialog) != nullptr; }, 3000));
  // The status is already set while the dialog is open, before the node counts as failed.
  EXPECT_EQ(fetch.responseStatus, S::ERROR_TIMEOUT);
  EXPECT_FALSE(fetch.IsFailed());  // the dialog waits for its answer
  w.ui->Last(Vantor::UIType::SystemDialog)->Close(false);
  ASSERT_TRUE(w.host.RunUntil([&] { return fetch.IsFailed(); }, 20));
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
  EXPECT_EQ(MasterDataManager::MasterDataSet(), nullptr);
}

TEST(FetchMasterDataTest, AMatchingDownloadInstallsSetAndVersionTogether) {
  FetchWorld w;
  const std::string document("\x80", 1);  // an empty map of tables
  const std::vector<uint8_t> gzip = Korvet::nsGZipUtility::ComporessGZIP(document);
  // The digest is taken over the plain document, not over the gzip bytes that travel.
  const std::string version = FetchMasterData::CalcSHA256(std::vector<uint8_t>(document.begin(), document.end()));
  w.host.web().Route("GET", kUrl, FakeReply::Text(200, std::string(gzip.begin(), gzip.end())));
  FetchMasterData& fetch = w.Fetch(version);
  // Waiting for either outcome ends the run early on a failure instead of using up the limit. The
  // lambda that joins the log lines runs only when the assertion fails.
  ASSERT_TRUE(w.host.RunUntil([&] { return fetch.IsSucceed() || fetch.IsFailed(); }, 200)) << [&] {
    std::string all;
    for (const auto& e : w.host.log().lines()) all += e.message + "\n";
    return all;
  }();
  EXPECT_TRUE(fetch.IsSucceed());
  EXPECT_FALSE(fetch.hasError);
  EXPECT_EQ(MasterDataManager::GetVersion(), version);
  ASSERT_NE(MasterDataManager::MasterDataSet(), nullptr);
  // A GET: no form went with it.
  ASSERT_EQ(w.host.web().requests().size(), 1u);
  EXPECT_EQ(w.host.web().requests()[0].method, "GET");
  EXPECT_TRUE(w.host.web().requests()[0].body.empty());
}

TEST(FetchMasterDataTest, ADownloadInflatingPastTheBoundFailsAndTheNextValidOneInstalls) {
  FetchWorld w;
  constexpr size_t bound = 64u << 10;
  // The limit stays in force for the whole test, including the valid download at the end, whose
  // document is a single byte.
  Vantor::Tests::ScopedInflateLimits limits(bound);
  const std::string document("\x80", 1);  // an empty map of tables
  const std::string version = FetchMasterData::CalcSHA256(std::vector<uint8_t>(document.begin(), document.end()));
  // A few kilobytes that claim 4 GiB in the trailer and inflate to 64 MiB.
  const std::vector<uint8_t> bomb = Vantor::Tests::GzipBomb(64u << 20, document, 0xFFFFFFFFu);
  ASSERT_LT(bomb.size(), 128u << 10);
  // The direct call shows that the decompressor itself refuses the data; the download below shows
  // how the node turns that error into a log line, a dialog and a failure.
  EXPECT_THROW(FetchMasterData::DecompressGzip(bomb), Korvet::nsGZipUtility::Error);

  w.host.web().Route("GET", kUrl, FakeReply::Text(200, std::string(bomb.begin(), bomb.end())));
  FetchMasterData& failed = w.Fetch(version);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(Vantor::UIType::SystemDialog) != nullptr; }, 200));
  EXPECT_TRUE(failed.hasError);
  EXPECT_TRUE(w.host.log().Contains("master data not installed: gzip", eng::LogType::Error));
  w.ui->Last(Vantor::UIType::SystemDialog)->Close(false);
  ASSERT_TRUE(w.host.RunUntil([&] { return failed.IsFailed(); }, 20));
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
  EXPECT_EQ(MasterDataManager::MasterDataSet(), nullptr);

  const std::vector<uint8_t> gzip = Korvet::nsGZipUtility::ComporessGZIP(document);
  // The same URL must now answer with the valid body, so the earlier route is removed first.
  w.host.web().ClearRoutes();
  w.host.web().Route("GET", kUrl, FakeReply::Text(200, std::string(gzip.begin(), gzip.end())));
  // A new node asks for the same version again, which shows that the earlier failure leaves
  // nothing behind that blocks a later install.
  FetchMasterData& next = w.Fetch(version);
  ASSERT_TRUE(w.host.RunUntil([&] { return next.IsSucceed() || next.IsFailed(); }, 200));
  EXPECT_TRUE(next.IsSucceed());
  EXPECT_EQ(MasterDataManager::GetVersion(), version);
}

}  // namespace
