#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "LoopbackHttp.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/Installer.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"

using eng::testing::Host;
using plat::web::Installer;
using plat::web::InstallerError;
using plat::web::InstallerStatus;

namespace fs = std::filesystem;

namespace {

std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files, an error page, a body that stops after its first bytes and one that trickles.
class FileServer : public loopback::ServerThread {
 public:
  explicit FileServer(std::string file) : file_(std::move(file)) {
    server_.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(file_, "application/octet-stream");
    });
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) return sink.write(file_.data(), 1000);
        Wait(std::chrono::seconds(10));
        return false;
      });
    });
    server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(file_.size(), "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (Wait(std::chrono::milliseconds(20))) return false;
        return sink.write(file_.data() + offset, std::min<size_t>(4096, file_.size() - offset));
      });
    });
    Start();
  }
  ~FileServer() { Stop(); }

 private:
  std::string file_;
};

struct CurlHost {
  Host host;
  fs::path dir = host.options().dataDir;
  explicit CurlHost(std::uint32_t timeoutSeconds = 10) {
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Installer::InitializeModule({4, timeoutSeconds, true});
  }
  bool Run(Installer& installer, double limit = 10) {
    return loopback::RunReal(host, [&] {
      Installer::ExecuteMain();
      return installer.GetStatusInfo().status != InstallerStatus::Busy;
    }, limit);
  }
};

}  // namespace

TEST(InstallerLoopback, CopiesAFileWithZlibsCrc) {
  std::string file = Pattern(1 << 20);
  FileServer server(file);
  CurlHost h;
  auto installer = Installer::Create();
  fs::path dest = h.dir / "bundle.bin";
  ASSERT_TRUE(installer->Copy(server.base() + "/file", dest.string()));
  ASSERT_TRUE(h.Run(*installer));
  auto info = installer->GetStatusInfo();
  EXPECT_EQ(info.status, InstallerStatus::Complete);
  EXPECT_EQ(info.httpStatusCode, 200);
  EXPECT_EQ(info.contentsSize, 1 << 20);
  EXPECT_EQ(info.receivedSize, 1 << 20);
  EXPECT_TRUE(Read(dest) == file);
  std::uint32_t crc = 0;
  ASSERT_TRUE(installer->GetCRC32(&crc));
  EXPECT_EQ(crc, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(file.data()), static_cast<uInt>(file.size()))));
}

TEST(InstallerLoopback, FailureKinds) {
  FileServer server(Pattern(4096));
  std::string longLabel(70, 'a');  // fails in the local resolver, nothing is sent out
  struct Case {
    const char* name;
    std::string url;
    std::string dest;  // relative to the data folder
    InstallerError error;
    int code;
  };
  const Case cases[] = {
      {"not found", server.base() + "/missing", "f", InstallerError::HTTP, 404},
      {"unknown host", "http://" + longLabel + ".invalid/file", "f", InstallerError::DNS, 0},
      {"closed port", loopback::RefusedBase() + "/file", "f", InstallerError::Connection, 0},
      {"unwritable path", server.base() + "/file", "no/such/dir/f", InstallerError::LocalFs, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurlHost h;
    auto installer = Installer::Create();
    fs::path dest = h.dir / c.dest;
    installer->Copy(c.url, dest.string());
    ASSERT_TRUE(h.Run(*installer));
    auto info = installer->GetStatusInfo();
    EXPECT_EQ(info.status, InstallerStatus::Error);
    EXPECT_EQ(info.error, c.error) << plat::web::ToString(info.error);
    EXPECT_EQ(info.httpStatusCode, c.code);
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
  }
}

TEST(InstallerLoopback, StallPastTheTimeoutAndStopMidFileLeaveNoFile) {
  FileServer server(Pattern(256 * 1024));
  {
    CurlHost h(1);
    auto installer = Installer::Create();
    fs::path dest = h.dir / "stalled.bin";
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(installer->Copy(server.base() + "/stall", dest.string()));
    ASSERT_TRUE(h.Run(*installer, 8));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Error);
    EXPECT_EQ(installer->GetStatusInfo().error, InstallerError::Timeout);
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
  }
  {
    CurlHost h;
    auto installer = Installer::Create();
    fs::path dest = h.dir / "trickle.bin";
    ASSERT_TRUE(installer->Copy(server.base() + "/trickle", dest.string()));
    ASSERT_TRUE(loopback::RunReal(h.host, [&] {
      Installer::ExecuteMain();
      return installer->GetStatusInfo().receivedSize > 0;
    }));
    EXPECT_EQ(installer->GetStatusInfo().contentsSize, 256 * 1024) << "announced while busy";
    installer->Stop();
    EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Stop);
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
    // Nothing comes back later either.
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      h.host.Frame();
      Installer::ExecuteMain();
    }
    EXPECT_EQ(installer->GetStatusInfo().status, InstallerStatus::Stop);
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
  }
}
