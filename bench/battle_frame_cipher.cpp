// The battle frame cipher as the connection uses it (a new context and a fresh IV per frame) against one
// reused OpenSSL context, over 4 KB envelopes. Target: the per-frame form at most 1.3x the reused one.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <vector>

#include "battle/flow/BattleFrameCipher.h"

namespace {

const Vantor::BattleFrameCipher::Key kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::vector<uint8_t> kEnvelope(4096, 0x5A);

void PerFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = Vantor::BattleFrameCipher::EncipherFrame(kKey, kEnvelope);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kEnvelope.size()));
}
BENCHMARK(PerFrame);

std::vector<uint8_t> ReusedFrame(EVP_CIPHER_CTX* ctx) {
    uint8_t iv[16];
    RAND_bytes(iv, sizeof iv);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv);
    std::vector<uint8_t> frame(16 + kEnvelope.size());
    std::copy(iv, iv + 16, frame.begin());
    int n = 0;
    EVP_EncryptUpdate(ctx, frame.data() + 16, &n, kEnvelope.data(), static_cast<int>(kEnvelope.size()));
    return frame;
}

void ReusedContext(benchmark::State& state) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, kKey.data(), nullptr);
    for (auto _ : state) {
        auto frame = ReusedFrame(ctx);
        benchmark::DoNotOptimize(frame.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kEnvelope.size()));
}
BENCHMARK(ReusedContext);

// Both forms timed in the same run, alternating batches; "ratio" is per-frame time over reused time.
void PerFrameOverReused(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, kKey.data(), nullptr);
    Clock::duration perFrame{}, reused{};
    constexpr int kBatch = 64;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto frame = Vantor::BattleFrameCipher::EncipherFrame(kKey, kEnvelope);
            benchmark::DoNotOptimize(frame.data());
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto frame = ReusedFrame(ctx);
            benchmark::DoNotOptimize(frame.data());
        }
        auto t2 = Clock::now();
        perFrame += t1 - t0;
        reused += t2 - t1;
    }
    EVP_CIPHER_CTX_free(ctx);
    state.counters["ratio"] = reused.count() > 0 ? static_cast<double>(perFrame.count()) / static_cast<double>(reused.count()) : 0;
    state.counters["target"] = 1.3;
}
BENCHMARK(PerFrameOverReused);

}  // namespace

BENCHMARK_MAIN();
