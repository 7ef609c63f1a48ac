// The master data download's decompression: FetchMasterData::DecompressGzip (4096-byte reads into a
// growing buffer) of a 5 MB generated document against zlib's one-shot inflate of the same gzip bytes
// into a buffer of the known size, in the same run; target at most 1.3 times the baseline. The
// "ratio" counter of BM_Ratio gives the quotient of the two, measured side by side.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/nsGZipUtility.h"
#include "data/master/FetchMasterData.h"

namespace {

constexpr size_t kDocumentSize = 5 * 1024 * 1024;

// Rows of table-like text with varying numbers: compresses about as well as a real document.
std::string MakeDocument() {
  std::string doc;
  doc.reserve(kDocumentSize + 256);
  uint32_t x = 7;
  for (int i = 0; doc.size() < kDocumentSize; ++i) {
    x = x * 1664525u + 1013904223u;
    doc += "{\"i\":" + std::to_string(i) + ",\"n\":\"card " + std::to_string(x % 100000) + "\",\"r\":" +
           std::to_string(x % 5) + ",\"co\":" + std::to_string((x >> 8) % 10) + ",\"d\":\"deals " +
           std::to_string((x >> 12) % 9) + " damage to the target\"}";
  }
  doc.resize(kDocumentSize);
  return doc;
}

struct Fixture {
  Fixture() : gzip(Korvet::nsGZipUtility::ComporessGZIP(MakeDocument())) {}
  std::vector<uint8_t> gzip;
};

const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

std::vector<uint8_t> OneShot(const std::vector<uint8_t>& gzip) {
  std::vector<uint8_t> out(kDocumentSize);
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2");
  zs.next_in = const_cast<Bytef*>(gzip.data());
  zs.avail_in = static_cast<uInt>(gzip.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&zs, Z_FINISH);
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("inflate");
  return out;
}

void BM_DecompressGzip(benchmark::State& state) {
  const auto& gzip = Data().gzip;
  for (auto _ : state) benchmark::DoNotOptimize(Vantor::FetchMasterData::DecompressGzip(gzip));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDocumentSize));
}
BENCHMARK(BM_DecompressGzip)->Unit(benchmark::kMillisecond);

void BM_ZlibOneShot(benchmark::State& state) {
  const auto& gzip = Data().gzip;
  for (auto _ : state) benchmark::DoNotOptimize(OneShot(gzip));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDocumentSize));
}
BENCHMARK(BM_ZlibOneShot)->Unit(benchmark::kMillisecond);

// Both in each iteration, so that the quotient shares the machine's state of the moment.
void BM_Ratio(benchmark::State& state) {
  const auto& gzip = Data().gzip;
  double ours = 0, baseline = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Vantor::FetchMasterData::DecompressGzip(gzip));
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(OneShot(gzip));
    auto t2 = std::chrono::steady_clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    baseline += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
  state.counters["target"] = 1.3;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
