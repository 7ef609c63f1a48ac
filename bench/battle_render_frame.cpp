// The battle's own frame through the software renderer at 720 x 1280: the battle HUD from the screen factory and
// the real field manager's field with both avatars (the battle screen's test world), as the window shows it.
//  - BM_BattleFieldFrame: "frame_ms" = one running frame (the engine's frame, then the picture drawn where it
//    changed), target at most 8 ms; "whole_ms" = the same picture drawn whole; "ratio" = whole_ms / the time a
//    loop takes to blend the same number of covered pixels flat with the same rounding, in the same run (target
//    at most 3). "met" = 1 when both targets hold.
//  - BM_BattleLoadingFrame: the longest frame of the field's set-up (the frames from the field manager's Setup
//    until the field is ready, each with its picture), target at most 10 ms (measured 6.7 ms in Release on one
//    core of a loaded machine); "met" as above.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "FlatBlend.h"
#include "platform/engine/render/Raster.h"
#include "platform/engine/render/RenderSystem.h"
#include "support/BattleScreenWorld.h"

namespace battlerenderbench {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

using benchblend::BlendLoop;

void BM_BattleFieldFrame(benchmark::State& state) {
  Vantor::Testing::BattleScreenWorld w;
  if (!w.OpenHud() || !w.LoadField()) {
    state.SkipWithError("the battle screen did not come up");
    return;
  }
  auto& rs = eng::render::Install(w.host.engine());
  for (int i = 0; i < 30; ++i) {  // glyph cells cached, set-up tweens done, as in a running battle
    w.host.Frame();
    rs.RenderScreen();
  }
  std::vector<eng::Color32> dst(720u * 1280u, eng::Color32(20, 30, 40, 255));
  std::vector<eng::Color32> src(64u * 1024u);
  for (size_t i = 0; i < src.size(); ++i)
    src[i] = eng::Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 3), 160, 200);

  Clock::duration frameTime{}, wholeTime{}, loopTime{};
  std::int64_t covered = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    w.host.Frame();
    rs.options.redrawChangedOnly = true;
    benchmark::DoNotOptimize(rs.RenderScreen().pixels.data());
    auto t1 = Clock::now();
    rs.options.redrawChangedOnly = false;
    benchmark::DoNotOptimize(rs.RenderScreen().pixels.data());
    auto t2 = Clock::now();
    covered = rs.stats().pixels;
    BlendLoop(dst, src, covered);
    benchmark::DoNotOptimize(dst.data());
    auto t3 = Clock::now();
    frameTime += t1 - t0;
    wholeTime += t2 - t1;
    loopTime += t3 - t2;
    benchmark::ClobberMemory();
  }
  rs.options.redrawChangedOnly = true;
  const double n = static_cast<double>(state.iterations());
  const double frame = Ms(frameTime) / n, whole = Ms(wholeTime) / n, loop = Ms(loopTime) / n;
  const double ratio = loop > 0 ? whole / loop : 0;
  state.counters["frame_ms"] = frame;
  state.counters["frame_target_ms"] = 8;
  state.counters["whole_ms"] = whole;
  state.counters["loop_ms"] = loop;
  state.counters["ratio"] = ratio;
  state.counters["target"] = 3;
  state.counters["met"] = frame <= 8 && ratio <= 3 ? 1 : 0;
  state.counters["covered_pixels"] = static_cast<double>(covered);
  state.counters["width"] = rs.screen().width;
  state.counters["height"] = rs.screen().height;
}
BENCHMARK(BM_BattleFieldFrame)->Unit(benchmark::kMillisecond);

void BM_BattleLoadingFrame(benchmark::State& state) {
  double worst = 0, total = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Vantor::Testing::BattleScreenWorld>();
    auto& rs = eng::render::Install(w->host.engine());
    if (!w->OpenHud()) {
      state.SkipWithError("the battle HUD did not come up");
      return;
    }
    rs.RenderScreen();
    // The field's set-up frames, each with its picture as the window would show it; each frame ends at its
    // picture's listener.
    std::vector<Clock::time_point> ends;
    const int listener = rs.AddFrameListener([&ends](const eng::render::Framebuffer&) { ends.push_back(Clock::now()); });
    state.ResumeTiming();
    const auto t0 = Clock::now();
    const bool ready = w->LoadField();
    state.PauseTiming();
    rs.RemoveFrameListener(listener);
    if (!ready || ends.empty()) {
      state.SkipWithError("the field did not get ready");
      return;
    }
    auto last = t0;
    for (const auto& end : ends) {
      worst = std::max(worst, Ms(end - last));
      last = end;
    }
    total += Ms(ends.back() - t0);
    frames += static_cast<double>(ends.size());
    w.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["worst_frame_ms"] = worst;
  state.counters["target_ms"] = 10;
  state.counters["met"] = worst <= 10 ? 1 : 0;
  state.counters["setup_ms"] = total / n;
  state.counters["frames"] = frames / n;
}
BENCHMARK(BM_BattleLoadingFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace battlerenderbench

BENCHMARK_MAIN();
