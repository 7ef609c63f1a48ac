// A 64 MiB loopback GET through WebRequest (frames run unpaced) against a bare curl easy transfer of
// the same body in the same run, set up as the project's transport is (its options, the 512 KiB receive buffer
// among them, through plat::web::SetTransportOptions; the body reserved from Content-Length); the "ratio"
// counter is WebRequest time over bare curl time.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TransportBaseline.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/CurlOptions.h"
#include "platform/services/web/WebRequest.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"

namespace {

// 64 MiB is 67,108,864 bytes. Both transfers compare the length they received with this value, so
// a short or error body counts as a failure instead of a fast run.
constexpr std::size_t kSize = 64u << 20;

struct Server {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string body = std::string(kSize, 'b');
  Server() {
    server.Get("/blob", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/octet-stream");
    });
    // Binding before the thread starts fixes the port that url() reads, and the wait below holds
    // back the first transfer until the server is accepting.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Server() {
    // stop() makes listen_after_bind() return; without it join() would wait forever.
    server.stop();
    thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/blob"; }
};

// Gives seconds, or -1 when the body has the wrong length. The time includes creating and cleaning
// up the handle, which is new for each call.
double BareCurl(const std::string& url) {
  auto start = std::chrono::steady_clock::now();
  benchtransport::ReservedBody body;
  CURL* easy = curl_easy_init();
  body.easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  plat::web::SetTransportOptions(easy, {});
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &benchtransport::AppendReserved);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  if (body.bytes.size() != kSize) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The request is driven by the host's frames, so this loop has to keep running them until it is
// done. Same result convention as BareCurl.
double ThroughWebRequest(eng::testing::Host& host, const std::string& url) {
  auto start = std::chrono::steady_clock::now();
  auto request = plat::web::WebRequest::Get(url);
  request->SendWebRequest();
  while (!request->isDone()) host.Frame();
  if (request->downloadHandler().data().size() != kSize) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WebDownload64MiB(benchmark::State& state) {
  Server server;
  eng::testing::Host host;
  host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
  double web = 0, bare = 0;
  for (auto _ : state) {
    // Both transfers run in each iteration, so a slow spell on the machine tends to weigh on both
    // sides.
    double w = ThroughWebRequest(host, server.url());
    double b = BareCurl(server.url());
    if (w < 0 || b < 0) {
      state.SkipWithError("transfer failed");
      return;
    }
    web += w;
    bare += b;
    // Only the WebRequest time is reported: with w = 0.06 and b = 0.05 the iteration counts as 60
    // ms, and the ratio is 1.2.
    state.SetIterationTime(w);
  }
  state.counters["web_s"] = benchmark::Counter(web / state.iterations());
  state.counters["curl_s"] = benchmark::Counter(bare / state.iterations());
  state.counters["ratio"] = benchmark::Counter(bare > 0 ? web / bare : 0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

}  // namespace

BENCHMARK(BM_WebDownload64MiB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
