// One tween pass over 2,000 running float tweens against a plain loop that eases and writes the same floats.
// Both are timed in the same run; "ratio" is tween time over loop time (target at most 2).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/testing/Host.h"
#include "platform/tween/Manager.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTweens = 2000;
constexpr float kDuration = 1.0e6f;  // long enough to keep running for the whole benchmark
constexpr float kStep = 1.0f / 60;

void BM_TweenPass(benchmark::State& state) {
  eng::testing::Host host;
  tw::Manager& manager = tw::Manager::Current();
  std::vector<float> tweened(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* slot = &tweened[i];
    tw::To<float>([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f + static_cast<float>(i), kDuration);
  }
  host.Frame(kStep);  // one ordinary frame; the passes below are run by hand

  std::vector<float> looped(kTweens, 0.0f), start(kTweens, 0.0f), change(kTweens), elapsed(kTweens, kStep);
  for (int i = 0; i < kTweens; ++i) change[i] = 1.0f + static_cast<float>(i);

  using Clock = std::chrono::steady_clock;
  double tweenNs = 0, loopNs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    manager.Step(kStep, kStep);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    for (int i = 0; i < kTweens; ++i) {
      elapsed[i] += kStep;
      looped[i] = start[i] + change[i] * tw::Evaluate(tw::Ease::OutQuad, elapsed[i] / kDuration);
    }
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    tweenNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    loopNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(tweened.data());
  benchmark::DoNotOptimize(looped.data());
  const double n = static_cast<double>(state.iterations());
  state.counters["tween_pass_ns"] = tweenNs / n;
  state.counters["loop_ns"] = loopNs / n;
  const double ratio = loopNs > 0 ? tweenNs / loopNs : 0;
  state.counters["ratio"] = ratio;
  state.counters["target"] = 2.0;
  state.counters["met"] = ratio > 0 && ratio <= 2.0 ? 1 : 0;
  if (tweened[kTweens - 1] != looped[kTweens - 1]) state.SkipWithError("the tweens and the loop disagree");
}
BENCHMARK(BM_TweenPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
