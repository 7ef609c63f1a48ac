// The battle frame cipher as the connection uses it (a fresh IV per frame) against one OpenSSL context
// reused by hand, over envelopes of 256 B, 2.7 KB (a full-sync battle message) and 16 KB. Target at each
// size: the per-frame form at most 1.05x the reused one.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <vector>

#include "battle/flow/BattleFrameCipher.h"

namespace {

const Vantor::BattleFrameCipher::Key kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr double kTarget = 1.05;

std::vector<uint8_t> Envelope(const benchmark::State& state) {
    return std::vector<uint8_t>(static_cast<size_t>(state.range(0)), 0x5A);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int64_t n : {256, 2700, 16384}) b->Arg(n);
}

void PerFrame(benchmark::State& state) {
    const std::vector<uint8_t> envelope = Envelope(state);
    for (auto _ : state) {
        auto frame = Vantor::BattleFrameCipher::EncipherFrame(kKey, envelope);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(envelope.size()));
}
BENCHMARK(PerFrame)->Apply(Sizes);

std::vector<uint8_t> ReusedFrame(EVP_CIPHER_CTX* ctx, const std::vector<uint8_t>& envelope) {
    uint8_t iv[16];
    RAND_bytes(iv, sizeof iv);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv);
    std::vector<uint8_t> frame(16 + envelope.size());
    std::copy(iv, iv + 16, frame.begin());
    int n = 0;
    EVP_EncryptUpdate(ctx, frame.data() + 16, &n, envelope.data(), static_cast<int>(envelope.size()));
    return frame;
}

void ReusedContext(benchmark::State& state) {
    const std::vector<uint8_t> envelope = Envelope(state);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, kKey.data(), nullptr);
    for (auto _ : state) {
        auto frame = ReusedFrame(ctx, envelope);
        benchmark::DoNotOptimize(frame.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(envelope.size()));
}
BENCHMARK(ReusedContext)->Apply(Sizes);

// Both forms timed in the same run, in alternating batches; "ratio" is per-frame time over reused time.
void PerFrameOverReused(benchmark::State& state) {
    const std::vector<uint8_t> envelope = Envelope(state);
    using Clock = std::chrono::steady_clock;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, kKey.data(), nullptr);
    Clock::duration perFrame{}, reused{};
    constexpr int kBatch = 64;
    const auto timePerFrame = [&] {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto frame = Vantor::BattleFrameCipher::EncipherFrame(kKey, envelope);
            benchmark::DoNotOptimize(frame.data());
        }
        perFrame += Clock::now() - t0;
    };
    const auto timeReused = [&] {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto frame = ReusedFrame(ctx, envelope);
            benchmark::DoNotOptimize(frame.data());
        }
        reused += Clock::now() - t0;
    };
    // Which form goes first alternates, so that neither always meets the caches the other left.
    bool perFrameFirst = true;
    for (auto _ : state) {
        if (perFrameFirst) {
            timePerFrame();
            timeReused();
        } else {
            timeReused();
            timePerFrame();
        }
        perFrameFirst = !perFrameFirst;
    }
    EVP_CIPHER_CTX_free(ctx);
    const double ratio =
        reused.count() > 0 ? static_cast<double>(perFrame.count()) / static_cast<double>(reused.count()) : 0;
    state.counters["ratio"] = ratio;
    state.counters["target"] = kTarget;
    state.counters["met"] = ratio > 0 && ratio <= kTarget ? 1 : 0;
}
BENCHMARK(PerFrameOverReused)->Apply(Sizes)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
