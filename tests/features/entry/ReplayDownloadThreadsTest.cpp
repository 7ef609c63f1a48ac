/*
 * Exercises the record download end to end over real HTTP: a peer serves record bytes under a URL,
 * and the download node fetches them through curl into the record path for an id. The world joins
 * the two. Its Download pumps the host until the node completes or fails, and leaves the target
 * path in `path`, where the tests look for the file or decode it. The plain-loopback setting is
 * static state shared by all of this, so it is switched on and off with the world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "DownloadPeer.h"
#include "features/entry/DownloadBattleRecord.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/Serializer.h"
#include "platform/engine/core/World.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/RealTime.h"
#include "support/RecordFileBytes.h"
#include "support/TestRoot.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantor;
using download_peer::RecordFault;

// Encodes one message per handler id and returns the bytes as a string, the form in which the peer
// takes a record. Building from the iterator pair keeps zero bytes, which a C string would stop
// at.
std::string ReplayPeerRecord(const std::vector<int32_t>& handlers) {
  std::vector<ResponseMessage> list;
  for (int32_t id : handlers) {
    ResponseMessage m;
    m.HandlerID = id;
    list.push_back(m);
  }
  const std::vector<uint8_t> bytes = Vantor::Tests::RecordFileBytes(list);
  return std::string(bytes.begin(), bytes.end());
}

// The destructor body runs before the members go, so the peer stops while the host still exists.
// `root` is only borrowed from the engine.
struct ReplayPeerWorld {
  ReplayPeerWorld() {
    Serializer::RegistResolver();
    peer.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    root = &eng::CreateObject("Root").AddComponent<test_support::TestRoot>();
    DownloadBattleRecord::allowPlainLoopback = true;
  }
  ~ReplayPeerWorld() {
    // The setting is static and outlives the world; left on, it would change what later tests in
    // the process accept.
    DownloadBattleRecord::allowPlainLoopback = false;
    peer.Stop();
  }
  // Downloads the URL to the record path of `id`; true when it completed.
  bool Download(const std::string& url, int64_t id) {
    ReplayBattleData e;
    e.m_Id = id;
    path = ReplayBattleDataExtension::GetAssetPath(e);
    auto node = MakeNode<DownloadBattleRecord>(*root, url, path);
    // This is an EXPECT, so a timeout is reported even to a test that wants `false` back.
    EXPECT_TRUE(testkit::RunReal(host, [&] { return node->IsComplete() || node->IsFailed(); }, 15));
    // The result is read before Kill; the frame after it lets the host deal with the killed node.
    const bool complete = node->IsComplete();
    node->Kill();
    host.Frame();
    return complete;
  }

  eng::testing::Host host;
  download_peer::DownloadPeer peer;
  test_support::TestRoot* root = nullptr;
  std::string path;
};

TEST(ReplayRecordDownload, TheRecordArrivesOverHttpAndReadsBackAsItsResponses) {
  ReplayPeerWorld w;
  const std::string url = w.peer.ServeRecord(7, ReplayPeerRecord({1, 9, 3}), {RecordFault::Kind::Delay, 300});
  ASSERT_TRUE(w.Download(url, 7));
  ReplayBattleStream stream(w.path);
  ASSERT_EQ(stream.responses().size(), 3u);
  EXPECT_EQ(stream.responses()[1].HandlerID, 9);
}

TEST(ReplayRecordDownload, AMissingRecordFailsAndACutOneDoesNotDecode) {
  ReplayPeerWorld w;
  const std::string missing = w.peer.ServeRecord(8, ReplayPeerRecord({1}), {RecordFault::Kind::Http404});
  EXPECT_FALSE(w.Download(missing, 8));
  EXPECT_FALSE(fs::exists(w.path));
  // The cut transfer still counts as complete, so only decoding the file reveals the damage.
  const std::string cut = w.peer.ServeRecord(9, ReplayPeerRecord({1, 9, 3, 4}), {RecordFault::Kind::Truncated});
  ASSERT_TRUE(w.Download(cut, 9));
  EXPECT_ANY_THROW(ReplayBattleStream{w.path});
}

TEST(ReplayRecordDownload, AWrittenRecordLandsWholeInThePeersFolderAndIsServedFromIt) {
  ReplayPeerWorld w;
  EXPECT_THROW(w.peer.WriteRecord(11, ReplayPeerRecord({1})), std::runtime_error) << "no record folder yet";
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("peer-records-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // The nested folder does not exist yet, so the peer has to create it.
  w.peer.SetRecordFolder(folder / "records");
  const std::string bytes = ReplayPeerRecord({1, 9, 8});
  const std::string url = w.peer.WriteRecord(11, bytes);
  EXPECT_EQ(w.peer.RecordPath(11), folder / "records" / "11.brd");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder / "records")) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, (std::vector<std::string>{"11.brd"})) << "nothing left beside it";
  std::ifstream in(folder / "records" / "11.brd", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  ASSERT_TRUE(w.Download(url, 11));
  EXPECT_EQ(ReplayBattleStream(w.path).responses().size(), 3u);
  fs::remove_all(folder);
}

TEST(ReplayRecordDownload, PlainHttpIsRefusedUnlessTheLoopbackSettingAllowsIt) {
  ReplayPeerWorld w;
  const std::string url = w.peer.ServeRecord(10, ReplayPeerRecord({1}));
  DownloadBattleRecord::allowPlainLoopback = false;
  EXPECT_FALSE(w.Download(url, 10));
  // A count of zero shows that the refusal comes before anything is sent.
  EXPECT_EQ(w.peer.RequestCount(), 0u);
  EXPECT_FALSE(DownloadBattleRecord::IsRecordUrlAllowed("http://records.example/1.brd"));
  DownloadBattleRecord::allowPlainLoopback = true;
  // The setting covers loopback only: this host is refused over plain HTTP with it on or off.
  EXPECT_FALSE(DownloadBattleRecord::IsRecordUrlAllowed("http://records.example/1.brd"));
  EXPECT_TRUE(DownloadBattleRecord::IsRecordUrlAllowed("https://records.example/1.brd"));
}

}  // namespace
