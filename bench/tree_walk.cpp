// The behaviour tree's frame walk over 10,000 plain nodes (fan-out 8) against making the same virtual
// OnUpdateState calls on the same nodes from a flat vector, in the same run (so both read the same memory).
// Counters: "ratio" = walk time / vector time (target at most 2), and "allocs_per_frame" = heap
// allocations per walk after the first frame (target 0), counted by the replaced global allocator
// (CountedAllocations.h).
// The first frame makes each node's state machine; later frames allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "CountedAllocations.h"
#include "core/tree/IBehaviourExtension.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"

// A named namespace (not an anonymous one): the compiler must not assume Node has no subclasses and turn the
// baseline's virtual calls into direct ones, which the tree walk over IBehaviour* can never do.
namespace treebench {

constexpr int kNodes = 10000;
constexpr int kFanOut = 8;

inline void Work(float& acc, float x) { acc = acc * 0.999f + x; }

class Node : public Vantor::NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
  float acc = 0;
  void OnUpdateState() override { Work(acc, 1.0f); }
};

// Real virtual calls: without speculative devirtualization GCC would compare the vtable pointer with Node's
// and inline the body, which is no longer the calls the baseline stands for.
__attribute__((noinline, optimize("no-devirtualize-speculatively"))) void VectorFrame(const std::vector<Node*>& plain) {
  for (auto* p : plain) p->OnUpdateState();
}

__attribute__((noinline)) void TreeFrame(Vantor::IBehaviour& root) {
  Vantor::IBehaviourExtension::ExecBehaviourUpdate(root);
}

void BM_TreeWalkVsVector(benchmark::State& state) {
  eng::ManualClock clock;
  eng::EngineOptions options;
  options.clock = &clock;
  eng::Engine engine(options);
  clock.Advance(1.0 / 60);
  engine.Frame(1.0 / 60);  // a frame step, so deltaTime is the frame's

  // Made depth first, as nodes make their children: up to eight children each, five levels below the root,
  // until there are 10,000 (two full subtrees of 4,681 nodes and part of a third).
  Node root(nullptr, nullptr);
  std::vector<Node*> plain;  // the baseline calls the same nodes in the walk's order
  plain.reserve(kNodes);
  auto grow = [&](auto& self, Node& parent, int depth) -> void {
    for (int k = 0; k < kFanOut && static_cast<int>(plain.size()) < kNodes; ++k) {
      Node* child = Vantor::MakeNode<Node>(parent, nullptr).get();
      plain.push_back(child);
      if (depth > 1) self(self, *child, depth - 1);
    }
  };
  grow(grow, root, 5);
  TreeFrame(root);  // the first frame makes each node's state machine
  long allocationsBefore = benchalloc::Count();
  using Clock = std::chrono::steady_clock;
  Clock::duration treeTime{}, vectorTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    TreeFrame(root);
    auto t1 = Clock::now();
    VectorFrame(plain);
    auto t2 = Clock::now();
    treeTime += t1 - t0;
    vectorTime += t2 - t1;
    benchmark::ClobberMemory();
  }
  long allocations = benchalloc::Count() - allocationsBefore;
  double t = std::chrono::duration<double, std::micro>(treeTime).count();
  double v = std::chrono::duration<double, std::micro>(vectorTime).count();
  const double frames = static_cast<double>(state.iterations());
  state.counters["tree_us_per_frame"] = t / frames;
  state.counters["vector_us_per_frame"] = v / frames;
  const double ratio = v > 0 ? t / v : 0;
  state.counters["ratio"] = ratio;
  state.counters["target"] = 2.0;
  state.counters["met"] = ratio > 0 && ratio <= 2.0 && allocations == 0 ? 1 : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["nodes"] = static_cast<double>(plain.size());
}
BENCHMARK(BM_TreeWalkVsVector)->Unit(benchmark::kMicrosecond);

}  // namespace treebench

BENCHMARK_MAIN();
