// Opening a 64 MiB bundle with its CRC check against the floor it cannot beat: one read of the same file plus
// zlib's crc32 over the same bytes, timed back to back in the same run (target at most 1.3 times).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/testing/Host.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The bundle lies in the host's data folder, so the host is kept beside the path for as long as
// the path is used.
struct Setup {
  std::unique_ptr<eng::testing::Host> host;
  std::filesystem::path file;
  uint32_t crc = 0;
  size_t size = 0;
};

// A function-local static, so the file is written on the first call only. The library may call the
// benchmark several times while it settles the iteration count, and all those calls read the same
// bundle.
Setup& Fixture() {
  static Setup s = [] {
    Setup x;
    x.host = std::make_unique<eng::testing::Host>();
    eng::BundleWriter w;
    std::string payload(size_t{64} << 20, '\0');
    uint32_t v = 12345;
    // The unsigned state wraps at 32 bits and its top byte is kept, so the payload is the same in
    // each run: 12345 steps to 3554416254, whose top byte is 211.
    for (char& c : payload) c = static_cast<char>((v = v * 1103515245u + 12345u) >> 24);
    w.Add("big.bytes", eng::BundleKind::Bytes, std::move(payload));
    x.file = x.host->options().dataDir / "big.bundle";
    w.WriteFile(x.file, &x.crc);
    x.size = std::filesystem::file_size(x.file);
    return x;
  }();
  return s;
}

uint32_t ReadAndCrc(const std::filesystem::path& file, size_t size) {
  // Plain new[] leaves the bytes unset; make_unique would zero them first and add that to the
  // baseline.
  std::unique_ptr<uint8_t[]> buf(new uint8_t[size]);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  size_t got = std::fread(buf.get(), 1, size, f);
  std::fclose(f);
  uLong c = crc32_z(0L, Z_NULL, 0);
  // The stored checksum leaves out the header, so the header is read but not summed.
  c = crc32_z(c, buf.get() + eng::BundleLimits::kHeaderSize, got - eng::BundleLimits::kHeaderSize);
  benchmark::DoNotOptimize(buf.get());
  return static_cast<uint32_t>(c);
}

void BM_BundleOpen(benchmark::State& state) {
  Setup& s = Fixture();
  double ours = 0, baseline = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    uint32_t c = ReadAndCrc(s.file, s.size);
    auto t1 = Clock::now();
    std::string error;
    auto bundle = eng::AssetBundle::LoadFromFile(s.file, s.crc, &error);
    auto t2 = Clock::now();
    // Comparing c as well shows that the baseline summed the same bytes the bundle's checksum
    // covers.
    if (!bundle || c != s.crc) state.SkipWithError(("open failed: " + error).c_str());
    benchmark::DoNotOptimize(bundle);
    // Released after t2, so freeing the bundle is not timed.
    bundle.reset();
    baseline += Seconds(t1 - t0);
    ours += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t2 - t1));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size));
  if (baseline > 0) {
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = ours / baseline;
    state.counters["target"] = 1.3;
  }
}

}  // namespace

BENCHMARK(BM_BundleOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
