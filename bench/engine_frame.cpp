// Engine::Frame over 2,000 components with three hooks each (fixed step, update, late pass) against making the
// same virtual calls on the same components from a plain vector, in the same run (so both read the same memory).
// Counter "ratio" = engine time / vector time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"

// A named namespace (not an anonymous one): the compiler must not assume Hooked has no subclasses and turn the
// baseline's virtual calls into direct ones, which the engine's walk over Component* can never do.
namespace enginebench {

constexpr int kComponents = 2000;

inline void Work(float& acc, float x) { acc = acc * 0.999f + x; }

class Hooked : public eng::ComponentT<Hooked, eng::Behaviour> {
 public:
  float acc = 0;

 public:  // public here so that the baseline can call the same overrides
  void OnFixedStep() override { Work(acc, 1.0f); }
  void OnFrameUpdate() override { Work(acc, 2.0f); }
  void OnLatePass() override { Work(acc, 3.0f); }
};

// Not inlined into the timing loop, and every call dispatched through the vtable.
__attribute__((noinline)) void VectorFrame(const std::vector<Hooked*>& plain) {
  for (auto* p : plain) p->OnFixedStep();
  for (auto* p : plain) p->OnFrameUpdate();
  for (auto* p : plain) p->OnLatePass();
}

void BM_EngineFrameVsVector(benchmark::State& state) {
  eng::ManualClock clock;
  eng::EngineOptions options;
  options.clock = &clock;
  eng::Engine engine(options);
  std::vector<Hooked*> plain;
  // A few hundred objects with several components each, like a scene.
  for (int i = 0; i < kComponents / 4; ++i) {
    std::string name = "o";
    name += std::to_string(i);  // (not "o" + ...: GCC 12 gives a false -Wrestrict there at -O3)
    auto& o = engine.world().CreateObject(std::move(name));
    for (int k = 0; k < 4; ++k) plain.push_back(&o.AddComponent<Hooked>());
  }
  constexpr double kStep = 0.02;  // one fixed step per frame
  engine.Frame(kStep);            // start pass

  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, vectorTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    clock.Advance(kStep);
    engine.Frame(kStep);
    auto t1 = Clock::now();
    VectorFrame(plain);
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    vectorTime += t2 - t1;
    benchmark::ClobberMemory();
  }
  double e = std::chrono::duration<double, std::micro>(engineTime).count();
  double v = std::chrono::duration<double, std::micro>(vectorTime).count();
  state.counters["engine_us_per_frame"] = e / static_cast<double>(state.iterations());
  state.counters["vector_us_per_frame"] = v / static_cast<double>(state.iterations());
  state.counters["ratio"] = v > 0 ? e / v : 0;
  state.counters["fixed_steps"] = static_cast<double>(engine.time().fixedStepCount);
}
BENCHMARK(BM_EngineFrameVsVector)->Unit(benchmark::kMicrosecond);

}  // namespace enginebench

BENCHMARK_MAIN();
