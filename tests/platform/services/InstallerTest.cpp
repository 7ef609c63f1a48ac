#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/web/Installer.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

using eng::testing::Host;
using plat::web::FakeReply;
using plat::web::Installer;
using plat::web::InstallerError;
using plat::web::InstallerModuleConfig;
using plat::web::InstallerStatus;
using plat::web::TransportFailure;
using plat::web::TransportResponse;
using plat::web::WebResult;

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Crc(const std::string& s) {
  return static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

struct InstallerFixture {
  Host host;
  fs::path dir = host.options().dataDir;
  explicit InstallerFixture(InstallerModuleConfig config = {2, 10, true}) { Installer::InitializeModule(config); }
  // A frame then the module pump, as a node's update would do.
  void Update(double dt = -1) {
    host.Frame(dt);
    Installer::ExecuteMain();
  }
  bool RunWhileBusy(Installer& installer, int maxFrames = 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (installer.GetStatusInfo().status != InstallerStatus::Busy) return true;
      Update();
    }
    return installer.GetStatusInfo().status != InstallerStatus::Busy;
  }
};

}  // namespace

TEST(Installer, CopiesIntoTheFileWithItsCrcOnlyAtThePump) {
  InstallerFixture f;
  std::string body = "bundle bytes \x01\x02\x03 and more";
  f.host.web().Route("GET", "https://cdn.example/a/b.bin",
                     FakeReply::Text(200, body, {{"Content-Length", std::to_string(body.size())}}).After(2));
  auto installer = Installer::Create();
  fs::path dest = f.dir / "b.bin";
  ASSERT_TRUE(installer->Copy("https://cdn.example/a/b.bin", dest.string()));
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Busy);
  EXPECT_FALSE(installer->Copy("https://cdn.example/a/b.bin", dest.string())) << "busy";
  f.host.Frames(5);  // answered, but nothing changes before the pump
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Busy);
  EXPECT_FALSE(fs::exists(dest));
  Installer::ExecuteMain();
  auto info = installer->GetStatusInfo();
  EXPECT_EQ(info.status, InstallerStatus::Complete);
  EXPECT_EQ(info.error, InstallerError::None);
  EXPECT_EQ(info.httpStatusCode, 200);
  EXPECT_EQ(info.receivedSize, static_cast<std::int64_t>(body.size()));
  EXPECT_EQ(info.contentsSize, static_cast<std::int64_t>(body.size()));
  EXPECT_EQ(Read(dest), body);
  EXPECT_FALSE(fs::exists(dest.string() + ".part"));
  std::uint32_t crc = 0;
  ASSERT_TRUE(installer->GetCRC32(&crc));
  EXPECT_EQ(crc, Crc(body));

  // Stop after completion goes back to Stop and keeps the file; the CRC goes with the completion.
  installer->Stop();
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Stop);
  EXPECT_FALSE(installer->GetCRC32(&crc));
  EXPECT_EQ(Read(dest), body);

  // With the CRC switch off no CRC is given.
  Installer::InitializeModule({2, 10, false});
  ASSERT_TRUE(installer->Copy("https://cdn.example/a/b.bin", (f.dir / "c.bin").string()));
  ASSERT_TRUE(f.RunWhileBusy(*installer));
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Complete);
  EXPECT_FALSE(installer->GetCRC32(&crc));
}

TEST(Installer, FailuresLeaveTheDestinationAsItWas) {
  struct Case {
    const char* name;
    FakeReply reply;
    InstallerError error;
    int code;
  };
  const Case cases[] = {
      {"http 404", FakeReply::Text(404, "<html>not here</html>"), InstallerError::HTTP, 404},
      {"http 500", FakeReply::Text(500, "oops"), InstallerError::HTTP, 500},
      {"no 2xx", FakeReply::Text(304, ""), InstallerError::HTTP, 304},
      {"resolve", FakeReply::Error("Cannot resolve destination host"), InstallerError::DNS, 0},
      {"connect", FakeReply::Error("Cannot connect to destination host"), InstallerError::Connection, 0},
      {"tls", FakeReply::Error("Unable to complete SSL connection"), InstallerError::SSL, 0},
      {"timed out", FakeReply::TimedOut(), InstallerError::Timeout, 0},
      {"other", FakeReply::Error("Something else"), InstallerError::Internal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallerFixture f;
    f.host.web().Route("GET", "https://cdn.example/f", c.reply);
    fs::path dest = f.dir / "f.bin";
    std::ofstream(dest) << "previous";
    auto installer = Installer::Create();
    ASSERT_TRUE(installer->Copy("https://cdn.example/f", dest.string()));
    ASSERT_TRUE(f.RunWhileBusy(*installer));
    auto info = installer->GetStatusInfo();
    EXPECT_EQ(info.status, InstallerStatus::Error);
    EXPECT_EQ(info.error, c.error);
    EXPECT_EQ(info.httpStatusCode, c.code);
    EXPECT_EQ(Read(dest), "previous");
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
    EXPECT_FALSE(installer->GetCRC32(nullptr));
  }
}

TEST(Installer, TransportAnswersMapToErrorKinds) {
  auto failed = [](TransportFailure failure, bool timedOut = false) {
    TransportResponse r;
    r.result = WebResult::ConnectionError;
    r.failure = failure;
    r.timedOut = timedOut;
    return r;
  };
  auto answered = [](std::int64_t code) {
    TransportResponse r;
    r.result = code >= 400 ? WebResult::ProtocolError : WebResult::Success;
    r.code = code;
    return r;
  };
  struct Case {
    TransportResponse response;
    InstallerError error;
  };
  const Case cases[] = {
      {failed(TransportFailure::Resolve), InstallerError::DNS},
      {failed(TransportFailure::Connect), InstallerError::Connection},
      {failed(TransportFailure::Tls), InstallerError::SSL},
      {failed(TransportFailure::Timeout), InstallerError::Timeout},
      {failed(TransportFailure::Other, true), InstallerError::Timeout},
      {failed(TransportFailure::Write), InstallerError::LocalFs},
      {failed(TransportFailure::Memory), InstallerError::Memory},
      {failed(TransportFailure::Other), InstallerError::Internal},
      {failed(TransportFailure::None), InstallerError::Internal},
      {answered(200), InstallerError::None},
      {answered(206), InstallerError::None},
      {answered(199), InstallerError::HTTP},
      {answered(302), InstallerError::HTTP},
      {answered(404), InstallerError::HTTP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.response.failure) * 1000 + static_cast<int>(c.response.code));
    EXPECT_EQ(plat::web::ClassifyTransportResponse(c.response), c.error);
  }
  EXPECT_STREQ(plat::web::ToString(InstallerError::LocalFs), "LocalFs");
  EXPECT_STREQ(plat::web::ToString(InstallerError::DNS), "DNS");
}

TEST(Installer, InactivityTimeoutAndStopEndTheTransferWithoutAFile) {
  InstallerFixture f({2, 2, true});
  f.host.web().Route("GET", "https://cdn.example/stall", FakeReply::Stall());
  fs::path dest = f.dir / "stall.bin";
  auto installer = Installer::Create();
  ASSERT_TRUE(installer->Copy("https://cdn.example/stall", dest.string()));
  EXPECT_EQ(f.host.web().pending(), 1);
  for (int i = 0; i < 19; ++i) f.Update(0.1);
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Busy) << "1.9 s without a byte";
  f.Update(0.11);
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Error);
  EXPECT_EQ(installer->GetStatusInfo().error, InstallerError::Timeout);
  EXPECT_EQ(f.host.web().pending(), 0) << "the transfer was cancelled";
  EXPECT_FALSE(fs::exists(dest.string() + ".part"));

  // Stop while busy: back to Stop, nothing left behind, and the installer is reusable.
  ASSERT_TRUE(installer->Copy("https://cdn.example/stall", dest.string()));
  f.Update();
  EXPECT_TRUE(fs::exists(dest.string() + ".part"));
  installer->Stop();
  auto info = installer->GetStatusInfo();
  EXPECT_EQ(info.status, InstallerStatus::Stop);
  EXPECT_EQ(info.error, InstallerError::None);
  EXPECT_EQ(f.host.web().pending(), 0);
  EXPECT_FALSE(fs::exists(dest));
  EXPECT_FALSE(fs::exists(dest.string() + ".part"));

  // A time-out of 0 never fires.
  Installer::InitializeModule({2, 0, true});
  ASSERT_TRUE(installer->Copy("https://cdn.example/stall", dest.string()));
  f.Update(100);
  EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Busy);
  installer->Destroy();
  EXPECT_EQ(f.host.web().pending(), 0);
  EXPECT_FALSE(installer->Copy("https://cdn.example/stall", dest.string())) << "destroyed";
}

TEST(Installer, ModuleLimitsTransfersAtOnceAndFinalizeStopsThem) {
  InstallerFixture f({2, 10, true});
  auto& web = f.host.web();
  for (char c : std::string("abc")) web.Route("GET", std::string("https://cdn.example/") + c, FakeReply::Text(200, std::string(3, c)));
  auto a = Installer::Create();
  auto b = Installer::Create();
  auto c = Installer::Create();
  ASSERT_TRUE(a->Copy("https://cdn.example/a", (f.dir / "a").string()));
  ASSERT_TRUE(b->Copy("https://cdn.example/b", (f.dir / "b").string()));
  ASSERT_TRUE(c->Copy("https://cdn.example/c", (f.dir / "c").string()));
  EXPECT_EQ(web.requests().size(), 2u) << "the third waits for a free slot";
  EXPECT_EQ(c->GetStatusInfo().status, InstallerStatus::Busy);
  f.Update();
  EXPECT_EQ(a->GetStatusInfo().status, InstallerStatus::Complete);
  EXPECT_EQ(web.requests().size(), 3u);
  ASSERT_TRUE(f.RunWhileBusy(*c));
  EXPECT_EQ(Read(f.dir / "c"), "ccc");

  // Waiting copies start in the order they were asked for, not the order the installers were made.
  Installer::InitializeModule({1, 10, true});
  ASSERT_TRUE(c->Copy("https://cdn.example/c", (f.dir / "c2").string()));
  ASSERT_TRUE(b->Copy("https://cdn.example/b", (f.dir / "b2").string()));
  ASSERT_TRUE(a->Copy("https://cdn.example/a", (f.dir / "a2").string()));
  EXPECT_EQ(web.last().url, "https://cdn.example/c");
  f.Update();
  EXPECT_EQ(web.last().url, "https://cdn.example/b");
  f.Update();
  EXPECT_EQ(web.last().url, "https://cdn.example/a");
  ASSERT_TRUE(f.RunWhileBusy(*a));
  EXPECT_EQ(Read(f.dir / "a2"), "aaa");

  // Finalising stops what runs; afterwards copies fail as Internal until the next initialise.
  web.Route("GET", "https://cdn.example/slow", FakeReply::Stall());
  ASSERT_TRUE(a->Copy("https://cdn.example/slow", (f.dir / "slow").string()));
  Installer::FinalizeModule();
  EXPECT_FALSE(Installer::IsModuleInitialized());
  EXPECT_EQ(a->GetStatusInfo().status, InstallerStatus::Stop);
  EXPECT_EQ(web.pending(), 0);
  EXPECT_FALSE(b->Copy("https://cdn.example/b", (f.dir / "b2").string()));
  EXPECT_EQ(b->GetStatusInfo().status, InstallerStatus::Error);
  EXPECT_EQ(b->GetStatusInfo().error, InstallerError::Internal);
}

TEST(Installer, UnwritablePathIsLocalFsAndAnInstallerMayOutliveItsEngine) {
  std::shared_ptr<Installer> survivor;
  {
    InstallerFixture f;
    f.host.web().Route("GET", "https://cdn.example/x", FakeReply::Text(200, "x"));
    auto installer = Installer::Create();
    installer->Copy("https://cdn.example/x", (f.dir / "no" / "such" / "dir" / "x").string());
    ASSERT_TRUE(f.RunWhileBusy(*installer));
    EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Error);
    EXPECT_EQ(installer->GetStatusInfo().error, InstallerError::LocalFs);
    EXPECT_FALSE(installer->Copy("https://cdn.example/x", "")) << "an empty path is refused";

    f.host.web().Route("GET", "https://cdn.example/stall", FakeReply::Stall());
    survivor = Installer::Create();
    ASSERT_TRUE(survivor->Copy("https://cdn.example/stall", (f.dir / "s").string()));
  }
  // The engine and its module are gone: the installer reads as stopped work and does nothing more.
  EXPECT_FALSE(survivor->Copy("https://cdn.example/stall", "/tmp/never-written"));
  survivor->Stop();
  survivor->Destroy();
}
