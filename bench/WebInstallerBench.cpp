// 50 files of 1 MiB from a loopback server through the web file installer at 5 transfers at once
// (frames run unpaced, one module pump per frame) against plain curl multi fetching the same files into
// files with at most 5 at once, in the same run; "ratio" is installer time over curl multi time. The baseline's
// handles are set up as the project's transport's (plat::web::SetTransportOptions: the 512 KiB receive buffer
// among them) and keep each body as the transport does (reserved from Content-Length), written when it is in.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TransportBaseline.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/CurlOptions.h"
#include "platform/services/web/Installer.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"

namespace {

namespace fs = std::filesystem;
using plat::web::Installer;
using plat::web::InstallerStatus;

// Times the same set of downloads two ways in each iteration and compares the sums. One loopback
// server and one engine host are started for the whole run; ThroughInstallers then fetches the set
// into its folder, and CurlMulti into another. Both return elapsed seconds, or -1 on failure,
// which ends the benchmark without adding that iteration to the sums. The transport is set and the
// installer module initialised before the first installer is created, and the module is finalised
// after the last iteration.
constexpr int kFiles = 50;
constexpr int kConcurrency = 5;
constexpr std::size_t kSize = 1u << 20;

// Every path under /f/ gets the same body; the number only gives each file its own URL.
struct Server {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string body = std::string(kSize, 'i');
  Server() {
    server.new_task_queue = [] { return new httplib::ThreadPool(8); };
    server.Get(R"(/f/(\d+))", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/octet-stream");
    });
    // Binding before the thread starts means that port already holds the chosen port number when
    // url() is first used.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop() makes listen_after_bind return, so that join() can finish; destroying a thread that is
  // still joinable would end the program.
  ~Server() {
    server.stop();
    thread.join();
  }
  std::string url(int i) const { return "http://127.0.0.1:" + std::to_string(port) + "/f/" + std::to_string(i); }
};

// The process id keeps simultaneous runs apart, and removing the folder first clears what an
// earlier process with the same id left.
fs::path Folder(const char* what) {
  fs::path dir = fs::temp_directory_path() / ("bench_installer_" + std::to_string(::getpid()) + "_" + what);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Compares sizes only, not contents. With an error code passed, file_size returns the largest
// uintmax_t for a missing file instead of throwing, so such a file counts as not written.
bool AllWritten(const fs::path& dir) {
  for (int i = 0; i < kFiles; ++i) {
    std::error_code ec;
    if (fs::file_size(dir / std::to_string(i), ec) != kSize || ec) return false;
  }
  return true;
}

// Treats the installers as a pool of slots polled once per frame. A slot that completed takes its
// next file in the same pass: the first pass starts files 0 to 4, and whichever slot finishes
// first gets file 5. Creating and destroying the pool and checking the files are all inside the
// measured time.
double ThroughInstallers(eng::testing::Host& host, const Server& server, const fs::path& dir) {
  auto start = std::chrono::steady_clock::now();
  std::vector<std::shared_ptr<Installer>> pool;
  for (int i = 0; i < kConcurrency; ++i) pool.push_back(Installer::Create());
  // The file each slot is copying, or -1 for an idle slot, whose installer status is then ignored.
  std::vector<int> job(kConcurrency, -1);
  int next = 0, done = 0;
  while (done < kFiles) {
    for (int k = 0; k < kConcurrency; ++k) {
      InstallerStatus status = pool[k]->GetStatusInfo().status;
      if (job[k] >= 0 && status == InstallerStatus::Busy) continue;
      if (job[k] >= 0) {
        if (status != InstallerStatus::Complete) {
          auto info = pool[k]->GetStatusInfo();
          std::fprintf(stderr, "installer: %s %s code %d\n", plat::web::ToString(info.status),
                       plat::web::ToString(info.error), info.httpStatusCode);
          return -1;
        }
        ++done;
        pool[k]->Stop();
        job[k] = -1;
      }
      if (next < kFiles) {
        job[k] = next;
        pool[k]->Copy(server.url(next), (dir / std::to_string(next)).string());
        ++next;
      }
    }
    host.Frame();
    Installer::ExecuteMain();
  }
  for (auto& installer : pool) installer->Destroy();
  if (!AllWritten(dir)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Keeps at most kConcurrency handles in the multi handle and adds another as each one finishes. A
// failed transfer is only noted, and -1 is returned once all files have been tried.
double CurlMulti(const Server& server, const fs::path& dir) {
  auto start = std::chrono::steady_clock::now();
  CURLM* multi = curl_multi_init();
  curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kConcurrency));
  // Sized once, because curl holds pointers to the elements; growing the vector during transfers
  // would leave those pointers dangling.
  std::vector<benchtransport::ReservedBody> bodies(kFiles);
  std::vector<std::string> urls;
  for (int i = 0; i < kFiles; ++i) urls.push_back(server.url(i));
  int next = 0, running = 0, active = 0;
  auto add = [&] {
    while (active < kConcurrency && next < kFiles) {
      CURL* easy = curl_easy_init();
      bodies[next].easy = easy;
      curl_easy_setopt(easy, CURLOPT_URL, urls[next].c_str());
      plat::web::SetTransportOptions(easy, {});
      // Set after the transport options, so that this callback is the one in force whatever they
      // set.
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &benchtransport::AppendReserved);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[next]);
      // Stores the file's index itself in the pointer, not an address, so file 0 is stored as a
      // null pointer and is still valid.
      curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<intptr_t>(next)));
      curl_multi_add_handle(multi, easy);
      ++next;
      ++active;
    }
  };
  add();
  bool failed = false;
  do {
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      if (msg->data.result != CURLE_OK) failed = true;
      void* index = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &index);
      const int file = static_cast<int>(reinterpret_cast<intptr_t>(index));
      if (FILE* out = std::fopen((dir / std::to_string(file)).c_str(), "wb")) {
        const auto& bytes = bodies[file].bytes;
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) failed = true;
        std::fclose(out);
      } else {
        failed = true;
      }
      bodies[file].bytes = {};
      curl_multi_remove_handle(multi, msg->easy_handle);
      curl_easy_cleanup(msg->easy_handle);
      --active;
    }
    // Refilling before the loop condition is tested keeps active above zero while files remain.
    // The poll returns early on socket activity, and 100 ms is only its upper limit.
    add();
    if (active > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  } while (active > 0);
  curl_multi_cleanup(multi);
  if (failed || !AllWritten(dir)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WebInstaller50x1MiB(benchmark::State& state) {
  Server server;
  eng::testing::Host host;
  host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
  // No inactivity limit: the host's manual clock runs ahead of the wall clock when frames are unpaced.
  Installer::InitializeModule({kConcurrency, 0, true});
  fs::path a = Folder("installer"), b = Folder("curl");
  double installer = 0, curl = 0;
  for (auto _ : state) {
    double i = ThroughInstallers(host, server, a);
    double c = CurlMulti(server, b);
    if (i < 0 || c < 0) {
      state.SkipWithError(i < 0 ? "installer transfer failed" : "curl multi transfer failed");
      break;
    }
    installer += i;
    curl += c;
    // The reported time is the installer's alone; curl's time shows only in the counters.
    state.SetIterationTime(i);
  }
  Installer::FinalizeModule();
  fs::remove_all(a);
  fs::remove_all(b);
  // The averages below divide by the iteration count.
  if (state.iterations() == 0) return;
  state.counters["installer_s"] = benchmark::Counter(installer / state.iterations());
  state.counters["curl_multi_s"] = benchmark::Counter(curl / state.iterations());
  state.counters["ratio"] = benchmark::Counter(curl > 0 ? installer / curl : 0);
  // Counts the installer's bytes only, to match the manual time: five iterations make 250 files,
  // or 250 MiB.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFiles * kSize));
}

}  // namespace

BENCHMARK(BM_WebInstaller50x1MiB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
